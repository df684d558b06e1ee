; Functions: entered by a jump with HL just after the function's token;
; they leave the result in the ACC and return with HL at the next non-blank
; character, A = it. Disk functions jump to their RAM vectors.
;
; RAM: FAC, TYPEFLAG (the other functions are in machine_functions.asm,
; str_functions.asm and the math_*.asm files).

; The functions' addresses: SGN to MID$ (D7h-FAh), then FN to INKEY$
; (BEh-C9h); TAB( and TO, and the tokens from THEN to '<', are no
; functions, and the evaluator answers ?SN for them without a table entry.
FunctionTable:
  DEFW SgnFunction          ; D7 SGN
  DEFW IntFunction          ; D8 INT
  DEFW AbsFunction          ; D9 ABS
  DEFW FreFunction          ; DA FRE
  DEFW InpFunction          ; DB INP
  DEFW PosFunction          ; DC POS
  DEFW MathFunction         ; DD SQR
  DEFW RndFunction          ; DE RND
  DEFW MathFunction         ; DF LOG
  DEFW MathFunction         ; E0 EXP
  DEFW MathFunction         ; E1 COS
  DEFW MathFunction         ; E2 SIN
  DEFW MathFunction         ; E3 TAN
  DEFW MathFunction         ; E4 ATN
  DEFW PeekFunction         ; E5 PEEK
  DEFW 4152h                ; E6 CVI
  DEFW 4158h                ; E7 CVS
  DEFW 415Eh                ; E8 CVD
  DEFW 4161h                ; E9 EOF
  DEFW 4164h                ; EA LOC
  DEFW 4167h                ; EB LOF
  DEFW 416Ah                ; EC MKI$
  DEFW 416Dh                ; ED MKS$
  DEFW 4170h                ; EE MKD$
  DEFW CintFunction         ; EF CINT
  DEFW CsngFunction         ; F0 CSNG
  DEFW CdblFunction         ; F1 CDBL
  DEFW FixFunction          ; F2 FIX
  DEFW LenFunction          ; F3 LEN
  DEFW StrFunction          ; F4 STR$
  DEFW ValFunction          ; F5 VAL
  DEFW AscFunction          ; F6 ASC
  DEFW ChrFunction          ; F7 CHR$
  DEFW LeftFunction         ; F8 LEFT$
  DEFW RightFunction        ; F9 RIGHT$
  DEFW MidFunction          ; FA MID$
  DEFW 4155h                ; BE FN
  DEFW SNError              ; BF USING (only in PRINT)
  DEFW VarptrFunction       ; C0 VARPTR
  DEFW UsrFunction          ; C1 USR
  DEFW ErlFunction          ; C2 ERL
  DEFW ErrFunction          ; C3 ERR
  DEFW StringFunction       ; C4 STRING$
  DEFW 419Dh                ; C5 INSTR
  DEFW PointFunction        ; C6 POINT
  DEFW 4176h                ; C7 TIME$
  DEFW MemFunction          ; C8 MEM
  DEFW InkeyFunction        ; C9 INKEY$

; A numeric argument in parentheses. Out: ACC, HL after ')', A = the
; next character. Keeps: -.
NumericArgument:
  CALL ParenArgument
  CALL NumericAcc
  LD A,(HL)
  RET

; Return the integer HL, with the text pointer on the stack.
ReturnInt:
  CALL StoreInt
ReturnSaved:
  POP HL
  LD A,(HL)
  RET

; Return HL (0..65535): an integer up to 32767, else a single.
ReturnUnsigned:
  BIT 7,H
  JR Z,ReturnInt
  CALL UIntToSingle
  JR ReturnSaved

SgnFunction:
  CALL NumericArgument
  PUSH HL
  LD HL,0
  CALL AccIsTrue            ; carry for 0
  JR C,ReturnInt
  CALL AccSignByte
  INC HL
  RLA
  JR NC,ReturnInt
  DEC HL
  DEC HL
  JR ReturnInt

; In: ACC a number. Out: A = the byte that holds its sign (bit 7).
; Keeps: BC DE HL.
AccSignByte:
  RST 20h                   ; M: an integer
  LD A,(FAC+1)
  RET M
  LD A,(FAC+2)
  RET

IntFunction:
  LD DE,FInt
  LD BC,DInt
  JR ByType

FixFunction:
  LD DE,FFix
  LD BC,DFix
; A numeric argument, then the routine at DE for a single or at BC for a
; double; an integer stays as it is (and returns as NumericArgument).
ByType:
  PUSH DE
  PUSH BC
  CALL NumericArgument
  POP BC
  POP DE
  RST 20h
  RET M                     ; an integer
  JR C,ByConversion_call    ; a single
  LD D,B
  LD E,C
  JR ByConversion_call

AbsFunction:
  CALL NumericArgument
  PUSH HL
  CALL AccSignByte
  OR A
  CALL M,NegateAcc          ; -32768 becomes the single 32768
  JR ReturnSaved

CintFunction:
  LD DE,AccToInt            ; (it leaves the ACC an integer)
  JR ByConversion

CsngFunction:
  LD DE,AccToSingle
  JR ByConversion

CdblFunction:
  LD DE,AccToDouble
; A numeric argument through the conversion at DE.
ByConversion:
  PUSH DE
  CALL NumericArgument
  POP DE
ByConversion_call:          ; the routine at DE, back to ReturnSaved
  PUSH HL
  LD HL,ReturnSaved
  PUSH HL
  EX DE,HL
  JP (HL)

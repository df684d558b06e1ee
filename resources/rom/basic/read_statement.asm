; READ and RESTORE; DATA items are taken as INPUT takes typed ones
; (input.asm).
;
; RAM: DATAPTR, DATALINE (input.asm describes them).

ReadStatement:
  CALL GetVar
  PUSH HL                   ; the program text
  PUSH DE
  LD HL,(DATAPTR)
  CALL FindData
  POP DE
  LD C,':'
  CALL TakeItem
  JR C,ReadStatement_bad
  LD (DATAPTR),HL
  POP HL
  LD A,(HL)
  CP ','
  JR NZ,RestoreStatement_next
  INC HL
  JR ReadStatement
ReadStatement_bad:          ; the fault is the DATA line's: it is reported
  LD HL,(DATALINE)          ; and edited, while RESUME comes back here
  LD E,2                    ; SN
  JP BasicErrorIn

; The next DATA item from HL (= DATAPTR). Out: HL at it, DATALINE set
; when it lies in a later line. ?OD at the end. Keeps: C.
FindData:
  LD A,(HL)
  CP ','
  JR NZ,FindData_search
  INC HL
  RET
FindData_search:
  LD A,(HL)
  OR A
  JR Z,FindData_line
  INC HL
  CP 88h                    ; DATA
  RET Z
  CP '"'
  JR NZ,FindData_search
  CALL QuotedText           ; (DE and B are free here)
  JR FindData_search
FindData_line:
  INC HL
  LD A,(HL)
  INC HL
  OR (HL)
  JP Z,ODError
  INC HL
  LD E,(HL)
  INC HL
  LD D,(HL)
  INC HL
  LD (DATALINE),DE
  JR FindData_search

RestoreStatement:
  PUSH HL
  LD HL,(TXTTAB)
  DEC HL
  LD (DATAPTR),HL
  POP HL
RestoreStatement_next:
  JP ExecNext

; ON ERROR GOTO n (0 disarms; inside the trap it reports the error at
; once), ERROR n, RESUME, RESUME NEXT, RESUME n.
;
; RAM: ERRTRAP, ERRBACK, ERRCODE, ERRPTR, INTRAP (owned by errors.asm).

; ON ERROR GOTO n (from ON). In: HL after ERROR. Out: -. Keeps: -.
OnErrorStatement:
  RST 08h
  DEFB 8Dh                  ; GOTO
  CALL ReadLineNumber
  LD (ERRTRAP),DE
  LD A,D
  OR E
  JR NZ,ResumeStatement_exec
  LD A,(INTRAP)             ; ON ERROR GOTO 0 inside the trap: report it
  OR A
  JR Z,ResumeStatement_exec
  LD A,(ERRCODE)             ; (the trap is 0 already)
  LD E,A
OnErrorStatement_error:
  JP BasicError

; ERROR n. In: HL at n. Out: -.
ErrorStatement:
  CALL EvalByte
  OR A
  JP Z,FCError
  LD E,A
  JR OnErrorStatement_error

; RESUME, RESUME NEXT, RESUME n. In: HL after RESUME, A = next char,
; carry for a digit. A line number or text that is neither NEXT nor the
; end is read in the trap's line, so that ?UL and ?SN name that line
; (BasicError reports RESUME's own errors).
ResumeStatement:
  LD B,A
  LD A,(INTRAP)             ; 1 inside the trap, else 0
  DEC A                     ; (the carry stays)
  JP NZ,RWError
  LD (INTRAP),A
  JP C,GotoStatement        ; RESUME n
  LD A,B
  OR A
  JR Z,ResumeStatement_back
  CP ':'
  JR Z,ResumeStatement_back
  RST 08h
  DEFB 87h                  ; NEXT
ResumeStatement_back:       ; to the statement that failed
  LD DE,(ERRBACK)
  LD (CURLINE),DE
  LD HL,(ERRPTR)
  LD A,B
  CP 87h
  JP NZ,ExecStatement       ; the statement that failed, again
  RST 10h
  CALL SkipStatement
ResumeStatement_exec:
  JP ExecNext

; A double times a power of ten, for reading and writing numbers.
;
; RAM: DFAC, ARG, DSAVE, MATHZ (the power: no mathematical function runs
; while a number is read or written, so its cell is free).

; In: ACC double, A = a signed power of ten. Out: ACC = ACC * 10^A, in
; steps of at most 10^24, each power built exactly (5^24 fits the mantissa)
; so that each step rounds once. Keeps: nothing.
DScaleByTen:
  OR A
  RET Z
  LD C,A
  JP P,DScaleByTen_count
  NEG
DScaleByTen_count:
  LD B,A
DScaleByTen_step:
  LD A,B
  CP 25
  JR C,DScaleByTen_power
  LD A,24
DScaleByTen_power:
  PUSH BC
  PUSH AF
  CALL MathSteps            ; the value waits in DSAVE
  DEFB S_STORE+C_D, S_LOAD+C_ONE, 0
  POP BC
DScaleByTen_build:
  PUSH BC
  CALL DTimesTen
  POP BC
  DJNZ DScaleByTen_build
  CALL MathSteps            ; the power waits in MATHZ
  DEFB S_STORE+C_Z, S_LOAD+C_D, 0
  POP BC
  PUSH BC
  LD A,S_MUL+C_Z            ; by the power's sign in C
  BIT 7,C
  JR Z,DScaleByTen_apply
  LD A,S_DIV+C_Z
DScaleByTen_apply:
  CALL MathStep
  POP BC
  LD A,B
  SUB 24
  RET C
  RET Z
  LD B,A
  JR DScaleByTen_step

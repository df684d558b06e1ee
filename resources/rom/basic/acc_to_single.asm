; 0AB1h: the ACC as a single (CSNG).
;
; RAM: FAC, TYPEFLAG.

; In: ACC a number. Out: ACC as a single; ?TM for a string. Keeps:
; nothing.
AccToSingle:
  LD A,(TYPEFLAG)           ; 2, 3, 4, 8
  SUB 3
  JP Z,TMError
  DEC A                     ; integer FEh, single 0, double 4
  RET Z
  JP P,DoubleToSingle
  LD HL,(FAC)
  JP IntToSingle

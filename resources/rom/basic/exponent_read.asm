; Reading the exponent of a number (num_text.asm): shared by the reader
; and by the test for a double (double_read.asm), so that both see the same
; end of the number.
;
; RAM: none.

; In: HL after an E or D, DE = 0. Out: E = the exponent's value (it stops
; growing from 20 on: far out of range anyway), D = 0FFh after a '-', else
; 0; HL and A at the character after its digits. Keeps: B.
ReadExponent:
  LD A,(HL)
  CALL SignChar
  JR NZ,ReadExponent_digit
  INC HL
  JR NC,ReadExponent_digit
  DEC D
ReadExponent_digit:
  LD A,(HL)
  CALL DigitValue
  RET C
  INC HL
  LD C,A
  LD A,E
  CP 20
  JR NC,ReadExponent_digit
  ADD A,A
  ADD A,A
  ADD A,E
  ADD A,A
  ADD A,C
  LD E,A
  JR ReadExponent_digit

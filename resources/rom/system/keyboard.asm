; The keyboard driver. Rows 0-6 of the matrix are compared with their
; saved images at 4036h-403Ch, so that a key is reported once when it goes
; down (no auto-repeat). A found key must still be down after about 19 ms
; (contact bounce); after decoding, the driver waits about 51 ms more so
; that the release bounce is not taken for a new press.

KEY_DEBOUNCE   EQU 1300     ; x 26 T-states: about 19 ms
KEY_SETTLE     EQU 3480     ; about 51 ms

; Row 6: ENTER CLEAR BREAK up down left right SPACE, then with SHIFT.
; SpecialLookup takes the table within one page (here, before the
; driver, it lies in page 0).
SpecialKeyCodes:
  DEFB 0Dh,1Fh,01h,5Bh,0Ah,08h,09h,20h
  DEFB 0Dh,1Fh,01h,1Bh,1Ah,18h,19h,20h
  IF SpecialKeyCodes / 256 != ($ - 1) / 256
  .ERROR SpecialKeyCodes crosses a page
  ENDIF

; Driver of the keyboard DCB: A = the newly pressed key, or 0.
; BC, DE and HL are kept.
KeyboardDriver:
  PUSH BC
  PUSH DE
  PUSH HL
  LD HL,KBDIMAGE
  LD BC,3801h               ; B = high byte, C = row select bit
ScanRow:
  LD A,(BC)
  LD E,A
  XOR (HL)
  AND E                     ; bits down now that were up before
  LD (HL),E
  JR NZ,KeyFound
  INC HL
  SLA C                     ; row 7 (SHIFT) is not a key of its own:
  JP P,ScanRow              ; bit 7 sets the sign
NoKey:
  XOR A
KeyDone:
  POP HL
  POP DE
  POP BC
  RET

KeyFound:
  LD D,A                    ; D = new bits of this row
  PUSH BC
  LD BC,KEY_DEBOUNCE
  CALL DELAY
  POP BC
  LD A,(BC)
  AND D
  JR Z,NoKey                ; gone again: a bounce
  ; column = index of the lowest new bit; code index = row * 8 + column
  LD D,A
  LD A,L
  SUB LOW KBDIMAGE
  ADD A,A
  ADD A,A
  ADD A,A
  LD E,A
FindColumn:
  SRL D
  JR C,HaveIndex
  INC E
  JR FindColumn
HaveIndex:
  LD A,(KBROW7)
  LD D,A                    ; D bit 0 = SHIFT down
  LD A,E
  CP 48
  JR NC,SpecialKey
  LD E,20h                  ; shifted letters give lower case
  ADD A,40h                 ; '@', 'A'-'Z'
  CP 60h
  JR C,KeyShift
  SUB 30h                   ; '0'-'9' ':' ';' ',' '-' '.' '/'
  CP 3Ch
  JR C,DigitShift
  SUB 10h
DigitShift:
  LD E,10h                  ; '!' '"' ... '*' '+' '<' '=' '>' '?'
KeyShift:                   ; with SHIFT, A XOR E
  BIT 0,D
  JR Z,KeySettle
  XOR E
  JR KeySettle
SpecialKey:
  BIT 0,D
  JR Z,SpecialLookup
  ADD A,8
SpecialLookup:              ; A = 48 + the table's index
  ADD A,LOW (SpecialKeyCodes - 48)
  LD L,A
  LD H,HIGH SpecialKeyCodes
  LD A,(HL)
KeySettle:
  PUSH AF
  LD BC,KEY_SETTLE
  CALL DELAY
  POP AF
  JR KeyDone

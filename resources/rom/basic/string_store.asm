; Assigning strings and making new ones: a variable gets the descriptor of
; its value; text outside the program and string space is copied into
; string space first (see strings.asm for the layout).
;
; RAM: STRNEXT (read here, set through AllocString).

; Assign the string in the ACC to the variable at DE. Keeps: -.
StoreString:
  PUSH DE
  CALL PopStringDescriptor  ; B, HL = text
  LD DE,(STRNEXT)           ; a string in string space (above its highest
  RST 18h                   ; free byte: its bottom is 0 after CLEAR 0 at
  JR NC,StoreString_set     ; the top of 64K) is shared: strings never
                            ; change, and the collection moves shared ones
                            ; together
  LD DE,(TXTTAB)            ; a literal in the program text is not copied
  RST 18h
  JR C,StoreString_copy
  LD DE,(VARTAB)
  RST 18h
  JR C,StoreString_set
StoreString_copy:           ; text outside string space: the collection
  LD A,B                    ; that AllocString may start leaves it where
  OR A                      ; it is
  JR Z,StoreString_set
  CALL NewStringCopy
StoreString_set:            ; B, HL: the string to refer to
  POP DE
  EX DE,HL
  LD (HL),B
  INC HL
  LD (HL),E
  INC HL
  LD (HL),D
  RET

; In: B bytes at HL. Out: HL = a copy of them in string space (the
; collection that AllocString may start leaves the text where it is, as it
; lies outside string space). Keeps: BC.
NewStringCopy:
  EX DE,HL
  LD A,B
  CALL AllocString          ; (keeps BC DE)
  PUSH HL
  PUSH BC
  EX DE,HL
  LD C,B
  CALL CopyBytes
  POP BC
  POP HL
  RET

; Copy the string of the descriptor at HL to DE. Out: DE after it.
; Keeps: -.
StringCopy:
  LD C,(HL)
  INC HL
  LD A,(HL)
  INC HL
  LD H,(HL)
  LD L,A
; Copy C bytes (0 too) from HL to DE. Out: DE after them. Keeps: -.
CopyBytes:
  LD B,0
  LD A,C
  OR A
  RET Z
  LDIR
  RET


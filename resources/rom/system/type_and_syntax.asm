; The routine behind RST 08 (syntax check), which system_rom.asm places
; after the identification byte at 0125h. RST 20's type test lies in the
; room between the restarts (vectors.asm).
;
; RAM: none.

; RST 08: compare (HL) with the byte after the RST; on a match continue as
; RST 10 past it, else report a syntax error.
SyntaxCheck:
  LD A,(HL)
  EX (SP),HL
  CP (HL)
  INC HL
  EX (SP),HL
  JP Z,0010h
  JP SNError

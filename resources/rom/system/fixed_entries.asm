; Entry points at fixed addresses from 006Eh to 05D9h. Short routines live
; between them; the others are jumps to their bodies.

; The device dispatcher behind 0013h, 001Bh and 0023h. A device control
; block starts with its type byte (bit 0 input, bit 1 output, bit 2
; control), followed by the address of its driver. The driver is called
; with IX = the DCB, A = C = the byte, B = the operation (1, 2 or 4); an
; input driver returns its byte in A. BC, HL and IX are kept, DE as the
; driver leaves it.
DEVOP_READ    EQU 1
DEVOP_WRITE   EQU 2
DEVOP_CONTROL EQU 4

DeviceIo:                   ; BC already pushed
  LD C,A
  PUSH HL
  PUSH IX
  PUSH DE
  POP IX
  LD A,(DE)                 ; the type byte
  AND B
  JR Z,DeviceDone           ; refused: nothing happens, A = 0
  LD L,(IX+1)
  LD H,(IX+2)
  LD A,C
  CALL JumpHL
  JR DeviceDone             ; (vectors.asm)


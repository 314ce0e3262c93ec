NUMERICS Z, K
STRINGS TX
ZIRMEL %1, rw, velko-link-child lines
READ %1, l TX
TELL TX, LEN(TX)
READ %1, l TX
TELL LEN(TX)
READ %1, l TX
TELL TX, LEN(TX)
ZIRMEL %1
ZIRMEL %2, rw, velko-link-child echo
WRITE %2, 'ping', 3
READ %2, l TX
TELL TX
ZIRMEL %2
ZIRMEL %3, r, velko-link-child quit
READ %3, l TX
TELL TX
FOR K = 1, 100; IF ZIRM(3) = 0 : SLEEP 0.1; NEXT K
Z = ZIRM(3)
TELL Z
ZIRMEL %3
ZIRMEL %3, r, velko-link-child quit
READ %3, l TX
TELL TX

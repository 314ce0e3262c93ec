# Writes a height-map file as a machine of the other byte order would:
# the magic word and the 15 integers reversed word by word, the 38 header
# doubles and the point values reversed value by value.
import sys

data = bytearray(open(sys.argv[1], 'rb').read())


def turn(at, n):
    data[at:at + n] = data[at:at + n][::-1]


turn(0, 4)
at = 4
for _ in range(38):
    turn(at, 8)
    at += 8
for _ in range(15):
    turn(at, 4)
    at += 4
for at in range(1024, len(data), 8):
    turn(at, 8)
open(sys.argv[2], 'wb').write(bytes(data))

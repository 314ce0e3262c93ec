#!/usr/bin/env python3
"""  check_duz_text.py make FILE.plo TEXT ascii|ebcdic

writes a plot file in millimetres of one text in pen 1, its characters
coded in ASCII or, through Python's own code page 037 codec, in EBCDIC.

  check_duz_text.py check FILE TEXT

decodes the texts of a DUZ plot file (command 33: the codes less 32, "@A"
and "@D" switching between the normal and the upper shift, "@@" an "@")
and fails unless one of them is TEXT."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def make(path, text, code):
    chars = text.encode('cp037' if code == 'ebcdic' else 'ascii')
    words = [-50, 50.0, 50.0, 0.0, 0.0, -5, 0x4D4D2020, 0, 35.0, 85.0,
             -1, len(chars), 0x8000 | 1 | (2 << 4), 5.0, 5.0, 0.0]
    out = b''.join(struct.pack('<f', w) if isinstance(w, float) else struct.pack('<i', w) for w in words)
    out += chars + b'\0' * (-len(chars) % 4) + struct.pack('<i', -4)
    open(path, 'wb').write(out)
    return 0


def texts(data):
    import check_duz
    values = [c - 32 for r in check_duz.records(data) for c in r]
    found, i = [], 0
    while i + 1 < len(values):
        op, n = values[i], values[i + 1]
        if op == 33:
            codes = [v + 32 for v in values[i + 2:i + 2 + n]]
            text, upper, k = '', False, 0
            while k < len(codes):
                c = codes[k]
                if c == ord('@') and k + 1 < len(codes) and codes[k + 1] in (ord('A'), ord('D')):
                    upper = codes[k + 1] == ord('D')
                    k += 2
                    continue
                if c == ord('@') and k + 1 < len(codes) and codes[k + 1] == ord('@'):
                    k += 1
                text += chr(c + 64 if upper else c)
                k += 1
            found.append(text)
        i += 2 + n
    return found


def main():
    if sys.argv[1] == 'make':
        return make(sys.argv[2], sys.argv[3], sys.argv[4])
    found = texts(open(sys.argv[2], 'rb').read())
    if sys.argv[3] not in found:
        print('the text %r is not among the texts of %s: %r' % (sys.argv[3], sys.argv[2], found))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())

STRINGS S1[6]
LIST w=3, file='data/plain.lst'
LIST w=3, add='four', pos=2
LIST w=3, pos=1, del
LIST w=3, dump='shown.txt'
TYPE shown.txt
LIST w=3, file='data/plain.lst'
LIST w=3, dump='shown.txt'
TYPE shown.txt
LIST w=3, pos=-3
LIST w=3, pos=-1, bx=5000
LIST w=2, off, w=3
LIST w=3, dump='shown.txt'
LIST w=2, on, off
LIST w=5, file='data/columns.lst', typ=1
LIST w=5, dump='shown.txt'
TYPE shown.txt
LIST panel=1
LIST button=2
LIST file='data/plain.lst'
LIST w=11, j=2, 0, mod=3, pin=2, typ=4, pan=0
PANEL panel=6, pin=1, row=10, columns=20
GRIDVIEW on, id=1, panel=6, x=0, y=0, width=100, height=50, style=7
GRIDVIEW add, id=1, column=1, title='A'
GRIDVIEW add, id=1, column=2, title='B'
GRIDVIEW add, id=1, row=1, title='r1'
GRIDVIEW add, id=1, row=2, title='r2'
GRIDVIEW set, id=1, column=1, row=1, text='a'
GRIDVIEW set, id=1, column=2, row=1, text='b'
GRIDVIEW set, id=1, column=1, row=2, text='c'
GRIDVIEW fetch=S1[1], id=1, column=-1, row=-1
TELL S1[1], S1[2], S1[3], S1[4]
GRIDVIEW fetch=S1[5], id=1, column=2, row=1
TELL S1[5]
GRIDVIEW delete, id=1, column=1
GRIDVIEW fetch=S1[6], id=1, column=-1, row=1
TELL S1[6]
GRIDVIEW on, id=2, panel=9
GRIDVIEW sort=zzz, id=1
S1[1] = 'x'
S1[2] = 'y'
S1[3] = 'z'
GRIDVIEW set, id=1, column=1, row=2, text='a,,b'
GRIDVIEW fetch=S1[1], id=1, column=1, row=-1
TELL S1[1], S1[2], S1[3]

PANEL pin=-15
PANEL panel=5, container=page, mode=7
PANEL panel=5, vr=1024
PANEL panel=97
PBUTTON panel=5
PBUTTON panel=5, button=0
PBUTTON panel=5, layout=1,2,3,4
PBUTTON panel=5, button=2
LOCK panel=200, on
NOTIFY default=4; 'a';;
NOTIFY type=inf; 'first', 2; 'second';;
FUNKEY 0, 'x'
FUNKEY 3, 'V9 = 5'
KEYS
POPANEL unit=3

NUMERICS V1, HOT[2]
POINTS Q1, Q2
STRINGS TXT
POLLING r=c, op1=Q1, op2=Q2, os=TXT; 'two picks with a circle';;
POLLING r=l, 3d, cc, h, l, op1=Q1; 'a line from the last pick';;
POLLING r=u, foc=0, 2; 'a line through both picks';;
POLLING r=v, sin=HOT, timeout=500; 'keys answer';;
POLLING sin=V1; 'no such array';;
POLLING sin=NOPE; 'not a variable';;
POLLING r=q; 'no such band';;
POLLING foc=97, 1; 'bad focus';;
POLLING t=50;;
tell 'a wait without text, the prefix of toolbar actions'
tell 'end'

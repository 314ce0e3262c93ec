NUMERICS V1\V3
STRINGS S1
POINTS P1
TELL NINT(2.5), NINT(-2.5), HINT(2.1), HINT(-2.1), HINT(4), INT(-2.7)
TELL NVAL(7.5, 5), NVAL(7.4, 5), NVAL(-7.5, 5), NVAL(3, 0)
TELL REM(7, 3), REM(-7, 3), REM(7.6, 3), REM(7.6, 0)
TELL SQRT(-4), LOG(-1), LOGX(-100), EXP(1), ABS(-3), RAND(0)
TELL SIN(30), COS(60), TAN(45), ASIN(1), ACOS(0), ATAN(1)
RADIANS
TELL SIN(PI/2), ASIN(1), ANG((0,0,0), (0,-1,0))
GRADIANS
TELL COS(100), ACOS(0), ANG((0,0,0), (0,-1,0))
DEGREES
TELL ISNUM(' - 12.5'), ISNUM('1 2'), ISNUM('1-'), ISNUM('.'), ISNUM('')
TELL CPOS('abcabc', 'CA'), CPOS('abc', ''), LEN('hello'), LEN('')
P1 = (1,2,3)
TELL DECL(P1), DECL(V1), DECL(S1), DECL(NOSUCH)
V1 = 5; V2 = 9; V3 = 2
TELL MAX(3, V1\V3, -1), MIN(3, V1\V3, -1)
TELL DIST((0,0,0), (3,4,0)), DOT((1,2,3), (4,5,6))
TELL ANG((0,0,0), (0,0,5)), ANG((0,0,0), (0,-1,0)), HANG((0,0,0), (1,0,1)), ANG3((1,0,0), P0, (0,1,0))
TELL MIDP(P0, (2,4,6)), DIRC(P1, P1), CROS((1,0,0), (0,1,0))
TELL FRST(P0, (2,0,0), (1,0,0)), NRST(P0, (2,0,0), (1,0,0))
TELL DROP(P0, (1,0,0), (0,1,0), (5,5,5)), PERP(P0, (10,0,0), (3,4,0)), PERP(o P0, (10,0,0), (3,4,0))
TELL PLAX((0,0,-1), (0,0,1), P0, (1,0,0), (0,1,0))
TELL P1(X), P1(y), P1(Z)
TELL FMT(3.14159, 2), FMT(3.14159, -2), FMT(2, 0)
TELL FILE('C:\a\b\name.mod'), PATH('a/b/c'), '[' PATH('abc') ']'
TELL UPP('Abc'), LOW('ABC'), '[' TRIM('  x  ') ']', '[' LTRIM('  x ') ']', '[' RTRIM(' x  ') ']'
TELL M(1, 2)
TELL '[' ENV(NO_SUCH_SETTING) ']'
P1 = DROP(P0, (1,0,0), (2,0,0), (5,5,5))
P1 = PLAX(P0, (1,0,0), P0, (1,0,0), (0,1,0))
TELL P1
TELL P1(K)
TELL INF(3), '[' ATT(1) ']'
V1 = ZIRM(1)
V1 = INDEX(PARTITION)

# MAP builds a height map through the five heights of a data file and
# saves it; MPOINT gives data points their heights back and a point between
# them a height within theirs. MGRID lists the grid's points in a file or
# numbers them, MSURFACE covers the grid with triangles in colour 3 (and
# in the fragment, hatch and tile given, counted by the item filter). The
# map file written with its bytes reversed reads as the same map. Two points at one place, a damaged map
# file and MPOINT without a map are refused.
: printf '# x y z\n0 0 1\n10 0 3\n0 10 2\n10 10 7\n5,5,4\n' > hills.dat
POINTS P1\P20
MAP hills, f=hills.dat
P1 = (10,10,0)
P2 = (5,5,0)
P3 = (7,3,0)
MPOINT P1\P3
TELL 'heights', P1, P2
TELL 'between', P3
MGRID x=5, f=grid.lst
: cat grid.lst
MGRID P11, x=10
TELL 'numbered', P11, P14
MSURFACE x=5, col=3
TELL 'fragment 7 hatch 2 tile 4'
MSURFACE x=10, col=3, f=7, h=2, til=4
COUNT f=7
COUNT hatch=2
COUNT til=4
ISOMETRIC 1
FIT
PICTURE surface.bmp
: /usr/bin/python3 data/pixels.py surface.bmp colours
: /usr/bin/python3 data/reverse_map.py hills.map turned.map
MAP turned
P1 = (10,10,0)
P3 = (7,3,0)
MPOINT P1\P3
TELL 'from the turned file', P1
: printf 'not a map' > bad.map
MAP bad
: printf '1 1 1\n1 1 5\n' > twice.dat
MAP twice, f=twice.dat
IFERROR TELL 'no map of one point'

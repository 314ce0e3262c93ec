#!/bin/sh
# VRMLOUT writes the whole model, whatever statement made its items, and
# every solid with its faces running outward: an independent VRML reader
# (Coin) finds one node per item and the signed volume of the solids'
# triangles, in cubic metres, equal to the solids' own.
# Usage: vrml_whole_model.sh VELKO_OCC COIN_CHECK
occ="$1" check="$2"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$work" || exit 1
mkdir home

# A line, a circle and a box of 10 x 20 x 30 by three statements.
cat > three.cmd <<'EOF2'
LOAD velkovrml
LINES;A (0,0,0),(10,0,0);;
CIRCLE c=(0,0,0), r=5
POINTS P1\P8
P1 = (0,0,0)
P2 = (10,0,0)
P3 = (10,20,0)
P4 = (0,20,0)
P5 = (0,0,30)
P6 = (10,0,30)
P7 = (10,20,30)
P8 = (0,20,30)
EXTRUSION '1111', P1\P4, P5\P8, box
MOVE (100,100,100)
UFO box
VRMLOUT three
EOF2
VELKO_HOME="$work/home" "$occ" -alpha < three.cmd > occ1.txt 2>&1 || fail "velko-occ ended with status $?"
"$check" three.wrl > scene1.txt || { cat scene1.txt; fail "the reader refused three.wrl"; }
grep -qx 'nodes 3' scene1.txt || { cat occ1.txt scene1.txt; fail "three items are not three nodes"; }
grep -qx 'volume 0.000006000' scene1.txt || { cat scene1.txt; fail "the box does not enclose its volume"; }

# Solids extruded up and down from outlines run either way, away from the
# origin (where a face turned inward would take volume away): each is
# 6000 cubic millimetres.
cat > solids.cmd <<'EOF2'
LOAD velkovrml
MOVE (100,100,100)
SOLID;(110,100,100),(110,120,100),(100,120,100),(100,100,100)
u30
MOVE (200,100,100)
SOLID;(200,120,100),(210,120,100),(210,100,100),(200,100,100)
u30
MOVE (300,100,100)
SOLID;(300,120,100),(310,120,100),(310,100,100),(300,100,100)
d30
VRMLOUT solids
EOF2
VELKO_HOME="$work/home" "$occ" -alpha < solids.cmd > occ2.txt 2>&1 || fail "velko-occ ended with status $?"
"$check" solids.wrl > scene2.txt || { cat scene2.txt; fail "the reader refused solids.wrl"; }
grep -qx 'nodes 3' scene2.txt || { cat occ2.txt scene2.txt; fail "three solids are not three nodes"; }
grep -qx 'volume 0.000018000' scene2.txt || { cat scene2.txt; fail "the solids' faces do not all run outward"; }
[ "$(grep -c 'shapeType SOLID' solids.wrl)" = 3 ] || fail "the solids carry no shape hints"

# The materials: each item lit in its colour as the program's colour table
# has it (COL), which Coin finds as the node's diffuse colour.
cat > colours.cmd <<'EOF2'
LOAD velkovrml
PEN 2
LINES;A (0,0,0),(10,0,0);;
PEN 3
LINES;A (0,0,0),(0,10,0);;
NUMERICS V1\V3
V1 = COL(2)
TELL 'rgb', V1 / 100, V2 / 100, V3 / 100
V1 = COL(3)
TELL 'rgb', V1 / 100, V2 / 100, V3 / 100
VRMLOUT colours
EOF2
VELKO_HOME="$work/home" "$occ" -alpha < colours.cmd > occ4.txt 2>&1 || fail "velko-occ ended with status $?"
"$check" colours.wrl > scene4.txt || { cat scene4.txt; fail "the reader refused colours.wrl"; }
sed -n 's/^rgb \([0-9.]*\) \([0-9.]*\) \([0-9.]*\)$/\1 \2 \3/p' occ4.txt |
    awk '{ printf "material %.3f %.3f %.3f\n", $1, $2, $3 }' > want_colours.txt
[ "$(wc -l < want_colours.txt)" = 2 ] || { cat occ4.txt; fail "the colour table was not told"; }
grep '^material' scene4.txt | cmp -s - want_colours.txt ||
    { cat occ4.txt scene4.txt want_colours.txt; fail "the nodes are not lit in their colours"; }
sort -u want_colours.txt | wc -l | grep -qx 2 || fail "the two colours are alike"

# A body read from a BREP file: one BODY node of its faces' triangles, from
# the program's own triangulation, enclosing the box's volume.
cat > body.cmd <<'EOF2'
LOAD velkovrml
POINTS P1\P8
P1 = (0,0,0)
P2 = (10,0,0)
P3 = (10,20,0)
P4 = (0,20,0)
P5 = (0,0,30)
P6 = (10,0,30)
P7 = (10,20,30)
P8 = (0,20,30)
EXTRUSION '1111', P1\P4, P5\P8, box
MOVE (100,100,100)
UFO box
EXPORT 'box.brep'
KILL all
IMPORT 'box.brep'
VRMLOUT body
EOF2
VELKO_HOME="$work/home" "$occ" -alpha < body.cmd > occ3.txt 2>&1 || fail "velko-occ ended with status $?"
"$check" body.wrl > scene3.txt || { cat occ3.txt scene3.txt; fail "the reader refused body.wrl"; }
[ "$(grep -c 'Start of BODY node' body.wrl)" = 1 ] || { cat occ3.txt body.wrl; fail "the body is not one BODY node"; }
grep -qx 'nodes 1' scene3.txt || { cat scene3.txt; fail "the body is not one node"; }
grep -qx 'volume 0.000006000' scene3.txt || { cat scene3.txt; fail "the body does not enclose its volume"; }
grep -qx 'box 0.1000 0.1000 0.1000 0.1100 0.1200 0.1300' scene3.txt || { cat scene3.txt; fail "the body is not where the model has it"; }
exit 0

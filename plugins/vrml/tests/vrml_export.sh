#!/bin/sh
# VRMLOUT end to end: velko-occ loads the plug-in by its bare name, refuses
# a missing file name and a file it cannot make (IF-error set), writes the
# empty workspace as three lines, then
# velko-sample's model with a light; an independent VRML reader finds the
# face's triangles, the line set, the text and the light, in metres; the
# file placed as a submodel, and placed inside a submodel, is expanded into
# the same nodes; a solid instance with a hole and a pipe route are solids
# of the reader's expected size.
# Usage: vrml_export.sh VELKO_SAMPLE VELKO_OCC COIN_CHECK
sample="$1" occ="$2" check="$3"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$work" || exit 1
mkdir home
"$sample" > /dev/null || fail "velko-sample ended with status $?"

printf 'LOAD velkovrml\nVRMLOUT\nVRMLOUT empty\nVRMLOUT no/such/x\nIFERROR TELL %s\n' "'refused'" | VELKO_HOME="$work/home" "$occ" -alpha > occ1.txt 2>&1 ||
    fail "velko-occ ended with status $?"
grep -qx '\*\*\* Filename must be specified.' occ1.txt || { cat occ1.txt; fail "no message for a missing name"; }
grep -qx 'VELKO-VRML V2.1: creating file empty.wrl' occ1.txt || { cat occ1.txt; fail "no creation message"; }
printf 'VELKO-VRML V2.1: creating file no/such/x.wrl\n** Error creating the file.\nrefused\n' > want_refused.txt
tail -n 3 occ1.txt | cmp -s - want_refused.txt || { cat occ1.txt; fail "a file that cannot be made is not refused"; }
printf '#VRML V1.0 ascii\nDEF empty_wrl Separator {\t#\tStart of the model description\n}\t#\tEnd of the model description\n' |
    cmp -s - empty.wrl || { cat empty.wrl; fail "the empty workspace gives other lines"; }

printf 'LOAD velkovrml\nGET $newmodel_V12\nGLLIGHT l=1, on, type=1, difcol=(100,50,0), position=(0,0,5000)\nVRMLOUT out\n' |
    VELKO_HOME="$work/home" "$occ" -alpha > occ2.txt 2>&1 || fail "velko-occ ended with status $?"
for line in "$(printf '\t\t\t\t0 , 1, -1 ')" "$(printf '\tFontStyle { size 20.000000 family TYPEWRITER style  NONE }  ')" \
    "$(printf '\t\t\t0.200000 0.100000 0.000000 \t# Point 1 ')" "$(printf '\tPointLight { ')" "$(printf '\t\tlocation 0.000000 0.000000 5.000000 ')"; do
    grep -qxF "$line" out.wrl || { cat occ2.txt out.wrl; fail "out.wrl lacks the line [$line]"; }
done
"$check" out.wrl > scene.txt || { cat scene.txt; fail "the reader refused out.wrl"; }
cat scene.txt
grep -q '^text "Prova"$' scene.txt || fail "no text Prova"
grep -q '^lights 1$' scene.txt || fail "not one light"
set -- $(sed -n 's/^triangles \([0-9]*\) lines \([0-9]*\) texts \([0-9]*\)$/\1 \2 \3/p' scene.txt)
[ "${1:-0}" -ge 2 ] || fail "the face has $1 triangles"
[ "${2:-0}" -ge 2 ] || fail "$2 line segments"

# A hidden layer's items are left out, and shown again they are back.
printf 'LOAD velkovrml\nGET $newmodel_V12\nIGNORE 3\nVRMLOUT hid\nSEE 3\nVRMLOUT shown\n' |
    VELKO_HOME="$work/home" "$occ" -alpha > occ4.txt 2>&1 || fail "velko-occ ended with status $?"
[ "$(grep -c 'Start of LINE node' hid.wrl)" = 0 ] || fail "the vector of hidden layer 3 is written"
[ "$(grep -c 'Start of FACE node' hid.wrl)" = 1 ] || fail "the face of a shown layer is missing"
[ "$(grep -c 'Start of LINE node' shown.wrl)" = 1 ] || fail "the vector is not written once layer 3 is shown"

# Placed as a submodel, the same file's items are expanded into the same
# nodes as when they are read into the model: the same nodes in the same
# order, and the same primitives, box and texts read back. (The triangles of
# a face come in another order from run to run, as the randomized
# triangulation makes them, so the files are not compared byte for byte.)
printf 'LOAD velkovrml\nGET newmodel_V12\nGLLIGHT l=1, on, type=1, difcol=(100,50,0), position=(0,0,5000)\nVRMLOUT sub\n' |
    VELKO_HOME="$work/home" "$occ" -alpha > occ3.txt 2>&1 || fail "velko-occ ended with status $?"
grep 'Start of .* node' out.wrl > nodes_items.txt
grep 'Start of .* node' sub.wrl > nodes_sub.txt
[ -s nodes_items.txt ] || fail "out.wrl names no node"
cmp -s nodes_items.txt nodes_sub.txt || { diff nodes_items.txt nodes_sub.txt; fail "the submodel gives other nodes"; }
"$check" sub.wrl > scene_sub.txt || { cat scene_sub.txt; fail "the reader refused sub.wrl"; }
cmp -s scene.txt scene_sub.txt || { diff scene.txt scene_sub.txt; fail "the submodel's scene differs from the items' scene"; }

# A submodel inside a submodel is expanded as well: the file that places
# the sample's file gives the same nodes and the same scene again.
printf 'GET newmodel_V12
SAVE outer;
' | VELKO_HOME="$work/home" "$occ" -alpha > occ5.txt 2>&1 || fail "velko-occ ended with status $?"
printf 'LOAD velkovrml
GET outer
GLLIGHT l=1, on, type=1, difcol=(100,50,0), position=(0,0,5000)
VRMLOUT nested
' |
    VELKO_HOME="$work/home" "$occ" -alpha > occ6.txt 2>&1 || fail "velko-occ ended with status $?"
grep 'Start of .* node' nested.wrl > nodes_nested.txt
cmp -s nodes_items.txt nodes_nested.txt || { cat occ5.txt occ6.txt; diff nodes_items.txt nodes_nested.txt; fail "the nested submodel gives other nodes"; }
"$check" nested.wrl > scene_nested.txt || { cat scene_nested.txt; fail "the reader refused nested.wrl"; }
cmp -s scene.txt scene_nested.txt || { diff scene.txt scene_nested.txt; fail "the nested submodel's scene differs"; }

# Solid instances: a block of 100 x 100 x 50 with a square hole of 40
# through it is one UFO node; its top and bottom faces hold the hole, so
# the reader finds 8 side faces of 2 triangles and 2 faces of 8 around
# the hole, inside the block's box in metres.
cat > ring.cmd <<'EOF2'
POINTS P1\P16
P1 = (0,0,0)
P2 = (100,0,0)
P3 = (100,100,0)
P4 = (0,100,0)
P5 = (0,0,50)
P6 = (100,0,50)
P7 = (100,100,50)
P8 = (0,100,50)
P9 = (30,30,-10)
P10 = (70,30,-10)
P11 = (70,70,-10)
P12 = (30,70,-10)
P13 = (30,30,60)
P14 = (70,30,60)
P15 = (70,70,60)
P16 = (30,70,60)
EXTRUSION '1111', P1\P4, P5\P8, block
EXTRUSION '1111', P9\P12, P13\P16, core
FRAGMENT 1
UFO block
FRAGMENT 2
UFO core
BOOLEAN ring = 1 - 2
KILL all
LOAD velkovrml
UFO ring
VRMLOUT ring
KILL all
PIPES;A (0,0,0),(1000,0,0),(1000,1000,0);;
VRMLOUT pipes
UFO ring
SAVE both;
KILL all
PIPES;A (0,0,0),(1000,0,0),A (400,0,0),(400,0,300);;
VRMLOUT tee
EOF2
VELKO_HOME="$work/home" "$occ" -alpha < ring.cmd > occ7.txt 2>&1 || fail "velko-occ ended with status $?"
[ "$(grep -c 'Start of .* node' ring.wrl)" = 1 ] || { cat occ7.txt ring.wrl; fail "the block is not one node"; }
[ "$(grep -c 'Start of UFO node' ring.wrl)" = 1 ] || fail "the block is no UFO node"
"$check" ring.wrl > scene_ring.txt || { cat scene_ring.txt; fail "the reader refused ring.wrl"; }
cat scene_ring.txt
grep -qx 'triangles 32 lines 0 texts 0' scene_ring.txt || fail "the block's faces are not 32 triangles"
grep -qx 'box 0.0000 0.0000 0.0000 0.1000 0.1000 0.0500' scene_ring.txt || fail "the block is not where the model has it"

# A route of a pipe, a bend and a pipe: three solids, each a UFO node.
[ "$(grep -c 'Start of UFO node' pipes.wrl)" = 3 ] || { cat occ7.txt; fail "the route is not three UFO nodes"; }
"$check" pipes.wrl > scene_pipes.txt || { cat scene_pipes.txt; fail "the reader refused pipes.wrl"; }
cat scene_pipes.txt
set -- $(sed -n 's/^triangles \([0-9]*\) .*/\1/p' scene_pipes.txt)
[ "${1:-0}" -gt 100 ] || fail "the route has $1 triangles"
grep -qx 'box 0.0000 -0.0500 -0.0500 1.0500 1.0000 0.0500' scene_pipes.txt || fail "the route is not where the model has it"

# A branch joining a run: the run, the branch and their tee, each a solid.
[ "$(grep -c 'Start of UFO node' tee.wrl)" = 3 ] || { cat occ7.txt; fail "the run with its branch is not three UFO nodes"; }
"$check" tee.wrl > scene_tee.txt || { cat scene_tee.txt; fail "the reader refused tee.wrl"; }
grep -qx 'box 0.0000 -0.0500 -0.0500 1.0000 0.0500 0.3000' scene_tee.txt || { cat scene_tee.txt; fail "the tee's route is not where the model has it"; }

# Both inside a submodel (UFO placed the block at the route's end, where
# the route left the current point): the same solids, as many triangles,
# the model's box.
printf 'LOAD velkovrml\nGET both\nVRMLOUT both\n' | VELKO_HOME="$work/home" "$occ" -alpha > occ8.txt 2>&1 ||
    fail "velko-occ ended with status $?"
[ "$(grep -c 'Start of UFO node' both.wrl)" = 4 ] || { cat occ8.txt; fail "the submodel's solids are not four UFO nodes"; }
"$check" both.wrl > scene_both.txt || { cat scene_both.txt; fail "the reader refused both.wrl"; }
cat scene_both.txt
grep -qx "triangles $((32 + $1)) lines 0 texts 0" scene_both.txt || fail "the submodel's solids lost triangles"
grep -qx 'box 0.0000 -0.0500 -0.0500 1.1000 1.1000 0.0500' scene_both.txt || fail "the submodel's solids moved"
exit 0

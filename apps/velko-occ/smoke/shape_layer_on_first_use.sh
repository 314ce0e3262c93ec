#!/bin/sh
# The shape layer (libvelko_exchange.so with Open CASCADE's toolkits) is
# loaded when a statement first needs it: a run that draws lines, saves them
# and reads them back initialises none of it, and a run that converts a line
# into a shape-layer curve loads it and gets the curve item. The dynamic
# loader's own report (LD_DEBUG=libs) names every library it initialises.
program="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
layer='libvelko_exchange|libTK'

out=$(printf "LINES;A (0,0,0),(600,400,0);;\nSAVE lines\n\nGET \$lines\nTELL 'read'\n" |
    LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>loader.txt)
[ -f lines.mod ] || fail "SAVE wrote no lines.mod: $out"
echo "$out" | grep -q '^read$' || fail "the lines run wrote: $out"
grep -q 'calling init' loader.txt || fail "the loader reported nothing"
loaded=$(grep 'calling init' loader.txt | grep -E "$layer")
[ -z "$loaded" ] || fail "a run without shapes loaded: $loaded"

out=$(printf "NUMERICS V1\nMOVE (0,0,0)\nLINES 1;(10,0,0);;\nPARTITION r=(-1,-1,0),(20,20,0)\nCONVERT\nLAST 1\nV1 = INF(1)\n" |
    LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>loader.txt)
echo "$out" | grep -q '^Value is 26$' || fail "CONVERT made no shape-layer curve: $out"
grep 'calling init' loader.txt | grep -q 'libvelko_exchange.so' || fail "CONVERT did not load the shape layer"
grep 'calling init' loader.txt | grep -q 'libTKernel' || fail "the shape layer came without Open CASCADE"
echo "passed"

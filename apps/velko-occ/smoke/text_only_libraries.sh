#!/bin/sh
# The drawing libraries are loaded when the program first draws, the print
# system's client library when a print queue is first used, the XML
# library when a ribbon description is first read or written: an empty
# text-only run initialises none of them, and a run that prints the window
# to a PNG file loads cairo and writes the picture. The dynamic loader's
# own report (LD_DEBUG=libs) names every library it initialises.
program="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
drawing='libcairo|libX11|libxcb|libfontconfig|libfreetype|libpango|libwx_|libgtk|libOSMesa|libGL'
printing='libcups|libgnutls|libkrb5|libavahi'
descriptions='libxml2|libicu'

out=$(echo "TELL 'typed'" | LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>loader.txt)
[ "$out" = typed ] || fail "the text-only run wrote: $out"
grep -q 'calling init' loader.txt || fail "the loader reported nothing"
loaded=$(grep 'calling init' loader.txt | grep -E "$drawing")
[ -z "$loaded" ] || fail "a text-only run that draws nothing loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$printing")
[ -z "$loaded" ] || fail "a run that prints on no queue loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$descriptions")
[ -z "$loaded" ] || fail "a run that reads no ribbon description loaded: $loaded"

loaded=$(printf "LINES;A (0,0,0),(600,400,0);;\nenvironment PRINT_FILE = 'window.png'\nPRINT\n" |
    LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>&1 >/dev/null | grep 'calling init')
echo "$loaded" | grep -q 'libcairo' || fail "printing the window did not load cairo"
[ "$(head -c 4 window.png | tail -c 3)" = PNG ] || fail "printing the window wrote no PNG file"
echo "passed"

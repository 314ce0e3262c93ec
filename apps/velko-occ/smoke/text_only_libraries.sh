#!/bin/sh
# The drawing libraries are loaded when the program first draws, the print
# system's client library when a print queue is first used, the XML
# library when a ribbon description is first read or written, the image
# codecs when an image of their kind is first read or written, the sound
# library when a sound is first played, Python when a script is first
# asked for: an empty text-only run initialises
# none of them, a run that prints the window to a PNG file loads cairo and
# writes the picture, one that writes TIFF and JPEG pictures loads those
# two codecs and no other, and one that starts the interpreter loads Python
# and runs the lines. The dynamic loader's
# own report (LD_DEBUG=libs) names every library it initialises. With
# "static-runtime" after the program, the program holds the C++ runtime
# itself, and an empty run loads no shared copy of it either.
program="$1"
runtime_linked="${2:-}"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
drawing='libcairo|libX11|libxcb|libfontconfig|libfreetype|libpango|libwx_|libgtk|libOSMesa|libGL'
printing='libcups|libgnutls|libkrb5|libavahi'
descriptions='libxml2|libicu'
codecs='libtiff|libjpeg|libgif|libwebp|libzstd|libLerc|libjbig'
sound='libasound'
scripting='libpython'

out=$(echo "TELL 'typed'" | LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>loader.txt)
[ "$out" = typed ] || fail "the text-only run wrote: $out"
grep -q 'calling init' loader.txt || fail "the loader reported nothing"
loaded=$(grep 'calling init' loader.txt | grep -E "$drawing")
[ -z "$loaded" ] || fail "a text-only run that draws nothing loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$printing")
[ -z "$loaded" ] || fail "a run that prints on no queue loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$descriptions")
[ -z "$loaded" ] || fail "a run that reads no ribbon description loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$codecs")
[ -z "$loaded" ] || fail "a run that reads and writes no image loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$sound")
[ -z "$loaded" ] || fail "a run that plays no sound loaded: $loaded"
loaded=$(grep 'calling init' loader.txt | grep -E "$scripting")
[ -z "$loaded" ] || fail "a run that runs no script loaded: $loaded"
if [ "$runtime_linked" = static-runtime ]; then
    loaded=$(grep 'calling init' loader.txt | grep -E 'libstdc\+\+')
    [ -z "$loaded" ] || fail "a program holding the C++ runtime loaded the shared one: $loaded"
fi

loaded=$(printf "LINES;A (0,0,0),(600,400,0);;\nenvironment PRINT_FILE = 'window.png'\nPRINT\n" |
    LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>&1 >/dev/null | grep 'calling init')
echo "$loaded" | grep -q 'libcairo' || fail "printing the window did not load cairo"
[ "$(head -c 4 window.png | tail -c 3)" = PNG ] || fail "printing the window wrote no PNG file"
loaded=$(printf "LINES;A (0,0,0),(600,400,0);;\nPICTURE plan.tif\nPICTURE plan.jpg\n" |
    LD_DEBUG=libs VELKO_HOME="$home" timeout 60 "$program" -alpha 2>&1 >/dev/null | grep 'calling init')
echo "$loaded" | grep -q 'libtiff' || fail "writing a TIFF picture did not load libtiff"
echo "$loaded" | grep -q 'libjpeg' || fail "writing a JPEG picture did not load libjpeg"
! echo "$loaded" | grep -q 'libgif' || fail "writing no GIF loaded libgif"
[ "$(head -c 2 plan.tif)" = II ] || fail "PICTURE wrote no TIFF file"
[ "$(od -An -tx1 -N3 plan.jpg | tr -d ' ')" = ffd8ff ] || fail "PICTURE wrote no JPEG file"
printf "KOLVAR on\nprint('six', 2 * 3)\nkolvar off\n" |
    LD_DEBUG=libs,bindings VELKO_HOME="$home" timeout 60 "$program" -alpha >python.txt 2>loader.txt
grep -q 'calling init.*libpython' loader.txt || fail "starting the interpreter did not load Python"
grep -q '^six 6$' python.txt || fail "the interpreter's line gave: $(cat python.txt)"
# The scripting layer brings the shared runtime with it; its allocations
# and exceptions must still be the program's, or memory and exceptions
# passed between the two would belong to two different runtimes.
if [ "$runtime_linked" = static-runtime ]; then
    for symbol in _Znwm __cxa_throw; do
        grep -q "libvelko_scripting.so .* to .*/velko-occ .*normal symbol \`$symbol'" loader.txt ||
            fail "the scripting layer took $symbol from elsewhere than the program"
    done
fi
# A program without its scripting layer says so and goes on.
mkdir lone && cp "$program" lone/
out=$(printf "KOLVAR on\nTELL 'still here'\n" | VELKO_HOME="$home" timeout 60 ./lone/velko-occ -alpha 2>&1)
echo "$out" | grep -q '^(E) The scripting layer is not available: libvelko_scripting.so is neither' ||
    fail "a program without its scripting layer wrote: $out"
echo "$out" | grep -q '^still here$' || fail "a program without its scripting layer stopped: $out"
echo "passed"

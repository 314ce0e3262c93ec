#!/bin/sh
# Installs the plotlib component of the build at BUILD into a fresh folder,
# builds the installed examples' C sources (the HP-GL/2 graph and the DARO
# plot) with the C compiler and the flags of the installed velkoplot.pc alone, runs each with
# the installed and the built program (the same bytes), and checks the
# graph and the survey marks through hp2xx's pictures and the DARO plot
# through its blocks. The marks begun with a note file give the same bytes
# as begun for the device, and the note is left empty.
#   installed_examples.sh BUILD BUILT-GRAPH GRAPH-CHECKER BUILT-DARO DARO-CHECKER BUILT-MARKS MARKS-CHECKER
build="$1"; built="$2"; check="$3"; built_daro="$4"; check_daro="$5"; built_marks="$6"; check_marks="$7"
py=/usr/bin/python3; [ -x "$py" ] || py=python3
command -v hp2xx >/dev/null 2>&1 || { echo "hp2xx is not installed"; exit 1; }
command -v pkg-config >/dev/null 2>&1 || { echo "pkg-config is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --component plotlib --prefix "$work/usr" >"$work/install.txt" 2>&1 \
    || { echo "the plotlib component does not install:"; cat "$work/install.txt"; exit 1; }
for f in lib/libvelkoplot.a lib/pkgconfig/velkoplot.pc include/plotutil/drivers/hpgl2/hpb_driver.h \
         include/plotutil/drivers/daro/daro_driver.h bin/velko-plotlib-graph bin/velko-plotlib-example \
         bin/velko-plotlib-daro bin/velko-plotlib-marks share/velko/examples/plotlib/plotlib_graph.c \
         share/velko/examples/plotlib/plotlib_daro.c share/velko/examples/plotlib/plotlib_marks.c \
         include/plotutil/drivers/velkoplot.h; do
    [ -s "$work/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
flags=$(PKG_CONFIG_PATH="$work/usr/lib/pkgconfig" pkg-config --cflags --libs velkoplot) \
    || { echo "pkg-config does not read velkoplot.pc"; exit 1; }
cd "$work" || exit 1
for example in graph daro marks; do
    cc -std=c99 -o $example usr/share/velko/examples/plotlib/plotlib_$example.c $flags >cc.txt 2>&1 \
        || { echo "the $example example does not build with: $flags"; cat cc.txt; exit 1; }
done
./daro mine.daro || { echo "the DARO example built here failed"; exit 1; }
usr/bin/velko-plotlib-daro installed.daro || { echo "the installed DARO example failed"; exit 1; }
"$built_daro" built.daro || { echo "the built DARO example failed"; exit 1; }
cmp -s mine.daro installed.daro && cmp -s mine.daro built.daro || { echo "the three DARO programs' files differ"; exit 1; }
"$py" "$check_daro" mine.daro || exit 1
./marks marks.plt || { echo "the marks example built here failed"; exit 1; }
usr/bin/velko-plotlib-marks installed_marks.plt || { echo "the installed marks example failed"; exit 1; }
"$built_marks" built_marks.plt || { echo "the built marks example failed"; exit 1; }
./marks noted_marks.plt note.txt || { echo "the marks example with a note file failed"; exit 1; }
[ -f note.txt ] && [ ! -s note.txt ] || { echo "the note file is not there, or not empty"; exit 1; }
for f in installed_marks.plt built_marks.plt noted_marks.plt; do
    cmp -s marks.plt $f || { echo "the marks example's $f differs from marks.plt"; exit 1; }
done
hp2xx -q -m png -d 60 -f marks.png marks.plt >hp2xx.txt 2>&1
[ -s marks.png ] || { echo "hp2xx drew no marks:"; cat hp2xx.txt; exit 1; }
[ -n "$KEEP_PICTURE" ] && cp marks.png "${KEEP_PICTURE%.png}_marks.png"
"$py" "$check_marks" marks.plt marks.png || exit 1
./graph mine.plt || { echo "the example built here failed"; exit 1; }
usr/bin/velko-plotlib-graph installed.plt || { echo "the installed example failed"; exit 1; }
"$built" built.plt || { echo "the built example failed"; exit 1; }
cmp -s mine.plt installed.plt && cmp -s mine.plt built.plt || { echo "the three programs' files differ"; exit 1; }
hp2xx -q -m png -d 60 -f graph.png mine.plt >hp2xx.txt 2>&1
[ -s graph.png ] || { echo "hp2xx drew nothing:"; cat hp2xx.txt; exit 1; }
[ -n "$KEEP_PICTURE" ] && cp graph.png "$KEEP_PICTURE"
"$py" "$check" mine.plt graph.png

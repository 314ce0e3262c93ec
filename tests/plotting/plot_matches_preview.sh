#!/bin/sh
# A drawing of velko-occ (a command file ending in its PREVIEW line) dumped
# to a plot file, plotted by vanto on A4 on an HP-GL/2 or an HP-GL plotter,
# and the plot file rendered by hp2xx: hp2xx's picture must have the
# structure of velko-occ's PREVIEW of the same view (the program
# PICTURE_MATCH names, built from tests/support/picture_match.cpp, with
# --fit: both drawings cut to their boxes and scaled to one width),
# and, unless the drawing is mirror-symmetric (a fifth word "symmetric"),
# a mirrored copy of it must not (the comparison can tell drawings apart).
# With "turned" vanto turns the drawing a quarter turn on the sheet (SET
# ROTATION 90), and the plot must be the PREVIEW turned the same way: the
# texts turn with the drawing. With "firmarc" vanto leaves circles and arcs
# to the plotter (SET FIRMARC: the plotter's own arc commands, not chords).
# With KEEP_PICTURE set the pictures are kept there.
#   PICTURE_MATCH=program plot_matches_preview.sh VELKO-OCC VANTO COMMAND-FILE hpgl2|hpgl [symmetric|-] [turned|firmarc ...]
velko="$1"; vanto="$2"; commands="$3"; family="$4"; symmetric="$5"; if [ $# -ge 5 ]; then shift 5; else shift $#; fi
options=" $* "
[ -x "${PICTURE_MATCH:-}" ] || { echo "PICTURE_MATCH does not name the picture comparison program"; exit 1; }
py=/usr/bin/python3; [ -x "$py" ] || py=python3
command -v hp2xx >/dev/null 2>&1 || { echo "hp2xx is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export VELKO_HOME="$work"
name=$(basename "$commands" .cmd)
grep -v '^PREVIEW' "$commands" >model.txt
printf "DUMP views, SHOW\nPREVIEW file='preview.png', width=800, height=600\n" >>model.txt
env -u DISPLAY -u WAYLAND_DISPLAY "$velko" -alpha <model.txt >model.out 2>&1
[ -s views.plo ] && [ -s preview.png ] || { echo "$name: velko-occ wrote no plot file or preview"; cat model.out; exit 1; }
if [ "$family" = hpgl ]; then
    printf '[plotting]\ndriverconfigfile=plot.dcf\n' >velko.ini
    printf '*PENPLOT\nCLA=PLO MOD=7585B VER=A TYP=HP\nPLOTOPTIONS: STEPS=400 HANDSHAKE=NONE\n' >plot.dcf
    plotter=-PLOTTER=penplot
else
    printf '[plotting]\ndriverconfigfile=plot.dcf\n' >velko.ini
    printf '*DESIGNJET\nCLA=PLO MOD=7600 VER=A TYP=HP\n' >plot.dcf
    plotter=""
fi
settings=""
case "$options" in *" turned "*) settings="SET ROTATION 90\n" ;; esac
case "$options" in *" firmarc "*) settings="${settings}SET FIRMARC\n" ;; esac
printf "OUTPUT plot.out\nFILE views\nSET SIZE A4\n${settings}PLOT\nEND\n" >cmds.txt
env -u DISPLAY -u WAYLAND_DISPLAY "$vanto" -B -I cmds.txt -O log.txt -ini=velko.ini $plotter >stdout.txt 2>&1 \
    || { echo "$name: vanto failed"; cat stdout.txt log.txt; exit 1; }
grep -qF ' Plot completed ' log.txt || { echo "$name: the plot did not complete"; cat log.txt; exit 1; }
hp2xx -q -m png -d 100 -f plot.png plot.out >hp2xx.txt 2>&1
[ -s plot.png ] || { echo "$name: hp2xx drew nothing"; cat hp2xx.txt; exit 1; }
[ -n "$KEEP_PICTURE" ] && cp preview.png "$KEEP_PICTURE.$name.preview.png" && cp plot.png "$KEEP_PICTURE.$name.$family.png"
if [ "$options" != "${options#* turned }" ]; then
    # A positive rotation turns the drawing counter-clockwise on the paper.
    "$py" -c 'import sys; from PIL import Image; Image.open(sys.argv[1]).transpose(Image.ROTATE_90).save(sys.argv[1])' \
        preview.png
fi
status=0
"$PICTURE_MATCH" --fit --light-a preview.png plot.png || { echo "$name: the $family plot is not the preview"; status=1; }
[ "$symmetric" = symmetric ] && exit $status
"$py" -c 'import sys; from PIL import Image; Image.open(sys.argv[1]).transpose(Image.FLIP_LEFT_RIGHT).save(sys.argv[2])' \
    plot.png mirrored.png
if "$PICTURE_MATCH" --fit --light-a preview.png mirrored.png >/dev/null; then
    echo "$name: the mirrored plot passes for the preview too"; status=1
fi
exit $status

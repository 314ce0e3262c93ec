#!/bin/sh
# velko-occ draws a line and a circle and DUMPs the view; vanto plots that
# file on a DUZ plotter, offline to a file, in batch mode. check_duz.py
# decodes the records and measures the drawing; with KEEP_PICTURE set it
# also draws what it decoded there.
#   plot_duz_of_a_velko_dump.sh VELKO-OCC VANTO PLOTS-FOLDER
velko="$1"; vanto="$2"; plots="$3"
py=/usr/bin/python3; [ -x "$py" ] || py=python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export VELKO_HOME="$work"
printf '[plotting]\ndriverconfigfile=duz.dcf\nPLOT_DRIVER=DUZ\n' >velko.ini
printf '*DUZPLOT\nCLA=PLO MOD=1234 VER=A TYP=OCE\nPLOTOPTIONS: STEPS=100\n' >duz.dcf
printf "LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(50,25,0), radius=20\nDUMP views, SHOW\n" >model.txt
env -u DISPLAY -u WAYLAND_DISPLAY "$velko" -alpha <model.txt >model.out 2>&1
if [ ! -s views.plo ]; then
    echo "velko-occ wrote no views.plo:"; cat model.out; exit 1
fi
printf 'OUTPUT views.duz\nFILE views\nSET SCALE 1:1\nPLOT\nEND\n' >cmds.txt
env -u DISPLAY -u WAYLAND_DISPLAY "$vanto" -B -I cmds.txt -O log.txt -ini=velko.ini -PLOTTER=duzplot \
    >stdout.txt 2>&1 || { echo "vanto failed"; cat stdout.txt log.txt; exit 1; }
status=0
for want in ' Device driver DUZ Version 1.1.4 * ' 'Begin plot :' ' Plot completed . Scale = 1:1 '; do
    grep -qF -- "$want" log.txt || { echo "missing in the log: /$want/"; status=1; }
done
[ -s views.duz ] || { echo "no plot file"; cat log.txt; exit 1; }
picture=""
[ -n "$KEEP_PICTURE" ] && picture="$KEEP_PICTURE.png"
"$py" "$plots/check_duz.py" views.duz $picture || { status=1; cat log.txt; }
[ $status = 0 ] && [ -z "$SHOW_LOG" ] || cat log.txt
exit $status

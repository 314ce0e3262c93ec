#!/bin/sh
# velko-occ draws a line and a circle and DUMPs the view; vanto plots that
# file (and a text from a second file) on an HP-GL pen plotter, offline to
# a file, in batch mode: once with handshake NONE and device circles, once
# with XON/XOFF (its device-control dialogue goes into the file) and
# software circles. check_hpgl.py reads the instructions back; hp2xx, where
# it is installed, must draw dark pixels along the line and the circle.
#   plot_hpgl_of_a_velko_dump.sh VELKO-OCC VANTO PLOTS-FOLDER
velko="$1"; vanto="$2"; plots="$3"
. "$(dirname "$0")/plot_helpers.sh"
enter_work_folder
printf '[plotting]\ndriverconfigfile=pens.dcf\nPLOT_DRIVER=HPGL\n' >velko.ini
velko_dump "$velko" "LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(50,25,0), radius=20\nDUMP views, SHOW\n"
"$py" "$plots/check_hpgl2.py" make text.plo || exit 1
for run in "NONE hard" "XON soft"; do
    set -- $run
    handshake=$1; circles=$2
    printf '*PENPLOT\nCLA=PLO MOD=7585B VER=A TYP=HP\nPLOTOPTIONS: STEPS=400 HANDSHAKE=%s\n' "$handshake" >pens.dcf
    rm -f views.hpgl log.txt views.png
    [ $circles = soft ] && set_circles="SET SOFTARC" || set_circles="SET FIRMARC"
    printf 'OUTPUT views.hpgl\nFILE views text\nSET SCALE 1:1\n%s\nPLOT\nEND\n' "$set_circles" >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=penplot
    log_holds "$handshake: " ' Device driver HP-GL Version 1.1.6* ' 'Begin plot :' ' Plot completed . Scale = 1:1 '
    if grep -qF '(E)' log.txt; then echo "$handshake: an error in the log"; status=1; fi
    [ -s views.hpgl ] || { echo "$handshake: no plot file"; cat log.txt; exit 1; }
    "$py" "$plots/check_hpgl.py" views.hpgl $circles || { status=1; cat log.txt; }
    if command -v hp2xx >/dev/null 2>&1; then
        hp2xx -q -m png -d 100 -f views.png views.hpgl >hp2xx.txt 2>&1
        if [ -s views.png ]; then
            "$py" "$plots/check_hpgl.py" views.hpgl $circles views.png || status=1
            [ -n "$KEEP_PICTURE" ] && cp views.png "$KEEP_PICTURE.$handshake.png"
        else
            echo "hp2xx did not read the file:"; cat hp2xx.txt; status=1
        fi
    fi
done
finish

#!/bin/sh
# velko-occ draws a line and a circle and DUMPs the view; vanto plots that
# file (and a text from a second file) on a DARO plotter, offline to a
# file, in batch mode, once with device circles and once with chords.
# check_daro.py decodes the blocks and measures the drawing; with
# KEEP_PICTURE set it also draws what it decoded there.
#   plot_daro_of_a_velko_dump.sh VELKO-OCC VANTO PLOTS-FOLDER
velko="$1"; vanto="$2"; plots="$3"
. "$(dirname "$0")/plot_helpers.sh"
enter_work_folder
printf '[plotting]\ndriverconfigfile=daro.dcf\nPLOT_DRIVER=DARO\n' >velko.ini
printf '*DAROPLOT\nCLA=PLO MOD=1043A VER=A TYP=CALCOMP\nPLOTOPTIONS: STEPS=800\n' >daro.dcf
velko_dump "$velko" "LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(50,25,0), radius=20\nDUMP views, SHOW\n"
"$py" "$plots/check_hpgl2.py" make text.plo || exit 1
for circles in hard soft; do
    rm -f views.daro log.txt
    [ $circles = soft ] && set_circles="SET SOFTARC" || set_circles="SET FIRMARC"
    printf 'OUTPUT views.daro\nFILE views text\nSET SCALE 1:1\n%s\nPLOT\nEND\n' "$set_circles" >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=daroplot
    log_holds "$circles: " ' Device driver DARO Raster-version 1.1.6* ' 'Begin plot :' ' Plot completed . Scale = 1:1 '
    [ -s views.daro ] || { echo "$circles: no plot file"; cat log.txt; exit 1; }
    picture=""
    [ -n "$KEEP_PICTURE" ] && picture="$KEEP_PICTURE.$circles.png"
    "$py" "$plots/check_daro.py" views.daro $circles $picture || { status=1; cat log.txt; }
done
finish

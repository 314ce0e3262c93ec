#!/bin/sh
# velko-occ draws a line and a circle and DUMPs the view; vanto plots that
# file on a DUZ plotter, offline to a file, in batch mode. check_duz.py
# decodes the records and measures the drawing; with KEEP_PICTURE set it
# also draws what it decoded there.
#   plot_duz_of_a_velko_dump.sh VELKO-OCC VANTO PLOTS-FOLDER
velko="$1"; vanto="$2"; plots="$3"
. "$(dirname "$0")/plot_helpers.sh"
enter_work_folder
printf '[plotting]\ndriverconfigfile=duz.dcf\nPLOT_DRIVER=DUZ\n' >velko.ini
printf '*DUZPLOT\nCLA=PLO MOD=1234 VER=A TYP=OCE\nPLOTOPTIONS: STEPS=100\n' >duz.dcf
velko_dump "$velko" "LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(50,25,0), radius=20\nDUMP views, SHOW\n"
printf 'OUTPUT views.duz\nFILE views\nSET SCALE 1:1\nPLOT\nEND\n' >cmds.txt
vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=duzplot
log_holds "" ' Device driver DUZ Version 1.1.4 * ' 'Begin plot :' ' Plot completed . Scale = 1:1 '
[ -s views.duz ] || { echo "no plot file"; cat log.txt; exit 1; }
picture=""
[ -n "$KEEP_PICTURE" ] && picture="$KEEP_PICTURE.png"
"$py" "$plots/check_duz.py" views.duz $picture || { status=1; cat log.txt; }
finish

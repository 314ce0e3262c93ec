#!/bin/sh
# A plot file written by velko-occ's DUMP and nominated by vanto's FILE:
# the scan must list the file, the pens its items use and a drawing box
# that is exactly the items' extent in the model (a line from (0,0) to
# (100,50) and a circle of radius 3 about (20,0), in millimetres).
#   dump_then_file.sh VELKO-OCC VANTO RUNS-FOLDER
velko="$1"; vanto="$2"; runs="$3"
. "$(dirname "$0")/plot_helpers.sh"
enter_work_folder
cp "$runs/site.ini" velko.ini
cp "$runs/site.dcf" site.dcf
velko_dump "$velko" 'LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(20,0,0), radius=3\nDUMP views, SHOW\n'
printf 'FILE views\nSHOW FILES\nSHOW SIZE\nSHOW PENS\nSET SIZE A4\nSET SCALE 1:1\nSHOW SCALE\nSHOW SIZE\nEND\n' >cmds.txt
vanto_batch "$vanto" cmds.txt -ini=velko.ini
log_holds "" ' views.plo ' ' Total number of files : 1 ' ' Box size = 10.00 by 5.30 Cm. ' \
    ' SCALE factor = 1.000  : 1             ' ' Paper SIZE = A4 (LANDSCAPE) '
grep -q '^  1  ' log.txt || { echo "pen 1 is not listed as used"; status=1; }
grep -q '<not used>' log.txt && { echo "a pen not used is listed"; status=1; }
finish

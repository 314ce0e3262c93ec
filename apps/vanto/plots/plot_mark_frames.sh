#!/bin/sh
# velko-occ's DUMP of a line and a circle plotted by vanto on A4 with
# margins of 1.5 cm (left and right) and 2 cm (bottom and top), once plain,
# once with MARK CORNERS 1 and once with MARK BORDER 1: the HP-GL/2 files
# must hold the frame asked for (26.7 by 17 cm) and no other, and hp2xx's
# picture of each must show it.
#   plot_mark_frames.sh VELKO-OCC VANTO FOLDER-OF-CHECKERS
velko="$1"; vanto="$2"; here="$3"
. "$here/plot_helpers.sh"
enter_work_folder
cp "$here/../runs/site.ini" velko.ini
cp "$here/../runs/site.dcf" site.dcf
velko_dump "$velko" "LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(50,25,0), radius=20\nDUMP views, SHOW\n"
for kind in none corners border; do
    mark=""
    [ $kind = none ] || mark="MARK $kind 1"
    printf 'OUTPUT %s.hpgl\nFILE views\nSET SIZE A4\nSET MARGIN 1.5 2\n%s\nPLOT\nEND\n' $kind "$mark" >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini
    log_holds "$kind: " ' Plot completed '
    [ -s $kind.hpgl ] || { echo "$kind: no plot file"; cat log.txt; exit 1; }
    "$py" "$here/check_frames.py" $kind.hpgl $kind 26.7 17 || status=1
    hp2xx -q -m png -d 100 -f $kind.png $kind.hpgl >hp2xx.txt 2>&1
    [ -s $kind.png ] || { echo "hp2xx drew nothing of $kind.hpgl:"; cat hp2xx.txt; exit 1; }
    "$py" "$here/check_frames.py" $kind.hpgl $kind 26.7 17 $kind.png || status=1
    [ -n "$KEEP_PICTURE" ] && cp $kind.png "$KEEP_PICTURE.$kind.png"
done
cmp -s none.hpgl corners.hpgl && { echo "MARK CORNERS left the plot as it was"; status=1; }
finish

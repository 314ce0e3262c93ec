#!/bin/sh
# SET ELASTIC ON FREE on an HP-GL/2 plotter offline: the plot is fitted to
# the area inside the margins, which the plotter is told as its scaling
# (SC0,10680,0,6800 for A4 less 1.5 and 2 cm margins at 400 units per cm);
# without ELASTIC the scaling is turned off (SC;).
#   plot_elastic.sh VANTO FOLDER-OF-CHECKERS
vanto="$1"; here="$2"
. "$here/plot_helpers.sh"
enter_work_folder
"$py" "$here/check_hpgl2.py" make text.plo || exit 1
cp "$here/../runs/site.ini" velko.ini
cp "$here/../runs/site.dcf" site.dcf
for elastic in on off; do
    set_elastic="SET ELASTIC ON FREE"
    [ $elastic = off ] && set_elastic="SET ELASTIC OFF"
    printf 'OUTPUT %s.hpgl\nFILE text\nSET SIZE A4\nSET MARGIN 1.5 2\n%s\nPLOT\nEND\n' $elastic "$set_elastic" >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini
    log_holds "$elastic: " 'Plot origin:  <Default >' ' Plot completed '
    grep -qF 'Elastic plot:' log.txt && { echo "$elastic: the scaling points are asked off line"; status=1; }
    [ -s $elastic.hpgl ] || { echo "$elastic: no plot file"; cat log.txt; exit 1; }
done
grep -qaF 'SC0,10680,0,6800;' on.hpgl || { echo "ELASTIC ON: no SC0,10680,0,6800 in the plot"; status=1; }
grep -qaF 'SC;' off.hpgl || { echo "ELASTIC OFF: the scaling is not turned off"; status=1; }
grep -qaF 'SC0,' off.hpgl && { echo "ELASTIC OFF: a scaling is sent"; status=1; }
finish

#!/bin/sh
# A line in a dashed pen (a 4 mm dash of the drawing, a 3 mm gap on the
# paper, 1 mm and 2 mm) plotted at 1:2 on a DARO and on a DUZ plotter,
# offline to files: the decoded streams must define the pattern in each
# plotter's steps (the drawing's lengths halved, the paper's kept).
#   plot_dashed_pen.sh VANTO FOLDER-OF-CHECKERS
vanto="$1"; here="$2"
. "$here/plot_helpers.sh"
enter_work_folder
"$py" "$here/check_dashes.py" make dash.plo || exit 1
printf '*DAROPLOT\nCLA=PLO MOD=1043A VER=A TYP=CALCOMP\nPLOTOPTIONS: STEPS=800\n' >daro.dcf
printf '*DUZPLOT\nCLA=PLO MOD=1234 VER=A TYP=OCE\nPLOTOPTIONS: STEPS=100\n' >duz.dcf
for family in daro duz; do
    driver=$(echo $family | tr a-z A-Z)
    printf '[plotting]\ndriverconfigfile=%s.dcf\nPLOT_DRIVER=%s\n' $family $driver >velko.ini
    printf 'OUTPUT dash.%s\nFILE dash\nSET SCALE 1:2\nPLOT\nEND\n' $family >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=${family}plot
    log_holds "$family: " ' Plot completed . Scale = 1:2 '
    [ -s dash.$family ] || { echo "$family: no plot file"; cat log.txt; exit 1; }
    "$py" "$here/check_dashes.py" $family dash.$family 2 || status=1
done
finish

#!/bin/sh
# A plotter whose output is spooled to a print queue that cannot be opened:
# PLOT says so and stops, with no banner and no " Plot completed " line;
# the plotter of the same plot offline to a file completes it.
#   plot_to_a_closed_queue.sh VANTO FOLDER-OF-CHECKERS
vanto="$1"; here="$2"
. "$here/plot_helpers.sh"
enter_work_folder
"$py" "$here/check_hpgl2.py" make text.plo || exit 1
printf '[plotting]\ndriverconfigfile=queues.dcf\n' >velko.ini
printf '*QJET = (nosuchqueue)\nCLA=PLO MOD=7600 VER=A TYP=HP\n*FILED\nCLA=PLO MOD=7600 VER=A TYP=HP\n' >queues.dcf
printf 'FILE text\nSET SIZE A4\nPLOT\nEND\n' >cmds.txt
vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=QJET
log_holds "queue: " 'Plotter output is spooled to :nosuchqueue' ' ERROR in OpenPrinter '
for unwanted in 'Begin plot' ' Plot completed ' ' C to Continue'; do
    grep -qF -- "$unwanted" log.txt && { echo "queue: the plot went on after the failed open: /$unwanted/"; status=1; }
done
printf 'OUTPUT text.hpgl\nFILE text\nSET SIZE A4\nPLOT\nEND\n' >cmds.txt
vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=FILED
log_holds "file: " 'Begin plot' ' Plot completed '
[ -s text.hpgl ] || { echo "file: no plot file"; status=1; }
finish

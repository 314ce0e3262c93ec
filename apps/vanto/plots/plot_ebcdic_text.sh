#!/bin/sh
# A text plotted on a DUZ plotter offline to a file, its characters coded
# in EBCDIC in the plot file: with EBCDIC=YES in the plotter's PLOTOPTIONS
# the decoded DUZ text is the text itself; without it, it is not. The same
# text coded in ASCII plots as itself without the option.
#   plot_ebcdic_text.sh VANTO FOLDER-OF-CHECKERS
vanto="$1"; here="$2"
. "$here/plot_helpers.sh"
enter_work_folder
text='Site @ 12: [North] wall {a|b} ~x!'
"$py" "$here/check_duz_text.py" make ebcdic.plo "$text" ebcdic || exit 1
"$py" "$here/check_duz_text.py" make ascii.plo "$text" ascii || exit 1
printf '[plotting]\ndriverconfigfile=duz.dcf\nPLOT_DRIVER=DUZ\n' >velko.ini
plot() {  # PLOT-FILE OUTPUT OPTIONS
    printf '*DUZPLOT\nCLA=PLO MOD=1234 VER=A TYP=OCE\nPLOTOPTIONS: STEPS=100%s\n' "$3" >duz.dcf
    printf 'OUTPUT %s\nFILE %s\nSET SCALE 1:1\nPLOT\nEND\n' "$2" "$1" >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini -PLOTTER=duzplot
    log_holds "$2: " ' Plot completed . Scale = 1:1 '
    [ -s "$2" ] || { echo "$2: no plot file"; cat log.txt; exit 1; }
}
plot ebcdic ebcdic.duz ', EBCDIC=YES'
"$py" "$here/check_duz_text.py" check ebcdic.duz "$text" || status=1
plot ascii ascii.duz ''
"$py" "$here/check_duz_text.py" check ascii.duz "$text" || status=1
plot ebcdic untranslated.duz ''
if "$py" "$here/check_duz_text.py" check untranslated.duz "$text" >/dev/null; then
    echo "the EBCDIC text plots as itself without EBCDIC=YES"; status=1
fi
plot ebcdic declined.duz ', EBCDIC=NO'
if "$py" "$here/check_duz_text.py" check declined.duz "$text" >/dev/null; then
    echo "the EBCDIC text plots as itself with EBCDIC=NO"; status=1
fi
finish

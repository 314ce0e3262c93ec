#!/bin/sh
# The macro trace (the setting TRACE_MACROS) writes each statement of a
# command file into trace.txt after four resource figures: the working set
# in kilobytes (a running program holds more than a megabyte), the
# processor time in milliseconds (never going back), and two object counts
# this system does not have (0). Each line ends with the statement.
#   trace_figures.sh VELKO-OCC
program="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '[config]\nTRACE_MACROS=yes\n' >velko.ini
printf "LINES;A (0,0,0),(1,0,0);;\nTELL 'traced'\n" >t.cmd
printf 'DO t\nEND\n' | HOME="$work" VELKO_HOME="$work" timeout 60 "$program" -alpha >out.txt 2>&1
[ -s trace.txt ] || { echo "no trace.txt written"; cat out.txt; exit 1; }
grep -q "#.*TELL 'traced'" trace.txt || { echo "the traced statement is missing:"; cat trace.txt; exit 1; }
awk '
    !/^-?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+ #/ { print "not four figures and a statement: " $0; bad = 1; next }
    $1 < 1024 { print "working set below a megabyte: " $0; bad = 1 }
    $2 < last { print "processor time went back: " $0; bad = 1 }
    $3 != 0 || $4 != 0 { print "object counts that do not exist here: " $0; bad = 1 }
    { last = $2 }
    END { exit bad }
' trace.txt

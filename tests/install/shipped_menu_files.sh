#!/bin/sh
# The command files and the script of the shipped menus, run as their
# entries run them, from an empty working folder: DO and PYTHON find them
# in the program's share/velko folder; the script hands a dialog's file name
# to the statement quoted, runs nothing
# for a cancelled dialog, and refuses a name that could end the statement;
# DUMP writes the view as shown into the plot file named; DO runs the
# command file chosen and refuses a name its statement would cut short.
#   shipped_menu_files.sh VELKO_OCC
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/home" "$work/velko-home" "$work/run"
cd "$work/run" || exit 1
printf '%s\n' "TELL 'ran the command file'" >hello.cmd
out=$(printf '%s\n' "DO helps/velko9/start" "LINES;A (0,0,0),(10,0,0);;" \
    "MENU_ACTION = 'SAVE'" "MENU_VALUE = 'mypart'" "PYTHON helps/velko9/menu_run" \
    "MENU_VALUE = ''" "PYTHON helps/velko9/menu_run" \
    "MENU_VALUE = 'x;KILL all'" "PYTHON helps/velko9/menu_run" "COUNT" \
    "MENU_ACTION = 'DUMP'" "MENU_VALUE = 'the view'" "PYTHON helps/velko9/menu_run" \
    "MENU_ACTION = 'DO'" "MENU_VALUE = '$work/run/hello.cmd'" "PYTHON helps/velko9/menu_run" \
    "MENU_VALUE = '$work/run/my files/hello.cmd'" "PYTHON helps/velko9/menu_run" |
    env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" LOGIN= "$program" -alpha 2>&1)
echo "$out" | grep -q "Syntax error\|not found\|FileNotFoundError" && fail "a shipped file was not found: $out"
[ -f mypart.mod ] || fail "Save as did not save under the chosen name: $out $(ls)"
[ "$(echo "$out" | grep -c 'saved')" -eq 1 ] || fail "the cancelled dialog ran the statement again: $out"
echo "$out" | grep -q "may not hold quotes, semicolons" || fail "a name with a semicolon was not refused: $out"
echo "$out" | grep -q " 1 items found" || fail "the refused name ran its second statement: $out"
ls x* >/dev/null 2>&1 && fail "the refused name was saved"
[ -s "the view.plo" ] || fail "Plot file of the view wrote no plot file: $out $(ls)"
[ "$(echo "$out" | grep -c 'ran the command file')" -eq 1 ] || fail "Run a command file did not run it once: $out"
echo "$out" | grep -q "command file name may not hold blanks" || fail "a command file name with a blank was not refused: $out"
echo "shipped menu files run as expected"
exit 0

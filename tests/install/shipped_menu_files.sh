#!/bin/sh
# The command files and the script of the shipped menus, run as their
# entries run them, from an empty working folder: DO and PYTHON find them
# in the program's share/velko folder; the script hands a dialog's file name
# to the statement quoted, runs nothing
# for a cancelled dialog, and refuses a name that could end the statement.
#   shipped_menu_files.sh VELKO_OCC
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/home" "$work/velko-home" "$work/run"
cd "$work/run" || exit 1
out=$(printf '%s\n' "DO helps/velko9/start" "LINES;A (0,0,0),(10,0,0);;" \
    "MENU_ACTION = 'SAVE'" "MENU_VALUE = 'mypart'" "PYTHON helps/velko9/menu_run" \
    "MENU_VALUE = ''" "PYTHON helps/velko9/menu_run" \
    "MENU_VALUE = 'x;KILL all'" "PYTHON helps/velko9/menu_run" "COUNT" |
    env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" LOGIN= "$program" -alpha 2>&1)
echo "$out" | grep -q "Syntax error\|not found\|FileNotFoundError" && fail "a shipped file was not found: $out"
[ -f mypart.mod ] || fail "Save as did not save under the chosen name: $out $(ls)"
[ "$(echo "$out" | grep -c 'saved')" -eq 1 ] || fail "the cancelled dialog ran the statement again: $out"
echo "$out" | grep -q "may not hold quotes, semicolons" || fail "a name with a semicolon was not refused: $out"
echo "$out" | grep -q " 1 items found" || fail "the refused name ran its second statement: $out"
ls x* >/dev/null 2>&1 && fail "the refused name was saved"
echo "shipped menu files run as expected"
exit 0

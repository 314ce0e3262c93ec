#!/bin/sh
# Damaged plot files under a bound of time and address space (1.5 GB): the
# plotting utility's FILE refuses a text record that claims 2147483647
# characters, velko-occ's DRAW refuses an arc whose angle is not a number;
# each program goes on with the next line.
# Usage: hostile_plot_files.sh VANTO_CONSOLE VELKO_OCC PLOTS_FOLDER VANTO_RUNS_FOLDER
vanto="$1"; velko="$2"; plots="$3"; runs="$4"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$plots"/*.plo "$runs/site.ini" "$runs/site.dcf" "$work/"
cd "$work" || exit 1
export VELKO_HOME="$work/home"
bound() { (ulimit -v 1572864 && ulimit -t 20 && exec "$@"); }
fail=0

printf 'FILE plot_scan_text_count_overflow.plo\nSHOW FILES\nEND\n' |
    bound "$vanto" -ini=site.ini > vanto.txt 2>&1
status=$?
cat vanto.txt
[ $status -eq 0 ] || { echo "vanto-console ended with $status"; fail=1; }
grep -q "Text record too long. (536870912 words.)" vanto.txt || { echo "no refusal of the text record"; fail=1; }
grep -q "Invalid file format." vanto.txt || { echo "the file was not refused"; fail=1; }

printf "DRAW draw_arc_nan_angle.plo\nTELL 'next'\n" | bound "$velko" -alpha > velko.txt 2>&1
status=$?
cat velko.txt
[ $status -eq 0 ] || { echo "velko-occ ended with $status"; fail=1; }
grep -q "^(E) " velko.txt || { echo "no error line for the damaged file"; fail=1; }
grep -qx "next" velko.txt || { echo "the line after DRAW did not run"; fail=1; }
exit $fail

#!/bin/sh
# Installs the build tree into an empty prefix and runs the installed
# programs from there on a fresh machine (empty HOME and VELKO_HOME, no
# settings file): every program and shared object is in its place, the
# shared objects find every library they need, vanto-console starts on the
# shipped plotter and shows the shipped help, velko-occ starts with the
# shipped line styles and loads the VRML plug-in from the prefix.
#   installed_tree.sh BUILD_DIR
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The help folder setting holds 48 characters: a short prefix.
prefix="$work/p"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

for f in bin/velko-occ bin/vanto bin/vanto-console bin/velko-sample bin/velkomsg \
         lib/velko/libvelko_window.so lib/velko/libvelko_visual.so lib/velko/libvelko_exchange.so \
         lib/velko/libvelkovrml.so lib/velko/libvelko_scripting.so share/velko/velko.msg share/velko/fonts/velko.fnt \
         share/velko/startup/login.cmd share/velko/vanto/velko.dcf share/velko/vanto/help/help.hlp \
         share/velko/docs/index.md share/velko/helps/velko9/menu.dat share/velko/helps/velko9/file.men \
         share/velko/helps/velko9/toolbar.tab share/velko/helps/velko9/icons/fit.png share/velko/helps/velko9/menu_run.py; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for f in "$prefix"/bin/velko-occ "$prefix"/bin/vanto "$prefix"/bin/vanto-console "$prefix"/lib/velko/*.so; do
    missing=$(ldd "$f" 2>&1 | grep "not found")
    [ -z "$missing" ] || fail "$f needs libraries that are not found: $missing"
done

mkdir -p "$work/home" "$work/velko-home" "$work/run"
cd "$work/run" || exit 1
fresh() { env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" "$@"; }

# vanto-console: starts on the shipped HP-GL/2 plotter writing to a file,
# answers VERSION and HELP from the shipped help files, ends with 0.
out=$(printf 'VERSION\nHELP\nHELP plot\nEND\n' | fresh "$prefix/bin/vanto-console" 2>&1)
status=$?
[ $status -eq 0 ] || fail "vanto-console ended with $status: $out"
echo "$out" | grep -q "Unable to Initialise" && fail "vanto-console did not start its plotter: $out"
echo "$out" | grep -q "Plotter output is offline to file" || fail "vanto-console does not plot to a file: $out"
echo "$out" | grep -q "VANTO version 7.2.3 HP-GL 2" || fail "VERSION did not answer with the HP-GL/2 driver: $out"
echo "$out" | grep -q "Unable to open file" && fail "HELP found no help file: $out"
echo "$out" | grep -q "Plots the nominated files" || fail "HELP plot did not show the plot help: $out"
# The same with vanto without a window.
printf 'VERSION\nEND\n' >cmds.txt
fresh "$prefix/bin/vanto" -B -I cmds.txt -O log.txt >stdout.txt 2>&1 || fail "vanto -B ended with an error: $(cat stdout.txt log.txt)"
grep -q "VANTO version 7.2.3" log.txt || fail "vanto -B did not answer VERSION: $(cat log.txt)"

# velko-occ: the shipped line styles are there, the stroke font draws a
# text, and the VRML plug-in is loaded from lib/velko.
out=$(printf 'DASH ?\nFONT ?\nLOAD velkovrml\nTELL %s\nEND\n' "'session ended'" | fresh "$prefix/bin/velko-occ" -alpha 2>&1)
status=$?
[ $status -eq 0 ] || fail "velko-occ ended with $status: $out"
echo "$out" | grep -q "^(E)" && fail "velko-occ reported an error: $out"
[ "$(echo "$out" | grep -c '^  [1-5] ')" -ge 5 ] || fail "DASH ? did not list the five shipped line styles: $out"
echo "$out" | grep -q "velko.fnt" || fail "FONT ? did not list the shipped font: $out"
echo "$out" | grep -q "session ended" || fail "velko-occ did not run to the end: $out"
# Python: the scripting layer is loaded from lib/velko on first use.
out=$(printf "KOLVAR on\nprint('six', 2 * 3)\nkolvar off\nEND\n" | fresh "$prefix/bin/velko-occ" -alpha 2>&1)
echo "$out" | grep -q "^six 6$" || fail "the installed velko-occ did not run a Python line: $out"
echo "installed tree runs from $prefix"
exit 0

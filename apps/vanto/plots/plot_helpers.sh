# Sourced by the plot scripts of this folder: a working folder of their
# own, the plot file velko-occ's DUMP writes, vanto run in batch mode, and
# the lines its log must hold.

# The system's interpreter has the imaging library the picture checks need.
py=/usr/bin/python3; [ -x "$py" ] || py=python3
status=0

# Makes and enters a temporary working folder (removed at the end) that is
# also the program's settings folder.
enter_work_folder() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work" || exit 1
    export VELKO_HOME="$work"
}

# velko-occ at VELKO runs the statements (printf's format) that end in
# "DUMP views, SHOW": the script ends when no views.plo comes of them.
velko_dump() {
    printf "$2" >model.txt
    env -u DISPLAY -u WAYLAND_DISPLAY "$1" -alpha <model.txt >model.out 2>&1
    if [ ! -s views.plo ]; then
        echo "velko-occ wrote no views.plo:"; cat model.out; exit 1
    fi
}

# vanto at VANTO in batch mode on the command file CMDS (log.txt), with
# further words; the script ends when vanto fails.
vanto_batch() {
    vanto_program="$1"; commands="$2"; shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY "$vanto_program" -B -I "$commands" -O log.txt "$@" >stdout.txt 2>&1 \
        || { echo "vanto failed"; cat stdout.txt log.txt; exit 1; }
}

# Each line after LABEL must stand in log.txt; status 1 for one missing.
log_holds() {
    label="$1"; shift
    for want in "$@"; do
        grep -qF -- "$want" log.txt || { echo "${label}missing in the log: /$want/"; status=1; }
    done
}

# The end of every script: the log shown on failure or with SHOW_LOG.
finish() {
    [ $status = 0 ] && [ -z "$SHOW_LOG" ] || cat log.txt
    exit $status
}

# Sourced by the window tests: ends the test as skipped (status 77) when a
# program it needs is not installed.
#   . needs_tools.sh; needs_tools Xvfb xauth xdotool
needs_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed (bash scripts/setup.sh installs it)"
            exit 77
        fi
    done
}

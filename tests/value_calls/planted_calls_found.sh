#!/bin/sh
# by_value_calls.sh finds exactly the calls marked "// found" in the
# planted sources (calls split over lines, inside expressions, behind a
# condition) and lets the look-alikes pass: declarations, definitions,
# member and qualified calls, longer names, comments, texts, and the
# folders of the plug-in interface (planted/model/api, planted/sample).
# With a check and a folder of its own (constant_pointer_calls.sh and
# planted_constants, with the routine list there) it holds that check to
# the calls marked there in the same way.
# Usage: planted_calls_found.sh THIS_DIR [CHECK PLANTED_DIR [ROUTINE_LIST]]
here=${1:?usage: planted_calls_found.sh THIS_DIR [CHECK PLANTED_DIR [ROUTINE_LIST]]}
check=$here/${2:-by_value_calls.sh}
planted=$here/${3:-planted}
work=$(mktemp -d "${TMPDIR:-/tmp}/velko-value-calls.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
sh "$check" "$planted" ${4:+"$here/$4"} > "$work/out"
status=$?
if [ $status -ne 1 ]; then
    echo "$(basename "$check") gave $status on the planted calls (1 expected)"
    cat "$work/out"
    exit 1
fi
cut -d: -f1,2 "$work/out" | sort > "$work/got"
(cd "$planted" && grep -rn '// found' --include='*.cpp' --include='*.h' . | sed 's|^\./||' | cut -d: -f1,2 | sort) > "$work/want"
if ! cmp -s "$work/got" "$work/want"; then
    echo "calls reported (<) and calls planted (>) differ:"
    diff "$work/got" "$work/want"
    exit 1
fi
echo "every planted call found, nothing else"

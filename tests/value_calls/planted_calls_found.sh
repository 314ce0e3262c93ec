#!/bin/sh
# by_value_calls.sh finds exactly the calls marked "// found" in the
# planted sources (calls split over lines, inside expressions, behind a
# condition) and lets the look-alikes pass: declarations, definitions,
# member and qualified calls, longer names, comments, texts, and the
# folders of the plug-in interface (planted/model/api, planted/sample).
# Usage: planted_calls_found.sh THIS_DIR
here=${1:?usage: planted_calls_found.sh THIS_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/velko-value-calls.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
sh "$here/by_value_calls.sh" "$here/planted" > "$work/out"
status=$?
if [ $status -ne 1 ]; then
    echo "by_value_calls.sh gave $status on the planted calls (1 expected)"
    cat "$work/out"
    exit 1
fi
cut -d: -f1,2 "$work/out" | sort > "$work/got"
(cd "$here/planted" && grep -rn '// found' --include='*.cpp' --include='*.h' . | sed 's|^\./||' | cut -d: -f1,2 | sort) > "$work/want"
if ! cmp -s "$work/got" "$work/want"; then
    echo "calls reported (<) and calls planted (>) differ:"
    diff "$work/got" "$work/want"
    exit 1
fi
echo "every planted call found, nothing else"

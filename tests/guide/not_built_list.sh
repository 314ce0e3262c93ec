#!/bin/sh
# The README's list of what is not built yet stays true: every entry of it
# is in the table below, and an entry that a typed statement reaches still
# answers with its "(E) " line there. When a part gets built its statement
# stops answering so and this test fails until the entry leaves the README
# (and its row this table); a new entry needs a row here.
# Usage: not_built_list.sh VELKO-OCC README
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") readme="$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/velko-not-built.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
# Each row: a phrase of the entry | the statement that reaches it in the
# text-only mode, or "-" | its expected line, or why no statement of the
# text-only mode reaches it.
cat > "$work/rows" <<'ROWS'
swept solids of the control-point sweep|-|no statement runs the control-point sweep yet
ROWS
/usr/bin/python3 - "$program" "$readme" "$work" <<'PY'
import subprocess, sys
program, readme, work = sys.argv[1:4]
text = open(readme, encoding='utf-8').read()
start = text.index('Not built yet')
end = text.index('A statement that needs a missing part', start)
listing = ' '.join(text[start:end].split('\n', 1)[1].split())
entries = [e.strip() for e in listing.split(';') if e.strip()]
rows = [line.rstrip('\n').split('|') for line in open(work + '/rows', encoding='utf-8') if line.strip()]
fail = []
for entry in entries:
    if not any(r[0] in entry for r in rows):
        fail.append('the README entry "%s" has no row in tests/guide/not_built_list.sh' % entry)
for phrase, statement, expected in rows:
    if phrase not in listing:
        fail.append('the row "%s" names no entry of the README any more: take the row away' % phrase)
        continue
    if statement == '-':
        continue
    run = subprocess.run([program, '-alpha'], input=statement + '\nEND\n', capture_output=True, text=True,
                         cwd=work, env={'VELKO_HOME': work, 'HOME': work, 'LOGIN': '', 'PATH': '/usr/bin:/bin'},
                         timeout=60)
    if expected not in run.stdout:
        fail.append('"%s" no longer answers "%s" (it said: %s): if it is built, take "%s" off the README'
                    % (statement, expected, run.stdout.strip()[:200], phrase))
if fail:
    sys.exit('FAIL: ' + '\nFAIL: '.join(fail))
print('the README lists %d parts not built, each checked or explained' % len(entries))
PY

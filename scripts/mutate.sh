#!/usr/bin/env bash
# A small mutation run for developers (not part of CI):
#   scripts/mutate.sh FOLDER [SECONDS]
# Picks a bounded sample of small faults in the non-test sources of FOLDER
# (a comparison flipped, an integer constant changed by one, the two
# arguments of a call swapped, the body of an if dropped, a sign turned
# (a minus dropped, a difference reversed, a plus made a minus), a negation
# dropped, the branches of a conditional expression swapped, the first and
# last of three components or colour channels swapped), plants them one
# at a time, rebuilds incrementally, runs the folder's test program, the
# transcript tests and the picture gallery, and then, for a mutant these
# did not notice, the whole suite but the window tests (gui.*, which a
# busy machine can upset); it lists the mutants no test noticed, and for
# each caught one the tests that failed. The tree is restored after every mutant and when the run is
# interrupted; it stops starting mutants when SECONDS (default 600) have
# passed.
# Settings: MUTATE_BUILD (build folder, default build), MUTATE_MAX (how many
# mutants are judged at most, default 40; one that does not build gives its
# place to the next of the same seeded list), MUTATE_SEED (the sample, default 1),
# MUTATE_JOBS (parallel build and test jobs, default 6), MUTATE_WHOLE=0 (judge
# by the folder's tests, the transcripts and the gallery only), MUTATE_LIST=1
# (list the sample and run nothing).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: scripts/mutate.sh FOLDER [SECONDS]" >&2
  exit 2
fi
folder=${1%/}
limit=${2:-600}
build=${MUTATE_BUILD:-build}
max=${MUTATE_MAX:-40}
seed=${MUTATE_SEED:-1}
jobs=${MUTATE_JOBS:-6}
whole=${MUTATE_WHOLE:-1}
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=true
start=$(date +%s)

# The test program of a folder is the one its nearest CMakeLists.txt with
# velko_tests(NAME ...) builds: a topic sub-folder shares its library's.
dir=$folder
name=
while [ -n "$dir" ] && [ "$dir" != "." ]; do
  if [ -f "$dir/CMakeLists.txt" ]; then
    name=$(sed -n 's/^[[:space:]]*velko_tests(\([A-Za-z0-9_]*\).*/\1/p' "$dir/CMakeLists.txt" | head -n1)
    [ -n "$name" ] && break
  fi
  [ "$dir" = "${dir%/*}" ] && break
  dir=${dir%/*}
done
if [ -z "$name" ]; then
  echo "mutate: no test program found for $folder" >&2
  exit 2
fi
testprog=$root/$build/bin/${name}_tests

work=$(mktemp -d)
saved=$work/saved
mkdir -p "$saved"
touch "$work/start"
before=$(git diff -- "$folder" | sha1sum)

restore() {
  if [ -s "$work/current" ]; then
    local f
    f=$(cat "$work/current")
    cp -p "$saved/file" "$f"
    touch "$f"
    : >"$work/current"
  fi
}
finish() {
  restore
  # The pictures a failing gallery run left beside its references.
  find tests/pictures \( -name '*.got.png' -o -name '*.diff.png' \) -newer "$work/start" -delete 2>/dev/null
  if [ "$(git diff -- "$folder" | sha1sum)" = "$before" ]; then
    echo "mutate: tree restored ($folder as before the run)"
  else
    echo "mutate: WARNING: $folder differs from before the run" >&2
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'echo "mutate: interrupted" >&2; exit 130' INT TERM

left() { echo $((limit - ($(date +%s) - start))); }

build_all() {
  timeout "$1" cmake --build "$build" --parallel "$jobs" --target "${name}_tests" velko-occ </dev/null >"$work/build.log" 2>&1
}
# 0: every test passed, 1: a test failed, 124: out of time.
run_tests() {
  local t=$1 rc
  # A crash of the test program is a caught mutant; its report goes to the log.
  (cd "$build" && VELKO_HOME=$root/$build/test-home timeout "$t" "$testprog" --gtest_brief=1) </dev/null >"$work/test.log" 2>&1
  rc=$?
  [ $rc -ne 0 ] && { [ $rc -eq 124 ] && return 124; return 1; }
  timeout "$t" ctest --test-dir "$build" -R '^(transcript|gallery)\.' --parallel "$jobs" --stop-on-failure </dev/null >"$work/ctest.log" 2>&1
  rc=$?
  [ $rc -eq 124 ] && return 124
  [ $rc -ne 0 ] && return 1
  return 0
}
# The whole suite but the window tests, for a mutant the quick set missed;
# everything is built first (a library's change relinks the other test
# programs).
# 3: the other programs do not build (the tree's fault, not the mutant's:
# it changed one source file the folder's program built with).
run_whole() {
  local t=$1 rc
  timeout "$t" cmake --build "$build" --parallel "$jobs" </dev/null >"$work/build.log" 2>&1 || return 3
  timeout "$t" ctest --test-dir "$build" -E '^gui\.' --parallel "$jobs" --timeout 300 </dev/null >"$work/ctest.log" 2>&1
  rc=$?
  [ $rc -eq 124 ] && return 124
  [ $rc -ne 0 ] && return 1
  return 0
}
# The tests that failed, from the logs of the last run.
failed_tests() {
  { sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_./]*\).*/\1/p' "$work/test.log" 2>/dev/null
    sed -n '/tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$work/ctest.log" 2>/dev/null; } |
    sort -u | head -n 8 | tr '\n' ' '
}

# The candidate list: one line per mutant, "FILE<TAB>LINE<TAB>KIND<TAB>OLD<TAB>NEW".
# Headers are left out: one changed header rebuilds most of the library.
find "$folder" -path '*/tests' -prune -o \( -name '*.cpp' -o -name '*.c' \) -print |
  grep -v '/tests/' | sort >"$work/files"
# Three times the sample is listed: the mutants past the first MUTATE_MAX
# stand in, in order, for those that do not build.
python3 - "$work/files" "$((3 * max))" "$seed" >"$work/mutants" <<'PY'
import random, re, sys
files = [l.strip() for l in open(sys.argv[1]) if l.strip()]
limit, seed = int(sys.argv[2]), int(sys.argv[3])
flip = {'<': '<=', '<=': '<', '>': '>=', '>=': '>', '==': '!=', '!=': '=='}
cmp_re = re.compile(r'(?<=[\w\)\]]) (<=|>=|==|!=|<|>) (?=[\w\(\-!])')
int_re = re.compile(r'(?<![\w.])(\d+)(?![\w.\'])')
call_re = re.compile(r'\b([A-Za-z_]\w*)\(\s*([^(),"\']+?)\s*,\s*([^(),"\']+?)\s*\)')
not_calls = {'if', 'while', 'for', 'switch', 'return', 'sizeof', 'static_cast',
             'assert', 'defined', 'alignof', 'decltype'}
declaration = re.compile(r'[A-Za-z_][\w:<>]*(\s+[*&]*|[*&]+\s*)[A-Za-z_]\w*$')
if_block = re.compile(r'^(\s*(?:\}\s*else\s+)?if\s*\(.*\)\s*\{)\s*$')
if_line = re.compile(r'^(\s*if\s*\((.*)\)\s*)([^{;][^;]*;)\s*$')

neg_sign = re.compile(r'(?:(?<=[=(,\[?] )|(?<=[(\[]))(-)([A-Za-z_]\w*(?:\[\w+\])?)(?![\w\[(>-])')
factor = r'[A-Za-z_]\w*(?:\[\w+\])?(?:\.\w+)?'
product_difference = re.compile(r'(%s \* %s) - (%s \* %s)' % (factor, factor, factor, factor))
binary_sign = re.compile(r'(?<=[\w\)\]]) ([-+]) (?=[\w(])')
negation = re.compile(r'(?<![\w)\]!=])!(?=[A-Za-z_(])')
ternary = re.compile(r'\? ([^?:;]+?) : ([^?:;,)}]+)')
three_parts = re.compile(r'\b([A-Za-z_]\w*)?[({]([^(){},;]+),([^(){},;]+),([^(){},;]+)[)}]')
subscript = re.compile(r'\[([0-3])\]')
component_maker = re.compile(r'^(?:[A-Z][a-z]\w*|\w*(?:[Rr]gb|[Cc]olou?r|[Pp]nt|[Pp]oint|[Vv]ec|[Xx]yz|[Dd]ir)\w*)$')

def code_part(line):
    # Mutants stay out of comments and string literals.
    cut = line.split('//', 1)[0]
    return re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'', lambda m: ' ' * len(m.group(0)), cut)

def balanced(s):
    return s.count('(') == s.count(')')

cands = []
for f in files:
    try:
        lines = open(f, encoding='utf-8', errors='replace').read().split('\n')
    except OSError:
        continue
    in_comment = False
    for i, raw in enumerate(lines):
        s = raw.strip()
        if in_comment:
            if '*/' in s:
                in_comment = False
            continue
        if s.startswith('/*'):
            in_comment = '*/' not in s
            continue
        if not s or s.startswith('#') or s.startswith('//') or s.startswith('*'):
            continue
        code = code_part(raw)
        for m in cmp_re.finditer(code):
            if 'template' in code or 'operator' in code:
                break
            cands.append((f, i, 'cmp', m.start(1), m.group(1), flip[m.group(1)]))
        for m in int_re.finditer(code):
            if '[' in code[:m.start()] and ']' in code[m.end():] and code.lstrip().startswith(('static', 'const', 'constexpr')):
                continue  # array bounds of tables: the build would refuse
            v = int(m.group(1)) if len(m.group(1)) < 12 else None
            if v is None:
                continue
            new = str(v + 1) if v == 0 or (i + m.start()) % 2 == 0 else str(v - 1)
            cands.append((f, i, 'const', m.start(1), m.group(1), new))
        for m in call_re.finditer(code):
            a, b = raw[m.start(2):m.end(2)], raw[m.start(3):m.end(3)]
            if m.group(1) in not_calls or a == b or not a.strip() or not b.strip() or '"' in a + b or "'" in a + b:
                continue
            if declaration.search(a) or declaration.search(b):
                continue  # a parameter list, not a call
            old = raw[m.start(0):m.end(0)]
            new = '%s(%s, %s)' % (m.group(1), b, a)
            cands.append((f, i, 'swap', m.start(0), old, new))
        # Signs: a unary minus dropped, a difference reversed, a binary
        # minus made a plus and a plus a minus.
        for m in neg_sign.finditer(code):
            cands.append((f, i, 'sign', m.start(1), m.group(1) + m.group(2), m.group(2)))
        for m in product_difference.finditer(code):
            old = raw[m.start(0):m.end(0)]
            cands.append((f, i, 'sign', m.start(0), old, '%s - %s' % (m.group(2), m.group(1))))
        for m in binary_sign.finditer(code):
            cands.append((f, i, 'sign', m.start(1), m.group(1), '+' if m.group(1) == '-' else '-'))
        for m in negation.finditer(code):
            cands.append((f, i, 'not', m.start(0), '!', ''))
        for m in ternary.finditer(code):
            a, b = m.group(1), m.group(2)
            if a.strip() == b.strip() or not balanced(a) or not balanced(b) or code[m.end():].lstrip().startswith('?'):
                continue
            old = raw[m.start(0):m.end(0)]
            cands.append((f, i, 'ternary', m.start(0), old, '? %s : %s' % (b.strip(), a.strip())))
        for m in three_parts.finditer(code):
            parts = [m.group(k) for k in (2, 3, 4)]
            if parts[0].strip() == parts[2].strip() or not all(balanced(x) and x.strip() for x in parts):
                continue
            if m.group(1) in not_calls or declaration.search(parts[0]) or declaration.search(parts[2]):
                continue
            # Components: a brace list, or a call that makes a point, vector
            # or colour, not any call of three arguments.
            if m.group(1) and not component_maker.search(m.group(1)):
                continue
            old = raw[m.start(0):m.end(0)]
            opener, closer = old[len(m.group(1) or '')], old[-1]
            new = '%s%s%s, %s, %s%s' % (m.group(1) or '', opener, parts[2].strip(), parts[1].strip(), parts[0].strip(),
                                        closer)
            cands.append((f, i, 'channels', m.start(0), old, new))
        subs = list(subscript.finditer(code))
        digits = sorted({x.group(1) for x in subs})
        if len(digits) >= 2:
            a, b = digits[0], digits[-1]
            first = next(x for x in subs if x.group(1) == a)
            cands.append((f, i, 'channels', first.start(0), '[%s]' % a, '[%s]' % b))
        m = if_block.match(code)
        if m and balanced(m.group(1)):
            # The body ends at the line that closes the if's brace (a
            # following else keeps its own body).
            depth, j, closed = 1, i, False
            for j in range(i + 1, len(lines)):
                c = code_part(lines[j])
                if depth == 1 and c.strip().startswith('}'):
                    closed = True
                    break
                depth += c.count('{') - c.count('}')
            if closed and j > i + 1:
                cands.append((f, i, 'dropif', j, s, 'body of lines %d-%d dropped' % (i + 2, j)))
            continue
        m = if_line.match(code)
        if m and balanced(m.group(2)):
            cands.append((f, i, 'dropif', len(m.group(1)), raw[len(m.group(1)):].strip(), '{}'))

# The sample takes the kinds in turn, so that the many constants do not
# crowd out the other operators.
random.Random(seed).shuffle(cands)
kinds = {}
for c in cands:
    kinds.setdefault(c[2], []).append(c)
sample = []
while len(sample) < limit and any(kinds.values()):
    for k in sorted(kinds):
        if kinds[k] and len(sample) < limit:
            sample.append(kinds[k].pop())
for f, i, kind, pos, old, new in sample:
    print('\t'.join([f, str(i), kind, str(pos), old.replace('\t', ' '), new]))
print('mutate: %d candidates, %d sampled and %d in reserve' % (len(cands), min(len(sample), limit // 3),
      max(0, len(sample) - limit // 3)), file=sys.stderr)
PY

total=$(wc -l <"$work/mutants")
[ "$total" -gt "$max" ] && total=$max
if [ -n "${MUTATE_LIST:-}" ]; then
  awk -F'\t' -v max="$max" 'NR <= max { printf "%s:%d  %s: %s -> %s\n", $1, $2 + 1, $3, $5, $6 }' "$work/mutants"
  exit 0
fi
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  echo "mutate: $build is not configured (run scripts/build.sh first)" >&2
  exit 2
fi
echo "mutate: $folder, test program ${name}_tests, the transcript tests and the gallery, $limit s"
if ! build_all "$(left)"; then
  echo "mutate: the unchanged tree does not build" >&2
  tail -n 20 "$work/build.log" >&2
  exit 2
fi
t0=$(date +%s)
run_tests "$(left)"
rc=$?
if [ $rc -ne 0 ]; then
  echo "mutate: the tests fail on the unchanged tree; nothing to judge" >&2
  exit 2
fi
# A mutant that makes the tests run far longer than the unchanged tree is
# taken as caught (a loop that no longer ends).
per_test=$(( ($(date +%s) - t0) * 3 + 30 ))

# Plants mutant number N of the list into its file.
plant() {
  python3 - "$work/mutants" "$1" <<'PY'
import sys
rows = open(sys.argv[1]).read().split('\n')
f, i, kind, pos, old, new = rows[int(sys.argv[2])].split('\t')
i, pos = int(i), int(pos)
text = open(f, encoding='utf-8', errors='surrogateescape').read().split('\n')
line = text[i]
if kind == 'dropif' and new != '{}':
    text[i + 1:pos] = []
elif kind == 'dropif':
    text[i] = line[:pos] + '{}'
else:
    assert line[pos:pos + len(old)] == old, (f, i, old)
    text[i] = line[:pos] + new + line[pos + len(old):]
open(f, 'w', encoding='utf-8', errors='surrogateescape').write('\n'.join(text))
PY
}

killed=0 survived=0 unbuilt=0 unjudged=0 tried=0
: >"$work/survivors"
n=0
while IFS=$'\t' read -r -u 3 f line kind pos old new; do
  if [ "$(left)" -le 5 ]; then
    echo "mutate: time limit reached"
    break
  fi
  # Enough mutants built and judged: the rest of the list was the reserve.
  [ $((tried - unbuilt)) -ge "$max" ] && break
  cp -p "$f" "$saved/file"
  echo "$f" >"$work/current"
  if ! plant "$n"; then
    restore; n=$((n + 1)); continue
  fi
  tried=$((tried + 1))
  where="$f:$((line + 1))"
  if [ "$kind" = dropif ]; then change="if: '$old' -> $new"; else change="$kind: '$old' -> '$new'"; fi
  budget=$(left)
  if ! build_all "$budget"; then
    if [ "$(left)" -le 0 ]; then
      tried=$((tried - 1)); restore; echo "mutate: time limit reached"; break
    fi
    unbuilt=$((unbuilt + 1))
    echo "  not built  $where  $change  (the next of the list takes its place)"
  else
    t=$(left); [ "$t" -gt "$per_test" ] && t=$per_test
    : >"$work/test.log"; : >"$work/ctest.log"
    run_tests "$t"
    rc=$?
    by=
    if [ $rc -eq 0 ] && [ "$whole" != 0 ] && [ "$(left)" -gt 5 ]; then
      run_whole "$(left)"
      rc=$?
      by="the whole suite: "
      rebuild_all=1
    fi
    if [ $rc -eq 3 ]; then
      unjudged=$((unjudged + 1))
      echo "  not judged $where  $change  (the whole suite's programs do not build)"
    elif [ $rc -eq 0 ]; then
      survived=$((survived + 1))
      echo "SURVIVED   $where  $change" | tee -a "$work/survivors"
    elif [ $rc -eq 124 ] && [ "$(left)" -le 0 ]; then
      tried=$((tried - 1)); restore; echo "mutate: time limit reached"; break
    else
      killed=$((killed + 1))
      echo "  caught     $where  $change  [${by}$(failed_tests)]"
    fi
  fi
  restore
  # The programs the whole suite rebuilt with the mutant are rebuilt
  # without it before the next one is judged.
  if [ -n "${rebuild_all:-}" ]; then
    cmake --build "$build" --parallel "$jobs" </dev/null >"$work/build.log" 2>&1 ||
      echo "mutate: WARNING: rebuilding the restored tree failed" >&2
    rebuild_all=
  fi
  n=$((n + 1))
done 3<"$work/mutants"

# The build folder is left holding the unchanged tree's programs.
build_all 600 || echo "mutate: WARNING: rebuilding the restored tree failed" >&2
echo
echo "mutate: $folder: $((tried - unbuilt)) of $total sampled mutants built and run: $killed caught, $survived survived, $unjudged not judged; $unbuilt that did not build were replaced ($(( $(date +%s) - start )) s)"
if [ -s "$work/survivors" ]; then
  echo "survivors:"
  cat "$work/survivors"
fi

#!/bin/sh
# The routines listed in value_routines.txt take their input numbers by
# value. Prints each call of one of them, in the program's own code (the
# plug-in interface and tests aside, as in by_value_calls.sh), that passes
# the address of a constant the same file names ('const int yes = 1;'
# then 'f(&yes)'), and fails when there is one: such a call means the
# routine went back to taking that number by pointer.
# Usage: constant_pointer_calls.sh SOURCE_DIR [ROUTINE_LIST]
root=${1:?usage: constant_pointer_calls.sh SOURCE_DIR [ROUTINE_LIST]}
here=$(cd "$(dirname "$0")" && pwd)
list=${2:-$here/value_routines.txt}
[ -r "$list" ] || { echo "no routine list $list"; exit 2; }
list=$(cd "$(dirname "$list")" && pwd)/$(basename "$list")
cd "$root" || exit 2

find . \( -name .git -o -name 'build*' -o -path ./model/api -o -path ./model/public -o -path ./sample \
          -o -path ./plugins -o -name tests -o -name test \) -prune -o \
       \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -type f -print | sed 's|^\./||' | sort |
awk -v list="$list" '
BEGIN {
    while ((getline line < list) > 0) {
        sub(/#.*/, "", line)
        if (split(line, f, " ") >= 1) names = names (names ? "|" : "") f[1]
    }
    call = "(^|[^A-Za-z0-9_.>:])(" names ")[ \t\n]*\\("
    q = "\047"; quoted = q "([^" q "\\\\]|\\\\.)*" q
    found = 0
}
# The text of a file without comments and with empty texts, lines kept.
function read_code(file,    text, line, code, in_block, start, rest) {
    text = ""; in_block = 0
    while ((getline line < file) > 0) {
        code = line
        if (in_block) {
            if (index(code, "*/") == 0) { text = text "\n"; continue }
            code = substr(code, index(code, "*/") + 2); in_block = 0
        }
        gsub(/"([^"\\]|\\.)*"/, "\"\"", code)
        gsub(quoted, "0", code)
        sub(/\/\/.*/, "", code)
        while (index(code, "/*")) {
            start = index(code, "/*"); rest = substr(code, start + 2)
            if (index(rest, "*/")) code = substr(code, 1, start - 1) " " substr(rest, index(rest, "*/") + 2)
            else { code = substr(code, 1, start - 1); in_block = 1 }
        }
        text = text code "\n"
    }
    close(file)
    return text
}
# Every scalar constant the file declares ("const int a = 1, b{2};"): its
# name and where its declaration starts.
function constants(text,    rest, decl, parts, n, i, name, offset, at) {
    ndecl = 0; ends_known = 0
    rest = text; offset = 0
    while (match(rest, /(^|[^A-Za-z0-9_])const[ \t]+(int|int32_t|double|float|long|short)[ \t]+[^;(){}]*[=\{]/)) {
        decl = substr(rest, RSTART, RLENGTH)
        at = offset + RSTART
        offset += RSTART + RLENGTH - 1
        rest = substr(rest, RSTART + RLENGTH)
        sub(/^[^c]*const[ \t]+[a-z0-9_]+[ \t]+/, "", decl)
        # The declarators up to the end of the statement.
        decl = decl substr(rest, 1, index(rest, ";"))
        n = split(decl, parts, ",")
        for (i = 1; i <= n; i++) {
            name = parts[i]
            if (i > 1 && name !~ /^[ \t\n]*[A-Za-z_][A-Za-z0-9_]*[ \t]*[=\{]/) continue
            sub(/^[ \t\n]*/, "", name)
            if (match(name, /^[A-Za-z_][A-Za-z0-9_]*/) && substr(name, RLENGTH + 1) !~ /^[ \t]*\[/) {
                ndecl++; dname[ndecl] = substr(name, 1, RLENGTH); dpos[ndecl] = at
            }
        }
    }
}
# Where the scope of each constant ends: the brace that closes the block its
# declaration stands in (the end of the file for those outside any block;
# the braces of a namespace or of extern "C" open no scope).
function scope_ends(text,    depth, i, k, ch, next_decl, n, list, j, sp, before) {
    depth = 0; next_decl = 1; sp = 0
    for (k = 0; k <= 200; k++) pending[k] = ""
    for (i = 1; i <= length(text); i++) {
        while (next_decl <= ndecl && dpos[next_decl] <= i) {
            pending[depth] = pending[depth] " " next_decl; next_decl++
        }
        ch = substr(text, i, 1)
        if (ch == "{") {
            before = substr(text, i > 60 ? i - 60 : 1, i > 60 ? 60 : i - 1)
            open_scope[++sp] = before !~ /(namespace[ \t\n]*[A-Za-z0-9_:]*|extern[ \t\n]*"")[ \t\n]*$/
            if (open_scope[sp]) depth++
        } else if (ch == "}" && sp > 0) {
            if (open_scope[sp--] && depth > 0) {
                n = split(pending[depth], list, " ")
                for (j = 1; j <= n; j++) dend[list[j]] = i
                pending[depth] = ""; depth--
            }
        }
    }
    for (k = 0; k <= 200; k++) {
        n = split(pending[k], list, " ")
        for (j = 1; j <= n; j++) dend[list[j]] = length(text) + 1
    }
    ends_known = 1
}
# A constant of that name is in scope at position p.
function constant_at(name, p, text,    i) {
    for (i = 1; i <= ndecl; i++) {
        if (dname[i] != name || dpos[i] > p) continue
        if (!ends_known) scope_ends(text)
        if (p < dend[i]) return 1
    }
    return 0
}
{
    file = $0
    text = read_code(file)
    constants(text)
    rest = text; done = 0
    while (match(rest, call)) {
        hit = substr(rest, RSTART, RLENGTH)
        name = hit; sub(/^[^A-Za-z_]/, "", name); sub(/[ \t\n]*\($/, "", name)
        at = done + RSTART + RLENGTH
        rest = substr(rest, RSTART + RLENGTH); done = at - 1
        # The arguments at the call level: "&name" right after "(" or ",".
        depth = 1; last = "("; k = 1; passed = ""
        while (depth > 0 && k <= length(rest)) {
            ch = substr(rest, k, 1)
            if (ch ~ /[(\[{]/) depth++
            else if (ch ~ /[)\]}]/) depth--
            else if (depth == 1 && ch == "&" && last ~ /[(,]/ &&
                     match(substr(rest, k + 1), /^[ \t\n]*[A-Za-z_][A-Za-z0-9_]*/)) {
                arg = substr(rest, k + 1, RLENGTH); after = substr(rest, k + 1 + RLENGTH)
                gsub(/[ \t\n]/, "", arg)
                if (after !~ /^[ \t\n]*([\[.(]|->)/ && constant_at(arg, done + k, text))
                    passed = passed (passed ? ", " : "") "&" arg
            }
            if (ch !~ /[ \t\n]/) last = ch
            k++
        }
        if (passed != "") {
            lineno = split(substr(text, 1, done), ignored, "\n")
            printf "%s:%d: %s(%s): pass the constants by value\n", file, lineno, name, passed
            found = 1
        }
    }
}
END {
    exit found
}'

#!/bin/sh
# velko-sample end to end: in an empty folder it prints its lines and writes
# newmodel_V12.mod with the header's bytes; a C program linked with the
# static library alone reads the four items back in order; velko-occ reads
# the file and lists the items; the programs need no library beyond the C
# and C++ run-times; and where the file cannot be written the program says
# so, ends non-zero and leaves the file that was there.
# Usage: sample_program.sh VELKO_SAMPLE READBACK VELKO_OCC DATA_FOLDER
sample="$1" readback="$2" occ="$3" data="$4"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cd "$work" || exit 1
"$sample" > out.txt || fail "velko-sample ended with status $?"
printf '\nUsing  Velko library 4.0.0\n\n Added a vector with ID = 101 to the model \n Added an arc with ID = 102 to the model \n Added a face with ID = 103 to the model \n Added an annotation with ID = 104 to the model \n\n File newmodel.mod has been created \n' > want.txt
cmp -s out.txt want.txt || { od -c out.txt | head -20; fail "velko-sample printed other lines"; }
[ "$(ls)" = "$(printf 'newmodel_V12.mod\nout.txt\nwant.txt')" ] || fail "other files written: $(ls)"
head=$(od -A n -t x1 -N 16 newmodel_V12.mod | tr -d ' \n')
[ "$head" = "5656000031312e303100000020000000" ] || fail "header begins $head"
count=$(od -A n -t d4 -j 64 -N 4 newmodel_V12.mod | tr -d ' ')
[ "$count" = "1" ] || fail "point-record count $count"

# Read back through the archive alone.
"$readback" newmodel_V12 > types.txt || fail "readback ended with status $?"
printf 'type 3\ntype 11\ntype 1\ntype 15\nitems 4 status 0\n' | cmp -s - types.txt || { cat types.txt; fail "read back other items"; }

# velko-occ reads the file: the items with their layers, the arc's radius,
# the face's hole and the text.
mkdir home
VELKO_HOME="$work/home" "$occ" -alpha < "$data/read_by_velko_occ.cmd" > occ.txt 2>&1 || fail "velko-occ ended with status $?"
cmp -s occ.txt "$data/read_by_velko_occ.out" || { diff "$data/read_by_velko_occ.out" occ.txt; fail "velko-occ read other items"; }

# Linked with nothing beyond the C and C++ run-times.
for program in "$sample" "$readback"; do
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | grep -v -E '^(libstdc\+\+|libm|libgcc_s|libc|libasan|libubsan)\.so' )
    [ -z "$needed" ] || fail "$program needs $needed"
done

# A file that cannot be written whole: the write fails (a file-size limit
# stops root too), the old file stays, the program ends non-zero.
mkdir full && cd full || exit 1
printf 'the old model' > newmodel_V12.mod
# The limit holds in the inner shell only: its output goes through a pipe.
sh -c 'trap "" XFSZ; ulimit -f 0; "$0"; echo "exit status $?"' "$sample" | cat > ../full.txt
cd .. || exit 1
status=$(sed -n 's/^exit status //p' full.txt)
[ -n "$status" ] && [ "$status" != "0" ] || fail "a failed write ended with status $status"
[ "$(cat full/newmodel_V12.mod)" = "the old model" ] || fail "the old file was changed"
[ "$(ls full)" = "newmodel_V12.mod" ] || fail "left behind: $(ls full)"
grep -q '^(E) cannot write the model file newmodel_V12.mod' full.txt || { cat full.txt; fail "no error shown"; }
grep -q '^ Error creating newmodel_V12.mod model file. $' full.txt || { cat full.txt; fail "no final error shown"; }
echo "velko-sample: all checks passed"

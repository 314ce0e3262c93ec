#!/usr/bin/env bash
# Model files against the disk (times as common.sh counts them): a plug-in builds 200,000 and 1,000,000 line
# items through addlin, SAVE writes them, and GET $name reads them into a
# fresh program. SAVE is set beside cp of the same file, GET beside cat of
# it (both from the page cache), once between the clock lines around it and
# once as a whole process (GET: a process of its own, start-up and end
# included, as cat's figure is; SAVE: a process that builds and saves less
# one that only builds); the aim for SAVE and the whole GET is half the
# reference's rate. The lines give MB/s, items per second, the
# growth from the small to the large model, and GET's peak memory beside the
# file's size (both in MB of 1,000,000 bytes; the aim is 1.5 times the file).
# Beside the whole GET process stand its floor on this machine: a program
# that only reads the file and writes the memory the loaded model kept per
# item (bench/model_get_floor.cpp), alone and with velko-occ's own start-up
# and end added; the best the GET process can reach is that last ratio.
# The Release build is the default; BENCH_BUILD=<build folder> with
# BENCH_NO_BUILD=1 measures another build, such as the normal one.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
SIZES=${SIZES:-"200000 1000000"}
cd "$BENCH_DIR"

# Runs the typed lines of the file given under /usr/bin/time; prints the
# program's output, then "PEAK kilobytes".
run_timed() {
    /usr/bin/time -f "PEAK %M" "$VELKO" -alpha < "$1" 2>&1
}
# The seconds between two clock lines of the output in the file given:
# processor seconds, or wall seconds with BENCH_CLOCK=wall or a fourth
# argument "wall".
between() {
    local field=4
    [ "$BENCH_CLOCK" = wall ] || [ "${4:-}" = wall ] && field=3
    awk -v a="$2" -v b="$3" -v f="$field" '$1 == "CLOCK" && $2 == a { t0 = $f } $1 == "CLOCK" && $2 == b { t1 = $f }
        END { printf "%.4f", t1 - t0 }' "$1"
}
peak_of() { awk '$1 == "PEAK" { print $2 }' "$1"; }
# The smaller of two figures; an empty first one gives the second.
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }
mb() { awk -v bytes="$1" -v s="$2" 'BEGIN { printf "%.1f", (s > 0) ? bytes / s / 1e6 : 0 }'; }

printf 'LOAD %s\nBENCHCLOCK start\n' "$BENCH_PLUGIN" > idle.in
run_timed idle.in > idle.out
idle_peak=$(peak_of idle.out)

: > empty.cmd
startup_s=$(best_of 3 "$VELKO" -alpha -cmd="$BENCH_DIR/empty.cmd" </dev/null)

declare -A build_s save_s get_s
for n in $SIZES; do
    printf 'LOAD %s\nBENCHCLOCK start\nBENCHLINES %s\nBENCHCLOCK built\nSAVE big%s\n\nBENCHCLOCK saved\n' \
        "$BENCH_PLUGIN" "$n" "$n" > save.in
    # Each figure is the best of three runs, as the references' are.
    build_s[$n]="" save_s[$n]="" save_wall=""
    for _ in 1 2 3; do
        run_timed save.in > save.out
        grep -q "BENCHLINES $n refused 0" save.out || { echo "building $n items failed:" >&2; cat save.out >&2; exit 1; }
        build_s[$n]=$(least "${build_s[$n]}" "$(between save.out start built)")
        save_s[$n]=$(least "${save_s[$n]}" "$(between save.out built saved)")
        save_wall=$(least "$save_wall" "$(between save.out built saved wall)")
    done
    file="big$n.mod"
    [ -f "$file" ] || { echo "SAVE wrote no $file:" >&2; cat save.out >&2; exit 1; }
    # SAVE as a whole process, as cp's figure is: a run that builds the
    # items and saves them less one that only builds them.
    printf 'LOAD %s\nBENCHLINES %s\nSAVE bigp%s\n\n' "$BENCH_PLUGIN" "$n" "$n" > save_process.in
    printf 'LOAD %s\nBENCHLINES %s\n' "$BENCH_PLUGIN" "$n" > build_process.in
    save_process_s=$(awk -v a="$(best_of 3 sh -c "rm -f bigp$n.mod bigp$n.des; \"\$0\" -alpha < save_process.in" "$VELKO")" \
        -v b="$(best_of 3 sh -c '"$0" -alpha < build_process.in' "$VELKO")" 'BEGIN { d = a - b; printf "%.4f", (d > 0 ? d : 0.0001) }')
    rm -f "bigp$n.mod" "bigp$n.des"
    bytes=$(stat -c %s "$file")

    printf 'LOAD %s\nBENCHCLOCK start\nGET $big%s\nBENCHCLOCK got\n' "$BENCH_PLUGIN" "$n" > get.in
    get_s[$n]="" get_wall="" get_peak=0
    for _ in 1 2 3; do
        run_timed get.in > get.out
        get_s[$n]=$(least "${get_s[$n]}" "$(between get.out start got)")
        get_wall=$(least "$get_wall" "$(between get.out start got wall)")
        get_peak=$(awk -v a="$get_peak" -v b="$(peak_of get.out)" 'BEGIN { print (b > a) ? b : a }')
    done
    # The peak is given in kilobytes of 1024 bytes; the file's size in MB.
    get_peak_mb=$(awk -v p="$get_peak" -v i="$idle_peak" 'BEGIN { printf "%.1f", (p - i) * 1024 / 1e6 }')

    # The whole GET process, start-up and end included, as cat's figure is.
    printf 'GET $big%s\n' "$n" > get_only.cmd
    get_process_s=$(best_of 3 "$VELKO" -alpha -cmd="$BENCH_DIR/get_only.cmd" </dev/null)

    # The floor writes per item what the loaded model kept, as measured.
    record_bytes=$(( bytes / n ))
    kept_bytes=$(awk -v p="$get_peak_mb" -v n="$n" -v r="$record_bytes" 'BEGIN { k = int(p * 1e6 / n); print (k > r) ? k : r }')
    floor_s=$(best_of 3 "$BENCH_BUILD/bin/model_get_floor" "$file" "$record_bytes" "$kept_bytes")
    floor_start_s=$(awk -v a="$floor_s" -v b="$startup_s" 'BEGIN { printf "%.4f", a + b }')

    cp_s=$(best_of 3 cp "$file" copy.mod)
    cat_s=$(best_of 3 cat "$file")
    rm -f copy.mod

    echo "Model of $n line items ($(mb "$bytes" 1) MB file, $BENCH_CLOCK time)"
    rate_figure "  SAVE MB/s beside cp" "$(mb "$bytes" "${save_s[$n]}")" "$(mb "$bytes" "$cp_s")" MB/s 0.5 ratio
    rate_figure "  SAVE process MB/s beside cp" "$(mb "$bytes" "$save_process_s")" "$(mb "$bytes" "$cp_s")" MB/s 0.5 ratio
    rate_figure "  GET MB/s beside cat" "$(mb "$bytes" "${get_s[$n]}")" "$(mb "$bytes" "$cat_s")" MB/s 300
    rate_figure "  GET process MB/s beside cat" "$(mb "$bytes" "$get_process_s")" "$(mb "$bytes" "$cat_s")" MB/s 0.5 ratio
    rate_figure "  GET floor ($kept_bytes B/item) beside cat" "$(mb "$bytes" "$floor_s")" "$(mb "$bytes" "$cat_s")" MB/s "" ratio
    rate_figure "  GET floor + start-up beside cat" "$(mb "$bytes" "$floor_start_s")" "$(mb "$bytes" "$cat_s")" MB/s "" ratio
    figure "  GET process s beside its floor" "$get_process_s" "$floor_start_s" s 1.5
    awk -v n="$n" -v b="${build_s[$n]}" -v s="${save_s[$n]}" -v g="${get_s[$n]}" 'BEGIN {
        printf "  items per second: build %.0f, SAVE %.0f, GET %.0f\n", n / b, n / s, n / g }'
    echo "  seconds ($BENCH_CLOCK; wall): SAVE ${save_s[$n]} ($save_wall), GET ${get_s[$n]} ($get_wall)"
    echo "  seconds ($BENCH_CLOCK): SAVE process $save_process_s, cp $cp_s, GET process $get_process_s, floor $floor_s, start-up and end $startup_s, cat $cat_s"
    figure "  GET peak memory beside file size" "$get_peak_mb" "$(mb "$bytes" 1)" MB 1.5
    rm -f "$file" "big$n.des"
done

set -- $SIZES
if [ $# -ge 2 ]; then
    small=$1 large=$2
    growth=$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.0f", b / a }')
    echo "Time of $large items beside $growth x the time of $small items (linear is ratio 1)"
    for what in build save get; do
        declare -n times="${what}_s"
        figure "  $what" "${times[$large]}" "$(awk -v t="${times[$small]}" -v g="$growth" 'BEGIN { printf "%.4f", t * g }')" \
            s "$(awk -v g="$growth" 'BEGIN { printf "%.2f", 6 / g }')"
        unset -n times
    done
fi

# Writing a file over into a crowded folder: 200 SAVEs of a one-line model
# among 20,000 other files, one program, beside 200 cp runs of the saved
# file there (each replaces its copy, as SAVE replaces its file); the same
# SAVEs into an empty folder are printed with it.
mkdir -p crowded lone
(cd crowded && seq 1 20000 | sed 's/^/other/' | xargs touch)
{ printf 'LOAD %s\nBENCHLINES 1\n' "$BENCH_PLUGIN"; for _ in $(seq 200); do printf 'SAVE one\n\n'; done; } > saves.in
crowded_s=$(cd crowded && best_of 3 sh -c '"$0" -alpha < ../saves.in' "$VELKO")
lone_s=$(cd lone && best_of 3 sh -c '"$0" -alpha < ../saves.in' "$VELKO")
[ -f crowded/one.mod ] || { echo "SAVE wrote no one.mod among 20,000 files" >&2; exit 1; }
cp_many_s=$(cd crowded && best_of 3 sh -c 'for _ in $(seq 200); do cp one.mod copy.mod; done')
echo "200 SAVEs of a one-line model in a folder of 20,000 files ($BENCH_CLOCK time)"
figure "  200 SAVEs beside 200 cp" "$crowded_s" "$cp_many_s" s 1
echo "  seconds ($BENCH_CLOCK): among 20,000 files $crowded_s, in an empty folder $lone_s, 200 cp $cp_many_s"
rm -rf crowded lone saves.in

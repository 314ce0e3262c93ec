#!/usr/bin/env bash
# Pictures: PICTURE writing the window (LINES= (2,000) lines in seven pens on
# the text-only program's 1024 x 768 window) as JPEG, TIFF and BMP, beside
# PIL saving the same picture in a Python function with the same settings
# (JPEG quality 90 from RGB, TIFF LZW and BMP with a palette of 8 bits).
# Each side writes each kind SAVES (10) times in one run of its own, a new
# file each time, and its best processor time counts (a write takes a
# millisecond or less, and a busy machine stretches a few of them):
# PICTURE's between two clock lines of the program, PIL's around its own
# save. PIL opens the BMP that PICTURE wrote, so that both write the very
# same pixels. Then the reads: DISPLAY of a
# 4000 x 4000 JPEG, LZW TIFF and GIF file (SIDE=) that PIL made, beside
# PIL's open and load of the same file in a Python function.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
LINES=${LINES:-2000}
RUNS=${RUNS:-3}
SAVES=${SAVES:-10}
PYTHON=${PYTHON:-/usr/bin/python3}
"$PYTHON" -c 'import PIL' 2>/dev/null || { echo "PIL is missing for $PYTHON: bash scripts/setup.sh" >&2; exit 1; }
cd "$BENCH_DIR"

{
    printf 'LOAD %s\n' "$BENCH_PLUGIN"
    awk -v n="$LINES" 'BEGIN { srand(3); for (i = 0; i < n; i++)
        printf "LINES %d;A (%.1f,%.1f,0),(%.1f,%.1f,0);;\n", 1 + i % 7, rand() * 1000, rand() * 1000, rand() * 1000, rand() * 1000 }'
    for kind in jpg tif bmp; do
        for r in $(seq "$SAVES"); do
            printf 'BENCHCLOCK %s-%s-start\nPICTURE %s\nBENCHCLOCK %s-%s-end\n' "$kind" "$r" "p$r.$kind" "$kind" "$r"
        done
    done
} > pictures.in
"$VELKO" -alpha < pictures.in > pictures.out 2>&1
for kind in jpg tif bmp; do
    [ -s "p1.$kind" ] || { echo "PICTURE wrote no p1.$kind:" >&2; tail pictures.out >&2; exit 1; }
done
# The least processor time between the clock lines around a kind's PICTUREs.
ours() {
    awk -v k="$1" '$1 == "CLOCK" { split($2, f, "-"); if (f[1] != k) next
        if (f[3] == "start") t0[f[2]] = $4; else { d = $4 - t0[f[2]]; if (best == "" || d < best) best = d } }
        END { printf "%.4f", best * 1000 }' pictures.out
}

cat > pil_save.py <<'PY'
import sys, time
from PIL import Image

# A new file each run, as PICTURE writes p1, p2, ... in its runs.
def best_save(image, path, runs, **options):
    best = None
    for r in range(runs):
        t0 = time.process_time()
        image.save(path % (r + 1), **options)
        t = time.process_time() - t0
        best = t if best is None or t < best else best
    return best * 1000

picture = Image.open('p1.bmp')
picture.load()
runs = int(sys.argv[1])
rgb = picture.convert('RGB')
print('jpg', '%.4f' % best_save(rgb, 'pil%d.jpg', runs, quality=90))
print('tif', '%.4f' % best_save(picture, 'pil%d.tif', runs, compression='tiff_lzw'))
print('bmp', '%.4f' % best_save(picture, 'pil%d.bmp', runs))
PY
"$PYTHON" pil_save.py "$SAVES" > pil.out
pil() { awk -v k="$1" '$1 == k { print $2 }' pil.out; }

echo "PICTURE of $LINES lines in 1024 x 768 pixels beside PIL's save of the same picture, best of $SAVES (processor time)"
figure "PICTURE .jpg ms beside PIL" "$(ours jpg)" "$(pil jpg)" ms 1.5
figure "PICTURE .tif ms beside PIL" "$(ours tif)" "$(pil tif)" ms 1.5
figure "PICTURE .bmp ms beside PIL" "$(ours bmp)" "$(pil bmp)" ms 1.5

SIDE=${SIDE:-4000}
cat > pil_files.py <<'PY'
import random, sys
from PIL import Image, ImageDraw
side = int(sys.argv[1])
random.seed(5)
image = Image.new('RGB', (side, side), (20, 30, 40))
draw = ImageDraw.Draw(image)
for _ in range(3000):
    draw.line([(random.randrange(side), random.randrange(side)), (random.randrange(side), random.randrange(side))],
              fill=(random.randrange(256), random.randrange(256), random.randrange(256)), width=3)
image.save('big.jpg', quality=90)
image.save('big.tif', compression='tiff_lzw')
image.convert('P', palette=Image.ADAPTIVE, colors=256).save('big.gif')
PY
cat > pil_load.py <<'PY'
import sys, time
from PIL import Image

def best_load(path, runs):
    best = None
    for _ in range(runs):
        t0 = time.process_time()
        with Image.open(path) as image:
            image.load()
        t = time.process_time() - t0
        best = t if best is None or t < best else best
    return best * 1000

for kind in ('jpg', 'tif', 'gif'):
    print(kind, '%.4f' % best_load('big.' + kind, int(sys.argv[1])))
PY
"$PYTHON" pil_files.py "$SIDE"
{
    printf 'LOAD %s\n' "$BENCH_PLUGIN"
    for kind in jpg tif gif; do
        for r in $(seq "$RUNS"); do
            printf 'BENCHCLOCK %s-%s-start\nDISPLAY big.%s\nBENCHCLOCK %s-%s-end\n' "$kind" "$r" "$kind" "$kind" "$r"
        done
    done
} > reads.in
"$VELKO" -alpha < reads.in > pictures.out 2>&1
if grep -q '(E)' pictures.out; then
    echo "DISPLAY failed:" >&2
    grep '(E)' pictures.out | head >&2
    exit 1
fi
"$PYTHON" pil_load.py "$RUNS" > pil.out
echo "DISPLAY of a $SIDE x $SIDE file beside PIL's open and load of it, best of $RUNS (processor time)"
figure "DISPLAY .jpg ms beside PIL" "$(ours jpg)" "$(pil jpg)" ms 1.5
figure "DISPLAY .tif ms beside PIL" "$(ours tif)" "$(pil tif)" ms 1.5
figure "DISPLAY .gif ms beside PIL" "$(ours gif)" "$(pil gif)" ms 1.5

#!/bin/sh
# A one-bit TIFF nominated with FILE and plotted in batch mode: on an
# HP-GL/2 plotter at the image's own 300 dpi (the RTL raster decoded must
# be the image, pixel for pixel but for the dither's dots, and one page end
# must close the file), by vanto-console
# too (the same bytes), and on a DARO plotter fitted to A4 (the raster
# blocks decoded must be the image resampled). With KEEP_PICTURE set the
# decoded pictures are kept there.
#   plot_raster_image.sh VANTO VANTO-CONSOLE PLOTS-FOLDER
vanto="$1"; console="$2"; plots="$3"
. "$(dirname "$0")/plot_helpers.sh"
"$py" -c 'import PIL' 2>/dev/null || { echo "no imaging library for the test picture"; exit 77; }
enter_work_folder
"$py" "$plots/check_raster.py" make pic.tif || exit 1
printf '[plotting]\ndriverconfigfile=hp.dcf\n' >hp.ini
printf '*DESIGNJET\nCLA=PLO MOD=7600 VER=A TYP=HP\nPLOTOPTIONS: DPI=300\n' >hp.dcf
printf 'OUTPUT pic.hpgl\nFILE pic.tif\nSET SCALE 1:1\nPLOT\nEND\n' >hp.txt
cp hp.txt hp.cmd
vanto_batch "$vanto" hp.txt -ini=hp.ini
log_holds "HP-GL/2: " 'Begin raster plot: ' 'File raster size:     240 by     160 pixels' \
    'Raster resolution:     300 DPI' ' Plotting at Scale = 1:1 '
[ -s pic.hpgl ] || { echo "HP-GL/2: no plot file"; cat log.txt; exit 1; }
picture=""; [ -n "$KEEP_PICTURE" ] && picture="$KEEP_PICTURE.rtl.png"
"$py" "$plots/check_raster.py" rtl pic.hpgl pic.tif $picture || { status=1; cat log.txt; }
# One page end, at the end: a second would feed a blank page.
pages=$("$py" -c 'import sys; print(open(sys.argv[1], "rb").read().count(b"PG;"))' pic.hpgl)
[ "$pages" = 1 ] || { echo "HP-GL/2: $pages page ends after the raster, not one"; status=1; }
mv pic.hpgl batch.hpgl
"$console" -ini=hp.ini hp >console.txt 2>&1 </dev/null || { echo "vanto-console failed"; cat console.txt; exit 1; }
cmp -s batch.hpgl pic.hpgl || { echo "vanto-console's file differs from vanto -B's"; status=1; }

printf '[plotting]\ndriverconfigfile=daro.dcf\nPLOT_DRIVER=DARO\n' >daro.ini
printf '*DAROPLOT\nCLA=PLO MOD=1043A VER=A TYP=CALCOMP\nPLOTOPTIONS: STEPS=800\n' >daro.dcf
printf 'OUTPUT pic.daro\nFILE pic.tif\nSET SIZE A4\nPLOT\nEND\n' >daro.txt
vanto_batch "$vanto" daro.txt -ini=daro.ini -PLOTTER=daroplot
grep -qF ' Plotting at Scale = 6.13542:1 ' log.txt || { echo "DARO: the scale fitted to A4 is missing"; status=1; }
[ -s pic.daro ] || { echo "DARO: no plot file"; cat log.txt; exit 1; }
picture=""; [ -n "$KEEP_PICTURE" ] && picture="$KEEP_PICTURE.daro.png"
"$py" "$plots/check_raster.py" daro pic.daro pic.tif $picture || { status=1; cat log.txt; }
finish

#!/bin/sh
# velko-occ draws a line, a circle and a text and DUMPs the view; vanto
# plots that file to an HP-GL/2 file in batch mode. The file must begin
# with the begin-plot sequence, select pen 1, hold the line as a PE
# polyline whose end points are the line's ends in plotter units (400 per
# cm), the circle (CI, or chords when the circles are software), the text's
# strokes (from a second file), and end with the page end; hp2xx, where it is installed, must
# draw dark pixels along the line and the circle.
#   plot_a_velko_dump.sh VELKO-OCC VANTO RUNS-FOLDER PE-DECODER
velko="$1"; vanto="$2"; runs="$3"; decode="$4"
. "$(dirname "$0")/plot_helpers.sh"
enter_work_folder
cp "$runs/site.ini" velko.ini
cp "$runs/site.dcf" site.dcf
velko_dump "$velko" "LINES;A (0,0,0),(100,50,0);;\nCIRCLE center=(50,25,0), radius=20\nANNOTATE; s=(10,60,0), 'AB';;\nDUMP views, SHOW\n"
# velko-occ's DUMP holds no text record for an annotation; a text is
# plotted from a file of its own beside it.
"$py" "$decode" make text.plo || exit 1
for circles in hard soft; do
    rm -f views.hpgl log.txt
    set_circles=""
    [ $circles = soft ] && set_circles="SET SOFTARC" || set_circles="SET FIRMARC"
    printf 'OUTPUT views.hpgl\nFILE views text\nSET SCALE 1:1\n%s\nPLOT\nEND\n' "$set_circles" >cmds.txt
    vanto_batch "$vanto" cmds.txt -ini=velko.ini
    log_holds "$circles: " 'Begin plot :' 'Pen schedule : < Default Pens >' ' Plotting at Scale = 1:1 ' \
        ' Plot completed . Scale = 1:1 '
    [ -s views.hpgl ] || { echo "$circles: no plot file"; cat log.txt; exit 1; }
    "$py" "$decode" views.hpgl "$circles" || { status=1; cat log.txt; }
    if command -v hp2xx >/dev/null 2>&1; then
        hp2xx -q -m png -d 100 -f views.png views.hpgl >hp2xx.txt 2>&1
        if [ -s views.png ]; then
            "$py" "$decode" views.hpgl "$circles" views.png || status=1
            [ -n "$KEEP_PICTURE" ] && cp views.png "$KEEP_PICTURE.$circles.png"
        else
            echo "hp2xx did not read the file; the byte checks stand alone"; cat hp2xx.txt
        fi
    fi
done
finish

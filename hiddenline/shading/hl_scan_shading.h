// The scan-line shading of a shaded drawing: the pixel rows covered by the
// scene are scanned from bottom to top; the face edges crossing a row,
// ordered by column, bound spans, and each span is filled in the shade
// colour of the face nearest the viewer at the span's middle. Extra
// segments of faces (the lines where two faces pass through each other)
// break spans without opening or closing a face, so the colour changes
// exactly where the faces cross.
#pragma once

#include "hiddenline/hl_records.h"

// A span of the scan: columns first..last on row, in colour.
struct ScanSpan {
    int first, last, row, colour;
};

// Receives the spans; the program's sink draws them with escan.
using ScanSpanSink = void (*)(const ScanSpan &span, void *context);

// Scans the faces of the object list (groups recursively) over the pixel
// rectangle of the current window and hands every span of a non-zero shade
// colour to sink. 1 done (also after a break or with nothing to scan), 0 when
// memory ran out.
int hl_scan_faces(HlObject *objects, ScanSpanSink sink, void *context);

// The stage of the shaded drawing: hl_scan_faces drawing through escan, the
// cursor hidden meanwhile.
int hl_scan_shading(HlObject *objects);

// The face strip (ROUTE): a band of four-sided faces built as the user
// moves. Each drawn segment from the previous point to the current one
// becomes a face spanned by the segment and the width vector; faces are
// created at once, so the strip grows in the model while it is drawn, and
// going back deletes faces again.
#pragma once

// The modes of the strip worker.
enum StripMode {
    kStripStart = 1,
    kStripBack = 2,
    kStripBackAll = 3,
    kStripInsert = 4,  // 4 and 5: a component at the position
    kStripFace = 6,
    kStripWidth = 7,
    kStripCancel = 8,
};

extern "C" {
// The worker: point slot 0 of the definition is the segment's start (at
// the start: the reference direction, when given), slot 1 its end, slot 2
// the width point.
void strip_step(int mode);
// The kind hooks of the strip: start (mode 1); a point (a face when the pen
// draws, else a move); back n faces or all of them; cancel (every face of
// the strip deleted, the position back at the start); execute (the strip
// ends: its faces are registered for undo).
void strip_start(void);
void strip_point(void);
void strip_back(int n, int all);
void strip_cancel(void);
void strip_finish(void);
// A component placed at the cursor point along the strip's last direction
// (the fitting placement of the file family); the strip goes on from where
// the placement leaves the cursor. flag and point are not used.
void strip_insert(int flag, const double point[3]);
// The width vector: from the position to the point.
void strip_width_from(const double point[3]);
}

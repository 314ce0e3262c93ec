// The point buffer behind line, face and solid definitions: at most 4095
// records of (edge pen word, side pen word, point) collected while the
// points arrive, with the point rules (thresholds, move records, the
// commit of a long line), backing up, the split between the first and the
// second outline, side pens, and the face set-up that the face and solid
// builders read.
#pragma once

#include <vector>

constexpr int kPointBufferRecords = 4095;

struct PointBufferRecord {
    int edge_pen = 0;  // pen word of the edge arriving here: 0 a move, negative hidden
    int side_pen = 0;  // side pen word (stored negated)
    double point[3] = {0, 0, 0};
};

struct PointBuffer {
    std::vector<PointBufferRecord> records;  // empty while not allocated
    int last = 0;             // index of the last used record
    int split = 0;            // last record of the first outline; 0 while none
    int side_pen_count = 0;   // records that received a side pen word
    int side_pens_given = 0;  // side pens were given per point
    int forced_irregular = 0;
    int no_side_edges = 0;    // a hidden point added while a split is pending
};

struct FaceSetup {
    int fragment = 0, hatch = 0, colour = 0, tile = 0, render = 0;
    int orientation = 2;  // 1 the normal is the given direction; 2 computed
    double direction[3] = {0, 0, 0};
    int topped = 0;
    int second_outline = 0;
    int face_count = 0;
    int face_kind = 2;
    int fill_word = 0;
    int side_pen = 0, side_dash = 0;
};

PointBuffer &point_buffer();
FaceSetup &face_setup();

extern "C" {
// Allocates the records when needed, clears the face set-up, stores the
// fragment and empties the buffer (record 0 a move to the origin).
void buffer_start(int fragment);
// buffer_start, then the face values, the three arrays cleared, face kind
// 2, fill pair 0, side-pen and forced-irregular flags cleared, chain mark.
void face_start(int fragment, int hatch, int colour, int tile, int render, int orientation,
                const double direction[3]);
// The point rules (always_new 1 for faces and solids, 0 for lines): short
// segments ignored, the commit of a full buffer, a move to the previous
// point, the new record with the pen word forpen(pen, dash, thickness);
// while no split is pending the new segments are drawn.
void buffer_add_point(int pen, int dash, int thickness, const double previous[3], const double current[3],
                      int always_new);
void buffer_add_point_entry(int pen, int dash, int thickness, const double previous[3], const double current[3],
                            int always_new);
// Removes the last n records (their segments are erased); the new last
// point becomes the cursor point.
void buffer_back(int n);
// 0 when the buffer holds only record 0; else the split index becomes the
// last index and 1.
int buffer_mark_split(void);
void set_side_pen(int pen, int dash);
void apply_side_pens(int n);
void set_topped(int flag);
void force_irregular(void);
// Frees the records.
void buffer_release(void);
// The rubber outline: the segments from record a to record b drawn into
// every viewport with their edge pen words (moves and hidden edges are not
// drawn); with erase set they are drawn highlighted, which erases them.
// Nothing while graphics output is off; then the refresh and the flush.
void buffer_draw_segments(int a, int b, int erase);
// The vector series of the buffer; then the buffer is released.
void line_execute(void);
// Erases the outline drawn so far, releases the buffer; its first point
// becomes the cursor.
void line_cancel(void);
}

// The thresholds of the point rules.
constexpr double kIgnoredSegment = 0.0001;  // shorter segments are ignored while no split is pending
constexpr double kMoveDistance = 0.001;     // a move record is added when the previous point is this far

// The meet worker: intersections of the partition items with the figure of
// MEET and LOCALMEET, written into the statement's result targets.
#pragma once

#include <vector>

struct ItemRecord;

// One intersection: the point, the item met, and where along the figure it
// lies (segment number plus fraction, or the angle along a circle).
struct MeetHit {
    double point[3];
    int item_id;
    double along;
    // Two points of the piece of the item met: the ends of a segment or an
    // arc; for an unbounded line the point met and a point 50 units along
    // it; for a point item the point twice.
    double start[3] = {0, 0, 0}, end[3] = {0, 0, 0};
    // The piece met is a whole circle.
    int full_circle = 0;
};

// An item met along the figure, as a script's meet search reports it.
struct MeetItem {
    int item_id;
    int type;          // the item type code
    char kind;         // L vector series, G line, X curve of the shape layer, O whole circle, C any other
    double point[3];   // where the figure meets it first
    double start[3], end[3];
};

// The intersections of one item with the figure of the block (the sign and
// the a= distance not applied), in no particular order.
std::vector<MeetHit> meet_item_hits(const ItemRecord *item);

// The items of the workspace, foreground and partition, that the figure of
// the block meets, each once (where the figure meets it first), in the
// order along the figure; a sign keeps the first (+) or the last (-) only.
// False, with an error line, when the figure has no extent.
bool meet_path_items(std::vector<MeetItem> *met);
// The action on the items met: with erase set they are removed (a vector
// series only with lines set); otherwise include 1 adds them to the
// partition, -1 returns them to the foreground, 0 makes them the partition
// (the partition switched on, its earlier items back to the foreground).
// With highlight they are drawn highlighted. IfYes 1 when something was
// met, -1 otherwise. Returns 1 done, 0 failed.
int meet_path_apply(const std::vector<MeetItem> &met, int include, int erase, int lines, int highlight);

extern "C" {
// Reads MeetParams: mode 1 MEET, 2 LOCALMEET (only hits within the a=
// distance of the first figure point count, when a= was given). Every item
// of the partition is intersected with the figure; the hits are ordered
// along the figure, a sign keeps only the first (+) or the last (-). The
// targets receive: the point variable the first hit (an array element the
// hits one by one from that element on), the number variable the count of
// hits, the text variable the ids of the items met ("101,105").
// "include" makes the items met the partition, "highlight" draws them
// highlighted. IfYes 1 when something was met, -1 otherwise. Partition off
// or empty: message (13,13), IF-error 3. Returns 1 done, 0 failed.
int meet_items(int mode);
}

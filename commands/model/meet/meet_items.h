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
};

// The intersections of one item with the figure of the block (the sign and
// the a= distance not applied), in no particular order.
std::vector<MeetHit> meet_item_hits(const ItemRecord *item);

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

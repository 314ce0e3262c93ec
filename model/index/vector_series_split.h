// Cutting marked segments out of vector series: the partition statements
// mark the points of a series whose segments they matched, and the split
// moves those segments into a new series.
#pragma once

struct ItemList;

extern "C" {
// words (count 4-byte words) hold entries one after the other: an item
// handle, a flag, and for a set flag one bit per point of that vector series
// (bit i of word i / 32, lowest bit first). Bit i marks the segment that
// ends at point i (or point i itself when it stands alone). For each entry
// with a set flag the marked segments move into a new vector series at the
// chain tail (same layer, pen words and series flag; each run starts with a
// move to its first point), the others stay in the first item, both
// compacted; a new series without points is not made. The first item keeps
// at least its first point. The new items are added to *list (made when
// null) and indexed as new items are. 0 with message (16, 18) for a handle
// of no item, (16, 23) for an item that is no vector series, 0 when memory
// runs out; series split before the failure stay split.
int vector_series_split(const int *words, int count, ItemList **list);
// By reference: a kernel array handle of the words and their number.
int vector_series_split_ref(const int *array, const int *count, ItemList **list, int *error);
}

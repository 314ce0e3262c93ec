// The item listing of CHECK and QCHECK: the items of the whole workspace,
// the partition, the background or a named index, or the names of the
// named indexes, on the screen or into a text file.
#pragma once

extern "C" {
// mode: 1 all items, 2 the partition, 3 the background, 4 the named index
// of index_name (upper-cased by the caller), 5 the list of named indexes.
// quick (QCHECK) lists one line an item, its kind and id; otherwise the
// line also names its fragment and the number of its points, and with
// long_form each point follows on a line of its own. Message (7,71) with
// the count ends an item listing; (7,72) heads the list of indexes. With a file name the lines go to that file
// (created or emptied) instead of the screen. Returns 1 done; 0 (IF-error
// 3, "(E) " line) for a missing index, a file that cannot be written or a
// bad mode.
int list_items(int mode, int quick, int long_form, const char *file_name, const char *index_name);
}

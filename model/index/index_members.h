// The members of an index handed out as an item list with a kernel array
// of their ids (the by-reference form is exported to plug-ins).
#pragma once

struct ItemList;

extern "C" {
// The members of the index of kind 3 PARTITION, 4 BACKGROUND, 5
// FOREGROUND (PARTITION when FOREGROUND has none), 6 FOREGROUND or 7 the
// named index of the name (count bytes), in their order; flag is the
// visibility filter of the walk (0 every member, 1 only members shown in
// the current occurrence). *list gets a new item list of them (the caller
// deletes it), *record a new kernel array of 4-byte elements holding their
// ids (0 when there are none; the caller frees it) and *members their
// number. 0 for another kind, a named index that does not exist or memory
// that runs out (nothing is handed out then).
int index_items_list(int kind, int count, const char *name, int flag, int *members, int *record,
                     struct ItemList **list);
int index_items_list_ref(const int *kind, const int *count, const char *name, const int *flag, int *members,
                         int *record, struct ItemList **list, int *error);
}

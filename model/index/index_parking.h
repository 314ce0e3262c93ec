// Upkeep of the reserved indexes: parking items in index 3 (the members of
// a reserved index set aside, kept in the chain, skipped by every walk,
// without ids, and brought back later, into a reserved index again or at the
// chain tail), and the page check of an index.
#pragma once

extern "C" {
// Exchanges a reserved index with index 3: kind 3 PARTITION, 4 BACKGROUND,
// 5 FOREGROUND after the partitions are shown again, 6 FOREGROUND. Its
// members become parked items (members of index 3 only, id 0, the modeller
// solids they hold released; they keep their index names but leave the
// named indexes); the items parked before come back as its members, in
// their order, with new ids and into the named indexes they name. flag is not used. 0 for another
// kind; 0 with message (16, 26) when the indexes cannot grow.
int reserved_index_park(int kind, int flag);
int reserved_index_park_ref(const int *kind, const int *flag, int *error);

// Brings the parked items back at the chain tail with new ids, as members
// of PARTITION when partitions are on and of FOREGROUND otherwise: with
// move set the items themselves, otherwise copies (the parked items stay
// parked). Without keep_names they lose their named-index names. 0 with
// message (16, 26) when an item cannot be entered or copied.
int parked_items_restore(int move, int keep_names);
int parked_items_restore_ref(const int *move, const int *keep_names, int *error);
}

extern "C" {
// The page check of an index: entries whose item has gone, or no longer
// belongs to the index, are taken out and the pages closed up; traversals
// walking it are detached when anything went. kind 3 PARTITION, 4
// BACKGROUND, 5 FOREGROUND and PARTITION, 6 FOREGROUND, 7 the named index
// of the name (length bytes). 1 done, also for an index that does not
// exist; 0 for another kind.
int index_pages_check(int kind, int length, const char *name);
int index_pages_check_ref(const int *kind, const int *length, const char *name, int *error);
}

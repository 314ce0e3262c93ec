// Parking items in index 3: the members of a reserved index can be set
// aside (kept in the chain, skipped by every walk, without ids) and brought
// back later, either into a reserved index again or at the chain tail.
#pragma once

extern "C" {
// Exchanges a reserved index with index 3: kind 3 PARTITION, 4 BACKGROUND,
// 5 FOREGROUND after the partitions are shown again, 6 FOREGROUND. Its
// members become parked items (members of index 3 only, id 0, the modeller
// solids they hold released); the items parked before come back as its
// members, in their order, with new ids. flag is not used. 0 for another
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

// The workspace housekeeping workers over the partition: killing items,
// taking the last items into the partition and resetting it.
#pragma once

extern "C" {
// Deletes items: code 1 the partition, 2 the background, 3 the submodels,
// 4 all items, 5 the last n items (groups: an item with the items joined
// to it). Returns 1 done, 0 for an unknown code (IF-error 3).
int kill_items(int code, int n);
// LAST n: n > 0 makes the partition the last n items; 0 empties it; both
// switch partitions on and mark the partition active. Returns 1 done, 0
// failed (IF-error 3).
int last_items(int n);
// ALL: the partition is emptied (its items go back to the foreground) and
// marked inactive. Returns 1 done, 0 failed (IF-error 3).
int partition_reset_all(void);
// PACK: the redraw request of the partitions; with partitions off they
// are switched on first. Returns 1 done, 0 failed (IF-error 3).
int pack_partitions(void);
// PACK on and off: the pack mode of the model (1 on, 0 off).
void set_pack_mode(int on);
// Whether the partition is active (SELECT all, LAST and the partition
// treatments set it; ALL and KILL clear it).
int partition_active(void);
void set_partition_active(int active);
}

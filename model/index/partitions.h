// Partitions: the reserved indexes PARTITION, BACKGROUND and FOREGROUND as
// the working sets of the partition statements. While partitions are on, new
// items join PARTITION, otherwise FOREGROUND; stepping the partition moves
// items between the front of PARTITION and the end of FOREGROUND. A joined
// item (negative type code) moves with the item it continues and is not
// counted as an item of its own.
//
// The routines that move members return 1 done, 0 failed (no memory), and 1
// when the workspace has no index table yet (nothing to move).
#pragma once

struct ItemRecord;

extern "C" {
// Switches partitions on in the active workspace (the index table is made
// on first use). 1 done, 0 when the table cannot be made.
int partition_on(void);
// Moves every member of FOREGROUND to the end of PARTITION.
int foreground_to_partition(void);
// Moves every member of BACKGROUND to the end of FOREGROUND.
int background_to_foreground(void);
// Exchanges the members of BACKGROUND and FOREGROUND (membership bits 1, 2).
int background_foreground_swap(void);
// Exchanges the members of PARTITION and FOREGROUND (membership bits 0, 2).
int partition_foreground_swap(void);
// Makes every member of PARTITION after the first a separate item (its
// type code positive).
int partition_unjoin(void);
// 0 with message (16, 14) when a member of PARTITION belongs to a named
// index other than %VISIBLE%; else 1.
int partition_plain_check(void);
// Deletes every member of the BUFFER index (index 3).
int index3_purge(void);
// Moves the members of FOREGROUND (and with flag those of PARTITION after
// them) to the end of BACKGROUND.
int background_append(int flag);
// 1 when PARTITION, BACKGROUND and FOREGROUND have no members.
int reserved_indexes_empty(void);

// Moves the first count groups of PARTITION (all when there are fewer) to
// the end of FOREGROUND; a negative count steps back instead. *result 1
// when something moved or count is 0, -1 when nothing could be moved.
int partition_step(int count, int *result);
// Moves the last count groups of FOREGROUND to the front of PARTITION (a
// negative count steps forward instead). Fewer groups in FOREGROUND:
// message (7, 64), nothing moved, *result -1.
int partition_step_back(int count, int *result);
// The partition statement's step by n: with partitions off, FOREGROUND is
// first moved into PARTITION and partitions switched on; then n > 0 steps
// forward, n < 0 back. IfYesFlag 1 when items moved or n is 0, else -1;
// the display is told; a failure of the index layer sets IfErrorFlag 3.
void advance_partition(int n);

// The walk of PARTITION on cursor 7: its first member, then each next one;
// null at the end.
ItemRecord *first_partition_item(void);
ItemRecord *next_partition_item(void);
// The id of the first member of PARTITION, read without a walk. With
// partitions off or PARTITION empty: 0, message (13, 13) and the model
// layer's error code 3.
int partition_first_item_id(void);

// The last error code of the model layer (3 after a failed partition read).
int model_error_code(void);
void set_model_error_code(int code);
}

// The item chain of the active workspace beyond appending: the chain mark,
// finding items by id or selector, the auxiliary chains A and B, and every
// way of deleting items (one item, the chain's tail, the items a deletion
// mode chooses). Deleting an item removes it from the chain and from every
// index that holds it, tells the layers above (display lists, modeller
// solid) and frees it; generic dimensions that refer to a deleted item go
// with it.
#pragma once
#include <vector>

#include "model/store/item_record.h"

struct ModelStack;

// Deletes the items (members of the workspace's chain) as above. With
// with_tied, the generic dimensions of the chain that refer to a deleted
// item are deleted too (and those that refer to them).
void delete_items(ModelStack *stack, const std::vector<ItemRecord *> &items, bool with_tied);
// Deletes everything of the workspace: the items of its chain, its index
// table, the chain mark and current item, its traversal slots; the id
// counter starts again at 101.
void delete_whole_model(ModelStack *stack);

extern "C" {
// Remembers the chain tail as the chain mark (null for an empty chain,
// which makes the whole chain "after the mark") and returns it.
ItemRecord *chain_mark(void);
// The item of the active chain with that id; null when none.
ItemRecord *item_find_by_id(int id);
// The (signed) type code of the item with that id; 0 when none.
int item_type_by_id(int id);
// An item selector: -id the item of that id, 1..6 the current item of that
// traversal slot; null for anything else.
ItemRecord *item_by_selector(int selector);

// Deletes one item of the active chain; with flag set the generic
// dimensions that refer to it go with it. 0 for a null item or one not in
// the active chain.
int item_delete(ItemRecord *item, int flag);
// Deletes the item of that id: ids below the workspace's next id are sought
// in the model chain, others in auxiliary chain A (where the item is only
// unlinked and freed). 0 with message (16, 18) when no item has the id.
int free_item_by_number(int id);

// Takes back the last count items of the chain when all of them have the
// (absolute) type; else 0. For type 3, when the first of them is a vector
// series of exactly point_count points, its points go into the kernel array
// (28-byte elements: the pen word, then x, y, z; 0 when the array cannot
// hold them); for type 1 the surface's normal goes into *point. Then that
// item and every item after it are deleted and the next id becomes its id.
int chain_take_last(int type, int count, int point_count, int array, double point[3]);
// Deletes the item with the id and every item after it, provided the item
// exists and id is not below *lower_bound; the next id becomes id. Then
// *lower_bound := 0 when it equalled id, and *tail_id := the id of the new
// chain tail (0 for an empty chain). 0 when nothing was deleted.
int chain_truncate(int id, int *lower_bound, int *tail_id);

// Deletes the items a mode chooses: 1 the last n items; 2 the items after
// the chain mark; 3, 4, 6 the members of PARTITION, BACKGROUND, FOREGROUND;
// 5 FOREGROUND, or PARTITION when FOREGROUND has none; 7 the named index of
// name (n characters); 8 the current item of traversal slot n; 9 the whole
// model (also the modeller's solids); 10 the current item and the items
// after it; 11 every item not in the BUFFER index, then the modeller's
// solids; 12, 13 auxiliary chain A, B; 15 every item not in the BUFFER
// index whose layer is not in the excluded-layer table. Generic dimensions
// that refer to deleted items go with them. 0 for any other mode.
int items_delete_by_mode(int mode, int ignored, int n, const char *name);

// Auxiliary chains of detached items (model_malloc_item): which 1 is A, 2 is B.
ItemRecord *aux_chain_first(int which);
// Appends a detached item at the end of the chain.
void aux_chain_append(int which, ItemRecord *item);
// Frees every item of the chain.
void aux_chain_clear(int which);
}

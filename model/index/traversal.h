// Item traversal: the walks of the traversal slots 1..6 of the active
// workspace (travin, travnx) by traversal kind and visibility filter, and
// the selection modes through which the editing routines choose their items.
//
// Traversal kinds: 1 the last n items of the chain; 2 the items after the
// chain mark (the whole chain without a mark); 3 PARTITION; 4 BACKGROUND;
// 5 FOREGROUND, or PARTITION when FOREGROUND yields no item (the walk then
// goes on as kind 3); 6 FOREGROUND; 7 a named index; 9 the chain from its
// first item not in the BUFFER index; 10 the current item of the model and
// the items after it; 12, 13 the auxiliary chains A, B; 14 the item of one
// id. Any other kind visits nothing. Chain walks pass over members of the
// BUFFER index; index walks of kinds 3..7 with a positive "last n" start at
// the n-th last member.
//
// Visibility filter: 0 every item; otherwise only items shown in the current
// occurrence (a submodel is shown whatever its mask while the submodel
// visibility switch is 0; a kind-7 pipe also when another pipe of its run
// is shown); filter 2 also admits an item when another member of its joined
// group is shown.
//
// Contract chosen where callers were written apart: the walk visits items
// whatever their layer; the selection modes test the layer mask, and callers
// that want the layer test of their walk apply layer_is_visible.
#pragma once
#include <vector>

#include "model/store/item_record.h"

struct ModelStack;
struct TraversalSlot;

// Starts a walk on a slot record (any slot: 1..7 of a workspace or one of
// the caller's own). count is the n of kind 1, the name length of kind 7 and
// the id of kind 14; last_n the "last n" of the index kinds. False for a
// named index that does not exist (the slot is then idle).
bool traversal_begin(ModelStack *stack, TraversalSlot *slot, int kind, int last_n, int count, const char *name,
                     int filter);
// The ready item of the walk (null at its end), which becomes the slot's
// current item; the slot then readies the next one.
ItemRecord *traversal_advance(ModelStack *stack, TraversalSlot *slot);
// The items a walk of that kind visits, in walk order, without filter.
bool traversal_items(ModelStack *stack, int kind, int last_n, int count, const char *name,
                     std::vector<ItemRecord *> *items);
// The items a selection mode chooses: 1..7, 9 and 10 as the traversal kinds
// of those numbers (n the count of mode 1 and the name length of mode 7), 8
// the current item of traversal slot n, 14 the item of id n. Items whose
// layer is hidden are left out (layer_is_visible) unless any_layer is set or
// the mode is 14. Other modes choose nothing.
std::vector<ItemRecord *> selection_items(int mode, int n, const char *name, bool any_layer);
// The items a file write takes for a selection: as selection_items, but
// selection 5 (the model) is every item of the workspace's foreground and
// of its partition, in the chain's order, so that items picked into the
// partition are never left out of a saved model or item list.
std::vector<ItemRecord *> written_items(int mode, int n, const char *name);
// Whether a write of selection 5 takes the item of the workspace's chain:
// a member of its foreground or partition not parked in the BUFFER index.
// Asked of every item of a saved model, so kept inline.
inline bool whole_model_writes(const ItemRecord *item) {
    const int32_t word = block_get_int(item->data, item->member_off);
    return !(word & kMemberBuffer) && (word & (kMemberForeground | kMemberPartition));
}
// Whether an item passes a visibility filter.
bool item_passes_filter(const ItemRecord *item, int filter);

// Starts a traversal of user slot 1..6 of the active workspace over kind,
// last n, count / id / name length, name (not copied) and filter; *more 1
// when a first item stands ready. 0 with *error 1 for a slot outside 1..6 or
// a named index that does not exist. A kind that visits nothing succeeds
// with *more 0. travin is its form for plug-ins.
int traversal_start_slot(int slot, int kind, int last_n, int count, const char *name, int filter, int *more,
                         int *error);
// The step of user slot 1..6 (travnx is its form for plug-ins; the outs are
// travnx's).
int traversal_next_in_slot(int slot, int *id, ItemRecord **item, int *type, int *layer, int *joined, int *continues,
                           int *named_count, int *more, int *error);

extern "C" {
// Starts a traversal of slot 1..6 of the active workspace. Arguments: slot,
// kind, last n, count / id / name length, name (not copied), filter, more
// out (1 when a first item stands ready). 0 for a slot outside 1..6 or a
// named index that does not exist. A kind that visits nothing succeeds with
// *more 0.
int travin(const int *slot, const int *kind, const int *last_n, const int *count, const char *name,
           const int *filter, int *more, int *error);
// Returns the ready item of the slot and makes it the slot's current item
// (and the current item of the model), then readies the next. Outs: id,
// item, type (absolute), layer (as stored), joined (1 for a negative type
// code), continues (1 when the item is a kind-7 pipe and the item after it
// is a kind-7 pipe joined to it), the number of named indexes the item is in
// (%VISIBLE% not counted), more. 0 with *error 1 and *more 0 when the slot
// is exhausted or outside 1..6.
int travnx(const int *slot, int *id, ItemRecord **item, int *type, int *layer, int *joined, int *continues,
           int *named_count, int *more, int *error);
}

// ModelStack: the 16 model workspaces ("stacks" of the command language).
// Each owns its item chain (head to tail in creation order), the chain mark,
// the current item, the auxiliary chains A and B, the traversal slots, the
// id counter (101 for the first item), the item last built, the index table
// and the partition switch. One workspace is active; every operation of the
// model database works on it.
//
// Contract chosen where callers were written apart: MUSTK_createStack and
// MUSTK_activateStack take the stack number by pointer, as the exported
// by-reference interface does.
#pragma once
#include "model/store/item_record.h"

const int kStackCount = 16;
const int kFirstItemId = 101;
// Traversal slots 1..6 are reached through the traversal exports; slot 7 is
// the model database's own walk.
const int kTraversalSlotCount = 7;

struct TraversalSlot {
    int kind = 0;                 // traversal kind, 0 when idle
    int filter = 0;               // visibility filter
    void *index = nullptr;        // index walked; null for walks along a chain
    int position = 0;             // cursor inside the index
    ItemRecord *current = nullptr;
    ItemRecord *next = nullptr;
};

struct ModelStack {
    int number = 0;                     // stack number; 0 while not created
    ItemRecord *head = nullptr;         // the item chain
    ItemRecord *tail = nullptr;
    ItemRecord *mark = nullptr;         // chain mark: the tail when it was set
    ItemRecord *current = nullptr;      // current item
    ItemRecord *aux_a = nullptr;        // auxiliary chains of temporary items
    ItemRecord *aux_b = nullptr;
    int next_id = kFirstItemId;
    uint32_t last_built = 0;            // handle of the item the builders made last
    int last_built_id = 0;
    int last_built_type = 0;
    TraversalSlot slots[kTraversalSlotCount + 1];  // 1..7; entry 0 unused
    void *index_table = nullptr;        // named and reserved indexes, made on first use
    int partitions_on = 0;              // new items join PARTITION instead of FOREGROUND
    int modified = 0;                   // the model changed since it was last saved
};

struct ItemList;

// The index layer of the model database (model/index/name_index.h): the entries
// that the hook table below starts with.
int index_enter_committed_item(ModelStack *stack, ItemRecord *item);
void index_table_release(void *table);

// Services of the layers above the item store that it calls. An entry left
// empty means the service is not there: the caller then does without it where
// that is harmless (no index table, no shape layer) and fails otherwise.
struct ModelStoreHooks {
    // A builder has linked a new item at the tail of the active workspace;
    // the index layer enters it into its reserved index. 0 refuses: the
    // builder unlinks and frees the item.
    int (*item_committed)(ModelStack *stack, ItemRecord *item) = index_enter_committed_item;
    // Frees the index table of a workspace that is being reset.
    void (*index_table_free)(void *table) = index_table_release;
    // Selects the shape layer's registry slot of workspace n (1..16).
    void (*shape_registry_select_slot)(int n) = nullptr;
    // The bounding box of a model file (minimum then maximum corner) from its
    // header; 1 done, 0 failed.
    int (*model_file_bbox)(const char *name, int length, double box[6]) = nullptr;
    // The box (minimum then maximum corner) of a solid of the modeller for an
    // instance item: a solid id above 100 names a solid the modeller holds;
    // with 100 or less the solid is read from the named file first (*solid_id
    // then names it), and with 0 or less released again after its box was
    // taken. 1 done, 0 failed.
    int (*solid_bbox)(int *solid_id, const char *name, int length, double box[6]) = nullptr;
    // Merges the items of a model file into the active model with a
    // placement and overrides (submodel_merge); 1 done, 0 failed.
    int (*submodel_merge)(const double origin[3], const double scale[3], const double axes[9], int layer,
                          int scale_flag, int axes_flag, int pen_word, int name_length, const char *name,
                          double box[6], int expand, int option, int *id_out, int *second_out) = nullptr;
    // A submodel item naming the model file (length bytes) was built: the
    // file layer ties the shapes the file carries to the readings of it.
    void (*submodel_referenced)(const char *name, int length) = nullptr;
    // An item is about to be deleted from the workspace: its display lists
    // are dropped and the modeller solid it holds is released.
    void (*item_deleting)(ItemRecord *item) = nullptr;
    // The whole model was deleted: every solid of the modeller is released.
    void (*all_solids_release)() = nullptr;
    // The partitions changed: the display shows them again.
    void (*partitions_refresh)() = nullptr;
    // Transforms a shape-layer item (types 20, 23-26) by a 4 x 4 point
    // matrix (rows); 1 done, 0 failed.
    int (*shape_item_transform)(ItemRecord *item, const double matrix[16]) = nullptr;
    // Writes the items of the list, in order, as a model file at path (the
    // file exists, empty, made by the undo layer); references of generic
    // dimensions go to the file as ordinals. 1 done, 0 failed.
    int (*bookmark_write)(const char *path, ItemList *items) = nullptr;
    // Reads the items of the model file at path as a chain of detached
    // records (model_malloc_item) linked by their next links, the references
    // of generic dimensions left as the file's ordinals. 1 done (*first may
    // be null for a model without items), 0 failed.
    int (*bookmark_read)(const char *path, ItemRecord **first) = nullptr;
};

ModelStoreHooks &model_store_hooks();

// The active workspace, and workspace n (1..16; null outside).
ModelStack *active_stack();
ModelStack *model_stack(int n);

// Appends an item at the tail of the workspace's item chain, or unlinks it
// from that chain (the item's links are cleared). Unlinking moves a chain
// mark on the item to the item before it and clears the current item and
// the traversal-slot entries that name it.
void chain_append(ModelStack *stack, ItemRecord *item);
void chain_unlink(ModelStack *stack, ItemRecord *item);

extern "C" {
// Marks workspace n (1..16) created with number n and makes it active. For a
// number outside 1..16 prints "(E) Stack %d does exist yet." and returns 0.
int MUSTK_createStack(const int *n);
// Makes workspace n active; when it was not created prints "(E) Stack %d does
// exist yet." with n and returns 0.
int MUSTK_activateStack(const int *n);
// The number 1..16 of the active workspace.
int MUSTK_getActiveStack(void);
// Frees the items and index tables of all 16 workspaces and returns them to
// their state at start-up: workspace 1 created and active, the others not
// created.
void MUSTK_resetStacks(void);
// The stack number recorded for workspace n (0 = not created, or n outside 1..16).
int stack_exists(int n);
// The id that the next item built in the active workspace will get.
int next_item_id(void);
// The item the builders made last in the active workspace, null when none.
ItemRecord *get_last_item(void);
// Records that the active model changed.
void model_mark_modified(void);
// How many changes have been recorded since the program started (any
// workspace): the recovery save compares it with its interval.
unsigned model_change_count(void);
}

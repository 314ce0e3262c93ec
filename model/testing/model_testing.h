// Resets, switches and probes of the model database that only tests use:
// the fixtures put the program-wide state back between tests, and the
// tests set the switches no statement sets and read words no statement
// reports.
#ifndef VELKO_MODEL_TESTING_H
#define VELKO_MODEL_TESTING_H

#include <cstddef>
#include <cstdint>
#include <string>

struct ItemList;
struct ItemRecord;

// Probes of the item store: the bytes booked on the detached-item counter,
// the records alive (handles in the table), and the freed chunks waiting
// for requests of size bytes (0 for sizes above 512, which the heap takes).
size_t model_item_bytes_in_use();
size_t item_records_alive();
size_t model_free_chunks(size_t size);
// The n-th allocation or reallocation of the item store from now (n >= 1)
// fails as if memory were exhausted; 0 cancels a pending failure.
void model_alloc_fail_after(int n);

// The program switches and the layer state as at start-up.
void program_switches_reset();
void layer_state_reset();

// The keep-occurrence pair: while both are on, clearing an item's
// occurrence bit is skipped.
void set_keep_occurrence(int first, int second);

// The user words of a custom item (0 words for other types; word k outside
// them reads 0).
int custom_word_count(const ItemRecord *item);
int32_t custom_word(const ItemRecord *item, int k);

// The hundredths switch of time_text (0 at start).
void set_time_hundredths(int on);

// The bookmarks of the active workspace: their number, the position (0 the
// oldest) of the one for the current state (-1 with none), and the file of
// bookmark k (empty when there is none).
int undo_bookmark_count();
int undo_position();
std::string undo_bookmark_path(int k);

// The tee list of the hidden-line pass while it lives (null otherwise).
ItemList *tee_list();

// The switch that gives the items of an expanded submodel the layer of the
// submodel (on from start-up; no statement sets it).
void set_submodel_layer_switch(int on);
// The current model file name the spill of an item-list read forms its
// part names from (the last part's name after a spill).
const char *current_model_file_name();
// The model-file layer as at start-up: the kept BREP texts, the loader
// state and the submodel-layer switch; the temporary BREP file is deleted.
void model_files_reset();

#endif

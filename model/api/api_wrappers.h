// The by-reference wrappers of model-database operations that plug-ins do
// not see: pending attributes, taking back the chain's tail, partitions and
// the reserved indexes, named indexes, list exchange, deleting by id and
// the file routines (model files, item-list text files). Each dereferences
// its arguments and, where it has an error flag, sets it to 1 when the
// routine returned 0.
#pragma once

#include "model/build/pending_attrs.h"

struct ItemList;

extern "C" {
// The attribute words the next created items carry (pending_attrs_set).
int pending_attrs_set_ref(const int *name_switch, const int *name_length, const char *name,
                          const int *numbering_switch, const int *number, const int *sequence_switch,
                          const int *sequence, const int *text_switch, const int *text_lengths,
                          const char (*texts)[kPendingTextBytes], int *error);
// chain_take_last and chain_truncate.
int chain_take_last_ref(const int *type, const int *count, const int *point_count, const int *array,
                        double point[3], int *error);
int chain_truncate_ref(const int *id, int *lower_bound, int *tail_id, int *error);
// Partitions and the reserved indexes (model/index/partitions.h).
int foreground_to_partition_ref(int *error);
int partition_step_ref(const int *count, int *result, int *error);
int partition_step_back_ref(const int *count, int *result, int *error);
int background_append_ref(const int *flag, int *error);
int background_foreground_swap_ref(int *error);
int background_to_foreground_ref(int *error);
int partition_foreground_swap_ref(int *error);
int partition_unjoin_ref(int *error);
int partition_plain_check_ref(int *error);
// *result := 1 when PARTITION, BACKGROUND and FOREGROUND have no members.
int reserved_indexes_empty_ref(int *result);
int index3_purge_ref(int *error);
// Named indexes: removal (succeeds without an index table when flag is
// set) and their names one by one (first 1 starts over; %VISIBLE% skipped).
int named_index_remove_ref(const char *name, const int *length, const int *flag, int *error);
int named_index_next_ref(const int *first, char name[16], int *length, int *error);
// A new list with the members of the reserved index that holds the item,
// from the item on; *flag tells BACKGROUND or FOREGROUND.
int item_index_list_ref(const int *id, ItemList **list, int *flag, int *error);
// The items of list 2 in the places of those of list 1.
int items_exchange_ref(ItemList **list1, ItemList **list2, int *error);
// free_item_by_number.
int item_delete_ref(const int *id, int *error);
// submodel_self_load and model_points_read (model/model_files/model_file_write.h,
// model/model_files/model_file_points.h).
int submodel_self_load_ref(const int *mode, const int *n, const char *index_name, const int *file_length,
                           const char *file_name, const int *size_flag, int *self_count, int *byte_count,
                           int *error);
// The item-list text files (model/model_files/item_list_file.h): reading one into the
// model, and writing the items of a selection mode as one.
int ascii_list_read_ref(const char *name, const int *length, int *error);
int ascii_list_write_ref(const int *selection, const int *n, const char *list, const char *name,
                         const int *name_length, const int *first, const int *last, const int *header_integer,
                         const char header_text[8], int *error);
int model_points_read_ref(const char *name, const int *length, const int *first, const int *last,
                          const int *origin_flag, const double origin[3], const int *scale_flag, const double scale[3],
                          const int *axes_flag, const double axes[9], int *array, int *count, int *error);
}

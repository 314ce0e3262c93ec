// The by-reference wrappers of model-database operations (see
// model/api/api_wrappers.h): each a dereference, one call and the error flag.
#include "model/api/api_wrappers.h"

#include "model/api/api_error_flag.h"
#include "model/store/item_chain.h"
#include "model/model_files/item_list_file.h"
#include "model/store/list_commit.h"
#include "model/model_files/model_file_points.h"
#include "model/model_files/model_file_write.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"

extern "C" {

// The scalar pointers are all dereferenced, also those whose switch is off, so each must point to
// a readable integer. The text lengths and texts are arrays and pass through as pointers.
int pending_attrs_set_ref(const int *name_switch, const int *name_length, const char *name,
                          const int *numbering_switch, const int *number, const int *sequence_switch,
                          const int *sequence, const int *text_switch, const int *text_lengths,
                          const char (*texts)[kPendingTextBytes], int *error) {
    pending_attrs_set(*name_switch, *name_length, name, *numbering_switch, *number, *sequence_switch, *sequence,
                      *text_switch, text_lengths, texts);
    *error = 0;
    // No failure is reported from here: the flag is always cleared and the result is always 1.
    return 1;
}

// Like most wrappers here, it passes inputs by value and lets the routine write its outputs into
// the caller's storage. A result of 0 from the routine becomes error flag 1 through flag_result.
int chain_take_last_ref(const int *type, const int *count, const int *point_count, const int *array,
                        double point[3], int *error) {
    return flag_result(chain_take_last(*type, *count, *point_count, *array, point), error);
}

int chain_truncate_ref(const int *id, int *lower_bound, int *tail_id, int *error) {
    return flag_result(chain_truncate(*id, lower_bound, tail_id), error);
}

int foreground_to_partition_ref(int *error) { return flag_result(foreground_to_partition(), error); }

// The count is read once and handed over by value, while result goes on as a pointer;
// partition_step_back_ref has the same form for the other direction.
int partition_step_ref(const int *count, int *result, int *error) {
    return flag_result(partition_step(*count, result), error);
}

int partition_step_back_ref(const int *count, int *result, int *error) {
    return flag_result(partition_step_back(*count, result), error);
}

int background_append_ref(const int *flag, int *error) { return flag_result(background_append(*flag), error); }

int background_foreground_swap_ref(int *error) { return flag_result(background_foreground_swap(), error); }

int background_to_foreground_ref(int *error) { return flag_result(background_to_foreground(), error); }

int partition_foreground_swap_ref(int *error) { return flag_result(partition_foreground_swap(), error); }

int partition_unjoin_ref(int *error) { return flag_result(partition_unjoin(), error); }

int partition_plain_check_ref(int *error) { return flag_result(partition_plain_check(), error); }

// There is no error flag because 0 is an ordinary answer here, meaning that at least one of the
// reserved indexes has members. The answer is delivered both in *result and as the return value.
int reserved_indexes_empty_ref(int *result) {
    *result = reserved_indexes_empty();
    return *result;
}

int index3_purge_ref(int *error) { return flag_result(index3_purge(), error); }

// The name travels with an explicit length, which is dereferenced here, so the pointer must be
// valid.
int named_index_remove_ref(const char *name, const int *length, const int *flag, int *error) {
    return flag_result(named_index_remove(name, *length, *flag), error);
}

int named_index_next_ref(const int *first, char name[16], int *length, int *error) {
    return flag_result(named_index_next(*first, name, length), error);
}

// The address of the caller's list pointer is passed on undereferenced so that the routine can
// store the new list there.
int item_index_list_ref(const int *id, ItemList **list, int *flag, int *error) {
    return flag_result(item_index_list(*id, list, flag), error);
}

// Unlike item_index_list_ref this one dereferences the list addresses, because both lists must
// exist already; neither address may be null.
int items_exchange_ref(ItemList **list1, ItemList **list2, int *error) {
    return flag_result(items_exchange(*list1, *list2), error);
}

int item_delete_ref(const int *id, int *error) { return flag_result(free_item_by_number(*id), error); }

// The file name comes with its length, whereas the index name has no length argument. Both counts
// are outputs that submodel_self_load receives as pointers.
int submodel_self_load_ref(const int *mode, const int *n, const char *index_name, const int *file_length,
                           const char *file_name, const int *size_flag, int *self_count, int *byte_count,
                           int *error) {
    return flag_result(
        submodel_self_load(*mode, *n, index_name, *file_length, file_name, *size_flag, self_count, byte_count),
        error);
}

int ascii_list_read_ref(const char *name, const int *length, int *error) {
    return flag_result(item_list_read(name, *length), error);
}

// The selection, the lengths, the range and the header integer go by value; list and header_text
// are handed on as pointers and are not examined here.
int ascii_list_write_ref(const int *selection, const int *n, const char *list, const char *name,
                         const int *name_length, const int *first, const int *last, const int *header_integer,
                         const char header_text[8], int *error) {
    return flag_result(item_list_write(*selection, *n, list, name, *name_length, *first, *last, *header_integer,
                                       header_text),
                       error);
}

// The origin, scale and axes arrays are passed on whatever their flags say and are not read here;
// the flags themselves are dereferenced, so they must be valid in every call.
int model_points_read_ref(const char *name, const int *length, const int *first, const int *last,
                          const int *origin_flag, const double origin[3], const int *scale_flag, const double scale[3],
                          const int *axes_flag, const double axes[9], int *array, int *count, int *error) {
    return flag_result(model_points_read(name, *length, *first, *last, *origin_flag, origin, *scale_flag, scale,
                                         *axes_flag, axes, array, count),
                       error);
}

}  // extern "C"

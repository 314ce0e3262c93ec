// The by-reference exports over item lists, deletion, partitions, model-file
// marks, byte swapping, polygon operations and the date text, and the hook
// table through which the interface reaches the display layer.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "kernel/containers/bytes.h"
#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/api/api_model_ops.h"
#include "model/store/item_chain.h"
#include "model/store/item_list.h"
#include "model/model_files/model_file_format.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"

ApiDisplayHooks &api_display_hooks() {
    static ApiDisplayHooks hooks;
    return hooks;
}

extern "C" {

ItemList *liscre(ItemList **list) {
    *list = list_create();
    return *list;
}

int lislen(ItemList **list, int *count) {
    *count = list_length(*list);
    return *count;
}

int lisdel(ItemList **list) { return list_delete(*list); }

int dlitem(const int *mode, const int *ignored, const int *count, const char *name, int *error) {
    *error = 0;
    int result = items_delete_by_mode(*mode, *ignored, *count, name);
    if (result == 0) *error = 1;
    return result;
}

int paron(int *error) {
    *error = 0;
    int result = partition_on();
    if (result == 0) *error = 1;
    return result;
}

// The operands are item selectors (-id or a traversal slot).
int polygon_operation_items(int operand1, int operand2, int operation, ItemList **result1, ItemList **result2,
                            int *error) {
    *error = 0;
    ItemRecord *first = item_by_selector(operand1);
    ItemRecord *second = item_by_selector(operand2);
    int result = 0;
    if (!first || !second) {
        print_message_by_value(16, 18);
    } else {
        result = api_display_hooks().polygon_operation(first, second, operation, result1, result2);
    }
    if (result == 0) *error = 1;
    return result;
}

int polyop(const int *operand1, const int *operand2, const int *operation, ItemList **result1,
           ItemList **result2, int *error) {
    return polygon_operation_items(*operand1, *operand2, *operation, result1, result2, error);
}

int modval(const int *word, int *layout, int *swapped, int *error) {
    *error = 0;
    int result = model_mark_layout(*word, layout, swapped);
    if (result == 0) *error = 1;
    return result;
}

void swbyte(void *buffer, const int *size, const int *count) { swap_bytes_array(buffer, *size, *count); }

// Short form "dd-mm-yyyy"; with *length 2 on entry the long form
// "Www Mmm dd, yyyy". *length := the characters written; also the result.
int getdat(char *text, int *length) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    if (*length == 2) {
        char stamp[32];
        asctime_r(&local, stamp);  // "Www Mmm dd hh:mm:ss yyyy\n"
        size_t n = std::strlen(stamp);
        if (n > 0 && stamp[n - 1] == '\n') stamp[--n] = '\0';
        std::snprintf(buffer, sizeof buffer, "%.10s,%s", stamp, n >= 5 ? stamp + n - 5 : "");
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    }
    int n = static_cast<int>(std::strlen(buffer));
    std::memcpy(text, buffer, n);
    *length = n;
    return n;
}

}  // extern "C"

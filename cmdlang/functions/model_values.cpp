// The expression values that come from the model layer: memory use, index
// counts, item inquiries and model-file headers.
#include "cmdlang/functions/model_values.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "cmdlang/functions/item_inquiries.h"
#include "kernel/state/flags.h"
#include "model/api/api_inquiry.h"
#include "model/index/index_counts.h"
#include "model/model_files/model_file_read.h"
#include "model/model_files/model_file_stamp.h"
#include "model/public/velko_api.h"

namespace {

// The name without the comma that ends it.
std::string plain_name(const char *name) {
    // A null name becomes the empty text. "A.mod,X" gives "A.mod", and a name without a comma
    // stays whole.
    std::string text = name ? name : "";
    const size_t comma = text.find(',');
    if (comma != std::string::npos) text.resize(comma);
    return text;
}

}  // namespace

int mv_memory_percent(double *percent) {
    int used = 0, free_bytes = 0, limit = 0;
    // Only used and limit enter the result; free_bytes is there because inqmem fills three values.
    // A limit of 0 or less gives 0 percent instead of a division by zero.
    inqmem(&used, &free_bytes, &limit);
    *percent = limit > 0 ? double(used) * 100.0 / double(limit) : 0.0;
    return 1;
}

int mv_index_count(const char *name, int *count) {
    *count = index_count_by_name(name);
    return 1;
}

int mv_item_values(int chain, int n, double *values, int capacity, int *count) {
    // Fourteen is the most that inquire_item_values delivers, so the answer is taken here first
    // and the caller's array may be smaller.
    double found[14];
    const int status = inquire_item_values(chain, n, count, found);
    // The count is cut before the copy, so values is never overrun: 14 found values with capacity
    // 10 copy 10 and report 10. On failure the count is 0 and nothing is copied.
    if (*count > capacity) *count = capacity;
    std::copy(found, found + *count, values);
    return status;
}

int mv_item_points(int chain, int n, double (*points)[3], int capacity, int *count) {
    return inquire_item_points(chain, n, count, points, capacity);
}

int mv_item_texts(int chain, int n, char pieces[4][133]) {
    // The lengths are dropped, since the pieces end with a zero byte and callers can measure them.
    int lengths[4];
    return inquire_item_texts(chain, n, lengths, pieces);
}

int mv_item_attribute(int chain, int n, char *text) {
    int length = 0, status = 0;
    inquire_item_attribute(chain, n, text, &length, &status);
    return status;
}

int mv_item_index_name(int chain, int n, char *text) {
    int length = 0, status = 0;
    inquire_item_index_name(chain, n, text, &length, &status);
    return status;
}

int mv_item_text(int n, char *text) {
    int length = 0, status = 0;
    inquire_item_text(kChainPartition, n, text, &length, &status);
    return status;
}

int mv_model_file_version(const char *name, char *text) {
    text[0] = 0;
    const std::string file = plain_name(name);
    // Two characters and the closing zero. All three bytes are copied below, so text needs room
    // for at least 3.
    char version[3] = {};
    if (!model_file_version(file.c_str(), version)) return 0;
    std::memcpy(text, version, 3);
    return 1;
}

int mv_model_file_description(const char *name, char *text) {
    char field[16];
    int length = 0;
    const int found = model_file_description(name, field, &length);
    // A length outside 0..16 is taken as no description, which keeps the copy inside field. The
    // closing zero goes behind the last character, so text needs 17 bytes for a full field.
    if (length < 0 || length > 16) length = 0;
    std::memcpy(text, field, size_t(length));
    text[length] = 0;
    return found;
}

int mv_model_file_stamp(const char *name, int which, char *text) {
    const std::string file = plain_name(name);
    const int length = int(file.size());
    int text_length = 0, status = 0;
    if (which == 1) model_file_date(file.c_str(), &length, text, &text_length, &status);
    else model_file_time(file.c_str(), &length, text, &text_length, &status);
    // The closing zero is set at the reported length only after success and for 1..132 characters.
    // In every other case it goes to position 0 and the text is empty.
    text[status == 0 && text_length > 0 && text_length <= 132 ? text_length : 0] = 0;
    return status == 0;
}

int mv_model_file_size(const char *name, double low[3], double high[3]) {
    const std::string file = plain_name(name);
    if (model_file_bbox(file.c_str(), int(file.size()), low, high)) return 1;
    // Status 3 is set only on failure; a successful read leaves the status word as it was.
    set_last_status(3);
    return 0;
}

// The short description a model file carries in its point records: the
// record numbered -1 holds eight characters of text in place of its
// coordinates. Read from the first 50 words of the file alone.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kernel/file_layer/word_files.h"
#include "model/api/api_inquiry.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_read.h"

namespace {

const int kDescriptionTextBytes = 16;
const int kDescriptionHeaderBytes = 200;  // 50 words

int32_t word_at(const unsigned char *bytes, size_t at, int swap) {
    int32_t word;
    std::memcpy(&word, bytes + at, 4);
    return swap ? swap_word(word) : word;
}

}  // namespace

// The eight-character field of the description record, or null when the
// header has none: records start behind the record count, each a number
// and three reals (singles in layout 9).
const unsigned char *model_description_field(const unsigned char *header, int got) {
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (got < 4) return nullptr;
    std::memcpy(&mark, header, 4);
    if (!model_mark_layout(mark, &layout, &swap)) return nullptr;
    const size_t width = layout == 9 ? 4 : 8;
    const size_t count_at = layout >= 11 ? kHeaderCountAt : 6 * width + 4;
    const size_t record_at = count_at + 4, field_at = record_at + (layout == 9 ? 8 : 12);
    if (field_at + 8 > size_t(got)) return nullptr;
    if (word_at(header, count_at, swap) < 1 || word_at(header, record_at, swap) != -1) return nullptr;
    return header + field_at;
}

extern "C" {

int model_file_description(const char *name, char text[16], int *length) {
    std::memset(text, ' ', kDescriptionTextBytes);
    int name_length = 0;
    while (name_length < 1024 && name[name_length] && name[name_length] != ',') ++name_length;
    unsigned char header[kDescriptionHeaderBytes];
    int got = 0, unit = 0;
    if (name_length > 0 && model_file_open_read(name, name_length, &unit) == 0) {
        int want = kDescriptionHeaderBytes;
        got = mf_read_bytes(unit, header, want);
        model_closfile(unit);
    }
    const unsigned char *field = got > 0 ? model_description_field(header, got) : nullptr;
    int n = 0;
    if (field) {
        while (n < 8 && field[n] != ' ') ++n;
    }
    if (n == 0) {
        text[0] = text[1] = '*';
        *length = 2;
        return 0;
    }
    std::memcpy(text, field, size_t(n));
    *length = n;
    return 1;
}

}  // extern "C"

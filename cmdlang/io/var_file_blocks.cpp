// The block buffer of the variable files, byte-order detection, the record
// sizes of the current layout, and the reading of a block from a unit.
#include <cstdint>
#include <cstring>
#include <string>

#include "cmdlang/io/var_file_records.h"
#include "kernel/containers/bytes.h"
#include "kernel/file_layer/word_files.h"

VarFileBuffer &var_file_buffer() {
    static VarFileBuffer b;
    return b;
}

int var_record_max_words(int kind) {
    static const int max_words[7] = {0, 19, 150, 23, 20, 151, 24};
    return kind >= 1 && kind <= 6 ? max_words[kind] : 0;
}

int var_kind_group(int kind) {
    switch (kind) {
    case 1: case 4: return 1;
    case 2: case 5: return 2;
    case 3: case 6: return 3;
    default: return 0;
    }
}

std::string var_record_label(const VarFileRecord &r) {
    if (r.kind >= 4) return r.name + "[" + std::to_string(r.index) + "]";
    return r.name;
}

int var_buffer_word(int i) {
    int w = var_file_buffer().words[i];
    if (var_file_buffer().swapped) {
        const int width = 4, count = 1;
        swap_bytes_array(&w, width, count);
    }
    return w;
}

double var_buffer_real(int i, int words_per_real) {
    VarFileBuffer &b = var_file_buffer();
    if (words_per_real == 1) {
        float f = 0;
        int w = var_buffer_word(i);
        std::memcpy(&f, &w, sizeof f);
        return double(f);
    }
    unsigned char bytes[8];
    std::memcpy(bytes, &b.words[i], 8);
    if (b.swapped) {
        const int width = 8, count = 1;
        swap_bytes_array(bytes, width, count);
    }
    double d = 0;
    std::memcpy(&d, bytes, sizeof d);
    return d;
}

int var_read_block(const int *unit) {
    VarFileBuffer &b = var_file_buffer();
    std::memset(b.words, 0, sizeof b.words);
    const int count = kVarBlockWords;
    return mfread(*unit, b.words, count) == kVarBlockWords ? 1 : 0;
}

int var_read_first_block(const int *unit, const char *file_name, int name_length) {
    VarFileBuffer &b = var_file_buffer();
    b.swapped = 0;
    b.legacy_float = 0;
    const std::string name(file_name ? file_name : "", size_t(name_length > 0 ? name_length : 0));
    if (!var_read_block(unit)) {
        var_file_message(2, 16, name.c_str(), 1);
        return 0;
    }
    for (int swapped = 0; swapped <= 1; ++swapped) {
        b.swapped = swapped;
        const int mark = var_buffer_word(0);
        if (mark == kVarFileMark || mark == kVarLegacyDoubleMark || mark == kVarLegacyFloatMark) {
            b.legacy_float = mark == kVarLegacyFloatMark;
            return mark;
        }
    }
    b.swapped = 0;
    var_file_message(2, 16, name.c_str(), 1);
    return 0;
}

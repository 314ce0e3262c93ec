// The older fixed layout of the variable files, read only: X, Y, Z and
// V1..V100 in the first block, S1..S100 as lengths and positions in a text
// area of 4096 bytes, P1..P200 in point blocks; reals as doubles or, in the
// float variant, as floats.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/io/var_file_records.h"
#include "kernel/file_layer/word_files.h"

namespace {

constexpr int kNumericSlots = 103;
constexpr int kStrings = 100;
constexpr int kPoints = 200;
constexpr int kTextAreaWords = 1024;

int words_per_real() { return var_file_buffer().legacy_float ? 1 : 2; }

std::string slot_name(int slot) {
    if (slot <= 3) return std::string(1, "XYZ"[slot - 1]);
    return "V" + std::to_string(slot - 3);
}

// Reads count words that follow in the file; 1 when all were there.
int read_words(const int *unit, std::vector<int> &words, int count) {
    words.assign(size_t(count), 0);
    return mfread(*unit, words.data(), count) == count ? 1 : 0;
}

int word_of(const std::vector<int> &words, int i) {
    int w = words[size_t(i)];
    if (var_file_buffer().swapped) {
        unsigned char b[4];
        std::memcpy(b, &w, 4);
        std::swap(b[0], b[3]);
        std::swap(b[1], b[2]);
        std::memcpy(&w, b, 4);
    }
    return w;
}

// The sections after the first block: strings and points. Each visit
// returns false to stop. A short read ends the walk silently; a text
// outside its area ends it with (2,16).
template <class Visit>
void walk_sections(const int *unit, const std::string &file_name, Visit visit) {
    std::vector<int> head, area;
    if (!read_words(unit, head, 201) || !read_words(unit, area, kTextAreaWords)) return;
    const char *bytes = reinterpret_cast<const char *>(area.data());
    for (int n = 1; n <= kStrings; ++n) {
        const int length = word_of(head, n), position = word_of(head, 100 + n);
        if (length == 0) continue;
        if (length < 0 || length > kVarTextMax132 || position < 1 || position - 1 + length > kTextAreaWords * 4) {
            var_file_message(2, 16, file_name.c_str(), 1);
            return;
        }
        VarFileRecord r;
        r.kind = 2;
        r.name = "S" + std::to_string(n);
        r.text.assign(bytes + position - 1, size_t(length));
        if (!visit(r)) return;
    }
    const int per_real = words_per_real();
    const int per_block = per_real == 2 ? 42 : 85;
    int p = 1;
    while (p <= kPoints) {
        if (!var_read_block(unit)) return;
        for (int k = 0; k < per_block && p <= kPoints; ++k, ++p) {
            VarFileRecord r;
            r.kind = 3;
            r.name = "P" + std::to_string(p);
            for (int i = 0; i < 3; ++i) r.value[i] = var_buffer_real((3 * k + i) * per_real, per_real);
            if (!visit(r)) return;
        }
    }
}

VarFileRecord numeric_slot(int slot) {
    VarFileRecord r;
    r.kind = 1;
    r.name = slot_name(slot);
    r.value[0] = var_buffer_real(2 + (slot - 1) * words_per_real(), words_per_real());
    return r;
}

}  // namespace

// The record of a name of the fixed layout (X, Y, Z, V<n>, S<n>, P<n>);
// the first block is in the buffer. 1 when found.
int var_legacy_find(const int *unit, const std::string &wanted, int group, VarFileRecord *found) {
    std::string name = wanted;
    for (char &c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (group == 1) {
        int slot = 0;
        if (name == "X" || name == "Y" || name == "Z") slot = name[0] - 'X' + 1;
        if (name.size() >= 2 && name.size() <= 4 && name[0] == 'V' &&
            name.find_first_not_of("0123456789", 1) == std::string::npos) {
            const int n = std::atoi(name.c_str() + 1);
            if (n >= 1 && n <= 100) slot = n + 3;
        }
        if (!slot) return 0;
        *found = numeric_slot(slot);
        return 1;
    }
    int hit = 0;
    walk_sections(unit, "", [&](const VarFileRecord &r) {
        if (var_kind_group(r.kind) != group || r.name != name) return true;
        *found = r;
        hit = 1;
        return false;
    });
    return hit;
}

extern "C" void var_file_read_legacy(const int *unit, const char *file_name, int name_length, int all,
                                     int level_copy) {
    const std::string name(file_name ? file_name : "", size_t(name_length > 0 ? name_length : 0));
    for (int slot = 1; slot <= kNumericSlots; ++slot) var_load_record(numeric_slot(slot), all, level_copy, 0);
    walk_sections(unit, name, [&](const VarFileRecord &r) {
        var_load_record(r, all, level_copy, 0);
        return true;
    });
}

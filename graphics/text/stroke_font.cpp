// The font table and the .FNT reader (graphics/text/stroke_font.h).
#include "graphics/text/stroke_font.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "platform/real_paths.h"
#include "platform/shipped_files.h"

#ifndef VELKO_FONT_DIR
// Used only when the build defines no folder; being relative, it resolves against the current
// working directory.
#define VELKO_FONT_DIR "data/fonts"
#endif

namespace {

const int kMaxNameLength = 255;

std::string upper(std::string s) {
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Case is ignored and ".FNT" may stand anywhere in the name, so "roman.fnt" and "ROMAN.FNT.OLD"
// both count as stroke fonts.
bool is_stroke_font_name(const std::string &name) { return upper(name).find(".FNT") != std::string::npos; }

// The word at position k of a little-endian byte image.
int32_t word_at(const std::vector<char> &bytes, size_t k) {
    uint32_t w = 0;
    // Joining from the highest byte down makes the result independent of the host's byte order: 67
    // 12 00 00 (hex) gives 0x1267, which is 4711.
    for (int b = 3; b >= 0; --b) w = w << 8 | uint8_t(bytes[4 * k + size_t(b)]);
    return int32_t(w);
}

// The host path a font name opens under: absolute names as they are, others
// through the file layer's resolver, then in the program's font folder.
std::string font_host_path(const std::string &name) {
    std::string path = velko::layer_search_path(name);
    std::ifstream probe(path, std::ios::binary);
    if (probe) return path;
    const std::string in_folder = default_font_folder() + "/" + name;
    std::ifstream second(in_folder, std::ios::binary);
    // When neither place opens, the resolver's path is returned, so the later read fails on that
    // path and supplies the status.
    return second ? in_folder : path;
}

std::string absolute(const std::string &path) {
    std::string real;
    return velko::real_path(path, &real) ? real : path;
}

// Places words at word position start (1-based) of the glyph buffer,
// growing it; false when it cannot grow (the buffer is then unchanged).
bool place_words(int start, const std::vector<int32_t> &words) {
    std::vector<int32_t> &buffer = font_table().glyph_buffer;
    const size_t end = size_t(start - 1) + words.size();
    try {
        // The buffer only grows, and growing may move it, so pointers taken earlier from font_area
        // must not be used after a load. Start 301 with 300 words needs 600 words.
        if (buffer.size() < end) buffer.resize(end);
    } catch (const std::bad_alloc &) {
        return false;
    }
    std::copy(words.begin(), words.end(), buffer.begin() + (start - 1));
    return true;
}

void report_damaged(const std::string &name, const std::string &why) {
    vel_printf("(E) Font file %s refused: %s\n", name.c_str(), why.c_str());
}

}  // namespace

FontTable &font_table() {
    static FontTable table;
    return table;
}

std::string default_font_folder() {
    char *setting = vel_getenv("VELKO_FONT_DIR");
    std::string folder = setting ? setting : "";
    std::free(setting);
    if (!folder.empty()) return folder;
    // The fonts shipped with the program (an installed tree or the build
    // tree's share/velko), else those of the source tree it was built from.
    const std::string shipped = velko::shipped_file("fonts");
    return shipped.empty() ? std::string(VELKO_FONT_DIR) : shipped;
}

// words is filled only after every check has passed and is empty on failure; why is set only
// together with the damaged status.
int read_font_file(const std::string &path, std::vector<int32_t> *words, std::string *why) {
    words->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return errno == ENOENT ? kFileNotFound : kFileNoAccess;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 4 * size_t(kFontHeaderWords)) {
        *why = "shorter than its index";
        return kFontStatusDamaged;
    }
    if (word_at(bytes, 0) != kFontMagic) {
        *why = "not a stroke font (no magic number 4711)";
        return kFontStatusDamaged;
    }
    const int32_t n = word_at(bytes, 1), grid = word_at(bytes, 2);
    // The size check above keeps this subtraction from wrapping. A file of 1040 bytes has 260
    // words, 259 of them header, so n may be 0 or 1.
    if (n < 0 || size_t(n) > bytes.size() / 4 - kFontHeaderWords) {
        *why = "shorter than its header says";
        return kFontStatusDamaged;
    }
    if (grid < 1 || grid > 255) {
        *why = "its glyph grid is not 1 to 255";
        return kFontStatusDamaged;
    }
    for (int c = 0; c < kFontIndexWords; ++c) {
        const int32_t position = word_at(bytes, 3 + size_t(c));
        // Entries are 1-based byte positions in the stroke data and 0 means no glyph, so 4n itself
        // is still valid: with n = 1 the range is 0 to 4.
        if (position < 0 || position > 4 * n) {
            *why = "glyph " + std::to_string(c) + " lies past its stroke data";
            return kFontStatusDamaged;
        }
    }
    // Bytes behind the promised n words are accepted but not kept.
    words->resize(size_t(kFontHeaderWords + n));
    for (size_t k = 0; k < words->size(); ++k) (*words)[k] = word_at(bytes, k);
    return 0;
}

// The result points into the glyph buffer and owns nothing, so fetch it anew after each load. An
// area without a full header gives grid 0, which choose_area turns into device text.
FontArea font_area(int area) {
    const FontTable &t = font_table();
    FontArea a;
    const int start = area == 1 ? t.resident_start : t.cache_start;
    const int count = area == 1 ? t.resident_words : t.cache_words;
    if (count < kFontHeaderWords) return a;
    const int32_t *w = t.glyph_buffer.data() + (start - 1);
    a.grid = w[2];
    a.index = w + 3;
    a.strokes = reinterpret_cast<const uint8_t *>(w + kFontHeaderWords);
    a.stroke_bytes = 4 * w[1];
    return a;
}

extern "C" {

void font_load_glyphs(int slot, int area, int *status) {
    FontTable &t = font_table();
    if ((area != 1 && area != 2) || slot < 1 || slot > kStrokeFontSlots || t.names[slot].empty()) {
        *status = -1;
        return;
    }
    std::vector<int32_t> words;
    std::string why;
    *status = read_font_file(t.names[slot], &words, &why);
    // Nothing in the table has changed yet, so a failed read leaves both areas and the slot's name
    // as they were.
    if (*status != 0) return;
    const int start = area == 1 ? t.resident_start : t.cache_start;
    if (!place_words(start, words)) {
        vel_printf("Cannot reallocate memory for font load\n");
        print_message_by_value(2, 5);
        t.names[slot].clear();
        *status = kFontStatusNoMemory;
        return;
    }
    if (area == 1) {
        t.resident_words = int(words.size());
        // A resident font of 300 words at position 1 puts the cache at 301. The new font may have
        // overwritten the cached one, so the cache is also marked empty.
        t.cache_start = t.resident_start + t.resident_words;
        t.cache_words = 0;
        if (t.cached_slot > 0) t.cached_slot = -1;
    } else {
        // cached_slot is left to the caller; choose_area records it once the status is known.
        t.cache_words = int(words.size());
    }
}

void load_font_file(const int *slot, const char *name, const int *length, int *status) {
    FontTable &t = font_table();
    *status = -1;
    if (*slot < 1 || *slot > kStrokeFontSlots || *length < 1) return;
    const std::string given(name, size_t(std::min(*length, kMaxNameLength)));
    if (!is_stroke_font_name(given)) {
        // Face names are cut to 95 bytes; no file is opened for them.
        t.names[*slot] = upper(given).substr(0, kFontNameBytes - 1);
        *status = 0;
    } else {
        const std::string path = font_host_path(given);
        std::vector<int32_t> words;
        std::string why;
        *status = read_font_file(path, &words, &why);
        if (*status == kFontStatusDamaged) report_damaged(given, why);
        // On failure the slot keeps its previous name.
        if (*status != 0) return;
        t.names[*slot] = absolute(path);
        // Slot 1 is loaded here because choose_area loads only slots above 1 and takes the
        // resident area as it finds it.
        if (*slot == 1) {
            font_load_glyphs(*slot, 1, status);
        }
    }
    // The slot may now name another font, so the cached glyphs are stale; -1 makes choose_area
    // load them again at the next use.
    if (*status == 0 && *slot == t.cached_slot) t.cached_slot = -1;
}

void font_table_list(void) {
    const FontTable &t = font_table();
    int current = 0;
    get_current_font(&current);
    for (int slot = 1; slot <= t.slot_count && !paged_output_stopped(); ++slot) {
        if (t.names[slot].empty()) continue;
        std::string line = std::to_string(slot);
        line.insert(0, line.size() < 3 ? 3 - line.size() : 0, ' ');
        // The file's own name: the folder is the program's or the user's.
        line += " " + t.names[slot].substr(t.names[slot].find_last_of('/') + 1);
        // The current font number counts from 0 and slots from 1, so font 1 marks slot 2.
        if (slot == current + 1) line += " *";
        message_line_out(line.c_str(), int(line.size()));
    }
}

void load_startup_font(void) {
    char value[kSettingValueMax + 1] = {};
    int length = 0;
    config_get_value("config", "VelkoFontFile", 0, value, &length, 0);
    std::string name = length > 0 ? std::string(value, size_t(length)) : default_font_folder() + "/velko.fnt";
    const int slot = 1, n = int(name.size());
    int status = 0;
    load_font_file(&slot, name.c_str(), &n, &status);
    // A damaged file was already reported by load_font_file, so it is left out here to avoid a
    // second message.
    if (status != 0 && status != kFontStatusDamaged) report_error_code(name.c_str(), n, status, 2);
}
}

// The stroke fonts: the .FNT file format (StrokeFontFile) and the font
// table (FontTable) of 16 slots with its glyph buffer, a resident area for
// the font of slot 1 and one cache area shared by the other stroke fonts.
// A slot names either a .FNT file (by its absolute path) or a device font
// face (any other name, kept upper-cased). Every exported argument passes by
// pointer.
//
// A .FNT file is read whole and checked before any of it is used: the magic
// number, the length its header promises, and every glyph index against the
// stroke data, so that drawing never reads past a glyph's data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kFontMagic = 4711;
constexpr int kFontIndexWords = 256;
constexpr int kFontHeaderWords = 3 + kFontIndexWords;  // magic, n, grid, index
constexpr int kStrokeFontSlots = 16;
constexpr int kFontNameBytes = 96;
constexpr int kFontStatusDamaged = 6;
constexpr int kFontStatusNoMemory = 11;

// A loaded font as the glyph drawers read it.
struct FontArea {
    int grid = 0;                  // G: a glyph cell is G x G grid units
    const int32_t *index = nullptr;  // 256 glyph index words
    const uint8_t *strokes = nullptr;  // stroke data
    int stroke_bytes = 0;          // 4n
};

struct FontTable {
    std::string names[kStrokeFontSlots + 1];  // slot 1..16; empty = free
    int slot_count = kStrokeFontSlots;
    std::vector<int32_t> glyph_buffer = std::vector<int32_t>(1000);  // 4000 bytes at start
    int resident_start = 1;  // word position (1-based) of the resident font
    int cache_start = 1;     // word position of the cache area
    int resident_words = 0;  // words of the resident font (0: none loaded)
    int cache_words = 0;     // words of the cached font
    int cached_slot = -1;    // slot in the cache area; -1 or 0 none
};

FontTable &font_table();

// Reads and checks a whole .FNT file into words: 0, the open status (a
// file-layer status, 1 when it cannot be opened) or 6 (no magic number,
// shorter than its header says, or a glyph index outside the stroke data;
// then *why says what is wrong).
int read_font_file(const std::string &path, std::vector<int32_t> *words, std::string *why);

// The font of area 1 (resident) or 2 (cache); grid 0 when none is loaded.
FontArea font_area(int area);

// The folder the program's own fonts are kept in.
std::string default_font_folder();

extern "C" {
// Makes slot refer to a font (name of *length bytes, at most 255): a name
// without ".FNT" (upper-cased) is a device face and is stored upper-cased;
// otherwise the file is checked (status as read_font_file, with an "(E) "
// line for a damaged file), its absolute path stored, and slot 1 is loaded
// into the resident area at once. A successful call on the cached slot
// empties the cache.
void load_font_file(const int *slot, const char *name, const int *length, int *status);
// Loads the font of slot into area 1 (resident) or 2 (cache): status -1 for
// a bad area or slot or an empty name, else as read_font_file; 11 when the
// buffer cannot grow (the slot is then emptied). After the resident area
// the cache area starts behind it.
void font_load_glyphs(int slot, int area, int *status);
// Start-up: the font file named by the setting VelkoFontFile of section
// config, else the program's own font, into slot 1. A failure is reported
// and texts then draw as device text.
void load_startup_font(void);
// FONT ?: one line for each slot that names a font by its file name without
// the folder ("  2 ROMAN.FNT"),
// the current font marked " *"; it stops when paged output is ended. The
// caller starts and ends the paged output.
void font_table_list(void);
}

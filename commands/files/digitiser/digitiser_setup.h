// The digitiser set-up: the keyboard pad, the menu tables with their text
// pool and the mapped areas of a digitiser, held in memory as typed fields,
// with the registration that ties them to the tablet's position, the
// digitising switch, and the word layout of the ".dig" set-up file they are
// written to and read from. The readers of digitised input (the keyboard
// readers, the tablet point input) see the set-up through the tablet tables
// of the display (graphics/picking/tablet.h), which digitiser_publish
// fills after every change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kDigitiserTables = 20;        // menu tables
constexpr int kDigitiserCells = 20;         // cells of a table (5 x 4)
constexpr int kDigitiserAreas = 4;          // mapped areas
constexpr int kDigitiserPadKeys = 80;       // keys of the pad (10 x 8)
constexpr int kDigitiserPoolBytes = 12288;  // the text pool
constexpr int kDigitiserSetupWords = 3841;  // the set-up block of the file
constexpr int kDigitiserRegistrationWords = 10;
constexpr int kDigitiserFileWords = kDigitiserSetupWords + kDigitiserRegistrationWords;

// An oriented rectangle on the tablet: origin in locator pixels, axis
// direction (cos, sin), width along the axis and height across it.
struct DigitiserRect {
    int32_t x = 0, y = 0;
    double c = 0, s = 0;
    double width = 0, height = 0;
};

struct DigitiserTable {
    DigitiserRect rect;
    int32_t pool_offset = 0;  // pool bytes before the table's texts
    int32_t text_size = 0;    // bytes of its texts; negative: read from a protected file
    int32_t cells[kDigitiserCells] = {};  // 1-based offset of a cell's text in the table's texts; 0 none
};

// A mapped area: its rectangle (axis: the calibrated rotation), the area
// type (1 model X-Y, 2 X-Z, 3 Y-Z; 0 not yet typed) and the model origin and
// size it maps to.
struct DigitiserArea {
    DigitiserRect rect;
    int32_t type = 0;
    double model_x = 0, model_y = 0, model_width = 0, model_height = 0;
};

struct DigitiserSetup {
    DigitiserRect pad;                      // empty while width and height are 0
    unsigned char pad_keys[kDigitiserPadKeys] = {};
    unsigned char pad_extra[kDigitiserPadKeys] = {};
    int32_t table_count = 0;
    int32_t pool_used = 0;
    DigitiserTable tables[kDigitiserTables];
    unsigned char pool[kDigitiserPoolBytes] = {};
    int32_t area_count = 0;
    DigitiserArea areas[kDigitiserAreas];
};

// The three reference points of a registration: origin, the x axis's length
// and direction, the y length. Unset: origin (-999, -999).
struct DigitiserRegistration {
    int32_t x = -999, y = -999;
    double x_length = 0, y_length = 0;
    double c = 0, s = 0;
};
inline bool registration_is_set(const DigitiserRegistration &r) { return !(r.x == -999 && r.y == -999); }

struct DigitiserState {
    DigitiserSetup setup;
    DigitiserRegistration registration;
    int digitising = 0;
};
DigitiserState &digitiser_state();

// The set-up (and the registration when given) as the little-endian words
// of a ".dig" file: 3841 words, or 3851 with the registration. Every field
// is written at its word place; the model height of the fourth area, which
// the block cuts after its first word, is written that far.
std::string digitiser_encode(const DigitiserSetup &setup, const DigitiserRegistration *registration);

// Reads a ".dig" file's bytes into setup and registration. 1 when they
// hold a whole set-up block whose counts, pool offsets, sizes, cells and
// reals are consistent (registration unset when the file stops after the
// block); 0 otherwise, with the reason in *why and both outputs untouched.
// The fourth area's model height, which the file holds only in part, is
// worked out again from its width and the area's scale.
int digitiser_decode(const unsigned char *bytes, size_t size, DigitiserSetup *setup,
                     DigitiserRegistration *registration, std::string *why);

// The pad part of a ".dig" file (its first 50 words) into setup's pad,
// keys and further bytes: 1, or 0 with the reason when the file is shorter
// or the pad's reals are not sound.
int digitiser_decode_pad(const unsigned char *bytes, size_t size, DigitiserSetup *setup, std::string *why);

// Fills the display's tablet tables from the set-up and the switch.
void digitiser_publish(void);

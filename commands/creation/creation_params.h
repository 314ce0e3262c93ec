// The item being defined by the creation family: ItemCreationParams, the
// one record that every creation statement, the scripting layer and the
// dialogues fill before the kind's execute hook hands it to its
// construction worker, with smt_ite_init and the range-checked setters of
// its operand slots, attributes and text lines.
#pragma once

constexpr int kCreationSlots = 64;
constexpr int kCreationTextLines = 32;
constexpr int kCreationTextBytes = 133;

// CreationTrack: the point tracking of the point-driven kinds.
struct CreationTrack {
    int dashed = 0;  // qualifier flags of the last point: "$"
    int move = 0;    // A: reach the point without drawing
    int hidden = 0;  // H: an edge that is not drawn
    int box = 0;     // B: the far corner of a rectangle
    double start[3] = {0, 0, 0};
    double current[3] = {0, 0, 0};
    double previous[3] = {0, 0, 0};
    int moved_away = 0;
    int closed = 0;
};

struct ItemCreationParams {
    // Operand slots.
    int cursor_follows = 0;
    int point_given[kCreationSlots] = {};
    int value_given[kCreationSlots] = {};
    int integer_given[kCreationSlots] = {};
    int integer_value[kCreationSlots] = {};
    double point[kCreationSlots][3] = {};
    double value[kCreationSlots] = {};
    int text_source_mode = 0;  // 0 typed, 2 a text file, 3 a text file read upper-cased
    int copied_count = 0;
    int copied_length[kCreationTextLines] = {};
    char copied[kCreationTextLines][kCreationTextBytes] = {};
    int copied_mode[kCreationTextLines] = {};  // text_mode of each copied line
    // Point tracking.
    CreationTrack track;
    // Kind, attributes and text lines.
    int kind = 0;       // ItemKind
    int fragment = 0;   // 0..256
    int pen = 1;        // 1..255
    int dash = 0;       // 0..255
    int thickness = 1;  // 1..255, the thickness number (pen words hold it minus 1)
    int hatch = 0;      // 0..256
    int colour = 0;     // 0..255, the fill colour
    int tile = 0;       // 0..16
    int render = 0;     // 0..65535
    int text_index = 0;
    char text[kCreationTextLines][kCreationTextBytes] = {};
    int text_mode[kCreationTextLines] = {};  // per line: 0 typed, 2 or 3 a text file as text_source_mode
};

// ItemKind values.
enum ItemKind {
    kKindFace = 1,
    kKindSolid = 2,
    kKindLine = 3,
    kKindPipe = 4,
    kKindArc = 11,
    kKindAnnotation = 15,
    kKindDimension = 16,
    kKindNode = 17,
    kKindGuide = 18,
    kKindAnnotation2 = 25,
    kKindDimension2 = 26,
    kKindPunch = 31,
    kKindStrip = 41,
};

ItemCreationParams &creation_params();

// Beside the record and not cleared with it.
struct CreationSideState {
    int pending_number_kind = 0;
    int cursor_slot = -1;
    int hollow_word = 0;  // integer slot 0's given word when the solid started
    int variant = 0;      // annotation and dimension kinds: 1 typed, 2 digitised
};
CreationSideState &creation_side_state();

extern "C" {
// Starts a definition of the kind: the record cleared, the track's start
// and current point set to the cursor point, the qualifier flags cleared,
// the current attributes of new items copied in, then the kind's init hook
// run; its result.
int smt_ite_init(int kind);

// Slot setters: slots 0..63; a slot above 63 (or below 0) stores nothing.
// A point also becomes the cursor point while the cursor-follows flag is
// set; once point slots 0, 1 and 2 are all given, the cursor slot follows
// the slot set (slot 4 excepted).
void smt_ite_set_point(const double p[3], int slot, int given);
void smt_ite_set_value(double v, int slot, int given);
void smt_ite_set_integer(int v, int slot, int given);

// Attribute setters (value, also_current): a value out of range prints its
// message and stores nothing (the statement goes on); with also_current the
// value also becomes the current attribute of new items. Each returns 1
// when the value was stored.
//   fragment 0..256 (range message), pen 1..255 (warning), dash 0..255
//   (warning), thickness 1..255 (warning), hatch 0..256 (range message),
//   colour 0..255 (error), tile 0..16 (range message), render 0..65535
//   (error). Warnings and errors read "parameter out of range".
int set_creation_attribute_a(int value, int also_current);
int set_creation_pen(int value, int also_current);
int set_creation_attribute_c(int value, int also_current);
int set_creation_attribute_b(int value, int also_current);
int set_creation_hatch(int value, int also_current);
int set_creation_colour(int value, int also_current);
int set_creation_tile(int value, int also_current);
int set_creation_attribute_e(int value, int also_current);

// Adds t as the next text line (a "$name" names a text file: the line
// becomes the name with ".dat" when it has no extension, followed by ",";
// "(u)" at its end reads the file upper-cased). A 33rd line: error "Too
// many text lines. Maximum is 32." and nothing stored. 1 when stored.
int smt_ite_add_text(const char *t);

// Runs the kind's back hook with n and all when n > 0.
void smt_ite_back(int n, int all);
// Prints "Interactive vectors"; returns 1.
int smt_ite_note_interactive(void);
}

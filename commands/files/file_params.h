// FileCommandParams: the one block through which a file statement (GET,
// UPDATE, ETCH, the model-file reference of a creation statement) tells the
// retrieval worker which file to bring in and how to place it, its setters
// with their ranges, and the load actions that hand it to the worker.
#pragma once

// Longest file name a statement may give (without its terminator).
constexpr int kFileParamNameMax = 132;

struct FileCommandParams {
    int insert_mode = 0;          // 0 plain insert, 1 otherwise
    char name[kFileParamNameMax + 1] = {};
    int count_i = 0;              // value + 2; 0 = not given
    int count_o = 0;              // value + 2; 0 = not given
    int layer = 0;                // value + 1; 0 = not given
    int pen_group[6] = {};        // pen, dash, thickness, colour, two more; value + 1
    double scale[3] = {1.0, 1.0, 1.0};
    double overall = 1.0;
    int scale_given = 0;
    double angle = 0.0;           // in the current angle unit; 0 = none
    double rotation = 0.0;        // about the placement x axis; 0 = none
    double direction1[3] = {};
    double direction2[3] = {};
    int orientation_kind = 0;     // 0 none, 1 one direction point, 2 two
    int tr_flag = 0;
    int reference_flag = 0;
    int position_kind = 0;        // 0 none, 1 "p", 2 numbered point, 3 point name
    char point_name[32] = {};
    int point_number = 0;
    int second_value = 0;
    char second_name[kFileParamNameMax + 1] = {};
    int hatch_flag = 0;
};

// The one block (statements and scripts fill it through the setters).
FileCommandParams &file_params();

extern "C" {
// Zeroes the block; the four scale factors become 1.0.
void file_params_reset(void);
// insert mode := mode (always); name := text unless it is longer than 132
// characters ("File name is too long. Maximum length is 132 characters",
// IF-error 3, the name unchanged).
void file_params_set_name(const char *text, int mode);
// Pen group word index := value + 1. Ranges: index 0 (pen) and 2
// (thickness) 1..256, 1 (dash) 0..256, 3 (colour) 1..255; otherwise the
// error line "parameter out of range" and the word is left as it was.
void file_params_set_range(int index, int value);
// which 1: count i, 2: count o := value + 2; a negative value is refused
// with "parameter out of range"; another selector stores nothing.
void file_params_set_count(int which, int value);
// layer := value + 1 for 0..256 (the range message otherwise).
void file_params_set_layer(int value);
// index 0..2: the x, y or z factor, 3: the overall factor; scale given := 1.
void file_params_set_scale(int index, double value);
void file_params_set_angle(double value);
void file_params_set_rotation(double value);
// One direction point (second null: kind 1) or two (kind 2).
void file_params_set_direction(const double first[3], const double second[3]);
void file_params_set_position_flag(void);
// A point reference: text t with point number n and the second value s.
// When n is 0 and t begins with "P" or "p", n is read from the characters
// after the letter; still 0: a point name (kind 3), else kind 2.
void file_params_set_position_ref(const char *text, int number, int second);
void file_params_set_reference(void);
void file_params_set_tr(void);
// The second (model) name with ".mod" when it has none, and "," appended.
void file_params_set_second_name(const char *text);
void file_params_set_hatch(void);

// GET (flag 0: retrieve now) and the model-file reference (flag 1: the
// block is completed for a later use). An empty name does nothing. The name
// gets ".mod" when it has none and is lower-cased; x, y and z are
// multiplied by the overall factor in place, so a block loaded twice
// without a reset is scaled twice.
void file_load_model_named(int flag);
// UPDATE name: as above, then retrieval for updating.
void file_update_model(void);
// UPDATE off: the update state ends.
void file_update_off(void);
// ETCH: ".plo" as default extension, then the plot is read back as items.
void file_etch_plot(void);
}

// The completion the load actions share: default extension, lower case,
// the overall factor multiplied into the three factors.
void file_params_complete(const char *extension);

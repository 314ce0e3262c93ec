// The current attributes of new items: what an item takes when its
// statement does not say otherwise (pen, dash, thickness, font, fragment,
// fill attributes, text settings, justification, occurrence, curve
// approximation). All of it lives in one record, CurrentAttributes; other
// code reads and changes it through the setters and the get_current_*
// readers below. Every argument passes by pointer (the kernel's
// by-reference style); each reader writes its value to its out argument.
//
// Storage: pen and dash as set; thickness and font one less than the number
// that set them (thickness 1 is stored as 0). The setters do not check
// ranges: their callers check them and report "parameter out of range".
#pragma once

struct CurrentAttributes {
    int pen = 1;                 // colour 1..255
    int dash = 0;                // 0..255
    int thickness = 0;           // the number that set it minus 1
    int thick_lines = 0;         // raised when a thickness above 0 is stored, never lowered here
    int font = 0;                // the number that set it minus 1
    int fragment = 0;            // 0..256
    int hatch = 0;
    int secondary_colour = 0;    // the fill colour 0..255
    int tile = 0;
    int render = 0;              // render material
    double text_angle = 0.0;     // radians
    double char_size = 100.0;
    double text_ratio = 1.0;
    int justification = 0;
    int occurrence = 0;          // default occurrence mask; 0: the bit of the current view
    int boxed = 0;
    int underlined = 0;
    int approximation = 16;      // segments of a full circle, even, 4..256
};

CurrentAttributes &current_attributes();

extern "C" {
// Pen: the cursor that follows the pen is renewed through the hook
// current_pen_changed.
void set_current_pen(const int *pen);
void set_current_dash(const int *dash);
// Takes the thickness number (stored thickness + 1): stores it minus 1 and
// raises the thick-lines switch when the stored value is above 0.
void set_current_thickness(const int *thickness_number);
// Takes the font number: stores it minus 1.
void set_current_font(const int *font_number);
void set_current_fragment(const int *fragment);
void set_current_hatch(const int *hatch);
void set_secondary_colour(const int *colour);
void set_current_tile(const int *tile);
void set_current_render(const int *render);
void set_current_text_angle(const double *radians);
void set_current_char_size(const double *size);
void set_current_text_ratio(const double *ratio);
void set_current_justification(const int *code);
// A negative mask is ignored.
void set_default_occurrence(const int *mask);
void set_current_boxed(const int *on);
void set_current_underlined(int on);
// n lowered to an even number when 4 <= n <= 256; otherwise nothing (no
// message).
void set_current_approximation(const int *n);
// Makes the pen, dash and thickness of a pen word current (the thickness
// part is taken as stored).
void set_current_pen_word(const int *word);

void get_current_colour(int *pen);
void get_current_dash(int *dash);
void get_current_thickness(int *thickness);  // as stored
void get_current_font(int *font);            // as stored
void get_current_fragment(int *fragment);
void get_current_hatch(int *hatch);
void get_secondary_colour(int *colour);
void get_current_tile(int *tile);
void get_current_render(int *render);
void get_current_char_size(double *size);
void get_current_text_ratio(double *ratio);
void get_current_justification(int *code);
void get_default_occurrence(int *mask);
// The return value is the count as well.
int get_current_approximation(int *n);
// The current pen, dash and stored thickness packed by forpen.
void get_current_pen_word(int *word);
}

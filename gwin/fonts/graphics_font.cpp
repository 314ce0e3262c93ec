// The current graphics font, the dynamic-input font and the text measures.
#include "gwin/fonts/graphics_font.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "graphics/text/device_text.h"
#include "gwin/fonts/text_layout.h"
#include "gwin/gdi_device_text.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

// The face and height of the graphics font at start: a monospaced face
// whose 6-pixel advance fits the 6 x 13 text cell of the pipeline.
const char kStartFace[] = "DejaVu Sans Mono";
constexpr double kStartHeight = 10.0;
// The longest face name a font keeps (the rest is cut).
constexpr size_t kFaceMax = 31;
constexpr int kLargestHeight = 1000;

struct FontTable {
    std::map<int, FontDescription> fonts;
    int next = 1;
    int graphics = 0;
    int dynamic_input = 0;
    FontDialog dialog = nullptr;
};

// Never destroyed: the program's end (run at exit) resets the table after
// statics made later than its registration are gone.
FontTable &table() {
    static FontTable *t = new FontTable;
    return *t;
}

int add_font(const FontDescription &d) {
    FontTable &t = table();
    t.fonts[t.next] = d;
    return t.next++;
}

void ensure_graphics_font() {
    FontTable &t = table();
    if (t.graphics) return;
    FontDescription d;
    d.face = kStartFace;
    d.height = kStartHeight;
    t.graphics = add_font(d);
}

// Replaces the current graphics font (the old one stays made: panels may
// still show it).
void make_current(const FontDescription &d) { table().graphics = add_font(d); }

}  // namespace

void gwin_set_font_dialog(FontDialog dialog) { table().dialog = dialog; }

const FontDescription *font_description(int handle) {
    ensure_graphics_font();
    const auto it = table().fonts.find(handle);
    return it == table().fonts.end() ? nullptr : &it->second;
}

const FontDescription &graphics_font() {
    ensure_graphics_font();
    return table().fonts[table().graphics];
}

int graphics_font_handle() {
    ensure_graphics_font();
    return table().graphics;
}

int dynamic_input_font_handle() { return table().dynamic_input ? table().dynamic_input : GIF2_dynainput_font(); }

void graphics_fonts_reset() {
    const FontDialog dialog = table().dialog;
    table() = FontTable();
    table().dialog = dialog;
}

extern "C" {

int GIF2_create_font(const char *face, int height, int bold, int italic, int underline) {
    if (!face || !*face || std::strlen(face) > kFaceMax || height <= 0 || height > kLargestHeight) return -1;
    FontDescription d;
    d.face = face;
    d.height = height;
    d.weight = bold ? 700 : 400;
    d.italic = italic;
    d.underline = underline;
    make_current(d);
    return 0;
}

int GIF2_font_info(char *face, int *height, int *bold, int *italic, int *underline) {
    const FontDescription &d = graphics_font();
    std::strncpy(face, d.face.c_str(), kFaceMax);
    face[kFaceMax] = 0;
    *height = int(std::fabs(d.height));
    *bold = d.weight == 700 ? 1 : 0;
    *italic = d.italic;
    *underline = d.underline;
    return 1;
}

int GIF2_choose_font(int *width, int *height, int make_current_flag) {
    const FontDescription current = graphics_font();
    FontDescription chosen = current;
    if (!table().dialog) {
        vel_printf("(E) The font dialog is not available\n");
    } else if (table().dialog(current, &chosen) && !chosen.face.empty() && chosen.height >= 1.0) {
        if (chosen.face.size() > kFaceMax) chosen.face.resize(kFaceMax);
        if (make_current_flag) make_current(chosen);
    } else {
        chosen = current;  // cancelled: the current font stays as it was
    }
    *width = 0;  // the font's own character width
    *height = int(chosen.height);
    return graphics_font_handle();
}

void GIF2_device_text_extent(const char *text, int slot, double height, double width, double, double *out_width,
                             double *out_height) {
    if (!text) return;
    FontDescription d;
    d.face = device_text_face(slot);
    d.height = double(int(height));
    const std::string utf8 = cp1252_to_utf8(text, int(std::strlen(text)));
    int w = 0, h = 0;
    if (!measure_text(d, utf8, &w, &h)) return;
    // A width apart from the height sets every character's width.
    if (std::fabs(height - width) >= 0.01) w = int(width) * int(std::strlen(text));
    *out_width = w;
    *out_height = h;
}

void GIF2_text_extent(const char *text, int font, int *width, int *height) {
    const FontDescription *d = font_description(font);
    if (!text || !d || !measure_text(*d, cp1252_to_utf8(text, int(std::strlen(text))), width, height)) {
        *width = 800;
        *height = 24;
    }
}

int GIF2_dynainput_font(void) {
    FontDescription d;
    d.face = setting_text_or("DYNAINPUT_FONT", "MS Sans Serif", 131);
    d.height = setting_int_or("DYNAINPUT_FONT_SIZE", 9);
    FontTable &t = table();
    if (t.dynamic_input) t.fonts.erase(t.dynamic_input);
    t.dynamic_input = add_font(d);
    return t.dynamic_input;
}

}  // extern "C"

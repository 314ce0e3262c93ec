// Pango layouts of the graphics windows' texts, through Pango's calls
// looked up when the first text is laid out.
#include "gwin/fonts/text_layout.h"

#include <pango/pangocairo.h>

#include <atomic>
#include <cstring>

#include "kernel/messages/output.h"
#include "platform/lazy_library.h"

namespace {

// Each text becomes one Pango layout, built by the constructor from a font description and then
// measured or drawn through the same object. Every Pango call goes through a table of function
// pointers that pango() fills on first use, so code here must fetch that table and handle null
// before calling anything. Without the table a layout stays empty, and its size, drawing and
// destruction do nothing. measure_text builds a throwaway layout, and text_layout_release belongs
// after the last layout is gone.
const char kDefaultFace[] = "Sans";

// The Pango and GObject calls made here, typed from Pango's own headers.
struct PangoCalls {
    decltype(&pango_cairo_create_layout) create_layout;
    decltype(&pango_cairo_show_layout) show_layout;
    decltype(&pango_cairo_font_map_set_default) font_map_set_default;
    decltype(&pango_font_description_new) description_new;
    decltype(&pango_font_description_free) description_free;
    decltype(&pango_font_description_set_family) set_family;
    decltype(&pango_font_description_set_absolute_size) set_absolute_size;
    decltype(&pango_font_description_set_weight) set_weight;
    decltype(&pango_font_description_set_style) set_style;
    decltype(&pango_layout_set_font_description) set_font_description;
    decltype(&pango_layout_set_attributes) set_attributes;
    decltype(&pango_layout_set_text) set_text;
    decltype(&pango_layout_get_pixel_size) get_pixel_size;
    decltype(&pango_attr_list_new) attr_list_new;
    decltype(&pango_attr_list_insert) attr_list_insert;
    decltype(&pango_attr_list_unref) attr_list_unref;
    decltype(&pango_attr_underline_new) underline_new;
    decltype(&g_object_unref) object_unref;
};

LazyLibrary &pango_library() {
    static LazyLibrary library{"libpangocairo-1.0.so.0"};
    return library;
}

// Set once the table is filled, so that the release at the end can ask whether Pango was loaded
// without calling pango(), which would load it.
std::atomic<bool> g_loaded{false};

template <typename F>
void look_up(F *slot, const char *name) {
    *slot = reinterpret_cast<F>(pango_library().symbol(name));
}

// The calls, or null when Pango cannot be loaded (said once).
const PangoCalls *pango() {
    // The initialiser runs once, so a failed load is remembered as null: later texts neither try
    // again nor repeat the message.
    static const PangoCalls *calls = [] () -> const PangoCalls * {
        std::string why;
        if (!pango_library().load(&why)) {
            vel_printf("(E) %s: texts in device fonts are not drawn\n", why.c_str());
            return nullptr;
        }
        // Static, because the pointer returned here is used long after the lambda has ended.
        static PangoCalls c;
        look_up(&c.create_layout, "pango_cairo_create_layout");
        look_up(&c.show_layout, "pango_cairo_show_layout");
        look_up(&c.font_map_set_default, "pango_cairo_font_map_set_default");
        look_up(&c.description_new, "pango_font_description_new");
        look_up(&c.description_free, "pango_font_description_free");
        look_up(&c.set_family, "pango_font_description_set_family");
        look_up(&c.set_absolute_size, "pango_font_description_set_absolute_size");
        look_up(&c.set_weight, "pango_font_description_set_weight");
        look_up(&c.set_style, "pango_font_description_set_style");
        look_up(&c.set_font_description, "pango_layout_set_font_description");
        look_up(&c.set_attributes, "pango_layout_set_attributes");
        look_up(&c.set_text, "pango_layout_set_text");
        look_up(&c.get_pixel_size, "pango_layout_get_pixel_size");
        look_up(&c.attr_list_new, "pango_attr_list_new");
        look_up(&c.attr_list_insert, "pango_attr_list_insert");
        look_up(&c.attr_list_unref, "pango_attr_list_unref");
        look_up(&c.underline_new, "pango_attr_underline_new");
        look_up(&c.object_unref, "g_object_unref");
        g_loaded = true;
        return &c;
    }();
    return calls;
}

}  // namespace

TextLayout::TextLayout(cairo_t *cr, const FontDescription &font, const std::string &utf8) {
    const PangoCalls *p = pango();
    if (!p) return;
    PangoLayout *layout = p->create_layout(cr);
    PangoFontDescription *d = p->description_new();
    p->set_family(d, font.face.empty() ? kDefaultFace : font.face.c_str());
    // An absolute size is in device units, not points, so the screen resolution does not change
    // it; Pango counts in 1/1024 of a unit, and a height of 10.0 is passed as 10240.
    p->set_absolute_size(d, font.height * PANGO_SCALE);
    p->set_weight(d, font.weight >= 700 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    p->set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    p->set_font_description(layout, d);
    // The layout keeps its own copy of the description, so this one is freed at once.
    p->description_free(d);
    if (font.underline) {
        PangoAttrList *attributes = p->attr_list_new();
        // The list takes over the underline attribute, which must not be freed separately.
        p->attr_list_insert(attributes, p->underline_new(PANGO_UNDERLINE_SINGLE));
        p->set_attributes(layout, attributes);
        // The layout holds its own reference to the list; this drops ours.
        p->attr_list_unref(attributes);
    }
    // The length is in bytes, not characters: a single é counts 2.
    p->set_text(layout, utf8.c_str(), int(utf8.size()));
    layout_ = layout;
}

TextLayout::~TextLayout() {
    // A layout exists only if pango() returned a table, so the pointer needs no second check here.
    if (layout_) pango()->object_unref(layout_);
}

void TextLayout::pixel_size(int *width, int *height) const {
    *width = *height = 0;
    if (layout_) pango()->get_pixel_size(static_cast<PangoLayout *>(layout_), width, height);
}

void TextLayout::show(cairo_t *cr) const {
    if (layout_) pango()->show_layout(cr, static_cast<PangoLayout *>(layout_));
}

bool measure_text(const FontDescription &font, const std::string &utf8, int *width, int *height) {
    if (utf8.empty() || font.height < 1.0) return false;
    // Pango needs a Cairo context even to measure; one pixel is enough, as nothing is drawn.
    cairo_surface_t *scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t *cr = cairo_create(scratch);
    bool done = false;
    {
        // The inner block destroys the layout before the context it was made on.
        const TextLayout layout(cr, font, utf8);
        if (layout) {
            layout.pixel_size(width, height);
            done = true;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return done;
}

void text_layout_release() {
    if (g_loaded) pango()->font_map_set_default(nullptr);
}

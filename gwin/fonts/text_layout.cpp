// Pango layouts of the graphics windows' texts.
#include "gwin/fonts/text_layout.h"

namespace {

const char kDefaultFace[] = "Sans";

}  // namespace

PangoLayout *make_text_layout(cairo_t *cr, const FontDescription &font, const std::string &utf8) {
    PangoLayout *layout = pango_cairo_create_layout(cr);
    PangoFontDescription *d = pango_font_description_new();
    pango_font_description_set_family(d, font.face.empty() ? kDefaultFace : font.face.c_str());
    pango_font_description_set_absolute_size(d, font.height * PANGO_SCALE);
    pango_font_description_set_weight(d, font.weight >= 700 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    if (font.underline) {
        PangoAttrList *attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
    return layout;
}

bool measure_text(const FontDescription &font, const std::string &utf8, int *width, int *height) {
    if (utf8.empty() || font.height < 1.0) return false;
    cairo_surface_t *scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t *cr = cairo_create(scratch);
    PangoLayout *layout = make_text_layout(cr, font, utf8);
    pango_layout_get_pixel_size(layout, width, height);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return true;
}

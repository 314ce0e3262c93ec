// The cairo entry points the window layer calls, each a forwarder to the
// same function of libcairo, loaded when the program first draws into a
// window, an image or a printed page rather than when it starts: cairo
// pulls in the X client libraries, fontconfig, FreeType and the PNG
// library, whose mapping and binding alone cost a text-only run more than
// all its own start-up work. The program links no cairo library itself,
// so a file calling an entry point missing here fails to link: add its
// line (the prototype as cairo's headers declare it).
#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/lazy_library.h"

namespace {

// Kept past the program's static objects: windows destroyed at exit
// still free their surfaces through it.
LazyLibrary &cairo_library() {
    // Built on the first call and never deleted. A plain static object here would be constructed
    // at the first drawing call, later than the program's namespace-scope objects in the usual
    // case, and so destroyed before them at exit; a window freed after that would reach
    // cairo_surface_destroy through a dead object. The static pointer has no destructor to run, so
    // the object stays usable until the process ends. The language also guarantees that the
    // initialiser runs once, even if two threads make the first call together. The const fixes the
    // pointer, not the object behind it, which can still change its own state.
    static LazyLibrary *const library = new LazyLibrary{"libcairo.so.2"};
    // Every entry below names this function as its library, so they all share this one object and
    // the file name of the library stands in a single place. Callers get a reference to an object
    // they do not own: it must not be deleted or moved from. Keep the access behind this function
    // instead of a namespace-scope object, because a function-local static is ready whenever it is
    // first asked for, even by a constructor that runs before main, while the order of
    // namespace-scope objects in different source files is not fixed.
    return *library;
}

}  // namespace

// Each entry gives the library, the return type, the function name, the parameter list and the
// same parameters as bare arguments. The parentheses around both lists keep their commas from
// splitting them into more macro arguments; a function without parameters takes (void) and (). The
// arguments must be in the order of the parameters: swapping two doubles such as xc and yc still
// compiles and draws in the wrong place. The names are kept in alphabetical order, which makes a
// missing one easy to spot. The stream constructor for PDF surfaces is declared in cairo-pdf.h,
// hence that include.
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_arc_negative, (cairo_t *cr, double xc, double yc, double radius, double angle1, double angle2), (cr, xc, yc, radius, angle1, angle2))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_clip, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_close_path, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), cairo_t *, cairo_create, (cairo_surface_t *target), (target))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_destroy, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_fill, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_font_extents, (cairo_t *cr, cairo_font_extents_t *extents), (cr, extents))
VELKO_LAZY_ENTRY(cairo_library(), cairo_font_options_t *, cairo_font_options_create, (void), ())
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_font_options_destroy, (cairo_font_options_t *options), (options))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_font_options_set_antialias, (cairo_font_options_t *options, cairo_antialias_t antialias), (options, antialias))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_font_options_set_hint_style, (cairo_font_options_t *options, cairo_hint_style_t hint_style), (options, hint_style))
VELKO_LAZY_ENTRY(cairo_library(), cairo_pattern_t *, cairo_get_source, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), cairo_surface_t *, cairo_image_surface_create, (cairo_format_t format, int width, int height), (format, width, height))
VELKO_LAZY_ENTRY(cairo_library(), unsigned char *, cairo_image_surface_get_data, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), int, cairo_image_surface_get_height, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), int, cairo_image_surface_get_stride, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), int, cairo_image_surface_get_width, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_line_to, (cairo_t *cr, double x, double y), (cr, x, y))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_move_to, (cairo_t *cr, double x, double y), (cr, x, y))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_new_path, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_paint, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_pattern_set_filter, (cairo_pattern_t *pattern, cairo_filter_t filter), (pattern, filter))
VELKO_LAZY_ENTRY(cairo_library(), cairo_surface_t *, cairo_pdf_surface_create_for_stream, (cairo_write_func_t write_func, void *closure, double width_in_points, double height_in_points), (write_func, closure, width_in_points, height_in_points))
VELKO_LAZY_ENTRY(cairo_library(), cairo_surface_t *, cairo_recording_surface_create, (cairo_content_t content, const cairo_rectangle_t *extents), (content, extents))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_rectangle, (cairo_t *cr, double x, double y, double width, double height), (cr, x, y, width, height))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_rotate, (cairo_t *cr, double angle), (cr, angle))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_scale, (cairo_t *cr, double sx, double sy), (cr, sx, sy))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_select_font_face, (cairo_t *cr, const char *family, cairo_font_slant_t slant, cairo_font_weight_t weight), (cr, family, slant, weight))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_antialias, (cairo_t *cr, cairo_antialias_t antialias), (cr, antialias))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_fill_rule, (cairo_t *cr, cairo_fill_rule_t fill_rule), (cr, fill_rule))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_font_options, (cairo_t *cr, const cairo_font_options_t *options), (cr, options))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_font_size, (cairo_t *cr, double size), (cr, size))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_line_cap, (cairo_t *cr, cairo_line_cap_t line_cap), (cr, line_cap))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_line_join, (cairo_t *cr, cairo_line_join_t line_join), (cr, line_join))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_line_width, (cairo_t *cr, double width), (cr, width))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_source_rgb, (cairo_t *cr, double red, double green, double blue), (cr, red, green, blue))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_set_source_surface, (cairo_t *cr, cairo_surface_t *surface, double x, double y), (cr, surface, x, y))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_show_page, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_show_text, (cairo_t *cr, const char *utf8), (cr, utf8))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_stroke, (cairo_t *cr), (cr))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_surface_destroy, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_surface_finish, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_surface_flush, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_surface_mark_dirty, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), cairo_status_t, cairo_surface_status, (cairo_surface_t *surface), (surface))
VELKO_LAZY_ENTRY(cairo_library(), cairo_status_t, cairo_surface_write_to_png_stream, (cairo_surface_t *surface, cairo_write_func_t write_func, void *closure), (surface, write_func, closure))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_text_extents, (cairo_t *cr, const char *utf8, cairo_text_extents_t *extents), (cr, utf8, extents))
VELKO_LAZY_ENTRY(cairo_library(), void, cairo_translate, (cairo_t *cr, double tx, double ty), (cr, tx, ty))

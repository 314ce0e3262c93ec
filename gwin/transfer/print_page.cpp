// The printer page written to a PDF or PNG file.
#include "gwin/transfer/print_page.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/target_surfaces.h"
#include "gwin/transfer/paper_sizes.h"
#include "kernel/file_layer/file_replace.h"

namespace {

Surface g_page;
// The page's drawing as paths, beside its pixels: a PDF page is made from
// it when anything was drawn there.
Surface g_vector;
cairo_t *g_vector_cr = nullptr;
bool g_vector_used = false;

bool names_pdf(const std::string &path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char &c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == ".pdf";
}

cairo_status_t append_bytes(void *closure, const unsigned char *data, unsigned int length) {
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Writes the page as one PDF page of the paper of the settings through the
// writer: the drawing fitted inside the margins and centred, as the paths
// drawn on the page when there are any (lines and texts stay lines), else
// as its picture.
bool write_pdf(cairo_surface_t *page, cairo_write_func_t writer, void *closure) {
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    const PaperSize paper = print_paper();
    cairo_surface_t *pdf = cairo_pdf_surface_create_for_stream(writer, closure, paper.width, paper.height);
    cairo_t *cr = cairo_create(pdf);
    const double scale = std::min((paper.width - 2 * kPrintMarginPoints) / std::max(w, 1),
                                  (paper.height - 2 * kPrintMarginPoints) / std::max(h, 1));
    cairo_translate(cr, 0.5 * (paper.width - scale * w), 0.5 * (paper.height - scale * h));
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    if (g_vector_used && g_vector) {
        cairo_set_source_surface(cr, g_vector.get(), 0, 0);
    } else {
        cairo_set_source_surface(cr, page, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    }
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return ok;
}

void print_page_drop() {
    set_printer_surface(nullptr);
    if (g_vector_cr) cairo_destroy(g_vector_cr);
    g_vector_cr = nullptr;
    g_vector.reset();
    g_vector_used = false;
    g_page.reset();
    window_layer_words().printing = 0;
}

}  // namespace

cairo_t *print_page_vector() { return g_page ? g_vector_cr : nullptr; }

void print_page_vector_source(cairo_t *cr, uint32_t pixel) {
    g_vector_used = true;
    const double r = (pixel >> 16 & 0xFF) / 255.0, g = (pixel >> 8 & 0xFF) / 255.0, b = (pixel & 0xFF) / 255.0;
    // Paper is white: a pen as light as the paper (the screen's white on
    // black) prints black, as does every pen in black and white.
    const double luminance = 0.299 * r + 0.587 * g + 0.114 * b;
    if (print_black_and_white() || luminance > 0.8) cairo_set_source_rgb(cr, 0, 0, 0);
    else cairo_set_source_rgb(cr, r, g, b);
}

int print_page_open(int width, int height, unsigned background) {
    if (g_page) return 0;
    g_page = make_surface(width, height, background);
    if (!g_page) return 0;
    const cairo_rectangle_t extents = {0, 0, double(width), double(height)};
    g_vector.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    g_vector_cr = cairo_create(g_vector.get());
    cairo_set_line_width(g_vector_cr, 1.0);
    cairo_set_line_cap(g_vector_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(g_vector_cr, CAIRO_LINE_JOIN_ROUND);
    g_vector_used = false;
    set_printer_surface(g_page.get());
    window_layer_words().printing = 1;
    return 1;
}

int print_page_close_to_pdf(std::string *pdf, int keep) {
    if (!g_page) return 0;
    pdf->clear();
    const bool written = keep && write_pdf(g_page.get(), append_bytes, pdf);
    print_page_drop();
    return written ? 1 : 0;
}

int print_page_close(const char *path, int keep) {
    if (!g_page) return 0;
    int written = 0;
    if (keep && path && *path) {
        if (!names_pdf(path)) {
            written = gwin_write_png(kTargetPrinter, path);
        } else {
            velko::FileReplacement out;
            if (velko::replacement_open(path, &out) == 0) {
                if (write_pdf(g_page.get(), surface_bytes_out, out.fp))
                    written = velko::replacement_commit(&out, 0) == 0 ? 1 : 0;
                else velko::replacement_abandon(&out);
            }
        }
    }
    print_page_drop();
    return written;
}

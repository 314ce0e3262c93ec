// The printer page written to a PDF or PNG file.
#include "gwin/transfer/print_page.h"

#include <cairo-pdf.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/target_surfaces.h"
#include "kernel/files/file_replace.h"

namespace {

Surface g_page;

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

// Writes the page as one PDF page of its size through the writer.
bool write_pdf(cairo_surface_t *page, cairo_write_func_t writer, void *closure) {
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    cairo_surface_t *pdf = cairo_pdf_surface_create_for_stream(writer, closure, w, h);
    cairo_t *cr = cairo_create(pdf);
    cairo_set_source_surface(cr, page, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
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
    g_page.reset();
    window_layer_words().printing = 0;
}

}  // namespace

int print_page_open(int width, int height, unsigned background) {
    if (g_page) return 0;
    g_page = make_surface(width, height, background);
    if (!g_page) return 0;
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

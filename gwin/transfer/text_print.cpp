// Text files on PDF pages through the print queue.
#include "gwin/transfer/text_print.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gwin/transfer/print_dialog.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "links/printqueue/print_queue.h"

namespace velko {
namespace {

// Counted before the tabs are expanded, so a printed line with tabs can be longer than this.
constexpr size_t kLineMax = 131;
// An A4 page in points, the text at a small margin.
constexpr double kPageWidth = 595, kPageHeight = 842, kMargin = 36, kFontSize = 9;
const char *const kJobName = "Velko Print Thread";

// A tab becomes six blanks wherever it stands, without tab stops: "a", a tab and "b" give eight
// characters.
std::string expand_tabs(const std::string &line) {
    std::string out;
    for (char c : line) {
        if (c == '\t') out += "      ";
        else out += c;
    }
    return out;
}

// Cairo calls this with each piece of the document as it is produced; closure is the std::string
// that collects them, and it must outlive the surface.
cairo_status_t append_bytes(void *closure, const unsigned char *data, unsigned int length) {
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Only presence is tested, not the value. The text from vel_getenv belongs to the caller and is
// freed here; freeing null does nothing.
bool defined(const char *name) {
    char *v = vel_getenv(name);
    const bool is = v != nullptr;
    std::free(v);
    return is;
}

// The pages as one PDF document; false when cairo fails.
bool render_pdf(const std::string &text, std::string *pdf, int *pages_out) {
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(append_bytes, pdf, kPageWidth, kPageHeight);
    cairo_t *cr = cairo_create(surface);
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // A font that reports no height would make the division below fail, so 1.2 times the font size
    // stands in for it.
    const double line_height = font.height > 0 ? font.height : kFontSize * 1.2;
    // One line fewer than fits is used, and at least one. With a line height of 10.8 the 770
    // points between the margins hold 71 lines, so 70 are printed.
    const int lines_per_page = std::max(1, int((kPageHeight - 2 * kMargin) / line_height) - 1);
    const auto pages = text_print_pages(text, lines_per_page);
    for (const auto &page : pages) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (size_t k = 0; k < page.size(); ++k) {
            // Cairo places text by its baseline, so the ascent is added to keep the top of the
            // first line at the margin.
            cairo_move_to(cr, kMargin, kMargin + font.ascent + double(k) * line_height);
            cairo_show_text(cr, page[k].c_str());
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes the rest of the document into *pdf. The status is read after it, to catch
    // errors of that last output, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    *pages_out = int(pages.size());
    return ok;
}

}  // namespace

// Works in two passes: the text is first cut into one flat list of printable lines, then the list
// is cut into pages. The last page may be shorter than the others.
std::vector<std::vector<std::string>> text_print_pages(const std::string &text, int lines_per_page) {
    std::vector<std::vector<std::string>> pages;
    if (lines_per_page < 1) lines_per_page = 1;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool broke = end != std::string::npos;
        if (!broke) end = text.size();
        std::string line = text.substr(start, end - start);
        // The body runs at least once, so an empty line in the file still takes up a line on the
        // page. A line of 300 characters gives pieces of 131, 131 and 38.
        do {
            lines.push_back(expand_tabs(line.substr(0, kLineMax)));
            line = line.size() > kLineMax ? line.substr(kLineMax) : std::string();
        } while (!line.empty());
        // Stepping past the line feed ends the loop when it was the last character, so "a\n" gives
        // one line and not a second, empty one.
        start = broke ? end + 1 : end;
    }
    for (size_t i = 0; i < lines.size(); i += size_t(lines_per_page))
        pages.emplace_back(lines.begin() + long(i), lines.begin() + long(std::min(lines.size(), i + lines_per_page)));
    // An empty text still gives one blank page, so render_pdf always shows at least one page.
    if (pages.empty()) pages.emplace_back();
    return pages;
}

bool printer_settings_present() {
    return defined("PRINTER_DRIVER_NAME") || defined("PRINTER_PORT") || defined("PRINTER_DEVICE_NAME");
}

// The driver name and the port only have to be defined; the queue is named by PRINTER_DEVICE_NAME
// alone. *queue is left unchanged when the answer is false.
bool printer_queue_from_settings(std::string *queue) {
    if (!defined("PRINTER_DRIVER_NAME")) {
        vel_printf("(W) No printer name is defined.\n");
        return false;
    }
    if (!defined("PRINTER_PORT")) {
        vel_printf("(W) No printer port is defined.\n");
        return false;
    }
    if (!defined("PRINTER_DEVICE_NAME")) {
        vel_printf("(W) No printer device name is defined.\n");
        return false;
    }
    *queue = setting_text_or("PRINTER_DEVICE_NAME", "", 131);
    return true;
}

// Each copy is a job of its own carrying the whole document. The first copy that fails or is
// cancelled ends the loop, and copies already sent are not taken back.
int send_print_document(const std::string &queue, const std::string &pdf, int copies, const std::string &what,
                        int pages) {
    if (copies < 1) copies = 1;
    for (int copy = 0; copy < copies; ++copy) {
        printqueue::PrintJob job;
        printqueue::Result r = job.open(queue, kJobName);
        if (r.ok) r = job.write(pdf.data(), pdf.size());
        if (r.ok) r = job.close();
        // Watching starts only once the job is closed without error. A cancel counts as not
        // printed and also drops the copies still to come.
        if (r.ok && watch_print_job(queue, job.job_id())) return 1;
        if (r.ok) continue;
        // Only a job that could not be opened falls back to the print file. A failure while
        // writing or closing is reported as an error, with no file written.
        if (r.step != printqueue::Step::kOpen) {
            vel_printf("(E) The print job on %s failed: %s\n", queue.c_str(), r.detail.c_str());
            return 1;
        }
        // No print server or no such queue: the pages go to the print file.
        const std::string out_name = setting_text_or("PRINT_FILE", "velko-print.pdf", 255);
        vel_printf("(W) The print queue %s cannot be reached (%s)\n", queue.c_str(), r.detail.c_str());
        // The document is written once whatever the count of copies, and the return below ends the
        // loop.
        if (replace_file_contents(layer_host_path(out_name), pdf) != 0) {
            vel_printf("(E) The print file %s cannot be written\n", out_name.c_str());
            return 1;
        }
        vel_printf("%s printed to %s\n", what.c_str(), out_name.c_str());
        return 0;
    }
    vel_printf("%s printed on %s: %d pages\n", what.c_str(), queue.c_str(), pages);
    return 0;
}

// The queue is settled before the file is opened, so missing printer settings are reported first,
// even when the file doesn't exist either.
int print_text_file(const std::string &name, int copies, const std::string *chosen) {
    std::string queue;
    if (chosen) queue = *chosen;
    else if (!printer_queue_from_settings(&queue)) return 1;
    const std::string file = name_with_default_extension(name, ".dat");
    const std::string path = layer_host_path(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        vel_printf("\n Error in opening %s\n", path.c_str());
        return 1;
    }
    std::ostringstream text;
    // An empty file inserts nothing, which sets the stream's fail bit; str() still gives an empty
    // text, and one blank page is printed.
    text << in.rdbuf();
    std::string pdf;
    int pages = 0;
    if (!render_pdf(text.str(), &pdf, &pages)) {
        vel_printf("(E) The printer pages cannot be made\n");
        return 1;
    }
    return send_print_document(queue, pdf, copies, file, pages);
}

}  // namespace velko

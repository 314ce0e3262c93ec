// The graphics print of the print command.
#include "gwin/transfer/window_print.h"

#include <string>

#include "gwin/graphics_targets.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/transfer/print_page.h"
#include "gwin/transfer/text_print.h"
#include "graphics/window_layer.h"
#include "kernel/files/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

int gwin_print_files(int setup, const char *files, int, int copies, int graphics, const char *) {
    if (files && *files) {
        if (setup) {
            vel_printf("(E) The print dialog is not available: name the printer with PRINTER_DEVICE_NAME\n");
            return 1;
        }
        // The statement hands over its names joined with commas, each one
        // followed by a comma; each file is printed in turn.
        int failed = 0;
        const std::string list = files;
        size_t start = 0;
        while (start < list.size()) {
            size_t end = list.find(',', start);
            if (end == std::string::npos) end = list.size();
            const std::string name = list.substr(start, end - start);
            if (!name.empty() && velko::print_text_file(name, copies) != 0) failed = 1;
            start = end + 1;
        }
        return failed;
    }
    if (!graphics) {
        vel_printf("(E) Printing files is not available\n");
        return 1;
    }
    int width = 0, height = 0;
    if (!gwin_target_size(kTargetWindow, &width, &height)) {
        vel_printf("(E) There is no graphics window to print\n");
        return 1;
    }
    // With a printer named the window goes to its queue as a PDF page;
    // without one, to the print file.
    std::string queue;
    const bool to_queue = velko::printer_settings_present();
    if (to_queue && !velko::printer_queue_from_settings(&queue)) return 1;
    const std::string name = setting_text_or("PRINT_FILE", "velko-print.pdf", 255);
    if (!print_page_open(width, height)) {
        vel_printf("(E) The printer page cannot be made\n");
        return 1;
    }
    const int copied = GIF2_hardcopy_window(width, height);
    if (to_queue) {
        std::string pdf;
        if (!print_page_close_to_pdf(&pdf, copied)) {
            if (copied) vel_printf("(E) The printer page cannot be made\n");
            return 1;
        }
        return velko::send_print_document(queue, pdf, 1, "Graphics window", 1);
    }
    const std::string path = velko::layer_host_path(name);
    if (!print_page_close(path.c_str(), copied)) {
        if (copied) vel_printf("(E) The print file %s cannot be written\n", name.c_str());
        return 1;
    }
    vel_printf("Graphics window printed to %s\n", name.c_str());
    return 0;
}

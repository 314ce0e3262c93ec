// The graphics print of the print command.
#include "gwin/transfer/window_print.h"

#include <cctype>
#include <string>

#include "gwin/graphics_targets.h"
#include "gwin/input/input_state.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/transfer/print_dialog.h"
#include "gwin/transfer/print_page.h"
#include "gwin/transfer/text_print.h"
#include "graphics/window_layer.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

// The statement hands over its names joined with commas, each one followed
// by a comma; each file is printed in turn.
int print_file_list(const std::string &list, int copies, const std::string *queue) {
    int failed = 0;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string name = list.substr(start, end - start);
        if (!name.empty() && velko::print_text_file(name, copies, queue) != 0) failed = 1;
        start = end + 1;
    }
    return failed;
}

bool names_pdf_file(const std::string &name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char &c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == ".pdf";
}

// The window on one page: to the queue given, else to the queue of the
// printer settings when any is defined, else to the print file. The page
// holds the window's picture, or with a command line what that line draws
// while the page is open.
int print_window(int copies, const std::string *chosen, const std::string &command) {
    int width = 0, height = 0;
    if (!gwin_target_size(kTargetWindow, &width, &height)) {
        vel_printf("(E) There is no graphics window to print\n");
        return 1;
    }
    std::string queue;
    const bool to_queue = chosen || velko::printer_settings_present();
    if (chosen) queue = *chosen;
    else if (to_queue && !velko::printer_queue_from_settings(&queue)) return 1;
    const std::string name = setting_text_or("PRINT_FILE", "velko-print.pdf", 255);
    // A PDF page gets the window's items drawn again onto it, so that they
    // arrive as lines and texts on the paper, not as the screen's picture.
    std::string line = command;
    if (line.empty() && (to_queue || names_pdf_file(name)) && gwin_input_hooks().run_line) line = "SHOW";
    // A command's drawing is printed on the window's background, as the
    // window's own picture is: its pens are chosen against that colour.
    const bool run_command = !line.empty() && gwin_input_hooks().run_line;
    unsigned background = 0xFFFFFF;
    int red = 255, green = 255, blue = 255;
    if (run_command && window_layer_hooks().nearest_rgb) {
        window_layer_hooks().nearest_rgb(-1, &red, &green, &blue);
        background = unsigned(red) << 16 | unsigned(green) << 8 | unsigned(blue);
    }
    if (!print_page_open(width, height, background)) {
        vel_printf("(E) The printer page cannot be made\n");
        return 1;
    }
    int copied = 0;
    if (run_command) {
        gwin_input_hooks().run_line(line.c_str());
        copied = 1;
    } else {
        copied = GIF2_hardcopy_window(width, height);
    }
    // The redraw that went onto the page cleared the window: once the page
    // is closed the window shows its picture again.
    const bool redraw_window = run_command && command.empty();
    struct WindowBack {
        bool redraw;
        ~WindowBack() {
            if (redraw && gwin_input_hooks().run_line) gwin_input_hooks().run_line("SHOW");
        }
    } window_back{redraw_window};
    if (to_queue) {
        std::string pdf;
        if (!print_page_close_to_pdf(&pdf, copied)) {
            if (copied) vel_printf("(E) The printer page cannot be made\n");
            return 1;
        }
        return velko::send_print_document(queue, pdf, copies, "Graphics window", 1);
    }
    const std::string path = velko::layer_host_path(name);
    if (!print_page_close(path.c_str(), copied)) {
        if (copied) vel_printf("(E) The print file %s cannot be written\n", name.c_str());
        return 1;
    }
    vel_printf("Graphics window printed to %s\n", name.c_str());
    return 0;
}

}  // namespace

int gwin_print_files(int setup, const char *files, int, int copies, int graphics, const char *command_text) {
    const std::string command = command_text ? command_text : "";
    const bool has_files = files && *files;
    if (!has_files && !graphics) {
        vel_printf("(E) Printing files is not available\n");
        return 1;
    }
    if (setup) {
        velko::PrintChoice choice;
        if (!velko::ask_print_dialog(copies, &choice, has_files)) return 1;
        return has_files ? print_file_list(files, choice.copies, &choice.queue)
                         : print_window(choice.copies, &choice.queue, command);
    }
    return has_files ? print_file_list(files, velko::print_copies(copies), nullptr) : print_window(1, nullptr, command);
}

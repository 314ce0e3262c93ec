// DRAW's block: the pending plot file name and its pen.
#include "commands/files/plot_actions.h"

#include <string>

#include "cmdlang/message_lines.h"
#include "commands/files/action_names.h"
#include "kernel/flags.h"

namespace {

struct DrawBlock {
    std::string name;
    int pen = 0;
};

DrawBlock &draw_block() {
    static DrawBlock block;
    return block;
}

}  // namespace

PlotDrawHooks &plot_draw_hooks() {
    static PlotDrawHooks hooks;
    return hooks;
}

extern "C" {

void draw_begin(void) { draw_block() = DrawBlock(); }

void draw_name(const char *name) {
    draw_flush();
    draw_block().name = name ? name : "";
    draw_block().pen = 0;
}

void draw_pen(int value) {
    if (value < 1 || value > 255) {
        cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
        return;
    }
    draw_block().pen = value;
}

void draw_flush(void) {
    DrawBlock &b = draw_block();
    if (b.name.empty()) return;
    const std::string name = file_name_with_extension(b.name, ".plo");
    const int pen = b.pen;
    b = DrawBlock();
    if (!plot_draw_hooks().plot_file_load) {
        cmd_report_line(("Plot files cannot be drawn: the plot drawing layer is not available: " + name).c_str(),
                        kSeverityError, 1, 0, 0, 0);
        set_iferr(3);
        return;
    }
    if (plot_draw_hooks().plot_file_load(unit_name(name).c_str(), pen) != 0) set_iferr(3);
}

}  // extern "C"

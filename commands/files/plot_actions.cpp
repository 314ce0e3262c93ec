// DRAW's block (the pending plot file name and its pen) and DUMP's start
// and end of plot output.
#include "commands/files/plot_actions.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/action_names.h"
#include "commands/files/plot_output.h"
#include "graphics/plot/plot_writer.h"
#include "kernel/state/flags.h"

namespace {

struct DrawBlock {
    std::string name;
    int pen = 0;
};

// One block lives across calls and is shared by all the draw functions; an empty name means
// nothing is pending.
DrawBlock &draw_block() {
    static DrawBlock block;
    return block;
}

}  // namespace

extern "C" {

void draw_begin(void) { draw_block() = DrawBlock(); }

void draw_name(const char *name) {
    // The flush comes first so that the earlier name still gets its own pen: name A, pen 3, name B
    // draws A with 3 and leaves B pending with 0.
    draw_flush();
    draw_block().name = name ? name : "";
    draw_block().pen = 0;
}

void draw_pen(int value) {
    // A refused value leaves the pending name and its pen as they were.
    if (value < 1 || value > 255) {
        cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
        return;
    }
    draw_block().pen = value;
}

void draw_flush(void) {
    DrawBlock &b = draw_block();
    if (b.name.empty()) return;
    const std::string name = unit_name(file_name_with_extension(b.name, ".plo"));
    const int pen = b.pen;
    // Name and pen are copied and the block cleared before the load, so a name is drawn once
    // whatever the load does.
    b = DrawBlock();
    plot_file_load(name.c_str(), int(name.size()), pen);
}

int dump_open(const char *name) {
    const std::string file = unit_name(file_name_with_extension(name ? name : "", ".plo"));
    const int start = 1;
    int status = 0;
    plot_file_open_close(start, file.c_str(), &status);
    return status ? 1 : 0;
}

void dump_close(void) {
    const int end = 2;
    int status = 0;
    plot_file_open_close(end, "", &status);
    // The plot output has said what failed.
    if (status) cmd_set_iferr_failed();
}

}  // extern "C"

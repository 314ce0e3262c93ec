// MARK, ENABLE, DISABLE, PAGE, MOVE, FEED and OVERLAY.
#include "plotutil/settings/pen_switches.h"

#include <string>

#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/settings/keyword_words.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/settings/reset_command.h"
#include "plotutil/words.h"

namespace {

// n, n:m or n/m with low <= n <= m <= high.
bool range(const std::string &text, int low, int high, int *n, int *m) {
    // The word must be read before the limits are tested, since word_as_range fills n and m. A
    // reversed range such as 7:3 is refused.
    return word_as_range(text, n, m) && low <= *n && *n <= *m && *m <= high;
}

// Each fragment has one bit, 32 to a word, and a set bit means disabled. Fragment 70 is bit 6 of
// word 2. Both ends of the range are included.
void set_fragments(int from, int to, bool disable) {
    uint32_t *bits = pen_switches().fragments_disabled;
    for (int f = from; f <= to; ++f) {
        if (disable)
            bits[f / 32] |= 1u << (f % 32);
        else
            bits[f / 32] &= ~(1u << (f % 32));
    }
}

// One ENABLE or DISABLE parameter with what follows it; false ends the command.
bool switch_parameter(const LineWord &w, bool e) {
    static const KeywordTable kTable({"PENS", "TEXT", "VECTORS", "HATCHING", "FRAGMENTS", "THICKNESS", "TURRETS"}, 16);
    const std::string k = upper_word(w.text);
    const int index = kTable.find(k);
    if (!keyword_found(index, k)) return false;
    PenSwitches &s = pen_switches();
    int n = 0, m = 0;
    // The case numbers are the 1-based places in kTable, so the order of the keywords there and
    // the cases here must change together.
    switch (index) {
    case 2: s.text = e; break;
    case 3: s.vectors = e; break;
    case 4: s.hatching = e; break;
    case 6: s.thickness = e; break;
    case 1:
    case 7: {
        const LineWord r = line_word();
        if (!range(r.text, 1, kPenCount, &n, &m)) {
            plot_print(" Invalid Pen number /%s/ \n", r.text.substr(0, 80).c_str());
            return false;
        }
        // The two arrays have opposite senses: pens record being enabled, turret positions being
        // disabled.
        for (int p = n; p <= m; ++p) {
            if (index == 1)
                s.pen_enabled[p] = e;
            else
                s.turret_disabled[p] = !e;
        }
        break;
    }
    case 5: {
        // Looks at the rest of the line without taking a word, so that FRAGMENTS as the last
        // parameter can mean all fragments.
        const std::string at = command_line_rest();
        const size_t first = at.find_first_not_of(' ');
        if (first == std::string::npos) {
            set_fragments(0, kMaxFragment, !e);
            break;
        }
        const LineWord r = line_word();
        const std::string u = upper_word(r.text);
        // "A", "AL" and "ALL" are accepted in either case, and so is an empty word, as it is a
        // prefix of everything.
        if (u.size() <= 3 && std::string("ALL").compare(0, u.size(), u) == 0) {
            set_fragments(0, kMaxFragment, !e);
        } else if (range(r.text, 0, kMaxFragment, &n, &m)) {
            set_fragments(n, m, !e);
        } else {
            plot_print(" Invalid FRAGMENT number /%s/ \n", r.text.substr(0, 80).c_str());
            return false;
        }
        break;
    }
    default: break;
    }
    return true;
}

// Moves by one page in the direction the option names, or for "0" back by the distance travelled
// so far. An unknown option sets ok to false before the device or the offsets are touched.
void page_step(const std::string &option_in, bool *ok) {
    PlotSettings &ps = plot_settings();
    PenSwitches &s = pen_switches();
    std::string option = upper_word(option_in);
    if (!option.empty() && option[0] == '+') option.erase(0, 1);
    float x = ps.page_size[0], y = ps.page_size[1];
    if (option == "X") {
        y = 0;
    } else if (option == "Y") {
        x = 0;
    } else if (option == "XY" || option == "YX") {
    } else if (option == "-X") {
        x = -x;
        y = 0;
    } else if (option == "-Y") {
        x = 0;
        y = -y;
    } else if (option == "0") {
        // These two offsets hold the negated sum of the moves. After one "X" step with a page 400
        // wide, offset 2 is -400; moving by -400 brings the paper back and the subtraction below
        // returns the offset to 0.
        x = s.page_offsets[2];
        y = s.page_offsets[1];
        s.plotted = false;
    } else {
        plot_print(" Unrecognised PAGE option /%s/ \n", option_in.substr(0, 16).c_str());
        *ok = false;
        return;
    }
    dev_new_page(x, y);
    s.page_offsets[0] -= x;
    s.page_offsets[2] -= x;
    s.page_offsets[1] -= y;
    s.page_offsets[3] -= y;
}

}  // namespace

PenSwitches &pen_switches() {
    static PenSwitches s;
    return s;
}

bool fragment_disabled(int fragment) {
    // Numbers beyond the bit table count as enabled, and the test keeps the index below within the
    // array.
    if (fragment < 0 || fragment > kMaxFragment) return false;
    return (pen_switches().fragments_disabled[fragment / 32] >> (fragment % 32)) & 1u;
}

void cmd_mark() {
    static const KeywordTable kTable({"OFF", "CORNERS", "BORDER", "EDGES", "VIEWPORT"}, 8);
    PenSwitches &s = pen_switches();
    const LineWord w = line_word();
    // MARK without a keyword switches off every mark, just like OFF.
    if (w.empty()) {
        for (int &m : s.mark_pens) m = 0;
        return;
    }
    const std::string k = upper_word(w.text);
    const int index = kTable.find(k);
    if (!keyword_found(index, w.text)) return;
    if (index == 1) {
        for (int &m : s.mark_pens) m = 0;
        return;
    }
    const LineWord p = line_word();
    // Pen 1 is used when the line names none.
    int pen = 1;
    if (!p.empty() && (!word_as_int(p.text, &pen) || pen < 1 || pen > 16)) {
        plot_print(" Invalid pen number /%s/ \n", p.text.substr(0, 80).c_str());
        return;
    }
    // OFF has no pen of its own, so CORNERS, the second keyword, lands in element 0.
    s.mark_pens[index - 2] = pen;
    // The mark's pen now counts as used, and one with no entry is set to wait for a turret
    // position. A pen that already holds a position keeps it.
    nominated_files().pen_used[pen] = true;
    if (plot_settings().pen_map[pen] == 0) plot_settings().pen_map[pen] = -1;
}

// Reads one line behind the prompt; false at the end of the input or on
// an empty line.
bool prompt_line(const char *prompt) {
    int status = 0;
    read_command_line(prompt, &status);
    return status == 0 && command_line_length() > 0;
}

// With parameters on the line the command ends with that line; otherwise it prompts until an empty
// line or the end of input. A wrong parameter ends it in both cases, with the switches before it
// already set.
void cmd_enable(int enable) {
    const char *prompt = enable ? "    Enable >" : "   Disable >";
    LineWord w = line_word();
    if (!w.empty()) {
        // Parameters on the command line: no prompt.
        for (; !w.empty(); w = line_word())
            if (!switch_parameter(w, enable != 0)) return;
        return;
    }
    while (prompt_line(prompt))
        for (w = line_word(); !w.empty(); w = line_word())
            if (!switch_parameter(w, enable != 0)) return;
}

void cmd_overlay() {
    // Refused once files are nominated, before any setting has been changed.
    if (nominated_files().count > 0) {
        plot_print(" OVERLAY command must be specified BEFORE files are nominated . Command ignored .\n");
        return;
    }
    plot_settings().origin_flag = 1;
    plot_geometry().plot_option = kOptionOverlay;
    std::string text = command_line_rest();
    // The origin is kept as raw text of exactly 64 characters, padded with blanks or cut.
    text.resize(64, ' ');
    pen_switches().overlay_origin = text;
}

// The next PAGE option: "+" separates words, so a leading "+" arrives as
// an empty word before the option.
LineWord page_option() {
    LineWord w = line_word();
    if (w.empty() && w.delimiter == '+') w = line_word();
    return w;
}

// Options take effect one by one as they are read, so a wrong one leaves the earlier moves in
// place and skips the reset. Without any option the command acts as "0".
void cmd_page(int advance) {
    LineWord w = page_option();
    std::string option = w.empty() ? "0" : w.text;
    for (;;) {
        bool ok = true;
        page_step(option, &ok);
        if (!ok) return;
        w = page_option();
        if (w.empty()) break;
        option = w.text;
    }
    if (advance) reset_command();
}

void cmd_feed() {
    dev_feed();
    reset_command();
    // With the offsets cleared, the fresh paper becomes the new starting point, and a following
    // PAGE 0 moves by nothing.
    PenSwitches &s = pen_switches();
    s.plotted = false;
    for (float &o : s.page_offsets) o = 0;
}

// The loop's own commands and the dispatch of the others.
#include "plotutil/loop_commands.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/path_resolver.h"
#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/words.h"

namespace {

// Carries out one loop command, chosen by its number, on what is left of the current line. The
// numbers are the one-based positions of the keywords in plot_command_table, so the enum and that
// table must keep the same order. Commands with code here take their parameters word by word and
// change the shared plot settings; the others go through a slot of the hooks, and an empty slot
// gives a "not available" message. Parameter errors print a message and leave the loop running,
// and EXIT and QUIT alone answer false.
enum Code {
    kSet = 1, kShow, kFile, kExit, kQuit, kHelp, kReset, kDirectory, kPath, kPlot, kOverlay, kMark, kDo, kEnable,
    kDisable, kPage, kMove, kFeed, kEcho, kFont, kOutput, kOptions, kVersion, kMaskTurret, kContinuous, kColour,
    kTile, kSmooth, kDither, kZoom, kBrighten, kEject, kDeferred
};

// The number given to plot_say names an entry here, and the call repeats the message in printf
// form, so a change of wording has to be made in both places. The zero entry closes the list.
const FormatEntry kFormats[] = {
    {100, "(' ')"},
    {110, "('  Unrecognised option : ',a,' ')"},
    {120, "('  Deleting file : ',a,' ')"},
    {130, "('  Unable to delete this file'/)"},
    {140, "('  Please give another filename'/)"},
    {150, "('  Output mode is now offline to file'/)"},
    {160, "(2x,a,' ')"},
    {170, "('  The OPTIONS command is only allowed when the I/O mode is set for spooling'/)"},
    {180, "('  VANTO version ',f3.1,'.',a1,' ',a,' ')"},
    {190, "('  ERROR - should be a TURRET number'/' ')"},
    {200, "('  Invalid Turret number ',i4,'  Range is 1 : ',i4,' ')"},
    {210, "('  Please give ON or OFF as a parameter'/' ')"},
    {220, "('  Invalid smooth parameter specification . /',a,'/ '/'  Format must be: SMOOTH value ')"},
    {230, "('  Invalid zooming parameter specification . /',a,'/ '/'  Format must be: ZOOM xvalue,yvalue ')"},
    {240, "('  Invalid brighten parameter specification . /',a,'/ '/'  Format must be: BRIGHTEN percentage ')"},
    {250, "('  (E) The ',a,' command is not available yet ')"},
    {260, "('  (E) The SET command is not available yet /',a,'/ ')"},
    {270, "(1x,a,$)"},
    {0, nullptr},
};

// One token of the command line; the buffer has room for a whole line, so a single long word fits.
struct Word {
    char text[kCommandLineLength + 1] = {};
    int length = 0;
    char delimiter = 0;
};

// Each call moves the line's reading position on, so the order of calls is the order of the
// parameters.
Word next_word() {
    Word w;
    next_token(w.text, &w.length, &w.delimiter);
    return w;
}

std::string upper(std::string s) {
    // The cast keeps characters above 127 from reaching toupper as negative values, which it does
    // not accept.
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string cut16(const char *text) { return std::string(text).substr(0, 16); }

void not_available(const char *keyword) {
    plot_say(kFormats, 250, " (E) The %s command is not available yet \n", "%s \n", keyword);
}

// The keyword of a command code, without its padding.
std::string keyword_of(int code) {
    // An entry takes 17 bytes, 16 of padded name and a terminator. Code 3 starts at byte 34 and
    // gives "FILE" once the padding is cut.
    std::string k(plot_command_table() + size_t(code - 1) * 17, 16);
    return k.substr(0, k.find(' '));
}

// A command without a slot is still a known command: the user is told, and the loop goes on.
void run_hook(void (*slot)(), int code) {
    if (slot)
        slot();
    else
        not_available(keyword_of(code).c_str());
}

// The host file a recorded output name stands for: the text before its
// first "," or blank, matched on the disk without regard to case; a new
// name is created in lower case.
std::string output_host_path(const std::string &recorded) {
    // A recorded "PLOT.OUT ," gives "PLOT.OUT": the default extension ends in a blank and
    // output_command adds the comma, and either one ends the name.
    const std::string name = recorded.substr(0, recorded.find_first_of(", "));
    const std::string existing = velko::match_existing_case(name);
    if (velko::path_exists(existing)) return existing;
    std::string lower = name;
    const size_t slash = lower.find_last_of('/');
    // Lower case is applied to the part after the last slash; the directory part keeps its
    // letters.
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    text_lower_n(&lower[0] + from, int(lower.size() - from));
    return lower;
}

// Asks the yes/no question; 'Y' or 'N' (the end of input counts as No).
char ask_yes_no(const std::string &question) {
    const std::string prompt = question.substr(0, 80);
    for (;;) {
        if (con_window_active())
            con_write_lines(prompt.c_str(), int(prompt.size()), 1);
        else
            plot_say(kFormats, 270, "", "%s \n", prompt.c_str());
        char answer[kCommandLineLength + 2];
        // Without this return the end of input would repeat the question for ever.
        if (!con_read_line(answer, sizeof answer)) return 'N';
        const char first = char(std::toupper(static_cast<unsigned char>(answer[0])));
        // The first character decides, in either case; another answer, or an empty one, asks
        // again.
        if (first == 'Y' || first == 'N') return first;
    }
}

// Does nothing while no device layer has filled the slot; the 1 is the forget flag.
void dev_close_output() {
    if (plot_system_hooks().dev_close) plot_system_hooks().dev_close(1);
}

// With a name, OUTPUT records it, clears an existing file out of the way and turns the output
// offline. Without one, it closes the output where that applies and goes back to the mode in force
// before the redirection; the recorded name is then empty.
void output_command() {
    PlotSettings &ps = plot_settings();
    const Word w = next_word();
    const std::string previous = ps.output_file_name;
    ps.output_file_name.assign(w.text, size_t(w.length));
    if (w.length > 0) {
        std::string name = upper(ps.output_file_name);
        // A name without a dot gets the default extension: "plot" is recorded as "PLOT.OUT ," when
        // that extension is ".OUT ".
        if (name.find('.') == std::string::npos) name += ps.default_extension;
        name += ",";
        ps.output_file_name = name;
        const std::string path = output_host_path(name);
        if (velko::path_exists(path)) {
            // In continuous mode nobody is asked, and the existing file is deleted as if the
            // answer were Yes.
            const char answer = ps.continuous ? 'Y' : ask_yes_no("File " + name + " already exists, " + "delete it - Yes or No ");
            if (answer == 'N') {
                // The refused name is not kept: the next plot must not write over that file.
                ps.output_file_name = previous;
                plot_say(kFormats, 140, " Please give another filename\n\n", "\n");
                return;
            }
            plot_say(kFormats, 120, " Deleting file : %s \n", "%s \n", name.c_str());
            // A failed delete is reported, but the new name stays recorded and the command goes
            // on.
            if (std::remove(path.c_str()) != 0) plot_say(kFormats, 130, " Unable to delete this file\n\n", "\n");
        }
        // The mode is saved only while it is not yet 0. A second OUTPUT with a name finds mode 0
        // and skips this, so the mode to return to is not overwritten by the offline one.
        if (ps.output_mode != 0) {
            plot_say(kFormats, 150, " Output mode is now offline to file\n\n", "\n");
            ps.output_mode_default = ps.output_mode;
            ps.output_mode = 0;
            ps.output_redirected = true;
            ps.device_needs_init = true;
        }
        return;
    }
    // Closes for deferred output, or when offline is the run's own mode and not the result of an
    // earlier OUTPUT name.
    if (ps.deferred || (!ps.output_redirected && ps.output_mode == 0)) dev_close_output();
    // Undoes the redirection; the device is marked for a new initialisation because its output
    // goes elsewhere from now on.
    if (ps.output_redirected) {
        ps.output_mode = ps.output_mode_default;
        ps.output_redirected = false;
        ps.device_needs_init = true;
        plot_say(kFormats, 160, " %s \n", "%s \n", plot_output_description());
    }
}

void options_command() {
    PlotSettings &ps = plot_settings();
    if (ps.output_mode != 2) {
        plot_say(kFormats, 170, " The OPTIONS command is only allowed when the I/O mode is set for spooling\n\n", "\n");
        return;
    }
    // Options add up over several commands, with a blank between them; what goes beyond 80
    // characters is dropped.
    ps.spool_options += " ";
    ps.spool_options += command_line_rest();
    if (ps.spool_options.size() > 80) ps.spool_options.resize(80);
}

// Turrets are numbered from 1, and the number is checked against turret_count before it is used as
// an index.
void mask_turret_command() {
    PlotSettings &ps = plot_settings();
    const Word w = next_word();
    int n = 0;
    if (!read_int(w.text, &n)) {
        plot_say(kFormats, 190, " ERROR - should be a TURRET number\n \n", "\n");
        return;
    }
    if (n < 1 || n > ps.turret_count) {
        plot_say(kFormats, 200, " Invalid Turret number %d  Range is 1 : %d \n", "%d %d \n", n, ps.turret_count);
        return;
    }
    ps.turret_masked[n] = true;
    // When the first turret itself is masked, the lowest unmasked one takes its place: with
    // turrets 1 to 4 and 1 in use, masking 1 makes it 2. If none is left, first_turret stays as it
    // was.
    if (n == ps.first_turret)
        for (int t = 1; t <= ps.turret_count; ++t)
            if (!ps.turret_masked[t]) {
                ps.first_turret = t;
                break;
            }
}

// ON must match in full, while a word starting with "OF" counts as off. A missing or different
// word prints the message and leaves the flag alone.
void on_off_command(bool *flag) {
    const std::string w = upper(next_word().text);
    if (w == "ON")
        *flag = true;
    else if (w.compare(0, 2, "OF") == 0)
        *flag = false;
    else
        plot_say(kFormats, 210, " Please give ON or OFF as a parameter\n \n", "\n");
}

// ECHO without a word flips the setting. With one, the first two letters decide, so "ONE" also
// turns it on.
void echo_command() {
    const Word w = next_word();
    int &echo = command_input().echo;
    const std::string two = upper(std::string(w.text).substr(0, 2));
    if (w.length == 0)
        echo = !echo;
    else if (two == "ON")
        echo = 1;
    else if (two == "OF")
        echo = 0;
    else
        plot_say(kFormats, 110, " Unrecognised option : %s \n", "%s \n", w.text);
}

// The count slot may be empty, which counts as no image.
bool raster_nominated() { return plot_system_hooks().raster_count && plot_system_hooks().raster_count() > 0; }

// Serves both SMOOTH and BRIGHTEN, which take one whole number. The number is checked before the
// image, so a bad value is reported even when no raster file is nominated; a good one is then
// dropped without a message.
void smooth_command(bool brighten) {
    const Word w = next_word();
    int value = 0;
    if (w.length == 0 || !read_int(w.text, &value)) {
        const std::string word = cut16(w.text);
        if (brighten)
            plot_say(kFormats, 240, " Invalid brighten parameter specification . /%s/ \n Format must be: BRIGHTEN percentage \n",
                     "%s \n", word.c_str());
        else
            plot_say(kFormats, 220, " Invalid smooth parameter specification . /%s/ \n Format must be: SMOOTH value \n", "%s \n",
                     word.c_str());
        return;
    }
    if (!raster_nominated()) return;
    PlotSystemHooks &hooks = plot_system_hooks();
    if (brighten && hooks.raster_brighten) hooks.raster_brighten(value);
    if (!brighten && hooks.raster_smooth) hooks.raster_smooth(value);
}

// Both factors are read before the image is touched, so an error in the second leaves the image
// unscaled. The closing 1 asks for the size to be recomputed.
void zoom_command() {
    float values[2] = {0, 0};
    for (float &value : values) {
        Word w = next_word();
        if (w.length == 0 || !read_real(w.text, &value)) {
            plot_say(kFormats, 230, " Invalid zooming parameter specification . /%s/ \n Format must be: ZOOM xvalue,yvalue \n",
                     "%s \n", cut16(w.text).c_str());
            return;
        }
    }
    if (raster_nominated() && plot_system_hooks().raster_zoom) plot_system_hooks().raster_zoom(values[0], values[1], 1);
}

}  // namespace

// For a line whose first word is no command. The caller must have put the reading position back to
// the line start, so that the SET slot sees that word again.
void run_set_command(const char *word) {
    if (plot_system_hooks().set_command) {
        plot_system_hooks().set_command();
        return;
    }
    plot_say(kFormats, 260, " (E) The SET command is not available yet /%s/ \n", "%s \n", word);
}

bool run_loop_command(int code) {
    PlotSettings &ps = plot_settings();
    PlotSystemHooks &hooks = plot_system_hooks();
    switch (code) {
    case kSet: {
        if (hooks.set_command) {
            hooks.set_command();
        } else {
            const std::string rest = command_line_rest();
            // Skips the separators before the first word. When nothing else is there the search
            // gives npos, which substr would reject with an exception, so the size is used and the
            // word comes out empty. A rest of " =pen,3" reports "PEN".
            const std::string first = rest.substr(rest.find_first_not_of(" ,=+") == std::string::npos ? rest.size() : rest.find_first_not_of(" ,=+"));
            const std::string word = upper(first.substr(0, first.find_first_of(" ,=+")));
            plot_say(kFormats, 260, " (E) The SET command is not available yet /%s/ \n", "%s \n", cut16(word.c_str()).c_str());
        }
        return true;
    }
    case kExit:
    case kQuit: return false;
    case kHelp: {
        const Word w = next_word();
        // HELP alone asks for the topic "help".
        if (hooks.help_command)
            hooks.help_command(w.length > 0 ? w.text : "help");
        else
            not_available("HELP");
        return true;
    }
    case kShow: run_hook(hooks.show_command, code); return true;
    case kFile: run_hook(hooks.file_command, code); return true;
    case kReset: run_hook(hooks.reset_command, code); return true;
    case kDirectory: run_hook(hooks.directory_command, code); return true;
    case kPath: run_hook(hooks.path_command, code); return true;
    case kPlot: run_hook(hooks.plot_command, code); return true;
    case kOverlay: run_hook(hooks.overlay_command, code); return true;
    case kMark: run_hook(hooks.mark_command, code); return true;
    case kDo: run_hook(hooks.do_command, code); return true;
    case kEnable: run_hook(hooks.enable_command, code); return true;
    case kDisable: run_hook(hooks.disable_command, code); return true;
    case kPage: run_hook(hooks.page_command, code); return true;
    case kMove: run_hook(hooks.move_command, code); return true;
    case kFeed: run_hook(hooks.feed_command, code); return true;
    case kFont: run_hook(hooks.font_command, code); return true;
    case kColour: run_hook(hooks.colour_command, code); return true;
    case kTile: run_hook(hooks.tile_command, code); return true;
    case kEcho: echo_command(); return true;
    case kOutput: output_command(); return true;
    case kOptions: options_command(); return true;
    case kVersion:
        plot_say(kFormats, 180, " VANTO version %.1f.%c %s \n", "%f %c %s \n", double(7.2f), '3', ps.driver_text.c_str());
        return true;
    case kMaskTurret: mask_turret_command(); return true;
    case kContinuous: on_off_command(&ps.continuous); return true;
    case kDeferred: on_off_command(&ps.deferred); return true;
    case kSmooth: smooth_command(false); return true;
    case kBrighten: smooth_command(true); return true;
    case kDither:
        if (raster_nominated() && hooks.raster_dither) hooks.raster_dither();
        return true;
    case kZoom: zoom_command(); return true;
    case kEject:
        // The same condition as a bare OUTPUT, but the mode, the redirection and the recorded name
        // are kept.
        if (ps.deferred || (!ps.output_redirected && ps.output_mode == 0)) dev_close_output();
        return true;
    default: return true;
    }
}

// One table for the whole program, made on first use, so slots can be filled from start-up code in
// another source file without depending on initialisation order.
PlotSystemHooks &plot_system_hooks() {
    static PlotSystemHooks hooks;
    return hooks;
}

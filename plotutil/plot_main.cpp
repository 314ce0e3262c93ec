// plot_main: start-up, the command loop and the end of the run.
#include "plotutil/plot_main.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "kernel/state/settings.h"
#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/launch.h"
#include "plotutil/loop_commands.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/rt_units.h"
#include "plotutil/text_temps.h"
#include "plotutil/words.h"

namespace {

// Runs the utility from start-up to the end of the run. The driver family from the environment
// fixes the banner, the maker word and the circle and arc defaults, and a hook may then bring up
// the plotting system. After that each line is read, its first word sorted out as a shell line, a
// comment, an end word or a keyword, and the work passed on by code. Everything shares the one
// plot settings object, and leaving the loop leads through a common clean-up.
const char kCommandTable[] =
    "SET             \0SHOW            \0FILE            \0EXIT            \0QUIT            \0"
    "HELP            \0RESET           \0DIRECTORY       \0PATH            \0PLOT            \0"
    "OVERLAY         \0MARK            \0DO              \0ENABLE          \0DISABLE         \0"
    "PAGE            \0MOVE            \0FEED            \0ECHO            \0FONT            \0"
    "OUTPUT          \0OPTIONS         \0VERSION         \0MASK-TURRET     \0CONTINUOUS      \0"
    "COLOUR          \0TILE            \0SMOOTH          \0DITHER          \0ZOOM            \0"
    "BRIGHTEN        \0EJECT           \0DEFERRED        ";

// Start-up and loop messages by number, apart from the list of the same name for the loop's
// commands; the zero entry closes it.
const FormatEntry kFormats[] = {
    {10, "(' ')"},
    {20, "('  ERROR in setting interface')"},
    {30, "('  VANTO V',f3.1,'.',a1,' - (Velko 11 version)')"},
    {40, "('  Device driver ',a,' ')"},
    {50, "('  Unable to Initialise plotting system (',i6,' )')"},
    {60, "(' [Stop]')"},
    {70, "('  Plotter Model : ',a)"},
    {80, "('  Plotter output is ',a,' ')"},
    {90, "('  Ambiguous command /',a,'/ ')"},
    {0, nullptr},
};

constexpr float kVersion = 7.2f;
constexpr char kVersionLetter = '3';

std::string trimmed(const std::string &s) {
    const size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The device is finished before the plotting system is shut down, and the units are closed last.
// dev_finish runs for online output (mode 1) alone.
void end_of_run() {
    PlotSettings &ps = plot_settings();
    PlotSystemHooks &hooks = plot_system_hooks();
    if (ps.output_mode == 1 && hooks.dev_finish) hooks.dev_finish();
    if (hooks.plot_shutdown) hooks.plot_shutdown();
    ntstr_free_all();
    f_close_all();
}

void read_overlapping_fill() {
    char *value = vel_getenv("ENABLE_OVERLAPPING_FILL");
    // Accepts values starting with "yes" or "YES"; "Yes", other text or an unset variable turns
    // the setting off.
    plot_settings().overlapping_fill = value && (std::strncmp(value, "yes", 3) == 0 || std::strncmp(value, "YES", 3) == 0);
    std::free(value);
}

}  // namespace

// Entries are 17 bytes apart: the name padded to 16 and a terminator. A keyword's place here is
// its command code, so a new one belongs at the end, with its code and the count changed to match.
const char *plot_command_table() { return kCommandTable; }

void driver_banner(int family, const char **driver_text, const char **maker_word) {
    switch (family) {
    case kFamilyDuz: *driver_text = "DUZ Version 1.1.4 *"; *maker_word = "OCE"; break;
    case kFamilyDaro: *driver_text = "DARO Raster-version 1.1.6*"; *maker_word = "CALCOMP"; break;
    case kFamilyHpgl: *driver_text = "HP-GL Version 1.1.6*"; *maker_word = "HP"; break;
    // A family without a case of its own gets the HP-GL 2 texts.
    default: *driver_text = "HP-GL 2 C-version 1.1*"; *maker_word = "HP"; break;
    }
}

int plot_driver_family_setting() {
    char *value = vel_getenv("PLOT_DRIVER");
    std::string v = value ? value : "";
    std::free(value);
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    // A value of nothing but blanks has no first non-blank, and erasing up to npos then empties
    // it. " hp-gl " ends as "HP-GL"; an unset or unknown value falls through to HP-GL 2.
    v.erase(0, v.find_first_not_of(' '));
    v = trimmed(v);
    if (v == "1" || v == "DUZ") return kFamilyDuz;
    if (v == "2" || v == "DARO") return kFamilyDaro;
    if (v == "3" || v == "HPGL" || v == "HP-GL") return kFamilyHpgl;
    return kFamilyHpgl2;
}

// The text lives in one static buffer that the next call overwrites, padded or cut to 48
// characters.
const char *plot_output_description() {
    static char text[49];
    const PlotSettings &ps = plot_settings();
    std::string d = ps.output_mode == 1   ? "online to device " + ps.output_destination
                    : ps.output_mode == 2 ? "spooled to :" + ps.output_destination
                                          : "offline to file.";
    d.resize(48, ' ');
    std::memcpy(text, d.data(), 48);
    text[48] = 0;
    return text;
}

int plot_main(int /*count*/, char ** /*arguments*/) {
    f_rt_start();
    con_set_title("VANTO Rel.7.2.3-12");
    PlotSettings &ps = plot_settings();
    ps.driver_family = plot_driver_family_setting();
    const char *driver = nullptr;
    const char *maker = nullptr;
    driver_banner(ps.driver_family, &driver, &maker);
    ps.driver_text = driver;
    ps.maker_word = maker;
    ps.default_extension = ".OUT ";
    plot_say(kFormats, 10, " \n", "\n");
    plot_say(kFormats, 10, " \n", "\n");
    plot_say(kFormats, 30, " VANTO V%.1f.%c - (Velko 11 version)\n", "%f %c \n", double(kVersion), kVersionLetter);
    plot_say(kFormats, 40, " Device driver %s \n", "%s \n", ps.driver_text.substr(0, 32).c_str());
    if (PlotSystemHooks &hooks = plot_system_hooks(); hooks.plot_system_start) {
        const int status = hooks.plot_system_start(ps.maker_word.c_str(), int(ps.maker_word.size()));
        // A failed start returns 1 before the loop and skips end_of_run, so neither the device nor
        // the shutdown hook is called; just the units are closed.
        if (status != 0) {
            plot_say(kFormats, 10, " \n", "\n");
            plot_say(kFormats, 50, " Unable to Initialise plotting system (%d )\n", "%d \n", status);
            f_close_all();
            plot_say(kFormats, 60, "[Stop]\n", "\n");
            return 1;
        }
    }
    plot_say(kFormats, 70, " Plotter Model : %s\n", "%s \n", trimmed(ps.model_name).c_str());
    // "HP" is the maker word of both HP-GL families; they start with hardware circles and arcs off
    // and a chord of 5, the other two with both on.
    if (ps.maker_word.compare(0, 2, "HP") == 0) {
        ps.hardware_circles = 0;
        ps.hardware_arcs = 0;
        ps.chord = 5.0;
    } else {
        ps.hardware_circles = 1;
        ps.hardware_arcs = 1;
    }
    plot_say(kFormats, 80, " Plotter output is %s \n", "%s \n", plot_output_description());
    plot_say(kFormats, 10, " \n", "\n");

    for (;;) {
        // Read again before each command, so a change made by the previous one already counts.
        read_overlapping_fill();
        int status = 0;
        read_command_line("Plot>", &status);
        if (status != 0) break;
        char word[kCommandLineLength + 1];
        int length = 0;
        char delimiter = 0;
        next_token(word, &length, &delimiter);
        // The rest is taken from the line itself and not from the token, which keeps its blanks
        // and letter case: ": ls -l" passes on " ls -l".
        if (length > 0 && word[0] == ':') {
            const char *line = command_line_text();
            const char *colon = std::strchr(line, ':');
            std::string command(colon + 1, size_t(command_line_length() - (colon + 1 - line)));
            run_command_line(command.c_str());
            continue;
        }
        if (length == 0 || word[0] == '!' || word[0] == '#') continue;
        text_upper_n(word, length);
        // These end words are not in the table and must be given in full, though in either case.
        if (length == 3 && (std::strcmp(word, "END") == 0 || std::strcmp(word, "BYE") == 0 || std::strcmp(word, "FIN") == 0))
            break;
        // Table names have 16 characters, so a longer word is compared by its first 16.
        if (length > 16) word[16] = 0;
        // Negative means ambiguous, 0 means no match, and a positive result is the command code.
        const int code = keyword_lookup(kCommandTable, kPlotCommandCount, word);
        if (code < 0) {
            plot_say(kFormats, 90, " Ambiguous command /%s/ \n", "%s \n", word);
            continue;
        }
        // A command whose file asks for more memory than there is ends with
        // a message; the run and its nominated files go on.
        bool go_on = true;
        try {
            if (code == 0) {
                // The first word has been read already; going back to the start lets SET read the
                // whole line.
                command_line_position() = 0;
                run_set_command(word);
            } else {
                go_on = run_loop_command(code);
            }
        } catch (const std::bad_alloc &) {
            plot_print(" (E) Not enough memory to finish the command %s \n", word);
        }
        if (!go_on) break;
    }
    // Reached from the end of input, an end word, EXIT and QUIT alike.
    end_of_run();
    return 0;
}

// TILE and COLOUR: their lines, listings and the palette string.
#include "plotutil/settings/colour_table.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "plotutil/console.h"
#include "plotutil/device/device_model.h"
#include "plotutil/plot_messages.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/settings/keyword_words.h"
#include "plotutil/words.h"

namespace {

// Prints one row per tile with its number, foreground, background and pattern. The number field
// chooses the last column: 0 or more is a hardware pattern, -2 a name, anything else counts as
// undefined.
void list_tiles() {
    plot_print(" Tiling patterns: \n");
    for (int k = 1; k <= kTiles; ++k) {
        const TileDefinition &t = colour_tables().tiles[k];
        std::string text;
        if (t.number >= 0) {
            // A two-digit field: a larger number fills it with "*", and
            // the text is cut before the first "*".
            char hardware[24];
            std::snprintf(hardware, sizeof hardware, "Hardware %2d", t.number);
            text = t.number > 99 ? "Hardware " : hardware;
        } else if (t.number == -2) {
            // A name without a blank is shown whole, because find then returns npos and substr
            // takes everything.
            text = t.name.substr(0, t.name.find(' '));
        } else {
            text = "<Undefined>";
        }
        plot_print("%ld %ld %ld %s \n", long(k), long(t.colours % 256), long(t.colours / 256), text.c_str());
    }
}

void list_colours() {
    const ColourEntry *c = colour_tables().colours;
    plot_print(" Colour      Red  Green  Blue \n");
    plot_print(" ------      ---  -----  ---- \n");
    if (c[0].rgb[0] < 0)
        plot_print(" Background <Undefined> \n");
    else
        plot_print(" Background %ld %ld %ld  \n", long(c[0].rgb[0]), long(c[0].rgb[1]), long(c[0].rgb[2]));
    for (int k = 1; k < kColourEntries; ++k) {
        if (c[k].rgb[0] < 0)
            plot_print(" %ld <Undefined> \n", long(k));
        else
            plot_print(" %ld %ld %ld %ld \n", long(k), long(c[k].rgb[0]), long(c[k].rgb[1]), long(c[k].rgb[2]));
        // The listing pauses after entries 15, 30 and so on up to 255. The second test allows a
        // pause only while another entry is still to come, which after 255 is entry 256.
        if (k % 15 == 0 && k + 1 < kColourEntries) {
            char answer[kCommandLineLength + 2];
            int answer_length = 0;
            const bool read = msg_prompt(" C to Continue or A abort <C>", answer, &answer_length) != 0;
            plot_print(" \n");
            // A prompt that cannot be read ends the listing just as A does, so the loop does not
            // run on without an answer.
            if (!read || std::toupper(static_cast<unsigned char>(answer[0])) == 'A') return;
        }
    }
}

}  // namespace

// The tables are built on the first call and live until the program ends. A reset assigns over the
// same object, so references taken earlier stay valid and see the new contents.
ColourTables &colour_tables() {
    static ColourTables t;
    return t;
}

void colour_tables_reset() { colour_tables() = ColourTables(); }

void colour_table_undefine() {
    // The loop stops short of the last entry, so colour 256 keeps its definition.
    for (int k = 0; k < kColourEntries - 1; ++k) colour_tables().colours[k] = ColourEntry();
}

void cmd_tile(int list) {
    if (list) {
        list_tiles();
        return;
    }
    // The list request has been answered by now, so a listing asked for through the argument works
    // on any plotter, while "?" on the line is reached only when the plotter has tiles.
    if (!(dev_query_fill() & 2)) {
        plot_print(" *WARNING - Tiles not supported by plotter. Command ignored. \n");
        return;
    }
    const LineWord first = line_word();
    if (first.empty()) return;
    const std::string word = first.text.substr(0, 8);
    int number = 0;
    if (!word_as_int(word, &number)) {
        if (word == "?")
            list_tiles();
        else
            plot_print(" Command syntax error /%s/ \n", word.c_str());
        return;
    }
    if (number < 1 || number > kTiles) {
        plot_print(" Invalid TILE number \"%s \"\n", word.c_str());
        return;
    }
    TileDefinition &t = colour_tables().tiles[number];
    LineWord w = line_word();
    // A tile number with nothing behind it makes the tile undefined again.
    if (w.empty()) {
        t = TileDefinition();
        return;
    }
    int hardware = 0;
    // A word that reads as a whole number selects a hardware pattern and drops any earlier name.
    // Other text is kept as a name of at most 8 characters, marked by -2.
    if (word_as_int(w.text, &hardware)) {
        t.number = hardware;
        t.name.clear();
    } else {
        t.number = -2;
        t.name = w.text.substr(0, 8);
    }
    int foreground = 0, background = 0;
    // The remaining words are primers. M and B each take the next word as foreground or
    // background, K is accepted without effect, and a bad value or unknown primer is reported and
    // passed over. A colour not given stays 0.
    for (w = line_word(); !w.empty(); w = line_word()) {
        const char c = char(std::toupper(static_cast<unsigned char>(w.text[0])));
        if (c == 'M' || c == 'B') {
            const LineWord v = line_word();
            int value = 0;
            if (!word_as_int(v.text, &value)) {
                plot_print(c == 'M' ? " Invalid TILE foreground colour \"%s \" - ignored.\n"
                                    : " Invalid TILE background colour \"%s \" - ignored.\n",
                           v.text.c_str());
                continue;
            }
            (c == 'M' ? foreground : background) = value;
        } else if (c != 'K') {
            plot_print(" Unrecognised TILE primer \"%s \" - ignored\n", w.text.c_str());
        }
    }
    // Out-of-range colours are reported and replaced by 0, and the rest of the definition stands.
    // Both parts must be within 0 to 15 so that they stay apart in the packed value.
    if (background < 0 || background > 15) {
        plot_print(" Invalid TILE background colour %ld \n", long(background));
        background = 0;
    }
    if (foreground < 0 || foreground > 15) {
        plot_print(" Invalid TILE foreground colour %ld \n", long(foreground));
        foreground = 0;
    }
    // Foreground 3 and background 2 give 2 * 256 + 3 = 515, which list_tiles takes apart again
    // with % 256 and / 256.
    t.colours = background * 256 + foreground;
}

// The line is read completely before the table is touched, so an error in any primer leaves the
// old colour in place. A number without primers stores 0, 0, 0, which is a defined black and not
// an undefined entry.
void cmd_colour(int list) {
    if (list) {
        list_colours();
        return;
    }
    const LineWord first = line_word();
    if (first.empty()) return;
    const std::string word = first.text.substr(0, 8);
    int number = 0;
    if (word == "B" || word == "b") {
        number = 0;
    } else if (word == "?") {
        list_colours();
        return;
    } else if (!word_as_int(word, &number)) {
        plot_print(" Command syntax error  /%s/ \n", word.c_str());
        return;
    } else if (number < 0 || number > 256) {
        plot_print(" Invalid colour number \"%s \"\n", word.c_str());
        return;
    }
    int rgb[3] = {0, 0, 0};
    // The value outlives each turn of the loop: a primer without "=" takes the last value given,
    // or 0 when there was none. "R=50 G B" therefore gives 50 for all three.
    float value = 0;
    for (LineWord w = line_word(); !w.empty(); w = line_word()) {
        const char c = char(std::toupper(static_cast<unsigned char>(w.text[0])));
        const int k = c == 'R' ? 0 : c == 'G' ? 1 : c == 'B' ? 2 : -1;
        if (k < 0) {
            plot_print(" Invalid colour primer \"%s \"\n", w.text.c_str());
            return;
        }
        if (w.delimiter == '=') {
            const LineWord v = line_word();
            if (!word_as_real(v.text, &value) || value < 0 || value > 100) {
                plot_print(" Invalid colour value \"%s \"\n", v.text.c_str());
                return;
            }
        }
        // The fraction is dropped, so 33.9 is stored as 33.
        rgb[k] = int(value);
    }
    ColourEntry &e = colour_tables().colours[number];
    for (int k = 0; k < 3; ++k) {
        e.rgb[k] = rgb[k];
        e.extra[k] = 0;
    }
}

// Joins the instructions without separators. Entry 0, the background, and entry 256 are left out,
// and undefined entries are skipped.
std::string hpb_palette_string() {
    std::string text;
    for (int i = 1; i <= 255; ++i) {
        const int *c = colour_tables().colours[i].rgb;
        if (c[0] < 0) continue;
        char entry[40];
        // Percentages become 0 to 255 in whole-number arithmetic, rounded down: 100 gives 255, and
        // 50 gives 12750 / 100 = 127.
        std::snprintf(entry, sizeof entry, "PC%d,%d,%d,%d", i, c[0] * 255 / 100, c[1] * 255 / 100, c[2] * 255 / 100);
        text += entry;
    }
    return text;
}

void colour_table_get(int number, float *red, float *green, float *blue) {
    // A number outside the table reads like an undefined colour, so callers need only one test.
    if (number < 0 || number >= kColourEntries) {
        *red = *green = *blue = -1;
        return;
    }
    const int *c = colour_tables().colours[number].rgb;
    *red = float(c[0]);
    *green = float(c[1]);
    *blue = float(c[2]);
}

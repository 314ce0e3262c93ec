// The keywords of SET, their arguments, ranges and messages.
#include "plotutil/settings/set_command.h"

#include <cmath>
#include <cstring>
#include <string>

#include "kernel/geometry/constants.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/settings/keyword_words.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/words.h"

namespace {

// The values are the 1-based places of the words in keywords(), and handle() compares the result
// of the table's find() with them. Both lists must keep the same order: PAUSE is the 16th word and
// kPause is 16, QUALITY the 38th and kQuality 38. A keyword put into one list and not the other
// shifts every one after it to the wrong case.
enum Key {
    kMessageLevel = 1, kRotation, kSize, kPaper, kForce, kSpeed, kAcceleration, kScale, kViewport, kCopies, kPen,
    kFont, kFontMap, kOrigin, kMargin, kPause, kBestfit, kRounding, kElastic, kColpattern, kShablk, kRscale, kRorig,
    kRgamma, kRbalance, kRinterpol, kImagrot, kRpos, kUcr, kGcr, kTreshold, kPixel, kFirmarc, kSoftarc, kChord,
    kInverse, kResolution, kQuality
};

// Built at the first call and kept for the run, so each SET line searches the same table.
const KeywordTable &keywords() {
    static const KeywordTable t(
        {"MESSAGE-LEVEL", "ROTATION", "SIZE",     "PAPER",     "FORCE",   "SPEED",   "ACCELERATION", "SCALE",
         "VIEWPORT",      "COPIES",   "PEN",      "FONT",      "F-MAP",   "ORIGIN",  "MARGIN",       "PAUSE",
         "BESTFIT",       "ROUNDING", "ELASTIC",  "COLPATTERN", "SHABLK", "RSCALE",  "RORIG",        "RGAMMA",
         "RBALANCE",      "RINTERPOL", "IMAGROT", "RPOS",      "UCR",     "GCR",     "TRESHOLD",     "PIXEL",
         "FIRMARC",       "SOFTARC",  "CHORD",    "INVERSE",   "RESOLUTION", "QUALITY"},
        16);
    return t;
}

// Compares just the first two letters, so any maker code that begins with HP counts; set_scale()
// tests a third character for a narrower group.
bool hp_maker() { return std::strncmp(device_model().maker_code, "HP", 2) == 0; }

// The text goes into *keep because the returned pointer points into it. The caller's string must
// therefore live, unchanged, until the message is printed. A word of 100 characters is shown as
// its first 80.
const char *cut(const std::string &s, std::string *keep, size_t n = 80) {
    *keep = s.substr(0, n);
    return keep->c_str();
}

// The keywords that take one integer in a range: the messages of a word
// that is no integer and of a value outside the range.
struct IntRange {
    int key;
    // A function and not a plain pointer, so that plot_settings() is called when a value is stored
    // and not while this table is being set up.
    int *(*field)();
    // Both ends are permitted values.
    int low, high;
    // Must hold one %s, since int_range() passes the word as text.
    const char *invalid;  // with the word
    // Must hold one %ld, which is why int_range() widens the value to long.
    const char *range;    // with the value
};

// handle() searches these rows before its switch, so a keyword with a row here needs no case
// there. The limits stand twice, as numbers and in the message text, and have to be changed
// together.
const IntRange kRanges[] = {
    {kRscale, [] { return &plot_settings().raster_scale; }, 1, 8,
     " Invalid raster scale specification .  /%s/ \n Format must be: RSCALE value \n",
     " Raster scale number out of range /%ld/ \n Range of values permitted is: 1 to 8 \n"},
    {kRorig, [] { return &plot_settings().raster_origin; }, 0, 1,
     " Invalid raster origin specification .  /%s/ \n Format must be: RASORIG value \n",
     " Raster origin number out of range /%ld/ \n Values permitted are: 0 or 1 \n"},
    {kRgamma, [] { return &plot_settings().raster_gamma; }, 1, 40,
     " Invalid image gamma specification .  /%s/ \n Format must be: RGAMMA value \n",
     " Raster image gamma out of range /%ld/ \n Range of values permitted is: 1 to 40 \n"},
    {kRinterpol, [] { return &plot_settings().raster_interpolation; }, 0, 2,
     " Invalid image interpolation specification .  /%s/ \n Format must be: RINTERP 0 or 1 or 2 \n",
     " Raster image interpolation out of range /%ld/ \n Values permitted are: 0, 1, 2 \n"},
    {kImagrot, [] { return &plot_settings().image_rotation; }, 0, 1,
     " Invalid image rotation specification .  /%s/ \n Format must be: IMAGROT 0 or 1 \n",
     " Raster image rotation out of range /%ld/ \n Values permitted are: 0, 1 \n"},
    {kUcr, [] { return &plot_settings().under_colour_removal; }, 0, 1,
     " Invalid Under Color Removal specification .  //%s/ \n Format must be: UCR value \n",
     " Under Color Removal out of range /%ld/ \n Values permitted are: 0, 1 \n"},
    {kGcr, [] { return &plot_settings().gcr_level; }, 0, 10,
     " Invalid GCR specification .  /%s/ \n Format must be: GCR value \n",
     " GCR value out of range /%ld/ \n alues permitted are: 0 to 10 \n"},
    {kTreshold, [] { return &plot_settings().gcr_threshold; }, 0, 100,
     " Invalid GCR_TRESHOLD specification .  /%s/ \n Format must be: TRESHOLD value \n",
     " GCR_TRESHOLD value out of range /%ld/ \n Values permitted are: 0 to 100 \n"},
};

// Reads one word and stores it through the row's field function when it passes both tests. RSCALE
// 9 is an integer but above the row's 8, so the range message is printed and raster_scale keeps
// its earlier value.
After int_range(const IntRange &r) {
    const LineWord w = line_word();
    int value = 0;
    std::string keep;
    if (!word_as_int(w.text, &value)) {
        plot_print(r.invalid, cut(w.text, &keep));
    } else if (value < r.low || value > r.high) {
        plot_print(r.range, long(value));
    } else {
        *r.field() = value;
    }
    return After::kEnds;
}

// The angle is kept in two places, the settings and the plot transform, each with its sine and
// cosine. Whoever changes one must change all six values, or drawing and settings disagree about
// the rotation.
void set_rotation(double degrees) {
    PlotSettings &ps = plot_settings();
    // fmod keeps the sign of the angle: 370 becomes 10 and -450 becomes -90. Whole turns are
    // dropped before the change to radians.
    degrees = std::fmod(degrees, 360.0);
    ps.rotation = degrees * kRadiansPerDegree;
    ps.rotation_sin = std::sin(ps.rotation);
    ps.rotation_cos = std::cos(ps.rotation);
    PlotTransform &t = plot_transform();
    t.rotation = ps.rotation;
    t.rotation_sin = ps.rotation_sin;
    t.rotation_cos = ps.rotation_cos;
    // An angle given by hand ends best fit, even when it is 0; SET BESTFIT ON can put it back
    // afterwards.
    ps.bestfit = false;
}

// Looks up a paper code, or takes the user's own dimensions for UP, then applies the format word
// and tests the result against the device. The work is done in the local size array: 0 and 1 are
// the dimensions, 2 to 5 the offsets in pairs. An error before the code is stored leaves the
// earlier paper in force; an error after that blanks paper_code.
After set_size() {
    PlotSettings &ps = plot_settings();
    const LineWord code_word = line_word();
    if (code_word.empty()) {
        // Two blanks stand for no paper chosen; the later failures in this method leave the same
        // mark.
        ps.paper_code = "  ";
        return After::kEnds;
    }
    std::string code = upper_word(code_word.text);
    float size[6];
    int turn = 0;
    if (!paper_size_lookup(code.c_str(), size, &turn)) {
        // Codes S1 to S7 that the lookup refuses get this message and then the general one below.
        if (code.size() == 2 && code[0] == 'S' && code[1] >= '1' && code[1] <= '7')
            plot_print(" ERROR - S%ld not set \n", long(code[1] - '0'));
        plot_print(" Unrecognised paper size code /%s/ \n", code_word.text.substr(0, 80).c_str());
        return After::kEnds;
    }
    // Codes are kept two characters wide, so a one-letter code is padded with a blank.
    if (code.size() == 1) code += ' ';
    // For UP this word is the X dimension; for the other codes it is already the optional format
    // word.
    LineWord next = line_word();
    if (code == "UP") {
        if (!word_as_real(next.text, &size[0])) {
            plot_print(" ERROR in X paper dimension\n");
            return After::kEnds;
        }
        next = line_word();
        if (!word_as_real(next.text, &size[1])) {
            plot_print(" ERROR in Y paper dimension\n");
            return After::kEnds;
        }
        // Saved before the next word replaces it, because the mark after a number decides whether
        // an offset follows.
        char delimiter = next.delimiter;
        next = line_word();
        // Offsets go on as long as a comma follows the number before. In UP 30,20,1,2 LANDSCAPE
        // the 1 and 2 fill size[2] and size[3]; no comma follows the 2, so LANDSCAPE is left in
        // next as the format word. A bad offset is reported and the loop carries on.
        for (int k = 0; k < 4 && delimiter == ',' && !next.empty(); ++k) {
            if (!word_as_real(next.text, &size[2 + k])) plot_print(" ERROR incorrect offset %s \n", next.text.c_str());
            delimiter = next.delimiter;
            next = line_word();
        }
    }
    ps.paper_code = code;
    // The axes change places when the device works in origin mode 2 and the lookup asked for a
    // turn; both are needed.
    ps.paper_swap = device_model().origin_mode == 2 && turn;
    ps.paper_format = 1;
    if (!next.empty()) {
        const std::string f = upper_word(next.text);
        // Any leading part of the word will do: L and LAND are taken as LANDSCAPE, LANDX is not.
        // PORTRAIT below works the same way.
        const bool landscape = std::string("LANDSCAPE").compare(0, f.size(), f) == 0 && f.size() <= 9;
        const bool portrait = std::string("PORTRAIT").compare(0, f.size(), f) == 0 && f.size() <= 8;
        if (!landscape && !portrait) {
            plot_print(" Unrecognised paper format /%s/ \n", next.text.substr(0, 80).c_str());
            ps.paper_code = "  ";
            return After::kEnds;
        }
        // Each X and Y pair changes places, so 30 by 20 becomes 20 by 30 and the offsets stay with
        // their axes. The device swap is cancelled, since the sides have already been exchanged
        // here.
        if (portrait) {
            std::swap(size[0], size[1]);
            std::swap(size[2], size[3]);
            std::swap(size[4], size[5]);
            ps.paper_swap = false;
            ps.paper_format = 2;
        }
    }
    std::copy(size, size + 6, ps.paper_size);
    // paper_size keeps the order of the paper, page_size that of the device axes. With paper_swap
    // set, paper of 30 by 20 gives a page of 20 by 30.
    ps.page_size[0] = ps.paper_swap ? size[1] : size[0];
    ps.page_size[1] = ps.paper_swap ? size[0] : size[1];
    float largest[2], gap, step;
    dev_query_limits(&largest[0], &largest[1], &gap, &step);
    // Tested after the swap, so that each side meets the limit of its own device axis. A side
    // equal to the limit still fits.
    if (ps.page_size[0] > largest[0] || ps.page_size[1] > largest[1]) {
        plot_print(" Paper will not fit plotter .\n");
        ps.paper_code = "  ";
        return After::kEnds;
    }
    // Added after the limit test, so the gap does not count against the size of the paper.
    ps.page_size[0] += gap;
    ps.page_size[1] += gap;
    return After::kNext;
}

// One body for FORCE, SPEED and ACCELERATION: field is the column of pen_motion (0, 1 and 2 in
// that order) and name goes into the messages. The value comes first and the pens after it.
After set_motion(int field, const char *name) {
    const LineWord v = line_word();
    if (v.empty()) {
        plot_print(" No parameter given with the %s command \n", name);
        return After::kEnds;
    }
    float value = 0;
    if (!word_as_real(v.text, &value)) {
        plot_print(" Invalid parameter /%s/ \n", v.text.substr(0, 80).c_str());
        return After::kEnds;
    }
    PlotSettings &ps = plot_settings();
    LineWord w = line_word();
    if (w.empty()) {
        // With no pens named the value goes to every pen. Pens are numbered from 1 and used
        // directly as the index, so entry 0 is not written.
        for (int pen = 1; pen <= kPenCount; ++pen) ps.pen_motion[pen][field] = value;
        return After::kEnds;
    }
    // Each word is stored as soon as it has been tested, so the pens named before a bad word keep
    // the new value.
    for (int n = 0; n < 16 && !w.empty(); ++n, w = line_word()) {
        int a = 0, b = 0;
        if (!word_as_range(w.text, &a, &b)) {
            plot_print(" Invalid %s parameter /%s/ \n", name, w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        if (a < 1 || b > 15 || a > b) {
            plot_print(" Error in pen selection - valid range is 1 to 15\n");
            return After::kEnds;
        }
        for (int pen = a; pen <= b; ++pen) ps.pen_motion[pen][field] = value;
        // A range closes the list: SPEED 20 3:5 7 sets pens 3, 4 and 5 and does not look at the 7.
        if (w.text.find_first_of(":/") != std::string::npos) break;
    }
    return After::kEnds;
}

// Takes a whole number or a fraction written with a colon or a slash: 1:50 is stored as 1 over 50,
// and 2 as 2 over 1, because b starts at 1.
After set_scale() {
    PlotSettings &ps = plot_settings();
    const LineWord w = line_word();
    if (w.empty()) {
        // 0 over 0 stands for no scale. set_elastic() refuses to work unless both are zero, so SET
        // SCALE without a value is also the way to free ELASTIC.
        ps.scale_numerator = ps.scale_denominator = 0;
    } else {
        const size_t split = w.text.find_first_of(":/");
        float a = 0, b = 1;
        const bool ok = split == std::string::npos ? word_as_real(w.text, &a)
                                                   : word_as_real(w.text.substr(0, split), &a) &&
                                                         word_as_real(w.text.substr(split + 1), &b);
        // The scale is kept as a fraction of whole numbers.
        if (!ok || a <= 0 || b <= 0 || a != std::floor(a) || b != std::floor(b) || a > 2e9f || b > 2e9f) {
            plot_print(" Invalid scale value /%s/ Scale value should be a number or a fraction .\n",
                       w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        ps.scale_numerator = int(a);
        ps.scale_denominator = int(b);
    }
    // For makers whose code begins with HP2 best fit ends with this command, also when the scale
    // has just been cleared.
    if (std::strncmp(device_model().maker_code, "HP2", 3) == 0) {
        ps.bestfit = false;
        return After::kEnds;
    }
    return After::kNext;
}

// The viewport is two low and high pairs, as fractions from 0 to 1. No word restores the full
// area, a name picks a half or a quarter, and anything else is read as up to four numbers.
After set_viewport() {
    PlotSettings &ps = plot_settings();
    float v[4] = {0, 1, 0, 1};
    const LineWord first = line_word();
    if (first.empty()) {
        std::copy(v, v + 4, ps.viewport);
        return After::kNext;
    }
    static const struct {
        const char *name;
        float v[4];
    } kNamed[] = {{"H1", {0, 0.5f, 0, 1}},      {"H2", {0.5f, 1, 0, 1}},      {"Q1", {0, 0.5f, 0.5f, 1}},
                  {"Q2", {0, 0.5f, 0, 0.5f}}, {"Q3", {0.5f, 1, 0, 0.5f}}, {"Q4", {0.5f, 1, 0.5f, 1}}};
    const std::string name = upper_word(first.text);
    // Names must be written in full. A first word that matches none of them is not an error yet,
    // as it may be the first number.
    for (const auto &n : kNamed)
        if (name == n.name) {
            std::copy(n.v, n.v + 4, ps.viewport);
            return After::kNext;
        }
    const std::string shown = std::string(command_line_text() + command_line_position() - 0, 0);
    (void)shown;
    // The first word has already been taken from the line, so the loop starts with it instead of
    // reading a new one.
    LineWord w = first;
    int given = 0;
    std::string text;
    for (; given < 4 && !w.empty(); ++given) {
        // Gathers the words read so far, so that the message shows the definition up to the one
        // that failed.
        text += (given ? " " : "") + w.text;
        if (!word_as_real(w.text, &v[given])) {
            plot_print(" Invalid viewport definition /%s/ \n", text.c_str());
            return After::kEnds;
        }
        // Reads on only while a number is still wanted and the last word ended in a delimiter; the
        // empty word ends the loop. Numbers left out keep the start values of v: 0.2,0.6 gives 0.2
        // 0.6 0 1.
        if (given < 3 && w.delimiter) w = line_word();
        else
            w = LineWord();
    }
    // Each low bound may equal its high bound but not pass it: 0.6 0.2 0 1 is refused and the
    // earlier viewport stays.
    if (given == 4 && !(0 <= v[0] && v[0] <= v[1] && v[1] <= 1 && 0 <= v[2] && v[2] <= v[3] && v[3] <= 1)) {
        plot_print(" Invalid viewport definition /%s/ \n", text.c_str());
        return After::kEnds;
    }
    std::copy(v, v + 4, ps.viewport);
    return After::kNext;
}

// Finds the name that begins with word: its place counted from 1, 0 for none, and a negative
// number when several fit. With the names BLACK and BLUE, BLU gives 2 and BL gives -2. An empty
// word fits every name, so callers must rule it out first.
int name_index(const std::vector<std::string> &names, const std::string &word) {
    int found = 0, count = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = upper_word(names[i]);
        if (n.compare(0, word.size(), word) == 0) {
            found = int(i) + 1;
            ++count;
        }
    }
    return count > 1 ? -found : found;
}

// One pen specification from the rest of the current line.
void pen_spec() {
    PlotSettings &ps = plot_settings();
    // Copied before the first word is taken, because the message for a bad specification shows the
    // whole of it.
    const std::string line = command_line_rest();
    const LineWord p = line_word();
    int pen = 0;
    // Leading blanks are left out of the message; a line of blanks is shown from its start.
    auto invalid = [&] {
        plot_print(" Invalid pen specification . /%s/ Format is PEN pen-number Colour Type Width (mm) \n",
                   line.substr(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '), 80).c_str());
    };
    if (!word_as_int(p.text, &pen) || pen < 0 || pen > kPenCount) {
        invalid();
        return;
    }
    // The form 3=5 gives pen 3 the colour, type, width and plot colour of pen 5. Nothing after the
    // second number is read.
    if (p.delimiter == '=') {
        const LineWord o = line_word();
        int other = 0;
        if (!word_as_int(o.text, &other) || other < 1 || other > 16 || other == pen) {
            plot_print(" Invalid pen number /%s/ \n", o.text.substr(0, 80).c_str());
            return;
        }
        ps.pen_colour[pen] = ps.pen_colour[other];
        ps.pen_type[pen] = ps.pen_type[other];
        ps.pen_width[pen] = ps.pen_width[other];
        ps.pen_plot_colour[pen] = ps.pen_plot_colour[other];
        return;
    }
    // Colour, type and width are read together before any is tested; the width may be missing, the
    // other two may not.
    const LineWord c = line_word();
    const LineWord t = line_word();
    const LineWord wd = line_word();
    if (c.empty() || t.empty()) {
        invalid();
        return;
    }
    int plot_colour = 0, colour = 0;
    // A colour can be a number or a name, and the two end in different fields: a number in
    // pen_plot_colour, a name, as its place in the list, in pen_colour. The field not given keeps
    // its earlier value.
    const bool numbered = word_as_int(c.text, &plot_colour);
    if (numbered) {
        if (plot_colour < 0 || plot_colour > kPenCount) {
            invalid();
            return;
        }
    } else {
        colour = name_index(ps.colour_names, upper_word(c.text));
        if (colour < 0) {
            plot_print(" Ambiguous pen specification /%s/ \n", c.text.substr(0, 80).c_str());
            return;
        }
        if (colour == 0) {
            invalid();
            return;
        }
    }
    const int type = name_index(ps.pen_type_names, upper_word(t.text));
    if (type < 0) {
        plot_print(" Ambiguous pen specification /%s/ \n", t.text.substr(0, 80).c_str());
        return;
    }
    // Stays 0 when no width is given, so leaving it out resets the width and does not keep the old
    // one.
    float width = 0;
    if (type == 0 || (!wd.empty() && !word_as_real(wd.text, &width))) {
        invalid();
        return;
    }
    // The first store for this form. Every test lies above it, so a refused specification leaves
    // the pen as it was.
    if (numbered)
        ps.pen_plot_colour[pen] = plot_colour;
    else
        ps.pen_colour[pen] = colour;
    ps.pen_type[pen] = type;
    ps.pen_width[pen] = width;
}

// With text after PEN on the same line that text is the one specification. Otherwise
// specifications are prompted for, one to a line, until an empty line or a read status other than
// 0.
After set_pen() {
    if (std::string(command_line_rest()).find_first_not_of(' ') != std::string::npos) {
        pen_spec();
        return After::kLine;
    }
    for (;;) {
        int status = 0;
        read_command_line("   Pen spec.>", &status);
        if (status != 0 || command_line_length() <= 0) return After::kLine;
        // A refused specification prints its message and the prompt comes again, so one mistake
        // does not end the dialogue.
        pen_spec();
    }
}

// Serves FONT and F-MAP alike. The mark after the first word picks the form, not the keyword: a
// comma or an equals sign means a mapping such as 1,2=3, anything else sets the default font.
After set_font(const LineWord &keyword) {
    (void)keyword;
    PlotSettings &ps = plot_settings();
    const int hardware_max = device_model().hardware_font_max;
    LineWord w = line_word();
    // With no word the number stays 0, which selects font 0.
    int n = 0;
    if (w.delimiter != ',' && w.delimiter != '=') {
        if (!w.empty() && !word_as_int(w.text, &n)) {
            plot_print(" Invalid character font number /%s/ \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        // Negative numbers, -1 to -15, are software fonts. The number is stored in spite of the
        // warning.
        if (n < 0) {
            if (n < -15) {
                plot_print(" Invalid font : %ld \n", long(n));
                return After::kEnds;
            }
            // No stroke-font files are loaded by this build.
            plot_print(" *** WARNING : Software character FONT %ld not defined ! \n", long(-n));
            ps.default_font = n;
        } else if (n > hardware_max) {
            plot_print(" Hardware font %ld not available. \n", long(n));
            return After::kEnds;
        } else {
            ps.default_font = n;
        }
        return After::kNext;
    }
    // The left side of the mapping is gathered here first, so font_map is untouched until the
    // right side has been tested.
    std::vector<int> fonts;
    for (;;) {
        int a = 0, b = 0;
        if (!word_as_range(w.text, &a, &b)) {
            plot_print(" Invalid parameter /%s/ \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        const bool range = w.text.find_first_of(":/") != std::string::npos;
        // A range must lie wholly within 1 to 15 or the command ends. A single number outside it
        // is reported in the loop below and left out, and the others go on.
        if (range && (a < 1 || b > 15)) {
            plot_print(" Invalid font : %ld \n", long(a < 1 ? a : b));
            return After::kEnds;
        }
        for (int f = a; f <= b; ++f) {
            if (f < 1 || f > 15)
                plot_print(" Invalid font : %ld \n", long(f));
            else
                fonts.push_back(f);
        }
        // The equals sign ends the left side; the word after it is the target font.
        if (w.delimiter == '=' || w.empty()) break;
        w = line_word();
    }
    const LineWord r = line_word();
    int f = 0;
    const bool hpgl = plot_settings().driver_family == kFamilyHpgl;
    // The target may be a software font down to -15 or a hardware font up to the device's highest.
    // In the HPGL family 5 to 29 are refused as well, so 4 and 30 are the nearest usable numbers
    // if the device has them.
    if (!word_as_int(r.text, &f) || f < -15 || f > hardware_max || (hpgl && f > 4 && f < 30)) {
        plot_print(" Invalid font : %ld \n", long(f));
        return After::kEnds;
    }
    // Every font on the left gets the same target: 1:3=4 points 1, 2 and 3 to font 4.
    for (int font : fonts) ps.font_map[font] = f;
    return After::kEnds;
}

// Takes up to four values, none negative, and stores them once all have been read. With no value
// the margins stay as they are.
After set_margin() {
    PlotSettings &ps = plot_settings();
    float v[4];
    int given = 0;
    for (LineWord w = line_word(); given < 4 && !w.empty(); w = line_word()) {
        if (!word_as_real(w.text, &v[given]) || v[given] < 0) {
            plot_print(" Invalid MARGIN value /%s/ \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        ++given;
    }
    // The steps build on each other and must stay in this order: one value fills all four, and
    // later values replace some of them. For 1 2 3 the margins go from 1 1 1 1 to 1 2 1 2 and end
    // as 1 2 3 2.
    if (given >= 1) ps.margins[0] = ps.margins[1] = ps.margins[2] = ps.margins[3] = v[0];
    if (given >= 2) ps.margins[1] = ps.margins[3] = v[1];
    if (given >= 3) ps.margins[2] = v[2];
    if (given >= 4) {
        ps.margins[3] = v[3];
        // Best fit ends only when all four margins are given; fewer leave it as it was.
        ps.bestfit = false;
    }
    return After::kLine;
}

// Pausing needs output mode 1, and that is tested before any word is read. Two things are kept
// apart: pause_on as the switch, and the marked pens and steps that say where.
After set_pause() {
    PlotSettings &ps = plot_settings();
    if (ps.output_mode != 1) {
        plot_print("    Pausing of output is only allowed when plotting is performed on-line\n");
        return After::kEnds;
    }
    const LineWord w = line_word();
    if (w.empty()) return After::kEnds;
    const std::string k = upper_word(w.text);
    if (k == "OFF") {
        ps.pause_on = 0;
        // OFF also forgets the marked pens, so a later ON starts with none. The steps are not
        // cleared.
        for (bool &p : ps.pause_pens) p = false;
    } else if (k == "ON") {
        ps.pause_on = 1;
    } else if (k == "PEN") {
        // Marks add up over several commands, since nothing here clears a pen marked earlier.
        for (LineWord p = line_word(); !p.empty(); p = line_word()) {
            int a = 0, b = 0;
            if (p.text.find_first_of(":/") != std::string::npos) {
                if (!word_as_range(p.text, &a, &b)) {
                    plot_print("ERROR - unrecognised parameter %s  rest of line ignored\n", p.text.c_str());
                    break;
                }
            } else if (!word_as_int(p.text, &a)) {
                // A word that is neither a number nor a range is passed over, so PEN 1 AND 3 marks
                // pens 1 and 3.
                continue;
            } else {
                b = a;
            }
            const int bad = a < 1 || a > kPenCount ? a : (b < 1 || b > kPenCount ? b : 0);
            if (bad || a > b) {
                plot_print(" WARNING - not a valid pen number - %ld rest of line ignored \n", long(bad ? bad : a));
                break;
            }
            for (int pen = a; pen <= b; ++pen) ps.pause_pens[pen] = true;
            // Naming a pen switches pausing on by itself, without a separate ON.
            ps.pause_on = 1;
        }
    } else if (k == "STEP") {
        // The limit is the record count of the nominated files, so those have to be nominated
        // first. With 100 records step 99 is taken and step 100 refused.
        const long steps = nominated_files().total_records;
        int stored = 0;
        // Holds up to three steps and fills from the first slot at each command. New steps replace
        // the old ones, and slots that get no new value keep theirs.
        for (LineWord s = line_word(); !s.empty() && stored < 3; s = line_word()) {
            int n = 0;
            if (!word_as_int(s.text, &n)) {
                plot_print("ERROR unrecognized parameter\n");
                continue;
            }
            if (n < steps) {
                ps.pause_steps[stored++] = n;
                plot_print(" Set pause at step %ld \n", long(n));
            } else {
                plot_print(" ERROR %ld step is beyond the maximum file step size %ld \n", long(n), steps);
            }
        }
        // Steps are stored with or without pens; this is a reminder and does not undo them.
        bool any = false;
        for (int pen = 1; pen <= kPenCount; ++pen) any = any || ps.pause_pens[pen];
        if (!any) plot_print(" WARNING - no pens have yet been set for pausing\n");
    } else {
        plot_print(" ERROR supply PEN or STEP \n");
    }
    return After::kEnds;
}

// Sets *field from ON or OFF, written in full, and leaves it alone for any other word. The bestfit
// argument changes just the message for a missing word, not the result.
After on_off(bool *field, bool bestfit) {
    const LineWord w = line_word();
    const std::string k = upper_word(w.text);
    if (w.empty() && bestfit) {
        plot_print(" No parameter //\n");
    } else if (k == "ON") {
        *field = true;
    } else if (k == "OFF") {
        *field = false;
    } else {
        plot_print(" Unrecognized parameter %s \n", w.text.c_str());
    }
    return After::kEnds;
}

// A scale and ELASTIC exclude each other here, so the scale is tested first and then whether the
// device can do it at all. Neither refusal changes a setting.
After set_elastic(const LineWord &keyword) {
    PlotSettings &ps = plot_settings();
    if (ps.scale_numerator != 0 || ps.scale_denominator != 0) {
        plot_print(" A scale has been set - ELASTIC cannot be used\n");
        return After::kEnds;
    }
    if (!device_state().elastic_capable) {
        plot_print(" command not available /%s/ \n", keyword.text.c_str());
        return After::kEnds;
    }
    const LineWord w = line_word();
    const std::string k = upper_word(w.text);
    if (k == "ON") {
        ps.elastic = 1;
        const LineWord f = line_word();
        if (!f.empty()) {
            const std::string u = upper_word(f.text);
            // FRE and FREE give 0; any other word gives 1, and so does FR, being too short. With
            // no second word elastic_fixed keeps its value.
            ps.elastic_fixed = (u.size() >= 3 && std::string("FREE").compare(0, u.size(), u) == 0) ? 0 : 1;
        }
    } else if (k == "OFF") {
        ps.elastic = 0;
    } else {
        plot_print(" Unrecognized parameter %s \n", w.text.c_str());
    }
    return After::kEnds;
}

After set_colpattern() {
    const LineWord w = line_word();
    int n = 0;
    if (!word_as_int(w.text, &n)) {
        plot_print(" Invalid color pattern specification . /%s/ \n", w.text.substr(0, 80).c_str());
    } else if (n != 4 && n != 8 && n != 16 && n != 32) {
        plot_print(" Color pattern number out of range /%ld/ \n Values permitted are: 4 8 16 32 \n", long(n));
    } else {
        PlotSettings &ps = plot_settings();
        ps.colour_pattern = n;
        // On the Daro family the pixel follows the pattern: 8 gives 8 * 0.005 = 0.04 for both
        // sides. This replaces what SET PIXEL stored, so the later of the two commands counts.
        if (ps.driver_family == kFamilyDaro) ps.pixel_size[0] = ps.pixel_size[1] = n * 0.005f;
    }
    return After::kEnds;
}

After set_shablk() {
    // Kept from before the words are taken, as the message shows the whole argument list.
    const std::string line = command_line_rest();
    auto invalid = [&] {
        plot_print(" Invalid shading specification .  /%s/ \n Format must be: SHABLK col-numb sha1 sha2 ... sha15 \n",
                   line.substr(0, 80).c_str());
        return After::kEnds;
    };
    int colour = 0;
    if (!word_as_int(line_word().text, &colour)) return invalid();
    // The shade table holds the colours of the pen table.
    if (colour < 0 || colour > kPenCount) return invalid();
    for (int k = 0; k < 15; ++k) {
        int v = 0;
        if (!word_as_int(line_word().text, &v)) return invalid();
        // Stored one by one as they are read. If the seventh shade is no integer, the first six of
        // that colour have already changed.
        plot_settings().shade_table[colour][k] = v;
    }
    return After::kEnds;
}

After set_rbalance() {
    const std::string line = command_line_rest();
    // Filled and tested first, then copied, so a refused third value leaves the earlier balance
    // complete.
    int v[3];
    for (int k = 0; k < 3; ++k) {
        const LineWord w = line_word();
        if (!word_as_int(w.text, &v[k])) {
            plot_print(" Invalid balance value specification .  /%s/ \n Format must be: RBAL red_bal green_bal blue_bal \n",
                       w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        if (v[k] < 0 || v[k] > 200) {
            if (k == 1)
                plot_print(" Raster balance value out of range /%ld \n Range of values permitted is: 0 to 200  \n", long(v[k]));
            else
                plot_print(" Raster balance value out of range /%ld/ \n Range of values permitted is: 0 to 200 \n", long(v[k]));
            return After::kEnds;
        }
    }
    std::copy(v, v + 3, plot_settings().raster_balance);
    return After::kEnds;
}

// Takes two integers with no limit on their size, and stores both or neither.
After set_rpos() {
    int v[2];
    for (int k = 0; k < 2; ++k) {
        const LineWord w = line_word();
        if (!word_as_int(w.text, &v[k])) {
            plot_print(" Invalid image position specification .  /%s/ \n Format must be: RPOS x_origin y_origin \n",
                       w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
    }
    std::copy(v, v + 2, plot_settings().raster_position);
    return After::kEnds;
}

// Takes height and then width. With fewer than two values it also prints the sizes in force, so
// SET PIXEL alone works as a query.
After set_pixel() {
    PlotSettings &ps = plot_settings();
    int given = 0;
    for (LineWord w = line_word(); given < 2 && !w.empty(); w = line_word()) {
        float v = 0;
        if (!word_as_real(w.text, &v)) {
            plot_print(" Invalid pixel specification .  /%s/ \n Format must be: PIXEL height_pix,width_pix \n",
                       w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        if (v < 0 || v > 0.05f) {
            plot_print(" pixel value out of range /%s/ \n Values permitted are: 0 to 0.05 \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        // Stored at once, so a height that passed stays set even if the width is then refused.
        ps.pixel_size[given++] = v;
    }
    if (given < 2)
        plot_print(" Actual height and widht of the pixel are %.3g by %.3g \n", double(ps.pixel_size[0]),
                   double(ps.pixel_size[1]));
    return After::kEnds;
}

// Unlike most settings here, a bad or missing value does not keep the earlier one but returns the
// chord to 5. Both 0.5 and 180 are permitted.
After set_chord() {
    PlotSettings &ps = plot_settings();
    const LineWord w = line_word();
    float v = 0;
    if (w.empty() || !word_as_real(w.text, &v)) {
        ps.chord = 5;
    } else if (v < 0.5f || v > 180) {
        plot_print(" WARNING - not a valid chord value - %s it must be a value between 0.5 and 180 \n", w.text.c_str());
        ps.chord = 5;
    } else {
        ps.chord = v;
    }
    return After::kEnds;
}

// Takes no argument: each call turns the state round, and a second call restores the first.
After set_inverse() {
    PlotSettings &ps = plot_settings();
    ps.inverse = !ps.inverse;
    // The background (entry 0) and the foreground (the last entry, which
    // RESET leaves alone) change places.
    ColourEntry *c = colour_tables().colours;
    // Swaps the three colour parts in the shared table itself. The flag and the table must change
    // together, because the next call swaps whatever the table then holds.
    for (int k = 0; k < 3; ++k) std::swap(c[0].rgb[k], c[kColourEntries - 1].rgb[k]);
    if (ps.inverse)
        plot_print("Background = white; Foreground = black\n");
    else
        plot_print(" Background = black; Foreground = white\n");
    return After::kEnds;
}

// Turns the keyword into its key and runs it: first the one-integer table, then the switch. Each
// branch reads its own arguments from the current line and returns the After value that
// keyword_command() gets back.
After handle(const LineWord &keyword) {
    PlotSettings &ps = plot_settings();
    const std::string word = upper_word(keyword.text);
    const int key = keywords().find(word);
    if (!keyword_found(key, word)) return After::kEnds;
    for (const IntRange &r : kRanges)
        if (r.key == key) return int_range(r);
    switch (key) {
    // Without a number the level becomes 0.
    case kMessageLevel: {
        const LineWord w = line_word();
        int n = 0;
        if (!w.empty() && !word_as_int(w.text, &n)) {
            plot_print(" Invalid Message level /%s/ \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        ps.message_level = n;
        return After::kNext;
    }
    // Without an angle the rotation goes back to 0, and best fit is still switched off by
    // set_rotation().
    case kRotation: {
        const LineWord w = line_word();
        float a = 0;
        if (!w.empty() && !word_as_real(w.text, &a)) {
            plot_print(" Invalid rotation angle /%s/ \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        set_rotation(a);
        return After::kNext;
    }
    case kSize: return set_size();
    case kPaper: {
        // The paper type is free text that may hold blanks, so the rest of the line is taken
        // whole, without leading blanks and cut to 64 characters, instead of word by word.
        std::string text = command_line_rest();
        const size_t first = text.find_first_not_of(' ');
        text = first == std::string::npos ? std::string() : text.substr(first, 64);
        if (ps.output_mode != 1) plot_print(" ***WARNING - this command is only relevant to online plotting\n");
        ps.paper_type = text;
        // The text was not taken through line_word(), so the position is moved to the end by hand;
        // otherwise its words would still stand there to be read.
        command_line_position() = command_line_length();
        return After::kLine;
    }
    case kForce: return set_motion(0, "FORCE");
    case kSpeed: return set_motion(1, "SPEED");
    case kAcceleration: return set_motion(2, "ACCELERATION");
    case kScale: return set_scale();
    case kViewport: return set_viewport();
    // Without a number one copy is set; 0 and negative numbers are refused.
    case kCopies: {
        const LineWord w = line_word();
        int n = 1;
        if (!w.empty() && (!word_as_int(w.text, &n) || n < 1)) {
            plot_print(" Invalid number /%s/ \n", w.text.substr(0, 80).c_str());
            return After::kEnds;
        }
        ps.copies = n;
        return After::kNext;
    }
    case kPen: return set_pen();
    case kFont:
    case kFontMap: return set_font(keyword);
    case kOrigin:
        // The origin can change only while no file is nominated. The command is otherwise ignored,
        // with a message, and the line goes on the same way in both cases.
        if (nominated_files().count > 0)
            plot_print(" Set ORIGIN must be specified BEFORE files are nominated . Command ignored. \n");
        else
            ps.origin_flag = 1;
        return After::kNext;
    case kMargin: return set_margin();
    case kPause: return set_pause();
    case kBestfit: return on_off(&ps.bestfit, true);
    case kRounding: {
        // The result is held back so that no_reversal can be copied after on_off() has run. The
        // two flags thus stay equal, also when the word was refused and rounding did not change.
        const After after = on_off(&ps.rounding, false);
        ps.no_reversal = ps.rounding;
        return after;
    }
    case kElastic: return set_elastic(keyword);
    case kColpattern: return set_colpattern();
    case kShablk: return set_shablk();
    case kRbalance: return set_rbalance();
    case kRpos: return set_rpos();
    case kPixel: return set_pixel();
    // Circles and arcs are set as a pair: 0 under SOFTARC, 1 under FIRMARC, and 2 under FIRMARC
    // for makers that begin with HP.
    case kFirmarc: ps.hardware_circles = ps.hardware_arcs = hp_maker() ? 2 : 1; return After::kEnds;
    case kSoftarc: ps.hardware_circles = ps.hardware_arcs = 0; return After::kEnds;
    case kChord: return set_chord();
    case kInverse: return set_inverse();
    case kResolution: {
        const LineWord w = line_word();
        float dpi = 0;
        if (!word_as_real(w.text, &dpi))
            plot_print(" Invalid DPI specification .  /%s/ \n", w.text.substr(0, 80).c_str());
        else if (dpi < 0)
            plot_print(" The DPI must be positive. /%g/ \n", double(dpi));
        else
            ps.raster_dpi = dpi;
        return After::kEnds;
    }
    // One message covers a missing word, a word that is no integer and a value outside 0 to 100;
    // the earlier quality stays.
    case kQuality: {
        const LineWord w = line_word();
        int q = 0;
        if (!word_as_int(w.text, &q) || q < 0 || q > 100)
            plot_print(" Invalid entry: it must be in the range 0:100\n");
        else
            ps.raster_quality = q;
        return After::kEnds;
    }
    default: return After::kEnds;
    }
}

}  // namespace

// Hands the prompt and handle() to keyword_command(), which supplies the keywords; the settings
// are changed inside handle() and the methods it calls.
void set_command() { keyword_command("    Set>", handle); }

// Plot records into drawing primitives: the record stream of a plot file
// (both byte orders), and the older word-coded plot form, read into the
// vectors, texts, arcs and polygons that ETCH turns into items, the dash and
// hatch definitions they carry and the attribute texts of the items, with
// the reference points of the headers and the unit word. Reading is bounded
// by the data: a plot without an end record ends at the end of its words,
// and dash numbers, fill indexes, attribute slots and counts are checked
// before they are used.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PlotPrimitive {
    // kDash and kHatch are definitions for the pattern tables (index and
    // values); kAttribute is an attribute text of the item made last.
    enum Kind { kVector, kText, kArc, kPolygon, kDash, kHatch, kAttribute } kind = kVector;
    int pen = 0;
    int layer = 0;
    std::vector<double> points;  // x, y pairs: a vector's two ends, a polygon's vertices
    double centre[2] = {}, start[2] = {}, radius = 0, sweep = 0;
    double height = 0, ratio = 0, angle = 0;
    int font = 0;
    std::string text;
    int fill = 0, tile = 0;      // polygons
    bool joined = false;         // a vector that continues the one before
    int index = 0;               // dash number or fill index of a definition
    int sub_code = 0;            // attribute texts
    int pens[2] = {};            // hatch definitions: the two pen words
    std::vector<double> values;  // dash: six reals; hatch: ten reals
    // A coded hatched polygon: its fill is looked up in the hatch table by
    // the pen, the angle and these values when it is made.
    bool hatch_lookup = false;
    double hatch_angle = 0;
};

struct PlotReading {
    int status = 0;              // 0 end reached, 1 bad record
    int units = 0;               // the first units record's word (0: none)
    double reference[6][2] = {}; // 0 plot origin, 1..4 the corners, 5 the centre
    bool header_seen = false;
    int coded = 0;               // 1 when read from the word-coded form
    std::vector<PlotPrimitive> primitives;
};

// The first word of a file in either byte order: 1 native, 2 swapped (a
// record plot begins with -4, -3, -50 or -60), 0 neither.
int plot_byte_order(int32_t first_word);

// Reads the words (as stored in the file) of a record plot. layer is the
// caller's layer (0: fragment records choose it). Dash numbers outside
// 1..255 (the dash table), fill indexes outside 0..256 and attribute texts
// whose sub-code names a slot past 15 are bad records.
PlotReading plot_records_read(const std::vector<int32_t> &words, bool swapped, int layer);

// The first word of the word-coded plot form (command 1, 36 bytes).
constexpr int32_t kCodedPlotFirstWord = 1060;

// Reads the words of a word-coded plot (machine byte order). Status 1 when
// the first word is not kCodedPlotFirstWord, for a command above 12 and for
// counts or dash numbers outside their ranges; a word of 0 or the end of
// the words ends the reading with status 0.
PlotReading plot_coded_read(const std::vector<int32_t> &words, int layer);

// Reads the file of the name (the host's name of the file, as the file
// layer opens it) whole into words, as stored. 0 done, else the file
// layer's status of the open (6 when it gave no unit).
int plot_file_words(const std::string &host_name, std::vector<int32_t> *words);

// The unit word of a units record (first letter in the high byte, the
// second next) as a two-letter unit code; empty when it holds no letters.
std::string plot_unit_code(int32_t word);

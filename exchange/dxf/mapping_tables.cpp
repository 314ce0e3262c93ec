// The DWG/DXF mapping tables: readers and lookups.
#include "exchange/dxf/mapping_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>

#include "cmdlang/coordinates/working_plane.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

// Reads the file a setting names line by line: each line, cut to the name
// limit (the rest of a longer line is skipped, never read as a record of
// its own), goes to take(); a last line without its line end counts too.
// The table's present switch follows the file.
template <typename R, typename F>
void read_map_file(const char *key, MapTable<R> &table, F take, bool reset_on_open = false) {
    // The returned string belongs to this function: both ways past the null test free it, the
    // missing-file one only after the warning has printed it.
    char *name = vel_getenv(key);
    if (!name) {
        // Only the switch goes false here and when the file cannot be opened. Records read earlier
        // stay in the table, but the find functions test the switch first and answer 0.
        table.present = false;
        return;
    }
    FILE *fp = std::fopen(name, "r");
    if (!fp) {
        table.present = false;
        const int level = mapping_options().message_level;
        if (level == 2 || level == 4) vel_printf("WARNING : the file %s is not found.\n", name);
        free(name);
        return;
    }
    free(name);
    // Without reset_on_open the new records are appended to those already there, so a caller that
    // wants a fresh table clears it first, as mapping_tables_reload does. With it the old records
    // go only once the file is open.
    if (reset_on_open) table.records.clear();
    table.present = true;
    std::string line;
    int c;
    bool any = false;
    // The limit counts records, not lines: blank lines and comments add none. Once the table is
    // full the remaining lines are still consumed but dropped without a message.
    auto flush = [&] {
        if (static_cast<int>(table.records.size()) < kMapTableMax) take(line);
        line.clear();
        any = false;
    };
    while ((c = std::fgetc(fp)) != EOF) {
        if (c == '\n') {
            flush();
            continue;
        }
        any = true;
        // Carriage returns are dropped so that files with CR LF line ends read alike. The limit
        // covers the whole line: of 140 characters the first 131 are kept and the other 9 consumed
        // up to the line end.
        if (c != '\r' && static_cast<int>(line.size()) < kMapNameMax) line += static_cast<char>(c);
    }
    if (any) flush();
    std::fclose(fp);
}

bool blank(const std::string &line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// A null name becomes an empty string, so tablayer_find and tabdash_find can be called with null.
std::string lowered(const char *s) {
    std::string t = s ? s : "";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // accented letters have where char is signed.
    for (char &c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

std::string uppered(const std::string &s) {
    std::string t = s;
    for (char &c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

MapTable<LayerMapRecord> &layer_map_table() {
    static MapTable<LayerMapRecord> t;
    return t;
}
MapTable<DashMapRecord> &dash_map_table() {
    static MapTable<DashMapRecord> t;
    return t;
}
MapTable<FontMapRecord> &font_map_table() {
    static MapTable<FontMapRecord> t;
    return t;
}
MapTable<HatchMapRecord> &hatch_map_table() {
    static MapTable<HatchMapRecord> t;
    return t;
}
MappingOptions &mapping_options() {
    static MappingOptions o;
    return o;
}

void mapping_tables_reset() {
    layer_map_table() = MapTable<LayerMapRecord>();
    dash_map_table() = MapTable<DashMapRecord>();
    font_map_table() = MapTable<FontMapRecord>();
    hatch_map_table() = MapTable<HatchMapRecord>();
    mapping_options() = MappingOptions();
}

void mapping_tables_reload() {
    // These three readers append, so their tables must be emptied here. The hatch table is not
    // reloaded; tabhatch_read clears its own records when it opens its file.
    layer_map_table().records.clear();
    dash_map_table().records.clear();
    font_map_table().records.clear();
    layer_map_table().present = true;
    tablayer_read();
    tabdash_read(1);
    tabfont_read();
}

extern "C" {

void tablayer_read(void) {
    // Fields a line lacks keep the previous line's values, as formatted
    // input leaves them; the colour is 1 unless the line gives it.
    int number = 0;
    // One more than the 131 characters that the %131s conversion can store, for the terminating
    // null. The width in the formats and kMapNameMax must change together.
    char name[kMapNameMax + 1] = {};
    read_map_file("TABLAYER", layer_map_table(), [&](const std::string &line) {
        if (blank(line) || line[0] == '#') return;
        int colour = 1;
        // sscanf stops at the first field it cannot read and leaves the rest untouched. After "3
        // WALLS 5", a line holding just "4" adds WALLS again with number 4 and colour 1.
        if (mapping_options().colour_by_layer) std::sscanf(line.c_str(), "%d %131s %d", &number, name, &colour);
        else std::sscanf(line.c_str(), "%d %131s", &number, name);
        layer_map_table().records.push_back(LayerMapRecord{name, number, colour});
    });
}

void tabdash_read(int set_patterns) {
    int number = 0;
    char name[kMapNameMax + 1] = {};
    float pattern[6] = {};
    const MappingOptions &o = mapping_options();
    read_map_file("TABDASH", dash_map_table(), [&](const std::string &line) {
        if (blank(line)) return;
        if (o.tabdash_new_format)
            std::sscanf(line.c_str(), "%d %131s %f %f %f %f %f %f", &number, name, &pattern[0], &pattern[1],
                        &pattern[2], &pattern[3], &pattern[4], &pattern[5]);
        else
            std::sscanf(line.c_str(), "%d %131s", &number, name);
        dash_map_table().records.push_back(DashMapRecord{name, number});
        // The range test keeps the write inside the program's dash table, which starts at 1. A
        // continuous line, in upper or lower case, sets no pattern, though its record is still
        // added.
        if (set_patterns && o.tabdash_new_format && o.set_velko_dash && lowered(name) != "continuous" &&
            number >= 1 && number <= kDashMax) {
            // The adjustment below works on a copy, since pattern must keep the values as read for
            // a following line that lacks some of them.
            float p[6];
            std::memcpy(p, pattern, sizeof p);
            // A zero second dash before a real gap becomes a tenth of that gap: 0.5 0.25 0 0.2 is
            // stored with 0.02 in third place. Left at zero, it would be skipped by
            // dash_pattern_get without a change of sign, and the 0.2 gap would come out as a dash.
            if (p[2] < 1e-7f && p[3] > 1e-7f) p[2] = p[3] / 10;
            std::memcpy(dash_table().pattern[number], p, sizeof p);
        }
    });
}

void tabfont_read(void) {
    int number = 0;
    char name[kMapNameMax + 1] = {};
    read_map_file("TABFONT", font_map_table(), [&](const std::string &line) {
        if (blank(line)) return;
        // The name is the whole rest of the line, so font names may contain blanks. The blank
        // before the conversion skips the space after the number, and the loop below removes what
        // trails.
        std::sscanf(line.c_str(), "%d %131[^\n]", &number, name);
        std::string n = name;
        while (!n.empty() && (n.back() == ' ' || n.back() == '\t')) n.pop_back();
        font_map_table().records.push_back(FontMapRecord{uppered(n), number});
    });
}

void tabhatch_read(void) {
    // The record lives outside the reader's function, so first and number carry over to a line
    // that lacks them, while the reals and last are set back for each line.
    HatchMapRecord r;
    char name[kMapNameMax + 1] = {};
    read_map_file(
        "TABHATCH", hatch_map_table(),
        [&](const std::string &line) {
            if (blank(line)) return;
            r.real[0] = r.real[1] = r.real[2] = 1.0;
            r.last = 0;
            std::sscanf(line.c_str(), "%131s %d %d %lf %lf %lf %d", name, &r.first, &r.number, &r.real[0], &r.real[1],
                        &r.real[2], &r.last);
            r.name = name;
            hatch_map_table().records.push_back(r);
        },
        true);
}

// The search is linear and ignores case; of duplicate names the first record wins. The answer 0
// means no table, no match or a record numbered 0 alike.
int tablayer_find(const char *name) {
    const MapTable<LayerMapRecord> &t = layer_map_table();
    if (!t.present) return 0;
    const std::string n = lowered(name);
    for (const LayerMapRecord &r : t.records)
        if (lowered(r.name.c_str()) == n) return r.number;
    return 0;
}

int tabdash_find(const char *name) {
    const MapTable<DashMapRecord> &t = dash_map_table();
    if (!t.present) return 0;
    const std::string n = lowered(name);
    for (const DashMapRecord &r : t.records)
        if (lowered(r.name.c_str()) == n) return r.number;
    return 0;
}

// The file's numbers are turned into numbers counted from 0: a record numbered 3 answers 2. A font
// numbered 1 therefore gives the same 0 as a name not found. The stored names are already
// upper-cased, so only the name asked for is converted.
int tabfont_find(const char *name) {
    const MapTable<FontMapRecord> &t = font_map_table();
    if (!t.present) return 0;
    const std::string n = uppered(name ? name : "");
    for (const FontMapRecord &r : t.records)
        if (r.name == n) return r.number - 1;
    return 0;
}

void dash_pattern_get(int dash, int *count, double *length, double dashes[12]) {
    for (int i = 0; i < 12; ++i) dashes[i] = 0;
    *count = 0;
    *length = 0;
    // Number 0 is the unbroken line: one dash of length 1 and a gap of 0, without a look at the
    // dash table.
    if (dash == 0) {
        *count = 2;
        *length = 1.0;
        dashes[0] = 1.0;
        return;
    }
    // The program's dash table holds the numbers 1 to kDashMax.
    if (dash < 1 || dash > kDashMax) return;
    // The sign flips after each value that is not zero, which makes gaps negative. The pattern 0.5
    // 0.25 0 0 gives count 2, length 0.75 and the dashes 0.5 and -0.25; the length adds the values
    // before the sign is applied.
    double sign = 1;
    for (int i = 0; i < 4; ++i) {
        const double v = dash_table().pattern[dash][i];
        if (v == 0) continue;
        ++*count;
        *length += v;
        dashes[i] = sign * v;
        sign = -sign;
    }
}

}  // extern "C"

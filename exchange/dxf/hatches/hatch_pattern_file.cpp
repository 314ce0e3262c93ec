// The hatch pattern file and hatch descriptions
// (exchange/dxf/hatches/hatch_pattern_file.h).
#include "exchange/dxf/hatches/hatch_pattern_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "exchange/dxf/dwg_settings.h"
#include "kernel/state/pen_word.h"

namespace {

struct PatternFile {
    bool loaded = false;
    std::string path;  // as the setting named it
    std::string text;
};

PatternFile &file() {
    static PatternFile f;
    return f;
}

HatchState &state() {
    static HatchState s;
    return s;
}

std::string upper(std::string s) {
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The value behind keyword, searched from *at: up to the next comma (or the
// end of the text), blanks dropped; *at moves behind the comma. found says
// whether the keyword is there; the result is false when it is there with
// no value, or when a comma must follow and does not.
bool keyword_value(const char *text, size_t *at, const char *keyword, bool comma_needed, bool *found,
                   std::string *value) {
    value->clear();
    const char *start = std::strstr(text + *at, keyword);
    *found = start != nullptr;
    if (!start) return true;
    const char *v = start + std::strlen(keyword);
    const char *end = std::strchr(v, ',');
    if (!end && comma_needed) return false;
    if (!end) end = v + std::strlen(v);
    for (const char *c = v; c < end; ++c)
        if (*c != ' ' && *c != '\t') value->push_back(*c);
    *at = size_t(end - text) + (*end ? 1 : 0);
    return !value->empty();
}

bool number(const std::string &text, double *out) {
    if (text.empty()) return false;
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// The parameters from text[at]: pen, line type (required, followed by a
// comma), then optional angle, scale and origin.
bool parse_from(const char *text, size_t at, double values[6]) {
    std::string v;
    bool found = false;
    double pen = -1, type = -1;
    if (!keyword_value(text, &at, "PEN=", true, &found, &v) || !found || !number(v, &pen) || pen < 0) return false;
    if (!keyword_value(text, &at, "LINETYPE=", true, &found, &v) || !found || !number(v, &type) || type < 0)
        return false;
    values[0] = pen;
    values[1] = type;
    double angle = values[2], scale = values[3];
    if (!keyword_value(text, &at, "ANGLE=", false, &found, &v) || (found && !number(v, &angle))) return false;
    if (!keyword_value(text, &at, "SCALE=", false, &found, &v) || (found && !number(v, &scale))) return false;
    values[2] = angle;
    values[3] = std::max(std::fabs(scale), 0.01);
    // ORIGIN=x,y: x up to the comma, y the rest of the text.
    const char *origin = std::strstr(text + at, "ORIGIN=");
    if (origin) {
        const char *x = origin + 7, *comma = std::strchr(x, ',');
        if (!comma) return false;
        std::string xs, ys;
        for (const char *c = x; c < comma; ++c)
            if (*c != ' ' && *c != '\t') xs.push_back(*c);
        for (const char *c = comma + 1; *c; ++c)
            if (*c != ' ' && *c != '\t') ys.push_back(*c);
        double ox = 0, oy = 0;
        if (!number(xs, &ox) || !number(ys, &oy)) return false;
        values[4] = ox;
        values[5] = oy;
    }
    return true;
}

// The next line of the text from *at (up to CR or LF); *at moves past its
// end (CR LF, LF or CR). False at the end of the text.
bool next_line(const std::string &text, size_t *at, std::string *line) {
    if (*at >= text.size()) return false;
    const size_t end = text.find_first_of("\r\n", *at);
    const size_t stop = end == std::string::npos ? text.size() : end;
    line->assign(text, *at, stop - *at);
    *at = stop;
    if (*at < text.size() && text[*at] == '\r') ++*at;
    if (*at < text.size() && text[*at] == '\n') ++*at;
    return true;
}

// A line set from its line: up to nine numbers separated by commas.
bool line_set(const std::string &line, HatchPatternLine *out) {
    float v[9] = {};
    int n = 0;
    const char *c = line.c_str();
    while (n < 9) {
        char *end = nullptr;
        const double x = std::strtod(c, &end);
        if (end == c) break;
        v[n++] = float(x);
        c = end;
        while (*c == ' ' || *c == '\t') ++c;
        if (*c != ',') break;
        ++c;
    }
    if (n == 0) return false;
    out->angle = v[0];
    out->x_origin = v[1];
    out->y_origin = v[2];
    out->delta_x = v[3];
    out->delta_y = v[4];
    for (int k = 0; k < 4; ++k) out->dash[k] = v[5 + k];
    return true;
}

void load_pattern(HatchState &s) {
    const std::string &text = file().text;
    const std::string header = "*" + upper(s.name) + ",";
    size_t at = 0;
    std::string line;
    bool found = false;
    while (!found && next_line(text, &at, &line)) found = upper(line).compare(0, header.size(), header) == 0;
    if (!found) return;
    while (next_line(text, &at, &line)) {
        if (line.size() < 2 || line[0] == '*' || line[0] == ';') break;
        HatchPatternLine l;
        // Lines with no numbers, and sets with no distance between their
        // lines, lay nothing; a set of dots (its dashes summing to 0 or
        // less) is a pattern like any other.
        if (!line_set(line, &l) || std::fabs(l.delta_y) <= 1e-7) continue;
        if (int(s.lines.size()) >= kMaxPatternLines) break;
        // A dot followed by a gap is drawn as a short dash.
        if (std::fabs(l.dash[2]) < 1e-7 && std::fabs(l.dash[3]) > 1e-7) {
            l.dash[2] = 0.1f;
            l.dash[3] -= 0.1f;
        }
        const float k = float(s.scale);
        l.angle += float(s.angle);
        l.x_origin *= k;
        l.y_origin *= k;
        l.delta_x *= k;
        l.delta_y *= k;
        for (float &d : l.dash) d *= k;
        s.lines.push_back(l);
    }
}

int select_named(const char *description, NamedHatch *out) {
    if (!hatch_file_load() || !hatch_pattern_select(description)) return 0;
    const HatchState &s = state();
    if (s.lines.empty()) return 0;
    out->name = s.name;
    out->pen_word = s.pen_word;
    out->angle = s.angle;
    out->scale = s.scale;
    out->origin[0] = s.origin[0];
    out->origin[1] = s.origin[1];
    out->lines = s.lines;
    return 1;
}

}  // namespace

int hatch_file_load() {
    bool set = false;
    const std::string path = setting_text("DWG_HATCH_FILE", "", &set);
    PatternFile &f = file();
    if (!set || path.empty()) {
        hatch_file_free();
        return 0;
    }
    if (f.loaded && f.path == path) return 1;
    hatch_file_free();
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    f.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f.path = path;
    f.loaded = true;
    return 1;
}

int hatch_file_loaded() { return file().loaded ? 1 : 0; }

void hatch_file_free() {
    PatternFile &f = file();
    f.loaded = false;
    f.path.clear();
    std::string().swap(f.text);
}

double hatch_drawing_scale() {
    bool set = false;
    const std::string v = setting_text("HATCH_DRAWING_SCALE", "", &set);
    const double k = set ? std::atof(v.c_str()) : 0.0;
    return k > 1e-7 ? k : 1.0;
}

int hatch_parse_parameters(const char *text, double values[6]) {
    if (!text) return 0;
    return parse_from(text, 0, values) ? 1 : 0;
}

int hatch_parse_description(const char *text, std::string *name, double values[6]) {
    if (!text) return 0;
    size_t at = 0;
    bool found = false;
    if (!keyword_value(text, &at, "NAME=", true, &found, name) || !found || name->size() > 128) return 0;
    values[2] = 0.0;
    values[3] = 1.0;
    values[4] = values[5] = 0.0;
    return hatch_parse_parameters(text + at, values);
}

int hatch_pattern_select(const char *description) {
    HatchState &s = state();
    s.lines.clear();
    s.name.clear();
    std::string name;
    double values[6];
    if (!hatch_parse_description(description, &name, values)) return 0;
    s.name = name;
    s.line_type = int(values[1]);
    s.angle = values[2];
    s.scale = values[3] * hatch_drawing_scale();
    s.origin[0] = values[4];
    s.origin[1] = values[5];
    int word = 0;
    const int pen = int(values[0]), zero = 0;
    word = pack_pen_word(pen, zero, zero);
    s.pen_word = word;
    if (file().loaded) load_pattern(s);
    return 1;
}

const HatchState &hatch_get_state() { return state(); }

void hatch_patterns_attach() {
    hatch_file_load();
    named_hatch_hooks().select = select_named;
}

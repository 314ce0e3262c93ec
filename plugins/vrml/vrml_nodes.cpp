// The node writers every item node shares: the output lines, the unit
// factor, materials, faces, triangles, polylines, translations and texts.
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "plugins/vrml/vpi/vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

// Where the lines go and whether one of them failed. A single instance is shared by all writers,
// so only one file can be in progress at a time.
struct Output {
    int unit = 0;
    bool failed = false;
};

// The static keeps the state alive between the separate calls of the writers.
Output &output() {
    static Output o;
    return o;
}

// A two-character unit code, padded with a blank, and the factor that turns a length in that unit
// into metres.
struct UnitFactor {
    const char *code;
    double factor;
};

constexpr UnitFactor kUnitFactors[] = {{"MM", 0.001}, {"CM", 0.01},    {"DM", 0.1},    {"M ", 1.0},
                                       {"DC", 10.0},  {"HC", 100.0},   {"KM", 1000.0}, {"MI", 1609.344},
                                       {"FT", 0.3048}, {"IN", 0.0254}, {"YD", 0.9144}, {"PP", 0.001}};

// The point lines of a coordinate list: a comma after every point but the
// last.
void write_points(int count, const double (*p)[3]) {
    // The number in the trailing remark counts from 0, like the indices in coordIndex.
    for (int i = 0; i < count; ++i)
        vrml_line(i + 1 < count ? "\t\t\t%lf %lf %lf,\t# Point %d " : "\t\t\t%lf %lf %lf \t# Point %d ", p[i][0],
                  p[i][1], p[i][2], i);
}

// Returns a scaled copy and leaves the caller's points alone. The flat index splits into point and
// axis: i = 7 is axis 1 of point 2.
std::vector<double> scaled(int count, const double (*p)[3]) {
    const double f = vrml_unit_factor();
    std::vector<double> out(size_t(count) * 3);
    for (int i = 0; i < 3 * count; ++i) out[size_t(i)] = p[i / 3][i % 3] * f;
    return out;
}

}  // namespace

// Call before the first vrml_line of a file; a failure flag left set would make a good export
// count as failed.
void vrml_begin_output(int unit) {
    output().unit = unit;
    output().failed = false;
}

bool vrml_output_failed() { return output().failed; }

// Formats twice: the first pass only measures, the second fills a buffer of exactly that size, so
// a line has no fixed length limit. If measuring fails, an empty line is written.
void vrml_line(const char *format, ...) {
    va_list args, copy;
    va_start(args, format);
    // The measuring pass uses up its argument list, so the real pass needs one of its own.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> text(size_t(n > 0 ? n : 0) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    int status = 0;
    const int unit = output().unit;
    VPI_writeAsciiLine(&unit, text.data(), &status);
    // Only ever set here, so a later line that succeeds cannot hide an earlier failure.
    if (status) output().failed = true;
}

// Asks for the unit afresh on each call and compares two characters without regard to case. A
// terminator in second place counts as a blank, so "m" matches "M ". An unknown unit gives 1.0,
// leaving lengths unscaled.
double vrml_unit_factor() {
    char code[4] = {' ', ' ', ' ', ' '};
    VPI_getUnit(code);
    const char first = char(std::toupper(static_cast<unsigned char>(code[0])));
    const char second = char(std::toupper(static_cast<unsigned char>(code[1])));
    for (const UnitFactor &u : kUnitFactors)
        if (u.code[0] == first && u.code[1] == (second ? second : ' ')) return u.factor;
    return 1.0;
}

// Fills every field of m in all cases. A colour of zero or less is treated as colour 1, and a
// colour without state gets fixed defaults with rendering kind 0.
void vrml_material_values(int colour, MaterialValues *m) {
    if (colour <= 0) colour = 1;
    int word1 = 0, word2 = 0, word3 = 0, kind = 0, mode = 0, no_state = 0;
    VPI_getState(&colour, &word1, &kind, &word2, &mode, &word3, &no_state);
    if (no_state) {
        for (int k = 0; k < 3; ++k) {
            m->ambient[k] = 0.3;
            m->diffuse[k] = 0.8;
            m->specular[k] = 0.4;
            m->emissive[k] = 0.2;
        }
        m->shininess = 0.2;
        m->transparency = 0.0;
        m->rendering_kind = 0;
        return;
    }
    m->rendering_kind = kind;
    double sample[3] = {1.0, 1.0, 1.0};
    // Sets white again on failure rather than rely on the query having left the sample untouched.
    if (!VPI_queryMaterialSampleColour(&colour, sample)) sample[0] = sample[1] = sample[2] = 1.0;
    double reflectance[15];
    m->shininess = 0.0;
    // Only the success of the query matters, not the values: with a reflectance, kind 2 gives 0.2,
    // kind 6 gives 0.5 and kind 7 gives 0.8; without one the shininess stays 0.
    if (VPI_queryMaterialReflectance(&colour, reflectance))
        m->shininess = kind <= 2 ? 0.2 : (kind <= 6 ? 0.5 : 0.8);
    double rgb[3], a = 0, b = 0, c = 0;
    int wa = 0, wb = 0, wc = 0;
    m->transparency = 0.0;
    if (VPI_queryMaterialTransparency(&colour, rgb, &a, &wa, &b, &wb, &c, &wc)) {
        // The mode selects the source: the mean of the three components (0.2, 0.4, 0.6 gives 0.4),
        // the single value a, or the ratio b / c with a guard against zero. Other modes stay
        // opaque.
        if (mode == 1) m->transparency = (rgb[0] + rgb[1] + rgb[2]) / 3.0;
        else if (mode == 2) m->transparency = a;
        else if (mode == 3) m->transparency = c != 0.0 ? b / c : 0.0;
    }
    for (int k = 0; k < 3; ++k) m->ambient[k] = m->diffuse[k] = m->specular[k] = m->emissive[k] = sample[k];
}

void vrml_write_material(const MaterialValues &m) {
    vrml_line("\tMaterial { ");
    // Kinds up to 2 are written with an emissive colour, higher ones with a diffuse colour. The
    // defaults of a colour without state have kind 0 and so show their emissive 0.2.
    if (m.rendering_kind > 2)
        vrml_line("\t\tdiffuseColor %lf %lf %lf ", m.diffuse[0], m.diffuse[1], m.diffuse[2]);
    else
        vrml_line("\t\temissiveColor %lf %lf %lf ", m.emissive[0], m.emissive[1], m.emissive[2]);
    vrml_line("\t\tshininess %lf  ", m.shininess);
    if (m.transparency > 1e-5) vrml_line("\t\ttransparency %lf  ", m.transparency);
    vrml_line("\t}\t\t# ");
}

// Common way out for all faces. Up to four points go on as one polygon, more are split into
// triangles; either result is gathered while a solid is open and written at once otherwise.
void vrml_write_face_geometry(int count, const double (*vertices)[3], const int *colours, const int *dashes,
                              const int *thicknesses) {
    if (count <= 4) {
        if (vrml_solid_gathering()) vrml_solid_add_polygon(count, vertices);
        else vrml_write_polygon(count, vertices);
        return;
    }
    // The triangulation works on copies: it may squeeze points out in place.
    std::vector<double> points(vertices[0], vertices[0] + 3 * size_t(count));
    std::vector<int> c(colours, colours + count), d(dashes, dashes + count), t(thicknesses, thicknesses + count);
    // Six entries per point leave ample room: a simple outline of 8 points splits into 6
    // triangles, 18 indices out of 48.
    std::vector<int> index(6 * size_t(count), 0);
    int triangles = 0;
    VPI_triangulate(reinterpret_cast<double(*)[3]>(points.data()), count, c.data(), d.data(), t.data(),
                    index.data(), &triangles);
    if (triangles <= 0) return;
    std::vector<double> corners;
    corners.reserve(9 * size_t(triangles));
    for (int r = 0; r < triangles; ++r)
        for (int j = 0; j < 3; ++j) {
            // The triangulation counts points from 1. An index out of range drops the whole face,
            // and as nothing has been written yet no partial node remains.
            const int v = index[size_t(3 * r + j)] - 1;
            if (v < 0 || v >= count) return;
            corners.insert(corners.end(), &points[3 * size_t(v)], &points[3 * size_t(v)] + 3);
        }
    if (vrml_solid_gathering()) vrml_solid_add_triangles(triangles, corners.data());
    else vrml_write_triangles(triangles, corners.data());
}

void vrml_write_polygon(int count, const double (*vertices)[3]) {
    const std::vector<double> p = scaled(count, vertices);
    vrml_line("\tCoordinate3 { ");
    vrml_line("\t\tpoint [ ");
    write_points(count, reinterpret_cast<const double(*)[3]>(p.data()));
    vrml_line("\t\t] ");
    vrml_line("\t} ");
    vrml_line("\tIndexedFaceSet { ");
    vrml_line("\t\tcoordIndex [ ");
    std::string line = "\t\t\t\t";
    char word[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(word, sizeof word, i == 0 ? "%d " : ", %d ", i);
        line += word;
        // The last index gets the -1 that ends the face. Earlier ones may break the line once it
        // passes 75 characters; the next word brings its own leading comma, so the list stays
        // intact across the break.
        if (i + 1 == count) {
            line += ", -1 ";
        } else if (line.size() > 75) {
            vrml_line("%s", line.c_str());
            line = "\t\t\t\t";
        }
    }
    vrml_line("%s", line.c_str());
    vrml_line("\t\t] ");
    vrml_line("\t} ");
}

// Takes nine values per triangle, three corners of x, y, z in model units, and scales them while
// writing.
void vrml_write_triangles(int count, const double *points) {
    const double f = vrml_unit_factor();
    vrml_line("\tCoordinate3 { ");
    vrml_line("\t\tpoint [ ");
    for (int r = 0; r < count; ++r) {
        const double *p = points + 9 * size_t(r);
        vrml_line("\t\t\t%lf %lf %lf, ", p[0] * f, p[1] * f, p[2] * f);
        vrml_line("\t\t\t%lf %lf %lf,  ", p[3] * f, p[4] * f, p[5] * f);
        vrml_line(r + 1 < count ? "\t\t\t%lf %lf %lf ," : "\t\t\t%lf %lf %lf ", p[6] * f, p[7] * f, p[8] * f);
    }
    vrml_line("\t\t] ");
    vrml_line("\t} ");
    vrml_line("\tIndexedFaceSet { ");
    vrml_line("\t\tcoordIndex [ ");
    // Corners are not shared between triangles, so the indices simply run on: triangle 2 uses
    // points 6, 7 and 8.
    for (int r = 0; r < count; ++r)
        vrml_line(r + 1 < count ? "\t\t%d, %d, %d, -1," : "\t\t%d, %d, %d, -1", 3 * r, 3 * r + 1, 3 * r + 2);
    vrml_line("\t\t] ");
    vrml_line("\t} ");
}

// Scales the caller's array in place, so the points are in metres afterwards and must not be
// passed a second time.
void vrml_write_polyline(int count, double (*points)[3]) {
    const double f = vrml_unit_factor();
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) points[i][k] *= f;
    vrml_line("\tCoordinate3 { ");
    vrml_line("\t\tpoint [ ");
    write_points(count, points);
    vrml_line("\t\t] ");
    vrml_line("\t} ");
    vrml_line("\tIndexedLineSet { ");
    vrml_line("\t\tcoordIndex [ ");
    // Each pair of neighbours becomes a line of its own: three points give 0, 1 and 1, 2, each
    // ended by -1. A single point gives an empty list.
    for (int r = 0; r + 1 < count; ++r) vrml_line(r + 2 < count ? "\t\t\t\t%d , %d, -1 ," : "\t\t\t\t%d , %d, -1 ", r, r + 1);
    vrml_line("\t\t] ");
    vrml_line("\t} ");
}

void vrml_write_translation(const double p[3]) {
    vrml_line("\tTranslation { translation %lf %lf %lf }  ", p[0], p[1], p[2]);
}

void vrml_write_text(const std::string &text, double spacing, const char *justification, double size) {
    vrml_line("\tFontStyle { size %lf family TYPEWRITER style  NONE }  ", size);
    vrml_line("\tAsciiText {  ");
    vrml_line("\t\t\tstring %s ", vrml_quoted(text).c_str());
    vrml_line("\t\t\tspacing %lf justification %s width 0 ", spacing, justification);
    vrml_line("\t\t }  ");
}

// A squared distance below 1e-5 counts as zero: points 0.003 apart give 0, points 0.004 apart give
// 0.004.
double vrml_distance(const double a[3], const double b[3]) {
    const double d2 = (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
    return d2 < 1e-5 ? 0.0 : std::sqrt(d2);
}

// Wraps the text in quotes and puts a backslash before each quote or backslash inside, which would
// otherwise end the string early or change its meaning.
std::string vrml_quoted(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Makes a file name usable after DEF: letters, digits, underscores and bytes from 128 up stay,
// anything else becomes an underscore, and so does a leading digit. "2part-a.wrl" gives
// "_part_a_wrl"; the length never changes.
std::string vrml_node_name(const std::string &name) {
    std::string out = name;
    for (size_t i = 0; i < out.size(); ++i) {
        // The character tests require a non-negative value, which a plain char above 127 may not
        // have.
        const unsigned char c = static_cast<unsigned char>(out[i]);
        const bool allowed = std::isalnum(c) || c == '_' || c >= 128;
        if (!allowed || (i == 0 && std::isdigit(c))) out[i] = '_';
    }
    return out;
}

// The raster-image, frame and mapping statements: their words by
// statement in registration order, the options they collect, and the runs
// that hand them to the raster display (cloths, frames) or to the height
// maps of the image library.
#include "commands/solids/statements/image_statements.h"

#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdlang/grammar/assignment_echo.h"
#include "commands/creation/commit.h"
#include "graphics/views/point_markers.h"
#include "kernel/containers/arrays.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/geometry/point_records.h"
#include "kernel/state/current_attributes.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"
#include "model/store/item_chain.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/family/family_parser.h"
#include "commands/solids/solid_tokens.h"
#include "commands/solids/statements/image_params.h"
#include "images/height_map.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"

// classify tells image words from other tokens by the range kSoF to kSoLast, so the kinds must lie
// inside it. Three of them are pinned here; kIvFlag, for instance, must equal kSoR, which is 515.
static_assert(int(kIvFlag) == int(kSoR) && int(kIvRange) == int(kSoB) && int(kIvTypeWord) == int(kSoI),
              "image words stand on the solid statements' option tokens");

namespace {

// The statement being collected. image_start sets it, and the setters below read it because the
// same word means different things in different statements.
int g_command = 0;
// Set when a variable stands in the statement without an option word. image_statement_run refuses
// that for commands other than MGRID.
bool g_bare_variable = false;
// The statement's words in registration order. A position in this list is the word number that
// passes through the grammar to the setters.
std::vector<FamilyOptionWord> g_words;
// Parallel to g_words: true once a word has been read, so that it is not matched a second time.
std::vector<bool> g_used;

// The mapping statements' options.
struct MapParams {
    std::string map_name, data_name;
    // Two meanings by command: the grid steps "x=" and "y=" of MGRID and MSURFACE, or the "r=" and
    // "m=" of MAP, which become radius and mean.
    double x = -1, y = -1;
    bool x_given = false, y_given = false, pair_given = false;
    // The two corners of "b=", in the order given; map_grid sorts them into low and high.
    double pair[2][3] = {};
    std::string array;  // "i=" of MAP, MPOINT's range
    // first is the array index, or 0 for numbered variables; last is 0 when a single point was
    // given.
    int first = 0, last = 0;
    int point_number = 0;  // MGRID's first numbered point (P<n>)
    // Here and in the three fields below, -1 means not given, because 0 is a valid value for them.
    int colour = -1;       // MSURFACE "col="
    int fragment = -1;     // MSURFACE "f=", the surfaces' fragment
    int hatch = -1;        // MSURFACE "h=", their hatch
    int tile = -1;         // MSURFACE "til=", their tile
};
MapParams g_map;

const FamilyOptionWord kClo = {kIvInteger, "clo=", 3}, kW = {kIvInteger, "w=", 1};

// The words of each statement. Their order is part of the contract, since image_word_index returns
// a position in this list. RFIT and MPOINT take no words and get an empty list.
std::vector<FamilyOptionWord> words_of(int command) {
    switch (command) {
        case CMD_OVERLAY:
            return {kClo, {kIvFlag, "on", 2}, {kIvFlag, "off", 3}, {kIvFlag, "kill", 3}, {kIvName, "file=", 1},
                    {kIvPoint, "p=", 1}, {kIvInteger, "r=", 1}, {kIvNumber, "s=", 1}, {kIvInteger, "m=", 1},
                    {kIvFlag, "b2p", 3}, {kIvFlag, "inv", 3}, {kIvType, "typ=", 3}, {kIvTypeWord, "ras", 3},
                    {kIvTypeWord, "key", 3}, {kIvInteger, "tol=", 3}, {kIvFlag, "no", 2},
                    {kIvInteger, "window=", 1}};
        case CMD_DITHER: return {kClo, kW};
        case CMD_BRIGHTEN: return {kClo, kW, {kIvInteger, "p=", 1}};
        case CMD_SMOOTH: return {kClo, {kIvInteger, "p=", 1}, kW};
        case CMD_BRUSH: return {kClo, kW, {kIvInteger, "s=", 1}, {kIvInteger, "m=", 1}};
        case CMD_ROTATE: return {kClo, kW, {kIvNumber, "a=", 1}, {kIvPoint, "p=", 1}};
        case CMD_SCALE: return {kClo, kW, {kIvNumber, "x=", 1}, {kIvNumber, "y=", 1}};
        case CMD_SQUAREUP:
            return {kClo, kW, {kIvNumber, "r=", 1}, {kIvNumber, "s=", 1}, {kIvNumber, "lx=", 2},
                    {kIvNumber, "ly=", 2}, {kIvRange, "p=", 1}};
        case CMD_CALIBRATE:
            return {kClo, kW, {kIvRange, "p=", 1}, {kIvNumber, "d=", 1}, {kIvNumber, "f=", 1},
                    {kIvRange, "m=", 1}, {kIvInteger, "typ=", 3}};
        case CMD_TRIM: return {kClo, kW, {kIvFlag, "off", 3}, {kIvRange, "p=", 1}};
        case CMD_RSHIFT: return {kClo, kW, {kIvPoint, "p=", 1}};
        case CMD_RASTER:
            return {kClo, {kIvName, "file=", 1}, {kIvInteger, "cmp=", 3}, {kIvFlag, "on", 2}, {kIvFlag, "hidden", 3},
                    {kIvInteger, "type=", 3}, {kIvNumber, "s=", 1}, {kIvRange, "p=", 1}, {kIvIntPair, "res=", 1}};
        case CMD_RFILTERS:
            return {kClo, {kIvInteger, "type=", 3}, kW, {kIvInteger, "s=", 1}, {kIvPointPair, "p=", 1}};
        case CMD_RCOPY: return {{kIvIntPair, "clo=", 3}, kW, {kIvRange, "p=", 1}, {kIvPointPair, "j=", 1}};
        case CMD_RINFO: return {kClo, {kIvPntVar, "p=", 1}, {kIvStrVar, "s=", 1}, {kIvNumVar, "n=", 1}};
        case CMD_ANIMATE:
            return {{kIvInteger, "sf=", 2}, {kIvInteger, "ef=", 2}, {kIvInteger, "w=", 1}, {kIvInteger, "h=", 1},
                    {kIvText, "p=", 1},     {kIvInteger, "af=", 2}, {kIvInteger, "bf=", 2}, {kIvFlag, "add", 3},
                    {kIvFlag, "free", 3}};
        case CMD_PLAY:
            return {{kIvInteger, "sf=", 2}, {kIvInteger, "ef=", 2}, {kIvNumber, "t=", 1}, {kIvFlag, "reverse", 1}};
        case CMD_MAP:
            return {{kIvRange, "i=", 1}, {kIvName, "f=", 1}, {kIvNumber, "r=", 1}, {kIvNumber, "m=", 1},
                    {kIvPointPair, "b=", 1}};
        case CMD_MGRID:
            return {{kIvNumber, "x=", 1}, {kIvNumber, "y=", 1}, {kIvName, "f=", 1}, {kIvPointPair, "b=", 1}};
        case CMD_MSURFACE:
            return {{kIvNumber, "x=", 1}, {kIvNumber, "y=", 1}, {kIvInteger, "f=", 1}, {kIvPointPair, "b=", 1},
                    {kIvName, "s=", 1},   {kIvInteger, "h=", 1}, {kIvInteger, "col=", 3}, {kIvInteger, "til=", 3}};
        default: return {};
    }
}

// The word of the statement an option stands for ("clo", "p", ...).
std::string word_of(int index) {
    // A word number of -1, from image_word_index finding nothing, gives an empty string, which
    // matches none of the names the setters compare with.
    if (index < 0 || index >= int(g_words.size())) return std::string();
    std::string w = g_words[size_t(index)].text;
    if (!w.empty() && w.back() == '=') w.pop_back();
    return w;
}

// A value outside the bounds is reported by the check and then dropped by the callers, so the
// option keeps its default as if it had not been given.
bool in_range(int value, int low, int high) { return check_range_message(value, low, high) != 0; }

// The points of a range (P1\P5, A[2\7]) that can be read.
std::vector<ImagePoint> range_points(const char *name, int index, int last) {
    std::vector<ImagePoint> out;
    char walk[32] = {};
    std::strncpy(walk, name, sizeof walk - 1);
    int i = index, end = last > 0 ? last : (index > 0 ? index : 1);
    // With last 0 there is nothing to walk: index 0 reads the plain variable, any other index one
    // array element.
    if (last == 0) {  // one point variable or element
        ImagePoint p{};
        if (hst_get_pnt(walk, index, p.data()) == 0) out.push_back(p);
        return out;
    }
    // prs_array_index moves walk and i on to the next member of the range and returns 0 at its
    // end, so one loop serves both P1\P5 and A[2\7].
    while (prs_array_index(walk, &i, &end)) {
        ImagePoint p{};
        if (hst_get_pnt(walk, i, p.data()) == 0) out.push_back(p);
        // Keeps a very long range from growing the list without end: the walk stops at 4097
        // points.
        if (out.size() > 4096) break;
    }
    return out;
}

// The extension is a default for a name typed without one.
std::string file_with_extension(const char *name, const char *extension) {
    char out[1024] = {};
    efname(out, name, extension);
    return out;
}

// For these four the setters write to g_map and not to the cloth options, although the words
// partly have the same names.
bool mapping() {
    return g_command == CMD_MAP || g_command == CMD_MGRID || g_command == CMD_MSURFACE || g_command == CMD_MPOINT;
}

// The numbers of a data line (blanks and commas between them); false for
// a line that holds something else.
bool data_line(const std::string &line, double v[3]) {
    std::string s = line;
    for (char &c : s)
        if (c == ',') c = ' ';
    std::istringstream in(s);
    // Exactly three numbers are wanted. "1,2,3" and "1 2 3" pass, "1 2" fails here, and "1 2 3 4"
    // fails below because a 4 is left over.
    if (!(in >> v[0] >> v[1] >> v[2])) return false;
    std::string rest;
    return !(in >> rest);
}

// MAP in its two forms. Without a data file or a point range it loads the named map; with either
// it builds a map, writes it to that name and makes it the current one.
void map_build_or_load() {
    MapParams &m = g_map;
    if (m.map_name.empty()) return;
    const std::string host = velko::layer_host_path(m.map_name);
    HeightMapInput input;
    // -1 tells the builder that the option was not given.
    input.radius = m.x_given ? m.x : -1;
    input.mean = m.y_given ? m.y : -1;
    if (m.pair_given) {
        input.has_box = true;
        std::memcpy(input.box, m.pair, sizeof input.box);
    }
    // A data file and a range can be given together; the points of the range are then added after
    // those of the file.
    const bool build = !m.data_name.empty() || !m.array.empty();
    if (!build) {
        HeightMap &current = height_map();
        // Reads straight into the current map. Its name is set after success, since MPOINT, MGRID
        // and MSURFACE take an empty name to mean that no map is there.
        const int status = height_map_read(host, &current);
        if (status != 0) {
            cmd_error(("the height map cannot be read: " + m.map_name).c_str());
            // The message alone does not mark the statement as failed; this flag does. The other
            // failures in this file use the same value.
            kernel_flags().if_error = 3;
            return;
        }
        current.name = m.map_name;
        return;
    }
    bool full = false;
    if (!m.data_name.empty()) {
        std::ifstream in(velko::layer_host_path(m.data_name));
        if (!in) {
            cmd_error(("the data file cannot be read: " + m.data_name).c_str());
            kernel_flags().if_error = 3;
            return;
        }
        std::string line;
        while (!full && std::getline(in, line)) {
            const size_t first = line.find_first_not_of(" \t\r");
            // Blank lines and lines starting with '#' are passed over silently. Leading blanks,
            // tabs and a carriage return do not count as content.
            if (first == std::string::npos || line[first] == '#') continue;
            double v[3];
            if (!data_line(line, v)) {
                // A line that is not three numbers is shown to the user, and reading goes on with
                // the next one.
                print_message_by_value(2, 30);
                message_text_out_separated(line.c_str(), int(line.size()));
                continue;
            }
            // A result of 3 means that the input takes no more points; it ends the reading of the
            // file and also keeps the range below from being added.
            full = height_map_add_point(&input, v[0], v[1], v[2]) == 3;
        }
    }
    if (!m.array.empty())
        for (const ImagePoint &p : range_points(m.array.c_str(), m.first, m.last))
            if (full || (full = height_map_add_point(&input, p[0], p[1], p[2]) == 3)) break;
    // Works on a copy, so the current map stays as it is if building or writing fails.
    HeightMap built = height_map();
    if (height_map_build(input, &built) != 0) {
        kernel_flags().if_error = 3;
        return;
    }
    // Written before it becomes current: after an error the session does not hold a map that is
    // missing on disk.
    const int status = height_map_write(built, host);
    if (status != 0) {
        cmd_error(("the height map cannot be written: " + m.map_name).c_str());
        kernel_flags().if_error = 3;
        return;
    }
    built.name = m.map_name;
    height_map() = built;
    if (!messages_are_suppressed()) vel_printf("Listing written to file %s\n", m.map_name.c_str());
}

// MPOINT: gives each point of the range the height of the current map at its x and y, and stores
// it in the same variable.
void map_points() {
    const HeightMap &map = height_map();
    if (map.name.empty()) {
        print_message_by_value(10, 32);
        kernel_flags().if_error = 3;
        return;
    }
    std::vector<ImagePoint> points = range_points(g_map.array.c_str(), g_map.first, g_map.last);
    if (points.empty()) {
        print_message_by_value(3, 4);
        return;
    }
    // range_points walks a copy of its own, so the name and the indices are set up afresh here for
    // the walk that writes back.
    char walk[32] = {};
    std::strncpy(walk, g_map.array.c_str(), sizeof walk - 1);
    int i = g_map.first, end = g_map.last, k = 0;
    for (ImagePoint &p : points) {
        // Corners 0 and 2 are opposite ones, low and high. A point outside gets a message with its
        // place in the range, counted from 1, but its height is still evaluated.
        const bool outside = p[0] < map.corners[0][0] || p[0] > map.corners[2][0] || p[1] < map.corners[0][1] ||
                             p[1] > map.corners[2][1];
        if (outside && !messages_are_suppressed()) {
            print_message_by_value(5, 9);
            print_integer(k + 1);
            print_message_by_value(10, 28);
        }
        p[2] = height_map_evaluate(map, p[0], p[1]);
        ++k;
    }
    // Written back from the range's first element on.
    size_t n = 0;
    // A single variable or element is written directly, as the walk serves ranges with a last
    // member.
    if (g_map.last == 0) {
        hst_set_pnt(walk, g_map.first, points[0].data());
        return;
    }
    while (n < points.size() && prs_array_index(walk, &i, &end)) hst_set_pnt(walk, i, points[n++].data());
}

// One triangle of a map surface as a surface item in the pen; false when
// the store refuses it (a triangle without a normal is skipped).
// The attributes of a map's surfaces: pen of the edges, fragment, hatch
// and tile.
struct SurfaceLook {
    // Plain starting values; map_grid replaces them with the options or the current attributes
    // before a triangle is built.
    int pen = 1, fragment = 0, hatch = 0, tile = 0;
};

bool add_triangle(const double a[3], const double b[3], const double c[3], const SurfaceLook &look) {
    const int pen = look.pen;
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product of two edges, so the order of the corners decides the side the normal
    // points to. With a=(0,0,0), b=(1,0,0), c=(0,1,0) it is (0,0,1).
    double normal[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // Corners in a line, or two that coincide, have no direction to normalise. That counts as
    // success, so the caller goes on with the next triangle.
    if (length < 1e-12) return true;
    for (double &x : normal) x /= length;
    // The corners are packed as point records with the pen in each, the form in which the kernel
    // array takes them.
    std::vector<unsigned char> bytes(3 * size_t(kPointPenRecordSize));
    const double *corners[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        PointPen p;
        std::memcpy(p.point, corners[k], sizeof p.point);
        p.word = pen;
        point_pen_write(bytes.data(), k, p);
    }
    int size = kPointPenRecordSize, n = 3, array = 0, status = 0;
    kernel_array_alloc(size, n, &array, &status);
    // No array was made, so there is nothing to free on this way out.
    if (status) return false;
    kernel_array_store(array, 1, n, bytes.data());
    int layer = look.fragment, kind = 2, style = look.hatch, display[2] = {0, look.tile}, id = 0;
    record_last_item_info();
    const int made = build_surface_item(layer, n, array, normal, kind, style, display, &id);
    // The array is just the carrier for the corners and is released whether or not the item was
    // built.
    kernel_array_free(array);
    return made != 0;
}

// MGRID (numbered points and a listing of the grid) and MSURFACE (two
// triangles a grid cell).
void map_grid(bool surfaces) {
    const HeightMap &map = height_map();
    if (map.name.empty()) {
        print_message_by_value(10, 32);
        kernel_flags().if_error = 3;
        return;
    }
    // The whole map is the default area; "b=" replaces it, and its corners may be given in any
    // order.
    double x0 = map.corners[0][0], y0 = map.corners[0][1], x1 = map.corners[2][0], y1 = map.corners[2][1];
    if (g_map.pair_given) {
        x0 = std::min(g_map.pair[0][0], g_map.pair[1][0]), x1 = std::max(g_map.pair[0][0], g_map.pair[1][0]);
        y0 = std::min(g_map.pair[0][1], g_map.pair[1][1]), y1 = std::max(g_map.pair[0][1], g_map.pair[1][1]);
    }
    // Without a step the grid has ten cells across the map.
    const double dx = g_map.x_given && g_map.x > 0 ? g_map.x : (x1 - x0) / 10;
    // Without "y=" the cells are square. For a map 100 wide and 45 deep with no steps, dx and dy
    // are both 10.
    const double dy = g_map.y_given && g_map.y > 0 ? g_map.y : dx;
    // Written as a negated test so that a step that is not a number is caught too. A map or box
    // without width ends here as well unless "x=" is given.
    if (!(dx > 0) || !(dy > 0)) {
        cmd_error("the grid needs steps above 0");
        kernel_flags().if_error = 3;
        return;
    }
    // The small addition makes up for rounding: 0.3 / 0.1 comes out just under 3 and would lose
    // the last point. An area of 100 by 45 with step 10 gives 11 by 5 points, so a remainder at
    // the far edge is not covered.
    const long nx = long((x1 - x0) / dx + 1e-9) + 1, ny = long((y1 - y0) / dy + 1e-9) + 1;
    // Checked before anything is stored or listed. A grid of 1000 by 1000 is still accepted.
    if (nx * ny > 1000000) {
        cmd_error("the grid has more than a million points");
        kernel_flags().if_error = 3;
        return;
    }
    auto at = [&](long i, long j, double p[3]) {
        p[0] = x0 + i * dx, p[1] = y0 + j * dy, p[2] = height_map_evaluate(map, p[0], p[1]);
    };
    if (surfaces) {
        // A single row or column of points encloses no cell, so there is nothing to draw.
        if (nx < 2 || ny < 2) return;
        SurfaceLook look;
        // Colour and fragment fall back to the current attributes, hatch and tile to 0.
        look.pen = g_map.colour >= 0 ? g_map.colour : current_attributes().pen;
        look.fragment = g_map.fragment >= 0 ? g_map.fragment : current_attributes().fragment;
        look.hatch = g_map.hatch >= 0 ? g_map.hatch : 0;
        look.tile = g_map.tile >= 0 ? g_map.tile : 0;
        // Marks where the new items begin, so it must come before the first triangle;
        // commit_new_items closes the group below.
        chain_mark();
        for (long j = 0; j + 1 < ny; ++j)
            for (long i = 0; i + 1 < nx; ++i) {
                double p00[3], p10[3], p01[3], p11[3];
                at(i, j, p00), at(i + 1, j, p10), at(i, j + 1, p01), at(i + 1, j + 1, p11);
                // The cell is split along the diagonal from p00 to p11. Both triangles run
                // counterclockwise seen from above, so their normals point up. A grid of 11 by 5
                // points gives 10 by 4 cells and up to 80 triangles.
                if (!add_triangle(p00, p11, p01, look) || !add_triangle(p00, p10, p11, look)) {
                    cmd_error("the surfaces of the map cannot all be stored");
                    kernel_flags().if_error = 3;
                    // The break leaves the inner loop; setting j ends the outer one too. The
                    // triangles stored so far are still committed.
                    j = ny;
                    break;
                }
            }
        const int redraw = 1, active = 0;
        commit_new_items(redraw, active);
        return;
    }
    // MGRID must have somewhere to put its result: numbered points, a listing, or both.
    if (g_map.point_number == 0 && g_map.data_name.empty()) {
        cmd_error("MGRID needs the first numbered point (P<n>) or a listing file (f=)");
        kernel_flags().if_error = 3;
        return;
    }
    std::string listing;
    // 0 means that no points are wanted, and the loop then just fills the listing. Starting from
    // P5, a grid of 3 by 2 points asks for P5 to P10.
    int n = g_map.point_number;
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            double p[3];
            at(i, j, p);
            // A failure stops the whole grid. Points made before it stay, and the listing is not
            // written.
            if (n > 0 && draw_numbered_point(&n, p) != 0) {
                kernel_flags().if_error = 3;
                return;
            }
            if (n > 0) ++n;
            char line[128];
            std::snprintf(line, sizeof line, "%.6f %.6f %.6f\n", p[0], p[1], p[2]);
            listing += line;
        }
    if (!g_map.data_name.empty()) {
        // The listing is gathered in memory and written in one go, so the file is not touched
        // until the grid is complete.
        if (velko::replace_file_contents(velko::layer_host_path(g_map.data_name), listing) != 0) {
            cmd_error(("the grid listing cannot be written: " + g_map.data_name).c_str());
            kernel_flags().if_error = 3;
            return;
        }
        if (!messages_are_suppressed()) vel_printf("Listing written to file %s\n", g_map.data_name.c_str());
    }
}

}  // namespace

// The pointers are null until the raster display fills them, which is why image_statement_run
// tests them before use.
ImageStatementHooks &image_statement_hooks() {
    static ImageStatementHooks hooks;
    return hooks;
}
// This record and the two below exist once each. image_start clears them, the setters fill them,
// and the run hands them on.
ClothParams &cloth_params() {
    static ClothParams p;
    return p;
}
AnimationParams &animation_params() {
    static AnimationParams p;
    return p;
}
ClothInfoTargets &cloth_info_targets() {
    static ClothInfoTargets t;
    return t;
}

// The token reader, the table of accepted commands and sld_head all ask here. A new image command
// also needs its words in words_of and, if it works on cloths, a number in operation_of.
bool image_command(int command) {
    switch (command) {
        case CMD_OVERLAY: case CMD_RFIT: case CMD_CALIBRATE: case CMD_SQUAREUP: case CMD_SCALE: case CMD_RSHIFT:
        case CMD_BRIGHTEN: case CMD_RASTER: case CMD_TRIM: case CMD_ROTATE: case CMD_DITHER: case CMD_SMOOTH:
        case CMD_BRUSH: case CMD_RCOPY: case CMD_RFILTERS: case CMD_RINFO: case CMD_ANIMATE: case CMD_PLAY:
        case CMD_MAP: case CMD_MGRID: case CMD_MSURFACE: case CMD_MPOINT:
            return true;
        default: return false;
    }
}

// Must run before any setter, since it clears what they write to and loads the word list that
// their word numbers refer to.
void image_start(int command) {
    g_command = command;
    g_bare_variable = false;
    cloth_params() = ClothParams();
    animation_params() = AnimationParams();
    cloth_info_targets() = ClothInfoTargets();
    g_map = MapParams();
    g_words = words_of(command);
    g_used.assign(g_words.size(), false);
    if (!g_words.empty()) family_register_words(g_words.data(), int(g_words.size()));
}

// Finds which of the statement's words was typed, since several can share a token. In CALIBRATE
// "p=" and "m=" are both ranges; "m=" skips entry 2 and returns 5.
int image_word_index(int token, const char *typed) {
    std::string w;
    // Compared in lower case and without the '=', so "WIN=" becomes "win".
    for (const char *c = typed; *c && *c != '='; ++c) w += char(std::tolower(static_cast<unsigned char>(*c)));
    for (size_t i = 0; i < g_words.size(); ++i) {
        if (g_used[i] || g_words[i].token != token) continue;
        const std::string text = word_of(int(i));
        // An abbreviation counts when it has at least the minimum number of letters and is the
        // beginning of the word: "win" fits "window", "windows" does not.
        if (w.size() >= size_t(g_words[i].minimum) && w.size() <= text.size() && text.compare(0, w.size(), w) == 0) {
            g_used[i] = true;
            return int(i);
        }
    }
    return -1;
}

void image_note_bare_variable(const char *name, int index) {
    // Noted for every command, not just MGRID; the run decides whether it is an error.
    g_bare_variable = true;
    // MGRID's P<n>: the first numbered point of the grid.
    if (index == 0 && (name[0] == 'p' || name[0] == 'P') && std::isdigit(static_cast<unsigned char>(name[1])))
        g_map.point_number = std::atoi(name + 1);
}

// Stores a number under the name of its word. The tests run from the special to the general: words
// with one meaning first, then the mapping statements, then the cloth words whose letters the
// mapping statements also use.
void image_set_number(int word, double value) {
    const std::string w = word_of(word);
    ClothParams &c = cloth_params();
    AnimationParams &a = animation_params();
    // The integer options use the rounded value, so 2.5 counts as 3; lengths, angles and factors
    // keep the value as given.
    const int n = int(std::lround(value));
    if (w == "clo") {
        if (in_range(n, 1, 16)) c.number = n;
    } else if (w == "w" && (g_command == CMD_ANIMATE)) {
        if (in_range(n, 1, 1024)) a.width = n;
    } else if (w == "h" && g_command == CMD_ANIMATE) {
        if (in_range(n, 1, 1024)) a.height = n;
    } else if (w == "w" || w == "window") {
        // ANIMATE's "w=" was taken above as a width in pixels up to 1024; for the other statements
        // it is a window from 1 to 10.
        if (in_range(n, 1, 10)) c.window = n;
    } else if (w == "sf" || w == "ef" || w == "af" || w == "bf") {
        // One range check for the four frame numbers; a bad value leaves its field at 0, which
        // means not given.
        if (!in_range(n, 1, 5096)) return;
        (w == "sf" ? a.first : w == "ef" ? a.last : w == "af" ? a.after : a.before) = n;
    } else if (w == "t") {
        a.time = value;
    } else if (mapping()) {
        if (w == "col" && in_range(n, 0, 255)) g_map.colour = n;
        if (w == "f" && in_range(n, 0, 256)) g_map.fragment = n;
        if (w == "h" && in_range(n, 0, 256)) g_map.hatch = n;
        if (w == "til" && in_range(n, 0, 16)) g_map.tile = n;
        // MAP's "r=" shares a field with the x step, and its "m=" shares one with the y step. No
        // statement has both words of a pair, so they do not clash.
        if (w == "x" || w == "r") g_map.x = value, g_map.x_given = true;
        if (w == "y" || w == "m") g_map.y = value, g_map.y_given = true;
    } else if (w == "s") {
        if (g_command == CMD_BRUSH || g_command == CMD_RFILTERS)
            c.size = n;
        else
            c.value = value;
    } else if (w == "a") {
        c.value = value;
    } else if (w == "r") {
        // SQUAREUP takes "r=" as a real number, OVERLAY as a whole number from 1 to 10.
        if (g_command == CMD_SQUAREUP)
            c.r_value = value;
        else if (in_range(n, 1, 10))
            c.ratio = n;
    } else if (w == "cmp") {
        c.ratio = n;
    } else if (w == "tol") {
        if (in_range(n, 0, 100)) c.tolerance = n;
    } else if (w == "m") {
        if (g_command == CMD_BRUSH) {
            // Stored one higher so that 0 can go on meaning not given: "m=0" is kept as 1 and
            // "m=255" as 256.
            if (in_range(n, 0, 255)) c.mode = n + 1;
        } else if (in_range(n, 1, 15)) {
            c.mode = n;
        }
    } else if (w == "p") {
        // The upper bound depends on the statement: 1000 for BRIGHTEN, 10 for SMOOTH.
        const int high = g_command == CMD_BRIGHTEN ? 1000 : 10;
        if (in_range(n, 1, high)) c.parameter = n;
    } else if (w == "type") {
        // The bounds 1 to 3 apply to RASTER; for RFILTERS the number is handed on as given.
        if (g_command != CMD_RASTER || in_range(n, 1, 3)) c.parameter = n;
    } else if (w == "typ") {
        c.parameter = n;
    } else if (w == "x" || w == "lx" || w == "d") {
        // One field serves SCALE's "x=", SQUAREUP's "lx=" and CALIBRATE's "d="; the field below
        // does the same for "y=", "ly=" and "f=".
        c.x_value = value;
    } else if (w == "y" || w == "ly" || w == "f") {
        c.y_value = value;
    }
}

void image_set_pair_numbers(int word, double a, double b) {
    const std::string w = word_of(word);
    ClothParams &c = cloth_params();
    const int i = int(std::lround(a)), j = int(std::lround(b));
    if (w == "clo") {
        // The two cloth numbers are checked one by one, so a bad target still leaves the source
        // set.
        if (in_range(i, 1, 16)) c.number = i;
        if (in_range(j, 1, 16)) c.second_number = j;
    } else if (w == "res") {
        // A resolution is taken as a whole: if either number is out of range, both stay 0.
        if (in_range(i, 1, 1024) && in_range(j, 1, 1024)) c.resolution[0] = i, c.resolution[1] = j;
    }
}

// The word is not needed, because a statement here has at most one option that takes a single
// point.
void image_set_point(int word, const double p[3]) {
    (void)word;
    ClothParams &c = cloth_params();
    std::memcpy(c.point, p, sizeof c.point);
    c.point_given = true;
    // These two also mark the point in parameter, besides point_given, for the operation that runs
    // them.
    if (g_command == CMD_ROTATE || g_command == CMD_RSHIFT) c.parameter = 1;
}

void image_set_point_pair(int word, const double p[3], const double q[3]) {
    const std::string w = word_of(word);
    // For the mapping statements a pair is the box of "b=".
    if (mapping()) {
        std::memcpy(g_map.pair[0], p, sizeof g_map.pair[0]);
        std::memcpy(g_map.pair[1], q, sizeof g_map.pair[1]);
        g_map.pair_given = true;
        return;
    }
    // RCOPY's "j=" goes to the second list; "p=" of RFILTERS goes to the first. The list is
    // replaced, not added to.
    std::vector<ImagePoint> &list = w == "j" ? cloth_params().second_points : cloth_params().points;
    list = {ImagePoint{p[0], p[1], p[2]}, ImagePoint{q[0], q[1], q[2]}};
}

void image_set_range(int word, const char *name, int index, int last) {
    const std::string w = word_of(word);
    // Just the reference is kept for a map, and the points are read when the statement runs.
    if (mapping()) {
        g_map.array = name;
        g_map.first = index;
        g_map.last = last;
        return;
    }
    // For cloths the points are read now. CALIBRATE's "m=" fills the second list and "p=" the
    // first, and points beyond 256 are dropped.
    std::vector<ImagePoint> &list = w == "m" ? cloth_params().second_points : cloth_params().points;
    for (const ImagePoint &p : range_points(name, index, last))
        if (list.size() < 256) list.push_back(p);
}

void image_set_text(int word, const char *text) {
    const std::string w = word_of(word);
    if (g_command == CMD_ANIMATE) {
        // The pattern is cut to 95 characters.
        animation_params().pattern = std::string(text).substr(0, 95);
    } else if (mapping()) {
        if (w == "f") g_map.data_name = file_with_extension(text, ".dat");
    } else if (w == "file") {
        cloth_params().file = file_with_extension(text, ".ras");
    }
}

// The tests need no else, since a word matches one name at most. An empty name, from an unmatched
// word, sets nothing.
void image_set_flag(int word) {
    const std::string w = word_of(word);
    ClothParams &c = cloth_params();
    AnimationParams &a = animation_params();
    if (w == "on") c.on = 1;
    if (w == "off") c.off = 1;
    if (w == "kill") c.kill = 1;
    if (w == "hidden") c.hidden = 1;
    if (w == "b2p") c.b2p = 1;
    if (w == "inv") c.inv = 1;
    // OVERLAY has no size of its own, so "no" uses that field as a switch.
    if (w == "no") c.size = 1;
    if (w == "add") a.add = 1;
    if (w == "free") a.free = 1;
    if (w == "reverse") a.reverse = 1;
    // "key" has no line here: it leaves parameter at 0, which tells it from "ras".
    if (w == "ras") c.parameter = 1;
}

// Records where RINFO will write. The variables are neither read nor changed until the run.
void image_set_variable(int word, const char *name, int index) {
    const std::string w = word_of(word);
    ClothInfoTargets &t = cloth_info_targets();
    if (w == "p") t.point = name, t.point_index = index;
    if (w == "s") t.text = name, t.text_index = index;
    if (w == "n") t.number = name, t.number_index = index;
}

// Has to follow image_start, which would clear the name.
void image_set_map_name(const char *name) { g_map.map_name = file_with_extension(name, ".map"); }

// Keeps the operand of MPOINT in the same fields as the "i=" of MAP, so both are read through
// range_points.
void image_set_map_points(const char *name, int index, int last) {
    g_map.array = name;
    g_map.first = index;
    g_map.last = last;
}

namespace {

// The k-th target from a named one on: the element index + k of an array,
// or the variable whose number is k further (P1, P2, ...).
struct Target {
    std::string name;
    int index;
};
Target target_at(const std::string &name, int index, int k) {
    // An array element counts on by its index: A[3] with k = 2 gives A[5].
    if (index != 0) return {name, index + k};
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // A name without a number at its end keeps index 0 for k = 0; for later targets it is taken as
    // an array, and k = 1 gives element 2.
    if (digits == name.size()) return {name, k == 0 ? 0 : k + 1};
    // The number at the end of the name is raised: P7 with k = 1 gives P8.
    return {name.substr(0, digits) + std::to_string(std::atoi(name.c_str() + digits) + k), 0};
}

// Fills the variables that were named and skips the others. The caller has checked that the three
// hooks are present.
void cloth_info_run() {
    const ClothParams &c = cloth_params();
    const ClothInfoTargets &t = cloth_info_targets();
    const ImageStatementHooks &h = image_statement_hooks();
    // There is no default cloth; without "clo=" the statement fails.
    if (c.number == 0) {
        print_message_by_value(1, 40);
        print_message_cont_by_value(19, 52);
        kernel_flags().if_error = 3;
        return;
    }
    if (!t.text.empty()) {
        std::string name, kind;
        h.cloth_texts(c.number, &name, &kind);
        // Two strings in a row: the file name in the first target, the kind in the second.
        for (int k = 0; k < 2; ++k) {
            const Target to = target_at(t.text, t.text_index, k);
            hst_set_str(to.name.c_str(), to.index, k == 0 ? name.c_str() : kind.c_str());
        }
    }
    if (!t.number.empty()) {
        // With "n=N1" the values go to N1 to N23, so that many variables from the named one on are
        // overwritten.
        double v[23];
        // A cloth that does not exist sets the error flag and leaves these variables alone; the
        // point targets are still tried.
        if (!h.cloth_numbers(c.number, v))
            kernel_flags().if_error = 3;
        else
            for (int k = 0; k < 23; ++k) {
                const Target to = target_at(t.number, t.number_index, k);
                hst_set_num(to.name.c_str(), to.index, v[k]);
            }
    }
    if (!t.point.empty()) {
        double p[2][3];
        if (!h.cloth_points(c.number, p))
            kernel_flags().if_error = 3;
        else
            for (int k = 0; k < 2; ++k) {
                const Target to = target_at(t.point, t.point_index, k);
                hst_set_pnt(to.name.c_str(), to.index, p[k]);
            }
    }
}

// The numbers are those cloth_operation expects, so they must not be renumbered. No command here
// gives 11, and a command that is no cloth operation gives 0.
int operation_of(int command) {
    switch (command) {
        case CMD_OVERLAY: return 1;
        case CMD_DITHER: return 2;
        case CMD_BRIGHTEN: return 3;
        case CMD_SMOOTH: return 4;
        case CMD_BRUSH: return 5;
        case CMD_ROTATE: return 6;
        case CMD_SCALE: return 7;
        case CMD_SQUAREUP: return 8;
        case CMD_CALIBRATE: return 9;
        case CMD_TRIM: return 10;
        case CMD_RFIT: return 12;
        case CMD_RSHIFT: return 13;
        case CMD_RASTER: return 14;
        case CMD_RFILTERS: return 15;
        case CMD_RCOPY: return 16;
        default: return 0;
    }
}

}  // namespace

// Called once the options are complete. The statements that need no display come first, so maps
// work when no raster hooks have been filled in.
void image_statement_run(void) {
    // Elsewhere a variable without an option word has no meaning, so the statement is refused
    // before anything is changed.
    if (g_bare_variable && g_command != CMD_MGRID) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    const ImageStatementHooks &h = image_statement_hooks();
    if (g_command == CMD_MAP) return map_build_or_load();
    if (g_command == CMD_MPOINT) return map_points();
    if (g_command == CMD_MGRID || g_command == CMD_MSURFACE) return map_grid(g_command == CMD_MSURFACE);
    if (g_command == CMD_ANIMATE || g_command == CMD_PLAY) {
        if (!h.frame_compose) {
            cmd_error("raster frame sequences are not available");
            return;
        }
        // Mode 1 composes the frames, mode 2 plays them; both get the same options record.
        return h.frame_compose(g_command == CMD_ANIMATE ? 1 : 2, animation_params());
    }
    if (g_command == CMD_RINFO) {
        // All three are required, even if just one kind of variable was asked for, because
        // cloth_info_run calls them without testing.
        if (!h.cloth_numbers || !h.cloth_points || !h.cloth_texts) {
            cmd_error("raster images are not available");
            return;
        }
        return cloth_info_run();
    }
    if (!h.cloth_operation) {
        cmd_error("raster images are not available");
        return;
    }
    h.cloth_operation(operation_of(g_command), cloth_params());
}

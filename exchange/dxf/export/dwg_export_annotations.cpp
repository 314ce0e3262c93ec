// Export of annotations: one text for a single line, one multiline text
// for several lines, one text per line of a text file named by "$name",
// and the frame of a framed annotation.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/settings/run_settings.h"
#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/mapping_tables.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/text/text_state.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "model/geometry/geometry_texts.h"
#include "model/store/item_access.h"

using kit::Point3;

namespace {

// Turns the current annotation item into texts of the drawing. read_annotation copies the item
// into an Annotation; two or more lines then become one multiline text, while a single line, or
// each line of a file named by "$", goes through write_line, which places it with place_line and
// modes_of. The pen is applied before any text, because the writers take colour and linetype from
// the export state. The result is 0 when there is no annotation, no text or the named file is
// missing; in those cases neither the extents nor the frame are touched.
struct Annotation {
    Point3 base;
    double angle = 0, height = 0, width = 1;
    int flags = 0, code = 0, word = 0;
    std::vector<std::string> lines;
    bool flip = false;
    std::string style;
};

// The symbol codes of the program's texts as the drawing's characters.
std::string device_text(const std::string &t) {
    std::string out;
    // The conversion works in place on pieces of at most 255 characters: a text of 600 goes as
    // 255, 255 and 90. Each piece is a copy, so the argument stays as it was.
    for (size_t at = 0; at < t.size(); at += 255) {
        std::string piece = t.substr(at, 255);
        int length = static_cast<int>(piece.size());
        symbols_to_device(&piece[0], &length);
        out += piece;
    }
    return out;
}

bool read_annotation(const ItemRecord *item, Annotation *a) {
    int chars = 0;
    const char *text = item_text(item, &chars);
    if (!text || chars <= 0) return false;
    double p[3];
    item_point(item, annotation_layout::position, p);
    a->base = Point3{p[0], p[1], p[2]};
    a->angle = item_real(item, annotation_layout::angle);
    // A negative height is relative and becomes a drawing size here, so the placing code can use
    // it directly.
    a->height = dwg_export_relative_size(item_real(item, annotation_layout::height));
    a->width = item_real(item, annotation_layout::width);
    const int font = item_int(item, annotation_layout::font);
    a->flags = font;
    a->code = item_int(item, annotation_layout::anchor);
    a->word = item_int(item, annotation_layout::pen);
    const int n = item_text_line_count(item);
    // The lines lie one after another in a single run of characters, and at marks where the next
    // one begins.
    int at = 0;
    for (int k = 0; k < n; ++k) {
        int length = item_text_line_length(item, k);
        if (length < 0) length = 0;
        // A length reaching past the text is clipped: with 10 characters and lengths 6 and 7 the
        // lines get 6 and 4. Lines after that come out empty but still count.
        if (at + length > chars) length = chars - at;
        a->lines.push_back(std::string(text + at, static_cast<size_t>(length)));
        at += length;
    }
    // The angle in [0, 2 pi); a text pointing leftwards is turned upright
    // unless the drawing keeps texts at their own angle.
    while (a->angle > kTwoPi) a->angle -= kTwoPi;
    while (a->angle < 0) a->angle += kTwoPi;
    // The limits are a quarter and three quarters of a turn, both included. An angle of 3.0
    // becomes about -0.14 and flip is set, so that modes_of can swap the sides to match the half
    // turn.
    if (!text_state().upside_down && a->angle >= 1.5707964267948966 && a->angle <= 4.71238908038469) {
        a->angle -= kPi;
        a->flip = true;
    }
    // The font word holds the font index above its low 8 bits and flags below: 770 is 3 * 256 + 2,
    // font 3 underlined. An index outside the table, or no table, gives STANDARD.
    const int index = font >> 8;
    const MapTable<FontMapRecord> &fonts = font_map_table();
    a->style = fonts.present && index >= 0 && index < static_cast<int>(fonts.records.size())
                   ? fonts.records[static_cast<size_t>(index)].name
                   : "STANDARD";
    return true;
}

// With f set the text has been turned by half a turn, so left and right change places, and so do
// top and the lower edge. Code 5 gives left and top (0, 3), or right and bottom (2, 1) when
// turned. Unturned code 9 gives 0 and 0, the one case where the position and not the alignment
// point places the text.
void modes_of(int code, bool f, int *h, int *v) {
    switch (code) {
        case 1: *h = f ? 2 : 0; *v = 2; break;
        case 2: *h = f ? 0 : 2; *v = 2; break;
        case 4: *h = 1; *v = f ? 1 : 3; break;
        case 5: *h = f ? 2 : 0; *v = f ? 1 : 3; break;
        case 6: *h = f ? 0 : 2; *v = f ? 1 : 3; break;
        case 8: *h = 1; *v = f ? 3 : 0; break;
        case 9: *h = f ? 2 : 0; *v = f ? 3 : 0; break;
        case 10: *h = f ? 0 : 2; *v = f ? 3 : 0; break;
        default: *h = 1; *v = 2; break;
    }
}

// The multiline text's attachment (1 top left .. 9 bottom right) that puts
// the annotation's position where its anchor code has it.
int attachment_of(int code) {
    // These are the multiline counterparts of the unturned modes in modes_of; unknown codes fall
    // to the middle centre in both.
    switch (code) {
        case 1: return 4;
        case 2: return 6;
        case 4: return 2;
        case 5: return 1;
        case 6: return 3;
        case 8: return 8;
        case 9: return 7;
        case 10: return 9;
        default: return 5;
    }
}

// Line i of n (c characters) placed about the annotation's position.
void place_line(const Annotation &a, int i, int n, int c, Point3 *position, Point3 *alignment) {
    const double h = a.height, w = a.width, s = text_state().line_spacing;
    const bool dxf = dwg_export_conversion_state().kind == 1;
    double along = 0, across = 0;
    switch (a.code) {
        // The text's width is estimated as characters times height times width factor. For a DXF
        // of 10 characters, height 2 and factor 1, these codes move the start back by 10, half the
        // width; codes 2 and 10 move it by the whole 20.
        case 0: case 4: case 8: along = dxf ? -c * h * w / 2 : h / 2 - c * h * w / 2; break;
        case 2: case 10: along = -c * h * w; break;
        default: break;
    }
    if (a.code == 4 || a.code == 5 || a.code == 6) {
        // Lines run downward from the position. With height 2 and spacing 1 the offsets are -2, -6
        // and -10: the first line is lowered by its own height to hang below the anchor.
        across = -2 * h * s * i;
        if (std::fabs(s - 1) < 1e-7) across -= h;
    } else if (a.code == 0 || a.code == 1 || a.code == 2) {
        // m is the middle line's index, so the block is centred on the position. Three lines of
        // height 2 at spacing 1 get 3, -1 and -5, each lowered by half a height because the offset
        // is that of the line's base. At spacing 1 both formulas agree.
        const double m = std::fabs(n - 1.0) / 2;
        across = std::fabs(s - 1) >= 1e-7 ? s * h * m + m * h - h / 2 - (s * h + h) * i : 2 * h * s * (m - i) - h / 2;
    } else if (a.code == 8 || a.code == 9 || a.code == 10) {
        // The last line sits on the position and earlier ones stack above it: three lines of
        // height 2 at spacing 1 get 8, 4 and 0.
        across = 2 * h * s * (n - i - 1);
    }
    // The offsets turn with the text. The offset along the line places a
    // text by its position; one placed by its alignment point is already
    // aligned there and takes the offset across alone.
    const double cs = std::cos(a.angle), sn = std::sin(a.angle);
    *position = Point3{a.base.x + along * cs - across * sn, a.base.y + along * sn + across * cs, a.base.z};
    *alignment = n < 2 ? a.base : Point3{a.base.x - across * sn, a.base.y + across * cs, a.base.z};
}

void write_line(const Annotation &a, int i, int n, const std::string &line, bool underlined) {
    Point3 position, alignment;
    const std::string text = device_text(line);
    // The length is taken after the symbol conversion and before "%%U" is added, so the underline
    // code does not widen the estimate that place_line uses.
    place_line(a, i, n, static_cast<int>(text.size()), &position, &alignment);
    int h = 0, v = 0;
    modes_of(a.code, a.flip, &h, &v);
    dwg_write_text(position, alignment, a.height, a.width, a.angle, underlined ? "%%U" + text : text, h, v, a.style);
}

// The text file an annotation names: a regular file found in the model's
// folders or through a location word; an absolute path, ".." or anything
// but a regular file is refused.
enum class TextFile { kFound, kMissing, kRefused };
TextFile text_file_path(const std::string &name, std::string *path) {
    // Absolute means a leading slash or backslash, or a colon as second character, as in a drive
    // letter.
    const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\' ||
                                            (name.size() > 1 && name[1] == ':'));
    bool up = false;
    // The name is split at both kinds of slash and whole parts are compared: "a/../b" is refused,
    // "a..b" is not.
    for (size_t at = 0; at < name.size();) {
        const size_t end = name.find_first_of("/\\", at);
        const std::string part = name.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (part == "..") up = true;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // A refusal here leaves *path unset, so the caller's message uses the name instead.
    if (absolute || up) return TextFile::kRefused;
    char expanded[1100] = {};
    const char *e = envchar_expand_path(name.c_str(), expanded);
    const std::string with_extension = velko::name_with_default_extension(e ? e : name, ".dat");
    *path = velko::layer_search_path(with_extension);
    struct stat st;
    // *path is already set at this point, which lets the caller name the missing file in its
    // warning.
    if (stat(path->c_str(), &st) != 0) return TextFile::kMissing;
    return S_ISREG(st.st_mode) ? TextFile::kFound : TextFile::kRefused;
}

void frame(const ItemRecord *item) {
    double corner[3], opposite[3], along[3], across[3], width = 0, height = 0;
    if (!annotation_text_box(item, corner, opposite, &width, along, &height, across)) return;
    const Point3 a{corner[0], corner[1], corner[2]};
    // The first corner is repeated as the fifth point to close the outline.
    const Point3 points[5] = {a,
                              Point3{a.x + width * along[0], a.y + width * along[1], a.z + width * along[2]},
                              Point3{opposite[0], opposite[1], opposite[2]},
                              Point3{a.x + height * across[0], a.y + height * across[1], a.z + height * across[2]},
                              a};
    dwg_model_write_segments(points, 5, dwg_export_pen(item_int(item, annotation_layout::pen)), 0);
}

}  // namespace

double dwg_export_relative_size(double size) {
    // Zero and positive sizes are absolute. A size of -3 at plot scale 50 and units factor 1
    // becomes 150. Without a plot scale the amount is ignored, and each negative size gives 2% of
    // the view's height.
    if (size >= 0) return size;
    const ViewParameters &v = view_parameters();
    if (v.plot_scale != 0) return std::fabs(size) * v.plot_scale * v.units_factor;
    return 0.02 * std::fabs(v.ymax - v.ymin);
}

int dwg_export_annotation() {
    const ItemRecord *item = dwg_export_conversion_state().item;
    // The sign of the type is ignored in this test.
    if (!item || std::abs(item->type) != kAnnotation) return 0;
    Annotation a;
    if (!read_annotation(item, &a)) return 0;
    // Called for its effect on the export state; the colour it returns is not needed here.
    dwg_export_pen(a.word);
    const bool underlined = (a.flags & 2) != 0;
    const int n = static_cast<int>(a.lines.size());
    bool written = true;
    if (n >= 2) {
        std::string text;
        for (int k = 0; k < n; ++k) {
            const std::string line = device_text(a.lines[k]);
            // The limit of 4096 counts the two characters of "\P". The first line that does not
            // fit ends the text, so lines are dropped whole and never cut.
            if (text.size() + line.size() + (k ? 2 : 0) > 4096) break;
            if (k) text += "\\P";
            text += line;
        }
        // The braces confine the underline to this text; these 4 characters come on top of the
        // limit.
        if (underlined) text = "{\\L" + text + "}";
        // The multiline text sits on its position as its anchor code has it.
        dwg_write_mtext(a.base, a.height, 0.0, a.angle, text, a.style, attachment_of(a.code));
    } else if (!a.lines[0].empty() && a.lines[0][0] == '$') {
        std::string path;
        std::string name = a.lines[0].substr(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        const TextFile found = text_file_path(name, &path);
        if (found == TextFile::kRefused) {
            const std::string line = "Annotation text file refused: only a file in the model's folders is read: " + name;
            cmd_report_line(line.c_str(), kSeverityError, 0, 0, 0, 0);
            // The annotation still appears in the drawing, with its own "$" line as the text, and
            // counts as written.
            write_line(a, 0, 1, a.lines[0], underlined);
        } else if (found == TextFile::kMissing) {
            vel_printf("WARNING : the file %s which contains text for a annotation geometry was not found.\n",
                       path.c_str());
            written = false;
        } else {
            std::vector<std::string> lines;
            if (FILE *f = std::fopen(path.c_str(), "r")) {
                // fgets takes at most 132 characters at a time, so a file line of 200 becomes two
                // lines of 132 and 68.
                char buffer[133];
                while (std::fgets(buffer, sizeof buffer, f)) {
                    std::string line = buffer;
                    // A line end is no character of the text.
                    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
                    lines.push_back(line);
                }
                std::fclose(f);
            }
            const int count = static_cast<int>(lines.size());
            // Empty lines write nothing but keep their index and their share of the count, so the
            // gap they make stays.
            for (int i = 0; i < count; ++i)
                if (!lines[i].empty()) write_line(a, i, count, lines[i], underlined);
        }
    } else {
        write_line(a, 0, 1, a.lines[0], underlined);
    }
    if (!written) return 0;
    double corner[3], opposite[3], along[3], across[3], width = 0, height = 0;
    if (annotation_text_box(item, corner, opposite, &width, along, &height, across)) {
        dwg_export_extents_add(corner);
        dwg_export_extents_add(opposite);
    } else {
        dwg_export_extents_add(a.base);
    }
    // The lowest bit of the font word asks for the frame: 3 is framed and underlined.
    if (item_int(item, annotation_layout::font) >= 0 && item_int(item, annotation_layout::font) % 2 == 1) frame(item);
    return 1;
}

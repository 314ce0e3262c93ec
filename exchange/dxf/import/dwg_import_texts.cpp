// Texts, multiline texts and attributes as annotation items: the symbol
// and code clean-up, the multiline formatting and the justification.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "commands/creation/commit.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/mapping_tables.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"

namespace {

// Cleans drawing texts and adds them as annotation items. dwg_annotation_add leads:
// dwg_text_convert maps symbols and drops leading codes, underline codes are taken out, and
// dwg_text_format splits the rest into lines and sets the flags for the builder. The order
// matters, since the later steps expect symbols as single characters and no underline codes. Layer
// and colour come from the import context.
constexpr size_t kTextKept = 132;

bool starts_with(const std::string &s, const char *p) { return s.compare(0, std::strlen(p), p) == 0; }

void replace_first(std::string &s, const char *what, const std::string &with) {
    const size_t at = s.find(what);
    if (at != std::string::npos) s.replace(at, std::strlen(what), with);
}

// The drawing's degree, plus-minus and diameter characters (single bytes
// of the drawing's code page, or their UTF-8 forms) as the stroke fonts
// hold them; the first "%%C" and "%%D" too.
std::string map_symbols(const std::string &in) {
    std::string out;
    for (size_t k = 0; k < in.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(in[k]);
        const unsigned char next = k + 1 < in.size() ? static_cast<unsigned char>(in[k + 1]) : 0;
        // The two-byte forms are tested first. Otherwise the lead byte of C2 B0 would be copied as
        // a character of its own before B0 became the degree sign.
        if (c == 0xC2 && (next == 0xB0 || next == 0xB1)) {
            out += next == 0xB0 ? '\x01' : '\x04';
            ++k;
        } else if (c == 0xC3 && next == 0x98) {
            out += '@';
            ++k;
        } else if (c == 0xB0) out += '\x01';
        else if (c == 0x92) out += '\x02';
        else if (c == 0x94) out += '\x03';
        else if (c == 0xB1) out += '\x04';
        else if (c == 0xD8) out += '@';
        else out += static_cast<char>(c);
    }
    replace_first(out, "%%C", "@");
    replace_first(out, "%%D", "\x01");
    return out;
}

}  // namespace

std::string dwg_text_convert(const std::string &in) {
    if (in.empty()) return "";
    std::string s = map_symbols(in);
    // The code for the diameter-like sign U+2205 is 7 characters long, and is replaced just at the
    // start of the text.
    if (starts_with(s, "\\U+2205") || starts_with(s, "\\u+2205")) s.replace(0, 7, "@");
    // map_symbols has already replaced the first %%C, so this finds a second one; when there is
    // none, the first %%c is taken.
    if (s.find("%%C") != std::string::npos) replace_first(s, "%%C", "@");
    else replace_first(s, "%%c", "@");
    if (s.find("%%D") != std::string::npos) replace_first(s, "%%D", "\x01");
    else replace_first(s, "%%d", "\x01");
    // Leading formatting codes ("\A1;") go up to their ";", a leading ";"
    // alone; a ";" inside the text itself is kept.
    if (starts_with(s, ";")) s.erase(0, 1);
    // Several codes in a row go one by one: "\fArial;\H2;x" ends as "x". A code without a closing
    // ";" stops the loop and stays in the text.
    while (s.size() > 2 && s[0] == '\\' && std::strchr("AaCcFfHhQqTtWw", s[1])) {
        const size_t end = s.find(';');
        if (end == std::string::npos) break;
        s.erase(0, end + 1);
    }
    return s;
}

// Rewrites the text in place with the line breaks taken out; lengths then tells how many
// characters belong to each line. "ab\Pcd" becomes "abcd" with lengths 2 and 2.
void dwg_text_format(std::string &text, std::vector<int> &lengths, int *flags) {
    const bool strip = dwg_import_state().skip_fonts != 0;
    std::string out;
    lengths.assign(1, 0);
    *flags = 0;
    const size_t n = text.size();
    for (size_t k = 0; k < n; ++k) {
        const char c = text[k];
        const char next = k + 1 < n ? text[k + 1] : 0;
        // An escaped backslash or brace is tested first, so that the character after it is not
        // read as the start of a code.
        if (c == '\\' && (next == '\\' || next == '{' || next == '}')) {
            out += next;
            ++lengths.back();
            ++k;
        } else if (c == '\\' && next == 'P') {
            // A new line needs at least two characters after the code, so a \P at the very end
            // adds no empty line.
            if (k + 3 < n) lengths.push_back(0);
            ++k;
        } else if (strip && c == '\\' && std::strchr("CFLf", next)) {
            // k stops on the ";", which the loop then steps over. Without one, the rest of the
            // text is dropped.
            const size_t end = text.find(';', k);
            k = end == std::string::npos ? n : end;
        } else if (strip && c == '\\' && next == 'U') {
            ++k;
        } else if (strip && c == '\\' && next == 'W') {
            const size_t end = text.find(';', k);
            k = end == std::string::npos ? n : end;
        } else {
            out += c;
            ++lengths.back();
        }
    }
    text = out;
    if (lengths.size() == 1 && text.size() >= 3 && starts_with(text, "%%U")) {
        // The longer prefix is tested first, because a text with it begins with %%U as well.
        if (starts_with(text, "%%U%%O")) {
            text.erase(0, 6);
            *flags = 1;
        } else {
            text.erase(0, 3);
            *flags = 2;
        }
        // The prefix was counted in the line's length, so the length is taken anew.
        lengths[0] = static_cast<int>(text.size());
    }
}

int dwg_justification(int horizontal, int vertical) {
    static const int table[6][4] = {{9, 9, 1, 5}, {8, 8, 0, 4}, {10, 10, 2, 6},
                                    {8, 8, 0, 4}, {0, 0, 0, 4}, {8, 8, 0, 4}};
    // Rows are the horizontal values 0..5, columns the vertical 0..3: (2, 3) gives 6. Anything
    // outside gives 9, the same as left on the baseline.
    if (horizontal < 0 || horizontal > 5 || vertical < 0 || vertical > 3) return 9;
    return table[horizontal][vertical];
}

void dwg_annotation_add(const kit::Point3 &point, double height, double rotation, double width, int justification,
                        const std::string &text, const std::string &style, bool single_line) {
    const std::string converted = dwg_text_convert(text);
    if (converted.empty() || converted == " ") return;
    double at[3];
    context_point(point, at);
    height = std::fabs(height);
    width = std::fabs(width);
    int font = tabfont_find(style.c_str());
    std::string s = map_symbols(converted);
    // Cut after the mapping, when a symbol that took two bytes counts as one character.
    if (single_line) s = s.substr(0, kTextKept);
    int flags = 0;
    bool underlined = false;
    // These codes must go before dwg_text_format: when it strips fonts, it would drop everything
    // from \L to the next ";".
    for (size_t k; (k = s.find("\\L")) != std::string::npos;) {
        s.erase(k, 2);
        underlined = true;
    }
    // Braces that enclose the whole text go along with the underline code: "{\LAbc}" ends as
    // "Abc".
    if (underlined && s.size() >= 2 && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
    std::vector<int> lengths;
    dwg_text_format(s, lengths, &flags);
    // A flag already set from a %% prefix takes precedence over the underline found here.
    if (flags == 0 && underlined) flags = 2;
    // Tested again because the clean-up can leave nothing of a text that was not empty before.
    if (s.empty()) return;
    const ImportEntityContext &c = import_context();
    int colour = c.colour, dash = 0, thickness = 0;
    const int pen = pack_pen_word(colour, dash, thickness);
    record_last_item_info();
    int layer = c.layer, occurrence = 2, lines = static_cast<int>(lengths.size()), id = 0;
    build_annotation_item(at, layer, occurrence, rotation, height, width, pen, font, flags, justification, lines,
                          lengths.data(), s.c_str(), &id);
}

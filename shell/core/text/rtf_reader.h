// A small reader of RTF text: groups, the font and colour tables, bold,
// italic, underline, size and colour, paragraphs and line breaks, the
// escapes of special and 8-bit characters and \u characters. Destinations
// it does not show (\*, pictures, style sheets, info) and unknown control
// words are skipped. The result is a list of styled runs a rich-text
// control shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RtfStyle {
    bool bold = false, italic = false, underline = false;
    int points = 12;       // \fs gives half points
    uint32_t rgb = 0;      // 0x00RRGGBB
    bool coloured = false;  // false: the control's own text colour
    std::string font;      // from the font table, empty: the control's font
    bool operator==(const RtfStyle &o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline && points == o.points &&
               rgb == o.rgb && coloured == o.coloured && font == o.font;
    }
};

struct RtfRun {
    std::string text;  // UTF-8; "\n" ends a paragraph
    RtfStyle style;
};

// The runs of an RTF text (neighbours of one style merged); false when the
// text does not begin with "{\rtf" (the runs are then empty).
bool read_rtf(const std::string &rtf, std::vector<RtfRun> *runs);

// A rich edit's text names an RTF file when it holds ".rtf" (lower case
// only: "report.RTF" is shown as plain text).
bool names_rtf_file(const std::string &text);
// The plain text appended to a rich edit: the old text, a line feed, the
// new text.
std::string rich_text_appended(const std::string &old_text, const std::string &added);

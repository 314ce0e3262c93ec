// The user guide's pages: found, matched to a help topic and turned into
// text lines or HTML. Only the Markdown the guide uses is understood:
// headings, paragraphs, "- " and "1. " list items, fenced code blocks,
// pipe tables, `code`, **strong** and [links](target).
#include "gwin/startup/help_guide.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r");
    // Without this return a blank string would reach substr with npos, which throws.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A string shorter than the head compares unequal without throwing, so callers need no length
// check.
bool starts_with(const std::string &s, const std::string &head) { return s.compare(0, head.size(), head) == 0; }

// One block of a page.
struct Block {
    // The kind decides which fields count: code and tables fill lines, the others fill text. The
    // paragraph default matters, because parse_blocks adds plain text as an empty block without
    // setting its kind.
    enum Kind { kHeading, kParagraph, kItem, kCode, kTable } kind = kParagraph;
    int level = 0;                   // heading level; 1 for a numbered item
    std::string text;                // heading, paragraph or item text
    std::string info;                // a code block's info string
    std::vector<std::string> lines;  // code lines, table rows
};

bool is_comment(const std::string &line) {
    const std::string t = trim(line);
    // Seven characters are the opening and closing marks together; a shorter line could otherwise
    // match both with the same dashes.
    return starts_with(t, "<!--") && t.size() >= 7 && t.compare(t.size() - 3, 3, "-->") == 0;
}

// "- text", "* text" or "12. text": the item's text, else false.
bool list_item(const std::string &line, std::string *text, int *numbered) {
    // The marker must stand at the very start of the line. The line is not trimmed first, so an
    // indented dash is not an item.
    if ((starts_with(line, "- ") || starts_with(line, "* "))) {
        *text = trim(line.substr(2));
        *numbered = 0;
        return true;
    }
    size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // For "12. text" i stops at 2, the point. The number stays in the item text because
    // guide_text_lines prints it, while guide_html cuts it off again.
    if (i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ') {
        *text = line.substr(0, i + 1) + " " + trim(line.substr(i + 2));
        *numbered = 1;
        return true;
    }
    return false;
}

// Splits a page into blocks line by line. The order of the tests matters: fences come first so
// that nothing inside them is read as Markdown, and plain text comes last as what remains.
std::vector<Block> parse_blocks(const std::string &markdown) {
    std::vector<Block> blocks;
    std::istringstream in(markdown);
    std::string line;
    // Points into blocks, whose elements may move when it grows, so each push_back below is
    // followed by setting this pointer anew or clearing it.
    Block *open = nullptr;  // a paragraph or item that takes further lines
    while (std::getline(in, line)) {
        // getline removes only the line feed; this drops the carriage return of a page with CR LF
        // line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (starts_with(trim(line), "```")) {
            Block b;
            b.kind = Block::kCode;
            b.info = trim(trim(line).substr(3));
            // Code lines are kept untrimmed, blank ones included, up to the closing fence. A fence
            // that is never closed takes the rest of the page.
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (starts_with(trim(line), "```")) break;
                b.lines.push_back(line);
            }
            blocks.push_back(b);
            open = nullptr;
            continue;
        }
        const std::string t = trim(line);
        // A blank line or a one-line comment ends the open block, so the text after it starts a
        // new one.
        if (t.empty() || is_comment(line)) {
            open = nullptr;
            continue;
        }
        std::string item;
        int numbered = 0;
        if (line[0] == '#') {
            size_t n = line.find_first_not_of('#');
            // The space is required: "### Title" gives level 3 and "Title", while "#word" falls
            // through and is treated as text.
            if (n != std::string::npos && line[n] == ' ') {
                Block b;
                b.kind = Block::kHeading;
                b.level = int(n);
                b.text = trim(line.substr(n));
                blocks.push_back(b);
                open = nullptr;
                continue;
            }
        }
        if (t[0] == '|') {
            // Rows join the last table only while it is still open. After a blank line the next
            // row starts a second table.
            if (blocks.empty() || blocks.back().kind != Block::kTable || open != &blocks.back()) {
                blocks.push_back(Block{});
                blocks.back().kind = Block::kTable;
            }
            blocks.back().lines.push_back(t);
            open = &blocks.back();
            continue;
        }
        if (list_item(line, &item, &numbered)) {
            Block b;
            b.kind = Block::kItem;
            b.level = numbered;
            b.text = item;
            blocks.push_back(b);
            open = &blocks.back();
            continue;
        }
        // A further line of a paragraph or item is joined with one space, leaving the wrapping to
        // the output. Text straight after a table row becomes a paragraph of its own.
        if (open && open->kind != Block::kTable) {
            open->text += " " + t;
            continue;
        }
        blocks.push_back(Block{});
        blocks.back().text = t;
        open = &blocks.back();
    }
    return blocks;
}

// The cells of a table row "| a | b |".
std::vector<std::string> table_cells(const std::string &row) {
    std::vector<std::string> cells;
    std::string r = row;
    // The outer bars go first, since they would otherwise produce an empty cell at either end.
    if (!r.empty() && r.front() == '|') r.erase(0, 1);
    if (!r.empty() && r.back() == '|') r.pop_back();
    std::string cell;
    for (size_t i = 0; i < r.size(); ++i) {
        // An escaped bar belongs to the cell: a row holding "a \| b" and "c" gives the two cells
        // "a | b" and "c".
        if (r[i] == '\\' && i + 1 < r.size() && r[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (r[i] == '|') {
            cells.push_back(trim(cell));
            cell.clear();
        } else {
            cell += r[i];
        }
    }
    // No bar follows the last cell, so it is added here. An empty row therefore still gives one
    // empty cell.
    cells.push_back(trim(cell));
    return cells;
}

bool separator_row(const std::string &row) {
    // The dash is required so that a row of empty cells, made of bars and spaces alone, still
    // counts as data.
    return row.find_first_not_of("|-: ") == std::string::npos && row.find('-') != std::string::npos;
}

// Inline marks: `code` kept as its text, **strong** as its text, a link as
// its text. With html the code and links become their HTML elements and
// the rest is escaped.
std::string escape_html(const std::string &s) {
    // Each character is replaced in a single pass, so the ampersand of an inserted entity is not
    // escaped again. The quote is included because link targets go into a quoted attribute.
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::string inline_text(const std::string &s, bool html) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        // Code is tested first, so stars and brackets inside it stay literal. A backtick without a
        // partner falls through and is printed as it is.
        if (s[i] == '`') {
            size_t end = s.find('`', i + 1);
            if (end != std::string::npos) {
                const std::string code = s.substr(i + 1, end - i - 1);
                out += html ? "<code>" + escape_html(code) + "</code>" : code;
                i = end + 1;
                continue;
            }
        }
        // Each pair of stars is dropped by itself without looking for its partner, so strong text
        // appears plain in the HTML too.
        if (s.compare(i, 2, "**") == 0) {
            i += 2;
            continue;
        }
        if (s[i] == '[') {
            size_t close = s.find("](", i);
            size_t end = close == std::string::npos ? close : s.find(')', close);
            // Another opening bracket before the close means this one is no link. In "[a] and
            // [b](c.md)" the first bracket is printed as text and the link starts at the second.
            if (end != std::string::npos && s.find('[', i + 1) > close) {
                const std::string text = s.substr(i + 1, close - i - 1);
                const std::string target = s.substr(close + 2, end - close - 2);
                // The link text is run through this function again, so code and strong marks
                // inside it are handled as well.
                out += html ? "<a href=\"" + escape_html(target) + "\">" + inline_text(text, true) + "</a>"
                            : inline_text(text, false);
                i = end + 1;
                continue;
            }
        }
        out += html ? escape_html(std::string(1, s[i])) : std::string(1, s[i]);
        ++i;
    }
    return out;
}

// Words of text wrapped at width: the first line after `first`, the
// others after `rest`.
void wrap(const std::string &text, const std::string &first, const std::string &rest, size_t width,
          std::vector<std::string> *out) {
    // Runs of white space collapse, as the text is read word by word. Width 10 with "- " and two
    // spaces turns "one two three" into "- one two" and "  three".
    std::istringstream words(text);
    std::string word, line = first;
    bool empty = true;
    while (words >> word) {
        // The first word of a line is not measured, so a word longer than the width stands uncut
        // on its own line.
        if (!empty && line.size() + 1 + word.size() > width) {
            out->push_back(line);
            line = rest;
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
    }
    // Text without words adds no line, not even the bare prefix.
    if (!empty) out->push_back(line);
}

}  // namespace

// A setting that is not blank wins. Otherwise a program folder /a/bin gives
// /a/bin/../share/velko/docs, and an empty one gives a path relative to the working folder.
std::string help_guide_folder(const std::string &setting, const std::string &program_folder) {
    const std::string set = trim(setting);
    if (!set.empty()) return set;
    if (program_folder.empty()) return "share/velko/docs";
    return program_folder + "/../share/velko/docs";
}

bool read_guide_file(const std::string &path, std::string *text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    // An empty file still counts as read: copying nothing sets the fail state of s, not of in.
    // When the file cannot be opened, text is left untouched.
    return !in.bad();
}

std::vector<GuidePage> guide_pages(const std::string &folder) {
    std::vector<GuidePage> pages;
    DIR *dir = opendir(folder.c_str());
    // A folder that cannot be opened gives an empty list, which GUI_show_help reports as a missing
    // guide.
    if (!dir) return pages;
    while (struct dirent *e = readdir(dir)) {
        const std::string file = e->d_name;
        // The length test comes before the suffix test, whose start position would wrap around for
        // names under three characters.
        if (file.size() <= 3 || file[0] == '.' || file.compare(file.size() - 3, 3, ".md") != 0) continue;
        GuidePage p;
        p.name = file.substr(0, file.size() - 3);
        p.path = folder + "/" + file;
        std::ifstream in(p.path);
        if (!in) continue;
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        first = trim(first);
        p.title = starts_with(first, "# ") ? trim(first.substr(2)) : p.name;
        second = trim(second);
        // The second line may carry the page's topic words in a comment: "help: plot axis" before
        // the closing mark gives the words plot and axis.
        if (starts_with(second, "<!--") && second.find("help:") != std::string::npos) {
            std::string list = second.substr(second.find("help:") + 5);
            size_t end = list.find("-->");
            if (end != std::string::npos) list.erase(end);
            std::istringstream words(list);
            std::string w;
            while (words >> w) p.words.push_back(w);
        }
        pages.push_back(p);
    }
    closedir(dir);
    // readdir promises no order; sorting by name keeps the contents stable and decides which page
    // wins when two share a word.
    std::sort(pages.begin(), pages.end(), [](const GuidePage &a, const GuidePage &b) { return a.name < b.name; });
    return pages;
}

// Each pass runs over all pages before the next, weaker one. If page a has the word plotting and
// page b the word plot, topic "plot" finds b and "plott" finds a. The result points into pages, so
// it is good only while that vector lives unchanged.
const GuidePage *find_guide_page(const std::vector<GuidePage> &pages, const std::string &topic) {
    const std::string t = lower(trim(topic));
    // An empty topic would be a prefix of any word and so match in the last pass.
    if (t.empty()) return nullptr;
    for (const GuidePage &p : pages)
        if (lower(p.name) == t) return &p;
    for (const GuidePage &p : pages)
        for (const std::string &w : p.words)
            if (lower(w) == t) return &p;
    for (const GuidePage &p : pages)
        for (const std::string &w : p.words)
            if (starts_with(lower(w), t)) return &p;
    return nullptr;
}

std::vector<std::string> guide_contents_lines(const std::vector<GuidePage> &pages) {
    std::vector<std::string> out = {"The user guide (HELP topic shows a page, by its name or a word below it):"};
    for (const GuidePage &p : pages) {
        // The index page is left out because this list takes its place; it can still be asked for
        // by name.
        if (p.name == "index") continue;
        out.push_back("  " + p.name + ": " + p.title);
        std::string words;
        for (const std::string &w : p.words) words += (words.empty() ? "" : " ") + w;
        if (!words.empty()) wrap(words, "      ", "      ", 78, &out);
    }
    return out;
}

std::string guide_contents_html(const std::vector<GuidePage> &pages) {
    std::string html = "<html><body><h1>User guide</h1><ul>";
    for (const GuidePage &p : pages) {
        if (p.name == "index") continue;
        // The link names the page's .md file, the form the shell's help view opens within the
        // guide folder.
        html += "<li><a href=\"" + escape_html(p.name) + ".md\">" + escape_html(p.title) + "</a>";
        if (!p.words.empty()) {
            std::string words;
            for (const std::string &w : p.words) words += (words.empty() ? "" : " ") + w;
            html += "<br><small>" + escape_html(words) + "</small>";
        }
        html += "</li>";
    }
    return html + "</ul></body></html>";
}

std::vector<std::string> guide_text_lines(const std::string &markdown, size_t width) {
    std::vector<std::string> out;
    const std::vector<Block> blocks = parse_blocks(markdown);
    std::string previous_info;
    int previous_item = -1;  // the last block's item kind, -1 none
    for (const Block &b : blocks) {
        // An output block counts as an example's result only straight after a transcript block; it
        // then follows without a blank line and under "gives:".
        const bool follows_example = b.kind == Block::kCode && b.info == "output" && previous_info == "transcript";
        // Items of one kind of list and an example's output stay together.
        const bool tight = follows_example || (b.kind == Block::kItem && previous_item == b.level);
        // Blank lines go before blocks, not after, so the page neither starts nor ends with a
        // separator.
        if (!out.empty() && !tight) out.push_back("");
        switch (b.kind) {
        case Block::kHeading: {
            const std::string text = inline_text(b.text, false);
            out.push_back(text);
            // The underline is measured after the inline marks are gone, so it matches the printed
            // heading.
            out.push_back(std::string(text.size(), b.level == 1 ? '=' : '-'));
            break;
        }
        case Block::kParagraph:
            wrap(inline_text(b.text, false), "", "", width, &out);
            break;
        case Block::kItem: {
            if (b.level) {
                // Wrapped lines start under the item's text: "12. text" has its space at 3, so
                // they are indented by 4.
                const size_t dot = b.text.find(' ');
                wrap(inline_text(b.text, false), "", std::string(dot + 1, ' '), width, &out);
            } else {
                wrap(inline_text(b.text, false), "- ", "  ", width, &out);
            }
            break;
        }
        case Block::kCode:
            if (follows_example) out.push_back("  gives:");
            for (const std::string &l : b.lines) out.push_back("    " + l);
            break;
        case Block::kTable: {
            std::vector<std::vector<std::string>> rows;
            for (const std::string &r : b.lines)
                if (!separator_row(r)) {
                    rows.push_back(table_cells(r));
                    // Marks are removed before the widths are taken; measuring the raw cells would
                    // make columns too wide.
                    for (std::string &c : rows.back()) c = inline_text(c, false);
                }
            std::vector<size_t> widths;
            for (const auto &r : rows)
                for (size_t i = 0; i < r.size(); ++i) {
                    // Rows may differ in length, so the width list grows to the longest one.
                    if (widths.size() <= i) widths.push_back(0);
                    widths[i] = std::max(widths[i], r[i].size());
                }
            for (const auto &r : rows) {
                std::string line = "  ";
                for (size_t i = 0; i < r.size(); ++i) {
                    line += r[i];
                    // Pads to the column width plus two: in a column 5 wide, "ab" is followed by 5
                    // spaces. The last cell gets no trailing spaces.
                    if (i + 1 < r.size()) line += std::string(widths[i] - r[i].size() + 2, ' ');
                }
                out.push_back(line);
            }
            break;
        }
        }
        // Both are cleared by a block of another kind, so only direct neighbours are kept
        // together.
        previous_info = b.kind == Block::kCode ? b.info : "";
        previous_item = b.kind == Block::kItem ? b.level : -1;
    }
    return out;
}

std::string guide_html(const std::string &markdown) {
    std::string html = "<html><body>";
    bool in_list = false;
    int list_numbered = 0;
    for (const Block &b : parse_blocks(markdown)) {
        // An open list is closed before any other block, and also when bullets change to numbers
        // or back, since each kind needs its own element.
        if (in_list && (b.kind != Block::kItem || b.level != list_numbered)) {
            html += list_numbered ? "</ol>" : "</ul>";
            in_list = false;
        }
        switch (b.kind) {
        case Block::kHeading: {
            // Heading levels below 4 all use h4.
            const std::string tag = "h" + std::to_string(std::min(b.level, 4));
            html += "<" + tag + ">" + inline_text(b.text, true) + "</" + tag + ">";
            break;
        }
        case Block::kParagraph:
            html += "<p>" + inline_text(b.text, true) + "</p>";
            break;
        case Block::kItem: {
            if (!in_list) {
                list_numbered = b.level;
                html += list_numbered ? "<ol>" : "<ul>";
                in_list = true;
            }
            std::string text = b.text;
            // The ol element numbers its items itself, so "12. text" is cut to "text". The space
            // is there because list_item writes one after the point.
            if (b.level) text = trim(text.substr(text.find(' ')));
            html += "<li>" + inline_text(text, true) + "</li>";
            break;
        }
        case Block::kCode: {
            // Here the label depends on the info string alone, not on a preceding transcript as in
            // the text form.
            if (b.info == "output") html += "<p><i>gives:</i></p>";
            html += "<pre>";
            for (const std::string &l : b.lines) html += escape_html(l) + "\n";
            html += "</pre>";
            break;
        }
        case Block::kTable: {
            html += "<table border=\"1\" cellpadding=\"3\">";
            for (const std::string &r : b.lines) {
                if (separator_row(r)) continue;
                html += "<tr>";
                for (const std::string &c : table_cells(r)) html += "<td>" + inline_text(c, true) + "</td>";
                html += "</tr>";
            }
            html += "</table>";
            break;
        }
        }
    }
    // A page that ends with a list has no later block to close it.
    if (in_list) html += list_numbered ? "</ol>" : "</ul>";
    return html + "</body></html>";
}

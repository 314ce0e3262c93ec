// Keeps GLOSSARY.md true: every name of its table of short names, and every
// example name its table of prefixes gives, is declared in the sources; the
// last column says "header" exactly when a plug-in header declares the name
// (a name plug-ins bind to is fixed, and a name marked fixed for that reason
// must really be exported), and every short name the plug-in headers export
// is explained.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/page_paths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = VELKO_SOURCE_DIR;

const char *const kPlugInHeaders[] = {"model/public/velko_api.h", "gwin/public/velko_gwin.h",
                                      "sample/lib/velkomodel.h", "plotutil/drivers/velkoplot.h"};

std::string plug_in_headers() {
    std::string text;
    for (const char *header : kPlugInHeaders) text += page_paths::read_text(kRoot / header);
    return text;
}

std::string all_headers() {
    std::string text;
    for (const fs::path &file : page_paths::source_files(kRoot))
        if (file.extension() == ".h") text += page_paths::read_text(file);
    return text;
}

// Whether text declares (or calls) name as a function: the name, not the
// tail of a longer one, followed by "(".
bool names_function(const std::string &text, const std::string &name) {
    for (size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
        const char before = at == 0 ? ' ' : text[at - 1];
        if (!(std::isalnum(static_cast<unsigned char>(before)) || before == '_')) return true;
    }
    return false;
}

struct GlossaryRow {
    std::vector<std::string> names;
    std::string fixed;  // the first word of the last column
};

// The rows of the table of short names: "| `a`, `b` | what | `home` | fixed |".
std::vector<GlossaryRow> short_name_rows(const std::string &page) {
    std::vector<GlossaryRow> rows;
    const size_t start = page.find("## Short names");
    if (start == std::string::npos) return rows;
    std::istringstream lines(page.substr(start));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("## ", 0) == 0 && line != "## Short names") break;
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream split(line.substr(1));
        for (std::string cell; std::getline(split, cell, '|');) cells.push_back(cell);
        if (cells.size() < 4) continue;
        GlossaryRow row;
        row.names = page_paths::named_spans(cells[0]);
        std::istringstream fixed(cells[3]);
        fixed >> row.fixed;
        rows.push_back(row);
    }
    return rows;
}

// The names a row of the table of prefixes gives as examples: the spans of
// its meaning and its last column that are names of the row's prefixes
// ("| `ma*` | kernel arrays: `maallc` allocate ... | home | header (`maallc`) |").
// Spans of other words (`vanto`, `velko_api.h`) are not names.
std::vector<std::string> prefix_row_names(const std::string &page) {
    std::vector<std::string> names;
    const size_t start = page.find("## Prefixes");
    const size_t end = page.find("## Short names");
    if (start == std::string::npos || end == std::string::npos || end < start) return names;
    std::istringstream lines(page.substr(start, end - start));
    const std::regex identifier("[a-z][a-z0-9_]*");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream split(line.substr(1));
        for (std::string cell; std::getline(split, cell, '|');) cells.push_back(cell);
        if (cells.size() < 4) continue;
        const std::vector<std::string> prefixes = page_paths::named_spans(cells[0]);
        for (const std::string &cell : {cells[1], cells[3]}) {
            for (const std::string &span : page_paths::named_spans(cell)) {
                if (!std::regex_match(span, identifier)) continue;
                for (const std::string &prefix : prefixes) {
                    if (fnmatch(prefix.c_str(), span.c_str(), 0) == 0) {
                        names.push_back(span);
                        break;
                    }
                }
            }
        }
    }
    return names;
}

// A name the table of prefixes gives as an example is a real routine: one
// renamed or taken out must leave the page too.
TEST(GlossaryPage, EveryNameThePrefixRowsGiveIsDeclared) {
    const std::vector<std::string> names = prefix_row_names(page_paths::read_text(kRoot / "GLOSSARY.md"));
    ASSERT_GT(names.size(), 20u);
    const std::string headers = all_headers();
    for (const std::string &name : names)
        EXPECT_TRUE(names_function(headers, name)) << "GLOSSARY.md gives " << name << ", which no header declares";
}

TEST(GlossaryPage, EveryShortNameIsDeclaredAndMarkedFixedWhenPlugInsSeeIt) {
    const std::string page = page_paths::read_text(kRoot / "GLOSSARY.md");
    const std::vector<GlossaryRow> rows = short_name_rows(page);
    ASSERT_GT(rows.size(), 10u);
    const std::string headers = all_headers();
    const std::string exported = plug_in_headers();
    const std::set<std::string> kinds = {"header", "routine", "ours"};
    for (const GlossaryRow &row : rows) {
        ASSERT_FALSE(row.names.empty());
        EXPECT_TRUE(kinds.count(row.fixed)) << row.names[0] << ": the last column says \"" << row.fixed << "\"";
        for (const std::string &name : row.names) {
            EXPECT_TRUE(names_function(headers, name)) << "GLOSSARY.md explains " << name << ", which no header declares";
            if (row.fixed == "header")
                EXPECT_TRUE(names_function(exported, name)) << name << " is marked header but no plug-in header declares it";
            else
                EXPECT_FALSE(names_function(exported, name)) << name << " is in a plug-in header: mark it header";
        }
    }
}

TEST(GlossaryPage, ExplainsEveryShortNameThePlugInHeadersExport) {
    const std::string page = page_paths::read_text(kRoot / "GLOSSARY.md");
    ASSERT_FALSE(page.empty());
    // A short name: four to six small letters (and a digit), as the
    // system's own routines are named.
    const std::regex declaration("^[a-z][A-Za-z_ ]*[ *]([a-z]{4,6}[0-9]?)\\(");
    int exported = 0;
    for (const char *header : kPlugInHeaders) {
        std::istringstream lines(page_paths::read_text(kRoot / header));
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, declaration)) continue;
            ++exported;
            EXPECT_NE(page.find("`" + match[1].str() + "`"), std::string::npos)
                << header << " exports " << match[1] << ", which GLOSSARY.md does not explain";
        }
    }
    EXPECT_GT(exported, 20);
}

TEST(GlossaryPage, ReadsTheRowsOfItsTable) {
    const std::string page = "# Glossary\n## Prefixes\n| `add*` | creation | `model/api/` | header |\n"
                             "## Short names\n| Name | What | Home | Fixed |\n|---|---|---|---|\n"
                             "| `curoff`, `cursho` | the cross | `graphics/` | routine |\n"
                             "| `swbyte` | swaps bytes | `model/` | header (plug-ins) |\n## After\n"
                             "| `later` | not a row | `x/` | ours |\n";
    const std::vector<GlossaryRow> rows = short_name_rows(page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].names, (std::vector<std::string>{"curoff", "cursho"}));
    EXPECT_EQ(rows[0].fixed, "routine");
    EXPECT_EQ(rows[1].names, std::vector<std::string>{"swbyte"});
    EXPECT_EQ(rows[1].fixed, "header");
    const std::string prefixes = "# Glossary\n## Prefixes\n| Prefix | Meaning | Home | Fixed |\n"
                                 "| `ma*` | arrays: `maallc` allocate, `mafree` free, in `vanto` | `kernel/` | header "
                                 "(`maallc`); routine |\n| `kep*`, `mod*` | variables: `kepval`, `modnar`, "
                                 "`velko_api.h` | `cmdlang/` | routine |\n## Short names\n| `mafake` | x | `k/` | ours |\n";
    EXPECT_EQ(prefix_row_names(prefixes),
              (std::vector<std::string>{"maallc", "mafree", "maallc", "kepval", "modnar"}));
    EXPECT_TRUE(prefix_row_names("## Short names\n| `ma*` | `maallc` | `k/` | ours |\n").empty());
    EXPECT_TRUE(names_function("void swbyte(void *b);", "swbyte"));
    EXPECT_FALSE(names_function("void mswbyte(void *b);", "swbyte"));
    EXPECT_FALSE(names_function("swbyte is named here", "swbyte"));
}

}  // namespace

// Keeps the developer pages true to the tree. ARCHITECTURE.md is a map a
// newcomer reads in one sitting: it stays under 250 lines, names every
// top-level folder (written as `folder/`), every hook table of the hook-slot
// list and every statement grammar. Every top-level folder but the user
// guide has a README.md, and every path the map, the glossary and the
// READMEs name exists (the rule is in page_paths.h), as does every hook
// table they name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/velko-occ/hook_slots.h"
#include "apps/velko-occ/tests/page_paths.h"

namespace {

namespace fs = std::filesystem;
using page_paths::read_text;

const fs::path kRoot = VELKO_SOURCE_DIR;

std::vector<fs::path> top_level_folders() { return page_paths::top_level_folders(kRoot); }
std::vector<fs::path> source_files() { return page_paths::source_files(kRoot); }

// The user guide is docs/: HELP shows every page there, so it has no
// README of its own.
bool in_user_guide(const fs::path &file) { return *fs::relative(file, kRoot).begin() == "docs"; }

std::vector<fs::path> developer_pages() {
    std::vector<fs::path> pages = {kRoot / "ARCHITECTURE.md", kRoot / "GLOSSARY.md"};
    for (const fs::path &file : source_files())
        if (file.filename() == "README.md" && !in_user_guide(file)) pages.push_back(file);
    return pages;
}

std::string page_name(const fs::path &page) { return fs::relative(page, kRoot).string(); }

TEST(ArchitecturePage, NamesEveryHookTable) {
    const std::string page = read_text(kRoot / "ARCHITECTURE.md");
    ASSERT_FALSE(page.empty());
    std::set<std::string> tables;
    for (const HookSlot &s : hook_slots()) tables.insert(s.table);
    ASSERT_FALSE(tables.empty());
    for (const std::string &table : tables)
        EXPECT_NE(page.find("`" + table + "`"), std::string::npos) << "ARCHITECTURE.md does not name " << table;
}

TEST(ArchitecturePage, NamesEveryTopLevelFolder) {
    const std::string page = read_text(kRoot / "ARCHITECTURE.md");
    ASSERT_FALSE(page.empty());
    const std::vector<fs::path> folders = top_level_folders();
    ASSERT_FALSE(folders.empty());
    for (const fs::path &folder : folders) {
        const std::string name = folder.filename().string();
        EXPECT_NE(page.find("`" + name + "/`"), std::string::npos) << "ARCHITECTURE.md does not name " << name << "/";
    }
}

// Each statement family's row names its grammar: a new family (or a new
// grammar of a family's topic) needs its place on the map.
TEST(ArchitecturePage, NamesEveryStatementGrammar) {
    const std::string page = read_text(kRoot / "ARCHITECTURE.md");
    ASSERT_FALSE(page.empty());
    int grammars = 0;
    for (const fs::path &file : source_files()) {
        if (file.extension() != ".y") continue;
        ++grammars;
        EXPECT_NE(page.find("`" + page_name(file) + "`"), std::string::npos)
            << "ARCHITECTURE.md does not name the grammar " << page_name(file);
    }
    EXPECT_GT(grammars, 1);
}

// The map is read in one sitting; what a folder holds goes into the
// folder's README, not onto the map.
TEST(ArchitecturePage, StaysUnderTwoHundredAndFiftyLines) {
    const std::string page = read_text(kRoot / "ARCHITECTURE.md");
    ASSERT_FALSE(page.empty());
    size_t lines = 0;
    for (char c : page) lines += c == '\n';
    EXPECT_LE(lines, 250u);
}

// The map's numbered list of layers goes up in the order the layer test
// holds the build to (cmake/layer_order.txt: a library and its folder per
// line, lowest first; a top-level folder takes the place of its first
// library there). A list that disagrees would teach a newcomer a wrong rule.
TEST(ArchitecturePage, TheLayerListFollowsTheLayerOrder) {
    std::vector<std::string> order;
    {
        std::istringstream in(read_text(kRoot / "cmake" / "layer_order.txt"));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string library, folder;
            if (!(words >> library >> folder) || library[0] == '#') continue;
            // A library in a sub-folder (links/printqueue) is placed by its
            // own row in the map's text; the command families go as one.
            const std::string top = folder.substr(0, folder.find('/'));
            const bool placed_as_folder = folder == top || top == "commands";
            if (placed_as_folder && std::find(order.begin(), order.end(), top) == order.end()) order.push_back(top);
        }
    }
    ASSERT_GT(order.size(), 10u);
    std::istringstream page(read_text(kRoot / "ARCHITECTURE.md"));
    const std::regex item(R"(^\d+\. \[`([a-z]+)/`\])");
    std::string line, previous;
    long last = -1;
    size_t listed = 0;
    while (std::getline(page, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, item)) continue;
        if (m[1] == "apps") break;  // the programs top the list; they are no library
        const auto at = std::find(order.begin(), order.end(), m[1].str());
        ASSERT_NE(at, order.end()) << m[1] << "/ is in the map's layer list but not in cmake/layer_order.txt";
        EXPECT_GT(at - order.begin(), last) << m[1] << "/ comes after " << previous << "/ in the map but before it in the order";
        last = at - order.begin();
        previous = m[1];
        ++listed;
    }
    EXPECT_GT(listed, 10u) << "the map's numbered layer list was not found";
}

TEST(ArchitecturePage, EveryTopLevelFolderButTheGuideHasAReadme) {
    const std::vector<fs::path> folders = top_level_folders();
    ASSERT_FALSE(folders.empty());
    for (const fs::path &folder : folders) {
        if (folder.filename() == "docs") continue;
        EXPECT_TRUE(fs::exists(folder / "README.md")) << folder.filename().string() << "/ has no README.md";
    }
    EXPECT_FALSE(fs::exists(kRoot / "docs" / "README.md")) << "HELP would show docs/README.md as a page of the guide";
}

TEST(ArchitecturePage, EveryPathTheDeveloperPagesNameExists) {
    const std::vector<fs::path> pages = developer_pages();
    ASSERT_GT(pages.size(), 2u);
    for (const fs::path &page : pages) {
        ASSERT_TRUE(fs::exists(page)) << page_name(page);
        for (const std::string &path : page_paths::missing_paths(kRoot, page))
            ADD_FAILURE() << page_name(page) << " names " << path << ", which does not exist";
    }
}

// A hook table named on a page is declared in the sources: a table taken
// out or renamed must leave the pages too.
TEST(ArchitecturePage, EveryHookTableThePagesNameIsDeclared) {
    std::string sources;
    for (const fs::path &file : source_files())
        if (file.extension() == ".h") sources += read_text(file);
    const std::regex table("^[A-Z][A-Za-z0-9]*Hooks$");
    int named = 0;
    for (const fs::path &page : developer_pages()) {
        for (const std::string &span : page_paths::named_spans(read_text(page))) {
            if (!std::regex_match(span, table)) continue;
            ++named;
            EXPECT_NE(sources.find("struct " + span + " {"), std::string::npos)
                << page_name(page) << " names " << span << ", which no header declares";
        }
    }
    EXPECT_GT(named, 0);
}

// The path rule on a tree of its own: the cases a page writes, each found
// or not as a reader would expect.
class PagePathRule : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "page_paths_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char *file : {"kernel/files/file_replace.h", "kernel/tests/files_test.cpp",
                                 "commands/solids/solids_attach.cpp", "commands/solids/builders/path_sweep.h",
                                 "graphics/plot/plot_writer.h", "model/build/item_build.h", "scripts/build.sh",
                                 "build/copy_only.h", "ARCHITECTURE.md"}) {
            fs::create_directories((root_ / file).parent_path());
            std::ofstream(root_ / file) << "x\n";
        }
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(PagePathRule, FindsWhatExistsAndNothingElse) {
    struct Case {
        const char *folder;  // the page's folder, "" for the root
        const char *span;
        bool path;    // taken as a path at all
        bool exists;  // and found
    };
    const Case cases[] = {
        {"", "kernel/files/file_replace.h", true, true},
        {"", "kernel/files/", true, true},
        {"", "kernel/files/file_replace.cpp", true, false},
        {"", "kernel/file/", true, false},
        {"", "path_sweep.h", true, true},           // a bare name: anywhere from the root
        {"kernel", "path_sweep.h", true, false},    // but only under a README's own folder
        {"kernel", "files/file_replace.h", true, true},
        {"kernel", "tests/", true, true},           // the folder's own tests
        {"commands", "tests/", true, false},
        {"commands", "graphics/plot/plot_writer.h", true, true},  // from the root after the folder
        {"commands/solids", "../../ARCHITECTURE.md", true, true},
        {"commands/solids", "../ARCHITECTURE.md", true, false},
        {"commands", "*_attach.cpp", true, true},
        {"commands", "*_grammar.y", true, false},
        {"", "commands/solids/builders/*.h", true, true},
        {"", "commands/solids/builders/*.cpp", true, false},
        {"model", "item_build.h", true, true},      // a topic folder named build is a source folder
        {"scripts", "build.sh", true, true},
        {"", "copy_only.h", true, false},           // the build folder at the root is not
        {"", "HIDE alg", false, false},
        {"", "<prefix>/lib/velko/", false, false},
        {"", "-alpha", false, false},
        {"", "velko.ini", false, false},
        {"", "build/bin/velko-occ", false, false},
        {"", ".cmd", false, false},
        {"", "updstk", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(page_paths::is_path(c.span), c.path) << c.span;
        if (c.path) {
            EXPECT_EQ(page_paths::path_exists(root_, root_ / c.folder, c.span), c.exists)
                << c.span << " from " << c.folder;
        }
    }
}

TEST_F(PagePathRule, ReadsSpansAndLinksButNotFencedBlocks) {
    const fs::path page = root_ / "kernel" / "README.md";
    std::ofstream(page) << "# kernel/\n"
                           "The rule is in `files/file_replace.h`; see\n"
                           "[the map](../ARCHITECTURE.md#layers) and `files/gone.h`, and a span\n"
                           "over a line end `kernel/files/\nfile_replace.h` is words.\n"
                           "```\n`files/drawn.h`\n```\n";
    const std::vector<std::string> spans = page_paths::named_spans(page_paths::read_text(page));
    const std::vector<std::string> expected = {"files/file_replace.h", "../ARCHITECTURE.md",
                                               "files/gone.h", "kernel/files/ file_replace.h"};
    EXPECT_EQ(spans, expected);
    EXPECT_EQ(page_paths::missing_paths(root_, page), std::vector<std::string>{"files/gone.h"});
}

}  // namespace

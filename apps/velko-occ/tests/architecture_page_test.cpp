// Keeps ARCHITECTURE.md true to the tree: it names every hook table of the
// hook-slot list and every top-level folder of the source tree (written as
// `folder/`), so that a new table or folder is not left off the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "apps/velko-occ/hook_slots.h"

namespace {

std::string read_page() {
    std::ifstream in(std::filesystem::path(VELKO_SOURCE_DIR) / "ARCHITECTURE.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ArchitecturePage, NamesEveryHookTable) {
    const std::string page = read_page();
    ASSERT_FALSE(page.empty());
    std::set<std::string> tables;
    for (const HookSlot &s : hook_slots()) tables.insert(s.table);
    ASSERT_FALSE(tables.empty());
    for (const std::string &table : tables)
        EXPECT_NE(page.find("`" + table + "`"), std::string::npos) << "ARCHITECTURE.md does not name " << table;
}

TEST(ArchitecturePage, NamesEveryTopLevelFolder) {
    const std::string page = read_page();
    ASSERT_FALSE(page.empty());
    int folders = 0;
    for (const auto &entry : std::filesystem::directory_iterator(VELKO_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        // Hidden folders and build folders are not part of the sources.
        if (!entry.is_directory() || name[0] == '.' || name.rfind("build", 0) == 0) continue;
        ++folders;
        EXPECT_NE(page.find("`" + name + "/`"), std::string::npos) << "ARCHITECTURE.md does not name " << name << "/";
    }
    EXPECT_GT(folders, 0);
}

}  // namespace

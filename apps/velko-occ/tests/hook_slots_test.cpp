// Holds the hook-slot table to the truth: it names every slot of every hook
// table in the source tree, the program's start-up fills exactly the slots it
// lists as filled, and the README's "What the system does not do" section names every part
// of the system that slots wait for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "apps/testing/hook_slots.h"
#include "apps/velko-occ/program_startup.h"

namespace {

// A file that cannot be opened gives an empty text and no error here. The callers notice it later:
// the README test stops at its missing heading, and an unread header lowers the count of
// declarations found.
std::string read_file(const std::filesystem::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cast matters because tolower is undefined for a negative char, which a byte of a non-ASCII
// letter can be.
std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(HookSlots, TheTableListsEverySlotOfEachTableOnce) {
    std::map<std::string, std::vector<const HookSlot *>> tables;
    for (const HookSlot &s : hook_slots()) tables[s.table].push_back(&s);
    for (auto &[name, slots] : tables) {
        std::sort(slots.begin(), slots.end(), [](const HookSlot *a, const HookSlot *b) { return a->offset < b->offset; });
        // next is the first byte not yet covered by a slot. With slots of 8 bytes at 0 and 8 it
        // goes 0, 8, 16 and must end at a table size of 16. If the slot at 8 is missing, the one
        // at 16 is met while next is still 8; if it is listed twice, the second meets 16.
        std::size_t next = 0;
        for (const HookSlot *s : slots) {
            EXPECT_EQ(s->offset, next) << name << ": the bytes from " << next << " are no listed slot (before "
                                       << s->slot << "), or " << s->slot << " is listed twice";
            // Going on from the slot's own end, not from the expected place, reports a gap once
            // and not again for the slots after it.
            next = s->offset + s->size;
        }
        EXPECT_EQ(next, slots.front()->table_size) << name << ": slots after " << slots.back()->slot << " are not listed";
    }
}

// Every "struct ...Hooks {" (and the two tables named otherwise) declared in
// a header of the program's folders is in the table.
TEST(HookSlots, EveryHookTableOfTheSourceTreeIsInTheTable) {
    std::set<std::string> listed;
    for (const HookSlot &s : hook_slots()) listed.insert(s.table);
    // The pattern is tried line by line and needs the brace on the same line at the left margin,
    // so a forward declaration or an indented struct does not count.
    const std::regex declaration(R"(^struct (\w+Hooks|StatementServices|BrepLookups) \{)");
    const std::filesystem::path root(VELKO_SOURCE_DIR);
    int found = 0;
    for (const char *folder : {"kernel", "images", "model", "cmdlang", "graphics", "gwin", "commands", "shell", "platform", "hiddenline", "modeller"}) {
        // The directory iterator throws on a folder that does not exist, so such a folder is
        // passed over first.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h" || entry.path().string().find("/tests/") != std::string::npos) continue;
            std::istringstream lines(read_file(entry.path()));
            std::string line;
            std::smatch m;
            while (std::getline(lines, line))
                if (std::regex_search(line, m, declaration)) {
                    // Counted whether listed or not. The check below catches a table that is
                    // declared but not listed; the total after the loops catches the opposite,
                    // such as 12 names listed and 11 declared.
                    ++found;
                    EXPECT_TRUE(listed.count(m[1].str())) << m[1].str() << " (" << entry.path() << ") is not in the table";
                }
        }
    }
    EXPECT_EQ(found, int(listed.size())) << "a table listed is no longer declared";
}

TEST(HookSlots, TheStartUpFillsExactlyTheSlotsListedAsFilled) {
    // The slots are read only after this call, since it is the start-up's filling that the table
    // describes.
    program_attach_services();
    std::map<std::string, int> waiting;
    for (const HookSlot &s : hook_slots()) {
        // Making a string compares the text of the state and not its address.
        const bool listed_filled = std::string(s.state) == kStartup;
        if (!listed_filled && !*s.state) ADD_FAILURE() << s.table << "." << s.slot << " names no reason";
        const bool filled = hook_slot_filled(s) != 0;
        if (filled && !listed_filled)
            ADD_FAILURE() << s.table << "." << s.slot << " is filled at start-up but listed as waiting for " << s.state;
        if (!filled && listed_filled) ADD_FAILURE() << s.table << "." << s.slot << " is empty after the start-up";
        // Only slots listed as unfilled are counted, by reason, for the summary printed below,
        // which has no part in the result.
        if (!listed_filled) ++waiting[s.state];
    }
    for (const auto &[part, count] : waiting)
        std::cout << count << (part == kEmptyByDesign ? " slot(s) " : " slot(s) wait for ") << part << "\n";
}

TEST(HookSlots, TheReadmeNamesEveryPartThatSlotsWaitFor) {
    const std::string readme = read_file(std::filesystem::path(VELKO_SOURCE_DIR) / "README.md");
    const std::size_t start = readme.find("## What the system does not do");
    ASSERT_NE(start, std::string::npos);
    // The blank after the two signs keeps a "### " heading inside the section. With no later
    // heading the section runs to the end of the file.
    std::size_t end = readme.find("\n## ", start + 1);
    std::string section = readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Line breaks of the text are blanks.
    std::replace(section.begin(), section.end(), '\n', ' ');
    // Runs of blanks shrink to one, so a part's name broken over an indented line is still found:
    // "tape", line end, two blanks, "reader" becomes "tape reader".
    std::string joined;
    for (char c : section)
        if (c != ' ' || joined.empty() || joined.back() != ' ') joined += c;
    joined = lower(joined);
    // A set, so a part that many slots wait for is looked up, and reported, once.
    std::set<std::string> parts;
    for (const HookSlot &s : hook_slots())
        if (std::string(s.state) != kStartup && std::string(s.state) != kEmptyByDesign) parts.insert(s.state);
    for (const std::string &part : parts)
        EXPECT_NE(joined.find(lower(part)), std::string::npos) << "the README's \"What the system does not do\" does not name " << part;
}

}  // namespace

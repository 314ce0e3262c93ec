// Name patterns for copying between folder trees: one part substituted
// through a source and a target pattern, names split into their parts,
// paths walked component by component and mapped whole; and the settings
// handed to a directory listing.
#include <gtest/gtest.h>

#include <string>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"

namespace {

class NamePatternsTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
    }
    // The result of a substitution without its comma; "!" when refused.
    static std::string substitute(const std::string &actual, const std::string &target, const std::string &source) {
        std::string a = actual + ",", t = target + ",", s = source + ",";
        char result[133];
        int length = -1;
        name_pattern_substitute(result, &length, a.c_str(), int(a.size()), t.c_str(), int(t.size()), s.c_str(),
                                int(s.size()));
        if (length == 0) return "!";
        EXPECT_EQ(result[length - 1], ',');
        return std::string(result, size_t(length - 1));
    }
    static std::string map(const std::string &actual, const std::string &target, const std::string &source) {
        std::string a = actual + ",", t = target + ",", s = source + ",";
        char result[133];
        int length = -1;
        path_map_by_patterns(result, &length, a.c_str(), int(a.size()), t.c_str(), int(t.size()), s.c_str(),
                             int(s.size()));
        return length == 0 ? "!" : std::string(result, size_t(length - 1));
    }
};

TEST_F(NamePatternsTest, OnePartSubstituted) {
    struct Case {
        const char *actual, *target, *source, *result;
    } cases[] = {
        {"report", "old*", "re*", "oldport"},
        {"report", "?.x", "?eport", "r.x"},
        {"report", "*", "*", "report"},
        {"report", "a*b", "*", "areportb"},
        {"ab12", "#~?x", "?~#2", "1bax"},
        {"ab12", "x#y#", "a#1#", "xby2"},
        {"abc", "??", "???", "ab"},
        {"abc", "????", "???", "!"},                 // a fourth "?" with none captured
        {"ab", "x", "abc", "!"},                     // the actual part is shorter
        {"abcde", "?" "????", "?" "????", "abcde"},  // five captures of one kind at most
        {"abcde", "?", "?" "????", "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.actual) + " " + c.source + " -> " + c.target);
        OutputCapture out;
        EXPECT_EQ(substitute(c.actual, c.target, c.source), c.result);
        if (std::string(c.result) == "!") {
            EXPECT_NE(out.text().find("(E) "), std::string::npos);
        }
    }
    // Six captures of one kind, a run longer than 40 characters: refused.
    OutputCapture out;
    EXPECT_EQ(substitute("abcdef", "?", "?" "?????"), "!");
    EXPECT_EQ(substitute(std::string(41, 'r'), "*", "*"), "!");
    EXPECT_EQ(substitute(std::string(40, 'r'), "*", "*"), std::string(40, 'r'));
}

TEST_F(NamePatternsTest, NamesSplitAndPathsWalked) {
    char folder[133], base[133], extension[133];
    int fl = 0, bl = 0, el = 0;
    const std::string name = "dir/sub/file.tar.gz,";
    name_parts_split(name.c_str(), int(name.size()), folder, &fl, base, &bl, extension, &el);
    EXPECT_EQ(std::string(folder, size_t(fl)), "dir/sub/,");
    EXPECT_EQ(std::string(base, size_t(bl)), "file.tar,");
    EXPECT_EQ(std::string(extension, size_t(el)), "gz,");
    name_parts_split("plain,", 6, folder, &fl, base, &bl, extension, &el);
    EXPECT_EQ(fl, 1);
    EXPECT_EQ(std::string(base, size_t(bl)), "plain,");
    EXPECT_EQ(el, 1);

    const std::string path = "/a/bc/d";
    std::vector<std::string> parts;
    int position = 1;
    while (position > 0) {
        char component[133];
        int length = 0;
        path_next_component(&position, path.c_str(), int(path.size()), '/', component, &length);
        parts.emplace_back(component, size_t(length));
    }
    EXPECT_EQ(parts, (std::vector<std::string>{"/a", "bc", "d"}));
}

TEST_F(NamePatternsTest, PathsMapped) {
    struct Case {
        const char *actual, *target, *source, *result;
    } cases[] = {
        {"src/lib/a.c", "dst/lib/", "src/lib/", "dst/lib/a.c"},
        {"src/lib1/a.c", "dst/old?/", "src/lib?/", "dst/old1/a.c"},
        {"proj/v2/x", "archive/*/", "proj/*/", "archive/v2/x"},
        {"src/a.c", "dst/extra/", "src/", "dst/extra/a.c"},  // target components beyond the source's are copied
        {"a.c", "", "", "!"},                              // nothing mapped
        {"src/lib/a.c", "dst/?x/", "src/abcd/", "!"},  // the folder is shorter than its pattern
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.actual);
        OutputCapture out;
        EXPECT_EQ(map(c.actual, c.target, c.source), c.result);
    }
    // A result that would not fit 132 characters is refused with a message.
    std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e') + "/";
    OutputCapture out;
    EXPECT_EQ(map("s/" + std::string(20, 'f') + ".txt", deep, "s/"), "!");
    EXPECT_NE(out.text().find("longer than 132"), std::string::npos) << out.text();
}

TEST_F(NamePatternsTest, ListingSettingsHandedToTheListing) {
    static std::vector<DirListingRequest> seen;
    seen.clear();
    dir_listing_hooks().run = [](const DirListingRequest &r) {
        seen.push_back(r);
        return 1;
    };
    int failure = 0;
    dir_listing_settings("Dir/*.MOD", 9, 2, 1, 0, -5, "17-12-2026", 10, "PLANT", 5, &failure);
    EXPECT_EQ(failure, 0);
    dir_listing_settings("", 0, 7, 0, 1, 0, nullptr, 0, nullptr, 0, &failure);
    EXPECT_EQ(failure, 0);
    ASSERT_EQ(seen.size(), 2u);
    // Folders keep their case; names are matched without regard to case.
    EXPECT_STREQ(seen[0].pattern, "Dir/*.MOD");
    EXPECT_EQ(seen[0].sort, 2);
    EXPECT_EQ(seen[0].long_form, 1);
    EXPECT_EQ(seen[0].date_compare, -1);
    EXPECT_STREQ(seen[0].date, "17/12/2026");
    EXPECT_STREQ(seen[0].filter, "plant");
    EXPECT_STREQ(seen[1].pattern, "*");
    EXPECT_EQ(seen[1].sort, 0);
    EXPECT_EQ(seen[1].reverse, 1);
    EXPECT_STREQ(seen[1].date, "");

    // Without the listing service: a failure with an "(E) " line.
    dir_listing_hooks() = DirListingHooks();
    OutputCapture out;
    dir_listing_settings("x", 1, 1, 0, 0, 0, nullptr, 0, nullptr, 0, &failure);
    EXPECT_EQ(failure, 1);
    dir_list_named("x.mod", 5, &failure);
    EXPECT_EQ(failure, 1);
    EXPECT_NE(out.text().find("x.mod (E) cannot be listed"), std::string::npos) << out.text();
}

}  // namespace

// The help call over the user guide: where the guide is, which page a topic
// finds, the contents, an unknown topic, another help file, and the text
// and HTML a page is shown as.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gwin/startup/help_files.h"
#include "gwin/startup/help_guide.h"
#include "kernel/messages/output.h"

namespace {

// Each test gets a fresh temporary folder holding three Markdown pages and one text file, deleted
// again afterwards. The tests pass that folder's path to the page reader or the help call, so the
// expected names, order and output follow from the files written here.
class HelpGuide : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the template has to be a writable array.
        char templ[] = "/tmp/velko-help-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
        // "another" sorts first and has a word that begins with "lines".
        write("another.md", "# Line styles\n<!-- help: linestyles dashes -->\n\nDashes.\n");
        write("creation.md", "# Items and creation\n<!-- help: lines arcs circles -->\n\n`LINES` builds vector series.\n");
        write("index.md", "# Contents\n<!-- help: contents -->\n");
        write("notes.txt", "# Not a page\n");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads the folder.
    void write(const std::string &name, const std::string &text) { std::ofstream(dir_ + "/" + name) << text; }
    std::string dir_;
};

// The setting is trimmed, and one of blanks alone counts as unset. The expected paths keep their
// ".." because the result is compared as text.
TEST_F(HelpGuide, TheFolderIsTheSettingElseBesideTheProgram) {
    EXPECT_EQ(help_guide_folder("  /opt/guide ", "/usr/bin"), "/opt/guide");
    EXPECT_EQ(help_guide_folder("", "/usr/bin"), "/usr/bin/../share/velko/docs");
    EXPECT_EQ(help_guide_folder(" ", "/w/build/bin"), "/w/build/bin/../share/velko/docs");
}

// Each kind of match has to be tried over all pages before the next kind. For "lines", the page
// "another" comes first and its "linestyles" begins so, yet "creation" wins because it has the
// whole word.
TEST_F(HelpGuide, ATopicFindsItsPageByNameThenWordThenBeginning) {
    const std::vector<GuidePage> pages = guide_pages(dir_);
    // Fatal on a mismatch, since the lines below index into the list.
    ASSERT_EQ(pages.size(), 3u);  // .md files only, in name order
    EXPECT_EQ(pages[0].name, "another");
    EXPECT_EQ(pages[1].title, "Items and creation");
    EXPECT_EQ(pages[1].words, (std::vector<std::string>{"lines", "arcs", "circles"}));
    // A null page means that no page may be found. The empty topic is such a case, although every
    // word begins with an empty string.
    struct Case {
        const char *topic, *page;
    } const cases[] = {
        {"creation", "creation"}, {"CREATION", "creation"}, {"lines", "creation"},  // a word before a beginning
        {"Arcs", "creation"},     {"circ", "creation"},     {"line", "another"},    // the first page that begins so
        {"dash", "another"},      {"index", "index"},       {"nothing", nullptr},   {"", nullptr},
    };
    for (const Case &c : cases) {
        const GuidePage *p = find_guide_page(pages, c.topic);
        // A null result becomes "(none)", so a miss is compared and printed like a page name.
        EXPECT_EQ(p ? p->name : std::string("(none)"), c.page ? c.page : "(none)") << c.topic;
    }
    EXPECT_TRUE(guide_pages(dir_ + "/missing").empty());
}

TEST_F(HelpGuide, HelpShowsContentsPagesAndSaysWhatItCannotFind) {
    const int n = int(dir_.size());
    OutputCapture out;
    // The contents list pages in name order, each with its words indented below; the index page
    // itself is left out.
    const std::vector<std::string> contents = {
        "The user guide (HELP topic shows a page, by its name or a word below it):",
        "  another: Line styles", "      linestyles dashes", "  creation: Items and creation", "      lines arcs circles"};
    EXPECT_EQ(GUI_show_help(dir_.c_str(), n, "", "velko.hlp"), 0);
    EXPECT_EQ(out.lines(), contents);
    out.clear();
    EXPECT_EQ(GUI_show_help(dir_.c_str(), n, "lines", "velko.hlp"), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"Items and creation", "==================", "",
                                                      "LINES builds vector series."}));
    out.clear();
    // An unknown topic returns 1, but the contents still follow the error line.
    EXPECT_EQ(GUI_show_help(dir_.c_str(), n, "bogus", "velko.hlp"), 1);
    std::vector<std::string> unknown = {"(E) The user guide has no page on bogus."};
    unknown.insert(unknown.end(), contents.begin(), contents.end());
    EXPECT_EQ(out.lines(), unknown);
    out.clear();
    // Another help file is a page file, ".hlp" read as ".md", here from the
    // guide's folder.
    EXPECT_EQ(GUI_show_help(dir_.c_str(), n, "", "another.hlp"), 0);
    EXPECT_EQ(out.lines().at(0), "Line styles");
    out.clear();
    EXPECT_EQ(GUI_show_help(dir_.c_str(), n, "", "manual.hlp"), 1);
    // The length is passed apart from the text, so it grows by the 5 characters of "/none". The
    // output is not cleared after the call before, hence two error lines below.
    EXPECT_EQ(GUI_show_help((dir_ + "/none").c_str(), n + 5, "lines", ""), 1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) The help file manual.hlp cannot be found.",
                                                      "(E) The user guide cannot be found in " + dir_ + "/none."}));
}

TEST(HelpPage, MarkdownBecomesTextLines) {
    const std::string page =
        "# Files\n<!-- help: files -->\n\nA `SAVE` writes the **whole** model, see [views](views.md)\n"
        "and more words to wrap here.\n\n## Lists\n\n- one item\n  continued\n- two\n\n1. first\n\n"
        "```transcript\nTELL 'hi'\n```\n```output\nhi\n```\n\n| Word | Does |\n|---|---|\n| `GET` | reads |\n"
        "| SAVE | writes \\| keeps |\n";
    // Without its marks and link target, the first paragraph line is exactly 40 characters, so a
    // line may fill the whole width. An output block directly after a transcript is introduced by
    // "gives:", the table's rule row disappears, and an escaped bar stays inside its cell.
    EXPECT_EQ(guide_text_lines(page, 40),
              (std::vector<std::string>{"Files", "=====", "", "A SAVE writes the whole model, see views", "and more words to wrap here.",
                                        "", "Lists", "-----", "", "- one item continued", "- two", "", "1. first", "",
                                        "    TELL 'hi'", "  gives:", "    hi", "", "  Word  Does",
                                        "  GET   reads", "  SAVE  writes | keeps"}));
}

TEST(HelpPage, MarkdownBecomesHtml) {
    // Angle brackets must be escaped in headings, inline code and code blocks alike, or they would
    // be read as tags. The link keeps its .md target, and only the code block keeps its line
    // break.
    const std::string html = guide_html("# A <b>\n\nSee `x<y` and [views](views.md).\n\n- a\n- b\n\n```\n1 < 2\n```\n");
    EXPECT_EQ(html,
              "<html><body><h1>A &lt;b&gt;</h1><p>See <code>x&lt;y</code> and <a href=\"views.md\">views</a>.</p>"
              "<ul><li>a</li><li>b</li></ul><pre>1 &lt; 2\n</pre></body></html>");
}

}  // namespace

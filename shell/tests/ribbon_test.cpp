// The ribbon's descriptions, builders, edits and states, without a window:
// the reader's checks and the writer's bytes, the gallery and page edits
// on a file, the text rules, and what using ribbon items posts and runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/ribbon/kiro_lib.h"
#include "shell/ribbon/kiro_ribbon.h"
#include "shell/ribbon/kiro_text.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/testing/shell_probes.h"

namespace {

namespace fs = std::filesystem;

// Read in binary mode because the tests compare whole files byte for byte, and a line-end
// conversion would hide or invent differences.
std::string read_bytes(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const fs::path &p, const std::string &text) { std::ofstream(p, std::ios::binary) << text; }

// The gallery and writer tests put this in front of their expected text, so it has to match the
// writer's first line exactly, line end included.
const char *const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Set by the fixture for the running test, since the port's hooks have no captures through which
// to reach its members.
std::vector<GuiEvent> *g_events = nullptr;
std::vector<std::string> *g_lines = nullptr;

// A test folder of its own; the ribbon, the port and the flags back to the
// start afterwards.
class Ribbon : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id is part of the name, so test processes running at the same time do not
        // share or delete each other's folder.
        folder = fs::temp_directory_path() / ("velko-ribbon-" + std::to_string(getpid()));
        fs::create_directories(folder);
        g_events = &events;
        g_lines = &lines;
        ShellKernelPort &k = shell_kernel_port();
        k.enter_line = [](const char *l) { g_lines->push_back(l); };
        k.python_run_line = [](const char *) { return 0; };
        k.clear_prompt_shown = [] {};
        k.reset_input_state = [] {};
        k.erase_rubber_band = [] {};
        k.store_event = [](const GuiEvent &e) { g_events->push_back(e); };
        // Taken before a ribbon is loaded, as the level the pool of command ids must return to
        // once the ribbon is cleared.
        free_ids = dynamic_command_ids().free_count();
    }
    void TearDown() override {
        kiro_ribbon_reset();
        ribbon_bar().set_view(nullptr);
        shell_kernel_port_reset();
        shell_gui_events_reset();
        set_iferr(0);
        g_events = nullptr;
        g_lines = nullptr;
        // With an error code remove_all reports a failure instead of throwing, so a leftover file
        // cannot break the teardown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // Writing the same name again replaces the file. Tests rely on this to get back to a known
    // description after an edit has changed the file on disk.
    std::string file(const std::string &name, const std::string &text) {
        write_bytes(folder / name, text);
        return (folder / name).string();
    }
    // The text read as the description file of that name in the folder;
    // the messages name the file without the folder.
    bool read_text(const std::string &text, const std::string &name, KiroPtr *root, std::string *message) {
        const bool read = kiro_read_file(file(name, text), root, message);
        const std::string prefix = (folder / "").string();
        // With start position 0, rfind can match only at the very beginning, so a folder name
        // later in the message would be left alone.
        if (message->rfind(prefix, 0) == 0) message->erase(0, prefix.size());
        return read;
    }
    // The command id of the item with that page and item Id.
    static int command_of(int page_id, int item_id) {
        // Command ids are handed out at run time, so tests name an item by its page Id and item Id
        // instead. The search covers group items and the items in boxes; launchers, quick access
        // buttons and menu options are not searched. 0 means not found.
        for (const RibbonPage &p : ribbon_bar().pages())
            for (const RibbonGroup &g : p.groups) {
                std::vector<int> ids = g.items;
                for (const RibbonBox &b : g.boxes) ids.insert(ids.end(), b.items.begin(), b.items.end());
                for (int id : ids)
                    if (ribbon_bar().item(id)->page_id == page_id && ribbon_bar().item(id)->item_id == item_id)
                        return id;
            }
        return 0;
    }
    static std::vector<std::string> page_labels() {
        std::vector<std::string> out;
        for (const RibbonPage &p : ribbon_bar().pages()) out.push_back(p.label);
        return out;
    }
    fs::path folder;
    std::vector<GuiEvent> events;
    std::vector<std::string> lines;
    size_t free_ids = 0;
};

// The label and the groups are pasted in without escaping, so callers have to pass text that is
// already valid XML.
std::string page(int id, const std::string &label, const std::string &groups = "") {
    return "<RibbonPage Id=\"" + std::to_string(id) + "\" Label=\"" + label + "\">" + groups + "</RibbonPage>";
}

std::string ribbon(const std::string &inside) { return "<Kiro><RibbonBar>" + inside + "</RibbonBar></Kiro>"; }

// --- the reader and the writer ---

TEST_F(Ribbon, TheReaderRefusesWhatTheBuildersDoNotKnowWithFileAndLine) {
    const struct {
        const char *text, *message;
    } cases[] = {
        {"<Kiro>\n<RibbonBar>\n<RibbonPages/>\n</RibbonBar></Kiro>", "bad.xml, line 3: unknown element <RibbonPages>"},
        {"<Kiro>\n<RibbonBar><RibbonGroup/></RibbonBar></Kiro>", "bad.xml, line 2: <RibbonGroup> cannot stand inside <RibbonBar>"},
        {"<Kiro>\n\n<ToolBar Id=\"x2\"/></Kiro>", "bad.xml, line 3: Id of <ToolBar> must be an integer, not \"x2\""},
        {"<Kiro><RibbonBar><RibbonPage Id=\"1\" Colour=\"red\"/></RibbonBar></Kiro>",
         "bad.xml, line 1: <RibbonPage> has no attribute Colour"},
        {"<Kiro><RibbonBar><ApplicationButton><Gallery Size=\"-1\"/></ApplicationButton></RibbonBar></Kiro>",
         "bad.xml, line 1: Size of <Gallery> must be an unsigned integer, not \"-1\""},
        {"<Kiro><RibbonBar><RibbonPage><RibbonGroup><RibbonButton><ImageButton Size=\"huge\"/></RibbonButton>"
         "</RibbonGroup></RibbonPage></RibbonBar></Kiro>",
         "bad.xml, line 1: Size of <ImageButton> must be big or small, not \"huge\""},
        {"<Ribbon/>", "bad.xml, line 1: the root element is not <Kiro>"},
        {"<Kiro><RibbonBar>text</RibbonBar></Kiro>", "bad.xml, line 1: <RibbonBar> holds no text"},
    };
    for (const auto &c : cases) {
        KiroPtr root;
        std::string message;
        EXPECT_FALSE(read_text(c.text, "bad.xml", &root, &message)) << c.text;
        EXPECT_EQ(message, c.message);
        // A refused file hands out no partial tree, so a caller cannot go on building from the
        // part that was read before the error.
        EXPECT_FALSE(root);
    }
    KiroPtr root;
    std::string message;
    EXPECT_FALSE(read_text("<Kiro><RibbonBar>", "cut.xml", &root, &message));
    // Only the beginning is compared: the file and the line have to be right, while the rest of
    // the message for a text that ends too early is left open.
    EXPECT_EQ(message.rfind("cut.xml, line 1: ", 0), 0u) << message;
}

TEST_F(Ribbon, AnInvalidFileLeavesTheRibbonEmptyWithIfError3) {
    const std::string good = file("good.xml", ribbon(page(1, "Home")));
    // A valid ribbon is loaded first, so that the empty page list further down is the result of
    // the failed load and not merely the starting state.
    kiro_ribbon_load(good);
    ASSERT_EQ(page_labels(), std::vector<std::string>{"Home"});
    const std::string bad = file("bad.xml", "<Kiro>\n<Nonsense/></Kiro>");
    set_iferr(0);
    OutputCapture out;
    kiro_ribbon_load(bad);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E)Failed to validate " + bad + ".",
                                                     "(E)Error " + bad + ", line 2: unknown element <Nonsense>."}));
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_TRUE(ribbon_bar().pages().empty());
    // The pages are gone, but the current description still names the last file that was read
    // successfully.
    EXPECT_EQ(kiro_current_description(), good);
}

TEST_F(Ribbon, TheWriterKeepsWhatWasReadAndNeverStoresAPassword) {
    const std::string text = std::string(kHeader) +
                             "<Kiro>\n"
                             "  <!-- tools of the shop -->\n"
                             "  <ToolBar Id=\"2\" Pin=\"-2\" Width=\"200\">\n"
                             "    <Panel Title=\"Shop\">\n"
                             "      <Control Id=\"1\" Type=\"6\">\n"
                             "        <KeyTip Title=\"Who\">Your name &amp; key</KeyTip>\n"
                             "        <EditButton Password=\"\"/>\n"
                             "      </Control>\n"
                             "    </Panel>\n"
                             "  </ToolBar>\n"
                             "</Kiro>\n";
    KiroPtr root;
    std::string message;
    ASSERT_TRUE(read_text(text, "t.xml", &root, &message)) << message;
    // The comment, the indentation and the "&amp;" must all survive the round trip, so the whole
    // text is compared and not just the elements.
    EXPECT_EQ(kiro_text_of(*root), text);
    // The password is held in the tree but written as an empty attribute. The output therefore
    // equals the original text even after the value was set.
    root->item("ToolBar", 0)->first("Panel")->first("Control")->first("EditButton")->set("Password", "s3cret");
    EXPECT_EQ(kiro_text_of(*root), text);
    // Asking for an element beyond the last one throws. The chained calls above depend on this,
    // since they use each result without testing it.
    EXPECT_THROW(root->item("ToolBar", 1), KiroError);
}

// --- the text rules ---

TEST_F(Ribbon, TextRules) {
    // A caret is special as the first character alone: it asks for a variable, and an undefined
    // one shows as !UNDEF. In "x^y" it is ordinary text.
    const struct {
        const char *given, *shown;
    } expand[] = {{"Draw", "Draw"}, {"^NO_SUCH_VARIABLE", "!UNDEF"}, {"x^y", "x^y"}, {"", ""}};
    for (const auto &c : expand) EXPECT_EQ(kiro_expand_text(c.given), c.shown) << c.given;
    // Line ends before the text and tabs at the start of a line are layout of the XML file and are
    // removed. Line ends after a line are kept, so the first tip still ends in "\n".
    const struct {
        const char *given, *stripped;
    } tips[] = {{"\n\tFirst line\n\tSecond line\n", "First line\nSecond line\n"},
                {"One line", "One line"},
                {"\r\n\n\t\tDeep", "Deep"}};
    for (const auto &c : tips) EXPECT_EQ(kiro_strip_tip_text(c.given), c.stripped) << c.given;
    EXPECT_EQ(kiro_caption_lines("Draw;line"), "Draw\nline");
    EXPECT_EQ(kiro_fix_image_path(""), "");
    EXPECT_EQ(kiro_fix_image_path("icons\\big\\line.bmp").find('\\'), std::string::npos);
    // Searched for rather than compared whole, because the function is free to put a folder in
    // front of the path; what matters is that the backslashes became slashes.
    EXPECT_NE(kiro_fix_image_path("icons\\big\\line.bmp").find("icons/big/line.bmp"), std::string::npos);

    KiroPtr root;
    std::string message;
    ASSERT_TRUE(read_text("<Kiro><RibbonBar><RibbonPage><RibbonGroup><RibbonButton>"
                               "<KeyTip Title=\"Line\">\n\t\tDraws a line\n\t\tfrom two points\n</KeyTip>"
                               "<ComboBox><ComboOption Id=\"3\" Label=\"a\" Default=\"true\"/>"
                               "<ComboOption Id=\"4\" Label=\"b\" Default=\"true\"/><ComboOption Id=\"5\" Label=\"c\"/>"
                               "</ComboBox></RibbonButton></RibbonGroup></RibbonPage></RibbonBar></Kiro>",
                               "t.xml", &root, &message))
        << message;
    KiroPtr button = root->first("RibbonBar")->first("RibbonPage")->first("RibbonGroup")->first("RibbonButton");
    EXPECT_EQ(kiro_fill_screen_tip(*button->first("KeyTip")).text, "Draws a line\nfrom two points\n");
    const std::vector<RibbonItemRecord> combo = kiro_fill_combo_records(*button->first("ComboBox"));
    ASSERT_EQ(combo.size(), 3u);
    // "a" and "b" are both marked, and the result is 1, the position of "b" counted from 0. It is
    // stored on the first record and speaks for the whole list.
    EXPECT_EQ(combo[0].selected, 1);  // the last option marked Default
    EXPECT_EQ(combo[2].id, 5);
}

TEST_F(Ribbon, MenuLevelsHoldAtMost32OptionsAndOptionsWithoutMnemonicGetAQuestionMark) {
    std::string options;
    // 33 options, one more than a level may hold, so exactly one is dropped and the warning
    // appears once.
    for (int i = 1; i <= 33; ++i) options += "<Option Id=\"" + std::to_string(i) + "\" Label=\"o\"/>";
    KiroPtr root;
    std::string message;
    ASSERT_TRUE(read_text("<Kiro><DropDownMenu>" + options +
                                   "</DropDownMenu><DropDownMenu><Option Id=\"1\" Mnemonic=\"L\"><DropDownMenu>"
                                   "<Option Id=\"2\"/></DropDownMenu></Option></DropDownMenu></Kiro>",
                               "m.xml", &root, &message))
        << message;
    OutputCapture out;
    EXPECT_EQ(kiro_fill_menu_records(*root->item("DropDownMenu", 0)).size(), 32u);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(W) maximum number of option in the DropDownMenu was reached!"});
    // The limit and the mnemonic rule apply per level. "L" comes from the option's own attribute,
    // while the nested option has none and gets "?".
    const std::vector<RibbonItemRecord> nested = kiro_fill_menu_records(*root->item("DropDownMenu", 1));
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested[0].keys, "L");
    ASSERT_EQ(nested[0].submenu.size(), 1u);
    EXPECT_EQ(nested[0].submenu[0].keys, "?");
}

// --- the gallery ---

std::string gallery_file(const std::string &items, int size = 4) {
    // The indentation and line ends copy the writer's layout, because the result is also the
    // expected value in byte comparisons after an edit.
    return std::string(kHeader) + "<Kiro>\n  <RibbonBar>\n    <ApplicationButton>\n      <Gallery Title=\"Recent\" Size=\"" +
           std::to_string(size) + "\">\n" + items + "      </Gallery>\n    </ApplicationButton>\n  </RibbonBar>\n</Kiro>\n";
}

std::string item(int id, const std::string &text) {
    // The action is derived from the text, so an item whose number changed but which kept the
    // wrong action would show up in the byte comparison.
    return "        <GalleryItem Id=\"" + std::to_string(id) + "\" Text=\"" + text + "\" Action=\"TELL '" + text + "'\"/>\n";
}

TEST_F(Ribbon, TheGalleryPutsAnAddedLineFirstAndRenumbersOnEveryEdit) {
    const std::string path = file("gallery.xml", gallery_file(item(1, "a") + item(2, "b") + item(3, "c") + item(4, "d")));
    kiro_ribbon_load(path);
    std::string title;
    // Reads the gallery again at every call, so each check sees the state after the latest edit
    // and refreshes the title as well.
    auto shown = [&] { return kiro_gallery_shown(kiro_gallery_read(&title)); };

    kiro_gallery_add_line("e", "TELL 'e'");
    EXPECT_EQ(shown(), (std::vector<std::string>{"1  e", "2  a", "3  b", "4  c"}));
    EXPECT_EQ(title, "Recent");
    // In the file the new line is appended last with Id 1, and the older ones stay where they are
    // with their Ids raised by one. "d" would have become 5, which is over the Size of 4, so it is
    // gone. Display order comes from the Ids, not from the order of the elements.
    EXPECT_EQ(read_bytes(path), gallery_file(item(2, "a") + item(3, "b") + item(4, "c") + item(1, "e")));

    kiro_gallery_add_line("b", "TELL 'b'");
    EXPECT_EQ(shown(), (std::vector<std::string>{"1  b", "2  e", "3  a", "4  c"}));
    EXPECT_EQ(read_bytes(path), gallery_file(item(3, "a") + item(4, "c") + item(2, "e") + item(1, "b")));

    kiro_gallery_delete_line(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1  b", "2  a", "3  c"}));
    EXPECT_EQ(read_bytes(path), gallery_file(item(2, "a") + item(3, "c") + item(1, "b")));

    // Shrinking removes the lines with the highest numbers, here "c", and writes the new Size into
    // the file.
    kiro_gallery_set_size(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"1  b", "2  a"}));
    EXPECT_EQ(read_bytes(path), gallery_file(item(2, "a") + item(1, "b"), 2));

    kiro_gallery_set_size(0);
    kiro_gallery_add_line("only", "TELL 'only'");
    EXPECT_EQ(shown(), std::vector<std::string>{"1  only"});
}

TEST_F(Ribbon, AGalleryNeverGrowsPast64Lines) {
    std::string items;
    for (int i = 1; i <= 70; ++i) items += item(i, "l" + std::to_string(i));
    // Both the items and the Size exceed the limit, so the Size attribute cannot be what stops the
    // reading at 64.
    const std::string path = file("big.xml", gallery_file(items, 70));
    kiro_ribbon_load(path);
    OutputCapture out;
    std::string title;
    EXPECT_EQ(kiro_gallery_read(&title).size(), 64u);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) The gallery holds 70 lines; only the first 64 are shown."});
    out.clear();
    const std::string before = read_bytes(path);
    kiro_gallery_set_size(65);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) A gallery holds 0 to 64 lines, not 65."});
    // A refused size must leave the file untouched, so the bytes are compared and not just the
    // lines shown.
    EXPECT_EQ(read_bytes(path), before);
    // An added line keeps the gallery at 64 lines whatever its Size says.
    kiro_gallery_add_line("new", "TELL 'new'");
    out.clear();
    const std::vector<GalleryLine> after = kiro_gallery_read(&title);
    // No message this time: adding the line also brought the stored gallery down from 70 lines, so
    // the next read no longer finds too many.
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(after.size(), 64u);
    EXPECT_EQ(kiro_gallery_line(after, 1)->text, "new");
}

// --- pages ---

class FakeView : public RibbonView {
public:
    // Stands in for the window. Rebuilds are counted, and the selected page is kept here in the
    // view, so tests can read which page the ribbon chose after an edit.
    void rebuild() override { ++rebuilds; }
    void refresh_states() override {}
    int selected_page() override { return selected; }
    void select_page(int index) override { selected = index; }
    void set_expanded(bool e) override { expanded = e; }
    void remove() override { removed = true; }
    bool visible() override { return !removed; }
    int rebuilds = 0, selected = 0;
    bool expanded = true, removed = false;
};

TEST_F(Ribbon, PagesInsertedAtAPositionComeInReverseOrderThere) {
    const std::string three = ribbon(page(1, "P0") + page(2, "P1") + page(3, "P2"));
    const std::string two = file("two.xml", ribbon(page(7, "N0") + page(8, "N1")));
    // Pages go in one at a time at the same index. At position 1, N0 is placed first and N1 then
    // pushes it right, giving N1, N0. Position 3, just past the last page, behaves the same way,
    // while -1 appends in the order of the file.
    const struct {
        int position;
        std::vector<std::string> labels;
    } cases[] = {
        {1, {"P0", "N1", "N0", "P1", "P2"}},
        {3, {"P0", "P1", "P2", "N1", "N0"}},
        {-1, {"P0", "P1", "P2", "N0", "N1"}},
    };
    for (const auto &c : cases) {
        // The description is written afresh for every case, because inserting pages changes the
        // file itself and the next case would start from five pages.
        kiro_ribbon_load(file("three.xml", three));
        EXPECT_EQ(kiro_ribbon_insert_pages(two, c.position), 1) << c.position;
        EXPECT_EQ(page_labels(), c.labels) << c.position;
        // The file holds the pages too: a new load shows the same.
        kiro_ribbon_load(kiro_current_description());
        EXPECT_EQ(page_labels(), c.labels) << c.position;
    }
    const std::string path = file("three.xml", three);
    kiro_ribbon_load(path);
    OutputCapture out;
    // With three pages the highest allowed position is 3, the place after the last one. 4 is
    // refused before anything is written, as the unchanged bytes show.
    EXPECT_EQ(kiro_ribbon_insert_pages(two, 4), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E)Error. Given position 4 is greater than max page index 3."});
    EXPECT_EQ(read_bytes(path), three);
}

TEST_F(Ribbon, RemovingAPageKeepsTheSelectedPageAndFrozenRibbonsRefuseEdits) {
    FakeView view;
    // Set before the load, so that the selection goes through this view from the start.
    ribbon_bar().set_view(&view);
    kiro_ribbon_load(file("r.xml", ribbon(page(1, "P0") + page(2, "P1") + page(3, "P2"))));
    kiro_ribbon_select_page(2);
    EXPECT_EQ(kiro_ribbon_remove_page(0), 1);
    EXPECT_EQ(page_labels(), (std::vector<std::string>{"P1", "P2"}));
    // P2 was selected at index 2. With page 0 gone the same page sits at index 1, so the index has
    // to move for the selection to stay.
    EXPECT_EQ(view.selected, 1);
    OutputCapture out;
    EXPECT_EQ(kiro_ribbon_remove_page(2), 0);
    // Position -1 means the whole ribbon. The first call freezes it without a message; repeating
    // it and freezing a single page while all is frozen both draw the complaint, which is why that
    // line is expected twice.
    kiro_ribbon_freeze(-1, 0, true);
    kiro_ribbon_freeze(-1, 0, true);
    kiro_ribbon_freeze(0, 0, true);
    EXPECT_EQ(kiro_ribbon_remove_page(0), 0);
    EXPECT_EQ(kiro_ribbon_insert_pages(kiro_current_description(), 0), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{
                               "(E)Error. Given position 2 does not correspond to an existing page.",
                               "(E)Error. The RibbonBar is alerady frozen.",
                               "(E)Error. The RibbonBar is alerady frozen.",
                               "(E)Error. The RibbonBar is frozen.Cannot remove pages.",
                               "(E)Error. The RibbonBar is frozen.Cannot insert new pages."}));
    kiro_ribbon_freeze(-1, 0, false);
    // The last page goes first. In the other order the remaining page would move to index 0, and
    // removing index 1 would be refused.
    EXPECT_EQ(kiro_ribbon_remove_page(1), 1);
    EXPECT_EQ(kiro_ribbon_remove_page(0), 1);
    EXPECT_TRUE(ribbon_bar().pages().empty());
    EXPECT_EQ(view.selected, 0);
}

TEST_F(Ribbon, AnOptionsMenuIsReplacedWhereverTheOptionIs) {
    const std::string path = file("app.xml",
                                  ribbon("<ApplicationButton><FileMenu Exit=\"END\"><DropDownMenu Id=\"1\">"
                                         "<Option Id=\"1\" Label=\"Open\"><DropDownMenu Id=\"2\"><Option Id=\"5\" Label=\"Recent\"/>"
                                         "</DropDownMenu></Option></DropDownMenu></FileMenu></ApplicationButton>"));
    const std::string menu = file("menu.xml", "<Kiro><DropDownMenu Id=\"9\"><Option Id=\"20\" Label=\"A\"><DropDownMenu Id=\"3\">"
                                              "<Option Id=\"21\" Label=\"Deep\"/></DropDownMenu></Option></DropDownMenu></Kiro>");
    kiro_ribbon_load(path);
    // Option 5 is "Recent", one level below "Open", so the search has to descend into submenus.
    // Its new menu takes over the options of the file's menu together with their own nested ones.
    EXPECT_EQ(kiro_ribbon_set_option_menu(5, menu), 1);
    const ApplicationMenu &app = ribbon_bar().application_menu();
    ASSERT_EQ(app.options.size(), 1u);
    const RibbonItem *open = ribbon_bar().item(app.options[0]);
    // The way down is followed through command ids: a submenu holds ids, and item() turns them
    // into records. The chain Open, Recent, A, Deep shows that the surrounding options were left
    // in place.
    ASSERT_EQ(open->submenu.size(), 1u);
    const RibbonItem *recent = ribbon_bar().item(open->submenu[0]);
    ASSERT_EQ(recent->submenu.size(), 1u);
    const RibbonItem *a = ribbon_bar().item(recent->submenu[0]);
    EXPECT_EQ(a->label, "A");
    ASSERT_EQ(a->submenu.size(), 1u);
    EXPECT_EQ(ribbon_bar().item(a->submenu[0])->label, "Deep");
    OutputCapture out;
    EXPECT_EQ(kiro_ribbon_set_option_menu(99, menu), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) Option 99 not found!"});
}

// --- items, events and states ---

const char *const kTools =
    "<Kiro><RibbonBar>"
    "<QuickAccessToolbar><Button Id=\"7\" Label=\"Save\" Command=\"SAVE\"/><Button Id=\"8\"/></QuickAccessToolbar>"
    "<ApplicationButton><FileMenu Exit=\"END\"><DropDownMenu Id=\"1\"><Option Id=\"4\" Label=\"Open\" Command=\"OPEN\"/>"
    "<Option Id=\"6\" Label=\"Close\" Command=\"CLOSE\"/></DropDownMenu></FileMenu></ApplicationButton>"
    "<RibbonPage Id=\"1\" Label=\"Home\"><RibbonGroup Label=\"Draw\">"
    "<RibbonLauncher Id=\"50\" Command=\"TELL 'more'\"/>"
    "<RibbonButton Id=\"1\" Type=\"4\" Command=\"LINES;A (0,0,0),(300,300,0);;\"><ImageButton Label=\"Line\" Size=\"big\"/></RibbonButton>"
    "<RibbonButton Id=\"5\" Type=\"5\"/>"
    "<RibbonButton Id=\"2\" Type=\"8\"><CheckBoxButton Text=\"Snap\"/></RibbonButton>"
    "<RibbonBox><RibbonButton Id=\"3\" Type=\"104\" Command=\"TELL 'arc'\"><ImageButton Label=\"Arc\">"
    "<DropDownMenu Id=\"1\"><Option Id=\"1\" Label=\"Three points\" Command=\"TELL 3\"><DropDownMenu Id=\"2\">"
    "<Option Id=\"9\" Label=\"hidden\"/></DropDownMenu></Option></DropDownMenu></ImageButton></RibbonButton>"
    "<RibbonButton Id=\"4\" Type=\"7\" Command=\"TELL 'combo'\"><ComboBox Width=\"80\"><ComboOption Id=\"11\" Label=\"Red\"/>"
    "<ComboOption Id=\"12\" Label=\"Blue\"/></ComboBox></RibbonButton></RibbonBox>"
    "</RibbonGroup></RibbonPage>"
    "<RibbonPage Id=\"2\" Label=\"View\"><RibbonGroup Label=\"Zoom\"><RibbonButton Id=\"1\" Type=\"4\"/></RibbonGroup></RibbonPage>"
    "</RibbonBar></Kiro>";

TEST_F(Ribbon, AGroupHoldsItsLauncherButtonsAndBoxesInOrderAndSkipsUnknownTypes) {
    OutputCapture out;
    kiro_ribbon_load(file("tools.xml", kTools));
    // The button of type 5 is reported and left out, and reading goes on with the next one. That
    // is why the group below holds two items instead of three.
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(W) Button type 5 not implemnted yet."});
    const RibbonGroup &g = ribbon_bar().pages()[0].groups[0];
    // The launcher is kept apart from the group's items, so it does not count towards the size
    // checked next.
    EXPECT_EQ(ribbon_bar().item(g.launcher)->item_id, 50);
    ASSERT_EQ(g.items.size(), 2u);
    EXPECT_EQ(ribbon_bar().item(g.items[0])->kind, RibbonItemKind::kImageButton);
    EXPECT_EQ(ribbon_bar().item(g.items[0])->size_code, 1);
    EXPECT_EQ(ribbon_bar().item(g.items[1])->kind, RibbonItemKind::kCheckBox);
    ASSERT_EQ(g.boxes.size(), 1u);
    ASSERT_EQ(g.boxes[0].items.size(), 2u);
    const RibbonItem *arc = ribbon_bar().item(g.boxes[0].items[0]);
    EXPECT_EQ(arc->kind, RibbonItemKind::kMenuButton);
    ASSERT_EQ(arc->entries.size(), 1u);  // one entry per first-level option, no deeper levels
    EXPECT_EQ(ribbon_bar().item(g.boxes[0].items[1])->options.size(), 2u);
}

TEST_F(Ribbon, UsingItemsPostsTheirNumbersAndRunsTheirCommands) {
    kiro_ribbon_load(file("tools.xml", kTools));
    const RibbonGroup &g = ribbon_bar().pages()[0].groups[0];
    const RibbonItem *arc = ribbon_bar().item(g.boxes[0].items[0]);
    // Item 2, the check box, is used twice on purpose: the first use checks it and posts "1", the
    // second unchecks it and posts "-1".
    const std::vector<int> used = {command_of(1, 1), command_of(1, 2), command_of(1, 2), g.launcher, arc->entries[0],
                                   ribbon_bar().quick_access()[1], ribbon_bar().application_menu().options[1],
                                   command_of(2, 1)};
    for (int id : used) EXPECT_EQ(ribbon_bar().use(id), 1);
    EXPECT_EQ(ribbon_bar().choose(command_of(1, 4), "Blue"), 1);
    // "Green" is not among the options. The text is still posted and the command still runs, but
    // rn is 0, whereas "Blue" gives 12, the Id of its ComboOption.
    EXPECT_EQ(ribbon_bar().choose(command_of(1, 4), "Green"), 1);
    struct Seen {
        int rn, mn, bn;
        const char *st, *line;
    };
    // mn holds the page Id for items on a page, 0 for the quick access bar and -1 for the
    // application menu. bn is the item's Id on a page, but for the other two the position counted
    // from 1: the button with Id 8 and the option with Id 6 both post 2. An item without a command
    // enters ";". A menu entry posts its button's numbers and runs its own command.
    const Seen expected[] = {
        {0, 1, 1, "", "LINES;A (0,0,0),(300,300,0);;"},
        {0, 1, 2, "1", ";"},
        {0, 1, 2, "-1", ";"},
        {0, 1, 50, "", "TELL 'more'"},
        {0, 1, 3, "", "TELL 3"},
        {0, 0, 2, "", ";"},
        {0, -1, 2, "", "CLOSE"},
        {0, 2, 1, "", ";"},
        {12, 1, 4, "Blue", "TELL 'combo'"},
        {0, 1, 4, "Green", "TELL 'combo'"},
    };
    // Asserted before the loop, since the loop indexes all three lists with one counter and would
    // run past the end of a shorter one.
    ASSERT_EQ(events.size(), std::size(expected));
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].wt, 12) << i;
        EXPECT_EQ(events[i].ln, 0) << i;
        EXPECT_EQ(events[i].rn, expected[i].rn) << i;
        EXPECT_EQ(events[i].mn, expected[i].mn) << i;
        EXPECT_EQ(events[i].bn, expected[i].bn) << i;
        EXPECT_EQ(events[i].st, expected[i].st) << i;
        EXPECT_EQ(lines[i], expected[i].line) << i;
    }
    events.clear();
    RibbonBarModel::choose_gallery_line(3, "part.mod", "TELL 'third'");
    ASSERT_EQ(events.size(), 1u);
    // -2 marks the gallery, with the line number in bn and the text in st. The command entered is
    // the line's action with a fixed piece put in front of it.
    EXPECT_EQ(events[0].mn, -2);
    EXPECT_EQ(events[0].bn, 3);
    EXPECT_EQ(events[0].st, "part.mod");
    EXPECT_EQ(lines.back(), "polling t=400;;TELL 'third'");
}

TEST_F(Ribbon, DisabledItemsAndCheckStatesSurviveARebuild) {
    FakeView view;
    ribbon_bar().set_view(&view);
    kiro_ribbon_load(file("tools.xml", kTools));
    kiro_ribbon_freeze(0, 1, true);   // page Id 1, item 1
    // The first argument is the page's position counted from 0 and the second the item's Id, so
    // this checks item 2 on the first page.
    kiro_ribbon_set_check(0, 2, 1);
    kiro_ribbon_freeze(1, 0, true);   // the whole page Id 2
    EXPECT_EQ(kiro_ribbon_set_labels(false), 1);  // rebuilds from the file
    EXPECT_GE(view.rebuilds, 2);
    // The rebuild makes new items, so the states must be kept by page and item and not by command
    // id. The ids are looked up again here for the same reason.
    EXPECT_FALSE(ribbon_bar().enabled(command_of(1, 1)));
    EXPECT_TRUE(ribbon_bar().checked(command_of(1, 2)));
    EXPECT_FALSE(ribbon_bar().enabled(command_of(2, 1)));
    EXPECT_TRUE(ribbon_bar().enabled(command_of(1, 3)));
    // Using a disabled item returns 0 and posts no event.
    EXPECT_EQ(ribbon_bar().use(command_of(1, 1)), 0);
    EXPECT_TRUE(events.empty());

    // A disabled page disables the entries of its drop-down buttons.
    kiro_ribbon_freeze(0, 0, true);
    const RibbonItem *arc = ribbon_bar().item(command_of(1, 3));
    // The entry was not frozen itself. It follows its page, so releasing the page is enough to
    // enable it again.
    EXPECT_FALSE(ribbon_bar().enabled(arc->entries[0]));
    kiro_ribbon_freeze(0, 0, false);
    EXPECT_TRUE(ribbon_bar().enabled(arc->entries[0]));

    OutputCapture out;
    // Messages count pages from 1 while the argument counts from 0, so position 2 is reported as
    // page 3. The call with -1 gives no message, which leaves two lines for three calls.
    kiro_ribbon_set_check(2, 7, 1);
    kiro_ribbon_set_check(1, 9, 1);
    kiro_ribbon_set_check(-1, 9, 1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(W)RibbonPage 3 not found", "(W)RibbonButton 9 in page 2 not found"}));

    // The statement loading the same file again keeps the states; another
    // file starts a new ribbon.
    kiro_ribbon_freeze(0, 1, true);
    // The operation is left at its default, and with a file set that means loading it.
    RibbonRequest load;
    load.file = kiro_current_description();
    EXPECT_EQ(kiro_ribbon_request(load), 1);
    EXPECT_FALSE(ribbon_bar().enabled(command_of(1, 1)));
    EXPECT_TRUE(ribbon_bar().checked(command_of(1, 2)));
    // The content is the same and just the path differs, which shows that the file name decides
    // whether the states are kept.
    load.file = file("other.xml", kTools);
    EXPECT_EQ(kiro_ribbon_request(load), 1);
    EXPECT_TRUE(ribbon_bar().enabled(command_of(1, 1)));
    EXPECT_FALSE(ribbon_bar().checked(command_of(1, 2)));
}

TEST_F(Ribbon, ClearingTheRibbonGivesEveryCommandIdBack) {
    kiro_ribbon_load(file("tools.xml", kTools));
    // Makes sure a fair number of ids is really in use, as the two comparisons of free counts
    // would also hold for a ribbon that had taken none.
    EXPECT_GT(ribbon_bar().command_ids().size(), 10u);
    EXPECT_EQ(dynamic_command_ids().free_count(), free_ids - ribbon_bar().command_ids().size());
    kiro_ribbon_hide();
    // If an id were lost here, every load would use up a little more of the shared pool.
    EXPECT_EQ(dynamic_command_ids().free_count(), free_ids);
    EXPECT_FALSE(ribbon_bar().has_content());
    // With no ribbon loaded there is nothing to rebuild, and the call reports that by returning 0.
    EXPECT_EQ(kiro_ribbon_set_labels(true), 0);
}

TEST_F(Ribbon, RibbonDebugSwitchesTheDumpOnForGood) {
    const std::string path = file("d.xml", ribbon(page(3, "Home", "<RibbonGroup Label=\"Draw\" Caption=\"c\">"
                                                            "<RibbonButton Id=\"4\" Type=\"4\" Command=\"TELL 1\">"
                                                            "<ImageButton Label=\"Line\" Size=\"big\"/>"
                                                            "</RibbonButton></RibbonGroup>")));
    // An attribute missing from the file is still listed, with nothing after the colon, as the
    // image line shows.
    const std::vector<std::string> dump = {"",
                                           "RibbonPage Id is: 3",
                                           "RibbonPage TabLabel is: Home",
                                           "    RibbonGroup Label is: Draw",
                                           "    RibbonGroup CaptionMode is: c",
                                           "    RibbonButton Id is: 4",
                                           "    RibbonButton Type is: 4",
                                           "    RibbonButton command is: TELL 1",
                                           "    ImageButton Size is: big",
                                           "    ImageButton Label is: Line",
                                           "    ImageButton image is: "};
    {
        // The quiet load has to come first, because the dump cannot be switched off again. The
        // braces end this capture before the next one begins.
        OutputCapture out;
        kiro_ribbon_load(path);
        EXPECT_TRUE(out.lines().empty());
    }
    setenv("RIBBON_DEBUG", "yes", 1);
    {
        OutputCapture out;
        kiro_ribbon_load(path);
        EXPECT_EQ(out.lines(), dump);
    }
    unsetenv("RIBBON_DEBUG");
    OutputCapture out;
    kiro_ribbon_load(path);
    // The variable is no longer set, yet the dump is the same as before: once switched on, it does
    // not depend on the environment any more.
    EXPECT_EQ(out.lines(), dump);
}

TEST_F(Ribbon, TheStatementsOperationsReachTheBuilders) {
    const std::string path = file("tools.xml", kTools);
    RibbonRequest r;
    r.file = path;
    EXPECT_EQ(kiro_ribbon_request(r), 1);
    // A fresh request for each operation, so that a file or position left from the previous one
    // cannot influence the next.
    r = RibbonRequest();
    // Operation 4 writes the current description to save_file. The copy is read back to show that
    // it is complete, with both pages, and the ribbon goes on using the original path.
    r.operation = 4;
    r.save_file = (folder / "copy.xml").string();
    EXPECT_EQ(kiro_ribbon_request(r), 1);
    KiroPtr copy;
    std::string message;
    ASSERT_TRUE(kiro_read_file(r.save_file, &copy, &message)) << message;
    EXPECT_EQ(copy->first("RibbonBar")->count("RibbonPage"), 2);
    EXPECT_EQ(kiro_current_description(), path);
    r = RibbonRequest();
    // Operation 9 removes the page at the given position, counted from 0, so "View" goes and
    // "Home" stays.
    r.operation = 9;
    r.position = 1;
    EXPECT_EQ(kiro_ribbon_request(r), 1);
    EXPECT_EQ(page_labels(), std::vector<std::string>{"Home"});
    r = RibbonRequest();
    // Operation 14 sets a check state: the position picks the page, button the item's Id and state
    // the new value.
    r.operation = 14;
    r.position = 0;
    r.button = 2;
    r.state = 1;
    kiro_ribbon_request(r);
    EXPECT_TRUE(ribbon_bar().checked(command_of(1, 2)));
}

}  // namespace

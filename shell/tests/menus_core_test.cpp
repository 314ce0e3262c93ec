// The menu models built from the kernel's entries, the label syntax, the
// check states, and the toolbar and status-bar rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/controls/command_states.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/controls/menu_model.h"
#include "shell/core/bars/toolbar_rules.h"

namespace {

// Flat lists of entries are built into menu trees and compared as short texts; check marks,
// toolbar buttons, tab order, docking edges and disabled ids are tested after them. Entries packs
// a list into words and a text pool, build_menu_bar_model or build_popup_model turns that into
// nodes, and shape and bar_shape write the nodes out. The toolbar tests follow command ids from
// add to release, and the last two tests check that a disabled state does not outlive the id's
// owner.
struct Entry {
    int value;
    std::string label, command;
};

// The entries laid out as the menu layer lays them out: texts in one pool,
// command positions 1-based.
class Entries {
public:
    explicit Entries(const std::vector<Entry> &entries) {
        for (const Entry &e : entries) {
            int32_t w[kMenuEntryWords] = {e.value, 0, 0, 0, 0};
            // An empty text leaves its position and length at 0, so a length of 0 means there is
            // none.
            if (!e.label.empty()) {
                w[kMenuEntryTextPosition] = int32_t(pool_.size());
                w[kMenuEntryTextLength] = int32_t(e.label.size());
                pool_ += e.label;
            }
            if (!e.command.empty()) {
                // With an empty pool, the label "Open" and the command "do" give label position 0,
                // length 4, and command position 5, length 2: the label counts from 0, the command
                // from 1.
                w[kMenuEntryCommandPosition] = int32_t(pool_.size()) + 1;
                w[kMenuEntryCommandLength] = int32_t(e.command.size());
                pool_ += e.command;
            }
            words_.insert(words_.end(), w, w + kMenuEntryWords);
        }
        // The pointers are taken after the loop because appending to pool_ or words_ can move
        // their storage.
        set_.count = int(entries.size());
        set_.text_pool = pool_.data();
        set_.words = words_.data();
    }
    // The set points into this object, which must live until the build is done. A temporary
    // Entries in the call lasts just that long; the tests read the finished MenuBuild afterwards,
    // so its texts cannot depend on the pool.
    const MenuEntrySet &set() const { return set_; }

private:
    std::string pool_;
    std::vector<int32_t> words_;
    MenuEntrySet set_;
};

// A menu written out: labels, "-" separators, "T:" titles, "!" greyed,
// "=command" when the item runs one, submenus in brackets.
std::string shape(const MenuNode &m) {
    std::string out;
    for (const MenuNode &c : m.children) {
        if (!out.empty()) out += ' ';
        switch (c.kind) {
        case MenuNode::Kind::kSeparator: out += '-'; break;
        case MenuNode::Kind::kTitle: out += "T:" + c.label; break;
        case MenuNode::Kind::kSubmenu: out += c.label + "[" + shape(c) + "]"; break;
        case MenuNode::Kind::kItem:
            // The runs flag and the command text are separate: an item that runs an empty command
            // is written "Copy=", one that runs nothing "Close".
            out += (c.enabled ? "" : "!") + c.label + (c.runs ? "=" + c.command : "");
            break;
        }
    }
    return out;
}

std::string bar_shape(const MenuBuild &b) {
    std::string out;
    // A menu without entries still writes its label, colon and space, which is why the window list
    // case ends in "Window*: ".
    for (const MenuNode &m : b.menus) out += (out.empty() ? "" : " | ") + m.label + (m.window_list ? "*" : "") + ": " + shape(m);
    return out;
}

TEST(MenuLabels, AcceleratorImageAndCheckStateAreTakenApart) {
    struct Case {
        const char *label, *caption, *accelerator, *icon, *check;
    } cases[] = {
        {"Open^Ctrl+O", "Open", "Ctrl+O", "", ""},
        {"Grid#ON", "Grid", "", "", "on"},
        {"Grid#Off", "Grid", "", "", "off"},
        {"Snap#chk[3]", "Snap", "", "", "chk[3]"},
        {"Save@icons/save.ico", "Save", "", "icons/save.ico", ""},
        // An image wins over a check state, whose "#" stays in the text.
        {"Fix#on@fix.bmp", "Fix#on", "", "fix.bmp", ""},
        {"Plain", "Plain", "", "", ""},
        {"Cut^Ctrl+X#on", "Cut", "Ctrl+X", "", "on"},
    };
    for (const Case &c : cases) {
        // The parts are independent: "Cut^Ctrl+X#on" yields a caption, an accelerator and a check
        // state. ON and Off come out in lower case, while a variable reference such as chk[3] is
        // kept for MenuToggles to look up.
        const MenuLabel l = parse_menu_label(c.label);
        EXPECT_EQ(l.caption, c.caption) << c.label;
        EXPECT_EQ(l.accelerator, c.accelerator) << c.label;
        EXPECT_EQ(l.icon, c.icon) << c.label;
        EXPECT_EQ(l.check, c.check) << c.label;
    }
}

// Code 0 with a text opens a top-level menu, but inside a submenu it adds a heading; without a
// text it closes the submenu. A negative code such as -5 opens a submenu. -888 greys its item, and
// -999 puts a separator on both sides of a labelled item or a single one when the label is empty,
// which gives the two dashes between Paste and Cut.
TEST(MenuBarModel, EntriesBecomeMenusItemsSubmenusAndSeparators) {
    struct Case {
        const char *what;
        std::vector<Entry> entries;
        const char *shape;
    } cases[] = {
        {"a menu with a command item and one without",
         {{0, "File", ""}, {1, "Open^Ctrl+O", "do open"}, {1, "Close", ""}},
         "File: Open^Ctrl+O=do open Close"},
        {"greyed items, framed items and a bare separator",
         {{0, "Edit", ""}, {-888, "Undo", ""}, {-999, "Paste", "paste"}, {-999, "", ""}, {2, "Cut", "cut"}},
         "Edit: !Undo - Paste=paste - - Cut=cut"},
        {"a submenu with its heading, closed by a code 0",
         {{0, "View", ""}, {-5, "Zoom", ""}, {0, "Zooms", ""}, {1, "In", "zoom in"}, {0, "", ""}, {1, "Redraw", "r"}},
         "View: Zoom[Zooms - In=zoom in] Redraw=r"},
        {"a heading directly before a closing code 0 gets no separator",
         {{0, "View", ""}, {-5, "Zoom", ""}, {0, "Only", ""}, {0, "", ""}, {1, "Redraw", "r"}},
         "View: Zoom[Only] Redraw=r"},
        {"code 999 makes its menu the window list",
         {{0, "Tools", ""}, {1, "Line", "lines"}, {0, "Window", ""}, {999, "", ""}},
         "Tools: Line=lines | Window*: "},
        {"entries before the first menu have no menu to go into",
         {{1, "Lost", "x"}, {0, "First", ""}, {1, "Kept", "y"}},
         "First: Kept=y"},
    };
    for (const Case &c : cases) {
        const Entries e(c.entries);
        const MenuBuild b = build_menu_bar_model(e.set(), 0);
        EXPECT_FALSE(b.too_many) << c.what;
        EXPECT_EQ(bar_shape(b), c.shape) << c.what;
    }
}

TEST(MenuBarModel, TheSixtyFifthTopLevelMenuStopsTheBuildAndKeepsTheRest) {
    std::vector<Entry> entries;
    for (int m = 1; m <= 65; ++m) entries.push_back({0, "M" + std::to_string(m), ""});
    const MenuBuild b = build_menu_bar_model(Entries(entries).set(), 0);
    EXPECT_TRUE(b.too_many);
    // M65 is the entry that sets too_many; the 64 menus built before it stay usable.
    ASSERT_EQ(b.menus.size(), 64u);
    EXPECT_EQ(b.menus.back().label, "M64");
    // Submenus take slots as well, and so do the menus of a bar appended
    // to: 62 top-level menus and one submenu fill the bar behind one menu.
    entries.resize(62);
    // The submenu goes in right after M1, so it hangs in the first menu and its closing code 0
    // comes before M2.
    entries.insert(entries.begin() + 1, {{-1, "Sub", ""}, {1, "in", "x"}, {0, "", ""}});
    // One menu already on the bar, 62 top-level menus and one submenu make exactly 64 slots.
    EXPECT_FALSE(build_menu_bar_model(Entries(entries).set(), 1).too_many);
    const MenuBuild full = build_menu_bar_model(Entries(entries).set(), 2);
    EXPECT_TRUE(full.too_many);
    // With two menus already on the bar the same list needs 65 slots. The last top-level menu,
    // M62, finds no room, and 61 remain.
    EXPECT_EQ(full.menus.size(), 61u);
    EXPECT_EQ(shape(full.menus[0]), "Sub[in=x]");
}

// A popup has a single root menu, so a code 0 after the first entry closes the open submenu and
// starts no new menu; its text, here "Hidden", is not shown. In the nested case two such entries
// close B and then A, and "top" lands in the root. Ignoring the title also drops the separator
// that follows it. Unlike on the bar, a labelled -999 adds nothing.
TEST(PopupModel, TitlesSubmenusAndSeparators) {
    struct Case {
        const char *what;
        std::vector<Entry> entries;
        bool ignore_title;
        const char *shape;
    } cases[] = {
        {"a title and two items", {{0, "Edit", ""}, {1, "Cut", "cut"}, {2, "Copy", ""}}, false,
         "T:Edit - Cut=cut Copy="},
        {"POPUP_IGNORE_TITLE", {{0, "Edit", ""}, {1, "Cut", "cut"}}, true, "Cut=cut"},
        {"two submenus hang in the root menu; the second title is not shown",
         {{0, "Top", ""}, {-1, "A", ""}, {1, "a1", "x"}, {0, "Hidden", ""}, {-2, "B", ""}, {2, "b1", "y"}}, false,
         "T:Top - A[a1=x] B[b1=y]"},
        {"a separator only without a label; greyed items",
         {{0, "T", ""}, {-999, "", ""}, {-999, "label", ""}, {-888, "Off", "z"}}, false, "T:T - - !Off=z"},
        {"nested submenus come back to the root",
         {{0, "T", ""}, {-1, "A", ""}, {-2, "B", ""}, {1, "deep", "d"}, {0, "", ""}, {0, "", ""}, {3, "top", "t"}},
         false, "T:T - A[B[deep=d]] top=t"},
    };
    for (const Case &c : cases) {
        const MenuBuild b = build_popup_model(Entries(c.entries).set(), c.ignore_title);
        ASSERT_EQ(b.menus.size(), 1u);
        EXPECT_FALSE(b.too_many) << c.what;
        EXPECT_EQ(shape(b.menus[0]), c.shape) << c.what;
    }
}

TEST(PopupModel, TheSeventeenthSubmenuIsTakenAndTheNextTitleStops) {
    std::vector<Entry> entries{{0, "T", ""}};
    for (int s = 1; s <= 17; ++s) {
        entries.push_back({-s, "S" + std::to_string(s), ""});
        entries.push_back({1, "i", "c"});
        entries.push_back({0, "", ""});
    }
    // The closing code 0 of the 17th submenu is overwritten, so the list ends inside that submenu
    // and the entry that would hit the limit does not occur.
    entries.back() = {1, "last", "l"};
    MenuBuild b = build_popup_model(Entries(entries).set(), true);
    EXPECT_FALSE(b.too_many);
    EXPECT_EQ(b.menus[0].children.size(), 17u);
    // The kind-0 entry after the 17th submenu stops the building; the
    // menu so far stays.
    entries.back() = {0, "", ""};
    entries.push_back({1, "after", "a"});
    b = build_popup_model(Entries(entries).set(), true);
    EXPECT_TRUE(b.too_many);
    EXPECT_EQ(b.menus[0].children.size(), 17u);
    // shape walks the submenus too, so this shows that the later item was not put anywhere in the
    // tree.
    EXPECT_EQ(shape(b.menus[0]).find("after"), std::string::npos);
}

TEST(MenuToggles, OnAndOffFlipAndVariablesAreReadAndWritten) {
    // The keys are name and index: the reference chk[3] reads "chk:3", and the bare name grid
    // reads index 0.
    std::map<std::string, std::string> vars{{"chk:3", "on"}, {"grid:0", "maybe"}};
    const MenuToggles::Reader read = [&](const std::string &n, int i) { return vars[n + ":" + std::to_string(i)]; };
    const MenuToggles::Writer write = [&](const std::string &n, int i, const std::string &v) {
        vars[n + ":" + std::to_string(i)] = v;
    };
    MenuToggles t;
    t.set(40001, parse_menu_label("Grid#ON").check);
    t.set(40002, "chk[3]");
    t.set(40003, "grid");
    EXPECT_EQ(t.mark(40001, read), 1);
    // A plain on or off is kept in the toggles themselves; no variable is written for 40001.
    t.flip(40001, read, write);
    EXPECT_EQ(t.mark(40001, read), 0);
    EXPECT_EQ(t.mark(40002, read), 1);
    t.flip(40002, read, write);
    EXPECT_EQ(vars["chk:3"], "off");
    EXPECT_EQ(t.mark(40002, read), -1);  // a reference not "on" leaves the mark
    t.flip(40003, read, write);          // neither on nor off: set on
    EXPECT_EQ(vars["grid:0"], "on");
    // mark gives 1 for on and 0 for a plain off; -1 means leave the mark as it is, and -2 that the
    // id was never set.
    EXPECT_EQ(t.mark(40004, read), -2);
    std::string name;
    int index = 0;
    // The index must be a number, so chk[x] is no indexed name.
    EXPECT_FALSE(parse_indexed_name("chk[x]", &name, &index));
    EXPECT_TRUE(parse_indexed_name("chk[12]", &name, &index));
    EXPECT_EQ(name, "chk");
    EXPECT_EQ(index, 12);
}

// The release callback has no state of its own, so the ids it gets land in this global, in order
// of release. A test that reads the list has to clear it first.
std::vector<int> g_released;
void release(int id) { g_released.push_back(id); }

TEST(ToolbarButtonsRules, ClicksModesTextsAndIdsReleasedOnce) {
    g_released.clear();
    ToolbarButtons t;
    t.add(1, 42048, ToolbarButtons::Kind::kBarButton, release);
    t.add(2, 42047, ToolbarButtons::Kind::kSeparator, release);
    t.add(3, 42046, ToolbarButtons::Kind::kHosted, release);
    // The sign of a control number is dropped for lookups: this button is found below as number 4.
    t.add(-4, 42045, ToolbarButtons::Kind::kBarButton, release);
    EXPECT_EQ(g_released, std::vector<int>{42047});  // a separator keeps no id
    bool runs = true;
    EXPECT_EQ(t.click(1, false, &runs), "");
    EXPECT_FALSE(runs);  // no text yet
    t.set_text(1, "first");
    t.set_text(1, "LINES;A (0,0,0),(1,1,0);;");
    EXPECT_EQ(t.click(1, false, &runs), "LINES;A (0,0,0),(1,1,0);;");
    EXPECT_TRUE(runs);
    // With the second argument true the polling prefix is put before the button's text; the stored
    // text itself is unchanged.
    EXPECT_EQ(t.click(1, true, &runs), "polling t=50;;LINES;A (0,0,0),(1,1,0);;");
    // Mode 0 disables the button and mode 1 enables it again.
    t.set_mode(1, 0);
    t.click(1, false, &runs);
    EXPECT_FALSE(runs);
    t.set_mode(1, 1);
    t.click(1, false, &runs);
    EXPECT_TRUE(runs);
    t.set_text(3, "hosted");
    t.click(3, false, &runs);
    EXPECT_FALSE(runs);  // a hosted control reports its own events
    EXPECT_EQ(t.command_id(4), 42045);
    EXPECT_EQ(t.command_id(3), 42046);
    t.remove(1, release);
    // Removing twice must not release twice: an id handed back after it went to another control
    // would be taken from its new owner. The list below shows each of the four ids once.
    t.remove(1, release);
    t.remove_all(release);
    t.remove_all(release);
    EXPECT_EQ(g_released, (std::vector<int>{42047, 42048, 42045, 42046}));
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(t.command_id(1), 0);
}

TEST(ToolbarButtonsRules, DropDownChoiceQueuesOneCommandWithTheButtonsEvent) {
    ToolbarButtons t;
    t.add(1, 42048, ToolbarButtons::Kind::kBarButton, nullptr);
    t.add(2, 42047, ToolbarButtons::Kind::kBarButton, nullptr);  // no text of its own
    t.add(3, 42046, ToolbarButtons::Kind::kHosted, nullptr);
    t.add(4, 42045, ToolbarButtons::Kind::kSeparator, nullptr);
    t.add(5, 42044, ToolbarButtons::Kind::kBarButton, nullptr);
    t.set_text(1, "TELL 'own'");
    t.set_text(3, "hosted");
    t.set_text(5, "TELL 'off'");
    t.set_mode(5, 0);
    // Three inputs have to be told apart: a pointer to a command, a pointer to an empty text (an
    // entry without a command, which falls back to the button's text) and null (the menu was
    // dismissed).
    const std::string line = "LINES;A (0,0,0),(3,3,0);;", none;
    struct Case {
        int control;
        const std::string *chosen;
        bool queued;
        const char *text;
    } cases[] = {
        {1, &line, true, "LINES;A (0,0,0),(3,3,0);;"},  // the entry's own command
        {-1, &line, true, "LINES;A (0,0,0),(3,3,0);;"},  // control numbers by absolute value
        {1, &none, true, "TELL 'own'"},                  // an entry without one: the button's text
        {1, nullptr, false, ""},                          // dismissed: nothing runs
        {2, &none, false, ""},                            // nothing to run at all
        {2, &line, true, "LINES;A (0,0,0),(3,3,0);;"},
        {0, &line, false, ""},                            // no button
        {9, &line, false, ""},                            // unknown
        {3, &line, false, ""},                            // a hosted control
        {4, &line, false, ""},                            // a separator
        {5, &line, false, ""},                            // disabled
    };
    for (const Case &c : cases) {
        // Each case starts with a fresh command whose text is already filled, so a match shows
        // that the text was replaced and not appended to.
        QueuedCommand q;
        q.text = "earlier";
        EXPECT_EQ(t.menu_closed(c.control, c.chosen, 7, &q), c.queued) << c.control;
        if (!c.queued) {
            EXPECT_EQ(q.flag, 0) << c.control;
            continue;
        }
        EXPECT_EQ(q.flag, 1);
        EXPECT_EQ(q.panel, 7);
        EXPECT_EQ(q.button, c.control < 0 ? -c.control : c.control);
        EXPECT_EQ(q.text, c.text) << c.control;
    }
    t.set_mode(5, 1);

    // The queued command runs once: the button's event first, then the
    // text; a command that queues another while it runs keeps that one.
    QueuedCommand q;
    ASSERT_TRUE(t.menu_closed(1, &line, 7, &q));
    std::vector<std::string> done;
    const auto post = [&](int panel, int button) { done.push_back(std::to_string(panel) + "/" + std::to_string(button)); };
    const auto run = [&](const std::string &text) {
        done.push_back(text);
        // The size is 2 just during the first run, after its event and its text, so exactly one
        // more command is queued from inside the running one.
        if (done.size() == 2) t.menu_closed(1, &none, 8, &q);
    };
    run_queued_command(&q, post, run);
    EXPECT_EQ(done, (std::vector<std::string>{"7/1", line}));
    // The queue has to be emptied before the text runs; clearing it afterwards would lose the
    // command queued meanwhile.
    EXPECT_EQ(q.flag, 1);
    EXPECT_EQ(q.panel, 8);
    run_queued_command(&q, post, run);
    // Nothing is queued any more, so this third call adds neither an event nor a text.
    run_queued_command(&q, post, run);
    EXPECT_EQ(done, (std::vector<std::string>{"7/1", line, "8/1", "TELL 'own'"}));
    t.remove_all(nullptr);
}

TEST(ToolbarRules, TabAndShiftTabGoRoundTheFocusableEntries) {
    // Entries 0 and 3 take the focus; 1 and 2 are labels or empty slots.
    const auto focusable = [](int e) { return e == 0 || e == 3; };
    struct Case {
        int from;
        bool backwards;
        int to;
    } cases[] = {{0, true, 3}, {3, false, 0}, {0, false, 3}, {3, true, 0}, {1, false, 3}, {2, true, 0}, {7, false, -1}};
    // The search starts beside the given entry and wraps round: backwards from 0 it goes to 3,
    // forwards from 3 to 0. An entry outside the list, 7 of 4, gives -1.
    for (const Case &c : cases) EXPECT_EQ(next_tab_entry(4, c.from, c.backwards, focusable), c.to) << c.from;
    EXPECT_EQ(next_tab_entry(1, 0, false, focusable), -1);  // alone: nowhere else to go
    // With no focusable entry the walk must end after one round instead of going on for ever.
    EXPECT_EQ(next_tab_entry(4, 0, false, [](int) { return false; }), -1);
    EXPECT_TRUE(tab_list_kind(6));
    EXPECT_FALSE(tab_list_kind(5));  // a label
    EXPECT_FALSE(tab_list_kind(4));  // a bar button
}

TEST(ToolbarRules, DockEdgesTransparencyAndStatusBar) {
    const std::vector<DockedToolbar> bars{
        {kAlignTop, false, 0, 20, 300, 50},   {kAlignTop, false, 300, 20, 500, 120},
        {kAlignLeft, false, 0, 130, 40, 400}, {kAlignLeft, true, 0, 130, 90, 400},
        {kAlignRight, false, 700, 130, 740, 400}, {kAlignRight, false, 660, 130, 700, 400},
    };
    // The edge is the one farthest into the window: at the top the larger bottom of 50 and 120, at
    // the right the smaller left side of 700 and 660. An edge without bars gives -1.
    EXPECT_EQ(toolbars_edge(bars, kAlignTop), 120);
    EXPECT_EQ(toolbars_edge(bars, kAlignLeft), 40);  // the floating one does not count
    EXPECT_EQ(toolbars_edge(bars, kAlignRight), 660);
    EXPECT_EQ(toolbars_edge(bars, kAlignBottom), -1);
    EXPECT_EQ(toolbars_edge(bars, 0x0800), -1);
    EXPECT_EQ(transparency_colour(""), 0xFF00FFu);
    EXPECT_EQ(transparency_colour("#FF0000"), 0x0000FFu);
    // Red ends up in the lowest byte: red 00, green 80 and blue C0 become 0xC08000.
    EXPECT_EQ(transparency_colour("#0080C0"), 0xC08000u);
    std::string icon, text;
    split_icon_text("run.ico#Run", &icon, &text);
    EXPECT_EQ(icon + "|" + text, "run.ico|Run");
    // The last # is the one that splits, so a # inside the file name survives.
    split_icon_text("a#b#c", &icon, &text);
    EXPECT_EQ(icon + "|" + text, "a#b|c");
    split_icon_text("plain.bmp", &icon, &text);
    EXPECT_EQ(icon + "|" + text, "plain.bmp|");
    // With 999 the two sizes decide: 20, 100 is vertical and 100, 20 is not. With 110 the result
    // is vertical even for 100, 20.
    EXPECT_TRUE(status_slider_vertical(999, 20, 100));
    EXPECT_FALSE(status_slider_vertical(999, 100, 20));
    EXPECT_TRUE(status_slider_vertical(110, 100, 20));
    // Each number is padded to ten characters with two decimals, so the columns keep their places
    // as the values change.
    EXPECT_EQ(status_coordinates_text(1, -2.5, 300), "      1.00,     -2.50,    300.00");
}

}  // namespace

TEST(DisabledCommandTable, ToolbarsShareItAndAnIdLeavesItWithItsButton) {
    // The table is declared before the bars that get its address, so it is destroyed after them.
    DisabledCommands table;
    ToolbarButtons a(&table), b(&table);
    a.add(1, 42010, ToolbarButtons::Kind::kBarButton, nullptr);
    b.add(1, 42011, ToolbarButtons::Kind::kBarButton, nullptr);
    a.set_text(1, "a");
    b.set_text(1, "b");
    a.set_mode(1, 0);
    EXPECT_TRUE(table.disabled(42010));
    EXPECT_TRUE(a.disabled(1));
    EXPECT_FALSE(b.disabled(1));  // the same control number on another bar
    // The frame's own entry for an id (a menu item's or the status bar's
    // state operation) stops the toolbar's click as well.
    table.disable(42011, 1);
    bool runs = true;
    b.click(1, false, &runs);
    EXPECT_FALSE(runs);
    table.enable(42011);
    EXPECT_EQ(b.click(1, false, &runs), "b");
    EXPECT_TRUE(runs);
    a.set_mode(9, 0);  // an unknown number enters nothing
    // The one entry left is 42010, disabled through the first bar; 42011 was enabled again above.
    EXPECT_EQ(table.size(), 1u);
    a.remove(1, nullptr);
    // The entry leaves with the button. If it stayed, the next control to receive that id would
    // start out disabled.
    EXPECT_EQ(table.size(), 0u);
    b.set_mode(1, 0);
    b.remove_all(nullptr);
    EXPECT_FALSE(table.disabled(42011));
}

// The pool hands out the last released id first, so the next control is sure to meet whatever
// state the former owner left. Release therefore has to clear the disabled entry as well.
TEST(DisabledCommandTable, AnIdGivenBackToThePoolComesBackEnabled) {
    DynamicCommandIdPool &pool = dynamic_command_ids();
    const int id = pool.Allocate();
    disabled_commands().disable(id, -7);  // a status-bar control disabled
    EXPECT_TRUE(disabled_commands().disabled(id));
    pool.Release(id);
    EXPECT_FALSE(disabled_commands().disabled(id));
    EXPECT_EQ(pool.Allocate(), id);  // the next control gets the same id
    EXPECT_FALSE(disabled_commands().disabled(id));
    // The pool is not local to this test, so the id goes back for later users.
    pool.Release(id);
}

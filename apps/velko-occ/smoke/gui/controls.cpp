// velko_gui_smoke's scenarios of the controls of dialog bars: combos, spin
// edits, lists, trees and grids posting their values; radio and group
// boxes, scroll bars, multicolumn combos and window hooks.
#include <wx/aui/framemanager.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/velko-occ/smoke/gui/scenarios.h"
#include "apps/velko-occ/smoke/gui/steps.h"
#include "apps/velko-occ/smoke/smoke_support.h"
#include "apps/velko-occ/window_layer.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/panel_table.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/window_table.h"
#include "platform/event_loop.h"
#include "shell/command_line.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/list_extent_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/tree_boxes_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/folder_dialog.h"
#include "shell/wx/dialogs/history_dialog.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/wx/testing/shell_wx_probes.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_tabs.h"
#include "shell/wx/frame/ribbon_view.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/wx/frame/window_menu.h"
#include "shell/wx/panels/panel_grids_wx.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/windowed_app.h"

namespace gui_scenario {

// The value controls and the grid of a dialog bar: Enter with a typed text
// in the editable combo posts RN -1 and the text; the spin edit's up arrow
// from 5 posts RN 1 and 6; the grid shows its cells a, b / c, d, reads them
// back as a,b;c,d and a click on row 2, column 1 posts WT 14 with LN 2, RN
// 1; a script's Grid calls reach the same grid.
void values(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    // Taken before the panel, its controls and the grid exist, and compared again after PANEL off.
    // A statement that makes controls must come after this line, or the count at the end would not
    // cover it.
    const size_t free_ids = dynamic_command_ids().free_count();
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "STRINGS S1[3], S2[4]");
    // The strings are filled before the panel is opened, because lines of vals.tab name S1 and S3
    // as the source of the combo's entries and the slider's numbers.
    smoke_type_line(frame, "S1[1] = 'one'");
    smoke_type_line(frame, "S1[2] = 'two'");
    smoke_type_line(frame, "S1[3] = 'three'");
    smoke_type_line(frame, "STRINGS S3[4]");
    // Maximum 20 and start 5 are what the slider is later checked against; one key step from there
    // must give 6.
    smoke_type_line(frame, "S3[1] = '0'; S3[2] = '20'; S3[3] = '5'; S3[4] = '1'");
    smoke_type_line(frame, "PANEL panel=5, pin=-17, unit=10, columns=34, row=40, title='Values'");
    smoke_type_line(frame, "OPTIONS panel=5, file=vals");
    // Typed statements take effect while the event loop runs, so the panel is polled for. A
    // button's view has a null window until the control is made, which makes the pointer itself
    // the sign of readiness.
    if (!smoke_wait_for([&] {
                  return panels.control_view(5, 1).window && panels.control_view(5, 2).window &&
                         panels.control_view(5, 3).window;
              }))
        smoke_fail("the panel's combo, spin edit and list box were not made: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "GRIDVIEW on, id=1, panel=5, x=10, y=240, width=260, height=110, style=1");
    smoke_type_line(frame, "GRIDVIEW add, id=1, column=1, title='A'");
    smoke_type_line(frame, "GRIDVIEW add, id=1, column=2, title='B'");
    smoke_type_line(frame, "GRIDVIEW add, id=1, row=1, title='r1'");
    smoke_type_line(frame, "GRIDVIEW add, id=1, row=2, title='r2'");
    // Statements count columns and rows from 1 and wxGrid counts from 0, with the row first:
    // column=2, row=1 here is GetCellValue(0, 1) below.
    smoke_type_line(frame, "GRIDVIEW set, id=1, column=1, row=1, text='a'");
    smoke_type_line(frame, "GRIDVIEW set, id=1, column=2, row=1, text='b'");
    smoke_type_line(frame, "GRIDVIEW set, id=1, column=1, row=2, text='c'");
    smoke_type_line(frame, "GRIDVIEW set, id=1, column=2, row=2, text='d'");
    wxGrid *grid = nullptr;
    // The wait ends on "d", the text of the last statement typed. Once it shows, the statements
    // before it have been carried out too, so the other cells and the titles can be tested below
    // without waiting again. The lambda also leaves the grid's pointer in grid for the rest of the
    // scenario.
    if (!smoke_wait_for([&] {
                  grid = wx_panel_grids().grid(1);
                  return grid && grid->GetNumberRows() == 2 && grid->GetNumberCols() == 2 && grid->GetCellValue(1, 1) == "d";
              }))
        smoke_fail("the grid does not show two rows and two columns: [" + smoke_message_text(frame) + "]");
    if (!grid->IsShownOnScreen() || grid->GetCellValue(0, 0) != "a" || grid->GetColLabelValue(1) != "B" ||
        grid->GetRowLabelValue(1) != "r2")
        smoke_fail("the grid's cells or titles are not the ones set");
    auto *combo = dynamic_cast<wxComboBox *>(panels.control_view(5, 1).window);
    if (!combo || combo->GetCount() != 3 || combo->GetString(2) != "three")
        smoke_fail("button 1 is not the combo of S1");
    if (!dynamic_cast<wxListBox *>(panels.control_view(5, 3).window)) smoke_fail("button 3 is not a list box");
    smoke_pump(300);
    smoke_save_screen("values_panel.png");
    // The docked panel is as wide as its 34 columns of 10 pixels ask.
    {
        // 34 columns times unit 10 gives the 340. The test is for less than that, so a bar which
        // the docking layout makes wider still passes.
        wxWindow *bar = wx_panel_shell().bar_window(5);
        if (!bar || bar->GetClientSize().x < 340)
            smoke_fail("the values panel is " + std::to_string(bar ? bar->GetClientSize().x : 0) +
                       " pixels wide, not the 340 its columns ask");
    }
    // The tree and the edit field of lines with the usual colour pair (0, 1)
    // keep the desktop's light ground, not the graphics window's black.
    for (int button : {4, 7}) {
        wxWindow *w = wx_panel_shell().control_view(5, button).window;
        if (!w) smoke_fail("button " + std::to_string(button) + " of the values panel was not made");
        // The three channels are summed and compared with 384, the middle of the range: a light
        // grey of 240, 240, 240 gives 720 and passes, black gives 0 and fails. This leaves room
        // for different desktop themes.
        const wxColour ground = w->GetBackgroundColour();
        if (ground.Red() + ground.Green() + ground.Blue() < 3 * 128)
            smoke_fail("button " + std::to_string(button) + " of the values panel is drawn on a dark ground");
    }

    // The grid read back by the statement and by the shell's call.
    smoke_type_line(frame, "GRIDVIEW fetch=S2[1], id=1, column=-1, row=-1");
    smoke_type_line(frame, "TELL 'cells', S2[1], S2[2], S2[3], S2[4]");
    smoke_expect_message(frame, "cells a b c d", "GRIDVIEW fetch did not read a, b, c, d");
    // The two characters are the separators between cells of a row and between rows, in that
    // order, hence a,b;c,d.
    if (panels.grid_cell(1, -1, -1, ',', ';') != "a,b;c,d")
        smoke_fail("the grid reads back " + panels.grid_cell(1, -1, -1, ',', ';'));

    // Enter with a text that is no entry.
    combo->SetFocus();
    smoke_pump(100);
    wxUIActionSimulator sim;
    // The text must differ from one, two and three: RN -1 is the answer for a text that is not in
    // the list.
    sim.Text("abc");
    smoke_pump(100);
    sim.Char(WXK_RETURN);
    smoke_pump(200);
    smoke_type_line(frame, "TELL 'combo', RN, ST");
    smoke_expect_message(frame, "combo -1 abc", "Enter in the combo did not post -1 and abc");
    // Down takes the first entry, Up from there wraps to the last; neither
    // posts.
    combo->SetFocus();
    smoke_pump(100);
    // The count so far is kept as the base, since the Enter above may already have printed the
    // command's text. Comparing with zero would blame the arrow keys for it.
    const size_t posted = count_of(smoke_message_text(frame), "combo command");
    sim.Char(WXK_DOWN);
    smoke_pump(100);
    // wxComboBox counts entries from 0, so 0 is "one" and the 2 expected after Up is "three", the
    // last of the three.
    if (combo->GetSelection() != 0) smoke_fail("Down did not choose the first entry");
    sim.Char(WXK_UP);
    smoke_pump(200);
    if (combo->GetSelection() != 2) smoke_fail("Up from the first entry did not wrap to the last");
    if (count_of(smoke_message_text(frame), "combo command") != posted)
        smoke_fail("Up or Down ran the combo's command");

    // The spin edit's up arrow: the right half of its arrows ("-" then "+").
    wxWindow *spin = panels.control_view(5, 2).window;
    // The spin edit is a window holding a text field and a pair of arrows as children. They are
    // told apart by type, so the search does not depend on the order in which they were made.
    wxSpinButton *arrows = nullptr;
    wxTextCtrl *field = nullptr;
    for (wxWindow *child : spin->GetChildren()) {
        if (auto *a = dynamic_cast<wxSpinButton *>(child)) arrows = a;
        if (auto *t = dynamic_cast<wxTextCtrl *>(child)) field = t;
    }
    if (!arrows || !field || field->GetValue() != "5") smoke_fail("the spin edit does not show 5 beside its arrows");
    const wxRect up = arrows->GetScreenRect();
    // Three quarters of the width is the middle of the right half: with arrows 40 pixels wide the
    // click lands 30 pixels in, on "+" and well away from "-".
    click_at(wxPoint(up.x + up.width * 3 / 4, up.y + up.height / 2));
    smoke_type_line(frame, "TELL 'spin', RN, ST");
    // RN carries the direction of the step and ST the new value, 5 + 1.
    smoke_expect_message(frame, "spin 1 6", "the spin's up arrow did not post 1 and 6");
    if (field->GetValue() != "6") smoke_fail("the spin edit does not show 6");

    // A click on row 2, column 1 of the grid.
    const wxRect cell = grid->CellToRect(1, 0);
    const wxPoint inside = grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
    click_at(grid->GetGridWindow()->ClientToScreen(inside));
    smoke_type_line(frame, "TELL 'grid', WT, LN, RN, ST");
    // LN is the row and RN the column, both from 1, and ST the text of the cell: row 2, column 1
    // holds c.
    smoke_expect_message(frame, "grid 14 2 1 c", "the click on cell 2, 1 did not post WT 14, LN 2, RN 1");
    smoke_pump(200);
    smoke_save_screen("values_clicked.png");

    // A check-box column: "1 " checks, "10" changes nothing, a click
    // unchecks it and posts the finished edit (WT 15) after the selection.
    smoke_type_line(frame, "GRIDVIEW add, id=1, column=3, title='C', type=2");
    smoke_type_line(frame, "GRIDVIEW set, id=1, column=3, row=1, text='1 '");
    // Were this text taken by its first character, or stored as it stands, the fetch below would
    // still begin with 1. The wait therefore looks at what follows the 1 as well.
    smoke_type_line(frame, "GRIDVIEW set, id=1, column=3, row=1, text='10'");
    smoke_type_line(frame, "GRIDVIEW fetch=S2[1], id=1, column=3, row=1");
    smoke_type_line(frame, "TELL 'check', S2[1]");
    // "check 1" is also the beginning of "check 10", so finding the first is not enough; the
    // second must be absent before the cell counts as read back right.
    if (!smoke_wait_for([&] {
                  const std::string m = smoke_message_text(frame);
                  return m.find("check 1") != std::string::npos && m.find("check 10") == std::string::npos;
              }))
        smoke_fail("the check cell does not read back 1: [" + smoke_message_text(frame) + "]");
    smoke_pump(200);
    const wxRect box_cell = grid->CellToRect(0, 2);
    click_at(grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(box_cell.GetPosition() + wxPoint(box_cell.width / 2, box_cell.height / 2))));
    // The selection's event comes first and the finished edit's event after it. TELL shows the
    // values the last one left, so WT 15 also proves the order; LN 1 and RN 3 are the cell, and -1
    // stands for unchecked.
    smoke_type_line(frame, "TELL 'edited', WT, LN, RN, ST");
    smoke_expect_message(frame, "edited 15 1 3 -1", "the click on the check cell did not post WT 15 with -1");
    smoke_pump(200);
    smoke_save_screen("values_check.png");

    // The tree from its definition file: Parts, Bolts under it, M8 under
    // Bolts; a click on the leaf posts its event and runs its command file.
    auto *tree = dynamic_cast<wxTreeCtrl *>(panels.control_view(5, 4).window);
    if (!tree) smoke_fail("button 4 is not a tree view: [" + smoke_message_text(frame) + "]");
    // One cookie serves all three calls: GetFirstChild starts it afresh, and no later sibling is
    // asked for.
    wxTreeItemIdValue cookie;
    const wxTreeItemId parts = tree->GetFirstChild(tree->GetRootItem(), cookie);
    if (!parts.IsOk() || tree->GetItemText(parts) != "Parts") smoke_fail("the tree's top node is not Parts");
    const wxTreeItemId bolts = tree->GetFirstChild(parts, cookie);
    if (!bolts.IsOk() || tree->GetItemText(bolts) != "Bolts") smoke_fail("the node under Parts is not Bolts");
    const wxTreeItemId m8 = tree->GetFirstChild(bolts, cookie);
    // parts.dat gives this node the label std#M8, and the tree must show what follows the # sign.
    if (!m8.IsOk() || tree->GetItemText(m8) != "M8")
        smoke_fail("the node under Bolts is not M8 (its label was std#M8)");
    // The 3 is the node's own number, the first field of its line in parts.dat. The path is built
    // from the labels as shown, with a slash after the last one too.
    if (wx_panel_trees().path(handle_of_window(tree), 3) != "Parts/Bolts/M8/")
        smoke_fail("the leaf's path is not Parts/Bolts/M8/");
    // GetBoundingRect fails for an item hidden in a closed branch, so every level is opened first
    // and the tree is given time to lay itself out.
    tree->ExpandAll();
    smoke_pump(200);
    wxRect leaf;
    // With true as the last argument the rectangle covers the label alone and not the full row, so
    // its centre is sure to be on the text.
    if (!tree->GetBoundingRect(m8, leaf, true)) smoke_fail("the leaf is not shown");
    click_at(tree->ClientToScreen(wxPoint(leaf.x + leaf.width / 2, leaf.y + leaf.height / 2)));
    smoke_expect_message(frame, "leaf ran", "the click on the leaf did not run its command file");
    smoke_type_line(frame, "TELL 'tree', LN, RN, BN, ST");
    // LN is the node's number, RN the count of its children, BN the button of the tree in the
    // panel and ST the label.
    smoke_expect_message(frame, "tree 3 0 4 M8", "the leaf's event is not node 3, no children, button 4, M8");
    smoke_pump(200);
    smoke_save_screen("values_tree.png");

    // A click on the list box's second row posts WT 6 with row 2; Shift and
    // a click on the third writes rows 2 and 3 to the list's file.
    // (The list's file is bound directly: LIST's callback= word is refused
    // by the statement's parser.)
    GUI_set_button_file(5, 3, std::string(std::getenv("VELKO_HOME")) + "/picked.txt");
    auto *box = dynamic_cast<wxListBox *>(panels.control_view(5, 3).window);
    if (box->GetCount() < 3) smoke_fail("the list box does not show its file's three lines");
    // An estimate used to step into a row, not to find one. A client area 90 pixels high gives 30;
    // one of less than 3 pixels would give 0, and 10 is taken instead.
    const int row_height = box->GetClientSize().y / 3 > 0 ? box->GetClientSize().y / 3 : 10;
    // The rows are as high as the client area shows three of them.
    auto row_point = [&](int row) {
        // The first y at which HitTest names the row is its top edge. The click goes a quarter of
        // the estimated height lower, 7 pixels for an estimate of 30, so that it does not sit on
        // the border between two rows. Rows count from 0 here.
        for (int y = 1; y < box->GetClientSize().y; ++y)
            if (box->HitTest(wxPoint(10, y)) == row) return box->ClientToScreen(wxPoint(10, y + row_height / 4));
        smoke_fail("row " + std::to_string(row) + " of the list box is not shown");
        return wxPoint();
    };
    click_at(row_point(1));
    smoke_type_line(frame, "TELL 'list', WT, RN, BN, ST");
    smoke_expect_message(frame, "list 6 2 3 second",
                         "the click on the list's second row did not post WT 6, RN 2, BN 3");
    {
        wxUIActionSimulator keys;
        // The point is worked out and the mouse moved before Shift goes down, so that the key is
        // held for the click alone. The pumps let each change of the key reach the program before
        // the next event, and the release keeps Shift out of the text typed later.
        const wxPoint third = row_point(2);
        keys.MouseMove(third);
        smoke_pump(100);
        keys.KeyDown(WXK_SHIFT);
        smoke_pump(50);
        keys.MouseClick();
        smoke_pump(100);
        keys.KeyUp(WXK_SHIFT);
        smoke_pump(200);
    }
    std::string picked;
    // The file is opened anew at each poll, and a missing file counts as not written yet. The
    // fread is an argument of assign and so has finished before the buffer is copied; its result
    // limits the copy to the bytes read. What was last read stays in picked for the failure text.
    if (!smoke_wait_for([&] {
                  FILE *f = std::fopen("picked.txt", "r");
                  if (!f) return false;
                  char buffer[256] = {};
                  picked.assign(buffer, std::fread(buffer, 1, sizeof buffer - 1, f));
                  std::fclose(f);
                  return picked == "second\nthird\n";
              }))
        smoke_fail("Shift and a click did not write rows 2 and 3 to the list's file: [" + picked + "] [" + smoke_message_text(frame) + "]");

    // The password field: Enter posts an empty text, FETCH reads the
    // password.
    auto *secret = dynamic_cast<wxTextCtrl *>(panels.control_view(5, 7).window);
    // Both texts come from '?pass@password' in vals.tab: the part before the @ is the value, the
    // part after it the hint.
    if (!secret || secret->GetValue() != "pass" || secret->GetHint() != "password")
        smoke_fail("button 7 is not the password field with its hint");
    secret->SetFocus();
    // Selecting everything makes the typed text replace "pass"; without it the field would hold
    // both and the fetch below could not give plain hunter2.
    secret->SelectAll();
    smoke_pump(100);
    {
        wxUIActionSimulator keys;
        keys.Text("hunter2");
        smoke_pump(100);
        keys.Char(WXK_RETURN);
        smoke_pump(200);
    }
    smoke_expect_message(frame, "edit command", "Enter in the password field did not run its command");
    // The brackets make an empty ST visible: the expected line is "edit 7 []", while a leaked
    // password would stand between them.
    smoke_type_line(frame, "TELL 'edit', BN, '[' // ST // ']'");
    smoke_type_line(frame, "STRINGS S4");
    smoke_type_line(frame, "FETCH panel=5, button=7, text=S4");
    smoke_type_line(frame, "TELL 'fetched', S4");
    smoke_expect_message(frame, "fetched hunter2", "FETCH did not read the password");
    // No wait is needed for this line: it was asked for before "fetched hunter2", which has
    // already been seen.
    if (smoke_message_text(frame).find("edit 7 []") == std::string::npos)
        smoke_fail("the password field's event carried a text: [" + smoke_message_text(frame) + "]");

    // The slider from 5: one step right posts 6 and runs its command; set
    // by a statement it posts nothing.
    auto *slider = dynamic_cast<wxSlider *>(panels.control_view(5, 6).window);
    // The numbers are those of S3. The start value was set by the panel and not by the user, so it
    // must not have run the command; the count of exactly 1 further down would show it if it had.
    if (!slider || slider->GetValue() != 5 || slider->GetMax() != 20)
        smoke_fail("button 6 is not the slider at 5 of 0..20");
    slider->SetFocus();
    smoke_pump(100);
    {
        wxUIActionSimulator keys;
        keys.Char(WXK_RIGHT);
        smoke_pump(200);
    }
    smoke_type_line(frame, "TELL 'slider', RN, ST");
    smoke_expect_message(frame, "slider 6 6", "the slider's step did not post 6");
    if (count_of(smoke_message_text(frame), "slider command") != 1) smoke_fail("the slider's command did not run once");

    // The rich edit shows its RTF file's runs; INSERT appends another file.
    auto *rich = dynamic_cast<wxRichTextCtrl *>(panels.control_view(5, 5).window);
    // The paragraph mark of the RTF text counts as one newline in GetValue.
    if (!rich || rich->GetValue() != "Plain Bold red\nsecond line")
        smoke_fail("button 5 does not show the RTF file's text: [" + (rich ? rich->GetValue().ToStdString() : "") + "]");
    wxRichTextAttr bold, plain;
    // Positions count characters from 0: "Plain " takes 0 to 5, so 7 is the o of Bold and 1 the l
    // of Plain. Both are tested, because a control that made everything bold would pass the first
    // test alone.
    if (!rich->GetStyle(7, bold) || bold.GetFontWeight() != wxFONTWEIGHT_BOLD || !rich->GetStyle(1, plain) ||
        plain.GetFontWeight() == wxFONTWEIGHT_BOLD)
        smoke_fail("the rich edit's Bold is not bold beside plain text");
    smoke_type_line(frame, "INSERT panel=5, button=5, rtf=more.rtf, append");
    // more.rtf has no paragraph mark, so its text continues the last line with neither blank nor
    // newline between.
    if (!smoke_wait_for([&] { return rich->GetValue() == "Plain Bold red\nsecond lineappended"; }))
        smoke_fail("INSERT rtf= did not append the second file: [" + rich->GetValue().ToStdString() + "]");
    smoke_pump(200);
    smoke_save_screen("values_rich.png");

    // A script's calls reach the grid of the window.
    smoke_type_line(frame, "PYTHON cells");
    // cells.py first sets column 2 of row 1 to zz and then prints what it fetches from the same
    // cell, so this line proves both directions. The test of the widget after it proves that the
    // change is also on the screen.
    smoke_expect_message(frame, "script reads zz", "the script's Grid calls did not reach the grid");
    if (grid->GetCellValue(0, 1) != "zz") smoke_fail("the script's cell text is not shown");

    // Off: the bar goes with its grid, and every id goes back.
    smoke_type_line(frame, "PANEL off, panel=5");
    // Once this holds, the pointers taken above to the grid, combo, slider and other controls of
    // the panel refer to windows that are gone and must not be used again.
    if (!smoke_wait_for([&] { return panels.bar_window(5) == nullptr && !wx_panel_grids().has(1); }))
        smoke_fail("PANEL off left the bar or its grid");
    if (dynamic_command_ids().free_count() != free_ids)
        smoke_fail("the controls' and grid's ids did not return to the pool");
    smoke_end_program(frame);
}

namespace {

// A hook that notes the order in which hooks see a click.
class OrderHook : public WindowHook {
public:
    // The hook keeps the pointer and not a copy of the text, so the string has to outlive the
    // hook. In frames it is declared before the hooks and is therefore destroyed after them.
    OrderHook(std::string *seen, char name) {
        Bind(wxEVT_LEFT_DOWN, [seen, name](wxMouseEvent &e) {
            *seen += name;
            // Skip hands the click on to the next handler. Without it the newest hook would
            // swallow the click, and the text would stop after one letter.
            e.Skip();
        });
    }
};

}  // namespace

// Radio and group boxes, a scroll bar, the multicolumn combos and the
// window hooks of a panel.
void frames(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    const size_t free_ids = dynamic_command_ids().free_count();
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "STRINGS S3[4], S4[3], S5[3], S6[3], S7[2], S8[1], S9[2]");
    smoke_type_line(frame, "S3[1] = '0'; S3[2] = '20'; S3[3] = '5'; S3[4] = '4'");
    smoke_type_line(frame, "S4[1] = 'small'; S4[2] = 'medium'; S4[3] = 'large'");
    // The entries are of unequal length on purpose: the drop-down has three columns, and a shorter
    // entry repeats its last cell, so 'b1,b2' is shown and posted as b1,b2,b2.
    smoke_type_line(frame, "S5[1] = 'a1,a2,a3'; S5[2] = 'b1,b2'; S5[3] = 'c1'");
    smoke_type_line(frame, "S6[1] = '50'; S6[2] = '50'; S6[3] = '50'");
    // A leading @ marks an entry as checked and is not part of its text: the grid must show "1"
    // and "Red" for the first one.
    smoke_type_line(frame, "S7[1] = '@Red'; S7[2] = 'Green'");
    smoke_type_line(frame, "S8[1] = 'dot.bmp'; S9[1] = '@Ink#1'; S9[2] = 'Paper'");
    smoke_type_line(frame, "PANEL panel=6, pin=-17, unit=10, columns=40, row=34, title='Frames'");
    smoke_type_line(frame, "OPTIONS panel=6, file=frm");
    if (!smoke_wait_for([&] {
                  for (int b = 1; b <= 8; ++b)
                      if (!panels.control_view(6, b).window) return false;
                  return true;
              }))
        smoke_fail("the panel's controls were not all made: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);

    // The column of radio items: equal rows below the header, 2 apart.
    wxWindow *column = panels.control_view(6, 1).window;
    std::vector<wxRadioButton *> items;
    for (wxWindow *child : column->GetChildren())
        if (auto *item = dynamic_cast<wxRadioButton *>(child)) items.push_back(item);
    if (items.size() != 3) smoke_fail("the radio box does not hold three items");
    // The header takes half a character's height and the rest is divided by 3. With a character
    // height of 16 and a client height of 98, the header is 8 and a row 30: the items stand at y
    // 8, 38 and 68, each 28 high. The whole-number division must match that of the layout, since
    // positions are compared exactly.
    const int header = column->GetCharHeight() / 2, row = (column->GetClientSize().y - header) / 3;
    for (int k = 0; k < 3; ++k)
        if (items[size_t(k)]->GetPosition() != wxPoint(2, header + k * row) ||
            items[size_t(k)]->GetSize().y != row - 2)
            smoke_fail("radio item " + std::to_string(k + 1) + " is not in its row");
    if (!items[0]->GetValue()) smoke_fail("the first radio item is not checked");
    click_at(centre_of(items[1]));
    smoke_type_line(frame, "TELL 'radio', RN, ST");
    smoke_expect_message(frame, "radio 0 2", "the second radio item did not post 2");
    // The row of radio items: equal columns.
    wxWindow *across = panels.control_view(6, 2).window;
    std::vector<wxWindow *> row_items;
    for (wxWindow *child : across->GetChildren())
        if (dynamic_cast<wxRadioButton *>(child)) row_items.push_back(child);
    // The 8 pixels taken off are the margin at each end and the two gaps, 2 pixels apiece. A
    // client width of 200 gives w = 64; the third item then starts at 2 + 2 * 66 = 134 and ends at
    // 198.
    const int w = (across->GetClientSize().x - 2 * 3 - 2) / 3;
    if (row_items.size() != 3 || row_items[2]->GetPosition().x != 2 + 2 * (w + 2) || row_items[2]->GetSize().x != w)
        smoke_fail("the radio row's items are not in equal columns");
    auto *group = dynamic_cast<wxStaticBox *>(panels.control_view(6, 3).window);
    // The table's text is 'Options#r'; the # and what follows must not appear in the label.
    if (!group || group->GetLabel() != "Options") smoke_fail("the group box does not show Options");

    // The scroll bar: the statement's position posts nothing, a click does.
    auto *bar = dynamic_cast<wxScrollBar *>(panels.control_view(6, 4).window);
    if (!bar || bar->GetThumbPosition() != 5 || bar->GetThumbSize() != 4)
        smoke_fail("the scroll bar is not at 5 with a thumb of 4");
    const wxRect track = bar->GetScreenRect();
    // The point is 4 pixels inside the right end of the bar, away from the thumb at 5.
    click_at(wxPoint(track.x + track.width - 4, track.y + track.height / 2));
    smoke_pump(300);
    // How far one click moves the thumb depends on the toolkit and its theme. The position is
    // therefore read from the bar and expected in both RN and ST; all that is asked of it is that
    // it is no longer 5.
    const int moved = bar->GetThumbPosition();
    smoke_type_line(frame, "TELL 'scroll', RN, ST");
    const std::string scrolled = "scroll " + std::to_string(moved) + " " + std::to_string(moved);
    if (moved == 5 || !smoke_wait_for([&] { return smoke_message_text(frame).find(scrolled) != std::string::npos; }))
        smoke_fail("the scroll bar's click did not post its new position " + scrolled + ": [" + smoke_message_text(frame) + "]");
    // At least one run is asked for, not exactly one, as a single click may move the bar in
    // several steps.
    if (count_of(smoke_message_text(frame), "scroll command") < 1) smoke_fail("the scroll bar's command did not run");

    // The combo of cells: a row is chosen from its drop-down.
    auto *cells = dynamic_cast<wxComboCtrl *>(panels.control_view(6, 5).window);
    if (!cells) smoke_fail("button 5 is not a combo of cells");
    // The list is opened before it is looked at, since it needs a place on the screen for the
    // click and the saved picture. The pump gives the popup time to appear.
    cells->Popup();
    smoke_pump(300);
    auto *list = dynamic_cast<wxListView *>(cells->GetPopupControl()->GetControl());
    if (!list || list->GetItemCount() != 3 || list->GetColumnCount() != 3 || list->GetItemText(1, 2) != "b2")
        smoke_fail("the drop-down does not show the entries' cells (b1 | b2 | b2)");
    smoke_save_screen("frames_cells.png");
    wxRect second;
    list->GetItemRect(1, second);
    click_at(list->ClientToScreen(wxPoint(second.x + 20, second.y + second.height / 2)));
    smoke_type_line(frame, "TELL 'cells', RN, ST");
    smoke_expect_message(frame, "cells 2 b1,b2,b2", "choosing row 2 did not post 2 and b1,b2,b2");
    // The closed combo shows the first cell of the chosen row, while the event above carried all
    // of them.
    if (cells->GetValue() != "b1" || cells->IsPopupShown())
        smoke_fail("the combo does not show b1 with its list closed");

    // The check-and-text combo: the text chooses, the check keeps it open.
    auto *checks = dynamic_cast<wxComboCtrl *>(panels.control_view(6, 6).window);
    if (!checks) smoke_fail("button 6 is not a multicolumn combo");
    checks->Popup();
    smoke_pump(300);
    auto *grid = dynamic_cast<wxGrid *>(checks->GetPopupControl()->GetControl());
    if (!grid || grid->GetNumberRows() != 2 || grid->GetCellValue(0, 0) != "1" || grid->GetCellValue(0, 1) != "Red")
        smoke_fail("the drop-down grid does not show Red checked");
    // Captures grid by reference and takes wxGrid's row and column from 0. The drop-down must be
    // open when it is called, or there is nothing on the screen to hit.
    const auto click_cell = [&](int r, int c) {
        const wxRect cell = grid->CellToRect(r, c);
        click_at(grid->GetGridWindow()->ClientToScreen(
            grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2))));
    };
    // Column 0 holds the checks and column 1 the texts; this is the check of Green, which was not
    // set at the start.
    click_cell(1, 0);
    smoke_pump(200);
    if (!checks->IsPopupShown() || grid->GetCellValue(1, 0) != "1") smoke_fail("a check closed the drop-down");
    // Keys typed into the open drop-down stop there (the grid handed them
    // to its parent, which gave them back: the program ran out of stack).
    {
        wxUIActionSimulator sim;
        grid->SetFocus();
        sim.Text("xy");
        smoke_pump(200);
    }
    checks->Dismiss();
    smoke_pump(200);
    smoke_type_line(frame, "TELL 'check', LN, RN, ST");
    // LN tells the two kinds of event apart: 0 for a changed check, with its new state in ST, and
    // 1 for a chosen text, with the text in ST. RN is the row from 1 in both.
    smoke_expect_message(frame, "check 0 2 1", "the check of row 2 did not post 1");
    checks->Popup();
    smoke_pump(300);
    smoke_save_screen("frames_checks.png");
    click_cell(0, 1);
    smoke_type_line(frame, "TELL 'chosen', LN, RN, ST");
    smoke_expect_message(frame, "chosen 1 1 Red", "choosing Red did not post 1, 1, Red");
    if (checks->GetValue() != "Red" || checks->IsPopupShown())
        smoke_fail("the combo does not show Red with its list closed");

    // The image combo: its rows show the image.
    auto *images = dynamic_cast<wxComboCtrl *>(panels.control_view(6, 7).window);
    if (!images) smoke_fail("button 7 is not a multicolumn combo");
    images->Popup();
    smoke_pump(400);
    auto *image_grid = dynamic_cast<wxGrid *>(images->GetPopupControl()->GetControl());
    // Here column 0 is the check, 1 the image and 2 the text. '@Ink#1' names image 1, which the
    // cell holds as 0; 'Paper' names none and its cell holds 65. A row must be at least 16 high to
    // show dot.bmp, a picture of 16 by 16.
    if (!image_grid || image_grid->GetCellValue(0, 1) != "0" || image_grid->GetCellValue(1, 1) != "65" ||
        image_grid->GetRowSize(0) < 16 || image_grid->GetCellValue(0, 2) != "Ink" || image_grid->GetColSize(2) < 100)
        smoke_fail("the image combo's rows do not point at their images, or its text column is narrow: " +
                   std::to_string(image_grid ? image_grid->GetColSize(2) : 0));
    smoke_save_screen("frames_images.png");
    // A right click in the list goes to the grid, then the hook closes it.
    {
        const wxRect cell = image_grid->CellToRect(0, 2);
        wxUIActionSimulator sim;
        sim.MouseMove(image_grid->GetGridWindow()->ClientToScreen(
            image_grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(4, cell.height / 2))));
        smoke_pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        smoke_pump(300);
    }
    if (images->IsPopupShown()) smoke_fail("a right click in the drop-down did not close it");

    // Hooks: the newest sees a click first; one leaves from the middle; the
    // window's end takes the rest off.
    auto *target = new wxWindow(column->GetParent(), wxID_ANY, wxPoint(220, 200), wxSize(50, 40));
    target->SetBackgroundColour(*wxBLUE);
    std::string seen;
    // The window's own handler adds its letter after those of the hooks, which shows where the
    // window stands in the order.
    target->Bind(wxEVT_LEFT_DOWN, [&seen](wxMouseEvent &e) {
        seen += 'w';
        e.Skip();
    });
    auto a = std::make_unique<OrderHook>(&seen, 'a');
    auto b = std::make_unique<OrderHook>(&seen, 'b');
    auto c = std::make_unique<OrderHook>(&seen, 'c');
    // Hooked in the order a, b, c, so c is the newest and the click has to pass c, b, a and then
    // the window: "cbaw".
    a->HookWindow(target);
    b->HookWindow(target);
    c->HookWindow(target);
    smoke_pump(200);
    click_at(centre_of(target));
    if (seen != "cbaw") smoke_fail("the hooks saw the click as " + seen + ", not newest first and before the window");
    // A null window takes the hook off the one it is on. It is the middle hook that leaves, as
    // this is the case in which both of its neighbours have to be joined.
    b->HookWindow(nullptr);
    seen.clear();
    // A second press soon after the first would arrive as wxEVT_LEFT_DCLICK, which neither the
    // hooks nor the window listen for here, and seen would stay empty.
    smoke_pump(800);  // not a double click
    click_at(centre_of(target));
    if (seen != "caw") smoke_fail("after the middle hook left they saw " + seen);
    // The chain closed over the gap: the newest leads to the oldest, the
    // hook that left is on no window.
    if (c->next() != static_cast<HookLink *>(a.get()) || a->next() || b->hooked())
        smoke_fail("the middle hook's leaving did not close the chain");
    // The hooks outlive the window here, held by their unique pointers. They must notice its end
    // by themselves, for nobody calls HookWindow(nullptr) on them; the pump lets the destruction
    // finish before they are asked.
    target->Destroy();
    smoke_pump(200);
    if (a->hooked() || c->hooked()) smoke_fail("hooks stayed on a window that went");

    // The tree's nodes show their icons: one file read once, a branch
    // with its second image while expanded.
    auto *tree = dynamic_cast<wxTreeCtrl *>(panels.control_view(6, 8).window);
    if (!tree) smoke_fail("button 8 is not a tree");
    wxTreeItemIdValue cookie;
    const wxTreeItemId parts = tree->GetFirstChild(tree->GetRootItem(), cookie);
    // Each step asks for a child only if the one before was found, so a missing node at any level
    // leaves m8 invalid and is reported by the single test below.
    const wxTreeItemId bolts = parts.IsOk() ? tree->GetFirstChild(parts, cookie) : wxTreeItemId();
    const wxTreeItemId m8 = bolts.IsOk() ? tree->GetFirstChild(bolts, cookie) : wxTreeItemId();
    // The three nodes name images four times but just two different files, so a count above 2
    // would mean that a file was loaded again.
    if (!m8.IsOk() || !tree->GetImageList() || tree->GetImageList()->GetImageCount() != 2)
        smoke_fail("the tree does not hold its three nodes with two images");
    // Images are numbered in the order they are first named: dot.bmp is 0 and ring.bmp 1. Bolts
    // names both, the first for its closed state and the second for its expanded one.
    if (tree->GetItemImage(parts) != 0 || tree->GetItemImage(bolts) != 0 ||
        tree->GetItemImage(bolts, wxTreeItemIcon_Expanded) != 1 || tree->GetItemImage(m8) != 1)
        smoke_fail("the nodes do not show their images");
    smoke_pump(200);
    smoke_save_screen("frames_tree.png");

    // A grid row added with the header word shows no title beside it.
    smoke_type_line(frame, "GRIDVIEW on, id=2, panel=6, x=150, y=250, width=120, height=100, style=1");
    smoke_type_line(frame, "GRIDVIEW add, id=2, column=1, title='A'");
    smoke_type_line(frame, "GRIDVIEW add, id=2, row=1, title='r1', header");
    smoke_type_line(frame, "GRIDVIEW add, id=2, row=2, title='r2'");
    wxGrid *rows = nullptr;
    // The same pattern as with the first grid: the number of rows reaches 2 with the last
    // statement, after which the titles can be read.
    if (!smoke_wait_for([&] {
                  rows = wx_panel_grids().grid(2);
                  return rows && rows->GetNumberRows() == 2;
              }))
        smoke_fail("the second grid does not show two rows: [" + smoke_message_text(frame) + "]");
    if (rows->GetRowLabelValue(0) != "" || rows->GetRowLabelValue(1) != "r2")
        smoke_fail("the row added with the header word shows a title");
    smoke_pump(200);
    smoke_save_screen("frames_grid.png");

    // A list window floats in a bar of its own; a click on a row posts it
    // and writes it to the list's file.
    smoke_type_line(frame, "LIST w=3, file='rows.lst'");
    wxListBox *rows_box = nullptr;
    if (!smoke_wait_for([&] {
                  // The statement's windows count from 1 and list_window from 0, so w=3 is asked
                  // for as 2.
                  rows_box = dynamic_cast<wxListBox *>(wx_list_bars().list_window(2));
                  return rows_box && rows_box->GetCount() == 3 && rows_box->IsShownOnScreen();
              }))
        smoke_fail("LIST w=3 did not show a bar with three rows: [" + smoke_message_text(frame) + "]");
    // A second LIST for a window already shown gives that list the file to which clicked rows are
    // written.
    smoke_type_line(frame, "LIST w=3, l='picked.txt'");
    // Without a window manager nothing keeps the floating bar above the
    // main frame that typing raised.
    wxGetTopLevelParent(rows_box)->Raise();
    smoke_pump(300);
    {
        const wxRect at = rows_box->GetScreenRect();
        // The simulator clicks at screen coordinates, and a bar placed partly outside 1280 by 1024
        // could not be hit reliably. Testing this first names the real cause instead of a missing
        // event.
        if (!wxRect(0, 0, 1280, 1024).Contains(at))
            smoke_fail("the list bar lies off the screen at " + std::to_string(at.x) + "," + std::to_string(at.y) + " " + std::to_string(at.width) + "x" + std::to_string(at.height));
    }
    smoke_save_screen("frames_list.png");
    {
        const wxRect second = rows_box->GetScreenRect();
        // A row is taken to be a character's height plus 8 pixels, and the click goes one and a
        // half rows down. A character height of 17 gives 25 and a click at 37, which hits the
        // second row for any true row height from 19 to 37, borders aside.
        const int line = rows_box->GetCharHeight() + 8;
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(second.x + 20, second.y + line + line / 2));
        smoke_pump(150);
        sim.MouseClick();
        smoke_pump(300);
    }
    smoke_type_line(frame, "TELL 'listed', WT, LN, RN, ST");
    // LN is the number of the list window as the statement gives it, 3, and RN the row from 1.
    smoke_expect_message(frame, "listed 6 3 2 second", "the list row did not post WT 6, LN 3, RN 2");
    {
        std::FILE *f = std::fopen("picked.txt", "r");
        char got[64] = {};
        // A file that cannot be opened gives a length of 0, and the comparison then fails with
        // empty brackets. A plain click writes its one row, so nothing but "second" may be there.
        const size_t n = f ? std::fread(got, 1, sizeof got - 1, f) : 0;
        if (f) std::fclose(f);
        if (std::string(got, n) != "second\n") smoke_fail("the list's file holds [" + std::string(got, n) + "]");
    }
    // pos=1 places the new row after the first one, at index 1, and moves "second" and "third"
    // down; the count of 4 shows that none was replaced.
    smoke_type_line(frame, "LIST w=3, add='fourth', pos=1");
    smoke_type_line(frame, "LIST w=3, dump='shown.txt'");
    smoke_type_line(frame, "TYPE shown.txt");
    if (!smoke_wait_for([&] { return rows_box->GetCount() == 4 && rows_box->GetString(1) == "fourth"; }))
        smoke_fail("LIST add= did not put fourth second");
    smoke_type_line(frame, "LIST w=3, off");
    // rows_box points to a window that is gone once this holds.
    if (!smoke_wait_for([&] { return wx_list_bars().list_window(2) == nullptr; }))
        smoke_fail("LIST off left the list bar");

    smoke_type_line(frame, "PANEL off, panel=6");
    if (!smoke_wait_for([&] { return panels.bar_window(6) == nullptr; })) smoke_fail("PANEL off left the bar");
    // The comparison comes after both the list bar and the panel are closed, so an id still held
    // by either would show up here.
    if (dynamic_command_ids().free_count() != free_ids) smoke_fail("the controls' ids did not return to the pool");
    smoke_end_program(frame);
}

// Writes the files that the values scenario reads, under relative names, so they have to be in
// place in the working directory before its statements are typed. The expected texts and numbers
// in values are taken from here; a change on one side needs the same change on the other.
void setup_values() {
    // The first number of a line is the button by which the scenario asks for the control; the
    // lines need not be in that order, as 7 stands before 5. The quoted text gives the control its
    // content, such as the start value 5 in '5#0#10', and what follows the last colon is the
    // command to run, which may be empty.
    smoke_write("vals.tab", "1,1,1,14,3,0,1,127,'S1':TELL 'combo command'\n"
                            "2,1,6,14,3,0,1,211,'5#0#10':\n"
                            "3,1,11,14,6,0,1,505,'items.lst':\n"
                            "4,17,1,14,13,0,1,300,'parts':\n"
                            "7,17,15,14,3,0,1,6,'?pass@password':TELL 'edit command'\n"
                            "5,1,18,30,5,0,1,16,'notes.rtf':\n"
                            "6,1,36,14,3,0,1,10,'S3':TELL 'slider command'\n");
    // In RTF the blank after a control word ends the word and is not text, so the second line
    // begins with "second" and not with a blank. The blanks between the groups are text. The
    // braces limit bold to the one word that values tests.
    smoke_write("notes.rtf", "{\\rtf1{\\fonttbl{\\f0 Sans;}}{\\colortbl ;\\red200\\green0\\blue0;}"
                             "\\f0\\fs24 Plain {\\b Bold} {\\cf1 red}\\par second line}");
    smoke_write("more.rtf", "{\\rtf1 {\\i appended}}");
    // The fields are the node's number, its parent's number with 0 for the top, the label, and the
    // command file or - for none. Node 3 under node 2 under node 1 gives the path Parts/Bolts/M8/.
    smoke_write("parts.dat", "1,0,Parts,-\n2,1,Bolts,-\n3,2,std#M8,leaf.cmd\n");
    smoke_write("leaf.cmd", "TELL 'leaf ran'\n");
    // Three lines are needed: the scenario clicks the second and extends to the third, and the
    // first shows that rows not chosen stay out of the file.
    smoke_write("items.lst", "first\nsecond\nthird\n");
    smoke_write("cells.py", "Grid.setCell(id=1, column=2, row=1, text='zz')\nprint('script reads', Grid.fetch(1, 2, 1))\n");
}

// Writes the panel's table, the list's rows, the tree and the two pictures for the frames
// scenario. The table's buttons 1 to 8 are the ones frames waits for, and buttons 1 and 2 share
// the entries of S4 so that the same items are laid out once as a column and once as a row.
void setup_frames() {
    smoke_write("frm.tab", "1,1,1,14,10,0,1,29,'S4':TELL 'radio command'\n"
                           "2,16,1,21,4,0,1,39,'S4':\n"
                           "3,16,6,21,5,0,1,120,'Options#r':\n"
                           "4,1,12,20,2,0,1,410,'S3':TELL 'scroll command'\n"
                           "5,1,15,20,10,0,1,37,'S5#S6':TELL 'cells command'\n"
                           "6,1,18,20,8,0,0,67,'S7':\n"
                           "7,1,21,20,8,0,1,47,'S9#S8':\n"
                           "8,1,25,13,8,0,0,300,'tree':\n");
    smoke_write("rows.lst", "first\nsecond\nthird\n");
    // The fifth field names the node's image; two names joined by # are the images for the closed
    // and the expanded branch.
    smoke_write("tree.dat", "1,0,Parts,-,dot.bmp\n2,1,Bolts,-,dot.bmp#ring.bmp\n3,2,M8,-,ring.bmp\n");
    // Set before the scenario makes its tree, whose images are then tested; the 1 replaces any
    // value inherited from the environment.
    setenv("TREEVIEW_ICONS", "yes", 1);
    // wxImage needs the BMP handler both to write the files here and to read them. It takes
    // ownership of the handler, and the test keeps a second one from being added if one is already
    // there.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
    wxImage dot(16, 16);
    // The whole square is painted first and the figure over it, as each SetRGB overwrites what
    // lies beneath. A new wxImage would otherwise start out black.
    dot.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);
    dot.SetRGB(wxRect(3, 3, 10, 10), 0, 120, 0);
    wxImage ring(16, 16);
    ring.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);
    ring.SetRGB(wxRect(2, 2, 12, 12), 200, 0, 0);
    // The hole has the colour of the ground. The red square covers 2 to 13 and the hole 5 to 10,
    // which leaves a frame 3 pixels wide and a picture clearly different from dot.bmp on the saved
    // screens.
    ring.SetRGB(wxRect(5, 5, 6, 6), 255, 0, 255);
    if (!dot.SaveFile("dot.bmp", wxBITMAP_TYPE_BMP) || !ring.SaveFile("ring.bmp", wxBITMAP_TYPE_BMP))
        smoke_fail("cannot write the images");
}

}  // namespace gui_scenario

// velko_gui_smoke's scenario of tree and list bars: a tree's nodes frozen
// and thawed with the nodes under them, nodes selected by request, list
// bars and their close action.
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

// A tree's nodes frozen and thawed with the nodes under them, and nodes
// selected by request: the closed nodes above open, a silent request runs
// nothing, another chooses the node as a click would.
void trees(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    // The stages below build on each other: the count of leaf runs, the opened nodes and the typed
    // variables carry over, so a step moved or left out changes what later checks must expect.
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=7, pin=-17, unit=10, columns=24, row=20, title='Trees'");
    smoke_type_line(frame, "OPTIONS panel=7, file=trk");
    wxTreeCtrl *tree = nullptr;
    // The window is fetched anew on each try, since it may not exist yet; the cast turns a missing
    // or different control into null. Four nodes are the four rows of kit.dat, so a tree still
    // being filled does not pass.
    if (!smoke_wait_for([&] {
                  tree = dynamic_cast<wxTreeCtrl *>(panels.control_view(7, 1).window);
                  return tree && tree->GetCount() == 4;
              }))
        smoke_fail("the panel's tree with four nodes was not made: [" + smoke_message_text(frame) + "]");
    const WindowHandle key = handle_of_window(tree);
    wxTreeItemIdValue cookie;
    // Following first children goes down Parts, Bolts, M8, which are nodes 1, 2 and 3 of kit.dat;
    // node 4, Tools, stands beside Parts.
    const wxTreeItemId parts = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId bolts = tree->GetFirstChild(parts, cookie);
    const wxTreeItemId m8 = tree->GetFirstChild(bolts, cookie);
    // Counts the lines leaf.cmd has printed so far. The count is never reset, so the checks expect
    // running totals: 0 while frozen, 1 after the thaw, still 1 after the silent request, 2 after
    // POLLING.
    const auto leaf_runs = [&] {
        const std::string m = smoke_message_text(frame);
        size_t count = 0;
        for (size_t at = m.find("leaf ran"); at != std::string::npos; at = m.find("leaf ran", at + 1)) ++count;
        return count;
    };
    const auto click_node = [&](const wxTreeItemId &item) {
        wxRect r;
        // With true the rectangle covers only the label, so the click in its middle misses the
        // expand box. The call fails for a node that is not visible, so the nodes above it must be
        // open.
        if (!tree->GetBoundingRect(item, r, true)) smoke_fail("the node is not shown");
        click_at(tree->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
        // A command started by the click gets time to print. Without the wait, a check that
        // nothing ran could pass too early.
        smoke_pump(400);
    };

    smoke_type_line(frame, "FREEZE panel=7, button=1, node=2");
    // Node 3 is never named in the command; it must be disabled because it hangs under node 2.
    if (!smoke_wait_for([&] { return !wx_panel_trees().enabled(key, 2) && !wx_panel_trees().enabled(key, 3); }))
        smoke_fail("FREEZE node=2 did not disable Bolts and M8: [" + smoke_message_text(frame) + "]");
    // Node 1 is the parent and node 4 is outside the branch, so the freeze must spread neither
    // upwards nor sideways.
    if (!wx_panel_trees().enabled(key, 1) || !wx_panel_trees().enabled(key, 4))
        smoke_fail("FREEZE node=2 disabled other nodes");
    // M8 has to be on the screen for click_node(), and here it is reached by opening the tree
    // directly, not through the frozen nodes.
    tree->ExpandAll();
    smoke_pump(200);
    click_node(m8);
    // Both effects of a choice must be missing: the command's output and the selection.
    if (leaf_runs() != 0 || tree->GetSelection() == m8) smoke_fail("a click on the frozen leaf chose it");
    smoke_save_screen("trees_frozen.png");
    smoke_type_line(frame, "UNFREEZE panel=7, button=1, node=2");
    if (!smoke_wait_for([&] { return wx_panel_trees().enabled(key, 3); })) smoke_fail("UNFREEZE did not enable M8");
    // The tree is still expanded from the frozen stage, so the same click now differs only in the
    // node's state.
    click_node(m8);
    if (!smoke_wait_for([&] { return leaf_runs() == 1; }))
        smoke_fail("a click on the thawed leaf did not run its command: [" + smoke_message_text(frame) + "]");

    // A silent request opens the path and selects without running.
    tree->CollapseAll();
    smoke_pump(200);
    smoke_type_line(frame, "CLICK panel=7, button=1, select='Parts/Bolts/M8/', silent");
    if (!smoke_wait_for([&] { return tree->GetSelection() == m8; }))
        smoke_fail("CLICK select= did not select M8: [" + smoke_message_text(frame) + "]");
    // Both nodes were closed just before the request, so if they are open now, the request opened
    // them.
    if (!tree->IsExpanded(parts) || !tree->IsExpanded(bolts)) smoke_fail("the nodes above M8 did not open");
    // That something did not run can only be judged after giving it time to run, hence a fixed
    // wait in place of a condition.
    smoke_pump(300);
    if (leaf_runs() != 1) smoke_fail("the silent request ran the leaf's command");
    smoke_save_screen("trees_selected.png");
    // '$4' picks the node by its number in kit.dat, where 4 is Tools. Without the word silent the
    // choice counts as a click, and the variables printed next must show it.
    smoke_type_line(frame, "CLICK panel=7, button=1, select='$4'");
    smoke_type_line(frame, "TELL 'chosen', LN, RN, BN, ST");
    smoke_expect_message(frame, "chosen 4 0 1 Tools", "CLICK select='$4' did not choose Tools");
    // The same path with its final '/' selected M8 above; without it the search must fail and say
    // so.
    smoke_type_line(frame, "CLICK panel=7, button=1, select='Parts/Bolts/M8'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("Search for [Parts/Bolts/M8] failed") != std::string::npos; }))
        smoke_fail("a path without its last separator found a node");
    // A list bar's close button closes it and runs LIST_CLOSE_ACTION with
    // the list's window number.
    smoke_type_line(frame, "LIST w=3, file='rows.lst'");
    // LIST numbers its windows from 1 and wx_list_bars() from 0, so w=3 is list_window(2) and its
    // pane is named "list2".
    if (!smoke_wait_for([&] { return wx_list_bars().list_window(2) && wx_list_bars().list_window(2)->IsShownOnScreen(); }))
        smoke_fail("LIST w=3 did not show its bar: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
    // The list box scrolls sideways as far as its longest row ("second")
    // and one character more, at LIST_FONT_WIDTH pixels a character.
    auto *rows_box = dynamic_cast<wxListBox *>(wx_list_bars().list_window(2));
    // "second" has 6 characters, plus one, makes 7 widths. In the failure text -2 means that the
    // window is not a wxListBox at all.
    if (!rows_box || list_box_extent(rows_box) != 7 * panel_settings().list_font_width)
        smoke_fail("the list box's extent is not 7 characters: " + std::to_string(rows_box ? list_box_extent(rows_box) : -2));
    wxAuiPaneInfo &pane = frame.bars().GetPane("list2");
    // GetPane() answers an unknown name with a pane that is not IsOk(), and a docked pane has no
    // frame, so both are tested before the frame is used.
    if (!pane.IsOk() || !pane.frame) smoke_fail("the list bar does not float in a frame of its own");
    // Closing the floating frame goes through its close event, as the close button in its title
    // bar does.
    pane.frame->Close();
    // The text comes from listshut.cmd, which prints its argument; 3 is the number used in LIST,
    // not the index 2.
    smoke_expect_message(frame, "list closed 3", "closing the list bar did not run LIST_CLOSE_ACTION with 3");
    if (wx_list_bars().list_window(2) && wx_list_bars().list_window(2)->IsShownOnScreen())
        smoke_fail("the closed list bar still shows");
    // Closing must do two things, run the action and post an event; this line reads the event
    // through the script's variables.
    smoke_type_line(frame, "TELL 'close event', MN, BN, WT");
    smoke_expect_message(frame, "close event 3 -1 5", "closing the list bar posted no close event for 3");
    smoke_type_line(frame, "LIST w=3, off");

    // A list bar with columns: a header click sorts its rows by that
    // column; with MULTI_COLUMN_LIST_SORT=no it posts the column instead.
    smoke_type_line(frame, "LIST w=4, typ=1, file='cols.lst'");
    wxListCtrl *cols = nullptr;
    // cols.lst has three lines, but the first holds the column titles, so the list is complete
    // with two items.
    if (!smoke_wait_for([&] {
                  cols = dynamic_cast<wxListCtrl *>(wx_list_bars().list_window(3));
                  return cols && cols->GetItemCount() == 2 && cols->IsShownOnScreen();
              }))
        smoke_fail("LIST w=4, typ=1 did not show two rows with columns: [" + smoke_message_text(frame) + "]");
    // The click goes to a screen position, so the bar must lie above any window that could cover
    // it.
    wxGetTopLevelParent(cols)->Raise();
    smoke_pump(400);
    // A few pixels in from the top left corner lies on the header of the first column.
    const wxPoint head = cols->GetScreenPosition() + wxPoint(10, 8);
    click_at(head);
    // The file lists beta before alpha, so this order can only come from the sort.
    if (!smoke_wait_for([&] { return cols->GetItemText(0, 0) == "alpha" && cols->GetItemText(1, 0) == "beta"; }))
        smoke_fail("a click on the first header did not sort the rows");
    // In the file alpha has size 1 and beta 2; a sort that moved only the names would leave 2 in
    // the first row.
    if (cols->GetItemText(0, 1) != "1") smoke_fail("the sort did not move the row's other cells with it");
    smoke_save_screen("trees_list_sorted.png");
    // The variable changes after the sort was tested, so one and the same list shows both
    // behaviours.
    setenv("MULTI_COLUMN_LIST_SORT", "no", 1);
    smoke_pump(800);  // not a double click
    // Adding the width of the first column puts the point 10 pixels into the second one.
    click_at(head + wxPoint(cols->GetColumnWidth(0), 0));
    smoke_type_line(frame, "TELL 'header', WT, LN, RN, ST");
    // The 2 at the end is the clicked column, counted from 1.
    smoke_expect_message(frame, "header 6 4 0 2",
                         "a header click with MULTI_COLUMN_LIST_SORT=no did not post column 2");
    unsetenv("MULTI_COLUMN_LIST_SORT");
    smoke_type_line(frame, "LIST w=4, off");

    // A chosen node's path answers a waiting POLLING's os= variable.
    smoke_type_line(frame, "STRINGS PICKED");
    // A known starting value shows later that the click, and nothing earlier, filled the variable.
    smoke_type_line(frame, "PICKED = 'none'");
    // This line leaves the program waiting for input, and the click on M8 is what answers it. M8
    // can be clicked because the silent request left its parents open.
    smoke_type_line(frame, "POLLING os=PICKED; 'pick';;");
    click_node(m8);
    // The click does its usual work as well: the leaf's command runs a second time besides
    // answering the wait.
    if (!smoke_wait_for([&] { return leaf_runs() == 2; })) smoke_fail("the leaf chosen during POLLING did not run");
    smoke_type_line(frame, "TELL 'picked', PICKED");
    // The path ends in '/', the same form that select= accepts.
    smoke_expect_message(frame, "picked Parts/Bolts/M8/", "the node's path did not answer POLLING os=");

    // The default boxes: squares of the tree's button images.
    wxImageList *squares = tree->GetButtonsImageList();
    // wxTreeCtrl tells four button states apart: normal, selected, expanded, and expanded while
    // selected, with one image for each.
    if (!squares || squares->GetImageCount() != 4) smoke_fail("the tree has no box images");
    smoke_save_screen("trees_square_boxes.png");

    // Boxes from image files, the one under the mouse from its own file;
    // fonts given to a tree and to a grid combo.
    setenv("TREEVIEW_BOX", "bitmap", 1);
    setenv("TREEVIEW_BOX_IMAGE_COLLAPSED", "shut.bmp", 1);
    setenv("TREEVIEW_BOX_IMAGE_EXPANDED", "open.bmp", 1);
    setenv("TREEVIEW_BOX_IMAGE_EXPANDED_HOVER", "over.bmp", 1);
    // The second control in boxes.tab names S7, so the array must be filled before the panel is
    // made.
    smoke_type_line(frame, "STRINGS S7[2]");
    smoke_type_line(frame, "S7[1] = '@Red'; S7[2] = 'Green'");
    smoke_type_line(frame, "PANEL panel=8, pin=-17, unit=10, columns=24, row=30, title='Boxes'");
    smoke_type_line(frame, "OPTIONS panel=8, file=boxes");
    wxTreeCtrl *boxed = nullptr;
    wxWindow *combo = nullptr;
    // Control 1 is the tree and control 2 the combo, as numbered in boxes.tab. The tree reads the
    // same kit.dat, hence four nodes again.
    if (!smoke_wait_for([&] {
                  boxed = dynamic_cast<wxTreeCtrl *>(panels.control_view(8, 1).window);
                  combo = panels.control_view(8, 2).window;
                  return boxed && combo && boxed->GetCount() == 4 && boxed->IsShownOnScreen();
              }))
        smoke_fail("the panel of boxes was not made: [" + smoke_message_text(frame) + "]");
    for (const char *name : {"TREEVIEW_BOX", "TREEVIEW_BOX_IMAGE_COLLAPSED", "TREEVIEW_BOX_IMAGE_EXPANDED",
                             "TREEVIEW_BOX_IMAGE_EXPANDED_HOVER"})
        unsetenv(name);
    if (boxed->GetFont().GetFaceName() != "Serif" || boxed->GetFont().GetPixelSize().y < 15)
        smoke_fail("the tree did not take its font: " + boxed->GetFont().GetNativeFontInfoDesc().ToStdString());
    if (multicolumn_row_height(combo) < 30) smoke_fail("the combo's rows are lower than their font");
    const TreeBoxes *boxes = wx_panel_trees().boxes(handle_of_window(boxed));
    if (!boxes) smoke_fail("the tree has no boxes");
    const wxTreeItemId parts2 = boxed->GetFirstChild(boxed->GetRootItem(), cookie);
    const wxTreeItemId bolts2 = boxed->GetFirstChild(parts2, cookie);
    // With Bolts closed under an open Parts, one open box and one closed box are in view together.
    boxed->Collapse(bolts2);
    wxGetTopLevelParent(boxed)->Raise();
    smoke_pump(400);
    // Takes a new picture on each call, so it reads what is painted now, and packs the pixel at
    // the middle of the box as 0xRRGGBB.
    const auto box_colour = [&](const wxTreeItemId &item) {
        const wxImage shot = smoke_screen_image(boxed);
        const wxPoint c = boxes->box_centre(item);
        // wxImage must not be asked for a pixel outside its bounds, and a box scrolled out of view
        // would have its centre there.
        if (c.x < 0 || c.x >= shot.GetWidth() || c.y < 0 || c.y >= shot.GetHeight())
            smoke_fail("a box lies outside the tree");
        return (shot.GetRed(c.x, c.y) << 16) | (shot.GetGreen(c.x, c.y) << 8) | shot.GetBlue(c.x, c.y);
    };
    // Parts is open and shows open.bmp, blue 200 or 0x0000C8; Bolts is closed and shows shut.bmp,
    // red 200 or 0xC80000.
    if (box_colour(parts2) != 0x0000C8 || box_colour(bolts2) != 0xC80000)
        smoke_fail("the boxes do not show their images: " + std::to_string(box_colour(parts2)) + " " +
                   std::to_string(box_colour(bolts2)));
    smoke_save_screen("trees_bitmap_boxes.png");
    {
        wxUIActionSimulator sim;
        // box_centre() answers in the tree's client coordinates, while the simulator needs screen
        // coordinates.
        sim.MouseMove(boxed->ClientToScreen(boxes->box_centre(parts2)));
    }
    // The tree first has to notice the mouse; the pause after it lets the box be painted again
    // before its colour is read.
    if (!smoke_wait_for([&] { return boxes->hovered() == parts2; })) smoke_fail("the box under the mouse is not known");
    smoke_pump(300);
    // 0x00A000 is the green 160 of over.bmp. Bolts must keep its red, since the mouse is over the
    // other box.
    if (box_colour(parts2) != 0x00A000 || box_colour(bolts2) != 0xC80000)
        smoke_fail("the box under the mouse does not show its image: " + std::to_string(box_colour(parts2)));
    smoke_save_screen("trees_hover_box.png");
    {
        wxUIActionSimulator sim;
        // The far corner is still inside the tree but away from the boxes, so this tests leaving a
        // box, not leaving the window.
        sim.MouseMove(boxed->ClientToScreen(wxPoint(boxed->GetClientSize().x - 5, boxed->GetClientSize().y - 5)));
    }
    // An item id that is not IsOk() means that no box is under the mouse.
    if (!smoke_wait_for([&] { return !boxes->hovered().IsOk(); })) smoke_fail("the box stays under the mouse");
    smoke_pump(300);
    if (box_colour(parts2) != 0x0000C8) smoke_fail("the box did not go back to its image");
    // The open list is only pictured, not checked, and is dismissed before its panel is closed.
    static_cast<wxComboCtrl *>(combo)->Popup();
    smoke_pump(400);
    smoke_save_screen("trees_combo_font.png");
    static_cast<wxComboCtrl *>(combo)->Dismiss();
    smoke_type_line(frame, "PANEL off, panel=8");

    // A grid shows the panel's font (the graphics font as WINFONT made it)
    // and no row is lower than the font.
    smoke_type_line(frame, "WINFONT name='Serif', height=40");
    smoke_type_line(frame, "PANEL panel=9, pin=-17, unit=10, columns=24, row=14, title='Grid font'");
    smoke_type_line(frame, "GRIDVIEW on, id=3, panel=9, x=10, y=10, width=220, height=120");
    smoke_type_line(frame, "GRIDVIEW add, id=3, column=1, title='A'");
    // A size of 10 is far below the font height of 40, so the later check for at least 40 passes
    // only if the row is raised to fit the font.
    smoke_type_line(frame, "GRIDVIEW add, id=3, row=1, title='r1', size=10");
    smoke_type_line(frame, "GRIDVIEW set, id=3, column=1, row=1, text='big'");
    wxGrid *big = nullptr;
    // The cell's text is the last thing typed, so once it is there the column and row exist too.
    // GRIDVIEW counts cells from 1 and wxGrid from 0.
    if (!smoke_wait_for([&] {
                  big = wx_panel_grids().grid(3);
                  return big && big->GetNumberRows() == 1 && big->GetCellValue(0, 0) == "big";
              }))
        smoke_fail("the grid of panel 9 was not filled: [" + smoke_message_text(frame) + "]");
    if (big->GetRowSize(0) < 40 || big->GetDefaultCellFont().GetFaceName() != "Serif")
        smoke_fail("the grid's row is lower than its font or the font is not the panel's: " +
                   std::to_string(big->GetRowSize(0)));
    smoke_pump(300);
    smoke_save_screen("trees_grid_font.png");
    smoke_type_line(frame, "PANEL off, panel=9");
    smoke_type_line(frame, "PANEL off, panel=7");
    // Closing the panels destroys their controls, so the tree and grid pointers above must not be
    // used from here on.
    if (!smoke_wait_for([&] { return panels.bar_window(7) == nullptr; })) smoke_fail("PANEL off left the bar");
    smoke_end_program(frame);
}

// Has to run before trees(), whose typed commands name these files: file=trk reads trk.tab, whose
// row names 'kit', the tree kept in kit.dat.
void setup_trees() {
    smoke_write("trk.tab", "1,1,1,20,14,0,1,300,'kit':\n");
    // Each line holds a node's number, its parent's number (0 at the top), its label and its
    // command, with "-" for none. M8 has parent 2 and Bolts parent 1, which gives the path
    // Parts/Bolts/M8/.
    smoke_write("kit.dat", "1,0,Parts,-\n2,1,Bolts,-\n3,2,M8,leaf.cmd\n4,0,Tools,-\n");
    // leaf_runs() in trees() searches for exactly this text, so the two must change together.
    smoke_write("leaf.cmd", "TELL 'leaf ran'\n");
    smoke_write("rows.lst", "first\nsecond\n");
    // The rows stand in reverse order on purpose; already sorted, they would hide a sort that does
    // nothing.
    smoke_write("cols.lst", "Name,Size\nbeta,2\nalpha,1\n");
    smoke_write("listshut.cmd", "ARGUMENTS NUMERICS N\nTELL 'list closed', N\n");
    // Stays set for the whole run, so closing any list bar by its frame would start this command.
    setenv("LIST_CLOSE_ACTION", "listshut.cmd", 1);
    // The rows with 'Serif' give the fonts that trees() checks; control 1 is the tree from 'kit'
    // and control 2 the combo over the array S7.
    smoke_write("boxes.tab", "888,0,0,2,0,0,0,888,'Serif':\n1,1,1,20,14,0,1,300,'kit':\n"
                             "888,0,0,3,0,0,0,888,'Serif':\n2,1,16,20,8,0,1,67,'S7':\n");
    // The BMP handler is added only when missing, so it is not registered twice; wxImage takes
    // ownership of the new object.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
    const struct {
        const char *file;
        // Three clearly different colours let a single pixel tell which file a box was drawn from.
        unsigned char r, g, b;
    } boxes[] = {{"shut.bmp", 200, 0, 0}, {"open.bmp", 0, 0, 200}, {"over.bmp", 0, 160, 0}};
    for (const auto &b : boxes) {
        wxImage box(11, 11);
        // The whole square has one colour, so a sample a pixel off the centre still reads the same
        // value.
        box.SetRGB(wxRect(0, 0, 11, 11), b.r, b.g, b.b);
        if (!box.SaveFile(b.file, wxBITMAP_TYPE_BMP)) smoke_fail("cannot write the box images");
    }
}

}  // namespace gui_scenario

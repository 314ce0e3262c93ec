// Smoke tests of the windowed program under a virtual X server: the real
// start-up of velko-occ with its main window, driven through wxWidgets'
// input simulation. Each scenario ends the program through the kernel
// (closing the main window, or END), so a run that passes ends with exit
// status 0; a failed check prints why and ends with status 1. The
// scenarios live in gui/, one file per topic, with the steps several of
// them take in gui/steps.cpp; this file is their table.
//
//   velko_gui_smoke typed_line    a line typed into the command window runs,
//                                 is echoed in the message window, and its
//                                 drawing reaches the screen's pixels; an
//                                 empty Enter posts WT 7; an error line is
//                                 red; closing the window ends the program
//   velko_gui_smoke nested        a line typed while a command waits (SLEEP
//                                 hands its wait to the message loop) is
//                                 taken at once and runs when the waiting
//                                 line has ended
//   velko_gui_smoke opengl_band   with OPENGL=yes the graphics area shows
//                                 the OpenGL child's picture of a typed
//                                 line; while an input waits, a rubber band
//                                 follows the mouse over it, and the click
//                                 that answers the input leaves the screen
//                                 as it was
//   velko_gui_smoke startup       the title line opens the message window;
//                                 LOGIN's command file runs once after the
//                                 window is up; a right click on the
//                                 message window runs MESSAGE_CONTEXT_MENU's
//                                 file; ROOT_CLOSE_ACTION keeps the window
//                                 open; END ends the program
//   velko_gui_smoke shipped_menus on a fresh machine the shipped master
//                                 menu puts File, Edit, View, Create,
//                                 Solids, Tools, Window and Help up with
//                                 the toolbar; each menu opens, and three
//                                 entries or more of each but Window run
//                                 their statements, with their prompts,
//                                 picks and dialogs; one help page after
//                                 another closed opens; the shipped
//                                 start-up file's coordinate read-out
//                                 follows the pointer in the status bar
//   velko_gui_smoke mdi_frames    started with -mdi: a second graphics
//                                 window opens a second frame that shows
//                                 its own view; tiling side by side and one
//                                 above the other and cascading place the
//                                 two frames; the close box runs the close
//                                 macro with the window number and leaves
//                                 the frame; closing the window gives its
//                                 command id back for the next frame;
//                                 floating and docking keep title and view;
//                                 a typed GWINDOW makes a titled frame and
//                                 deletes it
//   velko_gui_smoke history       the command history dialog lists the
//                                 typed lines in order; a double click puts
//                                 one back into the command edit
//   velko_gui_smoke dialogs       PROMPT's dialog answered with 42 and
//                                 Enter (and cancelled), NOTIFY's question
//                                 answered No, a file name typed into
//                                 FILE's chooser, FOLDER's dialog with the
//                                 labels of the settings, PREVIEW to a
//                                 64 x 48 BMP, the About box from the
//                                 message window's context menu, and
//                                 GWINDOW with a ProgID refused
//   velko_gui_smoke message_box   a command's message box and a Yes/No box
//                                 show the program's own message box: its
//                                 text and buttons, Enter chooses the
//                                 default, Esc does nothing without a cancel
//                                 button, a click chooses No
//   velko_gui_smoke drop          files dropped on the graphics area through
//                                 its drop target: a command file runs, one
//                                 named a;b.cmd is refused with an error
//                                 line and never runs, a model file runs
//                                 D&D_MOD_GW's file with its name as the
//                                 argument, an unknown type says that no
//                                 action is configured
//   velko_gui_smoke popup         the rows of a popup menu run from a
//                                 command file open a popup over the
//                                 graphics area; the item chosen with the
//                                 keyboard runs its command
//   velko_gui_smoke popup_cancel  a popup closed with Esc runs nothing; the
//                                 next press on the graphics area cancels
//                                 it for the kernel: WT 3 with MN and BN 0
//   velko_gui_smoke help          HELP lines opens the help view with the
//                                 guide's page on creation statements, not
//                                 the message window; HELP alone shows the
//                                 contents in the same view; an unknown
//                                 topic says so in the message window
//   velko_gui_smoke panel         a panel of kind -17 filled from a
//                                 definition file docks at the left with
//                                 its push button and check box and reports
//                                 its place; a click on the button draws
//                                 its line and posts panel, button and WT 5;
//                                 the check box posts its state; dragged by
//                                 its caption the bar floats and reports
//                                 -999, dragged on to the bottom edge it
//                                 docks there and reports -18; PANEL off
//                                 gives every id back to the pool; a tab
//                                 bar docks at the right with two pages
//                                 whose controls post the page's panel;
//                                 a fixed bar docks at the bottom and
//                                 cannot float; its close button runs
//                                 MENU_CLOSE_ACTION and the bar stays
//   velko_gui_smoke menus         BAR puts Tools behind the Window menu;
//                                 clicking Tools, Line draws the line and
//                                 posts WT 4; FREEZE mb greys Tools on the
//                                 screen, UNFREEZE mb brings it back; a
//                                 toolbar panel docks at the top and its
//                                 button runs its command with panel,
//                                 button and WT 5; the coordinate pane
//                                 follows the pointer while an input
//                                 waits; BAR off leaves the Window menu
//                                 alone and every id is back in the pool
//   velko_gui_smoke frame_toolbars started with -mdi: a toolbar panel
//                                 asked for in a window that does not exist
//                                 docks on the main window; in window 2's
//                                 frame a toolbar at the top and one at the
//                                 left sit around its view, the button runs
//                                 its command with panel, button and WT 5,
//                                 INFOGUI(2) lists both; floating the window
//                                 out and docking it back takes the bars
//                                 along; closing the window gives every id
//                                 back
//   velko_gui_smoke values        a dialog bar with an editable combo, a
//                                 spin edit, a list box, a tree and a grid:
//                                 Enter with a typed text in the combo
//                                 posts -1 and the text; the spin's up
//                                 arrow from 5 posts 1 and 6; the grid
//                                 reads back a,b;c,d and a click on row 2,
//                                 column 1 posts WT 14, LN 2, RN 1; a
//                                 click on the tree's leaf runs its command
//                                 file; a script's Grid calls reach the
//                                 same grid; PANEL off gives the ids back
//   velko_gui_smoke scripts       a script run with PYTHON builds a panel
//                                 with a field and a grid; the text it
//                                 inserted shows in the field and comes
//                                 back; a text typed into the field reaches
//                                 the next script; the script's message box
//                                 is the program's own, the scripting timer
//                                 is stopped while it is open, and Yes
//                                 comes back as 1; a script's menu bar
//                                 shows Tools, greyed while the script
//                                 freezes it, gone once it is destroyed
//   velko_gui_smoke ribbon        RIBBON loads a description of two pages:
//                                 the tab row and the buttons show; the
//                                 Line button draws its line and posts WT
//                                 12 with its page and item Ids, the toggle
//                                 posts ST 1; a button frozen by number
//                                 stays disabled when the file is loaded
//                                 again; TOOLBAR builds a toolbar from a
//                                 description whose button runs its
//                                 command, TOOLBAR off removes it
//   velko_gui_smoke menu_escape   a menu of the bar closed with Esc leaves
//                                 the keyboard to the command line: a line
//                                 typed straight after it runs
//   velko_gui_smoke page_stack    a page bar stacks its pages' captions
//                                 with one page open; a click on a caption
//                                 opens its page, whose button posts;
//                                 PANEL off takes a page's caption away
//   velko_gui_smoke graphics_keys keys typed in the graphics area while an
//                                 input waits show in the command edit;
//                                 Enter answers the input and clears it
//   velko_gui_smoke frame_dialog_bar started with -mdi: a dialog bar of
//                                 window 2 docks in that window's frame,
//                                 its button works, INFOGUI(2) lists it;
//                                 closing the window takes it down
//   velko_gui_smoke flyout_statement a toolbar button's command file asks
//                                 for a toolbar at j=-2: it opens floating
//                                 under the pressed button, its own button
//                                 inside its frame
//   velko_gui_smoke bar_buttons     a font entry reaches its toolbar button
//                                 only; a button on a page of a page bar
//                                 runs its command
//   velko_gui_smoke menubar_keys  Alt and a title's letter, F10, the arrows,
//                                 Esc and Enter on the menu bar's menus
//   velko_gui_smoke menubar_float started with -mdi: the maximised window's
//                                 document buttons; the bar dragged out
//                                 floats, its menus open, its close button
//                                 runs BAR_CLOSE_ACTION with -1; dragged
//                                 back it docks at the top
//   velko_gui_smoke menubar_fixed BAR_DOCKING_ENABLED=no: a drag leaves the
//                                 bar docked
//   velko_gui_smoke toolbar_actions a description toolbar with CloseAction
//                                 and ContextAction runs them on a right
//                                 click and on its floating close button;
//                                 one without them runs MENU_CLOSE_ACTION
//   velko_gui_smoke window_description_bar started with -mdi: a description
//                                 toolbar with Att 2 sits in window 2's
//                                 frame and its button runs its command

#include <cstdlib>

#include "apps/velko-occ/smoke/gui/scenarios.h"
#include "apps/velko-occ/smoke/smoke_support.h"

namespace {

namespace gs = gui_scenario;

// The command files that every scenario's folder holds, and the main
// window closed from its caption.
void setup_all() {
    smoke_write("start.cmd", "TELL 'started by login'\n");
    smoke_write("menu.cmd", "TELL 'run from the menu'\n");
    smoke_write("ask.cmd", "TELL 'asked on close'\n");
    setenv("ROOT_CLOSE_ENABLED", "yes", 1);
}

const SmokeScenario kScenarios[] = {
    {"typed_line", gs::typed_line},
    {"nested", gs::nested},
    {"startup", gs::startup, nullptr, gs::setup_startup},
    {"opengl_band", gs::opengl_band, nullptr, gs::setup_opengl_band},
    {"drop", gs::drop, nullptr, gs::setup_drop},
    {"mdi_frames", gs::mdi_frames, "-mdi", gs::setup_mdi_frames},
    {"history", gs::history},
    {"message_box", gs::message_box},
    {"popup", gs::popup, nullptr, gs::setup_popup},
    {"help", gs::help},
    {"panel", gs::panel, nullptr, gs::setup_panel},
    {"menus", gs::menus, nullptr, gs::setup_menus},
    {"look", gs::look, nullptr, gs::setup_look},
    {"dialogs", gs::dialogs, "-mdi", gs::setup_dialogs},
    {"scripts", gs::scripts, nullptr, gs::setup_scripts},
    {"bars", gs::bars, nullptr, gs::setup_bars},
    {"tabs", gs::tabs, "-tdi", gs::setup_tabs},
    {"frame_toolbars", gs::frame_toolbars, "-mdi", gs::setup_frame_toolbars},
    {"popup_cancel", gs::popup_cancel, nullptr, gs::setup_popup},
    {"ribbon", gs::ribbon, nullptr, gs::setup_ribbon},
    {"resize", gs::resize},
    {"values", gs::values, nullptr, gs::setup_values},
    {"file_dialogs", gs::file_dialogs, "-mdi", gs::setup_file_dialogs},
    {"frames", gs::frames, nullptr, gs::setup_frames},
    {"trees", gs::trees, nullptr, gs::setup_trees},
    {"menu_escape", gs::menu_escape},
    {"page_stack", gs::page_stack, nullptr, gs::setup_page_stack},
    {"graphics_keys", gs::graphics_keys},
    {"frame_dialog_bar", gs::frame_dialog_bar, "-mdi", gs::setup_frame_dialog_bar},
    {"flyout_statement", gs::flyout_statement, nullptr, gs::setup_flyout_statement},
    {"bar_buttons", gs::bar_buttons, nullptr, gs::setup_bar_buttons},
    {"message_bar", gs::message_bar, nullptr, gs::setup_message_bar},
    {"message_fixed", gs::message_bar, nullptr, gs::setup_message_bar},
    {"message_float", gs::message_bar, nullptr, gs::setup_message_bar},
    {"popup_reopen", gs::popup_reopen, nullptr, gs::setup_popup},
    {"tab_looks", gs::tab_looks},
    {"flyout_rows", gs::flyout_rows, nullptr, gs::setup_flyout_rows},
    {"menubar_keys", gs::menubar_keys, nullptr, gs::setup_menubar_keys},
    {"menubar_float", gs::menubar_float, "-mdi", gs::setup_menubar_float},
    {"menubar_fixed", gs::menubar_float, nullptr, gs::setup_menubar_fixed},
    {"drop_down_button", gs::drop_down_button, nullptr, gs::setup_drop_down_button},
    {"toolbar_actions", gs::toolbar_actions, nullptr, gs::setup_toolbar_actions},
    {"window_description_bar", gs::window_description_bar, "-mdi", gs::setup_window_description_bar},
    {"shipped_menus", gs::shipped_menus, nullptr, gs::setup_shipped_menus, true},
};

}  // namespace

int main(int argc, char **argv) { smoke_main(argc, argv, kScenarios, setup_all); }

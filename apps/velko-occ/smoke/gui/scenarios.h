// The scenarios of velko_gui_smoke, one file per topic; gui_smoke.cpp
// names them in its table. Each drives the program once its main window is
// up and ends it through the kernel; its setup (where it has one) writes
// its files and sets its settings before the start.
#pragma once

class CMainFrame;

namespace gui_scenario {

// Typed lines, the start-up, drops and the history (typing.cpp).
void typed_line(CMainFrame &frame);
void startup(CMainFrame &frame);
void nested(CMainFrame &frame);
void opengl_band(CMainFrame &frame);
void drop(CMainFrame &frame);
void history(CMainFrame &frame);
void graphics_keys(CMainFrame &frame);
void setup_startup();
void setup_opengl_band();
void setup_drop();

// Frames of the graphics windows: MDI frames, tabs and their bars (windows.cpp).
void resize(CMainFrame &frame);
void mdi_frames(CMainFrame &frame);
void frame_toolbars(CMainFrame &frame);
void tabs(CMainFrame &frame);
void frame_dialog_bar(CMainFrame &frame);
void tab_looks(CMainFrame &frame);
void window_description_bar(CMainFrame &frame);
void setup_mdi_frames();
void setup_frame_toolbars();
void setup_frame_dialog_bar();
void setup_window_description_bar();
void setup_tabs();

// Dialogs, message boxes and the help view (dialogs.cpp).
void message_box(CMainFrame &frame);
void help(CMainFrame &frame);
void dialogs(CMainFrame &frame);
void file_dialogs(CMainFrame &frame);
void setup_dialogs();
void setup_file_dialogs();

// Popup menus and flyout bars (popups.cpp).
void popup(CMainFrame &frame);
void popup_reopen(CMainFrame &frame);
void popup_cancel(CMainFrame &frame);
void flyout_statement(CMainFrame &frame);
void flyout_rows(CMainFrame &frame);
void setup_popup();
void setup_flyout_rows();
void setup_flyout_statement();

// Panels, page stacks, the message bar and scripts' panels (panels.cpp).
void panel(CMainFrame &frame);
void scripts(CMainFrame &frame);
void page_stack(CMainFrame &frame);
void message_bar(CMainFrame &frame);
void setup_panel();
void setup_page_stack();
void setup_message_bar();
void setup_scripts();

// The controls of dialog bars: values and frames (controls.cpp).
void values(CMainFrame &frame);
void frames(CMainFrame &frame);
void setup_values();
void setup_frames();

// The menu bar and its menus (menus.cpp).
void menus(CMainFrame &frame);
void menu_escape(CMainFrame &frame);
void menubar_keys(CMainFrame &frame);
void menubar_float(CMainFrame &frame);
void setup_menus();
void setup_menubar_keys();
void setup_menubar_float();
void setup_menubar_fixed();

// Toolbars and the ribbon (bars.cpp).
void bars(CMainFrame &frame);
void ribbon(CMainFrame &frame);
void bar_buttons(CMainFrame &frame);
void drop_down_button(CMainFrame &frame);
void toolbar_actions(CMainFrame &frame);
void setup_bars();
void setup_ribbon();
void setup_bar_buttons();
void setup_drop_down_button();
void setup_toolbar_actions();

// The main window's look (look.cpp).
void look(CMainFrame &frame);
void setup_look();

// Tree and list bars (trees.cpp).
void trees(CMainFrame &frame);
void setup_trees();

// The shipped master menu (shipped_menus.cpp).
void shipped_menus(CMainFrame &frame);
void setup_shipped_menus();

}  // namespace gui_scenario

// Plug-in controls in panels: a control made in a dialog bar (none in a
// toolbar, the status bar or a fixed bar; none of a named window class), and a button's control taken over with the windows before
// and after it found by wrapping round the panel's buttons.
#include "gwin/panels/control_classes.h"
#include "gwin/testing/state_resets.h"
#include "gwin/panels/panel_internal.h"
#include "gwin/panels/panel_table.h"
#include "gwin/public/velko_gwin.h"
#include "panel_fixture.h"

namespace {

using PluginControls = PanelTest;

TEST_F(PluginControls, OverridingFindsTheNeighbouringControlsRoundThePanel) {
    make_panel(4, -17);
    // Buttons 1, 3 and 6 have controls.
    const intptr_t controls[7] = {0, 101, 0, 103, 0, 0, 106};
    for (int b : {1, 3, 6}) {
        ControlMade made;
        made.window = static_cast<WindowHandle>(controls[b]);
        gwin_panel_record_control(4, b, made);
    }
    const struct {
        int button;
        intptr_t previous, next;
    } cases[] = {{3, 101, 106}, {1, 106, 103}, {6, 103, 101}};
    for (const auto &c : cases) {
        const int panel = 4;
        const intptr_t own = 500 + c.button;
        intptr_t previous = 0, next = 0;
        GUI_overrideControl(&panel, &c.button, &own, &previous, &next);
        EXPECT_EQ(previous, c.previous) << c.button;
        EXPECT_EQ(next, c.next) << c.button;
        // The plug-in's window is now the button's control.
        EXPECT_EQ(static_cast<intptr_t>(GUI_get_button_window(4, c.button)), own) << c.button;
        ControlMade back;  // the button's own control again
        back.window = static_cast<WindowHandle>(controls[c.button]);
        gwin_panel_record_control(4, c.button, back);
    }
}

TEST_F(PluginControls, OverridingOutsideADialogBarIsRefusedWithAWarning) {
    const char *warning = "(W) override control is possible oonly on a DialogBar.\n";
    // Docked and floating dialog bars take it; toolbars (docking or fixed),
    // the status bar and fixed dialog bars do not.
    const struct {
        int kind;
        const char *output;
    } cases[] = {{-17, ""}, {-8, ""}, {-21, ""}, {-3, warning}, {-14, warning}, {-6, warning}, {-38, warning}};
    int panel = 4;
    for (const auto &c : cases) {
        make_panel(++panel, c.kind);
        const int button = 2;
        const intptr_t own = 77;
        intptr_t previous = 0, next = 0;
        OutputCapture out;
        GUI_overrideControl(&panel, &button, &own, &previous, &next);
        EXPECT_EQ(out.text(), c.output) << c.kind;
    }
}

TEST_F(PluginControls, ControlsAreMadeInDialogBarsOnly) {
    make_panel(4, -17);
    make_panel(5, -6);
    make_panel(6, -3);
    make_panel(7, -38);
    const int id = 7, second = 1, style = 0, x = 5, y = 6, width = 50, height = 20;
    const struct {
        int code, panel, second;
        bool made;
        const char *output;
    } cases[] = {
        {80, 4, second, true, ""},
        {81, 4, second, true, ""},
        {80, 5, second, false, "MFCVK_STATUSBAR\n"},
        {80, 6, second, false, "MFCVK_TOOLBAR\n"},
        {80, 7, second, false, "MFCVK_FIXEDDIALOGBAR\n"},
        {80, 4, 0, false, ""},
        // A window of a class no plug-in registered: refused, whatever the bar.
        {99, 4, second, false,
         "(E) A control of the window class PluginView cannot be made: no plug-in registered that class.\n"},
    };
    for (const auto &c : cases) {
        intptr_t window = -1;
        OutputCapture out;
        create_dll_control("PluginView", "text", &c.code, &id, &c.panel, &c.second, &style, &x, &y, &width, &height,
                           &window);
        EXPECT_EQ(window != -1, c.made) << c.panel << " " << c.second;
        EXPECT_EQ(out.text(), c.output) << c.panel;
        if (c.made) {
            shell_.calls.clear();
            destroy_dll_control(&id, &second, &window);
            EXPECT_EQ(shell_.calls_of("destroy_control").size(), 1u);
        }
    }
}

// A class a plug-in registered by name (any case) makes its control in a
// dialog bar; the shell gets the class name and the place.
TEST_F(PluginControls, AClassAPlugInRegisteredMakesItsControl) {
    make_panel(4, -17);
    VelkoControlClass swatch = {};
    EXPECT_EQ(velko_register_control_class("Swatch", &swatch), 0);  // no paint: refused
    swatch.paint = [](void *, unsigned char *, int, int) {};
    EXPECT_EQ(velko_register_control_class("", &swatch), 0);
    ASSERT_EQ(velko_register_control_class("Swatch", &swatch), 1);
    const int code = 99, id = 7, panel = 4, second = 1, style = 0, x = 5, y = 6, width = 50, height = 20;
    intptr_t window = -1;
    OutputCapture out;
    create_dll_control("SWATCH", "text", &code, &id, &panel, &second, &style, &x, &y, &width, &height, &window);
    EXPECT_NE(window, -1);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(shell_.calls_of("create_plugin_control").size(), 1u);
    gwin_control_classes_reset();
    window = -1;
    create_dll_control("Swatch", "text", &code, &id, &panel, &second, &style, &x, &y, &width, &height, &window);
    EXPECT_EQ(window, -1);
}

TEST_F(PluginControls, ActiveXControlsAreRefusedAndNothingIsMade) {
    make_panel(4, -17);
    shell_.calls.clear();
    OutputCapture out;
    EXPECT_EQ(GUI_create_button(4, 0, 0, 100, 50, 320, "Calendar.Control", 1, 0, 0), kNoWindow);
    EXPECT_EQ(out.text(), "(E) ActiveX controls are not available on this platform\n");
    EXPECT_TRUE(shell_.calls_of("make_control").empty());
    EXPECT_EQ(GUI_get_button_window(4, 1), kNoWindow);
}

}  // namespace

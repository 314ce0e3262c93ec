// Plug-in controls in panels: a control made in a dialog bar (none in the
// status bar), and a button's control taken over with the windows before
// and after it found by wrapping round the panel's buttons.
#include "gwin/panels/panel_internal.h"
#include "gwin/public/velko_gwin.h"
#include "panel_fixture.h"

namespace {

using PluginControls = PanelTest;

TEST_F(PluginControls, OverridingFindsTheNeighbouringControlsRoundThePanel) {
    make_panel(4);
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
    make_panel(5, -6);
    const int panel = 5, button = 2;
    const intptr_t own = 77;
    intptr_t previous = 0, next = 0;
    OutputCapture out;
    GUI_overrideControl(&panel, &button, &own, &previous, &next);
    EXPECT_EQ(out.text(), "(W) override control is possible oonly on a DialogBar.\n");
}

TEST_F(PluginControls, ControlsAreMadeInDialogBarsOnly) {
    make_panel(4);
    make_panel(5, -6);
    const int code = 99, id = 7, second = 1, style = 0, x = 5, y = 6, width = 50, height = 20;
    const struct {
        int panel, second;
        bool made;
        const char *output;
    } cases[] = {{4, second, true, ""}, {5, second, false, "MFCVK_STATUSBAR\n"}, {4, 0, false, ""}};
    for (const auto &c : cases) {
        intptr_t window = -1;
        OutputCapture out;
        create_dll_control("PluginView", "text", &code, &id, &c.panel, &c.second, &style, &x, &y, &width, &height,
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

}  // namespace

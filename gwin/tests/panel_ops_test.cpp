// Operations on built panels: the read-out slots and the texts written
// into controls, fetching texts, freezing, the panel worker's define and
// delete, and CLICK by control kind.
#include <algorithm>

#include "gwin/input/input_services.h"
#include "gwin/palette.h"
#include "gwin/panels/control_ops.h"
#include "gwin/panels/panel_workers.h"
#include "panel_fixture.h"

namespace {

// Gives the tests a built panel without a definition being read: panel_with makes the window,
// marks it loaded, fills two array variables and creates one control per kind. The tests then call
// the GUI_ operations and read the outcome from the control fields and the call log of shell_.
// Windows, variables and read-out slots start empty in each test because PanelTest clears them
// before and after.
class PanelOps : public PanelTest {
protected:
    // Panel p with buttons of the kinds given, numbered from 1.
    void panel_with(int p, const std::vector<int> &kinds) {
        make_panel(p);
        // make_panel leaves this word alone. Without it, and with no dock restriction,
        // GUI_operate_control refuses the panel as if it did not exist.
        GUI_set_panel_word(p, kPwLoaded, 1);
        // The third item is the slider's current value: a fetch from a slider made here gives 42.
        string_array("SLIDE", {"0", "100", "42", "1"});
        string_array("ITEMS", {"a", "b", "c"});
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int kind = kinds[i], button = int(i) + 1;
            // The kind goes into the button slot as well as into the create call, since the
            // operations choose their action by the control's kind.
            GUI_button_slot(p, button)->kind = kind;
            // Sliders go by the last two digits, so 110 and 210 both take SLIDE. For a slider or a
            // list the text argument is the name of the array variable, not a label.
            const bool slider = kind % 100 == 10, list = kind == 27;
            GUI_create_button(p, 0, 0, 10, 10, kind, slider ? "SLIDE" : list ? "ITEMS" : "text", button, 1, 0);
        }
    }
};

TEST_F(PanelOps, ReadoutSlotsHoldOneReadoutPerControl) {
    GUI_set_readout_slot(2, 4, 9);
    GUI_set_readout_slot(3, 4, 9);  // the angle takes the distance's control
    EXPECT_EQ(GUI_readout_slot(3).panel, 4);
    // The slot that loses its control keeps its on flag; only its panel goes to 0.
    EXPECT_EQ(GUI_readout_slot(2).panel, 0);
    EXPECT_EQ(GUI_readout_slot(2).on, 1);
    GUI_set_readout_slot(0, 4, 8);  // kind below 1 counts as 1
    EXPECT_EQ(GUI_readout_slot(1).button, 8);
    OutputCapture out;  // the hook library is missing here
    GUI_set_readout_slot(101, 5, 1);
    // Hook kinds above 100 share slot 4, which is switched on even when no library answers.
    EXPECT_EQ(GUI_readout_slot(4).on, 1);
    // A hook library is told the hook number: the kind less 100.
    static std::vector<int> told;
    // The lambda below captures nothing and reaches the vector only because it is static. A static
    // keeps its contents when the test is repeated in one process, so it is emptied first.
    told.clear();
    coordinate_hook_library().initialize = [](int code, const char *text) {
        told.push_back(code);
        return *text ? -1 : 0;
    };
    GUI_set_readout_slot(103, 5, 2);
    GUI_set_readout_slot(3, 5, 3);  // not the hook's slot: not told
    // The hook library outlives this test and TearDown does not reset it, so the function is taken
    // out here.
    coordinate_hook_library().initialize = nullptr;
    EXPECT_EQ(told, (std::vector<int>{3}));
    EXPECT_EQ(GUI_readout_slot(4).button, 2);
    GUI_readout_statement(0, 0, 0, 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(GUI_readout_slot(n).on, 0);
}

TEST_F(PanelOps, ReadoutStatementRefusesAPanelWithoutWindow) {
    OutputCapture out;
    GUI_readout_statement(1, 7, 1, 2);
    EXPECT_EQ(get_iferr(), 2);  // the input error after the panel message
    EXPECT_EQ(GUI_readout_slot(2).on, 0);
    ASSERT_FALSE(out.lines().empty());
    // Only the start of the first line is compared, as further text may follow it.
    EXPECT_EQ(out.lines()[0].rfind("(E) The panel does not exist", 0), 0u);
}

TEST_F(PanelOps, TextsGoIntoControlsByKind) {
    panel_with(1, {6, 220, 110, 1});
    EXPECT_EQ(GUI_set_control_text(1, 1, "abc"), 0);
    EXPECT_EQ(shell_.control(1, 1)->window_text, "abc");
    EXPECT_EQ(GUI_set_control_text(1, 2, "A&B"), 0);
    EXPECT_EQ(shell_.control(1, 2)->window_text, "A&&B");
    // Each & is doubled, so 200 become 400 characters. A cut at 255 would split a pair, so the
    // text ends at 254, which is 127 whole pairs.
    EXPECT_EQ(GUI_set_control_text(1, 2, std::string(200, '&')), 0);
    EXPECT_EQ(shell_.control(1, 2)->window_text.size(), 254u);  // held to 255, never half a pair
    EXPECT_EQ(GUI_set_control_text(1, 3, "12.75"), 0);
    // The fraction is dropped, not rounded: 12.75 gives 12.
    EXPECT_EQ(shell_.control(1, 3)->slider[2], 12);
    EXPECT_EQ(GUI_set_control_text(1, 4, "x"), -1);
}

TEST_F(PanelOps, CoordinatesDistanceAndAngleAreFormatted) {
    panel_with(1, {5, 5, 5});
    GUI_set_readout_slot(1, 1, 1);
    GUI_set_readout_slot(2, 1, 2);
    GUI_set_readout_slot(3, 1, 3);
    // From the origin, 3, 4 lies at distance 5 and at atan(4/3) = 53.13 degrees. The point
    // straight below gives -90, shown as 270, so angles are not negative. Each number is six
    // characters wide with two decimals.
    const double p[3] = {3, 4, 0}, ref[3] = {0, 0, 0}, below[3] = {0, -1, 0};
    for (int slot = 1; slot <= 3; ++slot) GUI_show_coordinates(p, ref, slot);
    EXPECT_EQ(shell_.control(1, 1)->window_text, "  3.00,  4.00,  0.00");
    EXPECT_EQ(shell_.control(1, 2)->window_text, "  5.00");
    EXPECT_EQ(shell_.control(1, 3)->window_text, " 53.13");
    GUI_show_coordinates(below, ref, 3);
    EXPECT_EQ(shell_.control(1, 3)->window_text, "270.00");
    GUI_show_coordinates(ref, ref, 3);
    EXPECT_EQ(shell_.control(1, 3)->window_text, "  0.00");
}

TEST_F(PanelOps, PointerMovesFeedTheBoundControlsOrTheStatusBar) {
    panel_with(1, {5});
    GUI_readout_pointer_move(5, 5, 0, 0, 0);
    EXPECT_TRUE(shell_.calls_of("set_control_window_text").empty());  // no read-out on
    GUI_set_readout_slot(2, 1, 1);
    // Without a graphics window the drawing area is the single pixel 0, 0.
    GUI_readout_pointer_move(5, 5, 5, 5, 0);
    EXPECT_TRUE(shell_.calls_of("set_control_window_text").empty());
    GUI_readout_pointer_move(0, 0, 0, 0, 0);
    EXPECT_EQ(shell_.control(1, 1)->window_text, "  0.00");
    GUI_readout_pointer_move(5, 5, 0, 0, 1);
    // With the last argument 1 the coordinates go to the status bar; the count of one also shows
    // that the earlier moves sent nothing there.
    EXPECT_EQ(shell_.calls_of("show_status_coordinates").size(), 1u);
}

// Each read-out that is on follows the pointer in its own control, the
// others are left alone.
TEST_F(PanelOps, APointerMoveFeedsEveryReadoutThatIsOn) {
    struct Case {
        const char *what;
        bool on[3];  // coordinates, distance, angle
    } cases[] = {
        {"all three", {true, true, true}},
        {"the angle alone", {false, false, true}},
        {"the distance alone", {false, true, false}},
        {"the coordinates and the angle", {true, false, true}},
    };
    panel_with(1, {5, 5, 5});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Switches off the slots left on by the previous case, which would otherwise still feed
        // their controls.
        GUI_readout_statement(0, 0, 0, 0);
        for (int slot = 1; slot <= 3; ++slot) {
            // A marker no read-out can produce, so an untouched control can be told from one that
            // was written.
            gwin_panel_shell().set_control_window_text(1, slot, "unset");
            if (c.on[slot - 1]) GUI_set_readout_slot(slot, 1, slot);
        }
        // The pointer on the reference point: distance and angle 0.
        GUI_readout_pointer_move(0, 0, 0, 0, 0);
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string &text = shell_.control(1, slot)->window_text;
            if (!c.on[slot - 1]) EXPECT_EQ(text, "unset") << "slot " << slot;
            else if (slot == 1) EXPECT_EQ(std::count(text.begin(), text.end(), ','), 2) << text;
            else EXPECT_EQ(text, "  0.00") << "slot " << slot;
        }
    }
}

TEST_F(PanelOps, FetchGivesTextsOfEditsAndSlidersOnly) {
    panel_with(1, {6, 110, 210});
    gwin_panel_shell().set_control_window_text(1, 1, "typed");
    std::string text;
    // Starts at a value that is neither result, so the 0 below must have been written by the call.
    int status = 9;
    GUI_fetch_control_text(1, 1, &text, &status);
    EXPECT_EQ(text, "typed");
    EXPECT_EQ(status, 0);
    GUI_fetch_control_text(1, 2, &text, &status);
    EXPECT_EQ(text, "42");
    OutputCapture out;
    // Kind 210 is created from SLIDE like 110, yet its text cannot be fetched.
    GUI_fetch_control_text(1, 3, &text, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) This control has no text to fetch"}));
}

TEST_F(PanelOps, FreezingButtonMinusOneDisablesOnlyThatPanel) {
    panel_with(5, {1, 1});
    panel_with(6, {1});
    GUI_freeze_controls(1, 0, 0, 5, -1, -1);
    EXPECT_EQ(shell_.control(5, 1)->enabled, 0);
    EXPECT_EQ(shell_.control(5, 2)->enabled, 0);
    EXPECT_EQ(shell_.control(6, 1)->enabled, 1);
    // The call runs over all 128 button numbers, not just the two that have controls.
    EXPECT_EQ(shell_.calls_of("enable_control panel=5").size(), 128u);
    EXPECT_TRUE(shell_.calls_of("enable_control panel=6").empty());
}

TEST_F(PanelOps, ClickActsByControlKind) {
    panel_with(1, {27, 1, 8});
    EXPECT_EQ(GUI_operate_control(1, 1, 3, -1, -1), 0);
    // Items count from 1 in the call and from 0 in the control.
    EXPECT_EQ(shell_.control(1, 1)->selection, 2);  // the third item
    EXPECT_EQ(GUI_operate_control(1, 2, -1, 4, -1), 0);
    EXPECT_TRUE(shell_.calls_of("trigger_control").empty());  // a colour only changes nothing
    GUI_operate_control(1, 2, -1, -1, -1);
    EXPECT_EQ(shell_.calls_of("trigger_control panel=1 button=2").size(), 1u);
    GUI_operate_control(1, 3, -1, -1, -1);
    EXPECT_EQ(shell_.control(1, 3)->selection, -1);
    OutputCapture out;
    EXPECT_EQ(GUI_operate_control(9, 1, -1, -1, -1), -1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) The panel or the graphics window does not exist"}));
}

TEST_F(PanelOps, ClickInAPanelWithADockRestrictionSelectsTheInnerEntry) {
    // Without a definition loaded, only a dock restriction lets CLICK act.
    make_panel(3);
    OutputCapture out;
    EXPECT_EQ(GUI_operate_control(3, 4, -1, -1, -1), -1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) The panel or the graphics window does not exist"}));
    for (int restriction : {1, 2}) {
        GUI_set_panel_word(3, kPwDockRestriction, restriction);
        EXPECT_EQ(GUI_operate_control(3, 4, -1, -1, -1), 0) << restriction;
        // Button 4 becomes entry 3, counted from 0, and the restriction is passed on with it.
        EXPECT_EQ(shell_.calls.back(), "select_inner_entry " + std::to_string(restriction) + " panel=3 3");
    }
}

TEST_F(PanelOps, ColourMinusOneLeavesThatColour) {
    make_panel(1);
    GUI_set_panel_word(1, kPwLoaded, 1);
    GUI_button_slot(1, 1)->kind = 5;
    GUI_create_button(1, 0, 0, 10, 10, 5, "t", 1, 2, 2);  // equal indices: system colours
    ASSERT_EQ(shell_.control(1, 1)->text_rgb, -1);
    GUI_operate_control(1, 1, -1, 3, -1);
    // Colours are compared as 64-bit values because -1 stands for the system colour and must stay
    // distinct from a 32-bit pixel.
    EXPECT_EQ(shell_.control(1, 1)->back_rgb, int64_t(palette_pixel(3)));
    EXPECT_EQ(shell_.control(1, 1)->text_rgb, -1);
    // Here the text colour comes before the background, the reverse of GUI_operate_control.
    GUI_set_control_colours(1, 1, 4, -1);
    EXPECT_EQ(shell_.control(1, 1)->text_rgb, int64_t(palette_pixel(4)));
    EXPECT_EQ(shell_.control(1, 1)->back_rgb, int64_t(palette_pixel(3)));
}

TEST_F(PanelOps, DefineMakesThePanelAndOffDeletesIt) {
    PanelStatementValues v;
    v.panel = 8;
    v.kind = 0;
    v.unit = 20;
    v.columns = 10;
    v.rows = 5;
    v.owner = 77;
    v.position_given = 1;
    v.position[0] = 0.5;
    v.position[1] = 0.5;
    ASSERT_EQ(GUI_define_panel(v), 1);
    EXPECT_EQ(GUI_panel_word(8, kPwOwner), 77);
    // 10 columns of 20 pixels.
    EXPECT_EQ(GUI_panel_word(8, kPwWidth), 200);
    EXPECT_EQ(GUI_panel_word(8, kPwX), 500);  // half of the 1000 wide client area
    // The same values with only this changed delete the panel, and the call again returns 1.
    v.on = 0;
    EXPECT_EQ(GUI_define_panel(v), 1);
    EXPECT_FALSE(GUI_panel_exists(8));
    int info[7];
    EXPECT_EQ(GUI_get_panel_info(8, info), 0);
}

}  // namespace

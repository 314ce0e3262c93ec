// Statements typed at the command language reach their actions through the
// settings grammar: option words with their abbreviations and value words,
// operands, raw texts, the order of actions and what a syntax error leaves.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "cmdlang/tests/grammar_fixture.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/settings/run_settings.h"
#include "graphics/faces/slab_clipping.h"
#include "commands/testing/command_state_testing.h"
#include "commands/settings/settings_attach.h"
#include "commands/settings/sheet_metal_display.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/graphics_startup.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/picking/pick_state.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/text/attribute_display.h"
#include "graphics/text/text_display.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/view_operations.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/input/input_state.h"
#include "gwin/startup/device_settings.h"
#include "gwin/testing/state_resets.h"
#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_locations.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/api/api_settings.h"
#include "model/testing/model_testing.h"
#include "tests/temp_path.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

class SettingsGrammarTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        settings_records_startup();
        settings_attach();
    }
    void TearDown() override {
        settings_records_startup();
        current_attributes() = CurrentAttributes{};
        working_plane_reset();
        program_switches_reset();
        hatch_table_reset();
        style_state_reset();
        text_state_reset();
        attribute_display_reset();
        set_short_text(0);
        view_block_reset();
        GIF2_show_command_window(1);
        device_settings() = DeviceSettings{};
        render_state_reset();
        view_reset();
        graphics_input_state_reset();
        set_underscore_mode(0);
        set_multiple_selection(0);
        set_pull_timeout(0);
        velko::file_locations_reset();
        GrammarTest::TearDown();
    }
};

TEST_F(SettingsGrammarTest, StatementsReachTheirActions) {
    struct Case {
        const char *line;
        std::function<bool()> holds;
    } cases[] = {
        {"SET bell=off, ndp=3", [] { return run_settings().bell == 0 && run_settings().ndp == 3; }},
        {"SET seltol=5%, boxborder=3%", [] { return pick_aperture() == -0.05 && view_ops_state().margin == -3; }},
        {"SET ds=3 trailing", [] { return run_settings().ds == 19; }},
        {"SET pe=on; SET pe=of", [] { return pipe_wire_settings().end_circles == 0; }},
        {"SET pe=on, pipes=lines", [] { return pipe_wire_settings().end_circles == 1 && pipe_wire_settings().outline == 0; }},
        {"SET pipes=lines; SET pipes=full", [] { return pipe_wire_settings().outline == 1; }},
        {"SET dao=gradians", [] {
             const double a[3] = {10, 0, 0}, mid[3] = {7.0710678, 7.0710678, 0}, c[3] = {0, 10, 0};
             return format_dimension_value(a, mid, c, 1) == "100.0000";
         }},
        {"SET dao=dms", [] { return dimension_angle_unit() == 1; }},
        {"SET da=30", [] {
             return std::fabs(text_state().arrowhead_length - std::sqrt(3.0) / 2) < 1e-12 &&
                    std::fabs(text_state().arrowhead_width - 0.5) < 1e-12;
         }},
        {"SET latch=el", [] { return run_settings().latch == 8210; }},
        {"SET glmode=fake", [] { return render_state().mode == 2 && run_settings().last_glmode == 2; }},
        {"SET transparency=total; SET transparency=off", [] { return run_settings().transparency == -2; }},
        {"SET hi=on, m4, t2, 2.5", [] {
             const LineStyleSetting &h = run_settings().highlighting;
             return h.on == 1 && h.pen == 4 && h.thickness == 2 && run_settings().highlight_size == 2.5;
         }},
        {"SET cutstyle=on, m5, $3", [] { return edge_pen_override().pen == 5 && edge_pen_override().dash == 3; }},
        {"SET grid=lines, m5", [] { return device_settings().grid_word / 4096 == 0 && device_settings().grid_word % 16 == 5; }},
        {"SET vup=(1,0,0), tell=panel, 2, 7", [] { return run_settings().vup[0] == 1 && run_settings().tell[2] == 7; }},
        {"DEFAULT <>=3, 2.5", [] { return defaults_block().arrow == 3 && defaults_block().d == 2.5; }},
        {"DEFAULT c=2 actual, approximation=7", [] { return defaults_block().c == -2 && defaults_block().approximation == 6; }},
        {"DEFAULT box=(0,0,0),(10,0,5)", [] { return defaults_block().box[0][1] == 25 && defaults_block().box[1][1] == -25; }},
        {"DEFAULT points=8\\3", [] { return defaults_block().points[1] == 200; }},
        {"DEFAULT units=in, view=n", [] { return std::string(defaults_block().units) == "IN  " && defaults_block().view == 1; }},
        {"DEFAULT justification=LB", [] { return defaults_block().justification == 9; }},
        {"DEFAULT a2=V1", [] { return std::string(defaults_block().attribute[1]) == "V1"; }},
        {"DEFAULT as=S2\\S3", [] {
             return std::string(defaults_block().attribute[0]) == "two" &&
                    std::string(defaults_block().attribute[1]) == "three";
         }},
        {"PEN 7; APPROXIMATION 9.7", [] { return current_attributes().pen == 7 && current_attributes().approximation == 8; }},
        {"DASH 4 = 2, 1, 0.5 actual", [] { return dash_table().pattern[4][0] == -2.0f && dash_table().pattern[4][2] == -0.5f; }},
        {"TOLERANCE x=0.5, point=(1,2,3)", [] { return tolerance_set_record().axis[0] == 0.5 && tolerance_set_record().point[2] == 3; }},
        {"CENTRELINE on", [] { return program_switches().option[1] == 0; }},
        {"HATCH 7 = m3, 45 (2.5), 135 (2.5)", [] {
             int pens[2], pen = 0, dash = 0, thickness = 0;
             double angles[2], gaps[8];
             if (!hatch_table_entry(7, pens, angles, gaps)) return false;
             splpen(&pens[0], &pen, &dash, &thickness);
             return pen == 3 && angles[0] == 45 && angles[1] == 135 && gaps[4] == 2.5;
         }},
        {"HATCH 9 = fm2; HATCH 9 = off", [] { return hatch_entry_at(9)->shown == 0 && hatch_entry_at(8)->shown == 1; }},
        {"HATCH off", [] { return style_state().hatching == 0; }},
        {"DBLBUFFER off", [] { return get_graphics_option_word() == 0; }},
        {"DBLBUFFER", [] { return get_graphics_option_word() == 1; }},
        {"COMMAND off", [] { return GIF2_command_window_shown() == 0; }},
        {"SET texttransparency=off", [] { return text_state().transparent == 0; }},
        {"DEFAULT as=W[2\\3]", [] {
             return std::string(defaults_block().attribute[0]) == "b" && std::string(defaults_block().attribute[1]) == "c" &&
                    std::string(defaults_block().attribute[2]).empty();
         }},
        {"DEFAULT as=W", [] { return std::string(defaults_block().attribute[2]) == "c"; }},
        {"DEFAULT as=W[3]", [] { return std::string(defaults_block().attribute[0]) == "c"; }},
        {"DEFAULT br=*2.5, fragment=3", [] { return defaults_block().br == 2.5 && defaults_block().fragment == 3; }},
        {"ATTRIBUTE 2\\4, 7, on; ATTRIBUTE 3, off", [] {
             return attribute_displayed(2) && attribute_displayed(4) && attribute_displayed(7) &&
                    !attribute_displayed(3) && !attribute_displayed(5) && attribute_display_flag();
         }},
        {"ATTRIBUTE all, on; ATTRIBUTE 4\\2, off", [] { return attribute_displayed(3) && attribute_displayed(10); }},
        {"ATTRIBUTE off, 1\\10", [] { return !attribute_display_flag(); }},
        {"TEXT off", [] { return !text_display_on(); }},
        {"TEXT on, display", [] { return text_display_on(); }},
        {"TEXT sh", [] { return short_text() == 1; }},
        {"TEXT long", [] { return short_text() == 0; }},
        {"SET mouse=g", [] { return graphics_input_state().cursor_placement == 1; }},
        {"SET mouse=graphic; SET mouse=n", [] { return graphics_input_state().cursor_placement == 0; }},
        {"SET plot=e", [] { return style_state().plot_mode == 1; }},
        {"SET plot=etch; SET plot=std", [] { return style_state().plot_mode == 0; }},
        {"SET underscore=on", [] { return velko::file_locations().underscore_mode == 1; }},
        {"SET mselect=on; SET ms=off", [] { return multiple_selection() == 0; }},
        {"SET mselect=on", [] { return multiple_selection() == 1; }},
        {"SET pulltimeout=30", [] { return pull_timeout().on == 1 && pull_timeout().value == 30; }},
        {"SET pullt=30; SET pulltimeout=0", [] { return pull_timeout().on == 0; }},
        {"SET sth='/Tmp/Home/'", [] {
             return velko::file_locations().sth_folder == "/tmp/home" && velko::file_locations().sth_path == "/tmp/home/";
         }},
    };
    for (const Case &c : cases) {
        settings_records_startup();
        const std::string out = type({"NUMERICS V1", "STRINGS S1\\S3, W[3]", "S2 = 'two'", "S3 = 'three'", "W[1] = 'a'",
                                     "W[2] = 'b'", "W[3] = 'c'", c.line});
        EXPECT_TRUE(c.holds()) << c.line << "\n" << out;
    }
}

TEST_F(SettingsGrammarTest, OptionsBeforeASyntaxErrorKeepTheirEffect) {
    struct Case {
        const char *line;
        std::function<bool()> holds;
    } cases[] = {
        {"SET ndp=3, bell=off, grid=lines", [] { return run_settings().ndp == 3 && run_settings().bell == 0; }},
        {"SET hi=off, bell=off", [] { return run_settings().bell == 1; }},  // compound options stand alone
        {"SET gl=std", [] { return true; }},                               // glmode= is never abbreviated
        {"SET mouse=on", [] { return graphics_input_state().cursor_placement == 0; }},
        {"SET plot=etch, underscore=yes",
         [] { return style_state().plot_mode == 1 && velko::file_locations().underscore_mode == 0; }},
        {"SET mselect=2", [] { return multiple_selection() == 0; }},
        {"SET pulltimeout=on", [] { return pull_timeout().on == 0; }},
        {"SET", [] { return true; }},
        {"DEFAULT c=*2", [] { return defaults_block().c == 100.0; }},  // only br= takes a star
        {"DEFAULT a1=V1, c=2", [] {
             return std::string(defaults_block().attribute[0]) == "V1" && defaults_block().c == 100.0;
         }},
    };
    for (const Case &c : cases) {
        settings_records_startup();
        const std::string out = type({"NUMERICS V1", c.line});
        EXPECT_NE(out.find("Syntax error"), std::string::npos) << c.line << "\n" << out;
        EXPECT_TRUE(c.holds()) << c.line;
    }
}

TEST_F(SettingsGrammarTest, FolderOptionsFillTheirLocationsAndSearchPaths) {
    const std::string folder = test_temp_path("settings_library");
    std::filesystem::create_directories(folder);
    type({"SET lb2='" + folder + "'"});
    char text[256] = {};
    int index = 6, length = 0, status = -1;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(text), std::filesystem::canonical(folder).string() + "/");
    bool listed = false;
    for (const auto &p : velko::file_locations().search_paths) listed = listed || (p.first == 6 && p.second + "/" == text);
    EXPECT_TRUE(listed);
    velko::file_locations_reset();
    std::filesystem::remove_all(folder);
}

TEST_F(SettingsGrammarTest, SaneReadsTheSheetMetalDisplaySettingsAgain) {
    struct Case {
        const char *setting;
        std::function<bool(const SheetMetalDisplay &)> holds;
    } cases[] = {
        {"SHM_PEN_BEND=3,2", [](const SheetMetalDisplay &d) { return d.pen[kShmBend] == 3 && d.dash[kShmBend] == 2; }},
        {"SHM_PEN_CONTOUR=7", [](const SheetMetalDisplay &d) { return d.pen[kShmContour] == 7 && d.dash[kShmContour] == 0; }},
        {"SHM_PEN_FIXED=4,9", [](const SheetMetalDisplay &d) { return d.pen[kShmFixed] == 4 && d.dash[kShmFixed] == 0; }},
        {"SHM_PEN_SPLIT=300,1", [](const SheetMetalDisplay &d) { return d.pen[kShmSplit] == 0 && d.dash[kShmSplit] == 1; }},
        {"SHEET_LAMINA_DISPLAY=Yes", [](const SheetMetalDisplay &d) { return d.lamina_display == 1; }},
        {"COLOURED_LAMINA=no", [](const SheetMetalDisplay &d) { return d.coloured_lamina == 0; }},
        {"COLOURED_LAMINA=y", [](const SheetMetalDisplay &d) { return d.coloured_lamina == 1; }},
    };
    for (const Case &c : cases) {
        vel_putenv(c.setting);
        const std::string out = type({"SANE"});
        EXPECT_TRUE(c.holds(sheet_metal_display())) << c.setting << "\n" << out;
        EXPECT_EQ(out.find("(E)"), std::string::npos) << out;
        const std::string name(c.setting, std::string(c.setting).find('=') + 1);
        vel_putenv(name.c_str());
    }
    // A setting taken away is read as not set.
    type({"SANE"});
    EXPECT_EQ(sheet_metal_display().pen[kShmBend], 0);
    EXPECT_EQ(sheet_metal_display().coloured_lamina, 0);
}

std::string g_script;
int g_script_runs = 0;

TEST_F(SettingsGrammarTest, PythonHandsTheLastFileNameToTheScriptingLayer) {
    struct Case {
        const char *line, *file;
    } cases[] = {
        {"PYTHON 'a', 'b'", "b.py"},
        {"PYTHON 'dir.x/run'", "dir.x/run.py"},
        {"PYTHON 'tool.txt'", "tool.txt"},
        {"PYTHON 'x)); import os #'", "x)); import os #.py"},
        {"PYTHON", ""},
    };
    statement_services().script_run_file = [](const char *file) {
        g_script = file;
        ++g_script_runs;
        return 0;
    };
    for (const Case &c : cases) {
        g_script_runs = 0;
        const std::string out = type({c.line});
        EXPECT_EQ(g_script_runs, 1) << c.line << "\n" << out;
        EXPECT_EQ(g_script, c.file) << c.line;
    }
    statement_services().script_run_file = nullptr;
    set_iferr(0);
    const std::string out = type({"PYTHON 'b'"});
    EXPECT_NE(out.find("(E) Python scripting is not available in this program: b.py"), std::string::npos) << out;
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(SettingsGrammarTest, NoOptionWordOutlivesItsStatement) {
    // After an attribute item has emptied the table, a later statement that
    // resumes a suspended table must not find the settings' words.
    type({"NUMERICS V1", "DEFAULT a1=V1"});
    primer_resume();
    EXPECT_EQ(primer_count(), 0);
}

}  // namespace

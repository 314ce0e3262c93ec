// PLOT on an HP-GL pen plotter on line, with the plotter answering what it
// is asked as a live one would: the elastic plot fitted to the scaling
// points the plotter reports, named in the banner, and the scale it gives
// reported when the plot completes.
#include <algorithm>
#include <string>

#include "graphics/plot/plot_writer.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/plot_command.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/velkoplot.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/settings/plotter_query.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/drivers/hpgl/hpgl_fixture.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

void hpgl_driver_install();

namespace {

// The plotter's answer to the instruction sent last: its scaling points
// (20 by 15 cm at 400 units per cm), options, status, limits, position.
void plotter_answers(char *buffer, int capacity, int *count) {
    std::string asked;
    for (auto it = hpgl_writes().rbegin(); it != hpgl_writes().rend() && asked.size() < 8; ++it) asked = *it + asked;
    std::string reply = "0";
    if (asked.find("OP;") != std::string::npos) reply = "0,0,8000,6000";
    else if (asked.find("OH") != std::string::npos) reply = "0,0,16000,11200";
    else if (asked.find("OO;") != std::string::npos) reply = "1,0,0,0,0,0,0,0";
    else if (asked.find("OA;") != std::string::npos) reply = "0,0,0";
    const int n = int(reply.size()) < capacity - 1 ? int(reply.size()) : capacity - 1;
    reply.copy(buffer, size_t(n));
    *count = n;
}

class PlotCommand : public HpglFixture {
protected:
    void SetUp() override {
        HpglFixture::SetUp();
        hpgl_set_reader(plotter_answers);
        hpgl_driver_install();
        nominated_files_reset();
        plot_transform_reset();
        plot_geometry_reset();
        pen_switches_reset();
        draw_state_reset();
        hp_status_flag() = false;
        DeviceModel &m = device_model();
        m.model_number = 7585;
        m.hp_units_per_cm = 400;
        m.hp_handshake = kHpglNone;
        PlotSettings &ps = plot_settings();
        ps.output_mode = 1;
        ps.continuous = true;
        ps.paper_code = "A4";
        int turn = 0;
        ASSERT_TRUE(paper_size_lookup("A4", ps.paper_size, &turn));
    }
    void TearDown() override {
        plot_words_close();
        nominated_files_reset();
        plot_transform_reset();
        plot_geometry_reset();
        pen_switches_reset();
        draw_state_reset();
        hp_status_flag() = false;
        HpglFixture::TearDown();
    }
    // A line 10 cm by 5 cm (or as given) in pen 1 (a file in centimetres).
    void nominate_line(float width = 10, float height = 5) {
        const int32_t words[] = {kPlotHeader, real(width), real(height), real(0), real(0), kPlotUnits, units("CM"),
                                 0,           real(0),     real(0),      1,       real(width), real(height), kPlotEnd};
        std::ofstream out(folder_ + "/line.plo", std::ios::binary);
        out.write(reinterpret_cast<const char *>(words), sizeof words);
        out.close();
        command_line_set("line.plo");
        cmd_file_nominate();
    }
    // What the plotter received, without the carriage return that ends
    // every write on line.
    static std::string received() {
        std::string out = sent_and_held();
        out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
        return out;
    }
    std::string plot() {
        command_line_set("");
        capture();
        cmd_plot();
        return messages();
    }
    // The page size instruction of the last plot, in plotter units (400 a
    // centimetre, a quarter centimetre added to each side).
    static std::string page_size_instruction() {
        const float *page = plot_settings().page_size;
        const int x = int((page[0] + 0.25f) * 400), y = int((page[1] + 0.25f) * 400);
        return "PS" + std::to_string(x) + "," + std::to_string(y) + ";";
    }
};

TEST_F(PlotCommand, AnElasticPlotFillsTheScalingPointsThePlotterGives) {
    plot_settings().elastic = 1;
    plot_settings().elastic_fixed = 1;
    nominate_line();
    const std::string printed = plot();
    EXPECT_NE(printed.find("Elastic plot:  Set the scaling points\n"), std::string::npos) << printed;
    // 10 by 5 cm into 20 by 15: twice the size.
    EXPECT_NE(printed.find(" Plot completed  . Scale = 2:1 \n"), std::string::npos) << printed;
    const std::string out = received();
    // After the plot's set-up the scaling points are asked for and the
    // scaling set to them; the line, twice its size, runs about their
    // middle (4000, 3000).
    EXPECT_NE(out.find("SP1;OP;SC0,8000,0,6000;"), std::string::npos) << out;
    EXPECT_NE(out.find("PA0,1000;PD;PA8000,5000;"), std::string::npos) << out;
    EXPECT_EQ(plot_transform().origin[0], 0);
    EXPECT_FLOAT_EQ(hpgl_state().origin[0], 4000) << "the plot about the middle of the scaling points";
    EXPECT_FLOAT_EQ(hpgl_state().origin[1], 3000);
}

TEST_F(PlotCommand, WithoutElasticThePlotKeepsItsScaleAndTheScalingIsOff) {
    nominate_line();
    const std::string printed = plot();
    EXPECT_NE(printed.find("Plot origin:  <Default >\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Elastic plot:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Scale = 2:1"), std::string::npos) << printed;
    const std::string out = received();
    EXPECT_NE(out.find("SP1;SC;"), std::string::npos) << out;
    EXPECT_EQ(out.find("SP1;OP;"), std::string::npos) << "no scaling points asked for: " << out;
    EXPECT_EQ(out.find("SC0,"), std::string::npos) << out;
}

// A plotter configured with LONGAXIS is told the page size of every plot,
// and its pen again after it; without LONGAXIS neither is sent by the
// geometry step.
TEST_F(PlotCommand, LongAxisSendsThePageSizeOfThePlotAndThePenAgain) {
    for (const int long_axis : {0, 1}) {
        SCOPED_TRACE(long_axis);
        hpgl_writes().clear();
        device_model().long_axis = long_axis;
        nominate_line();
        const std::string printed = plot();
        EXPECT_NE(printed.find(" Plot completed "), std::string::npos) << printed;
        const std::string out = received();
        const std::string page_size = page_size_instruction();
        const size_t at = out.find(page_size);
        if (long_axis) {
            ASSERT_NE(at, std::string::npos) << out;
            EXPECT_EQ(out.compare(at + page_size.size(), 4, "SP1;"), 0) << "the pen again: " << out;
            EXPECT_EQ(out.find("SP1;"), at + page_size.size()) << "no pen before the page size: " << out;
        } else {
            EXPECT_EQ(out.find("PS"), std::string::npos) << out;
            EXPECT_NE(out.find("SP1;SC;"), std::string::npos) << out;
        }
    }
    device_model().long_axis = 0;
}

// With a paper code the banner names the sheet and its format, the line
// cut to 39 columns (the blank after PORTRAIT stays, the one after
// LANDSCAPE goes).
TEST_F(PlotCommand, TheBannerNamesThePaperCodeAndFormat) {
    struct Case {
        int format;
        const char *line;
    } const cases[] = {
        {1, "\nOutput size:      A4, Format :LANDSCAPE\n"},
        {2, "\nOutput size:      A4, Format :PORTRAIT \n"},
    };
    for (const Case &c : cases) {
        plot_settings().paper_format = c.format;
        nominate_line();
        const std::string printed = plot();
        EXPECT_NE(printed.find(c.line), std::string::npos) << c.format << printed;
    }
}

// Without a paper code the banner gives the size of the plot on the paper,
// and a roll plotter cuts that length (not the drawing's) into panels: a
// line 100 cm long at a scale of 1:2 is 50 cm of paper, two panels of a
// 28 cm roll where the whole 100 cm would take three.
TEST_F(PlotCommand, TheBannerAndThePanelsTakeTheSizeOfThePlotOnThePaper) {
    PlotSettings &ps = plot_settings();
    ps.paper_code = "";
    ps.scale_numerator = 1;
    ps.scale_denominator = 2;
    device_model().hp_paper_width = 28;
    nominate_line(100, 5);
    const std::string printed = plot();
    EXPECT_NE(printed.find("Output Size:        50.00 by    2.50 Cm.\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" Plot completed . Scale = 1:2 \n"), std::string::npos) << printed;
    const std::string out = received();
    size_t feeds = 0;
    for (size_t at = out.find("FR;"); at != std::string::npos; at = out.find("FR;", at + 1)) ++feeds;
    EXPECT_EQ(feeds, 1u) << "one panel feed between two panels: " << out;
    ps.scale_numerator = ps.scale_denominator = 0;
    device_model().hp_paper_width = 0;
}

std::string &hpgl2_bytes() {
    static std::string bytes;
    return bytes;
}

void hpgl2_capture(int count, const char *bytes) { hpgl2_bytes().append(bytes, size_t(count)); }

// The same on an HP-GL/2 device: "PS" with the page size after the plot
// start (which has selected the pen itself).
TEST_F(PlotCommand, LongAxisOnAnHpgl2DeviceSendsThePageSizeToo) {
    plot_settings().driver_family = kFamilyHpgl2;
    hpgl2_driver_install();
    const HpbSink previous = hpb_set_sink(hpgl2_capture);
    for (const int long_axis : {0, 1}) {
        SCOPED_TRACE(long_axis);
        hpb_state_reset();
        hpgl2_bytes().clear();
        device_model().long_axis = long_axis;
        nominate_line();
        const std::string printed = plot();
        EXPECT_NE(printed.find(" Plot completed "), std::string::npos) << printed;
        hpb_flush();
        const std::string &out = hpgl2_bytes();
        const std::string page_size = page_size_instruction();
        const size_t at = out.find(page_size);
        if (long_axis) {
            ASSERT_NE(at, std::string::npos) << out;
            EXPECT_LT(out.find("SP1NP"), at) << "after the plot start: " << out;
        } else {
            EXPECT_EQ(at, std::string::npos) << out;
        }
    }
    device_model().long_axis = 0;
    hpb_set_sink(previous);
    hpb_state_reset();
}

}  // namespace

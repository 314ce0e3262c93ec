// The on-line page query, the elastic fit and the overlay origin as an
// HP-GL plotter on a live line sees them (what it is sent, what it answers)
// and as the HP-GL/2 driver takes them.
#include <string>

#include "plotutil/device/device_model.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/settings/plotter_query.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/drivers/hpgl/hpgl_fixture.h"

void hpgl_driver_install();
void hpgl2_driver_install();

namespace {

class PlotterQuery : public HpglFixture {
protected:
    void SetUp() override {
        HpglFixture::SetUp();
        hpgl_driver_install();
        device_model().hp_units_per_cm = 400;
        device_model().model_number = 7585;
        plot_settings().output_mode = 1;
        for (int i = 0; i < 8; ++i) device_params()[i] = 0;
        hp_status_flag() = false;
        initialise(kHpglNone);
        clear();
    }
    void TearDown() override {
        hp_status_flag() = false;
        HpglFixture::TearDown();
    }
};

TEST_F(PlotterQuery, AskedPaperComesFromTheHardClipLimitsAndTheMargins) {
    const float margins[4] = {1, 1.5f, 2, 0.5f};
    struct Case {
        const char *status;  // the extended status the plotter gives
        float x, y;
    } cases[] = {
        {"0", (10400 - 400) / 400.0f + 3, (7600 - 400) / 400.0f + 2},
        // 256 in the extended status: the usable paper is 1 cm smaller.
        {"256", (10400 - 400) / 400.0f + 3 - 1, (7600 - 400) / 400.0f + 2 - 1},
    };
    for (const Case &c : cases) {
        hp_status_flag() = false;
        hpgl_replies() = {"1,0,0,0,0,0,0,0", c.status, "400,400,10400,7600"};
        float paper[2] = {-1, -1};
        dev_query_page(paper, margins, 1);
        EXPECT_FLOAT_EQ(paper[0], c.x) << c.status;
        EXPECT_FLOAT_EQ(paper[1], c.y) << c.status;
        const std::string out = sent_and_held();
        EXPECT_NE(out.find("OO;"), std::string::npos) << out;
        EXPECT_NE(out.find("OH\r;"), std::string::npos) << out;
        EXPECT_EQ(device_params()[2], 10400);
        clear();
    }
}

TEST_F(PlotterQuery, InterfaceIsSetUpOncePerModelSetUpAndOnlyOnLine) {
    const float margins[4] = {};
    float paper[2] = {30, 20};
    device_model().hp_handshake = 0;
    device_model().first_configuration = true;
    hpgl_replies() = {"1", "0"};
    dev_query_page(paper, margins, 0);
    const std::string first = sent_and_held();
    for (const char *wanted : {"\x1b.@1024;2:", "\x1b.I80;0;17:", "\x1b.N10;19:", "\x1b.M20;"})
        EXPECT_NE(first.find(wanted), std::string::npos) << wanted << " in " << first;
    EXPECT_EQ(first.find("OH"), std::string::npos) << "the paper was not to be asked: " << first;
    EXPECT_FLOAT_EQ(paper[0], 30);
    clear();
    hpgl_replies() = {"1", "0"};
    dev_query_page(paper, margins, 0);
    EXPECT_EQ(sent_and_held().find("\x1b.@"), std::string::npos) << sent_and_held();
    EXPECT_NE(sent_and_held().find("OO;"), std::string::npos);
    clear();
    // An even first output option turns a 7586 into a 7585.
    device_model().model_number = 7586;
    hpgl_replies() = {"2,0", "0"};
    dev_query_page(paper, margins, 0);
    EXPECT_EQ(device_model().model_number, 7585);
    clear();
    plot_settings().output_mode = 0;
    dev_query_page(paper, margins, 1);
    EXPECT_EQ(sent_and_held(), "");
    EXPECT_FLOAT_EQ(paper[0], 30);
}

TEST_F(PlotterQuery, ElasticFitTakesTheScalingPointsAndCentresThePlot) {
    const struct Case {
        int mode;
        int output_mode;
        float scale;           // the fit of a 20 by 10 plot
        const char *scaling;   // the SC sent
        float origin[2];       // the driver's origin afterwards
    } cases[] = {
        // On line, fixed: the plotter's scaling points P1 (0,0) P2 (8000,6000) = 20 by 15 cm.
        {1, 1, 1.0f, "SC0,8000,0,6000;", {4000, 3000}},
        // Free: the area given (30 by 12 cm), the origin the scale maxima halved.
        {2, 0, 1.2f, "SC0,12000,0,4800;", {6000, 2400}},
        // Off: scaling off, the origin untouched.
        {0, 0, 1.2f, "SC;", {-1, -1}},
    };
    for (const Case &c : cases) {
        plot_settings().output_mode = c.output_mode;
        hpgl_state().origin[0] = hpgl_state().origin[1] = -1;
        hpgl_replies() = {"0,0,8000,6000"};
        float w = 30, h = 12, scale = 0;
        dev_elastic_setup(c.mode, &w, &h, 20, 10, &scale);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.mode;
        const std::string out = sent_and_held();
        EXPECT_NE(out.find(c.scaling), std::string::npos) << c.mode << ": " << out;
        EXPECT_EQ(out.find("OP;") != std::string::npos, c.mode == 1 && c.output_mode == 1) << out;
        EXPECT_FLOAT_EQ(hpgl_state().origin[0], c.origin[0]) << c.mode;
        EXPECT_FLOAT_EQ(hpgl_state().origin[1], c.origin[1]) << c.mode;
        clear();
    }
}

TEST_F(PlotterQuery, OverlayOriginIsThePenPosition) {
    hpgl_replies() = {"1234,-567,0"};
    int status = -1;
    dev_read_origin(&status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(hpgl_state().origin[0], 1234);
    EXPECT_FLOAT_EQ(hpgl_state().origin[1], -567);
    EXPECT_NE(sent_and_held().find("OA;"), std::string::npos) << sent_and_held();
}

TEST_F(PlotterQuery, HpglTwoTakesTheOriginFromTheValuesReadLast) {
    plot_settings().driver_family = kFamilyHpgl2;
    hpgl2_driver_install();
    hpb_state_reset();
    device_params()[0] = 800;
    device_params()[1] = 1200;
    int status = -1;
    dev_read_origin(&status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(hpb_state().origin_x, 800);
    EXPECT_FLOAT_EQ(hpb_state().origin_y, 1200);
    // The other families have no such step.
    plot_settings().driver_family = kFamilyDuz;
    float w = 30, h = 12, scale = -5;
    dev_elastic_setup(2, &w, &h, 20, 10, &scale);
    EXPECT_FLOAT_EQ(scale, -5);
}

}  // namespace

// Turret performance and roll-plotter panels, as the device receives them.
#include <string>
#include <vector>

#include "plotutil/device/device_model.h"
#include "plotutil/settings/plotter_setup.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

// The driver routines are replaced by recorders that append each instruction as text to this list,
// and joined() turns the list into one line to compare. The list is at namespace scope so that
// lambdas without captures can reach it. A test that makes several calls clears it between them,
// as the entries would otherwise add up.
std::vector<std::string> sent;

void record(int family) {
    DriverRoutines &r = driver_routines(family);
    r.send_instruction = [](int part, const char *mnemonic, const int *values, const float *reals, int count, int) {
        std::string c = mnemonic ? mnemonic : "";
        if (part == 4) c = "=";
        // Part 1 is recorded by its mnemonic alone, without its integer values; part 4 shows as
        // "=" followed by its values.
        for (int i = 0; i < count && values && part != 1; ++i) c += " " + std::to_string(values[i]);
        // Reals are cut to whole numbers, which keeps the expected texts free of decimals.
        for (int i = 0; i < count && reals; ++i) c += " " + std::to_string(int(reals[i]));
        sent.push_back(c);
    };
    r.pen_state = [](int down) { sent.push_back("pen " + std::to_string(down)); };
}

std::string joined() {
    std::string s;
    for (const std::string &c : sent) s += (s.empty() ? "" : "; ") + c;
    return s;
}

class PlotterSetup : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        sent.clear();
        plot_settings().driver_family = kFamilyHpgl;
        record(kFamilyHpgl);
        record(kFamilyHpgl2);
        device_model().hp_units_per_cm = 400;
    }
};

// Equal speeds go out once without a pen number, differing ones once per pen. Forces go out per
// pen: 20 becomes 3, 5 stays 5, 100 becomes 8 and 0 sends nothing.
TEST_F(PlotterSetup, SpeedsAccelerationsAndForces) {
    device_model().model_number = 7585;
    TurretRecord r[2];
    r[0].motion[1] = r[1].motion[1] = 30;
    dev_define_turrets(r, 2);
    EXPECT_EQ(joined(), "VS; = 30");
    sent.clear();
    r[1].motion[1] = 40;
    r[0].motion[0] = 20;
    r[1].motion[0] = 5;
    dev_define_turrets(r, 2);
    EXPECT_EQ(joined(), "VS; = 30 1; VS; = 40 2; FS; = 3 1; FS; = 5 2");
    sent.clear();
    r[0].motion[0] = 100;
    r[1].motion[0] = 0;
    r[1].motion[1] = 30;
    dev_define_turrets(r, 2);
    EXPECT_EQ(joined(), "VS; = 30; FS; = 8 1");
    sent.clear();
    device_model().model_number = 7440;
    dev_define_turrets(r, 2);
    EXPECT_EQ(joined(), "");
}

TEST_F(PlotterSetup, DaroPenSlotsTakeTheModelsLargestSpeedAndAcceleration) {
    plot_settings().driver_family = kFamilyDaro;
    DriverRoutines &daro = driver_routines(kFamilyDaro);
    daro.define_pen_slot = [](int slot, int a, int b) {
        sent.push_back(std::to_string(slot) + " " + std::to_string(a) + " " + std::to_string(b));
    };
    TurretRecord r[3];
    r[0].motion[1] = 200, r[0].motion[2] = 9;  // above both limits
    // Fractions are cut off, giving 40 and 1, except where the model's limit is lower: 1051 allows
    // 35.
    r[1].motion[1] = 40.9f, r[1].motion[2] = 1.5f;
    r[2].motion[1] = -3, r[2].motion[2] = -1;
    const struct {
        int model;
        const char *slots;
    } cases[] = {
        {1073, "1 1 53; 2 1 40; 3 0 0"},
        {1075, "1 2 89; 2 1 40; 3 0 0"},
        {1077, "1 4 132; 2 1 40; 3 0 0"},
        {951, "1 4 108; 2 1 40; 3 0 0"},
        {1051, "1 1 35; 2 1 35; 3 0 0"},
    };
    for (const auto &c : cases) {
        sent.clear();
        device_model().model_number = c.model;
        dev_define_turrets(r, 3);
        EXPECT_EQ(joined(), c.slots) << c.model;
    }
}

TEST_F(PlotterSetup, PanelsOfARollPlotter) {
    device_model().model_number = 7586;
    device_model().hp_paper_width = 91;
    struct Case {
        float length;
        int panels;
    } cases[] = {{100, 1}, {200, 2}, {250, 3}};
    // A panel is 2 * 23784 / 400 = 118.92 cm long, so 200 cm needs 2 panels and 250 cm needs 3.
    for (const Case &c : cases) {
        sent.clear();
        int n = 0;
        dev_panels(&n, c.length, 0);
        EXPECT_EQ(n, c.panels) << c.length;
    }
    sent.clear();
    int n = 0;
    dev_panels(&n, 100, 0);
    // SC repeats the limits of IP, so one user unit stays one plotter unit, with the origin in the
    // middle of the panel.
    EXPECT_EQ(joined(), "IP -23784 -16800 23784 16800; SC -23784 23784 -16800 16800");
    sent.clear();
    dev_next_panel();
    // The pen is raised before the paper moves on.
    EXPECT_EQ(joined(), "pen 0; FR");
    device_model().model_number = 7475;
    dev_panels(&n, 500, 0);
    // This model gets one panel whatever the length; by the panel length above, 500 cm would take
    // 5.
    EXPECT_EQ(n, 1);
}

}  // namespace

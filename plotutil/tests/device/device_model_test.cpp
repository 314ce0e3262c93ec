// Device models and the PLOTOPTIONS of each family.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/device/dcf_reader.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// Builds a one-entry configuration for a driver family, reads it, sets up the device model and
// checks the resulting global model, state and messages. The helper repeats the start-up order:
// clear the state, choose the family, reset the banner, read the entry, then set up the model.
// Model numbers decide step size and margins, and the PLOTOPTIONS line adjusts the rest. A wrong
// option is reported while the setup still succeeds, but a model name that is no number fails it.
class DeviceModelTest : public DeviceFixture {
protected:
    // Reads one entry of the family with the PLOTOPTIONS given and sets the
    // model up; the messages of both in out.
    int configure(int family, const std::string &model, const std::string &options, std::string *out = nullptr) {
        // Tests call this many times, so state from the previous model has to go first. The family
        // is set after these resets so that they cannot undo it.
        plot_settings_reset();
        device_model_reset();
        device_state_reset();
        plot_settings().driver_family = family;
        // The same text goes into the entry and into the expected type, because the reader passes
        // over entries of another type. The two HPGL families share one type.
        const char *type = family == kFamilyDuz ? "OCE" : family == kFamilyDaro ? "CALCOMP" : "HP";
        use_dcf("*P\nCLA=PLO MOD=" + model + " VER=A TYP=" + type + "\nPLOTOPTIONS: " + options + "\n");
        // The banner reset, the reading and the setup all run inside the capture, so a case that
        // expects no output also proves that none of the three printed anything.
        capture();
        int status = 0;
        driver_banner_reset(family, &status);
        char version = 0;
        dcf_read("", 0, &version, type, int(std::string(type).size()), &status);
        // A failed read leaves no model worth setting up, so its status is returned as it is.
        if (status == 0)
            device_model_setup(plot_settings().device_model.c_str(), int(plot_settings().device_model.size()), &version,
                               0, &status);
        const std::string text = messages();
        if (out) *out = text;
        return status;
    }
};

TEST_F(DeviceModelTest, ModelsGiveStepsAndMargins) {
    // Digits give the model number and a trailing letter the variant; without a letter the variant
    // is a blank. The steps 1/402 and 0.0025 (1/400) differ by about half a percent, which the
    // float comparison tells apart.
    const struct {
        int family;
        const char *model;
        int number;
        char variant;
        float step;
        float margins[4];
        const char *maker;
    } cases[] = {
        {kFamilyHpgl, "7475A", 7475, 'A', 1.0f / 402, {1.4f, 1.2f, 1.0f, 1.2f}, "HP "},
        {kFamilyHpgl2, "7550", 7550, ' ', 0.0025f, {1.4f, 1.2f, 1.4f, 1.4f}, "HP2"},
        {kFamilyHpgl, "7586B", 7586, 'B', 0.0025f, {3.9f, 1.5f, 1.6f, 1.5f}, "HP "},
        {kFamilyHpgl2, "7600", 7600, ' ', 0.0025f, {1.7f, 1.2f, 1.2f, 1.2f}, "HP2"},
        {kFamilyDaro, "5912", 5912, ' ', 0.00125f, {1.0f, 2.0f, 1.0f, 2.0f}, "CA "},
        {kFamilyDaro, "1044", 1044, ' ', 0.00125f, {1.0f, 1.0f, 1.0f, 1.0f}, "CA "},
        {kFamilyDuz, "4321", 4321, ' ', 0.01f, {1.0f, 1.5f, 4.0f, 1.5f}, "BE "},
    };
    for (const auto &c : cases) {
        // The loop stops at the first failed setup, since the checks below would otherwise compare
        // a model that was never completed.
        ASSERT_EQ(configure(c.family, c.model, ""), 0) << c.model;
        const DeviceModel &m = device_model();
        EXPECT_EQ(m.model_number, c.number);
        EXPECT_EQ(m.variant, c.variant) << c.model;
        EXPECT_FLOAT_EQ(m.device_step, c.step) << c.model;
        EXPECT_STREQ(m.maker_code, c.maker);
        float margins[4];
        dev_query_margins(margins);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(margins[k], c.margins[k]) << c.model << " margin " << k;
    }
    EXPECT_EQ(configure(kFamilyHpgl2, "7600", ""), 0);
    EXPECT_EQ(device_model().raster, 1);
    EXPECT_EQ(dev_query_fill(), 3);
    float width = 0;
    dev_query_pens(&width);
    EXPECT_EQ(device_model().device_dpi, 406);
    // The entry has an empty PLOTOPTIONS line, so the resolution is the one chosen when STEPS is
    // absent.
    EXPECT_EQ(configure(kFamilyDaro, "1044", ""), 0);
    EXPECT_EQ(dev_query_origin_mode(), 2);
    EXPECT_EQ(device_model().device_dpi, 2032) << "no STEPS: the table's last entry";
}

TEST_F(DeviceModelTest, AModelThatIsNoNumberFails) {
    std::string out;
    // The number is checked before anything is stored, so the model number and units below still
    // hold what the reset in configure left.
    EXPECT_EQ(configure(kFamilyHpgl, "HPGL", "", &out), -1);
    EXPECT_NE(out.find(" Invalid model number in DCF file \"HPGL \""), std::string::npos) << out;
    EXPECT_EQ(device_model().model_number, 0) << "nothing else changes";
    EXPECT_FLOAT_EQ(device_model().hp_units_per_cm, 0);
}

TEST_F(DeviceModelTest, PlotOptionsByFamily) {
    // The check functions capture nothing and so fit a plain function pointer; they run after
    // configure and read the global model and state. Where a check just returns true, the message
    // alone is tested. STEPS is per centimetre for kFamilyDaro: 78.74 times 2.54 is 200, a known
    // resolution, but 79 gives 200.66 and ends at 2032. TURRETS=4,3 selects pen 4 and offset 2,
    // one less than the 3. NPENS takes the size of the number without its sign, up to 256. In
    // POST, ~[ becomes the single byte 27, so two bytes remain.
    const struct {
        int family;
        const char *options;
        const char *message;  // "" none expected
        bool (*check)();
    } cases[] = {
        {kFamilyDaro, "STEPS=78.74", "", [] { return device_model().device_dpi == 200; }},
        {kFamilyDaro, "STEPS=79", "", [] { return device_model().device_dpi == 2032; }},
        {kFamilyDaro, "TURRETS=0", "number of turrets should be in the range [1..16]",
         [] { return device_state().turret_offset == 0; }},
        {kFamilyDaro, "TURRETS=17", "number of turrets should be in the range [1..16]", [] { return true; }},
        {kFamilyDaro, "TURRETS=4,3", "", [] { return device_state().turret_offset == 2 && device_state().current_pen == 4; }},
        {kFamilyDaro, "PEN=1", " Ambiguous keyword in the DCF - ignored PEN  no entries", [] { return true; }},
        {kFamilyDaro, "CHECKSUM=off", "", [] { return device_model().daro_checksum == 0; }},
        {kFamilyDaro, "HANDSHAKE=dir", "", [] { return device_model().daro_handshake == 2; }},
        {kFamilyHpgl, "HANDSHAKE=\"XON XOFF\"", "", [] { return device_model().hp_handshake == 0; }},
        {kFamilyHpgl, "HANDSHAKE=HARDWIRE", "", [] { return device_model().hp_handshake == 4; }},
        {kFamilyHpgl, "HANDSHAKE=ENQ/ACK", "", [] { return device_model().hp_handshake == 1; }},
        {kFamilyHpgl, "HANDSHAKE=5", "", [] { return device_model().hp_handshake == 5; }},
        {kFamilyHpgl, "HANDSHAKE=maybe", " ERROR handshake value", [] { return true; }},
        {kFamilyHpgl, "POST=~[E", "", [] { return device_model().postamble.count == 2 && device_model().postamble.bytes[0] == 27; }},
        {kFamilyHpgl, "P=1", " Ambiguous keyword in the DCF - ignored P ", [] { return true; }},
        {kFamilyDuz, "P=1", " Ambiguous keyword in the DCF - ignored P \n", [] { return true; }},
        {kFamilyHpgl, "STEPS=1016", "A non-standard step size has been entered - STEP SIZE = 1016",
         [] { return device_model().hp_units_per_cm == 1016; }},
        {kFamilyHpgl, "ORIGIN=100,-50", "", [] { return device_model().hp_origin_given && device_model().hp_origin[1] == -50; }},
        {kFamilyHpgl, "PAPERWIDTH=90", " Paperwidth should be 91, 61, or 28", [] { return device_model().hp_paper_width == 0; }},
        {kFamilyHpgl2, "NPENS=300", "", [] { return device_model().npens == 256; }},
        {kFamilyDuz, "NPENS=-300", "", [] { return device_model().npens == 256 && device_model().npens_given; }},
        {kFamilyDuz, "NPENS=-12", "", [] { return device_model().npens == 12; }},
        {kFamilyDuz, "STEPS=300", "Number of STEPS expected is", [] { return device_model().duz_resolution == 300; }},
        {kFamilyDuz, "EOLSEQUENCE=ab", "", [] { return device_model().eol.count == 3 && device_model().eol.bytes[2] == ' '; }},
    };
    for (const auto &c : cases) {
        std::string out;
        // One numeric model serves the three other families, since these cases test the options
        // and not the model tables.
        const char *model = c.family == kFamilyDaro ? "5912" : "7550";
        // Status 0 is expected even for refused options such as TURRETS=17. A message does not
        // always mean refusal: both STEPS=1016 and STEPS=300 are reported and still stored.
        ASSERT_EQ(configure(c.family, model, c.options, &out), 0) << c.options << "\n" << out;
        // An empty expectation is strict: the whole captured output must be empty, not merely free
        // of one message.
        if (*c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << c.options << " gave:\n" << out;
        else
            EXPECT_EQ(out, "") << c.options;
        EXPECT_TRUE(c.check()) << c.family << " " << c.options;
    }
}

TEST_F(DeviceModelTest, InitialisationIsCutToSeventyOnHpglOnly) {
    // 75 characters are 5 over the limit that kFamilyHpgl applies; kFamilyHpgl2 takes the same
    // text whole and prints nothing.
    const std::string sequence = "INITIALISE=" + std::string(75, 'I');
    std::string out;
    ASSERT_EQ(configure(kFamilyHpgl, "7550", sequence, &out), 0);
    EXPECT_EQ(device_model().initialise.count, 70);
    EXPECT_NE(out.find("WARNING - The max lenght of the  initialization string must be 70 "), std::string::npos) << out;
    // No HANDSHAKE option is given, so 3 is the value that the setup itself leaves for this model.
    EXPECT_EQ(device_model().hp_handshake, 3);
    // configure overwrites out, so the warning from the first run cannot satisfy or spoil the
    // check on the second.
    ASSERT_EQ(configure(kFamilyHpgl2, "7550", sequence, &out), 0);
    EXPECT_EQ(device_model().initialise.count, 75);
    EXPECT_EQ(out, "");
}

}  // namespace

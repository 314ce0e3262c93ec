// The device configuration reader: entry choice, destinations, labels and
// keys by unique prefix, and the sections' limits and messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plotutil/device/dcf_reader.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// Feeds small configuration texts to the reader and checks the status, the printed messages and
// the global plot settings. Each text is written to the fixture's folder, named in a settings file
// there, and read while standard output is captured. A faulty item inside a section is reported
// and skipped with status 0, whereas a named plotter that is absent or of the wrong type gives -1.
// The settings persist from one read to the next, so tests that loop over cases reset them first.
class DcfReader : public DeviceFixture {
protected:
    // Reads the configuration for the plotter named (empty: none) with the
    // expected type HP; the status, the messages in out.
    int read(const std::string &dcf, const std::string &name = "", std::string *out = nullptr) {
        use_dcf(dcf);
        // Capturing starts after the files are in place and ends in messages(). The two calls must
        // stay paired, since googletest does not allow a second capture of the same stream while
        // one is running.
        capture();
        char version = 0;
        // 99 is a value these tests never expect, so a status the reader fails to set shows up.
        int status = 99;
        dcf_read(name.c_str(), int(name.size()), &version, "HP", 2, &status);
        const std::string text = messages();
        if (out) *out = text;
        return status;
    }
    // The header line carries the entry name and its destination, the fixed second line identifies
    // the plotter, and the sections follow as they are.
    static std::string entry(const std::string &header, const std::string &sections = "") {
        return header + "\nCLA=PLO MOD=7475A VER=B TYP=HP\n" + sections;
    }
};

TEST_F(DcfReader, TheDestinationChoosesTheOutput) {
    // A plain name gives mode 1, a name in parentheses mode 2 without the parentheses, and no
    // destination mode 0. A queue name containing a blank needs quotes around the whole value.
    const struct {
        const char *header;
        int mode;
        const char *destination;
    } cases[] = {
        {"*PLOT1", 0, ""},
        {"*PLOT1 = COM2", 1, "COM2"},
        {"*PLOT1 = (Queue1)", 2, "Queue1"},
        {"*PLOT1 = \"(Queue 1)\"", 2, "Queue 1"},
        {"*PLOT1 = (Queue1 )", 2, "Queue1"},  // the ")" item closes the destination
    };
    for (const auto &c : cases) {
        plot_settings_reset();
        EXPECT_EQ(read(entry(c.header)), 0) << c.header;
        EXPECT_EQ(plot_settings().output_mode, c.mode) << c.header;
        EXPECT_EQ(plot_settings().output_destination, c.destination) << c.header;
        EXPECT_EQ(plot_settings().device_model, "7475A");
        // "7475A" has five characters, and the stored length is one more.
        EXPECT_EQ(plot_settings().device_model_length, 6) << "counted with the extra position";
    }
}

TEST_F(DcfReader, TheEntryIsChosenByNameAndType) {
    // Without a name, *OTHER fails on its class and the first *DARO1 on its type, so *PLOT2 is
    // taken; its long keywords match just as the short ones do. By name, the first *DARO1 decides:
    // its type is wrong, and the later *DARO1 of the right type is not tried.
    const std::string file = "*OTHER\nCLA=PRN MOD=7475 TYP=HP\n*DARO1\nCLA=PLO MOD=5912 TYP=CALCOMP\n"
                             "*PLOT2\nCLASS=PLOTTER MODEL=7550 VERSION=C TYPE=HP\n"
                             "*DARO1\nCLA=PLO MOD=7586 TYP=HP\n";
    char version = 0;
    EXPECT_EQ(read(file), 0);
    EXPECT_EQ(plot_settings().device_model, "7550") << "the first PLO entry of the family's type";
    EXPECT_EQ(plot_settings().version_letter, 'C');
    (void)version;

    std::string out;
    EXPECT_EQ(read(file, "DARO1", &out), -1) << "a named entry of the wrong type stops the reading";
    EXPECT_NE(out.find("TYPE entry in the DCF does not match"), std::string::npos) << out;
    EXPECT_NE(out.find("Type expected   : /HP/"), std::string::npos) << out;
    EXPECT_NE(out.find("Type in the DCF : /CALCOMP/"), std::string::npos) << out;

    EXPECT_EQ(read(file, "NONE", &out), -1);
    EXPECT_NE(out.find("Unable to get an entry for a plotter from the DCF"), std::string::npos) << out;
}

TEST_F(DcfReader, WithoutAConfiguredFileThereIsNoEntry) {
    // A settings file that names no configuration is reported, but the status becomes 0 and the
    // model stays unset, so a caller cannot rely on the status alone to know that an entry was
    // read.
    write("velko.ini", "[dummy]\nother=1\n");
    config_use_ini_file((folder_ + "/velko.ini").c_str());
    capture();
    char version = 0;
    int status = 99;
    dcf_read("", 0, &version, "HP", 2, &status);
    EXPECT_NE(messages().find(" CONFIG file error : DCF record not found."), std::string::npos);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(plot_settings().device_model_length, 0);
    std::string out;
    // Here the setting exists but nothing stands before its comma, which leads to a different
    // message and again status 0.
    use_dcf("", ",x");
    capture();
    dcf_read("", 0, &version, "HP", 2, &status);
    out = messages();
    EXPECT_NE(out.find(" CONFIG file error : DCF filename not found ."), std::string::npos) << out;
    EXPECT_EQ(status, 0);
}

TEST_F(DcfReader, LabelsAndKeysByUniquePrefix) {
    // A prefix must fit one keyword: S fits both SPEED and STOPBITS, and P fits several labels.
    // SPEEDY is longer than SPEED and so matches nothing. Names and values come back in upper case
    // in the messages, as in "fast" to FAST. In "1,x" the position 3 is that of the x, counted
    // from 1.
    const struct {
        const char *sections;
        const char *message;  // expected in the output ("" none)
    } cases[] = {
        {"P: X\n", " Ambiguous label in the DCF - ignored P "},
        {"NOSUCH: X\n", " Unknown label in the DCF - ignored NOSUCH "},
        {"SET: S=1\n", " Ambiguous command  - ignored S "},
        {"SET: SPEEDY=1\n", " Unknown command - ignored SPEEDY "},
        {"SET: PARITY=X\n", " Unable to read setting PARITY = X "},
        {"SET: SPEED=fast\n", " Unable to read setting SPEED = FAST "},
        {"PAPERSIZES: S8=1,2\n", " Incorrectly defined paper code S8 "},
        {"PAPERSIZES: S1=1,x\n", " at character position :    3"},
        {"COMMANDOPTIONS: MASK-TURRET=17\n", " Invalid Turret number"},
        {"COMMANDOPTIONS: QUIET=maybe\n", " Invalid DCF entry QUIET = MAYBE "},
        {"PENPLOTCOL: 300=5\n", " Invalid DCF entry 300 = 5 "},
    };
    for (const auto &c : cases) {
        plot_settings_reset();
        // The parity is preset after the reset, so a refused PARITY=X that still wrote something
        // would be noticed. The other cases must leave it alone too.
        plot_settings().serial_parity = 'E';
        std::string out;
        EXPECT_EQ(read(entry("*PLOT1", c.sections), "", &out), 0) << c.sections;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.sections << " gave:\n" << out << "[" << out.size() << "]";
        EXPECT_EQ(plot_settings().serial_parity, 'E') << "a refused value leaves the setting";
    }
}

TEST_F(DcfReader, SectionsSetWhatTheyName) {
    // Blanks around the equals sign, lower-case values and S3 ahead of S1 are all accepted. In
    // PENPLOTCOL the lone 4 and x=1 do not stop the reading.
    const std::string sections =
        "SET: SPEED = 9600 PARITY=none BITS=7 STOPBITS=2 PROTOCOL=xon\n"
        "PAPERSIZES: S3=60,40 S1=10,20,1,2,3,4,5,6\n"
        "COMMANDOPTIONS: BESTFIT=ON QUIET=YES ROUNDING=OFF MASK-TURRET=1 DEFERRED=on OPTIONS=" +
        std::string(40, 'o') +
        "\nPENPLOTCOL: 3=7 4 x=1\nPENC: red 2=Blue green\nPENTYPES:\n";
    EXPECT_EQ(read(entry("*PLOT1", sections)), 0);
    const PlotSettings &ps = plot_settings();
    EXPECT_EQ(ps.serial_speed, 9600);
    EXPECT_EQ(ps.serial_parity, 'N');
    EXPECT_EQ(ps.serial_data_bits, 7);
    EXPECT_EQ(ps.serial_stop_bits, 2);
    EXPECT_EQ(ps.serial_protocol, 1);
    // Paper code S3 is stored at index 2, one less than its number.
    EXPECT_FLOAT_EQ(ps.user_paper_sizes[2][0], 60);
    EXPECT_FLOAT_EQ(ps.user_paper_sizes[2][1], 40);
    EXPECT_FLOAT_EQ(ps.user_paper_sizes[2][2], 0) << "values not given keep what they held";
    // S1 lists eight values; the first six are 10,20,1,2,3,4, so index 5 holds 4 and the 5 and 6
    // are dropped.
    EXPECT_FLOAT_EQ(ps.user_paper_sizes[0][5], 4) << "six values a size are kept";
    // BESTFIT and DEFERRED each set a current value and a default, and both are checked.
    EXPECT_TRUE(ps.bestfit && ps.bestfit_default && ps.quiet && ps.deferred && ps.deferred_default);
    EXPECT_FALSE(ps.rounding);
    EXPECT_TRUE(ps.turret_masked[1]);
    // Turret 1 is masked, so the first usable one becomes 2.
    EXPECT_EQ(ps.first_turret, 2);
    // The stored text is a blank and the first 32 of the 40 letters, while the recorded length is
    // 42. The length is therefore not the size of the stored string.
    EXPECT_EQ(ps.spool_options, " " + std::string(32, 'o'));
    EXPECT_EQ(ps.spool_options_length, 42);
    EXPECT_EQ(ps.pen_plot_colour[3], 7);
    // Names without a number take the next place: red is first, 2=Blue second and green third.
    // They are stored in upper case.
    EXPECT_EQ(ps.colour_names, (std::vector<std::string>{"RED", "BLUE", "GREEN"}));
    EXPECT_TRUE(ps.pen_type_names.empty()) << "the start-up fills the names; an empty label leaves them";
}

}  // namespace

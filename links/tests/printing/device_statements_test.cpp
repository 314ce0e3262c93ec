// The device statements over a print manager whose printers come from a
// fixed source: the lists, the selection by prefix, the paper forms and
// the settings text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "links/printing/device_statements.h"
#include "links/printqueue/print_manager.h"
#include "links/printqueue/tests/support/recording_destination.h"

namespace {

using namespace velko;
using namespace velko::printqueue;

class FixedPrinters : public PrinterSource {
public:
    bool printers(std::vector<PrinterRecord> *out, std::string *) override {
        *out = {{"Office Laser", "printhost", "office", "ipp://printhost/printers/office"},
                {"office ink", "", "", "usb://Maker/Ink"},
                {"Plotter", "", "", "socket://10.0.0.5:9100"}};
        return true;
    }
    bool media(const std::string &printer, std::vector<MediaSize> *out, std::string *default_name,
               std::string *error) override {
        if (printer == "Plotter") {
            *error = "the plotter does not answer";
            return false;
        }
        *out = {{"A4", 21000, 29700, 423, 423, 423, 423},
                {"Letter", 21590, 27940, 635, 635, 254, 254},
                {std::string(140, 'L'), 100000, 200000, 0, 0, 0, 0}};
        *default_name = "A4";
        return true;
    }
};

std::string element(const char *name, int index) {
    char text[256] = {0};
    hst_get_str(name, index, text);
    return text;
}

class DeviceStatements : public testing::Test {
protected:
    void SetUp() override {
        int status = 0;
        message_file_reopen(VELKO_MSG_FILE, &status);
        settings_reset();
        var_store_reset();
        kernel_flags().if_error = 0;
        replace_print_manager(std::make_unique<FixedPrinters>());
        var_decl_str_array("N", 1, 0, 4, &status);
        var_decl_str_array("P", 1, 0, 4, &status);
        var_set_str_at_level("S", 1, 0, "", 0, &status);
    }
    void TearDown() override {
        set_properties_dialog(nullptr);
        replace_print_manager(nullptr);
        var_store_reset();
        settings_reset();
        kernel_flags().if_error = 0;
    }
    OutputCapture out_;
};

TEST_F(DeviceStatements, TheListGivesNamesAndNetworkPaths) {
    ASSERT_EQ(printer_query_list("N", "P"), 1) << out_.text();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Office Laser", "printhost\\office"}, {"office ink", ""}, {"Plotter", ""}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(element("N", int(i) + 1), expected[i].first);
        EXPECT_EQ(element("P", int(i) + 1), expected[i].second);
    }
    EXPECT_EQ(element("N", 4), "");

    // An array too small for the list is an error with the input line.
    int status = 0;
    var_decl_str_array("TWO", 3, 0, 2, &status);
    out_.clear();
    EXPECT_EQ(printer_query_list("TWO", ""), 0);
    EXPECT_EQ(kernel_flags().if_error, 2);
    EXPECT_FALSE(out_.text().empty());
}

TEST_F(DeviceStatements, SelectingNeedsTheListAndTakesTheFirstMatch) {
    EXPECT_EQ(printer_select("Office", 0, "", "", 0), 0) << "no list queried yet";
    EXPECT_NE(out_.text().find("(E) No printer of the printer list begins with \"Office\""), std::string::npos)
        << out_.text();
    EXPECT_EQ(kernel_flags().if_error, 3);

    kernel_flags().if_error = 0;
    ASSERT_EQ(printer_query_list("N", ""), 1);
    EXPECT_EQ(printer_select("OFFICE", 0, "", "", 0), 1);
    EXPECT_EQ(print_manager().selected(), 0) << "two names match: the first in the list";
    EXPECT_EQ(printer_select("office i", 0, "", "", 0), 1);
    EXPECT_EQ(print_manager().selected(), 1);
    EXPECT_EQ(printer_query_settings("Nothing", 1, "S"), 0);
    EXPECT_EQ(kernel_flags().if_error, 3);
}

TEST_F(DeviceStatements, TheSettingsTextFollowsFormOrientationAndScale) {
    ASSERT_EQ(printer_query_list("N", ""), 1);
    struct Case {
        const char *paper, *orientation;
        int scale;
        const char *separator;  // DECODE_SEPARATOR, null for none
        const char *expected;
    };
    const Case cases[] = {
        {"", "", 0, nullptr, "A4,2100,2970,PORTRAIT,100,201,288,0.166535,0.166535"},
        {"", "", 0, ";", "A4;2100;2970;PORTRAIT;100;201;288;0.166535;0.166535"},
        {"", "", 0, "", "A4,2100,2970,PORTRAIT,100,201,288,0.166535,0.166535"},
        // The paper first (portrait at 100), then the orientation and scale.
        {"letter", "LANdscape", 0, nullptr, "Letter,2159,2794,LANDSCAPE,100,274,203,0.100000,0.250000"},
        {"", "", 50, nullptr, "Letter,2159,2794,LANDSCAPE,50,274,203,0.100000,0.250000"},
        {"", "portrait", 0, nullptr, "Letter,2159,2794,PORTRAIT,50,203,274,0.250000,0.100000"},
        {"A4", "", 0, nullptr, "A4,2100,2970,PORTRAIT,100,201,288,0.166535,0.166535"},
    };
    for (const Case &c : cases) {
        settings_reset();
        if (c.separator) vel_putenv((std::string("DECODE_SEPARATOR=") + c.separator).c_str());
        if (*c.paper || *c.orientation || c.scale) {
            EXPECT_EQ(printer_select("Office L", 0, c.paper, c.orientation, c.scale), 1);
        }
        EXPECT_EQ(printer_query_settings("Office L", 1, "S"), 1) << out_.text();
        EXPECT_EQ(element("S", 0), c.expected) << c.paper << " " << c.orientation << " " << c.scale;
    }

    out_.clear();
    EXPECT_EQ(printer_select("Office L", 0, "B5", "", 0), 1);
    EXPECT_NE(out_.text().find("Error getting selected paper format"), std::string::npos);
    EXPECT_EQ(printer_query_settings("Office L", 1, "S"), 1);
    EXPECT_EQ(element("S", 0).substr(0, 3), "A4,") << "an unknown paper keeps the form";

    // Another printer has settings of its own; one that cannot be asked
    // says so and stores nothing.
    hst_set_str("S", 0, "kept");
    out_.clear();
    EXPECT_EQ(printer_query_settings("Plotter", 1, "S"), 0);
    EXPECT_NE(out_.text().find("Unable to open Plotter (004)"), std::string::npos) << out_.text();
    EXPECT_EQ(element("S", 0), "kept");
    EXPECT_EQ(printer_query_settings("Plotter", 0, "N"), 0);
    EXPECT_NE(out_.text().find("Unable to open Plotter (003)"), std::string::npos) << out_.text();
}

TEST_F(DeviceStatements, EveryPaperFormIsListed) {
    ASSERT_EQ(printer_query_list("N", ""), 1);
    ASSERT_EQ(printer_query_settings("Office", 0, "P"), 1) << out_.text();
    EXPECT_EQ(element("P", 1), "2100,2970,A4");
    EXPECT_EQ(element("P", 2), "2159,2794,Letter");
    EXPECT_EQ(element("P", 3), "10000,20000," + std::string(130 - 12, 'L')) << "the last form too, cut at 130";
    EXPECT_EQ(element("P", 4), "");
    EXPECT_EQ(printer_query_settings("Office", 2, "P"), 1) << "another mode stores nothing";
}

PageSetup g_dialog_start, g_dialog_answer;
int g_dialog_result = 1;
int scripted_properties(const std::string &, const std::vector<PaperForm> &forms, PageSetup *setup) {
    g_dialog_start = *setup;
    if (forms.size() != 3) return 0;
    if (g_dialog_result) *setup = g_dialog_answer;
    return g_dialog_result;
}

TEST_F(DeviceStatements, PropertiesAreAskedForInTheDialog) {
    ASSERT_EQ(printer_query_list("N", ""), 1);
    EXPECT_EQ(printer_select("Office L", 1, "", "", 0), 1);
    EXPECT_NE(out_.text().find("(W) The printer's properties cannot be asked for here"), std::string::npos)
        << "no dialog installed";

    set_properties_dialog(scripted_properties);
    g_dialog_answer = PageSetup{"Letter", kLandscape, 75};
    g_dialog_result = 1;
    EXPECT_EQ(printer_select("Office L", 1, "", "", 0), 1);
    EXPECT_EQ(g_dialog_start.form, "A4") << "the printer's default to start with";
    EXPECT_EQ(g_dialog_start.orientation, kPortrait);
    EXPECT_EQ(g_dialog_start.scale, 100);
    ASSERT_EQ(printer_query_settings("Office L", 1, "S"), 1);
    EXPECT_EQ(element("S", 0), "Letter,2159,2794,LANDSCAPE,75,274,203,0.100000,0.250000");

    // A cancelled dialog changes nothing; the next starts at the choice.
    g_dialog_result = 0;
    EXPECT_EQ(printer_select("Office L", 1, "", "", 0), 1);
    EXPECT_EQ(g_dialog_start.form, "Letter");
    EXPECT_EQ(g_dialog_start.scale, 75);
    ASSERT_EQ(printer_query_settings("Office L", 1, "S"), 1);
    EXPECT_EQ(element("S", 0), "Letter,2159,2794,LANDSCAPE,75,274,203,0.100000,0.250000");
    set_properties_dialog(nullptr);
}

TEST(NetworkPaths, OfQueueUris) {
    const std::pair<const char *, const char *> cases[] = {
        {"ipp://printhost/printers/office", "printhost\\office"},
        {"ipps://user@print.example.com:631/printers/a3/", "print.example.com\\a3"},
        {"smb://server/share", "server\\share"},
        {"lpd://[fe80::1]/queue?reserve=yes", "[fe80::1]\\queue"},
        {"socket://10.0.0.5:9100", ""},
        {"file:///tmp/out.prn", ""},
        {"capture:/tmp/job.out", ""},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(network_path_of_uri(c.first), c.second) << c.first;
}

}  // namespace

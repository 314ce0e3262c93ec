// The print manager on a private print server: its queues listed with
// their network paths, and the paper sizes of a queue described by a PPD
// read back as forms in tenths of a millimetre.
#include <algorithm>

#include "links/printqueue/print_manager.h"
#include "links/printqueue/tests/private_cupsd.h"

namespace velko::printqueue {
namespace {

// Runs the print manager against a real cupsd that has two queues besides the fixture's own: one
// described by this PPD, one with a network URI. The fixture's constructor supplies both as
// configuration text, the server starts with them, and the test then goes through the manager's
// normal order: enumerate, find, select, load the forms, set one, read the settings text. Sizes in
// the PPD are in points, 72 to the inch, while the manager reports tenths of a millimetre.
const char *const kFormsPpd =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"FORMS.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Forms)\"\n"
    "*ModelName: \"Forms\"\n*ShortNickName: \"Forms\"\n*NickName: \"Forms\"\n*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
    "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
    "*cupsFilter: \"application/vnd.cups-raw 0 -\"\n"
    "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*PageSize A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\n*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*PageRegion A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 36 577 806\"\n"
    "*ImageableArea Letter/US Letter: \"18 36 594 756\"\n*ImageableArea A3/A3: \"18 36 824 1155\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/US Letter: \"612 792\"\n"
    "*PaperDimension A3/A3: \"842 1191\"\n";

class CupsPrintManager : public CupsServer {
protected:
    // Done in the constructor because googletest runs it before SetUp, which writes these texts to
    // disk and starts the server.
    CupsPrintManager() {
        more_printers_ =
            "<Printer forms>\nInfo forms\nDeviceURI capture:/dev/null\nState Idle\nAccepting Yes\nShared No\n"
            "</Printer>\n<Printer office>\nInfo office\nDeviceURI ipp://printhost.example/printers/office\n"
            "State Idle\nAccepting Yes\nShared No\n</Printer>\n";
        more_files_ = {{"etc/ppd/forms.ppd", kFormsPpd}};
    }
};

TEST_F(CupsPrintManager, QueuesAndTheirPaperForms) {
    PrintManager pm;
    std::string error;
    ASSERT_EQ(pm.enumerate(&error), 1) << error;
    std::vector<std::string> names = pm.list(1);
    // Sorted so that the check does not depend on the order in which the server lists its queues.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"forms", "office", "rawq"}));
    const int office = pm.find("off");
    ASSERT_GE(office, 0);
    EXPECT_EQ(pm.list(2)[size_t(office)], "printhost.example\\office");
    // The capture queue has no server part, so its entry is there but empty.
    EXPECT_EQ(pm.list(2)[size_t(pm.find("rawq"))], "");

    pm.select(pm.find("forms"));
    ASSERT_TRUE(pm.load_forms(&error)) << error;
    std::vector<std::string> forms;
    for (const PaperForm &f : pm.forms())
        forms.push_back(f.name + " " + std::to_string(f.width) + "x" + std::to_string(f.length));
    // 595 points convert to about 2099 tenths, yet 2100 is expected: the nominal A4 width, not the
    // rounded PPD figure.
    EXPECT_NE(std::find(forms.begin(), forms.end(), "A4 2100x2970"), forms.end()) << testing::PrintToString(forms);
    EXPECT_NE(std::find(forms.begin(), forms.end(), "A3 2970x4200"), forms.end()) << testing::PrintToString(forms);
    EXPECT_NE(std::find(forms.begin(), forms.end(), "Letter 2159x2794"), forms.end()) << testing::PrintToString(forms);
    // The PPD names each size under both PageSize and PageRegion; it must still be reported once.
    EXPECT_EQ(forms.size(), 3u) << "every form";
    ASSERT_TRUE(pm.set_form("a3", 0, 0, &error)) << error;
    // Has to follow set_form, which puts the orientation back to portrait.
    pm.set_orientation(kLandscape);
    std::string text;
    ASSERT_TRUE(pm.settings_text(',', &text, &error)) << error;
    // A3 less its margins of 18 and 36 points, turned.
    EXPECT_EQ(text, "A3,2970,4200,LANDSCAPE,100,394,284,0.500000,0.250000");
}

}  // namespace
}  // namespace velko::printqueue

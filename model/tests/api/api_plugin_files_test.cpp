// The file services of plug-ins: a file replaced whole only when every
// line was written and the plug-in keeps it, names by the file-name rule,
// the unit code of the model unit.
#include <fstream>
#include <sstream>
#include <string>

#include "model/api/api_hooks.h"
#include "model/public/velko_api.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ApiPluginFilesTest : public ModelFileTest {
protected:
    // Reads the file back whole through its stream buffer, so tabs and trailing blanks reach the
    // comparison unchanged; a file that cannot be opened gives an empty string.
    std::string contents(const std::string &file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ApiPluginFilesTest, AFileIsReplacedOnlyWhenKept) {
    const std::string file = path("out.wrl");
    // The temporary stream ends with the statement, which flushes and closes the file before the
    // plug-in call opens the same path.
    std::ofstream(file) << "old\n";
    int unit = 0;
    // The comma ends the name: the file read back has the path without it.
    ASSERT_EQ(1, plugin_file_open((file + ",").c_str(), &unit));
    EXPECT_EQ(1, plugin_file_write_line(&unit, "first"));
    int keep = 0;
    EXPECT_EQ(0, plugin_file_close(&unit, &keep));
    EXPECT_EQ("old\n", contents(file));

    ASSERT_EQ(1, plugin_file_open((file + ",").c_str(), &unit));
    EXPECT_EQ(1, plugin_file_write_line(&unit, "first"));
    EXPECT_EQ(1, plugin_file_write_line(&unit, "\tsecond "));
    keep = 1;
    EXPECT_EQ(1, plugin_file_close(&unit, &keep));
    EXPECT_EQ("first\n\tsecond \n", contents(file));
    EXPECT_EQ(0, plugin_file_write_line(&unit, "after the close"));

    EXPECT_EQ(0, plugin_file_open((path("no/such/folder/x.wrl") + ",").c_str(), &unit));
}

TEST_F(ApiPluginFilesTest, NamesFollowTheFileNameRule) {
    char out[132];
    EXPECT_EQ(1, plugin_expand_name(out, "OUT", ".wrl"));
    EXPECT_STREQ("out.wrl", out);
    EXPECT_EQ(1, plugin_expand_name(out, "Model.x", ".wrl"));
    EXPECT_STREQ("Model.x", out);
    // With 140 characters the name is longer than the buffer of 132, and it is refused rather than
    // cut.
    EXPECT_EQ(0, plugin_expand_name(out, std::string(140, 'a').c_str(), ".wrl"));
    EXPECT_EQ(0, plugin_expand_name(out, "", ".wrl"));
}

TEST_F(ApiPluginFilesTest, TheUnitNameComesFromTheUnitTable) {
    // Kept whole and put back at the end, since the hooks outlive the test; the EXPECT checks let
    // the run reach that last line even after a mismatch.
    ApiDisplayHooks kept = api_display_hooks();
    api_display_hooks().unit_code = [] { return 12; };
    char name[5] = {0};
    EXPECT_EQ(1, give_unit_name(name));
    EXPECT_EQ(std::string("MI  "), std::string(name, 4));
    api_display_hooks().unit_code = [] { return 2; };
    EXPECT_EQ(1, give_unit_name(name));
    EXPECT_EQ(std::string("MM  "), std::string(name, 4));
    api_display_hooks() = kept;
}

}  // namespace

// Settings store: sources, lookup order, write-back and the switch rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kernel/state/settings.h"
#include "kernel/state/startup.h"
#include "platform/ini_file.h"
#include "platform/user_folders.h"

namespace {

// These tests drive the settings store through its C-style calls and compare the results with ini
// files on disk. The fixture points VELKO_HOME at a new temporary folder and resets the store
// around each test, so a file written at the start of a test is what the store then reads. Lookups
// go through vel_getenv or config_get_value, and changes go through vel_putenv and
// settings_write_back. Saved files are read back with a separate IniDocument, so those checks see
// the disk and not the store's memory.
std::string read_file(const std::string &path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void write_file(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

std::string getenv_string(const char *name) {
    // The text belongs to the caller and is released with free below. A null result becomes
    // "<null>", which keeps an undefined name apart from one defined as empty.
    char *v = vel_getenv(name);
    std::string s = v ? v : "<null>";
    std::free(v);
    return s;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a string literal.
        char tmpl[] = "/tmp/velko-settings-XXXXXX";
        home_ = mkdtemp(tmpl);
        setenv("VELKO_HOME", home_.c_str(), 1);
        // The reset comes after VELKO_HOME is set, so nothing the store held for an earlier test's
        // folder is carried into this one.
        settings_reset();
    }
    void TearDown() override {
        settings_reset();
        std::system(("rm -rf " + home_).c_str());
    }
    std::string home_;
};

// An undefined value switches on only the two "unless" rules. kOnForYes and kOnUnlessNo compare
// the whole word in all upper or all lower case, so "Yes" does not switch on and "No" does not
// switch off. kOnUnlessN and kOnWhenY look at the first letter in either case, which is why
// "Never" is off and "yellow" is on.
TEST(SwitchRules, TableOfValues) {
    struct Case {
        const char *value;  // null: not defined
        SwitchRule rule;
        int on;
    } cases[] = {
        {"YES", kOnForYes, 1},      {"yes", kOnForYes, 1},       {"Yes", kOnForYes, 0},
        {"Y", kOnForYes, 0},        {nullptr, kOnForYes, 0},     {"NO", kOnUnlessNo, 0},
        {"no", kOnUnlessNo, 0},     {"No", kOnUnlessNo, 1},      {"nope", kOnUnlessNo, 1},
        {nullptr, kOnUnlessNo, 1},  {"n", kOnUnlessN, 0},        {"Never", kOnUnlessN, 0},
        {"yes", kOnUnlessN, 1},     {nullptr, kOnUnlessN, 1},    {"", kOnWhenDefined, 1},
        {nullptr, kOnWhenDefined, 0}, {"yellow", kOnWhenY, 1},   {"Y", kOnWhenY, 1},
        {"ja", kOnWhenY, 0},        {nullptr, kOnWhenY, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(switch_from_value(c.value, c.rule), c.on)
            << "value " << (c.value ? c.value : "(unset)") << " rule " << c.rule;
}

TEST_F(SettingsTest, StartupSwitchesReadTheirOwnRules) {
    // The values are chosen to tell the rules apart. "yes please" would fail an exact comparison
    // but must switch POLLING_SYNC on, and "No" must switch TRACE_MACROS_BUFFERED off, which
    // kOnUnlessNo would not do.
    write_file(home_ + "/velko.ini",
               "[config]\nPATCH4079=Yes\nPATCH2744=\nPATCH4473=no\nPOLLING_SYNC=yes please\n"
               "[debug]\nTRACE_MACROS=yes\nTRACE_MACROS_BUFFERED=No\nEXPORT_ASCII_UFO=YES\n");
    kernel_read_switches();
    const KernelSwitches &s = kernel_switches();
    EXPECT_EQ(s.patch4079, 0);  // only exactly YES or yes
    EXPECT_EQ(s.patch2744, 1);  // defined, even empty
    EXPECT_EQ(s.patch4473, 0);
    EXPECT_EQ(s.patch3502, 1);  // unset: on
    EXPECT_EQ(s.polling_sync, 1);
    EXPECT_EQ(trace_macros_on(), 1);
    EXPECT_EQ(trace_buffered(), 0);
    EXPECT_EQ(s.export_ascii_ufo, 1);
    EXPECT_DOUBLE_EQ(patch1515_factor(), 1.0);
}

TEST_F(SettingsTest, PutenvSkipsBlanksAfterEqualsAndUppercasesName) {
    EXPECT_EQ(vel_putenv("SQL_ERROR= 12"), 0);
    EXPECT_EQ(getenv_string("SQL_ERROR"), "12");
    // The blank inside the name is dropped and the rest put in upper case, so "dde error" is
    // stored as DDEERROR. A text with no name before the equals sign is refused with -1.
    EXPECT_EQ(vel_putenv("dde error=3"), 0);
    EXPECT_EQ(getenv_string("DDEERROR"), "3");
    EXPECT_EQ(vel_putenv("=5"), -1);
}

TEST_F(SettingsTest, StoreComesBeforeProcessEnvironmentAndValuesAreCut) {
    setenv("VELKO_TEST_ONLY_ENV", "from-env", 1);
    write_file(home_ + "/velko.ini", "[config]\nVELKO_TEST_BOTH=from-ini\nLONG=" + std::string(200, 'x') + "\n");
    setenv("VELKO_TEST_BOTH", "from-env", 1);
    EXPECT_EQ(getenv_string("VELKO_TEST_ONLY_ENV"), "from-env");
    // The same name is defined in both places, and the ini value wins. The lower-case spelling
    // also shows that lookup ignores case.
    EXPECT_EQ(getenv_string("velko_test_both"), "from-ini");
    // The file holds 200 characters, of which the first 131 come back.
    EXPECT_EQ(getenv_string("LONG").size(), 131u);
    EXPECT_EQ(getenv_string("NOT_SET_ANYWHERE_42"), "<null>");
}

TEST_F(SettingsTest, IniFileSourceAndWriteBackKeepsSections) {
    std::string ini = home_ + "/other.ini";
    write_file(ini, "; my settings\n[config]\nUNITS=MM\n[locations]\nSTD=/data/std\n");
    config_use_ini_file(ini.c_str());
    EXPECT_EQ(config_source_mode(), 1);
    EXPECT_EQ(std::string(settings_source_name()), ini);
    // STD stands in [locations], yet it is found without naming a section.
    EXPECT_EQ(getenv_string("STD"), "/data/std");

    // UNITS already exists in [config] and must be changed there, while MY_VALUE is in no section
    // and must end up under [user variables]. The comment line at the top of the file has to
    // survive the rewrite.
    vel_putenv("UNITS=IN");
    vel_putenv("MY_VALUE=42");
    settings_write_back();
    velko::IniDocument doc;
    ASSERT_TRUE(doc.load(ini));
    ASSERT_NE(doc.get("config", "UNITS"), nullptr);
    EXPECT_EQ(*doc.get("config", "UNITS"), "IN");
    EXPECT_EQ(*doc.get("locations", "STD"), "/data/std");
    ASSERT_NE(doc.get("user variables", "MY_VALUE"), nullptr);
    EXPECT_EQ(*doc.get("user variables", "MY_VALUE"), "42");
    EXPECT_NE(read_file(ini).find("; my settings"), std::string::npos);

    // Clearing reaches both the file and the store without another write-back. Only the user
    // variables go: the UNITS value saved before stays IN.
    settings_clear_user_variables();
    ASSERT_TRUE(doc.load(ini));
    EXPECT_EQ(doc.get("user variables", "MY_VALUE"), nullptr);
    EXPECT_EQ(*doc.get("config", "UNITS"), "IN");
    EXPECT_EQ(getenv_string("MY_VALUE"), "<null>");
}

TEST_F(SettingsTest, RegistryKeySourceIsAFileUnderSettingsFolder) {
    // The reported source name stays the key as given, backslash included. Only the file name is
    // changed, with the backslash replaced by an underscore.
    config_use_registry_key("Plant\\Site1");
    EXPECT_EQ(config_source_mode(), 2);
    EXPECT_EQ(std::string(settings_source_name()), "Plant\\Site1");
    std::string file = velko::registry_key_file("Plant\\Site1");
    EXPECT_EQ(file, home_ + "/registry/Plant_Site1.ini");  // the key cannot leave the registry folder
    vel_putenv("HIDE_MODE=2");
    settings_write_back();
    velko::IniDocument doc;
    ASSERT_TRUE(doc.load(file));
    EXPECT_EQ(*doc.get("user variables", "HIDE_MODE"), "2");
}

TEST_F(SettingsTest, NothingWrittenWhenNothingChanged) {
    config_use_ini_file("velko.ini");  // in the settings folder, does not exist
    settings_write_back();
    std::ifstream f(home_ + "/velko.ini");
    EXPECT_FALSE(f.good());
}

TEST_F(SettingsTest, ConfigGetValueBySection) {
    write_file(home_ + "/velko.ini", "[dummy]\ndriverconfigfile=dev.dcf\n[locations]\nLIB=/opt/lib\n");
    char text[140];
    int len = -1;
    // The result is the length of the text, here 7 for "dev.dcf". Key names match in either case.
    EXPECT_EQ(config_get_value("dummy", "DRIVERCONFIGFILE", 0, text, &len, 1), 7);
    EXPECT_STREQ(text, "dev.dcf");
    // With 2 as the last argument the folder gets a closing slash, so the 8 characters of
    // "/opt/lib" come back as 9.
    EXPECT_EQ(config_get_value("locations", "lib", 0, text, &len, 2), 9);
    EXPECT_STREQ(text, "/opt/lib/");
    EXPECT_EQ(config_get_value("dummy", "missing", 0, text, &len, 1), 0);
    EXPECT_EQ(len, 0);
}

}  // namespace

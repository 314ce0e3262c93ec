// File-name building: default extensions, extension words, locations,
// drive letters, ENVCHAR, full paths and the search through the locations.
#include <cstring>
#include <string>

#include "file_layer_fixture.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/messages/output.h"

namespace {

using FileNamesTest = FileLayerTest;

// The buffer has one place more than kFileNameMax for the closing NUL. Returning a string lets a
// test compare by content, where two char pointers would compare by address.
std::string ef(const char *name, const char *ext) {
    char out[kFileNameMax + 1];
    efname(out, name, ext);
    return out;
}

TEST_F(FileNamesTest, EfnameAddsTheExtensionOnlyWhenTheLastComponentHasNone) {
    struct Case {
        const char *name, *ext, *result;
    } cases[] = {
        {"part", ".mod", "part.mod"},
        {"part.old", ".mod", "part.old"},
        {"v1.2/part", ".mod", "v1.2/part.mod"},       // a dot in a folder is no extension
        {"../models/part", "mod", "../models/part.mod"},
        {"PART", ".MOD", "part.mod"},                 // typed unquoted: lower case
        {"DIR\\SUB\\PART", ".ras", "dir/sub/part.ras"},
        {"dir\\Sub\\Part", ".RAS", "dir/Sub/Part.ras"},     // quoted: kept as it is
        {"  part ,more", ".dat", "part.dat"},         // blanks around, a comma ends the name
        {"part", "", "part"},                         // an empty extension adds nothing
    };
    // The case rule looks at the whole name: without any lower-case letter it is lowered, while
    // one lower-case letter keeps all of it, so Sub and Part stay. The added extension is lowered
    // either way, and gets its dot if it came without one.
    for (const Case &c : cases) EXPECT_EQ(ef(c.name, c.ext), c.result) << c.name;
}

TEST_F(FileNamesTest, EfnameMayWriteIntoTheNameAndRewritesLocations) {
    use_settings("[locations]\nSTD=/opt/velko/std\nD:=/data\n");
    char buf[kFileNameMax + 1] = "STD/start";
    // Input and output are the same buffer here, so the name must be read before it is
    // overwritten.
    efname(buf, buf, ".cmd");
    EXPECT_EQ(std::string(buf), "/opt/velko/std/start.cmd");
    EXPECT_EQ(ef("D:\\Parts\\a", ".mod"), "/data/Parts/a.mod");
    // The typed name alone decides about the case, before the location goes in: PARTS\A has no
    // lower-case letter and becomes parts/a, while /data is taken as configured.
    EXPECT_EQ(ef("D:\\PARTS\\A", ".mod"), "/data/parts/a.mod");
    EXPECT_EQ(ef("C:\\Parts\\a", ".mod"), "Parts/a.mod");  // a drive without a location is relative
    // A rewrite that would be too long leaves the name as it was.
    use_settings("[locations]\nSTD=/" + std::string(140, 'x') + "\n");
    // The location is 141 characters long. The name is still lowered and given its extension; only
    // the replacement of std is dropped, so no cut path comes out.
    EXPECT_EQ(ef("std/a", ".cmd"), "std/a.cmd");
}

TEST_F(FileNamesTest, AddDefaultExtensionInPlace) {
    char name[kFileNameMax + 1] = "dir.d/solid";
    // The result is 1 when the extension was added, 0 when the name already had one and -1 when it
    // would not fit. The dot in dir.d does not count.
    EXPECT_EQ(add_default_extension(name, ".ufo"), 1);
    EXPECT_STREQ(name, "dir.d/solid.ufo");
    EXPECT_EQ(add_default_extension(name, ".ufo"), 0);
    // With the four characters of .ufo this name would reach kFileNameMax + 2, two over the limit.
    // The name must come back unchanged.
    std::string full(kFileNameMax - 2, 'n');
    std::strcpy(name, full.c_str());
    EXPECT_EQ(add_default_extension(name, ".ufo"), -1);
    EXPECT_EQ(std::string(name), full);
}

TEST_F(FileNamesTest, ExtensionWordPacksFourCharacters) {
    // Copying the bytes builds the expected word in the machine's own byte order, so the test
    // holds on either order. The text needs at least four characters, hence the blank in "TIF ".
    auto word_of = [](const char *text) {
        int w = 0;
        std::memcpy(&w, text, 4);
        return w;
    };
    int w = -1;
    EXPECT_EQ(get_extension_word("image.tif", &w), word_of("TIF "));
    EXPECT_EQ(w, word_of("TIF "));
    // The word's address may be null, and the result is then the only output. The comma ends the
    // name and is not packed.
    EXPECT_EQ(get_extension_word("menu.Men,", nullptr), word_of("MEN "));
    EXPECT_EQ(get_extension_word("a.jpeg2", nullptr), word_of("JPEG"));
    EXPECT_EQ(get_extension_word("a.tar.gz", nullptr), word_of("TAR."));  // after the first "."
    EXPECT_EQ(get_extension_word("../pics/photo", &w), 0);               // no "." in the last component
    EXPECT_EQ(w, 0);
}

TEST_F(FileNamesTest, EnvcharComponentsNameSettings) {
    use_settings("[config]\nENVCHAR=$\nMODELS=/srv/models\n");
    char buffer[kFullPathBuffer];
    const char *plain = "a/b.mod";
    // This compares addresses: with nothing to expand the buffer is not the result, so callers
    // must use the returned pointer.
    EXPECT_EQ(envchar_expand_path(plain, buffer), plain);  // nothing to rewrite: the path itself
    const char *r = envchar_expand_path("$models/b.mod", buffer);
    ASSERT_EQ(r, buffer);
    EXPECT_STREQ(r, "/srv/models/b.mod");
    use_settings("[config]\nENVCHAR=$\nMODELS=/" + std::string(130, 'm') + "\n");
    // Each $MODELS stands for 131 characters, so the two alone make 262. The answer is null and
    // not a shortened path, which could name another file.
    EXPECT_EQ(envchar_expand_path("$MODELS/$MODELS/x", buffer), nullptr);  // does not fit
    // The file layer opens names through the same expansion.
    std::filesystem::create_directories("real");
    write_file("real/x.mod", "1234");
    use_settings("[config]\nENVCHAR=$\nWHERE=real\n");
    int mode = 0, text = 0, unit = 0, status = -1;
    // One call covers expansion, the ending comma and the search regardless of case, since the
    // file on disk is real/x.mod.
    mfopen("$WHERE/X.MOD,", &mode, &text, &unit, &status);
    EXPECT_EQ(status, 0);
}

TEST_F(FileNamesTest, UnixPathOption) {
    char out[64];
    to_unix_path(out, "C:\\models\\a.mod");
    EXPECT_STREQ(out, "C:\\models\\a.mod");  // option off: a copy
    // The option sits in the shared file locations, so it is put back at the end of the test.
    velko::file_locations().unix_path_option = 1;
    to_unix_path(out, "C:\\models\\a.mod");
    EXPECT_STREQ(out, "//C/models/a.mod");
    to_unix_path(out, "d:a.mod");
    // A drive without a slash after it gets one, or the letter and the file name would run
    // together.
    EXPECT_STREQ(out, "//d/a.mod");
    velko::file_locations().unix_path_option = 0;
}

TEST_F(FileNamesTest, FullPathsAndTheSearchThroughLocations) {
    std::filesystem::create_directories("lib/Parts");
    write_file("lib/Parts/Bolt.mod", "x");
    use_settings("[libraries]\nLibrary2=" + dir_ + "/lib\n");
    char out[kFullPathBuffer];
    int length = -1;
    // No folder sub is made in this test, so sub/.. has to be resolved in the text of the path.
    mf_full_path("sub/../a.mod,", out, &length);
    EXPECT_EQ(std::string(out), dir_ + "/a.mod");
    EXPECT_EQ(length, int(dir_.size() + 6));
    // mfnam finds the file in a library and ends the name with a comma.
    mfnam("PARTS/BOLT.MOD", out, &length);
    std::string expect = dir_ + "/lib/Parts/Bolt.mod,";
    EXPECT_EQ(std::string(out), expect);
    EXPECT_EQ(length, int(expect.size()));
    EXPECT_EQ(mf_file_exists("parts/bolt.mod", nullptr), 1);
    EXPECT_EQ(mf_file_exists("parts/nut.mod", nullptr), 0);
    char completed[kFileNameMax + 1];
    // The extension is added before the search; without it Parts/Bolt would match no file in the
    // library.
    file_name_complete(completed, "Parts/Bolt", ".mod");
    EXPECT_EQ(std::string(completed), dir_ + "/lib/Parts/Bolt.mod");
    file_name_complete(completed, "PARTS/NUT", ".mod");
    EXPECT_EQ(std::string(completed), "parts/nut.mod");  // found nowhere: the name as formed
    // Search paths added later are searched too.
    std::filesystem::create_directories("extra");
    write_file("extra/nut.mod", "x");
    int kind = 7, len = 6;
    mf_add_search_path(&kind, "extra,", &len);
    EXPECT_EQ(mf_file_exists("nut.mod", nullptr), 1);
}

TEST_F(FileNamesTest, WorkingFolderAndLocations) {
    use_settings("[locations]\nSTD=/opt/std\n");
    std::filesystem::create_directories("Work");
    int len = 4, status = -1;
    // The folder on disk is Work, so it too is found regardless of case.
    mf_chdir("work", len, &status);
    EXPECT_EQ(status, 0);
    char text[kFullPathBuffer];
    int length = 0, index = 2;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(std::string(text), dir_ + "/Work/");
    index = 1;
    // Index 1 still gives the starting folder after mf_chdir; only index 2 has moved.
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(std::string(text), dir_ + "/");
    index = 3;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(std::string(text), "/opt/std/");
    index = 5;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(status, 1);  // no Library1
    EXPECT_EQ(length, 0);
    index = 9;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(length, 3);
    // The refresh undoes the move to Work: index 2 is dir_ again, where the folders below are
    // made.
    mf_refresh_workdir();
    index = 2;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(std::string(text), dir_ + "/");
    len = 7;
    mf_make_directory("new/dir", &len, &status);
    EXPECT_EQ(status, -1);  // its parent does not exist
    len = 4;
    // One level is made at a time, which is why new/dir failed above; a slash at the end does no
    // harm.
    mf_make_directory("new/", &len, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::is_directory("new"));
    len = 0;
    mf_chdir("", len, &status);
    EXPECT_EQ(status, 0);
}

TEST_F(FileNamesTest, ConfiguredFoldersAreNormalised) {
    struct Case {
        std::string path;
        int length;
        std::string want;
    } cases[] = {
        {"  C:\\models\\lib \t\r\n", 22, "C:/models/lib/"},
        {"/srv/lib/", 9, "/srv/lib/"},
        {"/srv/lib/rest", 8, "/srv/lib/"},   // only the first length characters
        {" \t", 2, ""},
        {"/" + std::string(140, 'd'), 141, "/" + std::string(131, 'd') + "/"},  // cut at 132
    };
    for (const Case &c : cases) {
        // Zeroed because string::copy writes no NUL. The first case also passes 22 for a text of
        // 19 characters, so three of these zeros fall within the length and must not reach the
        // result.
        char buffer[160] = {};
        c.path.copy(buffer, c.path.size());
        int length = c.length;
        // Path and length are both rewritten in place. The cut comes before the closing slash is
        // added: 141 characters become 132, then 133 with the slash, so the buffer must have room
        // beyond the cut.
        mf_normalize_path(buffer, &length);
        EXPECT_EQ(std::string(buffer), c.want) << c.path;
        EXPECT_EQ(length, int(c.want.size()));
    }
}

TEST_F(FileNamesTest, TheDefaultLibraryBecomesTheWorkingFolder) {
    std::filesystem::create_directories("Lib");
    use_settings("[libraries]\ndefaultlibrary= " + dir_ + "/Lib \n");
    mf_enter_default_library();
    char text[kFullPathBuffer];
    int length = 0, index = 2, status = -1;
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(std::string(text), dir_ + "/Lib/");
    // A folder that is missing is reported and the working folder stays.
    use_settings("[libraries]\ndefaultlibrary=" + dir_ + "/gone\n");
    // The capture has to exist before the call, or the message about the missing folder would not
    // be counted.
    OutputCapture out;
    mf_enter_default_library();
    EXPECT_EQ(out.lines().size(), 1u);
    mf_inquire_location(&index, text, &length, &status);
    EXPECT_EQ(std::string(text), dir_ + "/Lib/");
}

}  // namespace

// The small services of the C interface: angles and arcs by the library's
// full turn, file-name parts, the two name lists, and the model-file cache.
#include <cctype>
#include <cmath>
#include <string>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "platform/user_folders.h"
#include "sample/lib/tests/library_fixture.h"

TEST_F(LibraryTest, AnglesAndArcsUseTheLibrarysFullTurn) {
    // The library's full turn is 6.283185, and a quarter of it is 1.57079625, slightly less than
    // half of pi. Converting there and back cancels this, but a true half pi comes out as
    // 90.0000044 degrees.
    EXPECT_DOUBLE_EQ(lib_deg_to_rad(90), 1.57079625);
    EXPECT_NEAR(lib_rad_to_deg(lib_deg_to_rad(90)), 90.0, 1e-12);
    EXPECT_NEAR(lib_rad_to_deg(M_PI / 2), 90.0000044, 1e-7);

    const double centre[3] = {1, 2, 3};
    double start[3], end[3], normal[3], dir[3];
    // Equal angles give a sweep of 0, not a full turn.
    EXPECT_NEAR(lib_arc_from_angles(centre, 2.0, 0.5, 0.5, start, end, normal, dir), 0.0, 1e-12);
    // A negative sweep is raised by one full turn: -1.570796 + 6.283185 = 4.712389. The end point
    // is still at the angle asked for, so its y is 2 - 2 = 0.
    EXPECT_NEAR(lib_arc_from_angles(centre, 2.0, 0.0, -M_PI / 2, start, end, normal, dir), 6.283185 - M_PI / 2,
                1e-12);
    EXPECT_NEAR(end[1], 0.0, 1e-12);
    EXPECT_EQ(normal[2], 1.0);
    lib_arc_from_angles(centre, 0.0, 0.0, 1.0, start, end, normal, dir);
    EXPECT_EQ(start[0], 1.0);
    EXPECT_EQ(dir[2], 1.0) << "points that meet give the z axis";

    const double below[3] = {1, -5, 3};
    double radians = 0, degrees = 0;
    // Flag 0 measures point a, which lies 7 straight below the centre; the angle comes back as
    // minus a quarter turn, not as three quarters.
    lib_point_angle(0, centre, below, centre, &radians, &degrees);
    EXPECT_NEAR(radians, -M_PI / 2, 1e-12);
    // The tolerance is wider than for the radians because the library's full turn makes this about
    // -90.0000044.
    EXPECT_NEAR(degrees, -90.0, 1e-5);
    lib_point_angle(1, centre, below, centre, &radians, &degrees);
    EXPECT_EQ(radians, 0.0) << "point b, at the centre";

    const double in[3] = {1, 0, 5};
    double out[3];
    // A quarter turn about z takes (1, 0) to (0, 1) and leaves z alone.
    lib_vec_rot90(in, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 1.0);
    EXPECT_EQ(out[2], 5.0);
}

TEST_F(LibraryTest, FileNamePartsAndTheTwoNameLists) {
    // A slash in first position does not count as a folder separator, so "/c.mod" stays whole,
    // while "/a/c" is cut at its second slash.
    struct Base {
        const char *path, *base;
    } bases[] = {{"a/b/c.mod", "c.mod"}, {"/c.mod", "/c.mod"}, {"c.mod", "c.mod"}, {"/a/c", "c"}};
    for (const Base &b : bases) {
        char result[64];
        lib_path_base_name(b.path, result);
        EXPECT_STREQ(result, b.base) << b.path;
    }
    // The stem ends at the first dot of the last component. Only the given length is read: 8
    // characters of "dir/part.mod," stop before the dot.
    struct Stem {
        const char *name;
        int length;
        const char *stem;
    } stems[] = {{"dir/sub/part.old.mod", 20, "part"}, {"dir/part", 8, "part"}, {"dir/part.mod,", 8, "part"}};
    for (const Stem &s : stems) {
        char result[96];
        EXPECT_EQ(lib_file_stem(s.name, s.length, result), 1);
        EXPECT_STREQ(result, s.stem) << s.name;
    }
    char result[96] = "keep";
    // 96 characters leave no room for the terminating zero in a result of 96 bytes.
    const std::string long_name(96, 'x');
    EXPECT_EQ(lib_file_stem(long_name.c_str(), 96, result), 0);
    lib_strip_extension("", result);
    EXPECT_STREQ(result, "");
    std::strcpy(result, "keep");
    lib_strip_extension("", result);
    EXPECT_STREQ(result, "keep");
    lib_strip_extension("part.old.mod", result);
    EXPECT_STREQ(result, "part");

    // The result tells whether the name was there already: 0 on the first call, 1 on the second.
    EXPECT_EQ(lib_seen_names_add("Part"), 0);
    EXPECT_EQ(lib_seen_names_add("Part"), 1);
    EXPECT_EQ(lib_seen_names_add("part"), 0) << "case counts";
    // Here 1 means that the name is queued, also when it was queued before. Names leave in the
    // order they came, so b, a, b yields b, then a, then nothing.
    EXPECT_EQ(lib_pending_names_add("b"), 1);
    EXPECT_EQ(lib_pending_names_add("a"), 1);
    EXPECT_EQ(lib_pending_names_add("b"), 1);
    char name[96];
    int length = 0;
    ASSERT_EQ(lib_pending_names_pop(name, &length), 1);
    EXPECT_STREQ(name, "b");
    ASSERT_EQ(lib_pending_names_pop(name, &length), 1);
    EXPECT_STREQ(name, "a");
    EXPECT_EQ(length, 1);
    EXPECT_EQ(lib_pending_names_pop(name, &length), 0) << "queued once";
    EXPECT_EQ(lib_pending_names_add(long_name.c_str()), 0) << "longer than a node holds";
}

TEST_F(LibraryTest, TheCacheServesWholeFilesByNameFromUnit33) {
    const std::string bytes(25, 'q');
    std::ofstream(path("part.mod"), std::ios::binary) << bytes;
    std::ofstream(path("big.mod"), std::ios::binary) << std::string(26, 'b');
    int unit = 0;
    EXPECT_EQ(lib_cache_load(path("part").c_str(), &unit), 0) << "off until started";
    // The capacity counts only for the next lib_cache_init, so it has to be set before that call.
    lib_cache_set_capacity(3);
    ASSERT_EQ(lib_cache_init(), 1);
    // The limit is inclusive: the file of 25 bytes is accepted and the one of 26 is not.
    lib_cache_set_size_limit(25);
    ASSERT_EQ(lib_cache_load(path("part").c_str(), &unit), 1);
    EXPECT_EQ(unit, 33);
    int found = 0;
    // Names are compared in lower case, so this spelling finds the entry loaded as "part".
    const std::string upper = folder_ + "/PART.MOD";
    ASSERT_EQ(lib_cache_find(upper.c_str(), &found), 1);
    EXPECT_EQ(found, 33);
    EXPECT_EQ(lib_cache_load(path("big").c_str(), &unit), 0) << "one byte over the limit";

    char buffer[10];
    int status = 9, got[4];
    // 25 bytes in reads of 10 give 10, 10 and 5; the read after the last byte gives -1 and sets
    // the status to -1 too.
    for (int &g : got) g = lib_cache_read(33, buffer, 10, &status);
    EXPECT_EQ(got[0], 10);
    EXPECT_EQ(got[1], 10);
    EXPECT_EQ(got[2], 5);
    EXPECT_EQ(got[3], -1);
    EXPECT_EQ(status, -1);
    lib_cache_rewind(33);
    EXPECT_EQ(lib_cache_read(33, buffer, 10, &status), 10);

    // Two opens need two releases; the entry is dropped with the second, and its slot 0 is free
    // again.
    lib_cache_open(path("part").c_str());
    lib_cache_open(path("part").c_str());
    lib_cache_release(path("part").c_str());
    EXPECT_EQ(lib_cache_find(path("part").c_str(), &found), 1) << "one user left";
    lib_cache_release(path("part").c_str());
    EXPECT_EQ(lib_cache_find(path("part").c_str(), &found), 0);
    EXPECT_EQ(lib_cache_free_slot(), 0);

    OutputCapture capture;
    // Loaded but not opened, so the dump shows a use count of 0; its LU is the entry index 0, not
    // the unit 33.
    lib_cache_load(path("part").c_str(), &unit);
    lib_cache_dump();
    lib_cache_disable();
    lib_cache_dump();
    const std::vector<std::string> lines = capture.lines();
    // Each dump line is followed by a blank that begins the next line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " *** DEBUG Cached Files starts *** ");
    std::string lower = folder_ + "/part.mod";
    // The folder's random part may hold capitals, so the whole path is lowered. The cast is needed
    // because tolower is undefined for negative character values.
    for (char &ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(lines[1], "  ==== File,LU=(" + lower + ",0) - OCC=(0) ") << "the name in lower case";
    EXPECT_EQ(lines[2], " *** DEBUG Cached Files starts *** ") << "nothing listed while off";
    EXPECT_EQ(lines[3], " ");
}

TEST_F(LibraryTest, TheLibraryTakesItsSettingsFromVelkoIniInTheSettingsFolder) {
    ASSERT_EQ(lib_init(), 1);
    EXPECT_EQ(config_source_mode(), 1);
    const std::string source = settings_source_name();
    // $VELKO_HOME, or ~/.config/velko/ without it.
    EXPECT_EQ(source, velko::settings_folder() + "/velko.ini");
}

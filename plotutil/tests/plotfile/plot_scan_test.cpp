// The scan of plot files: what it gathers from a file with two pens and a
// text, in either byte order, what it refuses, and FILE's nomination rules.
#include <cmath>

#include "plotutil/command_line.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

// A drawing in millimetres: a line from (0, 0) to (100, 50) in pen 1, a
// circle of radius 3 about (20, 0) in pen 2, a text "AB" (height 5, width
// 4 per character) at the circle's centre in pen 2, then the attribute text
// the writer puts after an item.
Words two_pens_and_a_text() {
    Words w = header(120, 60, 10, 5);
    append(w, {kPlotUnits, units("MM"), kPlotViewport, real(0), real(1), real(0), real(1)});
    append(w, {kPlotDashPattern, 1, real(2), real(2), real(0), real(0), real(0), real(0)});
    append(w, {0, real(0), real(0), 1, real(100), real(50)});
    append(w, {kPlotCircle, 2, real(20), real(0), real(3)});
    append(w, {0, real(20), real(0)});
    int32_t ab;
    std::memcpy(&ab, "AB \0", 4);
    append(w, {kPlotText, 2, 2, real(5), real(4), real(0), ab});
    append(w, {kPlotAttributeText, 3, 1, real(20), real(20), real(0), ab});
    append(w, {kPlotEnd});
    return w;
}

class PlotScan : public PlotFixture {};

TEST_F(PlotScan, GathersPensBoxAndObjectSizeInEitherByteOrder) {
    for (bool swapped : {false, true}) {
        clear();
        write_words("a.plo", two_pens_and_a_text(), swapped);
        std::string out;
        ASSERT_EQ(scan("a.plo", &out), 1) << out;
        const NominatedFiles &nf = nominated_files();
        EXPECT_EQ(nf.swapped, swapped);
        for (int pen = 1; pen <= kPenCount; ++pen) EXPECT_EQ(nf.pen_used[pen], pen == 1 || pen == 2) << pen;
        // Centimetres: the line, the circle's square and the text's run.
        EXPECT_NEAR(nf.file_box[0], 0.0, 1e-6);
        EXPECT_NEAR(nf.file_box[1], -0.3, 1e-6);
        EXPECT_NEAR(nf.file_box[2], 10.0, 1e-6);
        EXPECT_NEAR(nf.file_box[3], 5.0, 1e-6);
        EXPECT_EQ(std::vector<double>(nf.box, nf.box + 4), std::vector<double>(nf.file_box, nf.file_box + 4));
        EXPECT_NEAR(nf.max_object[0], 12.0, 1e-6);
        EXPECT_NEAR(nf.max_object[1], 6.0, 1e-6);
        // Header, units, viewport, dash, 2 vectors, circle, move, text, attribute, end.
        EXPECT_EQ(nf.total_records, 11);
        EXPECT_NE(out.find(" End of plot 0 "), std::string::npos) << out;
    }
}

TEST_F(PlotScan, ListsRecordsAtTheMessageLevel) {
    Words w = header(10, 10, 0, 0);
    append(w, {-20, 5, 7, 8, 9, kPlotEnd});
    write_words("u.plo", w);
    std::string out;
    plot_settings().message_level = 1;
    ASSERT_EQ(scan("u.plo", &out), 1) << out;
    EXPECT_NE(out.find(" Unknown Entry Type : -20 Size 5 Ignored \n"), std::string::npos) << out;
    EXPECT_EQ(out.find("7 \n"), std::string::npos) << out;
    clear();
    plot_settings().message_level = 2;
    ASSERT_EQ(scan("u.plo", &out), 1) << out;
    EXPECT_NE(out.find(" Data :\n7 \n8 \n9 \n"), std::string::npos) << out;
}

TEST_F(PlotScan, RefusesWhatItCannotReadToTheEnd) {
    struct Case {
        const char *what;
        Words words;
        const char *message;
        int extra_bytes;
    };
    Words no_end = header(10, 10, 0, 0);
    append(no_end, {1, real(1), real(1)});
    Words cut_vertex = header(10, 10, 0, 0);
    append(cut_vertex, {kPlotPolygon, 3, 0, 0, 0, real(1), real(1), real(2)});
    Words big_polygon = header(10, 10, 0, 0);
    append(big_polygon, {kPlotPolygon, 1001, 0, 0, 0});
    Words long_text = header(10, 10, 0, 0);
    append(long_text, {kPlotText, 1025, 1, real(1), real(1), real(0)});
    Words bad_units = header(10, 10, 0, 0);
    append(bad_units, {kPlotUnits, units("mm"), kPlotEnd});
    Words tiny_size = header(10, 10, 0, 0);
    append(tiny_size, {-30, 1, kPlotEnd});
    Words bad_dash = header(10, 10, 0, 0);
    append(bad_dash, {kPlotDashPattern, 300, 0, 0, 0, 0, 0, 0, kPlotEnd});
    Words after_end = header(10, 10, 0, 0);
    append(after_end, {kPlotEnd, 0, 0, 5});
    // Counts near the largest integer: four characters to a word must not
    // wrap round into a negative size.
    Words huge_text = header(10, 10, 0, 0);
    append(huge_text, {kPlotText, 2147483647, 1, real(1), real(1), real(0), kPlotEnd});
    Words huge_attribute = header(10, 10, 0, 0);
    append(huge_attribute, {kPlotAttributeText, 2147483646, 1, real(1), real(1), real(0), kPlotEnd});
    // Counts within the limits that the rest of the file cannot hold.
    Words short_text = header(10, 10, 0, 0);
    append(short_text, {kPlotText, 1000, 1, real(1), real(1), real(0), 0x41414141, kPlotEnd});
    Words short_attribute = header(10, 10, 0, 0);
    append(short_attribute, {kPlotAttributeText, 900, 1, real(1), real(1), real(0), kPlotEnd});
    Words huge_size = header(10, 10, 0, 0);
    append(huge_size, {-30, 2147483647, 1, 2, kPlotEnd});
    Words short_filled = header(10, 10, 0, 0);
    append(short_filled, {kPlotFilledPolygon, 200, 1, 0, real(0), real(0), real(0), real(0), real(0), real(0),
                          real(0), real(0), real(0), real(0), real(1), real(1), kPlotEnd});
    // The solid fill of the older form is the negated pen and shade.
    Words fill_code_without_negation = header(10, 10, 0, 0);
    append(fill_code_without_negation, {kPlotFilledPolygon, 3, INT32_MIN, 0, real(0), real(0), real(0), real(0),
                                        real(0), real(0), real(0), real(0), real(0), real(0), real(1), real(1),
                                        real(2), real(1), real(1), real(2), kPlotEnd});
    const Case cases[] = {
        {"no end record", no_end, " File format/read error \n", 0},
        {"fill code -2147483648", fill_code_without_negation,
         " (E) Record -9 gives an impossible fill code -2147483648 \n", 0},
        {"vertices past the end", cut_vertex, " (E) A record runs past the end of the file \n", 0},
        {"1001 vertices", big_polygon, " Error - Number of polygon vertices (1001) exceeds limit (1000) \n", 0},
        {"text of 257 words", long_text, " Text record too long. (257 words.) \n", 0},
        {"lower-case units", bad_units, " Invalid Units code found  (", 0},
        {"size word below 2", tiny_size, " (E) Record -30 gives an impossible size 1 \n", 0},
        {"dash number 300", bad_dash, " File format/read error \n", 0},
        {"a word after the end", after_end, " CC = 5 \n", 0},
        {"a text of 2147483647 characters", huge_text, " Text record too long. (536870912 words.) \n", 0},
        {"an attribute text of 2147483646 characters", huge_attribute, " Text record too long. (536870912 words.) \n", 0},
        {"a text longer than the file", short_text, " (E) A record runs past the end of the file \n", 0},
        {"an attribute text longer than the file", short_attribute, " (E) A record runs past the end of the file \n", 0},
        {"a size longer than the file", huge_size, " (E) A record runs past the end of the file \n", 0},
        {"vertices beyond the file", short_filled, " (E) A record runs past the end of the file \n", 0},
        {"not a plot file", {12345, 1, 2}, " File format/read error \n", 0},
        {"a part word at the end", two_pens_and_a_text(), " (E) The plot file does not hold whole words (", 2},
    };
    for (const Case &c : cases) {
        clear();
        write_words("bad.plo", c.words);
        if (c.extra_bytes) std::ofstream(path("bad.plo"), std::ios::app | std::ios::binary) << "xy";
        std::string out;
        EXPECT_EQ(scan("bad.plo", &out), 0) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << "\n" << out;
    }
}

TEST_F(PlotScan, AnEmptyFileAndALoneEndWordAreAccepted) {
    write_words("empty.plo", {});
    std::string out;
    EXPECT_EQ(scan("empty.plo", &out), 1);
    EXPECT_NE(out.find(" ** Warning : File is empty ! "), std::string::npos) << out;
    write_words("nothing.plo", {kPlotEnd});
    EXPECT_EQ(scan("nothing.plo", &out), 1) << out;
}

TEST_F(PlotScan, FileNominatesScansAndCounts) {
    write_words("a.plo", two_pens_and_a_text());
    write_words("b.plo", two_pens_and_a_text());
    write_words("Bad.plo", {12345});
    std::string out = run(cmd_file_nominate, "a b.plo");
    const NominatedFiles &nf = nominated_files();
    ASSERT_EQ(nf.count, 2) << out;
    EXPECT_EQ(nf.names[0], "a.plo,");
    EXPECT_EQ(nf.names[1], "b.plo,");
    out = run(cmd_file_nominate, "missing bad");
    EXPECT_EQ(nf.count, 2);
    EXPECT_NE(out.find(" ERROR 2 In attempting to open file missing.plo "), std::string::npos) << out;
    EXPECT_NE(out.find(" Invalid file format. "), std::string::npos) << out;
    for (int k = 0; k < 8; ++k) run(cmd_file_nominate, "a");
    EXPECT_EQ(nf.count, 10);
    out = run(cmd_file_nominate, "a");
    EXPECT_EQ(nf.count, 10);
    EXPECT_NE(out.find(" Too many files nominated. "), std::string::npos) << out;
}

TEST_F(PlotScan, RasterNamesNeedADriverThatPlotsThem) {
    plot_settings().driver_family = kFamilyHpgl;
    EXPECT_EQ(run(cmd_file_nominate, "PICTURE.TIF"), " \n Raster operations not permitted with this driver \n");
    write_words("a.plo", two_pens_and_a_text());
    plot_settings().driver_family = kFamilyHpgl2;
    run(cmd_file_nominate, "a");
    EXPECT_NE(run(cmd_file_nominate, "PICTURE.GIF").find(" Too many files nominated. "), std::string::npos);
}

TEST(PlotGeometryRoutines, ArcBoxesUnitsAndTheTurnedPaper) {
    const double centre[2] = {0, 0}, start[2] = {1, 0};
    struct Case {
        double sweep;
        double box[4];
    } cases[] = {{1.5707963, {0, 0, 1, 1}}, {-1.5707963, {0, -1, 1, 0}}, {6.2831853, {-1, -1, 1, 1}}};
    for (const Case &c : cases) {
        double box[4], end[2], a0, a1;
        arc_extents(start, centre, c.sweep, box, end, &a0, &a1);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], c.box[i], 1e-5) << c.sweep << " " << i;
    }
    plot_transform_reset();
    int found = 1;
    plot_units_lookup(units("mm"), &found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(plot_transform().units_factor, 1.0);
    plot_units_lookup(units("IN"), &found);
    EXPECT_EQ(found, 1);
    EXPECT_DOUBLE_EQ(plot_transform().units_factor, 2.54);
    plot_settings_reset();
    plot_settings().paper_swap = true;
    plot_settings().paper_size[0] = 29.7f;
    const double zero[2] = {0, 0};
    double out[2];
    plot_to_paper(zero, out);
    EXPECT_DOUBLE_EQ(out[0], 0);
    EXPECT_NEAR(out[1], 29.7, 1e-5);
    plot_settings_reset();
    plot_transform_reset();
}

TEST_F(PlotScan, TheWordReaderStopsAtTheEndOfTheFile) {
    Words w(260);
    for (int i = 0; i < 260; ++i) w[size_t(i)] = i;
    write_words("w.plo", w);
    ASSERT_TRUE(plot_words_open(path("w.plo")));
    int32_t got[256];
    int read = 0;
    plot_read_words(got, 256, &read);
    EXPECT_EQ(read, 256);
    plot_read_words(got, 10, &read);
    EXPECT_EQ(read, 4);
    EXPECT_EQ(got[3], 259);
    EXPECT_EQ(plot_word_reader().blocks_read, 2);
    plot_words_close();
}

}  // namespace

// Plot files drawn into an off-screen graphics window and plot output
// written between its start and end: the picture of either byte order, the
// colour that replaces the file's, the window limits kept, a bad record
// reported after what came before it was drawn, and the records that the
// pipeline writes into an open plot.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/plot_output.h"
#include "graphics/plot/plot_writer.h"
#include "gwin/tests/offscreen_fixture.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"
#include "model/model_files/model_file_format.h"
#include "plot_words.h"

namespace {

// A plot of 100 x 50 units: a square of side 40 from (10, 5) in the pen,
// then a circle of radius 10 about (70, 25).
std::vector<int32_t> square_plot(int colour) {
    // Colour alone, with dash and thickness zero, so plots made with different arguments differ
    // only in their pen words.
    const int32_t pen = pen_word(colour);
    // The first five words are the header and the size. The zero in sixth place is a move, to (10,
    // 5).
    std::vector<int32_t> w = {-50, real_word(100), real_word(50), real_word(0), real_word(0),
                              0,   real_word(10),  real_word(5)};
    // The last corner repeats the starting point. Without it the left side of the square would be
    // missing.
    const float corners[4][2] = {{50, 5}, {50, 45}, {10, 45}, {10, 5}};
    for (const auto &c : corners) w.insert(w.end(), {pen, real_word(c[0]), real_word(c[1])});
    // The circle record holds the pen, the centre and then the radius.
    w.insert(w.end(), {-7, pen, real_word(70), real_word(25), real_word(10)});
    w.push_back(-4);
    return w;
}

// Each test starts with an empty off-screen window, a fixed view and a private folder. Files go
// through write_plot and draw, and results are compared as sets taken from the window.
class PlotOutputTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        char envchar = 0;
        file_units_init(&envchar);
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = "/tmp/velko-plot-output-" + std::to_string(getpid());
        ::mkdir(folder_.c_str(), 0700);
        plot_output_attach();
        start_view();
        // Done last, so that an error number left by an earlier test or by the setup is not taken
        // for one from the drawing.
        set_iferr(0);
    }
    void TearDown() override {
        // The files go first because rmdir removes only an empty folder. A file missing from
        // files_ would leave the folder behind.
        for (const std::string &f : files_) std::remove(f.c_str());
        ::rmdir(folder_.c_str());
        OffscreenTest::TearDown();
    }

    // Writes the words in the machine's own byte order and notes the path for removal. A test that
    // wants the other order swaps the words before the call.
    std::string write_plot(const std::string &name, const std::vector<int32_t> &words) {
        const std::string path = folder_ + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(words.data()), std::streamsize(words.size() * 4));
        files_.push_back(path);
        return path;
    }
    // Takes whole words only: one to three bytes left at the end would fail the last read and be
    // dropped.
    static std::vector<int32_t> read_words(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<int32_t> words;
        int32_t w;
        while (in.read(reinterpret_cast<char *>(&w), 4)) words.push_back(w);
        return words;
    }
    static void draw(const std::string &path, int colour) {
        // The name is handed over with a closing comma, and the length counts that comma.
        const std::string name = path + ",";
        plot_file_load(name.c_str(), int(name.size()), colour);
    }
    // Merges what coloured gives for 0 and for -1. Since the result is a set, entries found in
    // both count once and the order of drawing does not affect a comparison.
    static std::set<std::pair<std::pair<int, int>, uint32_t>> picture() {
        auto p = coloured(0);
        const auto raster = coloured(-1);
        p.insert(raster.begin(), raster.end());
        return p;
    }
    // A new window in place of the one drawn in.
    void clear() {
        // The base class is named outright, so this fixture's own TearDown does not run: the
        // folder and the files stay and can be drawn again. The new window needs its view set once
        // more, but the error number is left as it was.
        OffscreenTest::TearDown();
        OffscreenTest::SetUp();
        start_view();
    }
    // The view that the window shows before a plot is drawn.
    static void start_view() {
        attach_plot_writer();
        // Wider than the 100 x 50 plots on every side, so a plot laid at the origin fits with room
        // around it.
        const double xmin = -20, xmax = 220, ymin = -10, ymax = 190;
        compute_window_mapping(xmin, xmax, ymin, ymax);
    }

    std::string folder_;
    // Paths that TearDown deletes. The last one is also used by a test to draw the same file
    // twice.
    std::vector<std::string> files_;
};

TEST_F(PlotOutputTest, EitherByteOrderDrawsTheSamePictureAndKeepsTheWindow) {
    // A copy, so that the drawing cannot change the values it is compared with.
    const ViewParameters before = view_parameters();
    draw(write_plot("native.plo", square_plot(3)), 0);
    EXPECT_EQ(get_last_status(), 0);
    const auto native = picture();
    // Guards the comparison below, which two blank windows would also pass.
    ASSERT_GT(native.size(), 100u);

    std::vector<int32_t> swapped = square_plot(3);
    // The header word is swapped too, and it is the word from which the byte order can be told.
    for (int32_t &w : swapped) w = swap_word(w);
    clear();
    ASSERT_TRUE(picture().empty());
    draw(write_plot("swapped.plo", swapped), 0);
    EXPECT_EQ(get_last_status(), 0);
    EXPECT_EQ(picture(), native);

    // clear has set the view afresh since the first drawing, so these limits show that the second
    // drawing, of the swapped file, put nothing else in their place.
    const ViewParameters &after = view_parameters();
    EXPECT_EQ(after.xmin, before.xmin);
    EXPECT_EQ(after.xmax, before.xmax);
    EXPECT_EQ(after.ymin, before.ymin);
    EXPECT_EQ(after.ymax, before.ymax);
    EXPECT_EQ(get_iferr(), 0);
}

TEST_F(PlotOutputTest, AColourGivenReplacesTheColourOfEveryPen) {
    draw(write_plot("pen5.plo", square_plot(5)), 0);
    const auto in_pen5 = picture();
    clear();
    draw(write_plot("pen3.plo", square_plot(3)), 5);
    EXPECT_EQ(picture(), in_pen5);
    clear();
    // The last file is pen3.plo, drawn this time with 0, which keeps its own colour. The
    // difference proves that colours 3 and 5 can be told apart, so the equality above means
    // something.
    draw(files_.back(), 0);
    EXPECT_NE(picture(), in_pen5);
}

TEST_F(PlotOutputTest, BadRecordStopsAfterWhatCameBeforeIt) {
    std::vector<int32_t> words = square_plot(3);
    // Placed before the closing -4, behind the square and the circle, so the picture has to be
    // complete when the reading fails.
    words.insert(words.end() - 1, -99);  // no record has this word
    draw(write_plot("good.plo", square_plot(3)), 0);
    const auto whole = picture();
    clear();
    draw(write_plot("bad.plo", words), 0);
    EXPECT_EQ(get_last_status(), 1);
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_EQ(picture(), whole);  // the bad record came last: all before it is drawn

    // The bad record has left the error number at 1. Without this reset the check for the absent
    // file would pass on the old value.
    set_iferr(0);
    draw(folder_ + "/absent.plo", 0);
    EXPECT_EQ(get_last_status(), 1);
    EXPECT_NE(get_iferr(), 0);
}

TEST_F(PlotOutputTest, TheWordCodedFormDrawsLikeTheRecordForm) {
    // Window 0..100 x 0..50, a move and two draws in the first pen.
    const std::vector<int32_t> coded = {1060,          real_word(0),  real_word(100), real_word(0), real_word(50), 0,
                                        5 * 1024 + 8,  real_word(10), real_word(5),   6 * 1024 + 8, real_word(50),
                                        real_word(5),  6 * 1024 + 8,  real_word(50),  real_word(45), 0};
    // The coded words set no pen, so their draws are expected to match records that name colour 1
    // outright.
    const int32_t pen = pen_word(1);
    const std::vector<int32_t> records = {-50, real_word(100), real_word(50), real_word(0), real_word(0),
                                          0,   real_word(10),  real_word(5),  pen,          real_word(50),
                                          real_word(5), pen,   real_word(50), real_word(45), -4};
    draw(write_plot("records.plo", records), 0);
    const auto expected = picture();
    ASSERT_FALSE(expected.empty());
    clear();
    draw(write_plot("coded.plo", coded), 0);
    EXPECT_EQ(get_last_status(), 0);
    EXPECT_EQ(picture(), expected);
}

TEST_F(PlotOutputTest, DashPatternsOfTheProgramSurviveTheDrawing) {
    const float kept[6] = {1, 2, 3, 4, 5, 6};
    // Number 3 gets a pattern that differs from the file's in every value, so a missed restore
    // cannot go unseen.
    std::memcpy(dash_table().pattern[3], kept, sizeof kept);
    // Cleared first, so that a 9 found afterwards can only have come from the file.
    std::memset(dash_table().pattern[20], 0, sizeof kept);
    std::vector<int32_t> words = {-50, real_word(100), real_word(50), real_word(0), real_word(0)};
    for (int32_t d : {3, 20}) {
        // A dash definition is -10, the number and six reals. Both get the same pattern, so only
        // the number decides which of them is put back.
        words.insert(words.end(), {-10, d});
        for (int k = 0; k < 6; ++k) words.push_back(real_word(9.0f));
    }
    words.push_back(-4);
    draw(write_plot("dashes.plo", words), 0);
    EXPECT_EQ(get_last_status(), 0);
    EXPECT_EQ(std::memcmp(dash_table().pattern[3], kept, sizeof kept), 0);
    EXPECT_EQ(dash_table().pattern[20][5], 9.0f);  // numbers above 15 keep the file's pattern
}

TEST_F(PlotOutputTest, PlotOutputHoldsWhatThePipelineDrawsBetweenStartAndEnd) {
    const std::string path = folder_ + "/dump.plo";
    // Noted by hand because the plot output creates this file, not write_plot.
    files_.push_back(path);
    const std::string name = path + ",";
    int status = -1;
    plot_output_open_close(1, name.c_str(), &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(display_state().plot_active, 1);
    const ViewParameters &v = view_parameters();
    // Taken from the view in force and not from the numbers in start_view. With limits -20..220
    // and -10..190, the line runs from (-20, -10) to (100, 90), and its draw is stored relative to
    // the corner as (120, 100).
    const double x0 = v.xmin, y0 = v.ymin, x1 = (v.xmin + v.xmax) / 2, y1 = (v.ymin + v.ymax) / 2;
    // A pen of zero makes the call a move, the same convention as in the records.
    const int move = 0, pen = pen_word(2);
    int drawn = 0;
    move_draw_world(x0, y0, move, &drawn);
    move_draw_world(x1, y1, pen, &drawn);
    plot_output_open_close(2, "", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(display_state().plot_active, 0);

    const std::vector<int32_t> words = read_words(path);
    // Stops the test here if the file is empty or short, since the first and last words are read
    // next.
    ASSERT_GE(words.size(), 8u);
    EXPECT_EQ(words[0], -50);
    EXPECT_EQ(words.back(), -4);
    // The drawn segment: its move and its draw, relative to the plot origin.
    const std::vector<int32_t> segment = {0, real_word(0), real_word(0), pen, real_word(float(x1 - x0)),
                                          real_word(float(y1 - y0))};
    // Looks for the six words in a row anywhere in the file, so the pipeline may write other
    // records around them.
    EXPECT_NE(std::search(words.begin(), words.end(), segment.begin(), segment.end()), words.end());

    // Drawn back, the plot gives a picture.
    clear();
    draw(path, 0);
    EXPECT_EQ(get_last_status(), 0);
    EXPECT_FALSE(picture().empty());
}

TEST_F(PlotOutputTest, OutputThatCannotStartLeavesThePlotOffAndEndingNothingIsNoError) {
    // The folders in this path are not created, so the file cannot be opened.
    const std::string name = folder_ + "/no/such/folder/dump.plo,";
    int status = -1;
    plot_output_open_close(1, name.c_str(), &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(display_state().plot_active, 0);
    // Set back to -1, so the zero expected below has to be written by the closing call.
    status = -1;
    plot_output_open_close(2, "", &status);
    EXPECT_EQ(status, 0);
}

}  // namespace

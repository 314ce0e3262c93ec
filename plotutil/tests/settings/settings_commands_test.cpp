// SET, SHOW and RESET through their commands: keyword cases with their
// messages, the exact SHOW texts, the groups of RESET, the fit scale and
// placement, and the pen, page and overlay commands.
#include <cmath>

#include "plotutil/command_line.h"
#include "plotutil/device/device_model.h"
#include "plotutil/settings/reset_command.h"
#include "plotutil/settings/set_command.h"
#include "plotutil/settings/show_command.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

// Command lines are parsed into the shared plot settings, and the tests look both at the settings
// and at the exact messages. A line is placed with command_line_set, the read position is moved
// past the command word where there is one, and the command then reads on from there. Since
// settings persist from one command to the next, the table tests call start() before each case,
// while other tests rely on what earlier commands left behind.
class Settings : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        std::strcpy(device_model().maker_code, "HP ");
        // This is the limit that makes SET FONT 9 fail while fonts 1 and 2 can be mapped.
        device_model().hardware_font_max = 7;
        PlotSettings &ps = plot_settings();
        // A name's place in the list, counted from 1, is its number: RED is colour 2 and BALL is
        // type 1. Three of the colours begin with B, which is what makes a lone B ambiguous in the
        // pen command.
        ps.colour_names = {"BLACK", "RED", "GREEN", "BLUE", "BROWN"};
        ps.pen_type_names = {"BALL", "FIBRE", "INK"};
        start();
    }
    // The margins are set after the start values, which would otherwise overwrite them. With 1 cm
    // on each side, an A4 sheet of 29.7 by 21 leaves 27.7 by 19 for the plot, and the fit tests
    // count on this.
    static void start() {
        plot_start_values();
        for (float &m : plot_settings().margins) m = 1;
    }
};

TEST_F(Settings, SetKeywordsTheirMessagesAndWhatTheyKeep) {
    struct Case {
        const char *line;
        const char *message;  // "" none
        // A lambda without captures converts to this plain function pointer, so each row can carry
        // its own check of the settings.
        bool (*check)();
    };
    // Rows with a message mostly check that the refused value left the start value in place, such
    // as 1 copy after COPIES 0. Accepted values may be converted: a rotation of 450 degrees is
    // reduced by a full turn to 90 and kept in radians, hence pi / 2. Two margins are repeated for
    // the opposite sides, so 2 3 gives 2, 3, 2, 3.
    const Case cases[] = {
        {"SET SCALE 1:50", "", [] { return plot_settings().scale_numerator == 1 && plot_settings().scale_denominator == 50; }},
        {"SCALE 2/5", "", [] { return plot_settings().scale_numerator == 2 && plot_settings().scale_denominator == 5; }},
        {"SET SCALE x:1", " Invalid scale value /x:1/ Scale value should be a number or a fraction .\n",
         [] { return plot_settings().scale_numerator == 0; }},
        {"SET S 1", " Ambiguous parameter /S/ \n", [] { return true; }},
        {"SET NOSUCH", " Unknown parameter /NOSUCH/ \n", [] { return true; }},
        {"SET ROTATION 450 COPIES 2", "",
         [] { return std::fabs(plot_settings().rotation - 3.14159265 / 2) < 1e-6 && plot_settings().copies == 2; }},
        {"SET COPIES 0", " Invalid number /0/ \n", [] { return plot_settings().copies == 1; }},
        {"SET MESSAGE-LEVEL two", " Invalid Message level /two/ \n", [] { return plot_settings().message_level == 0; }},
        {"SET SIZE A3 PORTRAIT", "",
         [] { return plot_settings().paper_code == "A3" && plot_settings().paper_size[0] == 29.7f && plot_settings().paper_size[1] == 42.0f; }},
        {"SET SIZE A L", "", [] { return plot_settings().paper_code == "A " && plot_settings().paper_format == 1; }},
        {"SET SIZE UP 50 40,1,2", "",
         [] { const float *p = plot_settings().paper_size; return p[0] == 50 && p[1] == 40 && p[2] == 1 && p[3] == 2 && p[4] == 0 && p[5] == 0; }},
        {"SET SIZE A4 SIDEWAYS", " Unrecognised paper format /SIDEWAYS/ \n", [] { return plot_settings().paper_code == "  "; }},
        {"SET SIZE S3", " ERROR - S3 not set \n Unrecognised paper size code /S3/ \n", [] { return true; }},
        {"SET FORCE 3 1:4", "",
         [] { return plot_settings().pen_motion[4][0] == 3 && plot_settings().pen_motion[5][0] == 0; }},
        {"SET FORCE 3 16", " Error in pen selection - valid range is 1 to 15\n", [] { return plot_settings().pen_motion[1][0] == 0; }},
        {"SET FORCE 5 2 7", "",
         [] {
             // Pens separated by a blank are single pens, not a range: 2 and 7 take the force,
             // while their neighbours 3 and 8 stay at 0. With the colon of 1:4, the pens in
             // between would be included.
             const auto &m = plot_settings().pen_motion;
             return m[2][0] == 5 && m[3][0] == 0 && m[7][0] == 5 && m[8][0] == 0;
         }},
        {"SET SPEED", " No parameter given with the SPEED command \n", [] { return true; }},
        {"SET RSCALE 9", " Raster scale number out of range /9/ \n Range of values permitted is: 1 to 8 \n",
         [] { return plot_settings().raster_scale == 4; }},
        {"SET RGAMMA 30", "", [] { return plot_settings().raster_gamma == 30; }},
        {"SET GCR 11", " GCR value out of range /11/ \n alues permitted are: 0 to 10 \n", [] { return plot_settings().gcr_level == 2; }},
        {"SET RBAL 10 300 10", " Raster balance value out of range /300 \n Range of values permitted is: 0 to 200  \n",
         [] { return plot_settings().raster_balance[0] == 100; }},
        {"SET PIXEL", " Actual height and widht of the pixel are 0.032 by 0.0322 \n", [] { return true; }},
        {"SET PEN 3 = 3", " Invalid pen number /3/ \n", [] { return plot_settings().pen_type[3] == 0; }},
        {"SET PEN 3 = 17", " Invalid pen number /17/ \n", [] { return true; }},
        {"SET PEN 300 RED BALL", " Invalid pen specification . /300 RED BALL/ Format is PEN pen-number Colour Type Width (mm) \n",
         [] { return true; }},
        {"SET PEN 3 RED BALL", "",
         [] { return plot_settings().pen_colour[3] == 2 && plot_settings().pen_type[3] == 1 && plot_settings().pen_width[3] == 0; }},
        {"SET PEN 4 B INK 0.35", " Ambiguous pen specification /B/ \n", [] { return plot_settings().pen_type[4] == 0; }},
        {"SET PEN 4 7 INK 0.35", "",
         [] { return plot_settings().pen_plot_colour[4] == 7 && std::fabs(plot_settings().pen_width[4] - 0.35f) < 1e-6; }},
        {"SET FONT 1,2 = -3", "", [] { return plot_settings().font_map[1] == -3 && plot_settings().font_map[2] == -3; }},
        {"SET FONT 9", " Hardware font 9 not available. \n", [] { return plot_settings().default_font == -99; }},
        {"SET MARGIN 2 3", "",
         [] { const float *m = plot_settings().margins; return m[0] == 2 && m[1] == 3 && m[2] == 2 && m[3] == 3; }},
        {"SET MARGIN -1", " Invalid MARGIN value /-1/ \n", [] { return true; }},
        {"SET BESTFIT", " No parameter //\n", [] { return true; }},
        {"SET ROUNDING MAYBE", " Unrecognized parameter MAYBE \n", [] { return plot_settings().rounding; }},
        {"SET CHORD 200", " WARNING - not a valid chord value - 200 it must be a value between 0.5 and 180 \n",
         [] { return plot_settings().chord == 5; }},
        {"SET FIRMARC", "", [] { return plot_settings().hardware_arcs == 2; }},
        {"SET PAUSE PEN 1", "    Pausing of output is only allowed when plotting is performed on-line\n",
         [] { return !plot_settings().pause_on; }},
        {"SET COLPATTERN 5", " Color pattern number out of range /5/ \n Values permitted are: 4 8 16 32 \n",
         [] { return plot_settings().colour_pattern == 4; }},
        {"SET QUALITY 101", " Invalid entry: it must be in the range 0:100\n", [] { return plot_settings().raster_quality == 0; }},
        {"SET VIEWPORT 0.5 0.2 0 1", " Invalid viewport definition /0.5 0.2 0 1/ \n", [] { return plot_settings().viewport[1] == 1; }},
        {"SET VIEWPORT Q3", "", [] { const float *v = plot_settings().viewport; return v[0] == 0.5f && v[3] == 0.5f; }},
        {"SET INVERSE", "Background = white; Foreground = black\n", [] { return plot_settings().inverse; }},
    };
    for (const Case &c : cases) {
        // Without a fresh start, a value accepted in one row could make the check of a later row
        // pass or fail wrongly.
        start();
        std::string line = c.line;
        command_line_set(line.c_str());
        // The loop hands SET the line after the command word, or the whole
        // line when its first word is no command.
        if (line.rfind("SET ", 0) == 0) command_line_position() = 4;
        capture();
        set_command();
        const std::string out = messages();
        EXPECT_EQ(out, c.message) << c.line;
        // The check has to come after the command, as it reads the settings the command has just
        // changed.
        EXPECT_TRUE(c.check()) << c.line;
    }
}

// The answers come from a command file in place of the keyboard. The empty line ends the
// prompting, so COPIES 5 behind it is not taken by SET and the number of copies stays 2.
TEST_F(Settings, SetPromptsUntilAnEmptyLine) {
    write("answers.cmd", "ROTATION 90 COPIES 2\n\nCOPIES 5\n");
    command_input().do_files[1] = std::fopen(path("answers.cmd").c_str(), "r");
    // The depth selects the open file in do_files, so the file has to stand at index 1.
    command_input().do_depth = 1;
    command_line_set("SET");
    // Position 3 is the end of the word SET. With nothing left on the line, the command turns to
    // prompting.
    command_line_position() = 3;
    set_command();
    EXPECT_EQ(plot_settings().copies, 2);
    EXPECT_NEAR(plot_settings().rotation, 3.14159265 / 2, 1e-6);
}

// Each row first applies a setting and then compares the whole text of SHOW, trailing blanks
// included. SCALE without a value removes the scale, which brings up the texts for an undefined
// one; these differ depending on whether a paper size is known.
TEST_F(Settings, ShowTexts) {
    struct Case {
        const char *set;
        const char *show;
        const char *expected;
    };
    const Case cases[] = {
        {"SCALE 1:50", "SCALE", " SCALE factor = 1:50.000  (reduction)     \n"},
        {"SCALE 2", "SCALE", " SCALE factor = 2.000  : 1 (expansion) \n"},
        {"SCALE 1", "SCALE", " SCALE factor = 1.000  : 1             \n"},
        {"SCALE", "SCALE", " SCALE is undefined (Default = Maximum) \n NO scale or paper given \n"},
        {"SIZE A4", "SCALE", " SCALE is undefined (Default = Maximum) \n No files have been nominated \n"},
        {"ROTATION 0", "P", " Ambiguous parameter /P/ \n"},
        {"ROTATION 0", "PAP", " No paper type specified. \n"},
        {"ROTATION 0", "ROUNDING ARC CHORD DEFERRED",
         " Rounding is ON  \n Circles/arcs are software \n The value of the chord is 5.0 \n The deffered mode is off\n"},
        {"ROTATION 30", "ROTATION PLOTTER ROTATION", " Rotation angle is 30.0 \n"},
        {"FIRMARC", "ARC", " Circles/arcs are firmware \n"},
        {"MESSAGE-LEVEL 3", "MESSAGE", " Message level=3 \n"},
        {"ROTATION 0", "FILES", " No files currently nominated. \n"},
        // The colour and type names in columns of 16, blank-padded.
        {"PEN 1 RED FIBRE 0.35", "PENS",
         " Pen Colour            Col-Plot          Type                    Width (mm)  F  S  A \n"
         " --- -----------       --------          ---------------         ----------  --------\n"
         "  1  RED                  0              FIBRE                      0.350    0  0  0 <not used>       \n"},
    };
    for (const Case &c : cases) {
        start();
        command_line_set(c.set);
        capture();
        set_command();
        // Takes the messages of the setting command and drops them, leaving just the text of SHOW
        // to be compared.
        messages();
        EXPECT_EQ(run(show_command, c.show), c.expected) << c.set << " / " << c.show;
    }
}

TEST_F(Settings, ShowSizeReportsTheFitOfTheNominatedFiles) {
    // The plot is a single line from (0,0) to (200,100) in centimetres, which gives the box size
    // expected below.
    Words w = header(200, 100, 0, 0);
    append(w, {kPlotUnits, units("CM"), 0, real(0), real(0), 1, real(200), real(100), kPlotEnd});
    write_words("big.plo", w);
    // The name is given without its ending; the list of files further down shows it as big.plo.
    run(cmd_file_nominate, "big");
    command_line_set("SIZE A4");
    set_command();
    const std::string out = run(show_command, "SIZE");
    EXPECT_NE(out.find(" Box size = 200.00 by 100.00 Cm. \n"), std::string::npos) << out;
    EXPECT_NE(out.find(" Paper SIZE = A4 (LANDSCAPE) \n Dimensions = 29.70 21.00 cms. \n"), std::string::npos) << out;
    // (29.7 - 2) / 200 = 0.1385 across, (21 - 2) / 100 = 0.19 up: 1:7.22.
    // The reduction text, then the blanks that stand where a turn by
    // best fit would be noted.
    const std::string line = std::string(" MAX SCALE factor = 1:7.22  (reduction)     ") + std::string(16, ' ') + " \n";
    // The newline in front makes sure that the text starts a line of its own. The smaller of the
    // two ratios decides, as the plot has to fit both ways.
    EXPECT_NE(out.find("\n" + line), std::string::npos) << out;
    EXPECT_EQ(run(show_command, "FILES"), "\n Current files ... \n big.plo \n Total number of files : 1 \n");
}

// The scale is the smaller of usable width over plot width and usable height over plot height. On
// A4, 100 by 50 gives min(27.7 / 100, 19 / 50) = 0.277. A plot of 10 by 100 is held to 19 / 100 by
// the height; with best fit it is turned, its long side lies along the 27.7, and the scale rises
// to 0.277. A3 leaves 40 by 27.7, so the square of 50 is limited by the height.
TEST_F(Settings, FitScaleOnA4AndA3) {
    struct Case {
        const char *paper;
        double w, h;
        bool bestfit;
        double scale;
        bool turned;
    } cases[] = {
        {"A4", 100, 50, false, 27.7 / 100, false}, {"A4", 10, 100, false, 19.0 / 100, false},
        {"A4", 10, 100, true, 27.7 / 100, true},   {"A3", 100, 50, false, 40.0 / 100, false},
        {"A3", 50, 50, false, 27.7 / 50, false},
    };
    for (const Case &c : cases) {
        start();
        command_line_set((std::string("SIZE ") + c.paper).c_str());
        set_command();
        plot_settings().bestfit = c.bestfit;
        // Cleared for each case, because the A3 rows expect no turn and follow the one that sets
        // this flag.
        plot_geometry().rotated_for_best_fit = false;
        double aw = 0, ah = 0, box[4], scale = 0;
        plot_fit_scale(c.w, c.h, &aw, &ah, box, &scale);
        EXPECT_NEAR(scale, c.scale, 1e-5) << c.paper << " " << c.w << "x" << c.h;
        EXPECT_EQ(plot_geometry().rotated_for_best_fit, c.turned) << c.paper << " " << c.w << "x" << c.h;
    }
}

TEST_F(Settings, PlacementWithAScaleAndNoPaper) {
    NominatedFiles &nf = nominated_files();
    // The count and the box are filled in by hand, so the placement has an extent to work on
    // without a plot file.
    nf.count = 1;
    const double lo[2] = {10, 10}, hi[2] = {110, 60};
    box_include_point(nf.box, lo);
    box_include_point(nf.box, hi);
    command_line_set("SCALE 1:100");
    set_command();
    // Capturing begins before the call so that the assertion can print the messages if the
    // placement fails.
    capture();
    ASSERT_EQ(plot_place(""), 0) << messages();
    messages();
    const double in[2] = {10, 10};
    double out[2];
    plot_to_paper(in, out);
    // The lower left corner of the box, (10,10), becomes the origin of the paper. The box of 100
    // by 50 measures 1 by 0.5 at 1:100, and the page comes out 0.25 larger each way.
    EXPECT_NEAR(out[0], 0, 1e-9);
    EXPECT_NEAR(out[1], 0, 1e-9);
    EXPECT_NEAR(plot_settings().page_size[0], 1.25, 1e-6);
    EXPECT_NEAR(plot_settings().page_size[1], 0.75, 1e-6);
    // SCALE without a value takes the scale away again. As no paper size was given either, the
    // placement has nothing to go by and returns 1.
    command_line_set("SCALE");
    set_command();
    capture();
    EXPECT_EQ(plot_place(""), 1);
    EXPECT_NE(messages().find(" Neither a SCALE nor a paper SIZE has been set."), std::string::npos);
    command_line_set("SCALE 1:10");
    set_command();
    // The lambda gives plot_place, which takes an argument, the plain form that run() accepts. A
    // scale alone is enough for an ordinary placement but not for this option.
    EXPECT_NE(run([] { plot_place("SCREEN"); }, "").find(" Cannot use this option unless paper SIZE is defined. "),
              std::string::npos);
}

TEST_F(Settings, ResetGroups) {
    command_line_set("SCALE 1:50 VIEWPORT Q1 COPIES 3");
    set_command();
    command_line_set("SET RGAMMA 30");
    command_line_position() = 4;
    set_command();
    run(reset_command, "SCALE VIEWPORT");
    EXPECT_EQ(plot_settings().scale_numerator, 0);
    EXPECT_EQ(plot_settings().viewport[1], 1);
    EXPECT_EQ(plot_settings().copies, 3);
    // The gamma of 30 is back at 22 although neither keyword names it, while the copies keep their
    // 3.
    EXPECT_EQ(plot_settings().raster_gamma, 22);
    command_line_set("PEN 3 RED BALL 0.5");
    set_command();
    command_line_set("ACCELERATION 4");
    set_command();
    // A single A is accepted and clears the acceleration, leaving the pen definitions alone. It is
    // not taken for ALL, which would have removed the colour checked below.
    EXPECT_EQ(run(reset_command, "A"), "");
    EXPECT_EQ(plot_settings().pen_motion[7][2], 0);
    EXPECT_EQ(plot_settings().pen_colour[3], 2);
    // This group does include the pen definitions: the colour goes to 0 and the width to 0.1.
    run(reset_command, "FILE");
    EXPECT_EQ(plot_settings().pen_colour[3], 0);
    EXPECT_NEAR(plot_settings().pen_width[3], 0.1f, 1e-7);
    // ALL has to be written in full; its first two letters are not accepted as a short form.
    EXPECT_EQ(run(reset_command, "AL"), " Unknown parameter /AL/ \n");
    EXPECT_EQ(run(reset_command, "P"), " Ambiguous parameter /P/ \n");
}

// The login file contains RESET itself. If that command started the file again while it was being
// read, the same line would come back without end; the test therefore counts the lines and expects
// exactly 2.
TEST_F(Settings, ResetInsideTheLoginFileDoesNotStartItAgain) {
    write("login.cmd", "RESET\nCOPIES 4\n");
    plot_settings().login_file_name = "login";
    command_input().login_file = std::fopen(path("login.cmd").c_str(), "r");
    int lines = 0;
    for (;;) {
        int status = 0;
        read_command_line("Plot>", &status);
        if (status != 0 || command_line_length() < 0) break;
        // Stops the loop if the file is being repeated, so that a failure shows up in the count
        // instead of hanging the test.
        if (++lines > 10) break;
        const std::string line(command_line_text(), size_t(command_line_length()));
        if (line == "RESET") {
            // Position 5 is just behind the word RESET, so the command sees no parameters.
            command_line_position() = 5;
            reset_command();
        } else {
            set_command();
        }
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(plot_settings().copies, 4);
    // Typed later, RESET starts the login file once more.
    command_line_set("RESET");
    command_line_position() = 5;
    reset_command();
    EXPECT_NE(command_input().login_file, nullptr);
    // RESET ALL forgets it.
    run(reset_command, "ALL");
    EXPECT_TRUE(plot_settings().login_file_name.empty());
}

TEST_F(Settings, MarkEnableDisablePageAndOverlay) {
    EXPECT_EQ(run(cmd_mark, "BORDER 3"), "");
    EXPECT_EQ(pen_switches().mark_pens[1], 3);
    // Choosing a pen for a mark also marks it as used, even though no file has been nominated that
    // draws with it.
    EXPECT_TRUE(nominated_files().pen_used[3]);
    EXPECT_EQ(run(cmd_mark, "BORDER 17"), " Invalid pen number /17/ \n");
    run(cmd_mark, "EDGES");
    // Without a pen number the mark gets pen 1; OFF sets it to 0, which stands for no mark.
    EXPECT_EQ(pen_switches().mark_pens[2], 1);
    run(cmd_mark, "OFF");
    EXPECT_EQ(pen_switches().mark_pens[2], 0);
    // The argument 0 switches off and 1 switches on. One line may name several things: here pens 3
    // to 5 and the text.
    run([] { cmd_enable(0); }, "PENS 3:5 TEXT");
    for (int pen = 1; pen <= 6; ++pen) EXPECT_EQ(pen_switches().pen_enabled[pen], pen < 3 || pen > 5) << pen;
    EXPECT_FALSE(pen_switches().text);
    // A range has to run upwards, so 5:3 is refused.
    EXPECT_EQ(run([] { cmd_enable(1); }, "PENS 5:3"), " Invalid Pen number /5:3/ \n");
    run([] { cmd_enable(0); }, "FRAGMENTS");
    EXPECT_TRUE(fragment_disabled(256));
    // Fragments are switched off as a whole and then 0 to 10 are allowed again, which makes 10 and
    // 11 the two sides of the boundary.
    run([] { cmd_enable(1); }, "FRAGMENTS 0/10");
    EXPECT_FALSE(fragment_disabled(10));
    EXPECT_TRUE(fragment_disabled(11));
    plot_settings().page_size[0] = 30;
    plot_settings().page_size[1] = 20;
    EXPECT_EQ(run([] { cmd_page(0); }, "Z"), " Unrecognised PAGE option /Z/ \n");
    EXPECT_EQ(pen_switches().page_offsets[0], 0);
    run([] { cmd_page(0); }, "-X");
    // -X adds the page width of 30 to the offset and +X takes it off again, so the pair returns to
    // 0.
    EXPECT_EQ(pen_switches().page_offsets[0], 30);
    run([] { cmd_page(0); }, "+X");
    EXPECT_EQ(pen_switches().page_offsets[0], 0);
    run(cmd_overlay, "10,20");
    EXPECT_EQ(plot_settings().origin_flag, 1);
    EXPECT_EQ(plot_geometry().plot_option, kOptionOverlay);
    // A count of 1 stands for a nominated file, which is enough to have the next overlay refused.
    nominated_files().count = 1;
    EXPECT_EQ(run(cmd_overlay, "1"), " OVERLAY command must be specified BEFORE files are nominated . Command ignored .\n");
}

}  // namespace

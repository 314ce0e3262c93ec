// The HP-GL initialisation by handshake, the limits read back, and the
// drawing operations, through the capture of every write.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/drivers/hpgl/hpgl_fixture.h"

namespace {

using HpglPlot = HpglFixture;
using Writes = std::vector<std::string>;

// Code 3 moves, 2 draws and 999 ends the plot. At 400 steps to a unit the two draws become
// 1200,800 and 1600,1600, and share one PA because no other instruction comes between them.
TEST_F(HpglPlot, AMoveTwoDrawsAndTheEndGiveOnePaListPerPenState) {
    device_model().eol.count = 1;
    initialise(3);
    hpgl_plot_to(1, 2, 3);
    hpgl_plot_to(3, 2, 2);
    hpgl_plot_to(4, 4, 2);
    hpgl_plot_to(0, 0, 999);
    EXPECT_EQ(sent(), "IN;PA400,800;PD;PA1200,800,1600,1600;PU;PA0,0;PU;PG;");
    // The return to 0,0 empties the buffer; the closing PU and PG then go out as writes of their
    // own.
    EXPECT_EQ(hpgl_writes(), (Writes{"IN;", "PA400,800;PD;PA1200,800,1600,1600;PU;PA0,0;", "PU;", "PG;"}));
}

// Offline, by handshake code, reset option and initialisation text: the
// writes of the dialogue, what stays in the buffer, the link state and the
// set-up flag afterwards.
TEST_F(HpglPlot, EachHandshakeRunsItsOwnDialogueOffline) {
    const std::string Y = "\x1b.Y", J = "\x1b.J", K = "\x1b.K";
    const struct {
        // Reset 0 sends IN, 1 sends DF and -1 sends neither. The last two fields are the state
        // afterwards: offline, codes 0, 1 and 2 run through their dialogue end in state 3, while
        // an initialisation text leaves code 0 as it was given.
        int handshake, reset;
        const char *initialise;
        Writes writes;
        const char *held;
        int state, flag;
    } cases[] = {
        {3, 0, "", {"IN;"}, "", 3, 0},
        {3, 1, "", {"DF;"}, "", 3, 0},
        {3, -1, "", {}, "", 3, 0},
        {0, 0, "", {Y + "\x1b.@1024;0:", J + K + "IN;", "\x1b.M0;0;0;13;0:\x1b.N0;19;19:\x1b.I80;0;17;17:"}, "", 3, 0},
        {1, 0, "", {Y + "\x1b.@1024;0:", J + K + "IN;", "\x1b.M0;0;0;13;0:\x1b.N0;0;0:\x1b.H128;5;6;13:"}, "", 3, 0},
        // Hardwire: the second ESC.@ value is 1, no ESC.N, no ESC.H or
        // ESC.I, and the set-up flag stays.
        {4, 0, "", {Y + "\x1b.@1024;1:", J + K + "IN;"}, "\x1b.M0;0;0;13;0:", 4, 999},
        // HP-IB: no plotter-on sequence; offline it is told its handshake.
        {2, 0, "", {"IN;", "\x1b.M0;0;0;13;0:\x1b.N0;19;19:\x1b.I80;0;17;17:"}, "", 3, 0},
        // An initialisation text replaces the dialogue and the reset.
        {3, 0, "IN;SP1;", {"IN;SP1;"}, "", 3, 0},
        {0, 0, "DF;", {"DF;"}, "", 0, 0},
    };
    for (const auto &c : cases) {
        // The driver state is carried from case to case. The ESC.M text held after the hardwire
        // case is missing from the HP-IB writes, so an initialisation must start with an empty
        // buffer.
        hpgl_writes().clear();
        DeviceModel &m = device_model();
        m.hp_reset = c.reset;
        // The text is stored by its count without a closing zero; a count of 0 selects the normal
        // dialogue.
        m.initialise.count = int(std::strlen(c.initialise));
        std::memcpy(m.initialise.bytes, c.initialise, size_t(m.initialise.count));
        initialise(c.handshake);
        EXPECT_EQ(hpgl_writes(), c.writes) << c.handshake << " " << c.reset << " " << c.initialise;
        // The combined text begins with what was sent, so cutting that off leaves the part still
        // in the buffer.
        EXPECT_EQ(sent_and_held().substr(sent().size()), c.held) << c.handshake;
        EXPECT_EQ(hpgl_state().handshake, c.state) << c.handshake;
        EXPECT_EQ(hpgl_state().setup_flag, c.flag) << c.handshake;
        EXPECT_EQ(hpgl_reads(), 0) << "nothing is read offline";
    }
}

TEST_F(HpglPlot, AResetOnlyInitialisationWritesNothingAndForgetsTheCaches) {
    initialise(3);
    // The label fills the size and direction caches and the draw puts the pen down, so there is
    // something to forget.
    hpgl_text(1, 1, 0.3f, 0.2f, "A", 0, 1);
    hpgl_plot_to(2, 2, 2);
    // This clears the capture but not the buffer, so the initialisation itself has to drop the
    // text still held there.
    hpgl_writes().clear();
    const float origin[2] = {7, 8};
    // Handshake -1 asks for the reset alone. With the caches at zero, the next label has to send
    // its size and direction again.
    hpgl_initialise(-1, 0, 0, 'A', origin);
    EXPECT_TRUE(sent_and_held().empty());
    const HpglState &s = hpgl_state();
    EXPECT_EQ(s.pen_down, 0);
    EXPECT_EQ(s.text_size[0], 0);
    EXPECT_EQ(s.text_direction[0], 0);
    EXPECT_EQ(s.origin[0], 7);
    EXPECT_EQ(s.suffix, 'A');
}

// Online, against replies queued as a plotter would give them.
TEST_F(HpglPlot, OnlineTheModelPaperAndHardClipLimitsAreReadBack) {
    plot_settings().output_mode = 1;
    // In the order they are asked for: one model, two paper readings, two hard-clip readings. The
    // first of each pair differs from the second, so keeping the wrong one would show.
    hpgl_replies() = {"7475A", "1,1,2,2", "250,596,10250,7796", "3,3,4,4", "-40,-30,10290,7830"};
    initialise(2);  // HP-IB: asks for the model, no handshake instruction
    const HpglState &s = hpgl_state();
    EXPECT_EQ(s.model, 7475);
    EXPECT_EQ(s.suffix, 'A');
    EXPECT_EQ(s.pen_count, 6);
    EXPECT_EQ(s.paper[0], 250) << "the second reading counts";
    EXPECT_EQ(s.paper[3], 7796);
    EXPECT_EQ(s.hard_clip[0], -40);
    EXPECT_EQ(s.hard_clip[2], 10290);
    EXPECT_EQ(s.origin[0], -40) << "the lower-left hard-clip corner";
    EXPECT_EQ(s.origin[1], -30);
    EXPECT_EQ(s.handshake, kHpglHpib);
    // An enquiry empties the buffer so that the plotter can answer, which is why OI shares a write
    // with the sequences before it. CS0 asks nothing and stays held.
    EXPECT_EQ(sent(), "IN;\r\x1b.M0;0;0;13;0:\x1b.N0;19;19:OI;\rOP;\rOP;\rOH;\rOH;\r");
    EXPECT_EQ(sent_and_held().substr(sent().size()), "CS0;");
    EXPECT_EQ(hpgl_reads(), 5);
}

TEST_F(HpglPlot, OnlineWithoutHardClipThePaperCornerIsReportedAndTheOriginKept) {
    plot_settings().output_mode = 1;
    // With hard clip off there is no OH, so two replies are enough.
    device_model().hp_hardclip = 0;
    device_model().npens = 8;
    device_model().npens_given = true;
    hpgl_replies() = {"9,9,9,9", "250,596,10250,7796"};
    initialise(3, 400, 11, 12);
    const HpglState &s = hpgl_state();
    EXPECT_EQ(sent(), "IN;\rOP;\rOP;\r") << "handshake NONE never asks for the model";
    // The paper corner goes into its own field, while the origin stays at the 11,12 passed in.
    EXPECT_EQ(s.reported_origin[0], 250);
    EXPECT_EQ(s.origin[0], 11);
    EXPECT_EQ(s.origin[1], 12);
    EXPECT_EQ(s.pen_count, 8) << "NPENS overrides the model";
}

TEST_F(HpglPlot, ARollPlotterWithoutRollFeedEndsLikeItsSheetModel) {
    plot_settings().output_mode = 1;
    // XON/XOFF online: the model, the paper limits, the roll-feed status
    // (even: no roll), then the hard-clip limits.
    hpgl_replies() = {"7586C", "0,0,1,1", "0,0,1,1", "2", "0,0,1,1", "0,0,1,1"};
    // The status 2 has its lowest bit clear, so the 7586 is treated as a 7585 from here on.
    initialise(0);
    EXPECT_EQ(hpgl_state().model, 7585);
    EXPECT_EQ(hpgl_state().handshake, 1) << "XON/XOFF: ESC.I, then writes go straight out";
    EXPECT_NE(sent().find("\x1b.O\r"), std::string::npos);
    EXPECT_EQ(sent().find("AF;"), std::string::npos);
    // The model read before stays for a later plot with handshake NONE.
    plot_settings().output_mode = 0;
    // Handshake 3 offline reads no model, so the NR in the ending below can come only from the
    // 7585 kept in the state.
    hpgl_writes().clear();
    initialise(3);
    hpgl_writes().clear();
    hpgl_plot_to(0, 0, 999);
    EXPECT_EQ(hpgl_writes(), (Writes{"PA0,0;", "NR;PU;", "PG;"}));
    // Status 3 (both low bits): automatic feed.
    plot_settings().output_mode = 1;
    hpgl_state().model = 7550;
    // The status 7 is 4 + 2 + 1, so both low bits are set.
    hpgl_replies() = {"7550A", "0,0,1,1", "0,0,1,1", "7", "0,0,1,1", "0,0,1,1"};
    hpgl_writes().clear();
    initialise(0);
    EXPECT_NE(sent().find("AF;"), std::string::npos);
}

TEST_F(HpglPlot, EnquireAcknowledgeWaitsForThePlotterBeforeEachWrite) {
    plot_settings().output_mode = 1;
    device_model().hp_hardclip = 0;
    hpgl_replies() = {"7475A"};  // the model; every other reply is empty
    // Code 1 ends as state 0, the state in which a write is preceded by the ENQ character and a
    // read of its answer.
    initialise(1);
    EXPECT_EQ(hpgl_state().handshake, 0);
    EXPECT_EQ(hpgl_state().enquiry, 5);
    // The dialogue itself is never held up: no ENQ until the handshake is set.
    const std::string dialogue = sent();
    // The first ENQ stands two characters before OP, with just its own line end between them, so
    // the model enquiry and all before it went out without one.
    EXPECT_EQ(dialogue.find('\x05'), dialogue.find("OP;") - 2) << dialogue;
    hpgl_writes().clear();
    const int reads = hpgl_reads();
    hpgl_select_pen(0);
    // The CS0 left over from the initialisation leaves together with SP0, so one write costs one
    // enquiry and one read.
    EXPECT_EQ(hpgl_writes(), (Writes{"\x05", "\r", "CS0;SP0;", "\r"}));
    EXPECT_EQ(hpgl_reads(), reads + 1);
}

TEST_F(HpglPlot, ThePlotEndsByHandshakeAndModel) {
    // The handshake here is the state itself, set directly and not through an initialisation. A
    // 7580 adds NR before the PU, yet in state 2 online the plot ends after the return to 0,0,
    // with no PG.
    const struct {
        int handshake, model, online;
        Writes writes;
    } cases[] = {
        {3, 0, 0, {"PA0,0;", "PU;", "PG;"}},
        {3, 7580, 0, {"PA0,0;", "NR;PU;", "PG;"}},
        {2, 7580, 1, {"PA0,0;", "\r"}},
        {4, 0, 0, {"PA0,0;", "\x1b.Z", "PG;"}},
        {1, 0, 1, {"PA0,0;", "\r", "\x1b.L", "\r", "\x1b.Z", "\r", "PG;", "\r"}},
    };
    for (const auto &c : cases) {
        plot_settings().output_mode = c.online ? 1 : 0;
        // Starts each case from a fresh state, so the fields set below are not mixed with those of
        // the case before.
        hpgl_state_reset();
        hpgl_state().scale = 400;
        hpgl_state().handshake = c.handshake;
        hpgl_state().setup_flag = 999;
        hpgl_state().model = c.model;
        hpgl_writes().clear();
        const int reads = hpgl_reads();
        hpgl_plot_to(0, 0, 999);
        EXPECT_EQ(hpgl_writes(), c.writes) << c.handshake << " " << c.model;
        // Four texts with a line end after each make 8 writes, which picks out the one case that
        // sends ESC.L.
        EXPECT_EQ(hpgl_reads() - reads, c.writes.size() == 8 ? 1 : 0) << "ESC.L waits for the plotter";
    }
}

// A circle's radius in plotter units is rounded to the nearest unit,
// halves away from zero (2.5 units is 3, not 2).
TEST_F(HpglPlot, ACircleRadiusIsRoundedHalfAwayFromZero) {
    initialise(3);
    // At scale 1 the radius is already in plotter units. This must follow the initialisation,
    // which sets 400.
    hpgl_state().scale = 1;
    hpgl_writes().clear();
    hpgl_circle(2.5f, 5);
    hpgl_circle(2.49f, 5);
    hpgl_circle(3.5f, 5);
    EXPECT_EQ(sent_and_held(), "CI3.000,5.000;CI2.000,5.000;CI4.000,5.000;");
}

TEST_F(HpglPlot, ANegativeCodeWritesAtOnceAndMovesTheOrigin) {
    initialise(3);
    hpgl_writes().clear();
    // The origin becomes 400,400, so the next move to 0,0 gives PA400,400 again and x = 0.5 gives
    // 400 + 200 = 600.
    hpgl_plot_to(1, 1, -3);
    EXPECT_EQ(hpgl_writes(), (Writes{"PA400,400;"}));
    hpgl_plot_to(0, 0, 3);
    hpgl_plot_to(0.5f, 0, -12);  // a draw that keeps the origin
    hpgl_plot_to(0, 0, 5);       // an unknown code is a move
    const float centre[2] = {1, 0};
    hpgl_arc(centre, 90, 5);
    hpgl_circle(1, 5);
    // 0.00124 x 400 is 0.496, which rounds to a radius of 0 and is written as 0.0.
    hpgl_circle(0.00124f, 5);
    EXPECT_EQ(sent_and_held(),
              "PA400,400;PA400,400;PD;PA600,400;PU;PA400,400;AA800.000,400.000,90.000,5.000;CI400.000,5.000;"
              "CI0.0,5.000;");
    // Coordinates are held to the plotter's range before scaling.
    clear();
    // With origin 0 and scale 1 the limit of 32767 appears in the text unchanged.
    hpgl_state().origin[0] = hpgl_state().origin[1] = 0;
    hpgl_state().scale = 1;
    hpgl_plot_to(1e9f, -1e9f, 3);
    EXPECT_EQ(sent_and_held(), "PA32767,-32767;");
}

TEST_F(HpglPlot, PensWrapByThePenCountAndPenZeroWritesTheBuffer) {
    device_model().npens = 8;
    device_model().npens_given = true;
    initialise(3);
    clear();
    // With 8 pens, 9 wraps to 1; 3 is in range, and 9999 is passed on as it is.
    hpgl_select_pen(9);
    hpgl_select_pen(3);
    hpgl_select_pen(9999);
    hpgl_pen_state(1);
    // The pen is already down, so the repeat adds nothing.
    hpgl_pen_state(1);
    EXPECT_EQ(sent_and_held(), "SP1;SP3;SP9999;PD;");
    EXPECT_TRUE(hpgl_writes().empty());
    // A negative number is taken as pen 0: the pen is lifted first, then SP0 goes out with
    // everything held.
    hpgl_select_pen(-4);
    EXPECT_EQ(hpgl_writes(), (Writes{"SP1;SP3;SP9999;PD;PU;SP0;"}));
}

TEST_F(HpglPlot, LabelsSendSizeAndDirectionOnlyWhenTheyChange) {
    initialise(3);
    clear();
    hpgl_text(1, 1, 0.3f, 0.2f, "AB", 0, 2);
    // 360 degrees is the direction already in force, so neither SI nor DI is repeated.
    hpgl_text(2, 1, 0.3f, 0.2f, "C", 360, 1);
    // 450 degrees comes to 90. Its cosine is a tiny negative number and not exactly 0, hence
    // -0.000 where a true zero gives 0.0.
    hpgl_text(3, 1, 0.3f, 0.2f, "D", 450, 1);
    EXPECT_EQ(sent_and_held(),
              "SI0.134,0.300;DI100.000,0.0;PA400,400;LBAB\x03;PA800,400;LBC\x03;DI-0.000,100.000;PA1200,400;LBD\x03;");
    // A label of 150 characters goes in pieces of 68, 68 and 14.
    clear();
    const std::string long_text(150, 'x');
    // 68 characters with LB, the end character and the ';' come to 72.
    hpgl_text(0, 0, 0.3f, 0.2f, long_text.c_str(), 90, 150);
    const std::string all = sent_and_held();
    std::vector<size_t> pieces;
    // The length of a piece is the distance from its LB to the end character, less the two letters
    // of LB.
    for (size_t at = all.find("LB"); at != std::string::npos; at = all.find("LB", at + 2))
        pieces.push_back(all.find('\x03', at) - at - 2);
    EXPECT_EQ(pieces, (std::vector<size_t>{68, 68, 14}));
}

TEST_F(HpglPlot, PageSizePaperCornersAndTheStepsFactor) {
    initialise(3);
    clear();
    // 84 x 400 is 33600 and 59.5 x 400 is 23800; each side is sent 100 units larger.
    hpgl_page_size(84, 59.5f);
    EXPECT_EQ(sent_and_held(), "PS33700,23900;");
    const struct {
        int model, paper;
        int32_t x, y;
    } corners[] = {
        {7475, 3, 170, 602},     {7585, 5, -20840, -16180}, {7585, 105, -21250, -16580},
        {7580, 12, -9640, -7530}, {7470, 0, 250, 279},       {7220, 1013, 520, 1020},
        {7220, 2, 520, 380},     {7550, 50, -22190, -15740},
    };
    for (const auto &c : corners) {
        int32_t corner[2] = {};
        hpgl_paper_corner(c.model, c.paper, corner);
        EXPECT_EQ(corner[0], c.x) << c.model << " " << c.paper;
        EXPECT_EQ(corner[1], c.y) << c.model << " " << c.paper;
    }
    // The selector is shared by the whole program, so it is put back after the loop.
    const int selector = hpgl_unit_selector();
    const struct {
        int selector, model;
        float factor, scale;
    } steps[] = {{1, 0, 0, 400}, {1, 7475, 2, 804}, {0, 0, 2, 2032}, {0, 7475, 40000, 1020}, {2, 0, 3, 1020}};
    for (const auto &c : steps) {
        hpgl_unit_selector() = c.selector;
        hpgl_state().model = c.model;
        hpgl_set_steps(c.factor);
        EXPECT_EQ(hpgl_state().scale, c.scale) << c.selector << " " << c.factor;
    }
    hpgl_unit_selector() = selector;
}

TEST_F(HpglPlot, TheOriginIsSetOrReadFromThePenPosition) {
    initialise(3);
    const int32_t xy[2] = {100, -200};
    hpgl_set_origin(xy);
    EXPECT_EQ(hpgl_state().origin[1], -200);
    // Offline the values would all read as 0.
    plot_settings().output_mode = 1;
    // Replies are parsed from the right, so the third field has to be read too: with two slots the
    // origin would become -300,1.
    hpgl_replies() = {"1200,-300,1"};
    hpgl_read_origin();
    EXPECT_EQ(hpgl_state().origin[0], 1200);
    EXPECT_EQ(hpgl_state().origin[1], -300);
    EXPECT_NE(sent().find("OA;"), std::string::npos);
}

}  // namespace

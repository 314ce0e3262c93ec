// Services the start-up wires between the layers, seen from where they are
// used: the recovery copy written when the program ends on a fatal signal,
// the model's cursor point, which is the command language's current point,
// the box of a text item, measured by the display's text frames, and the
// start-up configuration and display settings the start reads.
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "apps/velko-occ/program_startup.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/input/startup_tables.h"
#include "gwin/startup/device_settings.h"
#include "gwin/startup/startup_configuration.h"
#include "kernel/state/signal_handler.h"
#include "model/geometry/geometry_texts.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"
#include "shell/bridge.h"

namespace {

class StartupServices : public ::testing::Test {
protected:
    void SetUp() override {
        program_attach_services();
        static bool started = false;
        if (!started) interp_start("");
        started = true;
        cwd_ = std::make_unique<ScopedWorkingFolder>("velko-startup");
        folder_ = cwd_->path();
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        bridge_enter_line("SAVE OFF");
        std::remove((folder_ + "/atabort.mod").c_str());
        cwd_.reset();
    }
    std::unique_ptr<ScopedWorkingFolder> cwd_;
    std::string folder_;
};

TEST_F(StartupServices, AFatalSignalLeavesTheRecoveryCopyWhenTheRecoverySaveIsOn) {
    ASSERT_NE(signal_hooks().save_model_at_abort, nullptr);
    bridge_enter_line("MOVE (0,0,0)");
    bridge_enter_line("LINES 1;(10,0,0);;");
    // Off: nothing is written.
    signal_hooks().save_model_at_abort();
    struct stat st;
    EXPECT_NE(stat("atabort.mod", &st), 0);
    bridge_enter_line("SAVE ON, 100, atabort");
    signal_hooks().save_model_at_abort();
    ASSERT_EQ(stat("atabort.mod", &st), 0);
    EXPECT_GT(st.st_size, 0);
}

TEST_F(StartupServices, TheStartReadsTheConfigurationAndKeepsTheDisplaysAnswer) {
    EXPECT_EQ(startup_configuration().read, 1);
    EXPECT_FALSE(startup_configuration().master_menu.empty());
    // The off-screen window of the start draws: the display has graphics.
    EXPECT_EQ(device_settings().no_screen_drawing, 0);
    EXPECT_EQ(device_settings().colour, 1);
}

TEST_F(StartupServices, TheCursorPointOfTheModelIsTheCurrentPoint) {
    ModelServiceHooks &h = model_service_hooks();
    ASSERT_NE(h.cursor_point, nullptr);
    ASSERT_NE(h.set_cursor_point, nullptr);
    bridge_enter_line("MOVE (3,4,5)");
    double p[3] = {0, 0, 0};
    ASSERT_EQ(h.cursor_point(p), 1);
    EXPECT_DOUBLE_EQ(p[0], 3);
    EXPECT_DOUBLE_EQ(p[1], 4);
    EXPECT_DOUBLE_EQ(p[2], 5);
    const double q[3] = {7, 8, 9};
    h.set_cursor_point(q);
    ASSERT_EQ(h.cursor_point(p), 1);
    EXPECT_DOUBLE_EQ(p[0], 7);
    EXPECT_DOUBLE_EQ(p[2], 9);
}

TEST_F(StartupServices, TheBoxOfATextItemIsItsTextFrame) {
    const double position[3] = {10, 20, 0}, angle = 0, height = 2, width = 1;
    const int layer = 1, occurrence = 1023, pen = 1, font = 0, flags = 0, anchor = 1, lines = 1, lengths[1] = {5};
    int id = 0, error = 0;
    ASSERT_EQ(addann(position, &layer, &occurrence, &angle, &height, &width, &pen, &font, &flags, &anchor, &lines,
                     lengths, "HELLO", &id, &error),
              1);
    double corner[3], opposite[3], along[3], across[3], box_width = 0, box_height = 0;
    ASSERT_EQ(annotation_text_box(item_find_by_id(id), corner, opposite, &box_width, along, &box_height, across), 1);
    EXPECT_DOUBLE_EQ(box_width, (5 - 0.25) * 2 + 2 * 2);
    EXPECT_DOUBLE_EQ(box_height, 3 * 2);
    // Anchor 1 (LM): the box begins at the text's position, centred on it
    // upward.
    EXPECT_DOUBLE_EQ(corner[0], 10);
    EXPECT_DOUBLE_EQ(opposite[0], 10 + box_width);

    // A flagged line is measured after its expansion: a text item has no
    // value text, so its "#" placeholders drop ("L=#" measures as "L=").
    const int flagged[1] = {-3};
    ASSERT_EQ(addann(position, &layer, &occurrence, &angle, &height, &width, &pen, &font, &flags, &anchor, &lines,
                     flagged, "L=#", &id, &error),
              1);
    ASSERT_EQ(annotation_text_box(item_find_by_id(id), corner, opposite, &box_width, along, &box_height, across), 1);
    EXPECT_DOUBLE_EQ(box_width, (2 - 0.25) * 2 + 2 * 2);
}

}  // namespace

// A replacing A2MODEL on an off-screen graphics window: the old items leave
// the picture and the items of the list are drawn in their place.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "commands/files/ascii_actions.h"
#include "graphics/tests/redraw_fixture.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "model/model_files/model_files_attach.h"

namespace {

class AsciiReplaceRedrawTest : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        char envchar = 0;
        file_units_init(&envchar);
        model_files_attach();
        list_ = "/tmp/velko-ascii-redraw-" + std::to_string(getpid()) + ".asc";
    }
    void TearDown() override {
        std::remove(list_.c_str());
        RedrawTest::TearDown();
    }
    void transfer(int direction) const {
        const std::string name = list_ + ",";
        ascii_list_transfer(direction, name.c_str(), int(name.size()), 0, "", 0);
    }
    static bool drawn(int x, int y) { return back(x, y) != kBlack || window(x, y) != kBlack; }

    std::string list_;
};

TEST_F(AsciiReplaceRedrawTest, TheListsItemsReplaceTheOldOnesInThePicture) {
    // The list holds a vertical segment at x = 6.
    segment(6, 1, 6, 9, 3);
    transfer(1);
    MUSTK_resetStacks();
    // The workspace holds a horizontal one at z = 5, drawn.
    segment(1, 5, 9, 5, 2);
    redraw(9);
    ASSERT_TRUE(drawn(20, 50));
    ASSERT_FALSE(drawn(60, 20));

    transfer(2);
    EXPECT_FALSE(drawn(20, 50));  // the old item is gone from the picture
    EXPECT_TRUE(drawn(60, 20));   // the loaded one is drawn
    EXPECT_TRUE(drawn(60, 80));
}

}  // namespace

// Tests of the collection of submodels: a model file placed twice gives
// its items twice, at both placements, in groups of their own; the items
// read for it are freed, so the workspace keeps what it had; a name longer
// than its field is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "hiddenline/collect/hl_collect_curved.h"
#include "hiddenline/collect/hl_collect_tile.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/model_files/model_file_write.h"
#include "model/index/name_index.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "tests/temp_path.h"

namespace {

// The items of the foreground and the partition.
int workspace_items() {
    int n = 0;
    for (const char *name : {"FOREGROUND", "PARTITION"}) {
        IndexHeader *index = index_lookup(name, int(std::strlen(name)), 0);
        for (ItemRecord *item = index ? index_first_item(index, 7, 0) : nullptr; item; item = index_next_item(7))
            ++n;
    }
    return n;
}

class HlSubmodelTest : public HlCollectTest {
protected:
    void SetUp() override {
        HlCollectTest::SetUp();
        set_window(-10, 20, -10, 20);
        set_output_sink([this](const std::string &line) { output += line + "\n"; });
    }
    void TearDown() override {
        reset_output_sink();
        HlCollectTest::TearDown();
    }
    // Writes the workspace as the model file and empties the workspace.
    static void save_as(const std::string &file) {
        int unit = 0, status = 0, write = 1, text_flag = 0;
        mfopen((file + ",").c_str(), &write, &text_flag, &unit, &status);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(model_file_write_items(2, 0, nullptr, int(file.size()), file.c_str(), unit, 1, 0, 5,
                                         "DESCRIPT        ", 1, 0),
                  1);
        mf_close(unit, &status);
        MUSTK_resetStacks();
    }
    static void place(const std::string &file, const double at[3]) {
        const double scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double box[6] = {0, 0, 0, 0, 0, 0};
        int id = 0, extra = 0;
        ASSERT_EQ(build_submodel_item(at, 1, 0, scale, 0, axes, 0, int(file.size()), file.c_str(), box, 0, 0, 0, 0,
                                      &id, &extra),
                  1);
    }
    std::string output;
};

TEST_F(HlSubmodelTest, ASubmodelPlacedTwiceCollectsItsItemsAtBothPlacements) {
    const std::string file = test_temp_path("velko_hl_part.mod");
    square(4, 1, 3, 1, 3);
    const double a[3] = {1, 6, 6}, b[3] = {3, 6, 6}, v[3] = {-1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, a, b, v, 0.5, 0.5, 1, 1, 0x8001, nullptr, 0, &id), 1);
    save_as(file);
    const double here[3] = {0, 0, 0}, there[3] = {5, 0, 4};
    place(file, here);
    place(file, there);
    const int before = workspace_items();
    ASSERT_EQ(before, 2);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    double box[6];
    int status = 0;
    ASSERT_EQ(hl_collect_tile(5, 0, "", 0, 0, 0, 1, 0, 1.0, &objects, &lines, box, &status), 1) << output;
    // Two groups of the submodel type, each with the square and the pipe's
    // group inside; the squares lie at both placements.
    int groups = 0;
    std::vector<double> square_x;
    for (const HlObject *o = objects; o; o = o->next) {
        ASSERT_EQ(o->type_word & 3u, kHlObjectGroup);
        EXPECT_EQ((o->type_word >> 2) & 31u, uint32_t(kSubmodel));
        ++groups;
        int pipes = 0;
        for (const HlObject *c = static_cast<const HlGroup *>(o->body)->children; c; c = c->next) {
            if ((c->type_word & 3u) == kHlObjectFace) {
                square_x.push_back(static_cast<const HlFace *>(c->body)->contours->box[0]);
                EXPECT_NEAR(c->ymin, 4, 1e-9);
            } else {
                ++pipes;
                EXPECT_FALSE(hl_faces_of(static_cast<const HlGroup *>(c->body)->children).empty());
            }
        }
        EXPECT_EQ(pipes, 1);
    }
    EXPECT_EQ(groups, 2);
    std::sort(square_x.begin(), square_x.end());
    ASSERT_EQ(square_x.size(), 2u);
    EXPECT_NEAR(square_x[0], 1, 1e-9);
    EXPECT_NEAR(square_x[1], 6, 1e-9);
    EXPECT_EQ(workspace_items(), before);
    EXPECT_EQ(output, "");
    std::remove(file.c_str());
}

TEST_F(HlSubmodelTest, ANameLongerThanItsFieldIsRefused) {
    const std::string name = std::string(size_t(kHlSubmodelNameMax - 3), 'n') + ".mod";  // one too many
    const double here[3] = {0, 0, 0};
    place(name, here);
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    double box[6];
    int status = 0;
    ASSERT_EQ(hl_collect_tile(5, 0, "", 0, 0, 0, 1, 0, 1.0, &objects, &lines, box, &status), 1);
    EXPECT_EQ(objects, nullptr);
    EXPECT_NE(output.find("(E) submodel file name of 136 characters"), std::string::npos) << output;
}

}  // namespace

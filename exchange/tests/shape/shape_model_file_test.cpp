// Shapes in model files through the program: a box body and a circle
// curve saved and merged back into an empty workspace keep their shapes,
// the merged model drawn by the program shows them, a model whose BREP text
// is cut short gives one "(E) " line and items without shapes, and an item
// whose shape was missing at the save leaves the later items their own.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/tests/shape/program_run.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "shell/bridge.h"

namespace {

namespace fs = std::filesystem;

class ShapeModelFiles : public ShapeLayerTest {
protected:
    void SetUp() override {
        ShapeLayerTest::SetUp();
        start_program_in_test();
        // As in the text-only mode: the layer's boxes become lines.
        alpha_ = is_alpha_mode();
        set_alpha_mode(1);
        MUSTK_resetStacks();
        char pattern[] = "/tmp/shapemodelXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (char &c : folder_) c = char(std::tolower(static_cast<unsigned char>(c)));
        fs::rename(pattern, folder_);
        model_ = folder_ + "/shapes.mod";
    }
    void TearDown() override {
        set_alpha_mode(alpha_);
        MUSTK_resetStacks();
        fs::remove_all(folder_);
        ShapeLayerTest::TearDown();
    }

    // Registers the box and the circle, makes a body and a curve item of
    // them (after an item whose shape is in no list, when asked) and saves
    // the model.
    void save_box_and_circle(bool missing_first = false) {
        const TopoDS_Shape box = make_box(), circle = make_circle();
        ASSERT_EQ(SAL_AddShapeToActiveList(&box), 1);
        ASSERT_EQ(SAL_AddShapeToActiveList(&circle), 1);
        box_id_ = shape_id_of(box);
        circle_id_ = shape_id_of(circle);
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, clo[3] = {-5, -5, 0}, chi[3] = {5, 5, 0};
        int id = 0;
        if (missing_first) {
            ASSERT_EQ(build_shape_body_item(9999999, &id, lo, hi), 1);
        }
        ASSERT_EQ(build_shape_body_item(box_id_, &id, lo, hi), 1);
        ASSERT_EQ(build_shape_curve_item(circle_id_, &id, clo, chi), 1);
        OutputCapture out;
        bridge_enter_line(("SAVE '" + model_ + "';").c_str());
        ASSERT_TRUE(fs::exists(model_)) << out.text();
    }

    // Merges the model into empty workspace 2; the lines printed.
    std::string get_into_workspace_two() {
        OutputCapture out;
        bridge_enter_line("STACK 2");
        bridge_enter_line(("GET $'" + model_ + "'").c_str());
        return out.text();
    }

    // The shape ids of the first items of the active workspace.
    std::vector<int> item_shape_ids() {
        std::vector<int> ids;
        for (int id = 101; ItemRecord *item = item_find_by_id(id); ++id) ids.push_back(item_shape_id(item));
        return ids;
    }

    std::string folder_, model_;
    int alpha_ = 0;
    int box_id_ = 0, circle_id_ = 0;
};

double volume_of(int id) {
    const TopoDS_Shape *shape = shape_registry_lookup(id);
    if (!shape) return -1;
    GProp_GProps props;
    BRepGProp::VolumeProperties(*shape, props);
    return props.Mass();
}

double length_of(int id) {
    const TopoDS_Shape *shape = shape_registry_lookup(id);
    if (!shape) return -1;
    GProp_GProps props;
    BRepGProp::LinearProperties(*shape, props);
    return props.Mass();
}

TEST_F(ShapeModelFiles, SaveThenGetIntoAnEmptyWorkspaceKeepsBothShapes) {
    save_box_and_circle();
    const std::string lines = get_into_workspace_two();
    EXPECT_EQ(lines.find("(E) "), std::string::npos) << lines;
    const std::vector<int> ids = item_shape_ids();
    ASSERT_EQ(ids.size(), 2u);
    // New shapes, read from the file, with ids of their own.
    EXPECT_NE(ids[0], box_id_);
    EXPECT_NE(ids[1], circle_id_);
    EXPECT_NEAR(volume_of(ids[0]), 6000.0, 1e-6);
    EXPECT_NEAR(length_of(ids[1]), 10 * M_PI, 1e-6);
    // Workspace 1 keeps its own shapes; workspace 2 does not see them.
    EXPECT_EQ(shape_registry_lookup(box_id_), nullptr);
    bridge_enter_line("STACK 1");
    EXPECT_NEAR(volume_of(box_id_), 6000.0, 1e-6);
    for (const fs::directory_entry &e : fs::directory_iterator(fs::current_path()))
        EXPECT_EQ(e.path().filename().string().find("VelkoTempFile"), std::string::npos);
}

TEST_F(ShapeModelFiles, AShapeSectionCutShortIsRefusedOnceAndTheItemsHoldNoShape) {
    save_box_and_circle();
    std::string bytes;
    {
        std::ifstream in(model_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t text = bytes.find("CASCADE Topology");
    ASSERT_NE(text, std::string::npos);
    const size_t cut = text + (bytes.size() - text) / 3;
    std::ofstream(model_, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(cut));
    const std::string lines = get_into_workspace_two();
    size_t errors = 0;
    for (size_t at = lines.find("(E) "); at != std::string::npos; at = lines.find("(E) ", at + 1)) ++errors;
    EXPECT_EQ(errors, 1u) << lines;
    for (int id : item_shape_ids()) EXPECT_EQ(id, 0);
}

TEST_F(ShapeModelFiles, AnItemWithoutItsShapeLeavesTheLaterItemsTheirOwn) {
    save_box_and_circle(true);
    const std::string lines = get_into_workspace_two();
    EXPECT_NE(lines.find("(W) Shape item 1 of the model file has no shape"), std::string::npos) << lines;
    const std::vector<int> ids = item_shape_ids();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], 0);
    EXPECT_NEAR(volume_of(ids[1]), 6000.0, 1e-6);
    EXPECT_NEAR(length_of(ids[2]), 10 * M_PI, 1e-6);
}

TEST_F(ShapeModelFiles, TheMergedModelIsDrawnByTheProgram) {
    save_box_and_circle();
    const std::string view = "BOX (-6,-6,0),(11,21,31)\nISOMETRIC\n";
    // Drawn as lines the box shows its edges; through OpenGL its faces are
    // triangles, whose diagonals add to the edges.
    const struct {
        const char *what, *ini;
    } modes[] = {{"lines", "[config]\n"}, {"OpenGL", "[config]\nOPENGL=yes\n"}};
    int drawn[2] = {0, 0};
    for (int m = 0; m < 2; ++m) {
        const std::string empty = folder_ + "/empty.png", merged = folder_ + "/merged.png";
        run_program(folder_, view + "PREVIEW file='" + empty + "'\n", modes[m].ini);
        const std::string out = run_program(folder_, "GET $shapes\n" + view + "PREVIEW file='" + merged + "'\n",
                                            modes[m].ini);
        EXPECT_EQ(out, "");
        const int before = drawn_pixels(empty);
        drawn[m] = drawn_pixels(merged) - before;
        ASSERT_GE(before, 0) << modes[m].what;
        EXPECT_GT(drawn[m], 2000) << modes[m].what;
        for (const fs::directory_entry &e : fs::directory_iterator(folder_))
            EXPECT_EQ(e.path().filename().string().find("VelkoTempFile"), std::string::npos);
    }
    EXPECT_GT(drawn[1], drawn[0] + 1000);
    // With the Cpar mode the faces show their lines of constant parameter.
    const std::string merged = folder_ + "/cpar.png";
    const std::string out = run_program(
        folder_, "SET cpar=on, linu=3, linv=3\nGET $shapes\n" + view + "PREVIEW file='" + merged + "'\n", "[config]\n");
    EXPECT_EQ(out, "");
    EXPECT_GT(drawn_pixels(merged), drawn[0] + 1000);
}

}  // namespace

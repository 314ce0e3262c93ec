// Solid objects on the fake interface: solid instances walked face by face
// with their holes bridged, instances read from their file and released,
// and pipes meshed into solids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/vrml/tests/fake_vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

class VrmlSolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_fake();
        vrml_begin_output(7);
    }
    void TearDown() override { reset_fake(); }
};

size_t occurrences(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

FakeLoop square(int next, double x0, double y0, double side, double z = 0.0) {
    FakeLoop loop;
    loop.next = next;
    loop.points = {{x0, y0, z}, {x0 + side, y0, z}, {x0 + side, y0 + side, z}, {x0, y0 + side, z}};
    return loop;
}

// A box of six square faces, each loop followed by the next face's outer
// loop, the last by nothing.
FakeItem box_instance() {
    FakeItem item;
    item.type = 14;
    for (int f = 0; f < 6; ++f) item.loops.push_back(square(f < 5 ? 1 : 0, 0, 0, 1000.0, 1000.0 * f));
    return item;
}

TEST_F(VrmlSolidsTest, ABoxInstanceIsOneUfoNodeOfSixFacesOfFourPoints) {
    fake().items.push_back(box_instance());
    ASSERT_EQ(1, vrml_create_file("b.wrl,"));
    const std::string text = written();
    EXPECT_EQ(1u, occurrences(text, "Separator {\t\t# Start of UFO node\n\tMaterial { \n"));
    EXPECT_EQ(1u, occurrences(text, "}\t\t\t# End of UFO node \n"));
    EXPECT_EQ(6u, occurrences(text, "\tIndexedFaceSet { "));
    EXPECT_EQ(6u, occurrences(text, "\t\t\t\t0 , 1 , 2 , 3 , -1 \n"));
    // Model millimetres in metres.
    EXPECT_NE(std::string::npos, text.find("\t\t\t0.000000 1.000000 5.000000 \t# Point 3 \n"));
    // An instance in memory is neither read nor released.
    EXPECT_TRUE(fake().read_names.empty());
    EXPECT_TRUE(fake().killed.empty());
    EXPECT_EQ(101, fake().walked_instance);
}

TEST_F(VrmlSolidsTest, HolesAreBridgedIntoTheirFaceWithoutALimit) {
    // The outer loop, its last point marked; each hole, its first point
    // again marked; the outer loop's last point again, marked while another
    // hole follows.
    struct Case {
        int holes;
        int outer_points;
    };
    for (const Case c : {Case{1, 4}, Case{2, 4}, Case{1, 1500}}) {
        SCOPED_TRACE(c.holes);
        reset_fake();
        vrml_begin_output(7);
        FakeItem item;
        item.type = 14;
        FakeLoop outer;
        outer.next = 2;
        for (int i = 0; i < c.outer_points; ++i)
            outer.points.push_back({double(i), double(i % 2), 0.0});
        item.loops.push_back(outer);
        for (int h = 0; h < c.holes; ++h) item.loops.push_back(square(h + 1 < c.holes ? 2 : 0, 10.0 * h, 5, 2));
        fake().items.push_back(item);
        ASSERT_EQ(1, vrml_create_file("h.wrl,"));
        ASSERT_EQ(1u, fake().triangulated_colours.size());
        const std::vector<int> &colours = fake().triangulated_colours[0];
        const std::vector<double> &points = fake().triangulated_points[0];
        const size_t n = size_t(c.outer_points);
        ASSERT_EQ(n + 6 * size_t(c.holes), colours.size());
        std::vector<int> expected(n, 1);
        expected[n - 1] = -1;
        for (int h = 0; h < c.holes; ++h) {
            expected.insert(expected.end(), {1, 1, 1, 1, -1, h + 1 < c.holes ? -1 : 1});
            const size_t first = n + 6 * size_t(h);
            EXPECT_EQ(points[3 * first], points[3 * (first + 4)]);  // the hole's first point again
            EXPECT_EQ(10.0 * h, points[3 * (first + 4)]);
            EXPECT_EQ(points[3 * (n - 1)], points[3 * (first + 5)]);  // back to the outer loop
        }
        EXPECT_EQ(expected, colours);
        EXPECT_EQ(std::string::npos, written().find("# Point"));  // always triangles
    }
}

TEST_F(VrmlSolidsTest, AnInstanceOfAFileIsReadAndReleasedAndAFailedReadStillClosesTheNode) {
    FakeItem item = box_instance();
    item.instance = 3;
    item.name = "parts/box";
    fake().items.push_back(item);
    ASSERT_EQ(1, vrml_create_file("f.wrl,"));
    EXPECT_EQ(std::vector<std::string>{"parts/box"}, fake().read_names);
    EXPECT_EQ(std::vector<int>{-1}, fake().killed);
    EXPECT_EQ(-1, fake().walked_instance);
    EXPECT_EQ(6u, occurrences(written(), "\tIndexedFaceSet { "));

    reset_fake();
    vrml_begin_output(7);
    fake().items.push_back(item);
    fake().read_fails = true;
    ASSERT_EQ(1, vrml_create_file("f.wrl,"));
    EXPECT_EQ(std::vector<std::string>{"** ERROR creating a temporary instance for the Ufo."}, fake().messages);
    const std::string text = written();
    EXPECT_EQ(0u, occurrences(text, "\tIndexedFaceSet { "));
    EXPECT_NE(std::string::npos, text.find("\t}\t\t# \n\tShapeHints { \n\t\tvertexOrdering COUNTERCLOCKWISE \n"
                                           "\t\tshapeType SOLID \n\t\tfaceType UNKNOWN_FACE_TYPE \n\t} \n"
                                           "}\t\t\t# End of UFO node \n}\t#\tEnd of the model"));
    EXPECT_TRUE(fake().killed.empty());
}

TEST_F(VrmlSolidsTest, PipesAreMeshedIntoSolidsByKind) {
    // Type, ends apart, whether meshing gives a solid; the segments asked
    // for with 36 per circle (dished ends half, bends a quarter) and
    // whether a node is written.
    struct Case {
        int type;
        bool apart;
        bool solid;
        int segments;  // 0: not meshed
        bool node;
    };
    const Case cases[] = {
        {4, true, true, 36, true},   {-4, false, true, 0, false}, {5, true, true, 36, true},
        {7, true, true, 18, true},   {8, true, true, 9, true},    {8, false, true, 9, true},
        {9, true, true, 36, true},   {6, true, false, 36, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        reset_fake();
        vrml_begin_output(7);
        FakeItem pipe = box_instance();
        pipe.type = c.type;
        pipe.colour = 4;
        pipe.gives_solid = c.solid;
        pipe.points = {{0, 0, 0}, {c.apart ? 100.0 : 0.0, 0, 0}};
        fake().items.push_back(pipe);
        ASSERT_EQ(1, vrml_create_file("p.wrl,"));
        EXPECT_EQ(c.segments ? std::vector<int>{c.segments} : std::vector<int>{}, fake().mesh_counts);
        const std::string text = written();
        EXPECT_EQ(c.node ? 1u : 0u, occurrences(text, "# Start of UFO node"));
        EXPECT_EQ(c.node ? 6u : 0u, occurrences(text, "\tIndexedFaceSet { "));
        // The meshed solid is released once its node is written.
        EXPECT_EQ(c.node ? std::vector<int>{201} : std::vector<int>{}, fake().killed);
    }
}

}  // namespace

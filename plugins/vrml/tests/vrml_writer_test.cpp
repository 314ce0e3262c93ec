// The VRML writer on the fake interface: exact lines of the nodes, the
// file's frame, failures, layers, lights, arcs and buffers past their old
// fixed sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "plugins/vrml/tests/fake_vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

// Each test starts on a reset fake with output already begun. Most tests put items, lights or
// failures into the fake, run the writer, and compare the text the fake recorded, whole through
// written() or line by line through fake().lines. Tests that go through several cases reset the
// fake themselves, so that text from an earlier case cannot satisfy a later search.
class VrmlWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_fake();
        vrml_begin_output(7);
    }
    void TearDown() override { reset_fake(); }
};

// The points zigzag over a grid: x alternates between 0 and scale, y grows by scale every second
// point. Four points give (0,0), (s,0), (0,s), (s,s), so the order is not a walk round the square.
// With the default scale one grid step is written as 1.000000.
FakeItem polygon_item(int type, int n, double scale = 1000.0) {
    FakeItem item;
    item.type = type;
    for (int i = 0; i < n; ++i) item.points.push_back({scale * (i % 2), scale * (i / 2), 0.0});
    return item;
}

TEST_F(VrmlWriterTest, AnEmptyModelGivesTheHeaderAndTheTrailer) {
    // The comma ends the name for the file calls and reaches the open call unchanged, while the
    // DEF line must show the node name without it.
    EXPECT_EQ(1, vrml_create_file("out.wrl,"));
    EXPECT_EQ("out.wrl,", fake().opened);
    EXPECT_EQ("#VRML V1.0 ascii\n"
              "DEF out_wrl Separator {\t#\tStart of the model description\n"
              "}\t#\tEnd of the model description\n",
              written());
    // A nonzero keep asks for the old file to be replaced, so a model without items still counts
    // as a finished file.
    EXPECT_EQ(1, fake().closed_keep);
}

TEST_F(VrmlWriterTest, NodeNamesHoldOnlyCharactersVrmlAllows) {
    EXPECT_EQ("out_wrl", vrml_node_name("out.wrl"));
    // Characters are replaced one for one, and a leading digit is replaced too, not prefixed: 1,
    // the space, the plus and the dot each become one underscore.
    EXPECT_EQ("_a_b_c_wrl", vrml_node_name("1a b+c.wrl"));
    EXPECT_EQ("dir_x_y_wrl", vrml_node_name("dir/x{y.wrl"));
}

// Three ways to fail: the open, a write, and a name that is too long. Each must return 0 and set
// the error flag to 3.
TEST_F(VrmlWriterTest, FailuresReportTheFileAndKeepTheOldOne) {
    fake().open_fails = true;
    EXPECT_EQ(0, vrml_create_file("out.wrl,"));
    EXPECT_TRUE(fake().lines.empty());
    ASSERT_EQ(1u, fake().messages.size());
    EXPECT_EQ("** Error creating the file.", fake().messages[0]);
    EXPECT_EQ(3, fake().error_flag);

    // A fresh fake, so that the flag checked below has to come from the failed write and not from
    // the failed open above.
    reset_fake();
    fake().fail_write_at = 1;
    EXPECT_EQ(0, vrml_create_file("out.wrl,"));
    // Closing with keep 0 leaves the old file in place, so a half-written model never replaces a
    // good one.
    EXPECT_EQ(0, fake().closed_keep);
    EXPECT_EQ(3, fake().error_flag);

    reset_fake();
    // 100 letters and the comma make 101 characters. The name must be refused before any open
    // call, which is why the opened name is expected to stay empty.
    EXPECT_EQ(0, vrml_create_file((std::string(100, 'a') + ",").c_str()));
    EXPECT_TRUE(fake().opened.empty());
    EXPECT_EQ(3, fake().error_flag);
}

TEST_F(VrmlWriterTest, AQuadrilateralInMillimetresIsOnePolygonInMetres) {
    // Type 1 is a face. Up to four points it is written as one polygon with numbered points; the
    // triangle form for larger faces is tested further down.
    fake().items.push_back(polygon_item(1, 4));
    ASSERT_EQ(1, vrml_create_file("q.wrl,"));
    // The spacing is part of what is compared: the last point has a blank where the others have a
    // comma, and -1 closes the index list. 1000 units in x come out as 1.000000.
    const std::string expected =
        "Separator {\t\t# Start of FACE node\n"
        "\tMaterial { \n"
        "\t\temissiveColor 0.200000 0.200000 0.200000 \n"
        "\t\tshininess 0.200000  \n"
        "\t}\t\t# \n"
        "\tCoordinate3 { \n"
        "\t\tpoint [ \n"
        "\t\t\t0.000000 0.000000 0.000000,\t# Point 0 \n"
        "\t\t\t1.000000 0.000000 0.000000,\t# Point 1 \n"
        "\t\t\t0.000000 1.000000 0.000000,\t# Point 2 \n"
        "\t\t\t1.000000 1.000000 0.000000 \t# Point 3 \n"
        "\t\t] \n"
        "\t} \n"
        "\tIndexedFaceSet { \n"
        "\t\tcoordIndex [ \n"
        "\t\t\t\t0 , 1 , 2 , 3 , -1 \n"
        "\t\t] \n"
        "\t} \n"
        "}\t\t\t# End of FACE node \n";
    EXPECT_NE(std::string::npos, written().find(expected)) << written();
}

TEST_F(VrmlWriterTest, UnitCodesScaleToMetres) {
    // Unit codes are padded with blanks to four characters. With a scale of 1.0 the second point
    // lies one unit along x, so its line shows the factor to metres itself, 0.025400 for an inch.
    const struct {
        const char *unit;
        const char *line;
    } cases[] = {{"MI  ", "\t\t\t1609.344000 0.000000 0.000000,\t# Point 1 "},
                 {"M   ", "\t\t\t1.000000 0.000000 0.000000,\t# Point 1 "},
                 {"IN  ", "\t\t\t0.025400 0.000000 0.000000,\t# Point 1 "}};
    for (const auto &c : cases) {
        reset_fake();
        fake().unit = c.unit;
        fake().items.push_back(polygon_item(1, 3, 1.0));
        ASSERT_EQ(1, vrml_create_file("u.wrl,"));
        EXPECT_NE(std::string::npos, written().find(std::string(c.line) + "\n")) << c.unit;
    }
}

TEST_F(VrmlWriterTest, LongIndexLinesAreWrappedPast75Characters) {
    // All coordinates are zero because only the index lines matter here; the flat array is passed
    // on as 40 rows of three.
    std::vector<double> p(3 * 40, 0.0);
    vrml_write_polygon(40, reinterpret_cast<const double(*)[3]>(p.data()));
    std::string joined;
    int index_lines = 0;
    for (const std::string &line : fake().lines) {
        // Four tabs mark an index line. Coordinate lines have three and are passed over.
        if (line.compare(0, 4, "\t\t\t\t") != 0) continue;
        ++index_lines;
        // An entry such as ", 39 " has five characters, so a line that is broken only once it has
        // passed 75 still stays within 81.
        EXPECT_LE(line.size(), 75u + 6u) << line;
        joined += line.substr(4);
    }
    // The pieces joined without their tabs must give the unbroken list, so wrapping may neither
    // drop nor repeat an entry. That list has 193 characters and cannot fit on one line.
    std::string expected = "0 ";
    for (int i = 1; i < 40; ++i) expected += ", " + std::to_string(i) + " ";
    EXPECT_EQ(expected + ", -1 ", joined);
    EXPECT_GT(index_lines, 1);
}

// A face of n points gives n - 2 triangles, each with three corner points of its own. Five points
// give 3 triangles and the indices 0 to 8.
TEST_F(VrmlWriterTest, FacesOfMoreThanFourPointsBecomeTrianglesWithoutALimit) {
    fake().items.push_back(polygon_item(1, 5));
    ASSERT_EQ(1, vrml_create_file("t.wrl,"));
    const std::string text = written();
    // This triangle joins points 0, 2 and 3 of the outline. The three corner lines end
    // differently, and the blanks before and after the commas are compared as well.
    EXPECT_NE(std::string::npos, text.find("\t\t\t0.000000 0.000000 0.000000, \n"
                                           "\t\t\t0.000000 1.000000 0.000000,  \n"
                                           "\t\t\t1.000000 1.000000 0.000000 ,\n"));
    EXPECT_NE(std::string::npos, text.find("\t\t0, 1, 2, -1,\n\t\t3, 4, 5, -1,\n\t\t6, 7, 8, -1\n\t\t] \n"));
    EXPECT_EQ(std::string::npos, text.find("# Point"));

    reset_fake();
    // 400 points give 398 triangles and 1194 corners, so the last triangle is 1191, 1192, 1193.
    fake().items.push_back(polygon_item(1, 400));
    ASSERT_EQ(1, vrml_create_file("t.wrl,"));
    EXPECT_NE(std::string::npos, written().find("\t\t1191, 1192, 1193, -1\n\t\t] "));
}

// A base of four points gives four sides, a bottom and a top. The height of 2000 appears as z
// 2.000000.
TEST_F(VrmlWriterTest, ASolidOnASquareBaseGivesSixFaces) {
    FakeItem solid = polygon_item(2, 4);
    solid.height = 2000.0;
    fake().items.push_back(solid);
    ASSERT_EQ(1, vrml_create_file("s.wrl,"));
    const std::string text = written();
    size_t faces = 0;
    for (size_t at = text.find("\tIndexedFaceSet"); at != std::string::npos; at = text.find("\tIndexedFaceSet", at + 1))
        ++faces;
    EXPECT_EQ(6u, faces);
    // The top at the solid's height (its faces may be turned to run
    // outward), after the hints that say the faces do.
    EXPECT_NE(std::string::npos, text.find("\t\t\t1.000000 1.000000 2.000000"));
    EXPECT_NE(std::string::npos, text.find("\tShapeHints { \n\t\tvertexOrdering COUNTERCLOCKWISE \n"
                                           "\t\tshapeType SOLID \n\t\tfaceType UNKNOWN_FACE_TYPE \n\t} \n"));
    EXPECT_NE(std::string::npos, text.find("}\t\t\t# End of SOLID node \n"));
}

TEST_F(VrmlWriterTest, ItemsOnHiddenLayersAreLeftOutAndTheTreatMaskIsKept) {
    fake().items.push_back(polygon_item(1, 3));
    fake().items.push_back(polygon_item(3, 2));
    // The first item, the face, goes on layer 2 and the mask below clears the bit of value 2. The
    // polyline keeps its default layer and must still be written.
    fake().items[0].layer = 2;
    fake().visible[0] = ~2;
    // A marker for the caller's own mask: it has to be there after the run, whatever the writer
    // sets in between.
    fake().treat[0] = 12345;
    ASSERT_EQ(1, vrml_create_file("h.wrl,"));
    EXPECT_EQ(std::string::npos, written().find("FACE"));
    EXPECT_NE(std::string::npos, written().find("Start of LINE node"));
    EXPECT_EQ(12345, fake().treat[0]);
}

TEST_F(VrmlWriterTest, APolylineOfNPointsHasNMinusOneIndexLines) {
    FakeItem line = polygon_item(3, 3);
    // The colour changes after the first point, yet both segments are expected in one index list.
    // Three points give the segments 0-1 and 1-2, each closed by its own -1.
    line.colours = {5, 9, 9};
    fake().items.push_back(line);
    ASSERT_EQ(1, vrml_create_file("l.wrl,"));
    EXPECT_NE(std::string::npos,
              written().find("\tIndexedLineSet { \n\t\tcoordIndex [ \n\t\t\t\t0 , 1, -1 ,\n\t\t\t\t1 , 2, -1 \n\t\t] "));
}

// Four lights, one of each kind the writer meets here, but only three nodes: the ambient light
// gets none.
TEST_F(VrmlWriterTest, LightsByKind) {
    VpiLightRecord spot{}, point{}, ambient{}, directional{};
    spot.kind = 5;
    spot.on = 1;
    spot.intensity = 1.0;
    spot.position[0] = 1000.0;
    // The spot's second vector is a direction. It is scaled to metres like a position, so -1 is
    // written as -0.001000, which still points the same way.
    spot.second[2] = -1.0;
    // The record holds degrees and the node radians: 90 becomes 1.570796.
    spot.cut_off_angle = 90.0;
    spot.drop_off_rate = 2;
    point.kind = 4;
    ambient.kind = 1;
    directional.kind = 2;
    // For a directional light the second vector is a point, 3000 along z from a position at the
    // origin, and the node shows the unit vector 0 0 1.
    directional.second[2] = 3000.0;
    fake().lights = {spot, point, ambient, directional};
    ASSERT_EQ(1, vrml_create_file("x.wrl,"));
    EXPECT_NE(std::string::npos, written().find("\tSpotLight { \n\t\ton TRUE \n\t\tintensity 1.000000 \n"
                                                "\t\tcolor 0.000000 0.000000 0.000000 \n"
                                                "\t\tlocation 1.000000 0.000000 0.000000 \n"
                                                "\t\tdirection 0.000000 0.000000 -0.001000 \n"
                                                "\t\tdropOffRate 2.000000 \n\t\tcutOffAngle 1.570796 \n\t}\n"));
    EXPECT_NE(std::string::npos, written().find("\tPointLight { \n\t\ton FALSE \n\t\tintensity 0.000000 \n"
                                                "\t\tcolor 0.000000 0.000000 0.000000 \n"
                                                "\t\tlocation 0.000000 0.000000 0.000000 \n\t}\n"));
    EXPECT_NE(std::string::npos, written().find("\t\tdirection 0.000000 0.000000 1.000000 \n\t}\n"));
    // Without items in the model, the lines that are exactly a tab and a closing brace can only
    // come from the light nodes.
    size_t nodes = 0;
    for (const std::string &l : fake().lines) nodes += l == "\t}";
    EXPECT_EQ(3u, nodes);
}

TEST_F(VrmlWriterTest, ArcPointsFollowTheApproximationAndNeverDivideByZero) {
    const double centre[3] = {0, 0, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    std::vector<double> p;
    vrml_arc_points(centre, start, normal, 2.0, 90 * 0.01745329, &p);
    // The vector holds x, y, z in turn, so 30 numbers are 10 points or 9 steps over 90 degrees.
    // The last point starts at index 27 and lies at (0, 2, 0) for radius 2.
    ASSERT_EQ(30u, p.size());
    // The factor 0.01745329 is cut off after eight decimals. Over 90 degrees at radius 2 this
    // moves the end by about 4.5e-7, hence the tolerance of 1e-6.
    EXPECT_NEAR(0.0, p[27], 1e-6);
    EXPECT_NEAR(2.0, p[28], 1e-6);
    vrml_arc_points(centre, start, normal, 2.0, -90 * 0.01745329, &p);
    EXPECT_NEAR(-2.0, p[28], 1e-6);
    // An arc shorter than one step must still give its start and its end, where a step count
    // rounded down to 0 would lead to a division by zero.
    vrml_arc_points(centre, start, normal, 2.0, 5 * 0.01745329, &p);
    ASSERT_EQ(6u, p.size());
    EXPECT_NEAR(2.0 * std::sin(5 * 0.01745329), p[4], 1e-9);
    fake().approximation = 360;
    vrml_arc_points(centre, start, normal, 1.0, 360 * 0.01745329, &p);
    // A full circle in 360 steps has 361 points, the last one back at the start; taking off its
    // three numbers leaves 3 x 360.
    EXPECT_EQ(3u * 360u, p.size() - 3);
}

TEST_F(VrmlWriterTest, AnnotationsAreQuotedStringsAtScaledPositions) {
    FakeItem a;
    a.type = 15;
    a.annotation.position[0] = 2000.0;
    a.annotation.height = 10.0;
    // The written size is height times aspect, 10 x 2 = 20.
    a.annotation.aspect = 2.0;
    a.annotation.justification = 5;
    // Both lines end up in one quoted string, with a backslash put before each quote and
    // backslash. The only blank between them is the one the second line begins with.
    a.text_lines = {"say \"hi\"", " c:\\x"};
    fake().items.push_back(a);
    ASSERT_EQ(1, vrml_create_file("a.wrl,"));
    EXPECT_NE(std::string::npos, written().find("\tTranslation { translation 2.000000 0.000000 0.000000 }  \n"
                                                "\tFontStyle { size 20.000000 family TYPEWRITER style  NONE }  \n"
                                                "\tAsciiText {  \n"
                                                "\t\t\tstring \"say \\\"hi\\\" c:\\\\x\" \n"
                                                "\t\t\tspacing 1.000000 justification LEFT width 0 \n"
                                                "\t\t }  \n"));
    EXPECT_STREQ("CENTER", vrml_justification(8));
    EXPECT_STREQ("RIGHT", vrml_justification(6));
}

TEST_F(VrmlWriterTest, MaterialsChooseTheirColourLineByRenderingKind) {
    const struct {
        int kind;
        double transparency;
        const char *colour_line;
        bool transparency_line;
    } cases[] = {{3, 1e-5, "\t\tdiffuseColor 0.500000 0.250000 1.000000 ", false},
                 {2, 0.5, "\t\temissiveColor 0.500000 0.250000 1.000000 ", true}};
    for (const auto &c : cases) {
        reset_fake();
        fake().material = {0, c.kind, 2, c.transparency};
        MaterialValues m;
        vrml_material_values(4, &m);
        vrml_write_material(m);
        // An assertion that stops the test, because the next check reads the second line by its
        // index.
        ASSERT_GE(fake().lines.size(), 4u);
        EXPECT_EQ(c.colour_line, fake().lines[1]);
        EXPECT_EQ(c.transparency_line ? 5u : 4u, fake().lines.size());
    }
}

// These numbers repeat static assertions in the header, so a change to a record has to be made in
// both places.
TEST_F(VrmlWriterTest, RecordsKeepTheirFieldsAtTheirOffsets) {
    EXPECT_EQ(144u, sizeof(VpiLightRecord));
    EXPECT_EQ(120u, offsetof(VpiLightRecord, cut_off_angle));
    EXPECT_EQ(84u, offsetof(VpiSolidRecord, count));
    EXPECT_EQ(104u, offsetof(VpiArcRecord, angle));
    EXPECT_EQ(84u, offsetof(VpiAnnotationRecord, justification));
}

}  // namespace

// The DXF import as a user reaches it: drawings written by ezdxf (python3)
// and by dxflib's own writer, read by IMPORT in velko-occ -alpha; the
// model is looked at through its item list (M2ASCII).
#include <dxflib/dl_dxf.h>

#include "exchange/tests/dxf/dxf_program_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ezdxf's R12 drawing of the layer WALLS (colour 5) and the frozen layer F.
const char kWalls[] =
    "import ezdxf\n"
    "d = ezdxf.new('R12')\n"
    "d.layers.new('WALLS', dxfattribs={'color': 5})\n"
    "f = d.layers.new('F', dxfattribs={'color': 3})\n"
    "f.freeze()\n"
    "m = d.modelspace()\n"
    "m.add_line((0, 0, 0), (10, 0, 0), dxfattribs={'layer': 'WALLS'})\n"
    "m.add_line((0, 5, 0), (10, 5, 0), dxfattribs={'layer': 'F'})\n"
    "d.saveas('t.dxf')\n";

TEST_F(DxfImportProgram, AnR12LineLandsOnTheMappedLayerInItsLayersPen) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python(kWalls);
    write("layers.txt", "12 WALLS\n");
    const std::string out = run_program(
        "ENVIRONMENT TABLAYER=layers.txt\n"
        "LINES;A (0,0,0),(0,0,9);;\n"
        "IMPORT t.dxf\n"
        "TELL ENV(DWG_ERROR)\n"
        "COUNT\n"
        "M2ASCII one\n"
        "ENVIRONMENT IMPORT_FROZEN_LAYERS=yes\n"
        "IMPORT t.dxf, a\n"
        "COUNT\n"
        "END\n");
    EXPECT_EQ(out,
              "The file version is R11 or R12\n0000 -\n 1 items found\nListing written to file one.asc\n"
              "The file version is R11 or R12\n 3 items found\n");
    const std::vector<ListedItem> list = items("one.asc");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].type, 3);
    // Layer 12 is stored less one; two points; a move to (0,0,0), then
    // (10,0,0) drawn in the packed pen 5.
    const std::vector<double> want = {11, 2, 0, 0, 0, 0, 32768 + 5, 10, 0, 0};
    EXPECT_EQ(list[0].values, want);
}

// dxflib's own R2000 drawing of each kind of curve, face and text.
void write_r2000(const std::string &path) {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), DL_Codes::AC1015));
    ASSERT_TRUE(dw);
    dxf.writeHeader(*dw);
    dw->sectionEnd();
    dw->sectionEntities();
    const DL_Attributes a("0", 3, -1, "BYLAYER", 1.0);
    dxf.writePolyline(*dw, DL_PolylineData(3, 0, 0, 0), a);
    dxf.writeVertex(*dw, DL_VertexData(0, 0, 0, 0));
    dxf.writeVertex(*dw, DL_VertexData(10, 0, 0, 1));
    dxf.writeVertex(*dw, DL_VertexData(10, 10, 0, 0));
    dxf.writePolylineEnd(*dw);
    dxf.writeCircle(*dw, DL_CircleData(20, 0, 0, 2), a);
    dxf.writeEllipse(*dw, DL_EllipseData(40, 0, 0, 4, 0, 0, 0.5, 0, 2 * M_PI), a);
    dxf.writeText(*dw, DL_TextData(0, 20, 0, 0, 20, 0, 2.5, 1, 0, 0, 0, "Plan", "STANDARD", 0), a);
    dxf.writeMText(*dw, DL_MTextData(0, 30, 0, 1, 0, 0, 2.5, 50, 1, 1, 1, 1, "One\\PTwo\\PThree", "STANDARD", 0), a);
    dxf.write3dFace(*dw, DL_3dFaceData(0, 40, 0, 10, 40, 0, 10, 50, 5, 0, 50, 5, 0), a);
    dxf.writeSolid(*dw, DL_SolidData(0, 60, 0, 10, 60, 0, 0, 65, 0, 10, 65, 0, 0), a);
    dxf.writePolyline(*dw, DL_PolylineData(2, 0, 0, 0), a);
    dxf.writeVertex(*dw, DL_VertexData(0, 80, 0, -0.5));
    dxf.writeVertex(*dw, DL_VertexData(10, 80, 0, 0));
    dxf.writePolylineEnd(*dw);
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
}

TEST_F(DxfImportProgram, AnR2000DrawingGivesItsCurvesFacesAndTexts) {
    write_r2000(dir_ + "/k.dxf");
    const std::string out = run_program(
        "ENVIRONMENT SPLINES_APPROXIMATION=2\n"
        "IMPORT k.dxf\n"
        "TELL ENV(DWG_ERROR)\n"
        "M2ASCII all\n"
        "END\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\n0000 -\nListing written to file all.asc\n");
    const std::vector<ListedItem> list = items("all.asc");
    // Vector series: two of the polyline (the run up to the bulge and the
    // one-vertex run after it) and the ellipse; arcs: the bulge and the
    // circle; two surfaces; two annotations.
    // The last polyline: a clockwise bulge of -0.5 first, then a one-vertex
    // run; no run of its first vertex alone before the arc.
    EXPECT_EQ(by_type(list), (std::map<int, int>{{1, 2}, {3, 4}, {11, 3}, {15, 2}}));
    ASSERT_EQ(list.size(), 11u);
    // The bulge of 1: a half circle about (10,5) from (10,0), radius 5,
    // counter-clockwise (values: layer, centre, start direction, normal,
    // radius, sweep, pen).
    const ListedItem &arc = list[1];
    ASSERT_EQ(arc.type, 11);
    const double half[] = {10, 5, 0, 0, -1, 0, 0, 0, 1, 5, 3.141593};
    for (size_t k = 0; k < 11; ++k) EXPECT_NEAR(arc.values[k + 1], half[k], 2e-6) << k;
    EXPECT_EQ(list[2].type, 3);
    EXPECT_EQ(list[2].values[1], 1);  // the one-vertex run at (10,10)
    // The whole ellipse as 4n + 1 points for n = 2, round from the end of
    // its major axis.
    ASSERT_EQ(list[4].type, 3);
    EXPECT_EQ(list[4].values[1], 9);
    EXPECT_EQ(list[4].values[3], 36);
    // The multiline text in three lines of 3, 3 and 5 characters.
    ASSERT_EQ(list[6].type, 15);
    const std::vector<double> lines(list[6].values.end() - 4, list[6].values.end());
    EXPECT_EQ(lines, (std::vector<double>{3, 3, 3, 5}));
    // The 2D solid's crosswise corners in their order round the outline.
    ASSERT_EQ(list[8].type, 1);
    const std::vector<double> outline = {0, 60, 0, 10, 60, 0, 10, 65, 0, 0, 65, 0};
    std::vector<double> corners;
    for (size_t k = 0; k < 4; ++k)
        corners.insert(corners.end(), list[8].values.begin() + 5 + 4 * k, list[8].values.begin() + 8 + 4 * k);
    EXPECT_EQ(corners, outline);
    // Clockwise from (0,80) over the top of the chord to (10,80): centre
    // (5,76.25), radius 6.25, sweep -4 atan(0.5).
    const ListedItem &cw = list[9];
    ASSERT_EQ(cw.type, 11);
    const double over[] = {5, 76.25, 0, -0.8, 0.6, 0, 0, 0, 1, 6.25, -4 * std::atan(0.5)};
    for (size_t k = 0; k < 11; ++k) EXPECT_NEAR(cw.values[k + 1], over[k], 2e-5) << k;
}

TEST_F(DxfImportProgram, ExtrudedCirclesTurnAndBadDrawingsLeaveTheModelAsItWas) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "d.modelspace().add_circle((5, 0, 0), 2, dxfattribs={'extrusion': (0, 0, -1)})\n"
           "d.modelspace().add_circle((5, 0, 0), 1, dxfattribs={'extrusion': (0.6, 0, 0.8)})\n"
           "d.saveas('c.dxf')\n"
           "t = open('c.dxf').read()\n"
           "open('cut.dxf', 'w').write(t[:len(t) // 2])\n"
           "open('bin.dxf', 'wb').write(b'AutoCAD Binary DXF\\r\\n\\x1a\\x00')\n");
    const std::string out = run_program(
        "IMPORT c.dxf\n"
        "M2ASCII circle\n"
        "IMPORT cut.dxf\n"
        "TELL ENV(DWG_ERROR)\n"
        "IMPORT bin.dxf\n"
        "IFERROR TELL 'refused'\n"
        "COUNT\n"
        "END\n");
    EXPECT_EQ(out,
              "The file version is R15 (2000)\nListing written to file circle.asc\n"
              "(E) DXF layer - Error: File read error: the drawing ends before its EOF record\n"
              "0001 - File read error: the drawing ends before its EOF record\n"
              "(E) DXF layer - Error: Binary DXF files are not read: save the drawing as an ASCII DXF file\n"
              "refused\n 2 items found\n");
    // The centres are given in the axes of the extrusion: (5,0,0) lands at
    // (-5,0,0) under (0,0,-1) and at (0,5,0) under (0.6,0,0.8), whose x
    // axis is the world's y; the arcs keep the extrusion as their normal.
    const std::vector<ListedItem> list = items("circle.asc");
    ASSERT_EQ(list.size(), 2u);
    const double want[2][6] = {{-5, 0, 0, 0, 0, -1}, {0, 5, 0, 0.6, 0, 0.8}};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(list[i].type, 11);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(list[i].values[k + 1], want[i][k], 1e-9) << i << " " << k;
            EXPECT_NEAR(list[i].values[k + 7], want[i][k + 3], 1e-9) << i << " " << k;
        }
    }
}

TEST_F(DxfImportProgram, LongPolylinesComeInJoinedPiecesAndTheLimitsHold) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "m.add_lwpolyline([(k, k % 2) for k in range(5000)], close=True)\n"
           "m.add_polyline3d([(k, 0, k % 3) for k in range(4500)])\n"
           "m.add_ellipse((0, 0), (4, 0, 0), 0.5)\n"
           "m.add_line((0, 0), (1, 1), dxfattribs={'layer': 'HIDE'})\n"
           "m.add_point((7, 7))\n"
           "d.saveas('long.dxf')\n"
           "t = open('long.dxf').read().replace('  8\\nHIDE\\n', '  8\\nHIDE\\n 60\\n1\\n')\n"
           "open('long.dxf', 'w').write(t)\n");
    const std::string out = run_program(
        "ENVIRONMENT SPLINES_APPROXIMATION=1000\n"
        "IMPORT long.dxf\n"
        "M2ASCII long\n"
        "ENVIRONMENT DXF_FILTER=1110\n"
        "IMPORT long.dxf\n"
        "COUNT\n"
        "END\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file long.asc\n"
                   "The file version is R15 (2000)\n 2 items found\n");
    const std::vector<ListedItem> list = items("long.asc");
    // Two pieces of each polyline, the second starting where the first
    // ended; the closed one is not closed. The ellipse's steps are held to
    // 341: 1365 points. The point; the invisible line makes nothing. With
    // the filter's position 3 off the polylines are left out.
    ASSERT_EQ(list.size(), 6u);
    const std::vector<int> counts = {4095, 906, 4095, 406, 1365};
    for (size_t k = 0; k < 5; ++k) {
        ASSERT_EQ(list[k].type, 3) << k;
        EXPECT_EQ(list[k].values[1], counts[k]) << k;
    }
    EXPECT_EQ(list[1].values[3], 4094);  // x of the first point of the second piece
    EXPECT_EQ(list[1].values.end()[-3], 4999);  // its last point is the last vertex
    EXPECT_EQ(list[5].type, 17);
}

// Kinds without a conversion make nothing and no message.
TEST_F(DxfImportProgram, AnEntityBeyondTheCoordinateLimitIsLeftOutAndCounted) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "m.add_ray((0, 0), (1, 0))\n"
           "m.add_xline((0, 0), (0, 1))\n"
           "m.add_polyface().append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0)])\n"
           "m.add_line((1e300, 0), (0, 0))\n"
           "m.add_circle((0, 0), 1e30)\n"
           "m.add_line((0, 0), (1, 0))\n"
           "d.saveas('far.dxf')\n");
    EXPECT_EQ(run_program("IMPORT far.dxf\nCOUNT\nEND\n"),
              "The file version is R15 (2000)\n(W) 2 entities of the drawing were not converted\n 1 items found\n");
}

}  // namespace

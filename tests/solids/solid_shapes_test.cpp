// The solids made by SKIN, HYPERPATCH and MESH and the curves XCURVE
// follows, seen from outside the program: every solid passes the invariant
// checker with its faces pointing out and has the volume its facets
// enclose; sections interpolated along an axis run linearly between the
// given ones, lie in the mitre plane at a bend and refuse to fold over; a
// patch has its triangles, four sides and a base; a mesh faces up whichever
// way its facets were given; an intersection curve closes on itself or is
// followed both ways from its edge.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/solids/solid_program.h"

namespace {

struct Record {
    char kind;
    double p[3];
};

class SolidShapes : public SolidProgram {
protected:
    void write(const std::string &name, const std::string &text) {
        std::ofstream f(path(name));
        f << text;
    }

    std::vector<Record> records(const std::string &name) {
        std::vector<Record> out;
        std::istringstream in(bytes(name));
        std::string line;
        while (std::getline(in, line)) {
            Record r{};
            std::istringstream fields(line);
            fields >> r.kind >> r.p[0] >> r.p[1] >> r.p[2];
            if (fields) out.push_back(r);
        }
        return out;
    }

    // How many faces of a solid file carry each tag.
    std::map<int, int> face_tags(const std::string &name) {
        std::map<int, int> tags;
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return tags;
        brep_for_each_live<BrepFace>(inst->def, [&](BrepFace &f) { ++tags[f.tag]; });
        ufo_kill(id);
        return tags;
    }

    // The corners of the faces of a solid file tagged tag whose coordinate
    // axis is not at (-1 when there is no such face).
    int face_corners_off(const std::string &name, int tag, int axis, double at) {
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return -1;
        int off = 0;
        bool found = false;
        brep_for_each_live<BrepFace>(inst->def, [&](BrepFace &f) {
            if (f.tag != tag) return;
            found = true;
            brep_walk_loop_sides(inst->def, brep_find_loop(inst->def, f.first_loop),
                                 [&](const double *a, const double *) {
                                     if (std::fabs(a[axis] - at) > 1e-9) ++off;
                                     return true;
                                 });
        });
        ufo_kill(id);
        return found ? off : -1;
    }

    // The lowest id of an edge of a solid file whose ends pass test.
    template <class Test>
    int edge_where(const std::string &name, Test test) {
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return 0;
        int found = 0;
        brep_for_each_live<BrepEdge>(inst->def, [&](BrepEdge &e) {
            const double *a = brep_vertex_point(inst->def, brep_find_vertex(inst->def, e.vstart));
            const double *b = brep_vertex_point(inst->def, brep_find_vertex(inst->def, e.vend));
            if (a && b && test(a, b) && (found == 0 || e.id < found)) found = e.id;
        });
        ufo_kill(id);
        return found;
    }

    // A valid one-shell solid with every face pointing out.
    void expect_sound(const std::string &name, int faces, int genus = 0) {
        const BrepCounts counts = counts_of(name);
        EXPECT_EQ(counts.shells, 1) << name;
        EXPECT_EQ(counts.faces, faces) << name;
        EXPECT_EQ(counts.genus, genus) << name;
        EXPECT_EQ(faces_facing_in(name), 0) << name;
    }
};

const char kSkinFrame[] = "POINTS P1\\P3\nP1 = (0,0,0)\nP2 = (1,0,0)\nP3 = (0,0,1)\n";

std::string square_section(double half, double z) {
    std::ostringstream s;
    s << "#\n1 " << -half << " " << -half << " " << z << "\n1 " << half << " " << -half << " " << z << "\n1 " << half
      << " " << half << " " << z << "\n1 " << -half << " " << half << " " << z << "\n";
    return s.str();
}

std::string axis_file(const std::vector<std::vector<double>> &points) {
    std::ostringstream s;
    s << "# axis\n";
    for (const auto &p : points) s << "1 " << p[0] << " " << p[1] << " " << p[2] << "\n";
    return s.str();
}

// Straight axes up z through the given square sections: the sections
// between run linearly from one given section to the next (a frustum of
// squares has the volume h / 3 (A1 + A2 + sqrt(A1 A2))), and a given
// section in the middle is taken as it is where the axis reaches its
// plane; with r the solid becomes an item.
TEST_F(SolidShapes, SkinSectionsRunLinearlyBetweenTheGivenOnes) {
    write("axis4.dat", axis_file({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
    write("two.dat", "% a 2 x 2 and a 4 x 4 square\n" + square_section(1, 0) + square_section(2, 3) + "&\n");
    write("axis5.dat", axis_file({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}));
    write("three.dat", square_section(1, 0) + square_section(2, 2) + square_section(1, 4) + "&\n");
    const std::string printed = run(std::string(kSkinFrame) +
                                    "SKIN frustum, 4, 4, 2, P1\\P3, file=axis4, file=two\n"
                                    "SKIN waist, 5, 4, 3, P1\\P3, file=axis5, file=three, r\nCOUNT i=14\n");
    ASSERT_NE(printed.find("Solid created: frustum.ufo"), std::string::npos) << printed;
    ASSERT_NE(printed.find("Solid created: waist.ufo"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 1 items found"), std::string::npos) << printed;  // only with r
    struct Case {
        const char *name;
        int faces;
        double volume;
        std::vector<double> halves;  // of the outlines, in order
    } cases[] = {
        {"frustum", 3 * 8 + 2, 28.0, {1, 4.0 / 3, 5.0 / 3, 2}},
        {"waist", 4 * 8 + 2, 2 * 2.0 / 3 * (4 + 16 + 8), {1, 1.5, 2, 1.5, 1}},
    };
    // Every point a crease: each pair of triangles has a tag of its own,
    // the start cap 1 and the end cap one more than the highest.
    std::map<int, int> tags{{1, 1}, {14, 1}};
    for (int t = 2; t <= 13; ++t) tags[t] = 2;
    EXPECT_EQ(face_tags("frustum.ufo"), tags);
    for (const Case &c : cases) {
        const std::string solid = std::string(c.name) + ".ufo";
        expect_sound(solid, c.faces);
        EXPECT_NEAR(volume_of(solid), c.volume, 1e-9) << c.name;
        const std::vector<Record> outline = records(std::string(c.name) + ".pfi");
        ASSERT_EQ(outline.size(), 5 * c.halves.size()) << c.name;
        for (size_t s = 0; s < c.halves.size(); ++s) {
            EXPECT_EQ(outline[5 * s].kind, 'S') << c.name;
            EXPECT_NEAR(outline[5 * s + 2].p[0], c.halves[s], 1e-4) << c.name << " outline " << s;
            EXPECT_NEAR(outline[5 * s + 2].p[2], double(s), 1e-4) << c.name << " outline " << s;
        }
    }
}

// A 2 x 2 square carried from z = 0 up to (0,0,5) and along x to a square
// in the plane x = 5: the section at the bend lies in the mitre plane
// x + z = 5, keeping its size in its frame, so the solid is two equal
// pieces of volume 2 (5 + 5 / sqrt 2) each. An axis that ends where it
// began closes into a ring without caps.
TEST_F(SolidShapes, SkinCarriesTheSectionAcrossTheMitreAndClosesARing) {
    write("bent.dat", axis_file({{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}));
    write("ends.dat", square_section(1, 0) + "#\n1 5 -1 6\n1 5 -1 4\n1 5 1 4\n1 5 1 6\n&\n");
    write("loop.dat", axis_file({{5, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}, {5, 0, 0}}));
    const std::string ring_section = "#\n1 5 -1 -1\n1 5 1 -1\n1 5 1 1\n1 5 -1 1\n";
    write("ring.dat", ring_section + ring_section + "&\n");
    const std::string printed = run(std::string(kSkinFrame) +
                                    "SKIN bent, 3, 4, 2, P1\\P3, file=bent, file=ends\n"
                                    "POINTS P4\\P6\nP4 = (5,0,0)\nP5 = (5,1,0)\nP6 = (6,0,0)\n"
                                    "SKIN ring, 6, 4, 2, P4\\P6, file=loop, file=ring\n");
    ASSERT_NE(printed.find("Solid created: bent.ufo"), std::string::npos) << printed;
    ASSERT_NE(printed.find("Solid created: ring.ufo"), std::string::npos) << printed;
    expect_sound("bent.ufo", 2 * 8 + 2);
    EXPECT_NEAR(volume_of("bent.ufo"), 2 * 2 * (5 + 5 / std::sqrt(2.0)), 1e-9);
    const std::vector<Record> outline = records("bent.pfi");
    ASSERT_EQ(outline.size(), 15u);
    for (int j = 5; j < 10; ++j) EXPECT_NEAR(outline[size_t(j)].p[0] + outline[size_t(j)].p[2], 5.0, 1e-4) << j;
    EXPECT_NEAR(std::fabs(outline[5].p[0]), 1 / std::sqrt(2.0), 1e-4);
    expect_sound("ring.ufo", 5 * 8, 1);
    EXPECT_GT(volume_of("ring.ufo"), 0.0);
}

// A section that would fold back over the one before stops the run with
// the axis point; three orienting points are needed; a third data file is
// no part of the form; a missing data-file end mark is an error.
TEST_F(SolidShapes, SkinRefusesFoldsShortFramesAndDamagedFiles) {
    write("sharp.dat", axis_file({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    write("wide.dat", square_section(5, 0) + "#\n1 1 -5 6\n1 1 -5 -4\n1 1 5 -4\n1 1 5 6\n&\n");
    write("open.dat", square_section(1, 0) + square_section(1, 3));
    write("axis2.dat", axis_file({{0, 0, 0}, {0, 0, 3}}));
    const std::string printed = run(std::string(kSkinFrame) +
                                    "SKIN fold, 3, 4, 2, P1\\P3, file=sharp, file=wide\n"
                                    "IFERROR TELL 'fold refused'\n"
                                    "SKIN short, 2, 4, 2, P1\\P2, file=axis2, file=open\n"
                                    "SKIN three, 2, 4, 2, P1\\P3, file=axis2, file=open, file=open\n"
                                    "SKIN open, 2, 4, 2, P1\\P3, file=axis2, file=open\n"
                                    "IFERROR TELL 'open refused'\n");
    EXPECT_NE(printed.find("Self intersecting sections at"), std::string::npos) << printed;
    EXPECT_NE(printed.find("fold refused"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Non correct axes"), std::string::npos) << printed;
    EXPECT_NE(printed.find("(E) Syntax error"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" Data-file error "), std::string::npos) << printed;
    EXPECT_NE(printed.find("open refused"), std::string::npos) << printed;
    for (const char *name : {"fold.ufo", "short.ufo", "three.ufo", "open.ufo"}) EXPECT_FALSE(exists(name)) << name;
}

// The volume under a grid of heights over a unit plan grid down to z =
// -1, triangle by triangle with the patch's diagonals.
double volume_under(const std::vector<std::vector<double>> &z) {
    double v = 0.0;
    for (size_t i = 0; i + 1 < z.size(); ++i)
        for (size_t j = 0; j + 1 < z[i].size(); ++j)
            v += 0.5 * ((z[i + 1][j] + z[i][j] + z[i][j + 1]) / 3 + 1) +
                 0.5 * ((z[i + 1][j + 1] + z[i + 1][j] + z[i][j + 1]) / 3 + 1);
    return v;
}

// A 3 x 3 grid from a data file and a 2 x 2 grid from point variables,
// both over a base at z = -1: the patch's triangles (tag 1), four sides
// (2 to 5) and the base (6), the volume under the triangles.
TEST_F(SolidShapes, APatchIsItsTrianglesFourSidesAndABase) {
    const std::vector<std::vector<double>> heights = {{1, 1.5, 1}, {2, 3, 2}, {1, 1.5, 0.5}};
    std::ostringstream grid;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) grid << j << " " << i << " " << heights[i][j] << "\n";
    write("grid.dat", grid.str());
    const std::string printed = run(
        "POINTS P1\\P10\nP10 = (0,0,-1)\n"
        "P1 = (0,0,1)\nP2 = (1,0,1.5)\nP3 = (0,1,2)\nP4 = (1,1,0.5)\n"
        "HYPERPATCH top, 3, 3, 10, f=grid\nHYPERPATCH small, 2, 2, 1, 10\n"
        "HYPERPATCH none, 2, 2, 10\nHYPERPATCH lost, 2, 2, 1, 20\nIFERROR TELL 'no base point'\n");
    ASSERT_NE(printed.find("Solid created: top.ufo"), std::string::npos) << printed;
    ASSERT_NE(printed.find("Solid created: small.ufo"), std::string::npos) << printed;
    expect_sound("top.ufo", 8 + 4 + 1);
    EXPECT_EQ(counts_of("top.ufo").vertices, 9 + 4);
    EXPECT_NEAR(volume_of("top.ufo"), volume_under(heights), 1e-9);
    const std::map<int, int> tags = face_tags("top.ufo");
    EXPECT_EQ(tags, (std::map<int, int>{{1, 8}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
    // The sides in corner order (row 1 lies at y = 0, column 1 at x = 0),
    // the base at the base point's height.
    struct Side {
        int tag, axis;
        double at;
    } sides[] = {{2, 1, 0}, {3, 0, 2}, {4, 1, 2}, {5, 0, 0}, {6, 2, -1}};
    for (const Side &c : sides)
        EXPECT_EQ(face_corners_off("top.ufo", c.tag, c.axis, c.at), 0) << c.tag;
    const BrepCounts small = counts_of("small.ufo");
    EXPECT_EQ(small.vertices, 8);
    EXPECT_EQ(small.edges, 13);
    EXPECT_EQ(small.faces, 7);
    EXPECT_EQ(faces_facing_in("small.ufo"), 0);
    EXPECT_NEAR(volume_of("small.ufo"), volume_under({{1, 1.5}, {2, 0.5}}), 1e-9);
    EXPECT_NE(printed.find("(E) Syntax error"), std::string::npos) << printed;
    EXPECT_NE(printed.find("no base point"), std::string::npos) << printed;
    EXPECT_FALSE(exists("none.ufo"));
    EXPECT_FALSE(exists("lost.ufo"));
}

// A pyramid roof over the square 0..2 (corners at height 1, apex 2) in
// four facets, the third given clockwise, after a comment entry: the solid
// down to the base at 0 holds 4 + 4 / 3.
TEST_F(SolidShapes, AMeshBecomesTheSolidUnderItsFacets) {
    write("roof.dat",
          "# a roof\n"
          "1 0 0 1  2 0 1  1 1 2  0 2 4\n"
          "2 2 0 1  2 2 1  1 1 2  0 3 1\n"
          "3 2 2 1  1 1 2  0 2 1  2 4 0\n"
          "4 0 2 1  0 0 1  1 1 2  0 1 3\n");
    write("short.dat", "1 0 0 1  2 0 1  1 1 2  0 2\n");
    write("letters.dat", "x 0 0 1  2 0 1  1 1 2  0 2 4\n");
    write("far.dat", "7 0 0 1  2 0 1  1 1 2  0 0 0\n");
    write("gap.dat", "2 0 0 1  2 0 1  1 1 2  0 0 0\n# no first facet\n");
    write("long.dat", "1 0 0 1  2 0 1  1 1 2  0 0 0" + std::string(3000, ' ') + "\n");
    const std::string printed = run(
        "MESH out=roof, fil=roof, num=5, z=0, self=on, repl=on\nCOUNT i=14\n"
        "MESH out=short, fil=short, num=1, z=0\nIFERROR TELL 'short refused'\n"
        "MESH out=letters, fil=letters, num=1, z=0\n"
        "MESH out=far, fil=far, num=1, z=0\n"
        "MESH out=gap, fil=gap, num=2, z=0\n"
        "MESH out=long, fil=long, num=1, z=0\n"
        "MESH out=nonum, fil=roof, z=0\n"
        "MESH out=zero, fil=roof, num=0, z=0, repl=off\n");
    ASSERT_NE(printed.find("Solid created: roof.ufo"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("intersects itself"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 1 items found"), std::string::npos) << printed;
    const BrepCounts counts = counts_of("roof.ufo");
    EXPECT_EQ(counts.shells, 1);
    EXPECT_EQ(faces_facing_in("roof.ufo"), 0);
    EXPECT_NEAR(volume_of("roof.ufo"), 4.0 + 4.0 / 3.0, 1e-9);
    for (const char *said : {"** TMESH> Data file syntax error for face 1", "short refused",
                             "** TMESH> Data file syntax error for entry 1",
                             "** TMESH> Data file syntax error for face 7", "** TMESH> No data for face 1",
                             "(E) MESH: the number of entries is not given (num=)", "(E) Syntax error"})
        EXPECT_NE(printed.find(said), std::string::npos) << said << "\n" << printed;
    for (const char *name : {"short.ufo", "letters.ufo", "far.ufo", "gap.ufo", "long.ufo", "nonum.ufo", "zero.ufo"})
        EXPECT_FALSE(exists(name)) << name;
}

// A cylinder turned in 16 steps: the line where its top meets its side is
// closed (16 segments back to the start); on a quarter turn it is open and
// is followed both ways from a middle edge. An edge inside one smooth
// surface is no intersection edge.
TEST_F(SolidShapes, XcurveFollowsTheLineWhereTwoSurfacesMeet) {
    const char profile[] =
        "APPROXIMATION 16\nPOINTS P1\\P6\n"
        "P1 = (0,0,0)\nP2 = (1,0,0)\nP3 = (1,0,1)\nP4 = (0,0,1)\nP5 = (0,0,0)\nP6 = (0,0,1)\n";
    run(std::string(profile) + "REVOLUTION '1111', P1\\P4, P5, P6, 360, res=whole\n"
                               "REVOLUTION '1111', P1\\P4, P5, P6, 90, res=wedge\n");
    auto on_rim = [](const double *p) {
        return std::fabs(p[2] - 1) < 1e-9 && std::fabs(std::hypot(p[0], p[1]) - 1) < 1e-9;
    };
    const int rim = edge_where("whole.ufo", [&](const double *a, const double *b) { return on_rim(a) && on_rim(b); });
    // The middle of the quarter arc: the edge whose ends lie either side of
    // 45 degrees.
    const int middle = edge_where("wedge.ufo", [&](const double *a, const double *b) {
        const double ta = std::atan2(a[1], a[0]) * 180 / M_PI, tb = std::atan2(b[1], b[0]) * 180 / M_PI;
        return on_rim(a) && on_rim(b) && (ta - 45) * (tb - 45) < 0;
    });
    // An edge up the cylinder's side, between two of its facets.
    const int side = edge_where("whole.ufo", [](const double *a, const double *b) {
        return std::fabs(std::hypot(a[0], a[1]) - 1) < 1e-9 && std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) < 1e-9;
    });
    ASSERT_GT(rim, 0);
    ASSERT_GT(middle, 0);
    ASSERT_GT(side, 0);
    const std::string printed = run(
        "XCURVE 1\n"
        "FRAGMENT 1\nUFO whole\nPARTITION f=1\nXCURVE " + std::to_string(rim) + ", f=rim\n"
        "XCURVE " + std::to_string(side) + "\nIFERROR TELL 'not an intersection'\n");
    run("FRAGMENT 2\nUFO wedge\nPARTITION f=2\nXCURVE " + std::to_string(middle) + ", f=arc.txt\n");
    EXPECT_NE(printed.find("VCHA : ITEM UNDER PARTITION IS NOT AN UFO"), std::string::npos) << printed;
    const std::vector<Record> closed = records("rim.pfi");
    ASSERT_EQ(closed.size(), 17u) << bytes("rim.pfi");
    EXPECT_EQ(closed[0].kind, 'S');
    for (const Record &r : closed) {
        EXPECT_NEAR(r.p[2], 1.0, 1e-4);
        EXPECT_NEAR(std::hypot(r.p[0], r.p[1]), 1.0, 1e-4);
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(closed.back().p[k], closed.front().p[k], 1e-4);
    EXPECT_EQ(std::count_if(closed.begin(), closed.end(), [](const Record &r) { return r.kind == 'S'; }), 1);
    EXPECT_NE(printed.find("ADVOPS : error makint"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ADVOPS : error fim"), std::string::npos) << printed;
    EXPECT_NE(printed.find("not an intersection"), std::string::npos) << printed;
    // Both halves of the open arc: two pieces from the same start, 16
    // segments in all, reaching the arc's two ends (angles 0 and 90).
    const std::vector<Record> open = records("arc.txt");
    ASSERT_EQ(open.size(), 18u) << bytes("arc.txt");
    std::vector<size_t> starts;
    for (size_t i = 0; i < open.size(); ++i)
        if (open[i].kind == 'S') starts.push_back(i);
    ASSERT_EQ(starts.size(), 2u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(open[starts[0]].p[k], open[starts[1]].p[k], 1e-4);
    const Record &end1 = open[starts[1] - 1], &end2 = open.back();
    std::vector<double> ends = {std::atan2(end1.p[1], end1.p[0]), std::atan2(end2.p[1], end2.p[0])};
    std::sort(ends.begin(), ends.end());
    EXPECT_NEAR(ends[0], 0.0, 1e-4);
    EXPECT_NEAR(ends[1], M_PI / 2, 1e-4);
}

}  // namespace

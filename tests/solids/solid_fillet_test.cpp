// FILLET in the running program: every edge of a box rounded through the
// statement gives a solid that passes the invariant checker, takes off the
// volume of its facets (within what the facets leave of the true round),
// and faces out; edges that cannot be filleted are refused with the
// statement's failure line, IF-error set and no file.
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/solids/solid_program.h"

namespace {

// A box 1 x 2 x 3 from the origin.
const char kBox[] =
    "POINTS P1\\P8\n"
    "P1 = (0,0,0)\nP2 = (1,0,0)\nP3 = (1,2,0)\nP4 = (0,2,0)\n"
    "P5 = (0,0,3)\nP6 = (1,0,3)\nP7 = (1,2,3)\nP8 = (0,2,3)\n"
    "EXTRUSION '1111', P1\\P4, P5\\P8, box\nFRAGMENT 1\nUFO box\n";

struct EdgeFacts {
    int32_t id, tag;
    double length;
    int32_t face_tags[2];
};

class SolidFillet : public SolidProgram {
protected:
    // The edges of a solid file with their lengths and tags.
    std::vector<EdgeFacts> edges_of(const std::string &name) {
        std::vector<EdgeFacts> out;
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return out;
        SolidDefinition *def = inst->def;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
            const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
            EdgeFacts f{e.id, e.tag, std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                               (a[2] - b[2]) * (a[2] - b[2])),
                        {0, 0}};
            int k = 0;
            for (int32_t loop : {e.nloop, e.ploop}) {
                const BrepLoop *l = brep_find_loop(def, loop);
                const BrepFace *face = l ? brep_find_face(def, l->face) : nullptr;
                f.face_tags[k++] = face ? face->tag : 0;
            }
            out.push_back(f);
        });
        ufo_kill(id);
        return out;
    }
};

double corner_area(double r, int n) { return r * r * (1.0 - 0.5 * n * std::sin(M_PI / (2.0 * n))); }

TEST_F(SolidFillet, EveryEdgeOfABoxIsRoundedWithinTheFacetTolerance) {
    run(kBox);
    const std::vector<EdgeFacts> edges = edges_of("box.ufo");
    ASSERT_EQ(edges.size(), 12u);
    std::string lines = kBox;
    for (const EdgeFacts &e : edges)
        lines += "FILLET e" + std::to_string(e.id) + " = 1, 1, 0, " + std::to_string(e.id) + ", 0.2, 4\n";
    const std::string printed = run(lines);
    EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Failed"), std::string::npos) << printed;
    for (const EdgeFacts &e : edges) {
        const std::string file = "e" + std::to_string(e.id) + ".ufo";
        EXPECT_NE(printed.find("Solid created: " + file + "\n"), std::string::npos) << printed;
        ASSERT_TRUE(exists(file)) << file;
        const BrepCounts counts = counts_of(file);
        EXPECT_EQ(counts.shells, 1) << file;
        EXPECT_EQ(counts.faces, 6 + 4) << file;
        EXPECT_EQ(counts.vertices, 8 - 2 + 2 * 5) << file;
        EXPECT_EQ(faces_facing_in(file), 0) << file;
        const double volume = volume_of(file);
        EXPECT_NEAR(volume, 6.0 - corner_area(0.2, 4) * e.length, 1e-9) << file;
        // The true round's volume, within what four facets leave of it.
        const double facet_tolerance = (M_PI / 4 - 2.0 * std::sin(M_PI / 8)) * 0.04 * e.length;
        EXPECT_NEAR(volume, 6.0 - (1.0 - M_PI / 4) * 0.04 * e.length, facet_tolerance * 1.0001) << file;
    }
}

TEST_F(SolidFillet, EdgesThatCannotBeFilletedAreRefused) {
    run(kBox + std::string("FILLET round = 1, 1, 0, 1, 0.2, 4\n"));
    int32_t facet_edge = 0;
    for (const EdgeFacts &e : edges_of("round.ufo"))
        if (e.tag != 0 && !facet_edge) facet_edge = e.id;
    ASSERT_NE(facet_edge, 0);
    struct Case {
        const char *solid;
        std::string statement;
        const char *message;
    };
    const Case cases[] = {
        {"round", "FILLET bad = 1, 1, 0, " + std::to_string(facet_edge) + ", 0.1",
         "Error - this edge cannot be filleted"},
        {"round", "FILLET bad = 1, 1, 0, 1, 0.1", "Error - this edge is part of a curved surface"},
        {"box", "FILLET bad = 1, 0, 0, 1, 0.2", "Error - non-existent blending requested"},
        {"box", "FILLET bad = 1, 1, 0, 1, 7", "Error - the fillet radius is too large"},
    };
    for (const Case &c : cases) {
        const std::string printed = run("FRAGMENT 1\nUFO " + std::string(c.solid) + "\n" + c.statement +
                                        "\nIFERROR TELL 'IF-error set'\n");
        const size_t at = printed.find(c.message);
        EXPECT_NE(at, std::string::npos) << c.statement << "\n" << printed;
        EXPECT_NE(printed.find("Failed to fillet an edge of a UFO\nIF-error set", at), std::string::npos)
            << c.statement << "\n"
            << printed;
        EXPECT_FALSE(exists("bad.ufo")) << c.statement;
    }
}

// The edges of a solid file as end points.
struct EdgeEnds {
    int32_t id;
    std::array<double, 3> a, b;
};

double gap(const std::array<double, 3> &p, const std::array<double, 3> &q) {
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

class SolidFilletCorner : public SolidFillet {
protected:
    std::vector<EdgeEnds> ends_of(const std::string &name) {
        std::vector<EdgeEnds> out;
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return out;
        SolidDefinition *def = inst->def;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
            const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
            out.push_back({e.id, {a[0], a[1], a[2]}, {b[0], b[1], b[2]}});
        });
        ufo_kill(id);
        return out;
    }
    // The edge of file name that is what a round at p left of the box edge
    // from p to q: it ends at q and lies along the edge.
    int32_t rest_of(const std::string &name, const std::array<double, 3> &p, const std::array<double, 3> &q) {
        for (const EdgeEnds &e : ends_of(name))
            for (const auto &[x, y] : {std::pair(e.a, e.b), std::pair(e.b, e.a)})
                if (gap(y, q) < 1e-9 && std::fabs(gap(p, x) + gap(x, q) - gap(p, q)) < 1e-9) return e.id;
        return 0;
    }
};

// Two edges of a box corner rounded one after the other through FILLET,
// the second on the solid the first wrote, then the corner's third edge,
// which meets both rounds with another radius and closes the corner with
// a sphere when its radius is the same.
TEST_F(SolidFilletCorner, RoundsAtACornerFollowOneAnother) {
    run(kBox + std::string("FILLET r1 = 1, 1, 0, 1, 0.2, 4\n"));
    const std::vector<EdgeEnds> box = ends_of("box.ufo");
    ASSERT_EQ(box.size(), 12u);
    const EdgeEnds first = box[0];
    ASSERT_EQ(first.id, 1);
    // The two other box edges at the first edge's end point.
    std::vector<std::array<double, 3>> far;
    for (const EdgeEnds &e : box) {
        if (e.id == first.id) continue;
        if (gap(e.a, first.b) < 1e-12) far.push_back(e.b);
        if (gap(e.b, first.b) < 1e-12) far.push_back(e.a);
    }
    ASSERT_EQ(far.size(), 2u);
    const int32_t second = rest_of("r1.ufo", first.b, far[0]);
    ASSERT_NE(second, 0);
    const std::string printed =
        run("FRAGMENT 2\nUFO r1\nFILLET r2 = 2, 1, 0, " + std::to_string(second) + ", 0.2, 4\n");
    EXPECT_NE(printed.find("Solid created: r2.ufo\n"), std::string::npos) << printed;
    ASSERT_TRUE(exists("r2.ufo"));
    const BrepCounts counts = counts_of("r2.ufo");
    EXPECT_EQ(counts.faces, 6 + 2 * 4);
    EXPECT_EQ(counts.genus, 0);
    EXPECT_EQ(faces_facing_in("r2.ufo"), 0);
    const double r = 0.2, l1 = gap(first.a, first.b), l2 = gap(first.b, far[0]);
    const double truth = 6.0 - (1.0 - M_PI / 4) * r * r * (l1 + l2) + (5.0 / 3.0 - M_PI / 2) * r * r * r;
    const double beyond = (corner_area(r, 4) - (1.0 - M_PI / 4) * r * r) * (l1 + l2);
    const double volume = volume_of("r2.ufo");
    EXPECT_LE(volume, truth + 1e-12);
    EXPECT_GE(volume, truth - beyond);

    // The corner's third edge: another radius meets both rounds, taking
    // off its section along what is left of the edge and at most that
    // within the rounds' reach of the corner; the same one closes the
    // corner with a sphere of 4 rows of 4 patches.
    const int32_t third = rest_of("r2.ufo", first.b, far[1]);
    ASSERT_NE(third, 0);
    const double l3 = gap(first.b, far[1]);
    const std::string other = run("FRAGMENT 3\nUFO r2\nFILLET r3 = 3, 1, 0, " + std::to_string(third) +
                                  ", 0.3, 4\nIFERROR TELL 'IF-error set'\n");
    EXPECT_NE(other.find("Solid created: r3.ufo\n"), std::string::npos) << other;
    EXPECT_EQ(other.find("IF-error"), std::string::npos) << other;
    ASSERT_TRUE(exists("r3.ufo"));
    const BrepCounts three = counts_of("r3.ufo");
    EXPECT_EQ(three.shells, 1);
    EXPECT_EQ(three.genus, 0);
    EXPECT_EQ(faces_facing_in("r3.ufo"), 0);
    const double removed = volume - volume_of("r3.ufo");
    EXPECT_GE(removed, corner_area(0.3, 4) * (l3 - r) - 1e-12);
    EXPECT_LE(removed, corner_area(0.3, 4) * l3 + 1e-12);
    const std::string rounded =
        run("FRAGMENT 4\nUFO r2\nFILLET r4 = 4, 1, 0, " + std::to_string(third) + ", 0.2, 4\n");
    EXPECT_NE(rounded.find("Solid created: r4.ufo\n"), std::string::npos) << rounded;
    ASSERT_TRUE(exists("r4.ufo"));
    const BrepCounts sphere = counts_of("r4.ufo");
    EXPECT_EQ(sphere.faces, 6 + 3 * 4 + 4 * 4);
    EXPECT_EQ(sphere.genus, 0);
    EXPECT_EQ(faces_facing_in("r4.ufo"), 0);
    const double all = 6.0 - (1.0 - M_PI / 4) * r * r * (l1 + l2 + l3) + (2.0 - 7.0 * M_PI / 12.0) * r * r * r;
    const double inner = r * std::cos(M_PI / 4);
    const double off = (corner_area(r, 4) - (1.0 - M_PI / 4) * r * r) * (l1 + l2 + l3) +
                       M_PI / 6.0 * (r * r * r - inner * inner * inner);
    EXPECT_LE(volume_of("r4.ufo"), all + 1e-12);
    EXPECT_GE(volume_of("r4.ufo"), all - off);
}

// An L-shaped block 20 x 20 x 30 with the quarter x, y > 10 left out:
// through FILLET its inside edge rounded and then the top edge along the
// step, which stops in a flat cap at the earlier inside round; and the
// other way round, the top edge first, then the inside edge, which fills
// the corner in up to the top round. Each file read back is one valid
// shell facing out, and the rounds are exact prisms between their ends.
TEST_F(SolidFilletCorner, RoundsStopSquareAtAnEarlierRoundOfTheOtherKind) {
    const std::string block =
        "POINTS P1\\P12\nP1 = (0,0,0)\nP2 = (20,0,0)\nP3 = (20,10,0)\nP4 = (10,10,0)\nP5 = (10,20,0)\n"
        "P6 = (0,20,0)\nP7 = (0,0,30)\nP8 = (20,0,30)\nP9 = (20,10,30)\nP10 = (10,10,30)\nP11 = (10,20,30)\n"
        "P12 = (0,20,30)\nEXTRUSION '111111', P1\\P6, P7\\P12, lblock\nFRAGMENT 1\nUFO lblock\n";
    run(block);
    const int32_t inside = rest_of("lblock.ufo", {10, 10, 30}, {10, 10, 0});
    const int32_t top = rest_of("lblock.ufo", {10, 10, 30}, {20, 10, 30});
    ASSERT_NE(inside, 0);
    ASSERT_NE(top, 0);
    const double fill = corner_area(2, 4), cut = corner_area(3, 4);
    struct Step {
        std::string first, second;  // solid files
        int32_t edge;
        double radius;
        std::array<double, 3> from, to;  // the second edge, from its end at the corner
        double volume;
    } steps[] = {{"inner", "capped", inside, 2, {12, 10, 30}, {20, 10, 30}, 9000 + fill * 30 - cut * 8},
                 {"conv", "filled", top, 2, {10, 10, 28}, {10, 10, 0}, 9000 - fill * 10 + cut * 28}};
    int fragment = 2;
    for (const Step &step : steps) {
        run(block + "FILLET " + step.first + " = 1, 1, 0, " + std::to_string(step.edge) + ", 2, 4\n");
        ASSERT_TRUE(exists(step.first + ".ufo")) << step.first;
        const int32_t second = rest_of(step.first + ".ufo", step.from, step.to);
        ASSERT_NE(second, 0) << step.first;
        const std::string printed = run("FRAGMENT " + std::to_string(fragment) + "\nUFO " + step.first +
                                        "\nFILLET " + step.second + " = " + std::to_string(fragment) + ", 1, 0, " +
                                        std::to_string(second) + ", 3, 4\nIFERROR TELL 'IF-error set'\n");
        ++fragment;
        EXPECT_NE(printed.find("Solid created: " + step.second + ".ufo\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("IF-error"), std::string::npos) << printed;
        ASSERT_TRUE(exists(step.second + ".ufo"));
        const BrepCounts counts = counts_of(step.second + ".ufo");
        EXPECT_EQ(counts.shells, 1) << step.second;
        EXPECT_EQ(counts.genus, 0) << step.second;
        EXPECT_EQ(faces_facing_in(step.second + ".ufo"), 0) << step.second;
        EXPECT_NEAR(volume_of(step.second + ".ufo"), step.volume, 1e-9) << step.second;
    }
}

// An extrusion whose outline has an inside corner opening at 135 degrees:
// the top edge along y = 10 rounded at radius 4, then the diagonal top
// edge there at radius 2 with another facet count, which meets the first
// along the crease where their facets cross; at radius 4 with the first's
// facet count, in a mitre; at radius 5, reaching deeper, along a crease
// that runs on down the first round's wall. Each file is read back sound, and its
// volume is exact: each round's cross-section A along its edge on to the
// other wall's plane (length + d cot 135 for a centroid d from its wall),
// and beyond both walls' planes, at each depth, a parallelogram of the
// two rounds' reaches from their walls.
TEST_F(SolidFilletCorner, RoundsAtAnInsideCornerOfAnyOpeningMeet) {
    const std::string vee =
        "POINTS P1\\P10\nP1 = (0,0,0)\nP2 = (20,0,0)\nP3 = (20,10,0)\nP4 = (10,10,0)\nP5 = (0,20,0)\n"
        "P6 = (0,0,30)\nP7 = (20,0,30)\nP8 = (20,10,30)\nP9 = (10,10,30)\nP10 = (0,20,30)\n"
        "EXTRUSION '11111', P1\\P5, P6\\P10, vee\nFRAGMENT 1\nUFO vee\n";
    run(vee);
    const int32_t first = rest_of("vee.ufo", {20, 10, 30}, {10, 10, 30});
    ASSERT_NE(first, 0);
    run(vee + "FILLET first = 1, 1, 0, " + std::to_string(first) + ", 4, 6\n");
    ASSERT_TRUE(exists("first.ufo"));
    // What is left of the diagonal top edge: from (0, 20, 30) towards the
    // corner, lengthened past it by the first round's run-on.
    int32_t second = 0;
    for (const EdgeEnds &e : ends_of("first.ufo"))
        for (const auto &[x, y] : {std::pair(e.a, e.b), std::pair(e.b, e.a)})
            if (gap(x, {0, 20, 30}) < 1e-9 && std::fabs(y[0] + y[1] - 20) < 1e-9 && y[0] > 10 &&
                std::fabs(y[2] - 30) < 1e-9)
                second = e.id;
    ASSERT_NE(second, 0);
    // The reach of n facets of radius r from their wall at depth h.
    auto reach = [](double r, int n, double h) {
        if (h >= r) return 0.0;
        const double a = std::asin(1 - h / r), step = M_PI / (2 * n);
        const int k = std::min(n - 1, int(a / step));
        const double a0 = k * step, a1 = (k + 1) * step, h0 = r - r * std::sin(a0), h1 = r - r * std::sin(a1);
        const double d0 = r - r * std::cos(a0), d1 = r - r * std::cos(a1);
        return d0 + (d1 - d0) * (h - h0) / (h1 - h0);
    };
    auto moment = [](double r, int n) {  // of the cross-section about its wall
        std::vector<std::array<double, 2>> poly{{0, 0}};
        for (int k = 0; k <= n; ++k)
            poly.push_back({r - r * std::cos(0.5 * M_PI * k / n), r - r * std::sin(0.5 * M_PI * k / n)});
        double m = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            const auto &p = poly[i], &q = poly[(i + 1) % poly.size()];
            m += (p[0] + q[0]) * (p[0] * q[1] - q[0] * p[1]);
        }
        return std::fabs(m) / 6.0;
    };
    struct Step {
        std::string name;
        double r;
        int n;
    } steps[] = {{"crease", 2, 8}, {"mitre", 4, 6}, {"deeper", 5, 6}};
    for (const Step &step : steps) {
        const std::string printed = run("FRAGMENT 2\nUFO first\nFILLET " + step.name + " = 2, 1, 0, " +
                                        std::to_string(second) + ", " + std::to_string(step.r) + ", " +
                                        std::to_string(step.n) + "\n");
        EXPECT_NE(printed.find("Solid created: " + step.name + ".ufo\n"), std::string::npos) << printed;
        ASSERT_TRUE(exists(step.name + ".ufo"));
        const BrepCounts counts = counts_of(step.name + ".ufo");
        EXPECT_EQ(counts.shells, 1) << step.name;
        EXPECT_EQ(counts.genus, 0) << step.name;
        EXPECT_EQ(faces_facing_in(step.name + ".ufo"), 0) << step.name;
        // Both reaches change slope at every generator of either round:
        // Simpson's rule between those depths is exact.
        std::vector<double> depths;
        for (const auto &[r, n] : {std::pair<double, int>{4, 6}, {step.r, step.n}})
            for (int k = 0; k <= n; ++k) depths.push_back(r - r * std::sin(0.5 * M_PI * k / n));
        std::sort(depths.begin(), depths.end());
        double both = 0;
        for (size_t k = 1; k < depths.size(); ++k) {
            const double a = depths[k - 1], b = depths[k];
            auto f = [&](double h) { return reach(4, 6, h) * reach(step.r, step.n, h); };
            both += (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
        }
        const double taken = corner_area(4, 6) * 10 - moment(4, 6) +
                             corner_area(step.r, step.n) * 10 * std::sqrt(2.0) - 2 * moment(step.r, step.n) +
                             std::sqrt(2.0) * both;
        EXPECT_NEAR(volume_of(step.name + ".ufo"), 7500 - taken, 1e-9) << step.name;
    }
}

// The top loop of the box blended through FILLET: one valid solid written
// and named, the four top edges replaced by strips of facets, within what
// the facets take off the exact rounded box (mitred where the loop turns);
// a radius the box cannot take is refused with IF-error and no file.
TEST_F(SolidFillet, TheTopLoopOfABoxIsBlended) {
    const std::string pick = kBox + std::string("NUMERICS V1\nFILLET top = 1, 3, 1, 2, 5, i=V1\n");
    for (int count : {4, 6}) {
        const std::string printed =
            run(pick + "FILLET top = 1, 3, 2, 0, 0.2, " + std::to_string(count) + "\nIFERROR TELL 'IF-error set'\n");
        EXPECT_NE(printed.find("Solid created: top.ufo\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("IF-error"), std::string::npos) << printed;
        ASSERT_TRUE(exists("top.ufo"));
        const BrepCounts counts = counts_of("top.ufo");
        EXPECT_EQ(counts.shells, 1);
        EXPECT_EQ(counts.faces, 6 + 4 * count);
        EXPECT_EQ(counts.genus, 0);
        EXPECT_EQ(faces_facing_in("top.ufo"), 0);
        const double r = 0.2, step = M_PI / (2 * count);
        const double exact = 6.0 - 6.0 * (1 - M_PI / 4) * r * r + 8 * r * r * r * (5.0 / 6 - M_PI / 4);
        const double chords = 6.0 * count * 0.5 * r * r * (step - std::sin(step));
        const double volume = volume_of("top.ufo");
        EXPECT_LE(volume, exact + 1e-12) << count;
        EXPECT_GE(volume, exact - chords) << count;
    }
    const std::string refused = run(pick + "FILLET wide = 1, 3, 2, 0, 0.6\nIFERROR TELL 'IF-error set'\n");
    EXPECT_NE(refused.find("Failed to blend a loop of a UFO\nIF-error set"), std::string::npos) << refused;
    EXPECT_FALSE(exists("wide.ufo"));
}

// The top loop of a box whose vertical edge was rounded first: the loop
// runs over the round's end, and the blend follows it there, whichever
// edge of the loop it was picked from.
TEST_F(SolidFillet, TheTopLoopOverAnEarlierRoundIsBlended) {
    run(kBox);
    // The vertical edge at x = 1, y = 0.
    auto edge_where = [&](const std::string &file, auto &&wanted) {
        int32_t found = 0, face = 0;
        const int32_t id = ufo_file_read(path(file).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return std::make_pair(found, face);
        SolidDefinition *def = inst->def;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
            const double *a = brep_vertex_point(def, brep_find_vertex(def, e.vstart));
            const double *b = brep_vertex_point(def, brep_find_vertex(def, e.vend));
            if (found || !wanted(a, b)) return;
            found = e.id;
            for (int32_t loop : {e.nloop, e.ploop}) {
                const BrepFace *f = brep_find_face(def, brep_find_loop(def, loop)->face);
                if (brep_point(def, f->normal)[2] > 0.5) face = f->id;
            }
        });
        ufo_kill(id);
        return std::make_pair(found, face);
    };
    const int32_t vertical = edge_where("box.ufo", [](const double *a, const double *b) {
                                 return a[0] == 1 && b[0] == 1 && a[1] == 0 && b[1] == 0;
                             }).first;
    ASSERT_NE(vertical, 0);
    const double R = 0.3;
    const int n = 4;
    const std::string rounded =
        kBox + std::string("FILLET round = 1, 1, 0, ") + std::to_string(vertical) + ", 0.3, 4\n";
    ASSERT_NE(run(rounded).find("Solid created: round.ufo"), std::string::npos);
    const double before = volume_of("round.ufo");
    // Picked from the straight front edge, and from an edge of the round's
    // end in the top face.
    const auto front = edge_where("round.ufo", [](const double *a, const double *b) {
        return a[2] == 3 && b[2] == 3 && a[1] == 0 && b[1] == 0;
    });
    const auto on_round = edge_where("round.ufo", [](const double *a, const double *b) {
        return a[2] == 3 && b[2] == 3 && a[0] > 0.7 && b[0] > 0.7 && a[1] > 0 && b[1] > 0 && a[1] < 0.3 &&
               b[1] < 0.3;
    });
    for (const auto &[edge, face] : {front, on_round}) {
        ASSERT_NE(edge, 0);
        ASSERT_NE(face, 0);
        const std::string printed = run(rounded + "FRAGMENT 2\nUFO round\nNUMERICS V1\nFILLET top = 2, 3, 1, " +
                                        std::to_string(edge) + ", " + std::to_string(face) +
                                        ", i=V1\nTELL 'closed', V1\nFILLET top = 2, 3, 2, 0, 0.2, 4\n"
                                        "IFERROR TELL 'IF-error set'\n");
        EXPECT_NE(printed.find("closed 1\nSolid created: top.ufo\n"), std::string::npos) << edge << printed;
        ASSERT_TRUE(exists("top.ufo"));
        const BrepCounts counts = counts_of("top.ufo");
        EXPECT_EQ(counts.shells, 1);
        EXPECT_EQ(counts.genus, 0);
        EXPECT_EQ(faces_facing_in("top.ufo"), 0);
        // The exact round along the loop's outline with mitres at its
        // turns: the section's area along the outline, less twice its
        // moment for tan(half turn) at each turn (the box's three square
        // corners and the round's five turns); the facets take no more
        // than the segments of their arcs off that.
        const double r = 0.2, a = (1 - M_PI / 4) * r * r, m = r * r * r * (5.0 / 6 - M_PI / 4);
        const double chord = 2 * R * std::sin(M_PI / (4 * n));
        const double outline = 2 * (1 + 2) - 2 * R + n * chord;
        const double turns = 3 + 2 * std::tan(M_PI / (8 * n)) + (n - 1) * std::tan(M_PI / (4 * n));
        const double exact = before - a * outline + 2 * m * turns;
        const double step = M_PI / 8, chords = 4 * 0.5 * r * r * (step - std::sin(step)) * outline;
        const double volume = volume_of("top.ufo");
        EXPECT_LE(volume, exact + 1e-12) << edge;
        EXPECT_GE(volume, exact - chords) << edge;
    }
}

// Two top edges of the box picked as an open chain and blended through
// FILLET: the round stops at both ends in the end faces square to the
// chain, one valid solid is written, and its volume lies within what the
// facets take off the exact rounded solid (two edges, 1 and 2 long,
// mitred at their corner).
TEST_F(SolidFillet, TwoTopEdgesOfABoxAreBlendedWithTheirEnds) {
    const std::string pick = kBox + std::string("NUMERICS V1\nFILLET top = 1, 4, 1, 2, i=V1\n"
                                                "FILLET top = 1, 4, 1, 5, i=V1\nTELL 'closed', V1\n");
    for (int count : {4, 6}) {
        const std::string printed =
            run(pick + "FILLET top = 1, 3, 2, 0, 0.2, " + std::to_string(count) + "\nIFERROR TELL 'IF-error set'\n");
        EXPECT_NE(printed.find("closed 0\nSolid created: top.ufo\n"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("IF-error"), std::string::npos) << printed;
        ASSERT_TRUE(exists("top.ufo"));
        const BrepCounts counts = counts_of("top.ufo");
        EXPECT_EQ(counts.shells, 1);
        EXPECT_EQ(counts.faces, 6 + 2 * count);
        EXPECT_EQ(counts.genus, 0);
        EXPECT_EQ(faces_facing_in("top.ufo"), 0);
        const double r = 0.2, step = M_PI / (2 * count);
        const double exact = 6.0 - 3.0 * (1 - M_PI / 4) * r * r + 2 * r * r * r * (5.0 / 6 - M_PI / 4);
        const double chords = 3.0 * count * 0.5 * r * r * (step - std::sin(step));
        const double volume = volume_of("top.ufo");
        EXPECT_LE(volume, exact + 1e-12) << count;
        // (The conic's samples are not quite evenly spaced in angle.)
        EXPECT_GE(volume, exact - 1.5 * chords) << count;
    }
}

}  // namespace

// Tagged face and edge lookups over a small solid: a square sheet whose
// top face F1 and bottom face F2 (loops L1, L2) share the four edges, and
// a second shell with one face; records handed out by id.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kernel/messages/output.h"
#include "model/geometry/tagged_lookup.h"

namespace {

// Tests the tagged face, edge and vertex lookups against a hand-built solid held in maps from id
// to record. The lookups under test reach the solid only through the callbacks that SetUp
// installs, each of which casts an opaque pointer back to Solid and searches one map. A missing id
// gives null, so a test breaks the topology just by changing an id in a record. The callbacks are
// shared state outside the fixture, so they are installed before each test and reset after it.
struct Solid {
    int first_shell = 1;
    std::map<int, TaggedShell> shells;
    std::map<int, TaggedFace> faces;
    std::map<int, TaggedLoop> loops;
    std::map<int, TaggedEdge> edges;
    std::map<int, TaggedVertex> vertices;
    std::map<int, TaggedGeometry> geometry;
};

template <typename R>
const R *at(const std::map<int, R> &m, int id) {
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}
const Solid &of(const void *s) { return *static_cast<const Solid *>(s); }

// Kept at namespace scope so that the captureless trace_on callback can read it while a test
// switches it.
int trace = 0;

// Edges 11..14 run v(k) -> v(k+1) around the square 21..24; loop 31 (face
// 41) on their first side, loop 32 (face 42) on their second; classes
// 0, -1, 5, -1.
Solid sheet() {
    // An id of 0 ends a chain: shell 1 leads to shell 2, and face 41 leads to face 42, where shell
    // 1 ends.
    Solid s;
    s.shells[1] = {1, 2, 41};
    s.shells[2] = {2, 0, 43};
    s.faces[41] = {41, 42, 3, 31};
    s.faces[42] = {42, 0, 7, 32};
    s.faces[43] = {43, 0, 3, 33};
    s.loops[31] = {31, 0, 41, 11};
    s.loops[32] = {32, 0, 42, 11};
    const int classes[4] = {0, -1, 5, -1};
    for (int k = 0; k < 4; ++k) {
        // Adding 3 modulo 4 steps back one without going negative: for k = 0, next is 12 and prev
        // is 14.
        const int id = 11 + k, next = 11 + (k + 1) % 4, prev = 11 + (k + 3) % 4;
        s.edges[id] = {id, {31, 32}, {next, prev, prev, next}, {21 + k, 21 + (k + 1) % 4}, classes[k]};
        s.vertices[21 + k] = {21 + k, id, 51 + k};
        // The y value k * k differs for each vertex, so a returned point shows which vertex it
        // came from.
        s.geometry[51 + k] = {51 + k, {double(k), double(k * k), 0}};
    }
    return s;
}

class TaggedLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace = 0;
        BrepLookups &b = brep_lookups();
        b.first_shell = [](const void *s) { return of(s).first_shell; };
        b.shell = [](const void *s, int id) { return at(of(s).shells, id); };
        b.face = [](const void *s, int id) { return at(of(s).faces, id); };
        b.loop = [](const void *s, int id) { return at(of(s).loops, id); };
        b.edge = [](const void *s, int id) { return at(of(s).edges, id); };
        b.vertex = [](const void *s, int id) { return at(of(s).vertices, id); };
        b.geometry = [](const void *s, int id) { return at(of(s).geometry, id); };
        b.trace_on = [] { return trace; };
    }
    void TearDown() override { brep_lookups() = BrepLookups(); }
    // Built anew for each test, so the links one test breaks do not reach the next.
    Solid solid_ = sheet();
};

TEST_F(TaggedLookupTest, FacePairsByTag) {
    int first = 0, second = 0;
    // Tag 3 is on face 41 in shell 1 and face 43 in shell 2, so the pair is found only if the
    // search goes on into the second shell.
    EXPECT_EQ(tagged_face_pair(&solid_, 3, &first, &second), 1);
    EXPECT_EQ(first, 41);
    EXPECT_EQ(second, 43);
    EXPECT_EQ(tagged_face_pair(&solid_, 7, &first, &second), 0);  // one face only
    trace = 1;
    OutputCapture capture;
    EXPECT_EQ(tagged_face_pair(&solid_, 9, &first, &second), 0);
    EXPECT_EQ(capture.text(), "\nTAGFACE - looking for face with tag 9\n"
                              "        - face 41 has class 3\n"
                              "        - face 42 has class 7\n"
                              "        - face 43 has class 3\n");
    trace = 0;
    capture.clear();
    // No face has id 99, so the lookup gives null in mid-chain; the call must report this even
    // with tracing off.
    solid_.faces[42].next_face = 99;
    EXPECT_EQ(tagged_face_pair(&solid_, 7, &first, &second), 0);
    EXPECT_NE(capture.text().find("Error - failed to find address"), std::string::npos);
}

TEST_F(TaggedLookupTest, EdgesOfAFaceInLoopOrder) {
    // Tag -1 is on both edge 12 and edge 14, so the edge returned shows which way round the loop
    // was walked.
    struct Case {
        int face, tag, found, edge;
    } cases[] = {
        {41, -1, 1, 12},  // first side: 11, 12, 13, 14
        {42, -1, 1, 14},  // second side: 11, 14, 13, 12
        {41, 5, 1, 13},
        {41, 8, 0, 0},
    };
    for (const Case &c : cases) {
        int loop = 0, edge = 0;
        EXPECT_EQ(tagged_edge_of_face(&solid_, c.face, c.tag, &loop, &edge), c.found) << c.face << " " << c.tag;
        if (c.found) {
            EXPECT_EQ(loop, c.face == 41 ? 31 : 32);
            EXPECT_EQ(edge, c.edge);
        }
    }
    trace = 1;
    OutputCapture capture;
    int loop = 0, edge = 0;
    EXPECT_EQ(tagged_edge_of_face(&solid_, 42, -1, &loop, &edge), 1);
    // The trace ends at edge 14 because the walk stops at its first match.
    EXPECT_EQ(capture.text(), "\nTAGEDGE - looking for tag -1 in face 42\n"
                              "        - edge 11 has class 0\n"
                              "        - edge 14 has class -1\n");
    // A loop whose neighbours never lead back ends at its first repeat.
    trace = 0;
    // Index 3 held 13; now the walk goes 11, 12, 12 and stops before edge 13, the one with class
    // 5.
    solid_.edges[12].neighbours[3] = 12;
    solid_.edges[12].neighbours[1] = 12;
    EXPECT_EQ(tagged_edge_of_face(&solid_, 41, 5, &loop, &edge), 0);
}

TEST_F(TaggedLookupTest, StepAboutAVertexAlongAFace) {
    struct Case {
        int vertex, face, direction, found, edge, far;
    } cases[] = {
        {21, 41, 0, 1, 11, 22},  // the rule gives no neighbour: the edge stays
        {21, 41, 1, 1, 11, 24},  // on to the edge before it
        {21, 42, 0, 1, 11, 24},
        {23, 41, 1, 1, 13, 22},
        {21, 43, 0, 0, 0, 0},    // no edge about the vertex borders face 43
    };
    for (const Case &c : cases) {
        int edge = 0, l1 = 0, l2 = 0, far = 0;
        // The expected y values are squares, so a leftover -1 cannot pass for a result.
        double point[3] = {-1, -1, -1};
        EXPECT_EQ(vertex_edge_step(&solid_, c.vertex, c.face, c.direction, &edge, &l1, &l2, &far, point), c.found)
            << c.vertex << " " << c.face << " " << c.direction;
        if (!c.found) continue;
        // The edge returned is the one in the vertex's own record, even when the far vertex lies
        // on its neighbour: from 21 with direction 1, edge 11 comes back with vertex 24, the other
        // end of edge 14.
        EXPECT_EQ(edge, c.edge);
        EXPECT_EQ(l1, 31);
        EXPECT_EQ(l2, 32);
        EXPECT_EQ(far, c.far);
        // Vertex 22 gives 1 and vertex 24 gives 9, which ties the point to the far vertex.
        EXPECT_EQ(point[1], double((c.far - 21) * (c.far - 21)));
    }
    int edge, l1, l2, far;
    double point[3];
    EXPECT_EQ(vertex_edge_step(&solid_, 99, 41, 0, &edge, &l1, &l2, &far, point), 0);
}

}  // namespace

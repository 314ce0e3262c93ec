// Polygon normals and planarity, the layers in use and their report, the
// segment table of the face triangulation and the control-point sweep.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/containers/bits.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/geometry/contour_segments.h"
#include "model/geometry/control_point_sweep.h"
#include "model/store/layer_report.h"
#include "model/geometry/polygon_normals.h"
#include "model/geometry/service_hooks.h"
#include "model/tests/model2_fixture.h"

namespace {

// A kernel array of 24-byte points.
int point_array(const std::vector<std::vector<double>> &points) {
    // An element is 24 bytes, three doubles. The array routines take their arguments by address,
    // hence the named locals. The caller owns the returned handle and releases it with mafree.
    int size = 24, count = int(points.size()), handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    for (int k = 0; k < count; ++k) {
        // Array elements are numbered from 1, the vector from 0.
        int element = k + 1, one = 1;
        mastor(&handle, &element, &one, points[size_t(k)].data());
    }
    return handle;
}

// Copies element k, counted from 1, out of the array, so the result stays valid after mafree.
std::vector<double> element(int handle, int k) {
    std::vector<double> p(3);
    int one = 1;
    maretr(&handle, &k, &one, p.data());
    return p;
}

// Service hooks and quiet flags are global. They are reset before each test and again afterwards,
// so a stub or a quiet switch set by one test cannot change the output another one counts.
class PolygonTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        model_service_hooks() = ModelServiceHooks();
        kernel_flags().quiet_switch = 0;
        kernel_flags().interp_quiet = 0;
    }
    void TearDown() override {
        kernel_flags().quiet_switch = 0;
        // The hooks go back to their defaults before the base fixture takes its own state down.
        model_service_hooks() = ModelServiceHooks();
        Model2Test::TearDown();
    }
};

// The sign is the reverse of the right-hand rule: the triangle (0,0,0), (1,0,0), (0,1,0),
// counter-clockwise seen from above, gives (0, 0, -1), and walking it the other way gives +1.
// Callers that need an outward normal depend on this.
TEST_F(PolygonTest, FacnorGivesTheUnitNewellNormalOrFails) {
    struct Case {
        std::vector<std::vector<double>> points;
        int status;
        double normal[3];
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0, {0, 0, -1}},
        {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 0, {0, 0, -1}},
        {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, 0, {0, 0, 1}},
        {{{0, 0, 5}, {0, 3, 5}, {0, 3, 9}}, 0, {-1, 0, 0}},
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, -1, {}},  // collinear
        {{{0, 0, 0}, {1, 0, 0}}, -1, {}},             // fewer than 3
    };
    for (const Case &c : cases) {
        const int handle = point_array(c.points), n = int(c.points.size()), first = 1;
        double normal[3] = {9, 9, 9};
        // Starts at a value that is no expected status, so the call has to write it.
        int status = 7;
        facnor(&handle, &n, &first, normal, &status);
        EXPECT_EQ(status, c.status) << c.points.size();
        // On failure only the status is checked; the normal is then not to be relied on.
        if (c.status == 0) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(normal[i], c.normal[i], 1e-12);
        }
        mafree(&handle);
    }
    // A polygon that starts further into the array, and one running past it.
    const int handle = point_array({{7, 7, 7}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Counting from 1, three points from element 2 use elements 2 to 4, which skips the stray (7,
    // 7, 7). From element 3 they would need element 5 of an array of four, and the status is -1.
    int n = 3, first = 2, status = 1;
    double normal[3];
    facnor(&handle, &n, &first, normal, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(normal[2], -1.0, 1e-12);
    first = 3;
    facnor(&handle, &n, &first, normal, &status);
    EXPECT_EQ(status, -1);
    mafree(&handle);
}

TEST_F(PolygonTest, PlanarityCheckReportsAndProjectsFromTheSecondPointOn) {
    const int on = 1, off = 0, n = 4, first = 1;
    // The square lifted at its third corner: the mean plane lies at 0.25
    // above; the first corner is off by as much but never reported.
    const std::vector<std::vector<double>> lifted = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}};
    // Status -1 means off the plane and left alone, -2 off the plane and projected; reporting does
    // not alter it. The mean height is (0 + 0 + 1 + 0) / 4 = 0.25, so corners two to four are off
    // by 0.25, 0.75 and 0.25, which gives the three lines.
    struct Case {
        int report, project, status;
        size_t lines;
    } cases[] = {{off, off, -1, 0}, {on, off, -1, 3}, {on, on, -2, 3}, {off, on, -2, 0}};
    for (const Case &c : cases) {
        const int handle = point_array(lifted);
        double normal[3] = {0, 0, 1};
        int status = 5;
        OutputCapture capture;
        polygon_planarity_check(handle, n, first, normal, 0, c.report, off, c.project, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(capture.lines().size(), c.lines);
        // The first corner stays where it is even when the others are projected.
        EXPECT_EQ(element(handle, 1), (std::vector<double>{0, 0, 0}));
        EXPECT_EQ(element(handle, 3)[2], c.project ? 0.25 : 1.0);
        EXPECT_EQ(element(handle, 2)[2], c.project ? 0.25 : 0.0);
        mafree(&handle);
    }
    // A planar polygon with the normal computed; fewer than 3 points fail.
    const int flat = point_array({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}});
    // A zero normal asks for it to be computed. The result comes back through the same array, with
    // facnor's sign.
    double normal[3] = {0, 0, 0};
    int status = 5;
    polygon_planarity_check(flat, n, first, normal, 0, on, on, on, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(normal[2], -1.0, 1e-12);
    const int two = 2;
    polygon_planarity_check(flat, two, first, normal, 0, on, on, on, &status);
    EXPECT_EQ(status, -1);
    mafree(&flat);
}

TEST_F(PolygonTest, LayersInUseAndTheirReport) {
    for (int layer : {2, 3, 4, 5, 6, 10}) line(layer);  // stored 1..5 and 9
    unsigned char bitmap[64];
    // Filled with a pattern first, so that layers_in_use must also clear the bits of unused
    // layers. The 64 bytes hold the 512 bits tested below.
    std::memset(bitmap, 0xaa, sizeof bitmap);
    layers_in_use(bitmap);
    for (int n = 0; n < 512; ++n) EXPECT_EQ(ibtest(bitmap, n), n == 9 || (n >= 1 && n <= 5)) << n;

    unsigned char all[32], some[32];
    std::memset(all, 0xff, sizeof all);
    std::memset(some, 0, sizeof some);
    for (int n : {0, 1, 2, 200}) mapset(some, n);
    char texts[3][kLayerReportTextBytes];
    int lengths[3] = {-1, -1, -1}, display = -1, text_flag = 1;
    OutputCapture capture;
    // The first two texts come from the bitmaps passed in, the third from the layers of the items
    // in the store. A run is written as first\last, so 0, 1, 2 and 200 become 0\2,200; the
    // displayed lines separate with blanks instead of commas.
    layer_status_report(all, some, &display, &text_flag, texts, lengths);
    EXPECT_EQ(display, 1);
    EXPECT_EQ(std::string(texts[0], size_t(lengths[0])), "ALL ");
    EXPECT_EQ(std::string(texts[1], size_t(lengths[1])), "0\\2,200");
    EXPECT_EQ(std::string(texts[2], size_t(lengths[2])), "1\\5,9");
    const std::vector<std::string> &lines = capture.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "0\\2 200 ");
    EXPECT_EQ(lines[4], "1\\5 9 ");

    // Quiet with texts asked for: nothing displayed, the texts still made.
    kernel_flags().quiet_switch = 1;
    capture.clear();
    layer_status_report(some, some, &display, &text_flag, texts, lengths);
    EXPECT_EQ(display, 0);
    EXPECT_TRUE(capture.lines().empty());
    // The text 0\2,200 has seven characters.
    EXPECT_EQ(lengths[0], 7);
}

TEST_F(PolygonTest, LayerReportCutsLongTextsAndBreaksLongDisplayLines) {
    unsigned char every_other[32];
    // Bit 0 is the highest bit of the first byte, which is why 0xaa sets the even numbers.
    std::memset(every_other, 0xaa, sizeof every_other);  // 0, 2, 4 ... 254
    char texts[3][kLayerReportTextBytes];
    int lengths[3], display = 0, text_flag = 1;
    OutputCapture capture;
    layer_status_report(every_other, every_other, &display, &text_flag, texts, lengths);
    // Uncut, the 128 numbers need 5 + 90 + 234 = 329 digits and 127 commas, 456 characters in all.
    // The text is cut at 131 and still ends in a null byte, as strlen confirms.
    EXPECT_EQ(lengths[0], 131);
    EXPECT_EQ(std::strlen(texts[0]), 131u);
    for (const std::string &line : capture.lines()) EXPECT_LE(line.size(), 56u) << line;
}

TEST_F(PolygonTest, ContourSegmentsAreLinkedWithinEachContour) {
    // The stub stands in for the triangulation. It hands the vertex count back through the first
    // triangle and returns n - 2, so 3 + 4 vertices give 7 and 5.
    model_service_hooks().triangulate_segments = [](int n, int (*triangles)[3]) {
        triangles[0][0] = n;
        return n - 2;
    };
    const int count = 2, counts[2] = {3, 4};
    const double points[14] = {0, 0, 10, 0, 0, 10, 1, 1, 2, 1, 2, 2, 1, 2};
    int triangles[8][3] = {};
    EXPECT_EQ(contour_edges_build(&count, counts, points, triangles), 5);
    EXPECT_EQ(triangles[0][0], 7);
    const ContourSegment *t = contour_segment_table();
    // Segments are numbered from 1 across all contours, but the links close within each one.
    // Segment 7, the last of the second contour, leads back to 4 and ends at that contour's first
    // vertex (1, 1), not at segment 1.
    struct Expect {
        int k, next, prev;
        double end[2];
    } expect[] = {{1, 2, 3, {10, 0}}, {3, 1, 2, {0, 0}}, {4, 5, 7, {2, 1}}, {7, 4, 6, {1, 1}}};
    for (const Expect &e : expect) {
        EXPECT_EQ(t[e.k].next, e.next) << e.k;
        EXPECT_EQ(t[e.k].prev, e.prev) << e.k;
        EXPECT_EQ(t[e.k].end[0], e.end[0]) << e.k;
        EXPECT_EQ(t[e.k].end[1], e.end[1]) << e.k;
        EXPECT_EQ(t[e.k].inserted, 0);
    }
    EXPECT_EQ(t[4].start[0], 1.0);
    // Too many vertices for the table, and no triangulation at all.
    const int big[1] = {kSegmentTableSize + 1}, one = 1;
    // The points array holds only seven vertices, so the count has to be refused before any
    // coordinates are read.
    EXPECT_EQ(contour_edges_build(&one, big, points, triangles), 0);
    model_service_hooks().triangulate_segments = nullptr;
    OutputCapture capture;
    EXPECT_EQ(contour_edges_build(&count, counts, points, triangles), 0);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].rfind("(E) ", 0), 0u);
}

// The sweep's services, recording what they were handed.
struct SweepLog {
    std::vector<double> points;
    std::vector<int> flags;
    double twist = 0;
    int segments = 0;
    int killed = 0;
    // Unlike the other fields this is an input: the answer the self-check stub gives, 1 for passed
    // and 0 for failed.
    int clash_free = 1;
};
// Global because the stubs are lambdas without captures and have no other place to record to.
SweepLog sweep_log;

void install_sweep_hooks() {
    sweep_log = SweepLog();
    ModelServiceHooks &h = model_service_hooks();
    h.numbered_point = [](int n, int, double p[3]) {
        // Numbers above 10 count as unreadable, which the test uses for its failure case.
        if (n > 10) return 0;
        const double table[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 0}};
        // The four corners repeat with the number, so 1 to 4 give the table in order, the third
        // corner lifted by 0.5.
        std::memcpy(p, table[(n - 1) % 4], 24);
        return 1;
    };
    h.sweep_build = [](int count, const double *points, const int *flags, const double *, double twist, int segments,
                       int *solid) {
        // Copied, so the test can look at the values after the sweep has returned.
        sweep_log.points.assign(points, points + 3 * count);
        sweep_log.flags.assign(flags, flags + count);
        sweep_log.twist = twist;
        sweep_log.segments = segments;
        *solid = 150;
        return 1;
    };
    h.solid_self_check = [](int) { return sweep_log.clash_free; };
    h.solid_kill = [](int) { ++sweep_log.killed; };
}

TEST_F(PolygonTest, ControlPointSweepFromPointVariables) {
    install_sweep_hooks();
    ControlPointSweepRequest &r = control_point_sweep_request();
    // The call takes only the kind; everything else travels through this shared request, so it is
    // cleared of earlier settings first.
    r = ControlPointSweepRequest();
    r.first = 1;
    r.last = 4;
    r.twist = 90;
    r.solid_name = "SWEEP";
    current_attributes().approximation = 256;
    const int kind = 1;
    OutputCapture capture;
    control_point_sweep(&kind);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(get_iferr(), 0);
    ASSERT_EQ(sweep_log.points.size(), 12u);
    // The lifted corner was reported, and every point after the first was
    // moved into the mean plane of the polygon's normal.
    const int unmoved = point_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 0}}), n = 4, first = 1;
    double normal[3];
    int status = 1;
    facnor(&unmoved, &n, &first, normal, &status);
    ASSERT_EQ(status, 0);
    double d = 0;
    // The plane's offset d is the mean of the four points' distances along the normal. The unit
    // normal is about (0.236, 0.236, -0.943), the distances are 0, 0.236, 0 and 0.236, and d is
    // about 0.118.
    for (int k = 0; k < 4; ++k) d += vec_dot(normal, element(unmoved, k + 1).data()) / 4;
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(vec_dot(normal, &sweep_log.points[size_t(3 * k)]), d, 1e-12);
    // The first point keeps its place although it lies off the mean plane by d.
    EXPECT_EQ(sweep_log.points[0], 0.0);
    mafree(&unmoved);
    // The request gives the twist in degrees, the builder receives radians.
    EXPECT_NEAR(sweep_log.twist, 1.5707963, 1e-6);
    // An approximation of 256 reaches the builder as 100 segments.
    EXPECT_EQ(sweep_log.segments, 100);
    EXPECT_EQ(sweep_log.killed, 1);  // not kept
    const std::string text = capture.text();
    EXPECT_NE(text.find("SWEEP"), std::string::npos);
    EXPECT_NE(text.find(std::string("(W) ")), std::string::npos);  // the point off the plane
    // The attributes are shared, so 256 would otherwise stay in force for later calls.
    current_attributes().approximation = 16;

    // A variable that cannot be read, and a failing clash test.
    r.last = 11;
    capture.clear();
    control_point_sweep(&kind);
    EXPECT_EQ(r.error, 1);
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_NE(capture.text().find("P11"), std::string::npos);
    // The error flag outlives the call, so it is cleared before the next sweep.
    set_iferr(0);
    r.last = 4;
    r.check = 1;
    sweep_log.clash_free = 0;
    control_point_sweep(&kind);
    EXPECT_EQ(r.error, 1);
}

TEST_F(PolygonTest, ControlPointSweepFromADataFile) {
    install_sweep_hooks();
    char name[] = "/tmp/velko-sweep-XXXXXX";
    // mkstemp replaces the X characters in place, so the name must be a writable array. Only the
    // unique name is needed: the descriptor is closed and the file reopened by name.
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    std::FILE *f = std::fopen(name, "w");
    // Each record is a flag followed by x, y and z. Lines starting with # are skipped, also
    // between records, so six lines yield four points.
    std::fputs("# flag x y z\n1 0 0 0\n0 4 0 0\n# between\n1 4 4 0\n0 0 4 0\n", f);
    std::fclose(f);
    ControlPointSweepRequest &r = control_point_sweep_request();
    r = ControlPointSweepRequest();
    r.file_name = name;
    r.count = 4;
    r.solid_name = "FROMFILE";
    const int kind = 2;
    {
        OutputCapture quiet;
        control_point_sweep(&kind);
    }
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(sweep_log.flags, (std::vector<int>{1, 0, 1, 0}));
    // Index 6 is the x of the third point, 3 * 2 + 0.
    EXPECT_EQ(sweep_log.points[6], 4.0);

    // The file ends before the count.
    r.count = 5;
    OutputCapture capture;
    control_point_sweep(&kind);
    EXPECT_EQ(r.error, 1);
    EXPECT_NE(capture.text().find("Data-file error"), std::string::npos);

    // A line that is no point record (a coordinate missing) ends the read
    // too; nothing is swept from the points before it.
    f = std::fopen(name, "w");
    // The second line lacks its z. A reader that ignored line ends would take the 1 opening the
    // third line in its place, so each line has to be judged as a record by itself.
    std::fputs("1 0 0 0\n0 4 0\n1 4 4 0\n0 0 4 0\n", f);
    std::fclose(f);
    r.count = 4;
    // The error left by the previous run and the points logged earlier are both cleared; otherwise
    // the checks below could not tell whether this run failed or whether the builder was called.
    r.error = 0;
    sweep_log = SweepLog();
    capture.clear();
    control_point_sweep(&kind);
    EXPECT_EQ(r.error, 1);
    EXPECT_NE(capture.text().find("Data-file error"), std::string::npos);
    EXPECT_TRUE(sweep_log.points.empty());
    std::remove(name);
}

}  // namespace

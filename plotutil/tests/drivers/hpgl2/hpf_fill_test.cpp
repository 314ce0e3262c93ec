// The band-by-band fill of large polygons: the sorts and the scratch-file
// merge sort, the y table, the band clipper, the trapezoid method and the
// whole fill, read back as the polygons the device would fill.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "plotutil/drivers/hpgl2/hpf_fill.h"
#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"
#include "plotutil/tests/drivers/hpgl2/hpb_pe_decode.h"
#include "plotutil/tests/drivers/hpgl2/hpgl2_polygons.h"

namespace {

// Fixture for the band fill. Scratch files go into a folder of their own inside the test's folder,
// so a test can list it afterwards and see whether anything was left.
class HpfFill : public HpbFixture {
protected:
    void SetUp() override {
        HpbFixture::SetUp();
        base_ = folder_ + "/scratch";
        ASSERT_EQ(mkdir(base_.c_str(), 0700), 0);
    }
    // The names left in a folder.
    static std::vector<std::string> entries(const std::string &dir) {
        // The entries "." and ".." are skipped, so an empty list means an empty folder. A folder
        // that cannot be opened also gives an empty list.
        std::vector<std::string> names;
        if (DIR *d = opendir(dir.c_str())) {
            while (const dirent *e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
    static std::vector<int32_t> read_all(std::FILE *f, size_t n) {
        std::vector<int32_t> v(n);
        for (auto &x : v) EXPECT_TRUE(hpf_read_int(f, &x));
        // One read past the end must fail; otherwise a file with stale values behind the good ones
        // would pass as correct.
        int32_t extra;
        EXPECT_FALSE(hpf_read_int(f, &extra)) << "the file holds exactly the values";
        return v;
    }
    // Flattens the rings into one run of x and one of y, with the size of each ring beside them.
    // Callers repeat the first point at the end of a ring, and that closing point counts in its
    // size.
    static HpfPolygon polygon(std::vector<std::vector<std::pair<int32_t, int32_t>>> rings) {
        HpfPolygon p;
        for (const auto &ring : rings) {
            for (const auto &[x, y] : ring) {
                p.x.push_back(x);
                p.y.push_back(y);
            }
            p.ring_sizes.push_back(int32_t(ring.size()));
        }
        return p;
    }
    std::string base_;
};

TEST_F(HpfFill, HeapSortsAndUnique) {
    std::vector<int32_t> v = {3, 1, 2, 7, -4, 7, 0};
    // This sort runs from the largest down, the order in which levels are used from the top of the
    // polygon to its bottom. The crossings sorted next run upward, from left to right.
    heap_sort_ints(v.data(), int(v.size()));
    EXPECT_EQ(v, (std::vector<int32_t>{7, 7, 3, 2, 1, 0, -4}));
    std::vector<int32_t> x = {30, 10, 20, 10}, kind = {3, 1, 2, 1};
    hpf_sort_crossings(x.data(), kind.data(), 4);
    EXPECT_EQ(x, (std::vector<int32_t>{10, 10, 20, 30}));
    EXPECT_EQ(kind, (std::vector<int32_t>{1, 1, 2, 3})) << "each kind travels with its x";
    // Only neighbours are compared, so the values must be sorted already. The result is the number
    // kept; the array is compacted in place, and what lies behind the first three entries is of no
    // meaning.
    std::vector<int32_t> u = {5, 5, 3, 3, 3, 1};
    EXPECT_EQ(hpf_unique(u.data(), 6), 3);
    EXPECT_EQ(std::vector<int32_t>(u.begin(), u.begin() + 3), (std::vector<int32_t>{5, 3, 1}));
    std::mt19937 random(7);
    // The sizes 0 and 1 check that the sort copes with nothing to do. With 1000 values out of 50
    // possible ones there are sure to be duplicates, and the fixed seed gives the same data on
    // every run.
    for (int n : {0, 1, 2, 5, 1000}) {
        std::vector<int32_t> w(static_cast<size_t>(n));
        for (auto &e : w) e = int32_t(random() % 50);
        std::vector<int32_t> expected = w;
        std::sort(expected.rbegin(), expected.rend());
        heap_sort_ints(w.data(), n);
        EXPECT_EQ(w, expected) << n;
    }
}

// Runs of 5000 merged through the four run files; the run files are left
// empty and, when the scratch set goes, nothing is left behind.
TEST_F(HpfFill, FileMergeSortLeavesNothingBehind) {
    std::mt19937 random(11);
    // With runs of 5000 the first size is exactly one run and is sorted in memory. One value more
    // needs the merge, with a second run of a single value; 15000 and 20000 give three and four
    // full runs.
    for (int n : {5000, 5001, 15000, 20000}) {
        std::vector<int32_t> values(static_cast<size_t>(n));
        for (auto &v : values) v = int32_t(random() % 3000) - 1500;  // with duplicates
        {
            // The inner block ends the scratch set's life before the folder is listed below, since
            // it is the destructor that has to remove the files.
            HpfScratch scratch(base_);
            std::FILE *f = scratch.rewrite(kHpfLevelsFound);
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(hpf_write_ints(f, values.data(), values.size()));
            ASSERT_TRUE(hpf_sort_file(scratch, kHpfLevelsFound, n));
            std::vector<int32_t> expected = values;
            std::sort(expected.rbegin(), expected.rend());
            EXPECT_EQ(read_all(scratch.reread(kHpfLevelsFound), size_t(n)), expected) << n;
            // The list is taken while the scratch set still exists, as afterwards its folder is
            // gone. It shows which files the sort really opened.
            const std::vector<std::string> made = entries(scratch.directory());
            if (n > kHpfRunLength) {
                EXPECT_EQ(made.size(), 5u) << "the file and four run files";
                for (int run = kHpfRun1; run <= kHpfRun4; ++run) {
                    struct stat st {};
                    ASSERT_EQ(fstat(fileno(scratch.file(run)), &st), 0);
                    EXPECT_EQ(st.st_size, 0) << "run file " << run << " emptied";
                }
            } else {
                EXPECT_EQ(made.size(), 1u) << "sorted in memory";
            }
            struct stat st {};
            ASSERT_EQ(stat(scratch.directory().c_str(), &st), 0);
            // The mask removes the file type bits, leaving only the permissions: access for the
            // owner and none for group or others.
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "a private folder";
        }
        EXPECT_TRUE(entries(base_).empty()) << n;
    }
    EXPECT_EQ(entries(folder_), std::vector<std::string>{"scratch"}) << "nothing in the working folder";
}

TEST_F(HpfFill, TwoScratchSetsNeverShareFiles) {
    HpfScratch one(base_), two(base_);
    // Both sets open the same kind of file under the same base folder. Each is read back only
    // after both were written, so a shared file would show the wrong value in at least one of
    // them.
    std::FILE *a = one.rewrite(kHpfYTable), *b = two.rewrite(kHpfYTable);
    ASSERT_TRUE(a && b);
    const int32_t va = 1, vb = 2;
    hpf_write_ints(a, &va, 1);
    hpf_write_ints(b, &vb, 1);
    EXPECT_NE(one.directory(), two.directory());
    EXPECT_EQ(read_all(one.reread(kHpfYTable), 1), std::vector<int32_t>{1});
    EXPECT_EQ(read_all(two.reread(kHpfYTable), 1), std::vector<int32_t>{2});
}

// The y table of a square, as the 16-byte records of its file.
TEST_F(HpfFill, YTableOfASquare) {
    HpfScratch scratch(base_);
    const HpfPolygon square = polygon({{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}});
    ASSERT_EQ(hpf_ytable(square, scratch), 2);
    // Each record is four 32-bit values, so the two records make eight. The first value of a
    // record is its y, and the records run from the top down: 1000, then 0.
    EXPECT_EQ(read_all(scratch.reread(kHpfYTable), 8), (std::vector<int32_t>{1000, 2, 0, 1, 0, 0, 2, 1}));
}

TEST_F(HpfFill, BandClipOfASquare) {
    const HpfPolygon square = polygon({{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}});
    // The top of the band comes before its bottom. This band is as high as the square, so clipping
    // must give back the square itself.
    hpf_band_clip(1000, 0, square);
    const std::string out = sent();
    // The corner 0,1000 is sent in plain digits after PD, and the encoded part carries only the
    // other three corners. That is why three points are decoded for a square.
    ASSERT_EQ(out.substr(0, 20), "PUPAPM0PM1PD0,1000PE");
    EXPECT_EQ(out.substr(out.size() - 8), ";PUPM2FP");
    const std::vector<PePoint> p = pe_points(out);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(std::vector<long>({p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y}),
              std::vector<long>({0, 0, 1000, 0, 1000, 1000}));
    EXPECT_NE(out.find("PE="), std::string::npos) << "the first point is absolute";
}

// A band through the hole of a square with a square hole gives the two
// side pieces; one above the hole gives one piece; one missing the
// polygon sends an empty definition.
TEST_F(HpfFill, BandClipOfASquareWithAHole) {
    const HpfPolygon holed = polygon({{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}},
                                      {{250, 250}, {250, 750}, {750, 750}, {750, 250}, {250, 250}}});
    // The hole spans 250 to 750 both ways. The band from 400 to 600 crosses it and leaves x from 0
    // to 250 and from 750 to 1000, whereas the band from 800 to 1000 passes above it and stays
    // whole.
    const struct {
        int32_t top, bottom;
        std::vector<std::vector<long>> boxes;  // x0, y0, x1, y1 of each piece, by x0
    } cases[] = {
        {600, 400, {{0, 400, 250, 600}, {750, 400, 1000, 600}}},
        {1000, 800, {{0, 800, 1000, 1000}}},
        {1200, 1100, {}},
    };
    for (const auto &c : cases) {
        clear();
        hpf_band_clip(c.top, c.bottom, holed);
        const Hpgl2Reading r = hpgl2_read(sent());
        // This holds for the band that misses the polygon too: it still yields one definition,
        // only with no rings in it.
        ASSERT_EQ(r.polygons.size(), 1u);
        const Hpgl2Polygon &p = r.polygons[0];
        EXPECT_TRUE(p.filled);
        std::vector<std::vector<long>> boxes;
        for (const auto &ring : p.rings) {
            long x0 = ring[0].first, x1 = x0, y0 = ring[0].second, y1 = y0;
            for (const auto &[x, y] : ring) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
            boxes.push_back({x0, y0, x1, y1});
            Hpgl2Polygon alone;
            alone.rings = {ring};
            // A ring whose area equals that of its bounding box fills the box, so this catches cut
            // corners that the four extremes alone would not show.
            EXPECT_DOUBLE_EQ(hpgl2_area(alone), double((x1 - x0) * (y1 - y0))) << "a rectangle";
        }
        // The pieces are sorted by their left edge, so the test does not depend on the order in
        // which the clipper sends them.
        std::sort(boxes.begin(), boxes.end());
        EXPECT_EQ(boxes, c.boxes) << c.top << " " << c.bottom;
    }
}

TEST_F(HpfFill, IntersectionLevels) {
    // Only a true crossing counts. The first pair are the diagonals of a 100 by 100 square, which
    // meet at y = 50. The level is compared only where a crossing is expected, as it has no use
    // otherwise.
    const struct {
        int32_t p[4], q[4];
        bool hit;
        int32_t level;
    } cases[] = {
        {{0, 0, 100, 100}, {0, 100, 100, 0}, true, 50},
        {{0, 0, 100, 100}, {100, 100, 200, 0}, false, 0},     // touching at a common end
        {{0, 0, 100, 100}, {10, 0, 110, 100}, false, 0},      // parallel
        {{0, 0, 100, 100}, {0, 50, 100, 50}, false, 0},       // Q horizontal
        {{0, 0, 10, 100}, {20, 0, 30, 100}, false, 0},        // x ranges apart
    };
    for (const auto &c : cases) {
        int32_t level = -1;
        EXPECT_EQ(hpf_intersect(c.p[0], c.p[1], c.p[2], c.p[3], c.q[0], c.q[1], c.q[2], c.q[3], &level), c.hit);
        if (c.hit) {
            EXPECT_EQ(level, c.level);
        }
    }
    // Two hourglasses side by side cross at the same level: kept once.
    HpfScratch scratch(base_);
    const HpfPolygon two = polygon({{{0, 0}, {100, 100}, {100, 0}, {0, 100}, {0, 0}},
                                    {{200, 0}, {300, 100}, {300, 0}, {200, 100}, {200, 0}}});
    // The crossings lie at (50, 50) and (250, 50). A level is a y value alone, so the two collapse
    // into one entry; kept twice, it would describe a band of no height.
    ASSERT_EQ(hpf_level_table(two, scratch), 1);
    EXPECT_EQ(read_all(scratch.reread(kHpfLevels), 1), std::vector<int32_t>{50});
}

TEST_F(HpfFill, TrapezoidBytes) {
    // The arguments are the crossings and kinds at the upper level, 1000, then those at the lower
    // level, 900. The outline runs along the top from left to right and back along the bottom from
    // right to left; the same direction twice would make the sides cross.
    hpf_trapezoids({100, 300}, {3, 3}, 1000, {120, 280}, {3, 3}, 900);
    std::string expected = "PE<=";
    const std::string out = sent();
    ASSERT_EQ(out.substr(0, 4), expected);
    const std::vector<PePoint> p = pe_points(out);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(std::vector<long>({p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y}),
              std::vector<long>({100, 1000, 300, 1000, 280, 900, 120, 900}));
    // The move to the first corner is sent before PM0. In polygon mode the pen position at that
    // moment is the first vertex, so only three corners follow inside the definition.
    EXPECT_NE(out.find(";PM0PE"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 8), ";PUPM2FP");
}

// The trapezoids of a triangle, and of an hourglass whose edges cross,
// cover their area exactly.
TEST_F(HpfFill, TrapezoidsCoverTheArea) {
    // The triangle has base and height 1000, so an area of 500000. The hourglass is two triangles
    // with a base of 1000 and a height of 500, 250000 each, which meet at the crossing.
    const struct {
        HpfPolygon shape;
        double area;
    } cases[] = {
        {polygon({{{0, 0}, {1000, 0}, {500, 1000}, {0, 0}}}), 500000},
        {polygon({{{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}, {0, 0}}}), 500000},
    };
    for (const auto &c : cases) {
        clear();
        HpfScratch scratch(base_);
        const int64_t n = hpf_level_table(c.shape, scratch);
        ASSERT_GE(n, 0);
        HpfLevelReader levels;
        levels.file = scratch.reread(kHpfLevels);
        // The reader holds the next level in current and the number still unread in left, so the
        // first level has to be read before the band is cut. A polygon without crossings skips
        // this and leaves the reader without a level.
        if (n > 0 && hpf_read_int(levels.file, &levels.current)) levels.left = n - 1;
        hpf_band_trapezoids(1000, 0, c.shape, levels);
        const Hpgl2Reading r = hpgl2_read(sent());
        double area = 0;
        for (const Hpgl2Polygon &p : r.polygons) {
            EXPECT_TRUE(p.filled);
            area += hpgl2_area(p);
        }
        EXPECT_DOUBLE_EQ(area, c.area);
        // The triangle needs no cut and is one trapezoid. The hourglass is cut at its crossing
        // level of 500 and has two pieces above and two below, so four definitions.
        EXPECT_EQ(r.polygons.size(), n > 0 ? 4u : 1u);
    }
}

// A flat polygon is sent as its ranges; touching ranges join.
TEST_F(HpfFill, FlatPolygon) {
    hpf_flat(polygon({{{100, 700}, {500, 700}, {100, 700}}}), 700);
    const std::string out = sent();
    const std::vector<PePoint> p = pe_points(out);
    ASSERT_EQ(p.size(), 2u);
    // The range from 100 to 500 is sent with its right end first. Two points are enough, because
    // the polygon has no height.
    EXPECT_EQ(std::vector<long>({p[0].x, p[1].x}), std::vector<long>({500, 100}));
    EXPECT_NE(out.find(";PUPAPM0PE="), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 8), ";PUPM2FP");
    clear();
    hpf_flat(polygon({{{100, 7}, {300, 7}, {100, 7}}, {{300, 7}, {600, 7}, {300, 7}}}), 7);
    // The ranges 100 to 300 and 300 to 600 share only the end point 300, yet they come out as the
    // single range from 600 to 100.
    const std::vector<PePoint> joined = pe_points(sent());
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(std::vector<long>({joined[0].x, joined[1].x}), std::vector<long>({600, 100}));
}

TEST_F(HpfFill, PruneDropsWhatLiesAboveTheLevel) {
    HpfPolygon p = polygon({{{0, 900}, {100, 900}, {100, 1000}, {0, 1000}, {0, 900}},   // wholly above
                            {{0, 0}, {100, 0}, {100, 600}, {50, 700}, {0, 600}, {0, 0}}});
    // The points at y = 600 lie above the level but must stay: the edges from (100, 0) to (100,
    // 600) and from (0, 600) to (0, 0) pass through 500, and a later band needs both ends to place
    // them. The tip at 700 has only neighbours above the level, and the first ring vanishes
    // together with its size entry.
    hpf_prune(p, 500);
    ASSERT_EQ(p.ring_sizes.size(), 1u);
    // The points below and the ones next to them; the tip above is dropped.
    EXPECT_EQ(p.x, (std::vector<int32_t>{0, 100, 100, 0, 0}));
    EXPECT_EQ(p.y, (std::vector<int32_t>{0, 0, 600, 600, 0}));
}

// A test polygon in centimetres. The rings lie one after the other in x and y, with their lengths
// in sizes, and their first point is not repeated at the end.
struct Shape {
    std::vector<float> x, y;
    std::vector<int> sizes;
};

// A star of 150 spikes with a square hole; and the self-crossing star
// {7/3}, its sides cut into 30 points each, whose edges cross at many
// levels (its middle is wound round three times: filled).
std::vector<Shape> fill_shapes() {
    Shape spiky, crossing;
    const int spikes = 150;
    // The 300 points alternate between radius 10 and radius 3 round (12, 12), so a band through
    // the star cuts many edges.
    for (int i = 0; i < 2 * spikes; ++i) {
        const double a = 2 * M_PI * i / (2 * spikes), r = i % 2 ? 3.0 : 10.0;
        spiky.x.push_back(float(12 + r * std::cos(a)));
        spiky.y.push_back(float(12 + r * std::sin(a)));
    }
    // The corners of the hole are about 1.41 from the centre, well within the inner radius of 3,
    // so the hole never touches the spikes.
    for (auto [hx, hy] : {std::pair{11.0f, 11.0f}, {11.0f, 13.0f}, {13.0f, 13.0f}, {13.0f, 11.0f}}) {
        spiky.x.push_back(hx);
        spiky.y.push_back(hy);
    }
    spiky.sizes = {2 * spikes, 4};
    for (int k = 0; k < 7; ++k) {
        // Going on by three corners of seven each time visits 0, 3, 6, 2, 5, 1, 4 and returns to
        // 0, one closed ring through all seven. The added 0.1 turns the star a little off the
        // axes.
        const double a0 = 2 * M_PI * (k * 3 % 7) / 7 + 0.1, a1 = 2 * M_PI * ((k + 1) * 3 % 7) / 7 + 0.1;
        for (int i = 0; i < 30; ++i) {
            // The parameter stops at 29/30, so a corner shared by two sides is entered once. Seven
            // sides of 30 points give the 210 set as the ring size below.
            const double t = i / 30.0;
            crossing.x.push_back(float(12 + 10 * ((1 - t) * std::cos(a0) + t * std::cos(a1))));
            crossing.y.push_back(float(12 + 10 * ((1 - t) * std::sin(a0) + t * std::sin(a1))));
        }
    }
    crossing.sizes = {210};
    return {spiky, crossing};
}

// The whole fill against the polygon itself: points well inside are
// filled, points well outside are not, however the bands were sent.
TEST_F(HpfFill, FillCoversWhatThePolygonCovers) {
    for (const Shape &shape : fill_shapes()) {
        int total = 0;
        for (int size : shape.sizes) total += size;
        std::vector<std::pair<double, double>> poly;
        for (int i = 0; i < total; ++i) poly.emplace_back(shape.x[size_t(i)] * 400.0, shape.y[size_t(i)] * 400.0);
        // An independent check for one point. It reports inside or outside by the even-odd rule
        // over all rings, which makes the hole count as empty, and stores the distance to the
        // nearest edge so that doubtful points can be left out.
        auto reference = [&](double px, double py, double *distance) {
            bool inside = false;
            double best = 1e30;
            int at = 0;
            for (int size : shape.sizes) {
                for (int k = 0; k < size; ++k) {
                    // The index wraps within its own ring, as the rings are not closed in the
                    // data. Wrapping over the whole array would join the star's last point to the
                    // hole.
                    const auto &a = poly[size_t(at + k)], &b = poly[size_t(at + (k + 1) % size)];
                    // An edge counts only if exactly one end is above the point. A vertex shared
                    // by two edges is thus not counted twice, and horizontal edges are skipped,
                    // which also keeps the division below from dividing by zero.
                    if ((a.second > py) != (b.second > py) &&
                        px < a.first + (py - a.second) / (b.second - a.second) * (b.first - a.first))
                        inside = !inside;
                    const double dx = b.first - a.first, dy = b.second - a.second;
                    double t = ((px - a.first) * dx + (py - a.second) * dy) / (dx * dx + dy * dy);
                    // Held between 0 and 1, the nearest place stays on the edge itself. A value of
                    // 1.3, for example, would lie beyond the far end, so the distance is taken to
                    // that end instead.
                    t = std::max(0.0, std::min(1.0, t));
                    best = std::min(best, std::hypot(px - a.first - t * dx, py - a.second - t * dy));
                }
                at += size;
            }
            *distance = best;
            return inside;
        };
        for (int limit : {100, 40, 6}) {  // mostly clipped bands, some trapezoids, all trapezoids
            clear();
            hpb_set_polygon_limit(limit);
            // A result of 1 means the polygon was filled; the refused case further down returns
            // -1. The scratch folder is passed in, so the check after the loop can see that it was
            // emptied.
            ASSERT_EQ(hpf_split_polygon(total, shape.x.data(), shape.y.data(), shape.sizes.data(),
                                        int(shape.sizes.size()), int(shape.sizes.size()), base_),
                      1);
            const Hpgl2Reading r = hpgl2_read(sent());
            EXPECT_GT(r.polygons.size(), 2u);
            for (const Hpgl2Polygon &p : r.polygons) {
                long points = 0;
                for (const auto &ring : p.rings) points += long(ring.size());
                // The bound is 104, 44 and 10 points for the three limits. The limit is raised to
                // at least 4 because a trapezoid needs four corners, and the further 4 leave room
                // for closing points.
                EXPECT_LE(points, std::max(limit, 4) + 4) << "no definition beyond the device's buffer";
            }
            int checked = 0, filled = 0;
            // The grid covers 9600 units, or 24 centimetres, and the shapes reach from 2 to 22, so
            // points beyond every side are tested too. The half-unit offset keeps the samples off
            // whole device coordinates.
            for (double px = 0.5; px < 9600; px += 97)
                for (double py = 0.5; py < 9600; py += 89) {
                    double distance;
                    const bool inside = reference(px, py, &distance);
                    // Corners are rounded to whole device units, so an edge may shift slightly.
                    // Within 3 units of an edge the two answers may rightly differ.
                    if (distance < 3) continue;
                    ++checked;
                    filled += inside;
                    ASSERT_EQ(hpgl2_filled_at(r, px, py), inside) << total << " " << limit << ": " << px << "," << py;
                }
            // Both counts must be large, or a grid lying wholly inside or wholly outside the shape
            // would prove nothing.
            EXPECT_GT(filled, 500);
            EXPECT_GT(checked - filled, 500);
            EXPECT_TRUE(entries(base_).empty()) << "scratch removed";
        }
    }
}

// A process not allowed files as large as the fill needs is refused with
// an "(E) " line instead of being ended by the system.
TEST_F(HpfFill, ScratchBeyondTheFileSizeLimitIsRefused) {
    std::vector<float> x, y;
    for (int i = 0; i < 2000; ++i) {
        const double a = 2 * M_PI * i / 2000;
        x.push_back(float(10 + 5 * std::cos(a)));
        y.push_back(float(10 + 5 * std::sin(a)));
    }
    const int sizes[1] = {2000};
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // back to its old value afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    capture();
    // The result and the messages are stored first and checked only after the old limit is back. A
    // failed ASSERT returns from the test at once and would leave the small limit in force for
    // every later test.
    const int result = hpf_split_polygon(2000, x.data(), y.data(), sizes, 1, 1, base_);
    const std::string said = messages();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(result, -1);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // message begins with the error mark.
    EXPECT_EQ(said.rfind("(E) ", 0), 0u) << said;
    EXPECT_EQ(sent(), "") << "nothing sent for a refused polygon";
    EXPECT_TRUE(entries(base_).empty());
}

}  // namespace

// Hatches of drawings ezdxf writes: pattern hatches with holes read with
// the hatch pattern file and drawn with its pattern, solid and mapped
// hatches, and hatched surfaces exported again as hatches.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

const char kPatternFile[] = "*ANSI31, ANSI Iron\r\n45, 0,0, 0,3.175\r\n*STRIPES, t\r\n0,0,0,0,5, 2,-1,0,-1\r\n\r\n";

// A square of 100 hatched with STRIPES at scale 2 with a hole from 30 to
// 70, a solid circle, a dimension of 25 and, with the given name, a
// pattern the mapping table knows.
const char kDrawing[] =
    "import ezdxf\n"
    "d = ezdxf.new('R2000')\n"
    "m = d.modelspace()\n"
    "h = m.add_hatch(color=3)\n"
    "h.set_pattern_fill('STRIPES', scale=2, angle=0, definition=[[0, (0, 0), (0, 10), [4, -2, 0.2, -2.2]]])\n"
    "h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True, flags=1)\n"
    "h.paths.add_polyline_path([(30, 30), (70, 30), (70, 70), (30, 70)], is_closed=True, flags=16)\n"
    "s = m.add_hatch(color=1)\n"
    "s.paths.add_edge_path().add_arc((150, 50), 30, 0, 360)\n"
    "m.add_linear_dim(base=(0, -20), p1=(0, 0), p2=(25, 0)).render()\n"
    "a = m.add_hatch(color=2)\n"
    "a.set_pattern_fill('ANSI31', scale=2, angle=45)\n"
    "a.paths.add_polyline_path([(200, 0), (260, 0), (230, 40)], is_closed=True)\n"
    "d.saveas('h.dxf')\n";

// The surfaces of a listing: (style word, point count, the attribute lines).
struct Surface {
    int style = 0;
    int points = 0;
    std::vector<int> words;
    std::string attributes;
};

}  // namespace

class DxfHatchImport : public DxfImportProgram {
protected:
    std::vector<Surface> surfaces(const std::string &name) const {
        std::vector<Surface> out;
        std::istringstream in(read(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        for (size_t k = 0; k + 1 < lines.size(); ++k) {
            if (lines[k] != "I1" || lines[k + 1] != "H") continue;
            // Header, count, normal, then each point (three reals and its word).
            Surface s;
            size_t at = k + 2;
            const int count = std::atoi(lines[at + 1].c_str() + 1);
            at += 5;
            for (int i = 0; i < count && at + 3 < lines.size(); ++i, at += 4)
                s.words.push_back(std::atoi(lines[at + 3].c_str() + 1));
            s.points = count;
            s.style = std::atoi(lines[at].c_str() + 1);
            for (size_t j = at + 2; j < lines.size() && !lines[j].empty() && lines[j][0] == 'X'; ++j)
                s.attributes += lines[j] + "\n";
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(DxfHatchImport, PatternSolidAndMappedHatchesBecomeSurfacesAndGoBack) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python(kDrawing);
    write("pat.pat", kPatternFile);
    write("hatch.tab", "ansi31 5 7 1.0 1.0 0.0 0\nANSI31 8 9 2.0 1.0 45.0 0\n");
    const std::string out = run_program(
        "ENVIRONMENT DWG_HATCH_FILE=pat.pat\n"
        "IMPORT h.dxf\n"
        "M2ASCII pattern\n"
        "EXPORT back.dxf\n"
        "ENVIRONMENT DWG_HATCH_FILE=\n"
        "ENVIRONMENT TABHATCH=hatch.tab\n"
        "IMPORT h.dxf\n"
        "M2ASCII mapped\n"
        "END\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file pattern.asc\n"
                   "The file version is R15 (2000)\nListing written to file mapped.asc\n");
    const std::vector<Surface> with_file = surfaces("pattern.asc");
    ASSERT_EQ(with_file.size(), 3u);
    // The square keeps its hole: the outline, a pen-up edge from its last
    // point into the hole, around the hole and back; hatch 1 and its
    // description.
    ASSERT_EQ(with_file[0].points, 10);
    ASSERT_EQ(with_file[0].words.size(), 10u);
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(with_file[0].words[k] == -1, k == 3 || k == 8) << k;
    EXPECT_EQ(with_file[0].style / 8, 1);
    EXPECT_NE(with_file[0].attributes.find("X2,1,7,STRIPES\n"), std::string::npos) << with_file[0].attributes;
    EXPECT_NE(with_file[0].attributes.find(",0.000000,2.000000,0.000000,0.000000\n"), std::string::npos)
        << with_file[0].attributes;
    EXPECT_EQ(with_file[1].style / 8, 0);  // solid: a fill colour, no hatch
    EXPECT_GT(with_file[1].points, 60);    // the circle's arc approximated
    EXPECT_EQ(with_file[1].attributes.find("X2,"), std::string::npos);
    // The ANSI31 triangle keeps the drawing's pattern origin (0, 0), from
    // its first point (200, 0) in the pattern's axes turned by 45 degrees.
    EXPECT_NE(with_file[2].attributes.find("X2,1,6,ANSI31\n"), std::string::npos);
    EXPECT_NE(with_file[2].attributes.find(",45.000000,2.000000,-141.421356,141.421356\n"), std::string::npos)
        << with_file[2].attributes;
    // Without the pattern file the mapping table gives ANSI31 at scale 2
    // and 45 degrees its hatch number 9.
    const std::vector<Surface> mapped = surfaces("mapped.asc");
    ASSERT_EQ(mapped.size(), 3u);
    EXPECT_EQ(mapped[2].style / 8, 9);
    EXPECT_EQ(mapped[0].attributes.find("X2,"), std::string::npos);

    python("import ezdxf\n"
           "d = ezdxf.readfile('back.dxf')\n"
           "r = []\n"
           "for e in d.modelspace().query('HATCH'):\n"
           "    r.append('%s %d %d %g' % (e.dxf.pattern_name, e.dxf.solid_fill, len(e.paths), e.dxf.pattern_scale))\n"
           "    if e.pattern:\n"
           "        l = e.pattern.lines[0]\n"
           "        r.append('%.3f %.3f %s' % (l.offset[0], l.offset[1], ' '.join('%.2f' % x for x in l.dash_length_items)))\n"
           "r += ['%g' % e.get_measurement() for e in d.modelspace().query('DIMENSION')]\n"
           "open('back.txt', 'w').write('\\n'.join(r))\n");
    EXPECT_EQ(read("back.txt"), "STRIPES 0 2 2\n0.000 10.000 4.00 -2.00 0.20 -2.20\nSOLID 1 1 1\nANSI31 0 1 2\n-6.350 0.000 \n25");
}

// Reads a 24-bit BMP the program wrote: width, height and the rows top
// down, three bytes a pixel.
static bool read_bmp(const std::string &bytes, int *w, int *h, std::vector<std::vector<int>> *lit) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    auto word = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    const uint32_t offset = word(10);
    *w = int(word(18));
    *h = int(word(22));
    const size_t stride = (size_t(*w) * 3 + 3) / 4 * 4;
    if (bytes.size() < offset + stride * size_t(*h)) return false;
    lit->assign(size_t(*h), std::vector<int>(size_t(*w), 0));
    for (int y = 0; y < *h; ++y)
        for (int x = 0; x < *w; ++x) {
            const size_t at = offset + stride * size_t(*h - 1 - y) + size_t(x) * 3;
            (*lit)[size_t(y)][size_t(x)] = bytes[at] || bytes[at + 1] || bytes[at + 2];
        }
    return true;
}

TEST_F(DxfHatchImport, ASquareHatchedWithStripesDrawsLinesTenApart) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "h = d.modelspace().add_hatch(color=3)\n"
           "h.set_pattern_fill('STRIPES', scale=2, definition=[[0, (0, 0), (0, 10), [4, -2, 0.2, -2.2]]])\n"
           "h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True)\n"
           "d.saveas('sq.dxf')\n");
    write("pat.pat", kPatternFile);
    run_program("ENVIRONMENT DWG_HATCH_FILE=pat.pat\nIMPORT sq.dxf\nFIT all\n"
                "PREVIEW file='sq.bmp', width=400, height=400\nEND\n");
    int w = 0, h = 0;
    std::vector<std::vector<int>> lit;
    ASSERT_TRUE(read_bmp(read("sq.bmp"), &w, &h, &lit));
    // Rows by their lit pixels: the outline's top and bottom are lit across,
    // the pattern's lines about two thirds across (dash 4 of every 8.4).
    std::vector<int> count(size_t(h), 0);
    int most = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) count[size_t(y)] += lit[size_t(y)][size_t(x)];
        most = std::max(most, count[size_t(y)]);
    }
    std::vector<double> edges, lines;
    for (int y = 0; y < h;) {
        if (count[size_t(y)] < most / 4) {
            ++y;
            continue;
        }
        // A band of neighbouring rows is one line.
        int end = y, peak = 0;
        double sum = 0, weight = 0;
        for (; end < h && count[size_t(end)] >= most / 4; ++end) {
            sum += end * double(count[size_t(end)]);
            weight += count[size_t(end)];
            peak = std::max(peak, count[size_t(end)]);
        }
        (peak > most * 9 / 10 ? edges : lines).push_back(sum / weight);
        y = end;
    }
    ASSERT_EQ(edges.size(), 2u);
    ASSERT_EQ(lines.size(), 9u);
    const double step = (edges[1] - edges[0]) / 10;  // 10 units in pixels
    for (size_t k = 0; k < lines.size(); ++k) EXPECT_NEAR(lines[k], edges[0] + step * double(k + 1), 1.5) << k;
}

TEST_F(DxfHatchImport, HiddenLinesLayANamedPatternOnlyWhereTheSurfaceIsSeen) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // The STRIPES square, and a face without edges above it from 20 to 60.
    python("import ezdxf\n"
           "for name, cover in (('open.dxf', False), ('covered.dxf', True)):\n"
           "    d = ezdxf.new('R2000')\n"
           "    h = d.modelspace().add_hatch(color=3)\n"
           "    h.set_pattern_fill('STRIPES', scale=2, definition=[[0, (0, 0), (0, 10), [4, -2, 0.2, -2.2]]])\n"
           "    h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True)\n"
           "    if cover:\n"
           "        d.modelspace().add_3dface([(20, 20, 10), (60, 20, 10), (60, 60, 10), (20, 60, 10)],\n"
           "                                  dxfattribs={'invisible': 15})\n"
           "    d.saveas(name)\n");
    write("pat.pat", kPatternFile);
    // Hatching off while the view is fitted: the window then holds only
    // what HIDE draws.
    for (const char *name : {"open", "covered"})
        run_program(std::string("HATCH off\nENVIRONMENT DWG_HATCH_FILE=pat.pat\nIMPORT ") + name +
                    ".dxf\nFIT all\nHATCH on\nHIDE alg\nPREVIEW file='" + name + ".bmp', width=400, height=400\nEND\n");
    // Lit pixels of the rows about a line of the pattern (model y) between
    // two model x, the square's outline giving the scale.
    auto lit_between = [&](const std::string &file, double y, double x_from, double x_to) {
        int w = 0, h = 0;
        std::vector<std::vector<int>> lit;
        if (!read_bmp(read(file), &w, &h, &lit)) return -1;
        int left = w, right = -1, top = h, bottom = -1;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (lit[size_t(r)][size_t(c)]) {
                    left = std::min(left, c), right = std::max(right, c);
                    top = std::min(top, r), bottom = std::max(bottom, r);
                }
        const int row = int(std::lround(bottom - y / 100 * (bottom - top)));
        const int c0 = int(left + x_from / 100 * (right - left)), c1 = int(left + x_to / 100 * (right - left));
        int count = 0;
        for (int r = std::max(0, row - 2); r <= std::min(h - 1, row + 2); ++r)
            for (int c = c0; c <= c1; ++c) count += lit[size_t(r)][size_t(c)];
        return count;
    };
    EXPECT_GT(lit_between("open.bmp", 40, 25, 55), 5);
    EXPECT_EQ(lit_between("covered.bmp", 40, 25, 55), 0);
    EXPECT_GT(lit_between("covered.bmp", 40, 65, 95), 5);
    EXPECT_GT(lit_between("covered.bmp", 80, 25, 55), 5);
}

TEST_F(DxfHatchImport, TheHatchTraceShowsEveryLineSetAndLine) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "h = d.modelspace().add_hatch(color=3)\n"
           "h.set_pattern_fill('STRIPES', scale=2, definition=[[0, (0, 0), (0, 10), [4, -2, 0.2, -2.2]]])\n"
           "h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True)\n"
           "d.saveas('sq.dxf')\n");
    write("pat.pat", kPatternFile);
    const std::string quiet = run_program("ENVIRONMENT DWG_HATCH_FILE=pat.pat\nIMPORT sq.dxf\nFIT all\nEND\n");
    EXPECT_EQ(quiet.find("STARTING"), std::string::npos);
    const std::string out =
        run_program("ENVIRONMENT DWG_HATCH_FILE=pat.pat\nENVIRONMENT DEBUG_SYMB_HATCH=yes\nIMPORT sq.dxf\nFIT all\nEND\n");
    auto count = [&](const std::string &what) {
        int n = 0;
        for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
        return n;
    };
    const int draws = count("************** STARTING. ANGLE=[0.000000] - PT1=[0.000000,0.000000,0.000000] - "
                            "PT2=[1.000000,0.000000,0.000000] \n>>>>>>         DIRX=[1.000000,0.000000,0.000000] - "
                            "DIRY=[-0.000000,1.000000,0.000000] \n>>>>>> ISEPN,nrsepn=[0,1] - 2_VALS=[10.000000,0.000000] - "
                            "FIRSTSEGLEN,TOTLENSEG=[4.000000,8.400000] \n");
    ASSERT_GE(draws, 1) << out.substr(0, 2000);
    // Nine lines (10 to 90) each time the square is drawn, each one stroke.
    EXPECT_EQ(count("Looking x INTERCEPTS FOR: Y=["), 9 * draws);
    EXPECT_EQ(count("Looking x INTERCEPTS FOR: Y=[50.000000] - YMAX=[100.000000] \n"), draws);
    EXPECT_EQ(count("## INITIAL_XH,XH=["), 18 * draws);
}

// A boundary whose closing segment is an arc (a bulge on the last point)
// becomes an outline without a repeated point: the arc's points run up to
// the first point of the loop but do not repeat it, and no two points in a
// row coincide, round the loop.
TEST_F(DxfHatchImport, ABulgedClosingSegmentAddsNoRepeatedPoint) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "h = m.add_hatch(color=3)\n"
           "h.paths.add_polyline_path([(0, 0, 0), (100, 0, 0), (100, 50, 0), (0, 50, 1)], is_closed=True)\n"
           "d.saveas('b.dxf')\n");
    run_program("IMPORT b.dxf\nM2ASCII bulged\nEND\n");
    std::istringstream in(read("bulged.asc"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::array<double, 2>> points;
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
        if (lines[k] != "I1" || lines[k + 1] != "H") continue;
        const int count = std::atoi(lines[k + 3].c_str() + 1);
        for (int i = 0; i < count && k + 7 + 4 * i + 1 < lines.size(); ++i)
            points.push_back({std::atof(lines[k + 7 + 4 * i].c_str() + 1), std::atof(lines[k + 8 + 4 * i].c_str() + 1)});
        break;
    }
    // The three straight sides and the half circle of radius 25 bulging
    // out to x = -25.
    ASSERT_GT(points.size(), 10u);
    double leftmost = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        const auto &p = points[k], &q = points[(k + 1) % points.size()];
        EXPECT_GT(std::hypot(q[0] - p[0], q[1] - p[1]), 1e-6) << "points " << k << " and " << (k + 1) % points.size();
        leftmost = std::min(leftmost, p[0]);
    }
    EXPECT_NEAR(leftmost, -25, 0.5);
}

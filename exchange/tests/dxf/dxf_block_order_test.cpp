// Drawings written by ezdxf whose blocks place blocks defined after them,
// and polylines that start with an arc, read by IMPORT in velko-occ -alpha
// and looked at through the item list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

// The points of a vector series' values (layer, count, flag, then pen and
// point per vertex).
std::vector<std::vector<double>> series_points(const ListedItem &i) {
    std::vector<std::vector<double>> points;
    if (i.values.size() < 3) return points;
    const size_t n = static_cast<size_t>(i.values[1]);
    for (size_t k = 0; k < n && 3 + 4 * k + 3 <= i.values.size(); ++k)
        points.push_back({i.values[3 + 4 * k], i.values[4 + 4 * k], i.values[5 + 4 * k]});
    return points;
}

TEST_F(DxfImportProgram, ExpandedBlocksPlaceBlocksDefinedAfterThemWhateverTheOrder) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // OUTER comes first in the file and places INNER, which places CORE:
    // the file holds them in the order OUTER, INNER, CORE, and once the
    // other way round.
    const char *orders[] = {"['OUTER', 'INNER', 'CORE']", "['CORE', 'INNER', 'OUTER']"};
    for (const char *order : orders) {
        python(std::string("import ezdxf\n"
                           "d = ezdxf.new('R2000')\n"
                           "for name in ") + order + ":\n"
                           "    d.blocks.new(name)\n"
                           "d.blocks.get('OUTER').add_line((0, 0), (1, 0))\n"
                           "d.blocks.get('OUTER').add_blockref('INNER', (5, 0))\n"
                           "d.blocks.get('INNER').add_line((0, 0), (0, 1))\n"
                           "d.blocks.get('INNER').add_blockref('CORE', (0, 7))\n"
                           "d.blocks.get('CORE').add_line((0, 0), (2, 2))\n"
                           "d.modelspace().add_blockref('OUTER', (100, 0))\n"
                           "d.saveas('b.dxf')\n");
        const std::string out = run_program("ENVIRONMENT DXF_EXPAND=yes\nIMPORT b.dxf\nM2ASCII flat\nEND\n");
        EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file flat.asc\n") << order;
        std::vector<std::vector<std::vector<double>>> lines;
        for (const ListedItem &i : items("flat.asc")) {
            EXPECT_EQ(i.type, 3) << order;
            lines.push_back(series_points(i));
        }
        const std::vector<std::vector<std::vector<double>>> want = {
            {{100, 0, 0}, {101, 0, 0}}, {{105, 0, 0}, {105, 1, 0}}, {{105, 7, 0}, {107, 9, 0}}};
        EXPECT_EQ(lines, want) << order;
    }
}

TEST_F(DxfImportProgram, APolylineStartingWithAnArcHasNoRunOfItsFirstVertex) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "m.add_lwpolyline([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0), (10, 10, 0, 0, 0)], format='xyseb')\n"
           "m.add_lwpolyline([(0, 20, 0, 0, 0), (10, 20, 0, 0, 1), (10, 30, 0, 0, 0), (0, 30, 0, 0, 0)],"
           " format='xyseb')\n"
           "d.saveas('p.dxf')\n");
    run_program("IMPORT p.dxf\nM2ASCII p\nEND\n");
    const std::vector<ListedItem> list = items("p.asc");
    std::vector<int> types;
    for (const ListedItem &i : list) types.push_back(i.type);
    // The first: the half circle, then (10,0)-(10,10). The second: the run
    // up to its arc, the arc, the run after it.
    EXPECT_EQ(types, (std::vector<int>{11, 3, 3, 11, 3}));
    ASSERT_EQ(list.size(), 5u);
    EXPECT_NEAR(list[0].values[10], 5, 1e-5);  // radius
    EXPECT_EQ(series_points(list[1]), (std::vector<std::vector<double>>{{10, 0, 0}, {10, 10, 0}}));
    EXPECT_EQ(series_points(list[2]), (std::vector<std::vector<double>>{{0, 20, 0}, {10, 20, 0}}));
    EXPECT_EQ(series_points(list[4]), (std::vector<std::vector<double>>{{10, 30, 0}, {0, 30, 0}}));
}

TEST_F(DxfImportProgram, UnequalScalesMakeTheBlocksCirclesEllipsesExpandedNowOrLater) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "b = d.blocks.new('RING')\n"
           "b.add_circle((0, 0), 0.5)\n"
           "b.add_arc((0, 0), 0.5, 0, 90)\n"
           "b.add_line((0, 0), (1, 1))\n"
           "m = d.modelspace()\n"
           "m.add_blockref('RING', (0, 0), dxfattribs={'xscale': 2, 'yscale': 3})\n"
           "m.add_blockref('RING', (10, 0))\n"
           "d.saveas('r.dxf')\n");
    const char *runs[] = {"ENVIRONMENT DXF_EXPAND=yes\nIMPORT r.dxf\n", "IMPORT r.dxf\nPARTITION i=10\nEXPAND\n"};
    for (const char *run : runs) {
        run_program(std::string(run) + "M2ASCII r\nEND\n");
        const std::vector<ListedItem> list = items("r.asc");
        std::vector<int> types;
        for (const ListedItem &i : list) types.push_back(i.type);
        // Scaled by 2 and 3: the circle and the arc as series along their
        // ellipses, the line; placed as drawn: two arcs and the line.
        ASSERT_EQ(types, (std::vector<int>{3, 3, 3, 11, 11, 3})) << run;
        const std::vector<std::vector<double>> circle = series_points(list[0]), arc = series_points(list[1]);
        EXPECT_GE(circle.size(), 33u) << run;
        double lowest = 0, highest = 0;
        for (const std::vector<std::vector<double>> *s : {&circle, &arc})
            for (const std::vector<double> &p : *s) {
                EXPECT_NEAR(p[0] * p[0] + p[1] * p[1] / 2.25, 1, 1e-5) << run << " " << p[0] << " " << p[1];
                lowest = std::min(lowest, p[1]);
                highest = std::max(highest, p[1]);
            }
        EXPECT_NEAR(lowest, -1.5, 1e-5) << run;
        EXPECT_NEAR(highest, 1.5, 1e-5) << run;
        ASSERT_FALSE(arc.empty());
        EXPECT_NEAR(arc.front()[0], 1, 1e-6) << run;
        EXPECT_NEAR(arc.back()[1], 1.5, 1e-6) << run;
        EXPECT_EQ(series_points(list[2]), (std::vector<std::vector<double>>{{0, 0, 0}, {2, 3, 0}})) << run;
        EXPECT_NEAR(list[3].values[10], 0.5, 1e-9) << run;  // the arcs placed as drawn keep their radius
    }
}

// A block placed within a block that is placed with unequal scales takes
// those scales too: its circle is a series along the ellipse, expanded at
// import or by EXPAND later (a second EXPAND finds nothing more to lay out).
TEST_F(DxfImportProgram, UnequalScalesReachTheCirclesOfNestedBlocks) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "b = d.blocks.new('RING')\n"
           "b.add_circle((0, 0), 0.5)\n"
           "b.add_line((0, 0), (1, 1))\n"
           "o = d.blocks.new('OUTER')\n"
           "o.add_blockref('RING', (1, 0))\n"
           "d.modelspace().add_blockref('OUTER', (10, 0), dxfattribs={'xscale': 2, 'yscale': 3})\n"
           "d.saveas('n.dxf')\n");
    const char *runs[] = {"ENVIRONMENT DXF_EXPAND=yes\nIMPORT n.dxf\n",
                          "IMPORT n.dxf\nPARTITION i=10\nEXPAND\nPARTITION i=10\nEXPAND\n"};
    for (const char *run : runs) {
        run_program(std::string(run) + "M2ASCII n\nEND\n");
        const std::vector<ListedItem> list = items("n.asc");
        std::vector<std::vector<double>> ellipse, line;
        int others = 0;
        for (const ListedItem &i : list) {
            const std::vector<std::vector<double>> p = i.type == 3 ? series_points(i) : std::vector<std::vector<double>>();
            if (p.size() > 2) ellipse = p;
            else if (p.size() == 2) line = p;
            else ++others;
        }
        EXPECT_EQ(others, 0) << run;
        ASSERT_GE(ellipse.size(), 33u) << run;
        for (const std::vector<double> &p : ellipse)
            EXPECT_NEAR((p[0] - 12) * (p[0] - 12) + p[1] * p[1] / 2.25, 1, 1e-5) << run << " " << p[0] << " " << p[1];
        EXPECT_EQ(line, (std::vector<std::vector<double>>{{12, 0, 0}, {14, 3, 0}})) << run;
    }
}

}  // namespace

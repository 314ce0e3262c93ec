// Drawings ezdxf writes, read by IMPORT: triangles united into
// quadrilaterals, attribute definitions, the layers shown again, a
// dimension's own dimension variables and the dimension layout variant.
#include "exchange/tests/dwg/dxf_program_fixture.h"

namespace {

// The point count of every surface of an item list.
std::vector<int> surface_sizes(const std::string &listing) {
    std::istringstream in(listing);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<int> sizes;
    for (size_t k = 0; k + 3 < lines.size(); ++k)
        if (lines[k] == "I1" && lines[k + 1] == "H") sizes.push_back(std::atoi(lines[k + 3].c_str() + 1));
    return sizes;
}

}  // namespace

TEST_F(DxfImportProgram, TrianglesWithAHiddenCommonEdgeUniteIntoQuadrilaterals) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // Pairs of triangles over squares of 10: hidden diagonal (joined), a
    // drawn diagonal, the second on the same side of the diagonal
    // (overlapping), one tilted out of the plane, and a lone triangle.
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "def pair(x, drawn=False, apex=(0, 10), z=0):\n"
           "    m.add_3dface([(x, 0, 0), (x + 10, 0, 0), (x + 10, 10, 0), (x + 10, 10, 0)], dxfattribs={'invisible': 0 if drawn else 8})\n"
           "    m.add_3dface([(x, 0, 0), (x + 10, 10, 0), (x + apex[0], apex[1], z), (x + apex[0], apex[1], z)], dxfattribs={'invisible': 0 if drawn else 1})\n"
           "pair(0)\n"
           "pair(20, drawn=True)\n"
           "pair(40, apex=(5, 2))\n"
           "pair(60, z=5)\n"
           "m.add_3dface([(80, 0, 0), (90, 0, 0), (90, 10, 0), (90, 10, 0)])\n"
           "d.saveas('mesh.dxf')\n");
    run_program("IMPORT mesh.dxf\nM2ASCII apart\n"
                "ENVIRONMENT DWG_UNITE_3DFACES=yes\nIMPORT mesh.dxf\nM2ASCII united\nEND\n");
    EXPECT_EQ(surface_sizes(read("apart.asc")), std::vector<int>(9, 3));
    std::vector<int> united = surface_sizes(read("united.asc"));
    std::sort(united.begin(), united.end());
    EXPECT_EQ(united, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 4}));
    // The quadrilateral runs round the square with its four edges drawn.
    const std::vector<ListedItem> list = items("united.asc");
    bool found = false;
    for (const ListedItem &i : list) {
        if (i.type != 1 || i.values.size() < 2 || i.values[1] != 4) continue;
        found = true;
        std::ostringstream seen;
        for (double v : i.values) seen << v << ' ';
        for (const char *corner : {"0 0 0", "10 0 0", "10 10 0", "0 10 0"})
            EXPECT_NE(seen.str().find(corner), std::string::npos) << corner << ": " << seen.str();
    }
    EXPECT_TRUE(found);
}

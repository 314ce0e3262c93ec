// Drawings ezdxf writes, read by IMPORT: triangles united into
// quadrilaterals, attribute definitions, the layers shown again, a
// dimension's own dimension variables and the dimension layout variant.
#include "exchange/tests/dxf/dxf_program_fixture.h"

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

TEST_F(DxfImportProgram, ConstantAttributeDefinitionsShowTheirValueTheOthersTheReferencesOwn) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "b = d.blocks.new('DOOR')\n"
           "b.add_line((0, 0), (1, 0))\n"
           "b.add_attdef('FIX', (0, 1), dxfattribs={'flags': 2, 'height': 1}).dxf.text = 'FIXED'\n"
           "b.add_attdef('HID', (0, 3), dxfattribs={'flags': 3, 'height': 1}).dxf.text = 'HIDDEN'\n"
           "b.add_attdef('NUM', (0, 2), dxfattribs={'height': 1}).dxf.text = 'DEFAULT'\n"
           "d.modelspace().add_blockref('DOOR', (10, 0)).add_attrib('NUM', 'VALUE', (10, 2))\n"
           "d.saveas('a.dxf')\n");
    run_program("ENVIRONMENT DXF_EXPAND=yes\nIMPORT a.dxf\nM2ASCII x\nEND\n");
    const std::string listing = read("x.asc");
    EXPECT_NE(listing.find(",FIXED"), std::string::npos) << listing;
    EXPECT_NE(listing.find(",VALUE"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("DEFAULT"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("HIDDEN"), std::string::npos) << listing;
}

TEST_F(DxfImportProgram, LayersHiddenBeforeAnImportAreShownAgain) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "d.modelspace().add_line((0, 0), (100, 100), dxfattribs={'layer': 'WALLS'})\n"
           "d.saveas('a.dxf')\n");
    write("layers.tab", "12 WALLS\n");
    const std::string out = run_program("ENVIRONMENT TABLAYER=layers.tab\nIGNORE 12\nKOLVAR on\n"
                                        "print(Fragment.getStatus(12))\nkolvar pau\nIMPORT a.dxf\nKOLVAR sta\n"
                                        "print(Fragment.getStatus(12))\nkolvar off\nEND\n");
    EXPECT_EQ(out, "(0, 1)\nThe file version is R15 (2000)\n(1, 1)\n");
}

namespace {

// The values of the dimension items of a listing (see ListedItem): 3 and
// 5 the arrow codes, 4 and 6 their sizes, 7-12 the dimension line, 13-24
// the two extension lines, 25 the pen word, 26-28 the text position.
std::vector<std::vector<double>> dimensions(const std::vector<ListedItem> &list) {
    std::vector<std::vector<double>> out;
    for (const ListedItem &i : list)
        if (i.type == 16 && i.values.size() > 28) out.push_back(i.values);
    return out;
}

}  // namespace

TEST_F(DxfImportProgram, ADimensionsOwnVariablesOverrideItsStyle) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "d.dimstyles.new('VELKO_DIMSTYLE', dxfattribs={'dimasz': 2.5, 'dimtxt': 2.5})\n"
           "m.add_linear_dim(base=(0, -20), p1=(0, 0), p2=(25, 0), dimstyle='VELKO_DIMSTYLE').render()\n"
           "m.add_linear_dim(base=(0, -40), p1=(0, 0), p2=(25, 0), dimstyle='VELKO_DIMSTYLE',\n"
           "                 override={'dimasz': 3, 'dimse1': 1}).render()\n"
           "d.saveas('a.dxf')\n");
    run_program("IMPORT a.dxf\nM2ASCII x\nEND\n");
    const std::vector<std::vector<double>> d = dimensions(items("x.asc"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0][4], 2.5);
    EXPECT_EQ(d[1][4], 3.0);
    EXPECT_EQ(d[1][6], 3.0);
    // The style draws the first extension line; the dimension suppresses it.
    EXPECT_NE(std::vector<double>(d[0].begin() + 13, d[0].begin() + 16),
              std::vector<double>(d[0].begin() + 16, d[0].begin() + 19));
    EXPECT_EQ(std::vector<double>(d[1].begin() + 13, d[1].begin() + 16),
              std::vector<double>(d[1].begin() + 16, d[1].begin() + 19));
}

TEST_F(DxfImportProgram, TheDimensionLayoutVariantCentresTextsAndTurnsArrowsForTextsOutside) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // The drawing's own style (gap 0.625, text 2.5): a text over the
    // middle, one moved beyond the line's end, one off the middle.
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "m.add_linear_dim(base=(0, -20), p1=(0, 0), p2=(25, 0), location=(12.5, -17)).render()\n"
           "m.add_linear_dim(base=(0, -40), p1=(0, 0), p2=(25, 0), location=(40, -38)).render()\n"
           "m.add_linear_dim(base=(0, -60), p1=(0, 0), p2=(25, 0), location=(5, -57)).render()\n"
           "d.saveas('a.dxf')\n");
    run_program("IMPORT a.dxf\nM2ASCII plain\nENVIRONMENT PATCH4148=yes\nIMPORT a.dxf\nM2ASCII variant\nEND\n");
    const std::vector<std::vector<double>> plain = dimensions(items("plain.asc"));
    const std::vector<std::vector<double>> variant = dimensions(items("variant.asc"));
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(variant.size(), 3u);
    // Over the middle with another gap than this system's: the text goes
    // to the middle of the dimension line.
    EXPECT_NEAR(plain[0][27], -17.0, 1.0);
    EXPECT_EQ(std::vector<double>(variant[0].begin() + 26, variant[0].begin() + 29), (std::vector<double>{12.5, -20, 0}));
    EXPECT_EQ(variant[0][3], 17.0);
    // Beyond the end: the text stays, the arrows turn (code 24).
    EXPECT_EQ(variant[1][26], plain[1][26]);
    EXPECT_GT(variant[1][26], 30.0);
    EXPECT_EQ(plain[1][3], 17.0);
    EXPECT_EQ(variant[1][3], 24.0);
    EXPECT_EQ(variant[1][5], 24.0);
    // Off the middle: it stays where the drawing put it.
    EXPECT_EQ(std::vector<double>(variant[2].begin() + 26, variant[2].begin() + 29),
              std::vector<double>(plain[2].begin() + 26, plain[2].begin() + 29));
    EXPECT_LT(variant[2][26], 10.0);
    EXPECT_EQ(variant[2][3], 17.0);
}

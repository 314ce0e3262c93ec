// Blocks, block references with their attributes, splines and the scan
// mode of the DXF import, on drawings ezdxf writes.
#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

bool exists(const std::string &path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

// Layers 0, WALLS (off and locked) and DOORS, linetypes Continuous and DASHED.
const char kScanDrawing[] =
    "import ezdxf\n"
    "d = ezdxf.new('R2000')\n"
    "d.layers.remove('Defpoints')\n"
    "w = d.layers.new('WALLS')\n"
    "w.off()\n"
    "w.lock()\n"
    "d.layers.new('DOORS')\n"
    "d.linetypes.new('DASHED', dxfattribs={'description': 'Dashed', 'pattern': [0.75, 0.5, -0.25]})\n"
    "d.modelspace().add_line((0, 0), (1, 0))\n"
    "d.saveas('scan.dxf')\n";

TEST_F(DxfImportProgram, TheScanListsLayersAndLinetypesAndLeavesTheModel) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python(kScanDrawing);
    const std::string out = run_program(
        "LINES;A (0,0,0),(0,0,9);;\n"
        "ENVIRONMENT DWG_SCAN_MODE=yes\n"
        "ENVIRONMENT SCANLAYER=layers.txt\n"
        "ENVIRONMENT SCANLINETYPE=types.txt\n"
        "ENVIRONMENT DWG_NEW_SCANLAYER=yes\n"
        "ENVIRONMENT DWG_TABDASH_NEW_FORMAT=yes\n"
        "IMPORT scan.dxf\n"
        "COUNT\n"
        "ENVIRONMENT DWG_NEW_SCANLAYER=no\n"
        "ENVIRONMENT DWG_TABDASH_NEW_FORMAT=no\n"
        "ENVIRONMENT SCANLAYER=short.txt\n"
        "ENVIRONMENT SCANLINETYPE=names.txt\n"
        "IMPORT scan.dxf\n"
        "ENVIRONMENT SCANLAYER=nofolder/x.txt\n"
        "IMPORT scan.dxf\n"
        "TELL ENV(DWG_ERROR)\n"
        "END\n");
    EXPECT_EQ(out, " 1 items found\nSCAN mode : error in opening the file\n0007 Scan layers file not found\n");
    EXPECT_EQ(read("layers.txt"),
              "0 0 ON THAWED VPTHAWED UNLOCKED\n1 WALLS OFF THAWED VPTHAWED LOCKED\n"
              "2 DOORS ON THAWED VPTHAWED UNLOCKED\n");
    EXPECT_EQ(read("types.txt"), "0 Continuous 1.0 0.0 0.0 0.0 0.0 0.0 \n1 DASHED 0.500000 0.250000\n");
    EXPECT_EQ(read("short.txt"), "0 0\n1 WALLS\n2 DOORS\n");
    EXPECT_EQ(read("names.txt"), "0 Continuous\n1 DASHED\n");
}

// Layer 0's own states are read as any layer's.
TEST_F(DxfImportProgram, LayerZerosStatesAreListedAsTheDrawingHasThem) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R12')\n"
           "z = d.layers.get('0')\n"
           "z.freeze()\n"
           "z.lock()\n"
           "d.saveas('z.dxf')\n");
    run_program(
        "ENVIRONMENT DWG_SCAN_MODE=yes\nENVIRONMENT SCANLAYER=z.txt\nENVIRONMENT DWG_NEW_SCANLAYER=yes\n"
        "IMPORT z.dxf\nEND\n");
    const std::string list = read("z.txt");
    EXPECT_EQ(list.substr(0, list.find('\n') + 1), "0 0 ON FROZEN VPTHAWED LOCKED\n");
}

// DOOR (base point (1,1), two lines) placed twice, the second turned by 90
// degrees and carrying an attribute; blocks whose names would leave the
// folder or meet in one file name; a block of nothing convertible; OUTER,
// which places DOOR itself. "../x" is written in after ezdxf, which
// refuses the name.
const char kBlocks[] =
    "import ezdxf\n"
    "d = ezdxf.new('R2000')\n"
    "b = d.blocks.new('DOOR', base_point=(1, 1))\n"
    "b.add_line((1, 1), (3, 1))\n"
    "b.add_line((1, 1), (1, 4))\n"
    "long = 'N' * 32\n"
    "for n in ['QQQQ', 'A_B', 'A-B', long + 'A', long + 'B']:\n"
    "    d.blocks.new(n).add_line((0, 0), (1, 0))\n"
    "d.blocks.new('EMPTY').add_ray((0, 0), (1, 0))\n"
    "d.blocks.new('OUTER').add_blockref('DOOR', (1, 1))\n"
    "m = d.modelspace()\n"
    "m.add_blockref('DOOR', (10, 0))\n"
    "r = m.add_blockref('DOOR', (20, 5), dxfattribs={'rotation': 90})\n"
    "r.add_attrib('TAG', 'D2', (20, 3), dxfattribs={'height': 0.5})\n"
    "for n in ['QQQQ', 'A_B', 'A-B', long + 'A', long + 'B', 'EMPTY']:\n"
    "    m.add_blockref(n, (0, 0))\n"
    "m.add_blockref('OUTER', (0, 30))\n"
    "d.saveas('b.dxf')\n"
    "t = open('b.dxf').read().replace('\\nQQQQ\\n', '\\n../x\\n')\n"
    "open('b.dxf', 'w').write(t)\n";

// The file names a listing's submodel items refer to ("U8,DOOR.MOD").
std::vector<std::string> submodel_files(const std::string &listing) {
    std::vector<std::string> names;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 1 && line[0] == 'U') names.push_back(line.substr(line.find(',') + 1));
    return names;
}

std::vector<std::string> model_files(const std::string &dir) {
    std::vector<std::string> names;
    const std::string command = "cd '" + dir + "' && ls *.mod *.MOD 2>/dev/null | sort -f";
    FILE *p = popen(command.c_str(), "r");
    char line[512];
    while (p && std::fgets(line, sizeof line, p)) names.push_back(std::string(line, std::strcspn(line, "\n")));
    if (p) pclose(p);
    return names;
}

TEST_F(DxfImportProgram, BlocksBecomeModelFilesAndInsertsSubmodelsWithTheirAttributes) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python(kBlocks);
    const bool outside_before = exists(dir_ + "/../x.MOD") || exists(dir_ + "/../x.mod");
    const std::string out = run_program(
        "IMPORT b.dxf\n"
        "M2ASCII refs\n"
        "TELL ENV(B__DOOR.MOD)\n"
        "TELL ENV(B__EMPTY.MOD)\n"
        "EXPORT back.dxf\n"
        "END\n");
    // The export's own note on OUTER, which places a block itself.
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file refs.asc\nOK\nSKIP\n"
                   "NOT SUPPORTED : entity 10 inside submodels not converted!\n"
                   "WARNING : entity 10 not converted if inside a submodel!\n");
    // Exported again, the references are inserts of the blocks, turned as they came.
    python("import ezdxf\n"
           "d = ezdxf.readfile('back.dxf')\n"
           "r = [e for e in d.modelspace() if e.dxftype() == 'INSERT' and e.dxf.name == 'DOOR']\n"
           "open('back.txt', 'w').write(' '.join('%g,%g,%g' % (e.dxf.insert.x, e.dxf.insert.y, e.dxf.rotation + 0.0)"
           " for e in r) + ' ' + str(len(d.blocks.get('DOOR'))))\n");
    EXPECT_EQ(read("back.txt"), "10,0,0 20,5,90 2");
    // One file per block that held items, all in the folder: the two that
    // meet as "A-B" and the two alike in 32 characters keep files apart.
    // The file layer folds names without a lower-case letter to lower case.
    const std::string n32(32, 'N'), n32l(32, 'n');
    EXPECT_EQ(model_files(dir_), (std::vector<std::string>{"a-b-2.mod", "a-b.mod", "door.mod", n32l + "a.mod",
                                                          n32l + "b.mod", "outer.mod", "x.MOD"}));
    EXPECT_FALSE(!outside_before && (exists(dir_ + "/../x.MOD") || exists(dir_ + "/../x.mod")));
    EXPECT_EQ(submodel_files(read("refs.asc")),
              (std::vector<std::string>{"DOOR.MOD", "DOOR.MOD", "x.MOD", "A-B.MOD", "A-B-2.MOD", n32 + "A.MOD",
                                        n32 + "B.MOD", "OUTER.MOD"}));
    // The references at their insertion points; the attribute joined to
    // the second (a negative type) at its own point; EMPTY places nothing.
    const std::vector<ListedItem> list = items("refs.asc");
    ASSERT_EQ(list.size(), 9u);
    const double at[][3] = {{10, 0, 0}, {20, 5, 0}, {20, 3, 0}, {0, 0, 0}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(list[k].type, k == 2 ? -15 : 10) << k;
        for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(list[k].values[1 + c], at[k][c], 1e-9) << k;
    }
}

// Expanded, the references are the blocks' items in place: turned
// counter-clockwise, moved by the base point, nested blocks too; the
// attribute stands alone.
TEST_F(DxfImportProgram, ExpandedReferencesPlaceTheBlocksItemsAndNestedBlocks) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python(kBlocks);
    const std::string out = run_program(
        "ENVIRONMENT DXF_EXPAND=yes\n"
        "IMPORT b.dxf\n"
        "M2ASCII flat\n"
        "END\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file flat.asc\n");
    std::vector<std::vector<double>> lines;
    int texts = 0;
    for (const ListedItem &i : items("flat.asc")) {
        EXPECT_GT(i.type, 0);
        if (i.type == 15) ++texts;
        if (i.type == 3)
            lines.push_back({i.values[3], i.values[4], i.values[7], i.values[8]});
    }
    EXPECT_EQ(texts, 1);
    // DOOR at (10,0); turned at (20,5); the five one-line blocks at the
    // origin; DOOR inside OUTER at (1,1) less OUTER's base, placed at (0,30).
    const std::vector<std::vector<double>> want = {
        {10, 0, 12, 0}, {10, 0, 10, 3}, {20, 5, 20, 7}, {20, 5, 17, 5}, {0, 0, 1, 0}, {0, 0, 1, 0},
        {0, 0, 1, 0},   {0, 0, 1, 0},   {0, 0, 1, 0},   {1, 31, 3, 31}, {1, 31, 1, 34}};
    ASSERT_EQ(lines.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k)
        for (size_t c = 0; c < 4; ++c) EXPECT_NEAR(lines[k][c], want[k][c], 1e-9) << k << " " << c;
}

// Splines follow the drawing's own curve: a quadratic through its control
// points (knots clamped), a rational quarter circle that keeps its weights,
// and a curve given by fit points alone, which passes through them.
TEST_F(DxfImportProgram, SplinesFollowTheirKnotsWeightsAndFitPoints) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "m.add_open_spline([(0, 0), (5, 10), (10, 0)], degree=2)\n"
           "m.add_rational_spline([(1, 0), (1, 1), (0, 1)], [1, 0.5 ** 0.5, 1], degree=2)\n"
           "s = m.add_spline(fit_points=[(0, 20), (5, 25), (10, 20), (15, 22)])\n"
           "d.saveas('s.dxf')\n");
    const std::string out = run_program(
        "ENVIRONMENT SPLINES_APPROXIMATION=4\n"
        "IMPORT s.dxf\n"
        "M2ASCII curves\n"
        "END\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file curves.asc\n");
    const std::vector<ListedItem> list = items("curves.asc");
    ASSERT_EQ(list.size(), 3u);
    auto point = [&](size_t item, size_t k, size_t c) { return list[item].values[3 + 4 * k + c]; };
    // One span of four steps: u = 0, 1/4, ... of (1-u)^2 P0 + 2u(1-u) P1 + u^2 P2.
    ASSERT_EQ(list[0].values[1], 5);
    const double quadratic[5][2] = {{0, 0}, {2.5, 3.75}, {5, 5}, {7.5, 3.75}, {10, 0}};
    for (size_t k = 0; k < 5; ++k)
        for (size_t c = 0; c < 2; ++c) EXPECT_NEAR(point(0, k, c), quadratic[k][c], 1e-9) << k;
    ASSERT_EQ(list[1].values[1], 5);
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(std::hypot(point(1, k, 0), point(1, k, 1)), 1, 1e-5) << k;  // the listing has six decimals
    // Three spans: every fourth point is a fit point.
    ASSERT_EQ(list[2].values[1], 13);
    const double fit[4][2] = {{0, 20}, {5, 25}, {10, 20}, {15, 22}};
    for (size_t k = 0; k < 4; ++k)
        for (size_t c = 0; c < 2; ++c) EXPECT_NEAR(point(2, 4 * k, c), fit[k][c], 1e-5) << k;
}

// The prefix goes in front of the block files, and the references find
// them under it.
TEST_F(DxfImportProgram, TheBlockPrefixNamesTheFilesTheReferencesFind) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "d.blocks.new('door').add_line((0, 0), (2, 0))\n"
           "d.modelspace().add_blockref('door', (5, 5))\n"
           "d.saveas('p.dxf')\n");
    const std::string out = run_program(
        "ENVIRONMENT DWG_BLOCK_PREFIX=LIB-\n"
        "IMPORT p.dxf\n"
        "M2ASCII ref\n"
        "ENVIRONMENT DXF_EXPAND=yes\n"
        "IMPORT p.dxf\n"
        "M2ASCII flat\n"
        "END\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file ref.asc\n"
                   "The file version is R15 (2000)\nListing written to file flat.asc\n");
    EXPECT_EQ(model_files(dir_), std::vector<std::string>{"LIB-door.MOD"});
    EXPECT_EQ(submodel_files(read("ref.asc")), std::vector<std::string>{"LIB-door.MOD"});
    const std::vector<ListedItem> flat = items("flat.asc");
    ASSERT_EQ(flat.size(), 1u);
    ASSERT_EQ(flat[0].type, 3);
    EXPECT_EQ(std::vector<double>(flat[0].values.begin() + 3, flat[0].values.begin() + 5), (std::vector<double>{5, 5}));
}

// Dimensions: a linear one of 25 with the text of its block; one of the
// system's own styles, whose name gives the arrows and font and whose
// DIMSE1 drops the first extension line; a diameter. Exported again they
// are dimensions that measure as before.
TEST_F(DxfImportProgram, DimensionsBecomeDimensionItemsAndGoBackAsDimensions) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "m = d.modelspace()\n"
           "m.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(25, 0)).render()\n"
           "s = 'VEL_DIM_J-1_F-3_N-2_A-05-07_S-1-2_T-3'\n"
           "d.dimstyles.new(s, dxfattribs={'dimse1': 1, 'dimasz': 0.7, 'dimtxt': 0.5})\n"
           "m.add_linear_dim(base=(0, 25), p1=(0, 20), p2=(10, 20), dimstyle=s).render()\n"
           "m.add_diameter_dim(center=(50, 0), radius=10, angle=135).render()\n"
           "d.saveas('dim.dxf')\n");
    const std::string out = run_program("IMPORT dim.dxf\nM2ASCII dims\nEXPORT back.dxf\nEND\n");
    EXPECT_EQ(out, "The file version is R15 (2000)\nListing written to file dims.asc\n");
    const std::vector<ListedItem> list = items("dims.asc");
    ASSERT_EQ(list.size(), 3u);
    for (const ListedItem &i : list) ASSERT_EQ(i.type, 16);
    // The values: layer, flags, pen, arrow code and size twice, the
    // dimension line (its third point only for angles), the two extension
    // lines, pen, text position, angle, height, font, anchor, width, text
    // pen, lines.
    const std::vector<double> &linear = list[0].values;
    EXPECT_EQ(linear[1], 9);  // a text and extension lines
    EXPECT_EQ(std::vector<double>(linear.begin() + 3, linear.begin() + 7), (std::vector<double>{17, 1, 17, 1}));
    const std::vector<double> lines = {0, 5, 0, 25, 5, 0, 0, 0, 0, 0, 5, 0, 25, 0, 0, 25, 5, 0};
    EXPECT_EQ(std::vector<double>(linear.begin() + 7, linear.begin() + 13), std::vector<double>(lines.begin(), lines.begin() + 6));
    EXPECT_EQ(std::vector<double>(linear.begin() + 13, linear.begin() + 25), std::vector<double>(lines.begin() + 6, lines.end()));
    const std::vector<double> &own = list[1].values;
    EXPECT_EQ(std::vector<double>(own.begin() + 3, own.begin() + 7),
              (std::vector<double>{5 + (1 << 16), 0.7, 7 + (2 << 16), 0.7}));
    EXPECT_EQ(std::vector<double>(own.begin() + 13, own.begin() + 19), (std::vector<double>{0, 25, 0, 0, 25, 0}));
    EXPECT_EQ(own[31], 2 << 8);  // font number 3 is index 2
    EXPECT_EQ(list[2].values[3], 0);  // a diameter has no first arrow
    EXPECT_EQ(list[2].values[5], 17);
    const std::string listing = read("dims.asc");
    EXPECT_NE(listing.find("\nT2,25  \n"), std::string::npos);
    EXPECT_NE(listing.find("\nT3,@20   \n"), std::string::npos);
    python("import ezdxf\n"
           "d = ezdxf.readfile('back.dxf')\n"
           "open('back.txt', 'w').write(' '.join('%g' % e.get_measurement() for e in d.modelspace().query('DIMENSION')))\n");
    EXPECT_EQ(read("back.txt").substr(0, 5), "25 10");
}

}  // namespace

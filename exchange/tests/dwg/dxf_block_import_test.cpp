// Blocks, block references with their attributes, splines and the scan
// mode of the DXF import, on drawings ezdxf writes.
#include <sys/stat.h>

#include <cmath>

#include "exchange/tests/dwg/dxf_program_fixture.h"

namespace {

[[maybe_unused]] bool exists(const std::string &path) {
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

}  // namespace

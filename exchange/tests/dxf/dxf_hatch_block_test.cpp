// Line hatches exported as hatch blocks, read back by ezdxf.
#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

// Two squares hatched by hatch 3 (lines along x, 2 apart, pen 2).
const char kModel[] =
    "HATCH 3 = m2, 0 (2)\n"
    "MOVE (0,0,0)\n"
    "FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;\n"
    "MOVE (20,0,0)\n"
    "FACES;(30,0,0),(30,10,0),(20,10,0),(20,0,0),no;\n"
    "LAST 2\n"
    "HATCH 3\n";

// Each hatch block's lines (start and end rounded), the references and
// the hatches of a drawing.
const char kReport[] =
    "import ezdxf, sys\n"
    "d = ezdxf.readfile(sys.argv[1])\n"
    "m = d.modelspace()\n"
    "for i in m.query('INSERT'):\n"
    "    b = d.blocks.get(i.dxf.name)\n"
    "    lines = sorted((round(l.dxf.start.x, 6), round(l.dxf.start.y, 6), round(l.dxf.end.x, 6), round(l.dxf.end.y, 6))\n"
    "                   for l in b.query('LINE'))\n"
    "    print(i.dxf.name, tuple(i.dxf.insert), len(b), ' '.join('%g,%g-%g,%g' % (min(a, c), y, max(a, c), w) for a, y, c, w in lines))\n"
    "for h in m.query('HATCH'):\n"
    "    print('hatch', h.dxf.pattern_name)\n"
    "print('faces', len(m.query('3DFACE')))\n";

}  // namespace

class DxfHatchBlocks : public DxfImportProgram {
protected:
    std::string report(const std::string &file) const {
        write("report.py", kReport);
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 report.py " + file + " > report.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read("report.txt");
    }
};

TEST_F(DxfHatchBlocks, LineHatchesGoIntoNumberedBlocksPlacedAtTheOrigin) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    write("lines.tab", "ANSI31 0 3 1.0 1.0 0.0 1\n");
    write("pattern.tab", "ANSI31 0 3 1.0 1.0 0.0 0\n");
    run_program(std::string(kModel) +
                "EXPORT a.dxf\n"
                "ENVIRONMENT HATCH_BLOCK_PREFIX=HB\n"
                "EXPORT b.dxf\n"
                "ENVIRONMENT TABHATCH=lines.tab\n"
                "EXPORT c.dxf\n"
                "ENVIRONMENT TABHATCH=pattern.tab\n"
                "EXPORT d.dxf\n"
                "END\n");
    const std::string left = "0,2-10,2 0,4-10,4 0,6-10,6 0,8-10,8";
    const std::string right = "20,2-30,2 20,4-30,4 20,6-30,6 20,8-30,8";
    // The counter starts again with every export; the prefix replaces H.
    EXPECT_EQ(report("a.dxf"), "H-H3-1 (0.0, 0.0, 0.0) 4 " + left + "\nH-H3-2 (0.0, 0.0, 0.0) 4 " + right + "\nfaces 2\n");
    EXPECT_EQ(report("b.dxf"), "HB-H3-1 (0.0, 0.0, 0.0) 4 " + left + "\nHB-H3-2 (0.0, 0.0, 0.0) 4 " + right + "\nfaces 2\n");
    // A hatch file line of the hatch number whose last integer is set keeps
    // the lines; one without it names the drawing's pattern.
    EXPECT_EQ(report("c.dxf"), "HB-H3-1 (0.0, 0.0, 0.0) 4 " + left + "\nHB-H3-2 (0.0, 0.0, 0.0) 4 " + right + "\nfaces 2\n");
    EXPECT_EQ(report("d.dxf"), "hatch ANSI31\nhatch ANSI31\nfaces 2\n");
}

// A hatch whose angles count from the first edge (r): its lines in the
// block run along that edge, as on the screen.
TEST_F(DxfHatchBlocks, AnAngleCountedFromTheFirstEdgeRunsAlongItInTheBlock) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    run_program("HATCH 3 = m2, 0 (2), r\n"
                "MOVE (0,0,0)\n"
                "FACES;(6,8,0),(16,8,0),(10,0,0),(0,0,0),no;\n"
                "LAST 1\n"
                "HATCH 3\n"
                "EXPORT r.dxf\n"
                "END\n");
    python("import ezdxf, math\n"
           "d = ezdxf.readfile('r.dxf')\n"
           "out = []\n"
           "for i in d.modelspace().query('INSERT'):\n"
           "    for l in d.blocks.get(i.dxf.name).query('LINE'):\n"
           "        s, e = l.dxf.start, l.dxf.end\n"
           "        out.append(round(math.degrees(math.atan2(e.y - s.y, e.x - s.x)) % 180, 6))\n"
           "open('angles.txt', 'w').write('%d %s' % (len(out), sorted(set(out))))\n");
    // The first edge runs from (0, 0) to (6, 8): 53.130102 degrees; lines 2
    // apart across the area's width of 8 between its long sides.
    EXPECT_EQ(read("angles.txt"), "4 [53.130102]");
}

TEST_F(DxfHatchBlocks, TwoFamiliesAHoleAndATurnedFamily) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // Hatch 4: lines along y and along x, 5 apart, in pen 1,
    // over a square of 20 with a hole from 5 to 15 made by a drawing.
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "h = d.modelspace().add_hatch(color=1)\n"
           "h.set_pattern_fill('ANSI31', scale=1, angle=0)\n"
           "h.paths.add_polyline_path([(0, 0), (20, 0), (20, 20), (0, 20)], is_closed=True, flags=1)\n"
           "h.paths.add_polyline_path([(5, 5), (15, 5), (15, 15), (5, 15)], is_closed=True, flags=16)\n"
           "d.saveas('hole.dxf')\n");
    write("in.tab", "ANSI31 0 4 1.0 1.0 0.0 0\n");
    run_program("HATCH 4 = m1, 90 (5), 0 (5)\n"
                "ENVIRONMENT TABHATCH=in.tab\n"
                "IMPORT hole.dxf\n"
                "ENVIRONMENT TABHATCH=\n"
                "EXPORT e.dxf\n"
                "END\n");
    python("import ezdxf\n"
           "d = ezdxf.readfile('e.dxf')\n"
           "m = d.modelspace()\n"
           "out = []\n"
           "for i in m.query('INSERT'):\n"
           "    for l in d.blocks.get(i.dxf.name).query('LINE'):\n"
           "        s, e = l.dxf.start, l.dxf.end\n"
           "        out.append('%s %g,%g-%g,%g' % (l.dxf.color, min(s.x, e.x), min(s.y, e.y), max(s.x, e.x), max(s.y, e.y)))\n"
           "open('lines.txt', 'w').write(' '.join(sorted(out)))\n");
    // Lines at 5, 10 and 15 each way; those through the hole are cut by
    // it (a line along a hole's edge counts as the drawing counts it: the
    // lower and left edges cut, the others not).
    const std::string lines = read("lines.txt");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '-'), 10) << lines;
    EXPECT_NE(lines.find(",10-5,10"), std::string::npos) << lines;    // along x at 10, up to the hole
    EXPECT_NE(lines.find("15,10-20,10"), std::string::npos) << lines; // and beyond it
    EXPECT_NE(lines.find("10,0-10,5"), std::string::npos) << lines;   // along y at 10
    EXPECT_NE(lines.find("5,0-5,20"), std::string::npos) << lines;    // along y at 5, whole
    EXPECT_EQ(lines.find("10,5-10,15"), std::string::npos) << lines;  // nothing inside the hole
}

TEST_F(DxfHatchBlocks, AFamilyFarTooFineForItsAreaIsLeftOutWithoutABlock) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const std::string out = run_program(
        "HATCH 5 = m1, 0 (0.00001)\nMOVE (0,0,0)\nFACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;\n"
        "LAST 1\nHATCH 5\nEXPORT fine.dxf\nEND\n");
    EXPECT_NE(out.find(" **** Hatch 5: family 1 is too fine for its area and has been left out **** "), std::string::npos)
        << out;
    EXPECT_EQ(report("fine.dxf"), "faces 1\n");
    python("import ezdxf\n"
           "d = ezdxf.readfile('fine.dxf')\n"
           "open('blocks.txt', 'w').write(' '.join(b.name for b in d.blocks if not b.name.startswith('*')))\n");
    EXPECT_EQ(read("blocks.txt"), "");
}

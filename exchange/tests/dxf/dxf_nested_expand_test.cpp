// Submodels placed within submodels, expanded by EXPAND in velko-occ
// -alpha: ezdxf reads the placements the program exports for each level,
// composes them itself and says where the circle and the line of the
// innermost model must arrive; the expanded drawing is compared with that.
#include <gtest/gtest.h>

#include <string>

#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

// inner.dxf and outer.dxf each hold the one INSERT of a level; flat.dxf the
// expanded items. The circle of radius 0.5 at the origin of the innermost
// model and its line from (0, 0) to (1, 0), both taken through the two
// placements by ezdxf's own matrices.
const char kCompared[] =
    "import ezdxf\n"
    "from ezdxf.math import ConstructionEllipse, Vec3\n"
    "inner = ezdxf.readfile('inner.dxf').modelspace().query('INSERT')[0]\n"
    "outer = ezdxf.readfile('outer.dxf').modelspace().query('INSERT')[0]\n"
    "m = inner.matrix44() @ outer.matrix44()\n"
    "e = ConstructionEllipse(center=(0, 0, 0), major_axis=(0.5, 0, 0), ratio=1.0)\n"
    "e.transform(m)\n"
    "c, a, b = Vec3(e.center), Vec3(e.major_axis), Vec3(e.minor_axis)\n"
    "line = [m.transform(Vec3(0, 0, 0)), m.transform(Vec3(1, 0, 0))]\n"
    "corners = [m.transform(Vec3(x, y, z)) for x in (0, 10) for y in (0, 2) for z in (0, 2)]\n"
    "curves, lines, faces, others = [], [], [], 0\n"
    "for x in ezdxf.readfile('flat.dxf').modelspace():\n"
    "    t = x.dxftype()\n"
    "    if t == 'POLYLINE': p = [Vec3(v) for v in x.points()]\n"
    "    elif t == 'LWPOLYLINE': p = [Vec3(v[0], v[1], 0) for v in x.get_points('xy')]\n"
    "    elif t == 'LINE': p = [Vec3(x.dxf.start), Vec3(x.dxf.end)]\n"
    "    elif t == '3DFACE': faces.append([Vec3(x.dxf.get('vtx%d' % i)) for i in range(4)]); continue\n"
    "    else: others += 1; continue\n"
    "    (curves if len(p) > 2 else lines).append(p)\n"
    "on = len(curves) == 1 and len(curves[0]) >= 33\n"
    "span = []\n"
    "for p in (curves[0] if curves else []):\n"
    "    u, v = (p - c).dot(a) / a.dot(a), (p - c).dot(b) / b.dot(b)\n"
    "    on = on and abs(u * u + v * v - 1) < 1e-4\n"
    "    span.append(u)\n"
    "whole = bool(span) and max(span) > 0.998 and min(span) < -0.998\n"
    "same = len(lines) == 1 and all(p.isclose(q, abs_tol=1e-4) for p, q in zip(lines[0], line))\n"
    "met = set()\n"
    "placed = len(faces) >= 6\n"
    "for f in faces:\n"
    "    for v in f:\n"
    "        k = [i for i, q in enumerate(corners) if v.isclose(q, abs_tol=1e-4)]\n"
    "        placed = placed and len(k) == 1\n"
    "        met.update(k)\n"
    "placed = placed and len(met) == 8\n"
    "print('ellipse', on, 'whole', whole, 'line', same, 'bar', placed, 'others', others)\n"
    "if not (on and same and placed): print(c, a, b, line, lines, curves, corners, faces)\n";

// The circle, the line and the solid instance of the bar (0,0,0)-(10,2,2) of
// ring.mod, placed turned in mid.mod, which is
// placed with unequal scales: expanded twice they follow the composed
// placement (the circle an ellipse of the outer scales, the line turned and
// then stretched, so that it leaves the angle it was turned to, the bar's
// corners where the composed placement takes them), as ezdxf composes it.
TEST_F(DxfImportProgram, ASubmodelWithinAStretchedSubmodelExpandsAsEzdxfComposesThem) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const struct {
        const char *turn, *stretch;
    } cases[] = {{"a=30", "x=2, y=3"}, {"a=-75", "x=0.5, y=4, e=2"}, {"a=90", "x=3"}};
    for (const auto &c : cases) {
        run_program(std::string("POINTS P1\\P8\nP1 = (0,0,0)\nP2 = (10,0,0)\nP3 = (10,2,0)\nP4 = (0,2,0)\n"
                                "P5 = (0,0,2)\nP6 = (10,0,2)\nP7 = (10,2,2)\nP8 = (0,2,2)\n"
                                "EXTRUSION '1111', P1\\P4, P5\\P8, bar\nUFO bar\n"
                                "CIRCLE center=(0,0,0), radius=0.5\nLINES;(0,0,0),(1,0,0);;\nSAVE ring;\nKILL all\n"
                                "PARTITION on\nGET ring, ") +
                    c.turn + "\nEXPORT inner.dxf\nSAVE mid;\nKILL all\nGET mid, " + c.stretch +
                    "\nEXPORT outer.dxf\nEXPAND\nEXPAND\nEXPORT flat.dxf\nEND\n");
        write("check.py", kCompared);
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 check.py > said.txt 2>&1";
        std::system(command.c_str());
        EXPECT_EQ(read("said.txt"), "ellipse True whole True line True bar True others 0\n") << c.turn << " " << c.stretch;
    }
}

}  // namespace

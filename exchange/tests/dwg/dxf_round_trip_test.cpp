// Drawings of five releases written by ezdxf with one entity of each
// plain kind the import reads (line, circle, arc, point, text, multiline
// text, polyline, 3D face, block reference), read by IMPORT and written by
// EXPORT in velko-occ -alpha, by default and in the release read: ezdxf
// reads the export back, its auditor finds nothing, and every entity is where ezdxf first wrote it (ends,
// centres, radii, angles, corners, texts, the block and its placement).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "exchange/tests/dwg/dxf_program_fixture.h"

namespace {

// Each drawing's entities as comparable records (a circle and an arc of a
// full turn alike; a line and a polyline of two points alike).
const char kSignatures[] =
    "import ezdxf, sys\n"
    "from ezdxf.lldxf.encoding import decode_dxf_unicode\n"
    "def sig(name):\n"
    "    d = ezdxf.readfile(name)\n"
    "    out = []\n"
    "    r = lambda v: round(v, 5) + 0.0\n"
    "    for e in d.modelspace():\n"
    "        t = e.dxftype()\n"
    "        if t in ('CIRCLE', 'ARC'):\n"
    "            s, f = (0.0, 360.0) if t == 'CIRCLE' else (e.dxf.start_angle % 360, e.dxf.end_angle % 360)\n"
    "            if t == 'ARC' and abs((f - s) % 360) < 1e-9: s, f = 0.0, 360.0\n"
    "            out.append(('arc', r(e.dxf.center[0]), r(e.dxf.center[1]), r(e.dxf.radius), r(s), r(f)))\n"
    "        elif t == 'LINE':\n"
    "            out.append(('line', (r(e.dxf.start[0]), r(e.dxf.start[1])), (r(e.dxf.end[0]), r(e.dxf.end[1]))))\n"
    "        elif t in ('POLYLINE', 'LWPOLYLINE'):\n"
    "            pts = [(r(p[0]), r(p[1])) for p in (e.points() if t == 'POLYLINE' else e.get_points('xy'))]\n"
    "            out.append(('line',) + tuple(pts))\n"
    "        elif t == 'POINT':\n"
    "            out.append(('point', r(e.dxf.location[0]), r(e.dxf.location[1])))\n"
    "        elif t in ('TEXT', 'MTEXT'):\n"
    "            out.append(('text', decode_dxf_unicode(e.plain_text()), r(e.dxf.insert[0]), r(e.dxf.insert[1])))\n"
    "        elif t == '3DFACE':\n"
    "            out.append(('face',) + tuple((r(e.dxf.get('vtx%d' % i)[0]), r(e.dxf.get('vtx%d' % i)[1]), r(e.dxf.get('vtx%d' % i)[2])) for i in range(4)))\n"
    "        elif t == 'INSERT':\n"
    "            out.append(('insert', e.dxf.name, r(e.dxf.insert[0]), r(e.dxf.insert[1]), r(e.dxf.rotation % 360),\n"
    "                        sorted(repr(x.dxftype()) for x in d.blocks.get(e.dxf.name))))\n"
    "        else:\n"
    "            out.append((t,))\n"
    "    return sorted(out, key=repr), d.dxfversion, len(d.audit().errors)\n"
    "a, va, _ = sig(sys.argv[1]); b, vb, errors = sig(sys.argv[2])\n"
    "print('written', va, 'read back', vb, 'errors', errors)\n"
    "print('same', a == b)\n"
    "if a != b:\n"
    "    print(a); print(b)\n"
    "\n";

class DxfRoundTrip : public DxfImportProgram {
protected:
    std::string python_says(const std::string &script, const std::string &arguments) const {
        write("check.py", script);
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 check.py " + arguments + " 2>&1";
        std::string out;
        if (FILE *p = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            pclose(p);
        }
        return out;
    }
};

TEST_F(DxfRoundTrip, EveryPlainKindOfFiveReleasesComesBackWhereEzdxfWroteIt) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // Each exported by default (R2000) and as the release it came in (the
    // newest the export writes for R2018).
    const struct {
        const char *release, *version, *format, *written;
    } cases[] = {{"R12", "AC1009", "vac12", "AC1009"},
                 {"R2000", "AC1015", "vac15", "AC1015"},
                 {"R2007", "AC1021", "vac21", "AC1021"},
                 {"R2013", "AC1027", "vac27", "AC1027"},
                 {"R2018", "AC1032", "new", "AC1027"}};
    for (const auto &c : cases) {
        python(std::string("import ezdxf\n"
                           "d = ezdxf.new('") + c.release + "')\n"
                           "m = d.modelspace()\n"
                           "m.add_line((1, 2), (11, 2))\n"
                           "m.add_circle((20, 5), 3)\n"
                           "m.add_arc((30, 5), 2, 0, 90)\n"
                           "m.add_point((40, 5))\n"
                           "m.add_text('Größe 3°', dxfattribs={'insert': (0, 20), 'height': 2.5})\n"
                           "if d.dxfversion > 'AC1009':\n"
                           "    m.add_lwpolyline([(0, 30), (10, 30), (10, 40)])\n"
                           "    m.add_mtext('one', dxfattribs={'insert': (0, 70)})\n"
                           "else:\n"
                           "    m.add_polyline2d([(0, 30), (10, 30), (10, 40)])\n"
                           "m.add_3dface([(0, 50, 0), (10, 50, 0), (10, 60, 5), (0, 60, 5)])\n"
                           "b = d.blocks.new('DOOR')\n"
                           "b.add_line((0, 0), (1, 0))\n"
                           "m.add_blockref('DOOR', (50, 50), dxfattribs={'rotation': 30})\n"
                           "d.saveas('t.dxf')\n");
        const std::string out = run_program(std::string("IMPORT t.dxf\nEXPORT out.dxf\nENVIRONMENT DXF_EXPORT_FORMAT=") +
                                            c.format + "\nEXPORT own.dxf\nEND\n");
        EXPECT_EQ(out.find("(E)"), std::string::npos) << c.release << out;
        EXPECT_EQ(out.find("(W)"), std::string::npos) << c.release << out;
        EXPECT_EQ(python_says(kSignatures, "t.dxf out.dxf"),
                  std::string("written ") + c.version + " read back AC1015 errors 0\nsame True\n")
            << c.release;
        EXPECT_EQ(python_says(kSignatures, "t.dxf own.dxf"),
                  std::string("written ") + c.version + " read back " + c.written + " errors 0\nsame True\n")
            << c.release;
    }
}

}  // namespace

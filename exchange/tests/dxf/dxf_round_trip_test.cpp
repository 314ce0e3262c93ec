// Drawings of five releases written by ezdxf with one entity of each
// plain kind the import reads (line, circle, arc, point, text, multiline
// text, polyline, 3D face, block reference), read by IMPORT and written by
// EXPORT in velko-occ -alpha, by default and in the release read: ezdxf
// reads the export back, its auditor finds nothing, and every entity is where ezdxf first wrote it (ends,
// centres, radii, angles, corners, texts, the block and its placement).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "exchange/tests/dxf/dxf_program_fixture.h"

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

// The kinds whose export is another kind or whose curve is the reader's
// own: an ellipse, splines through fit points and by control points, a
// hatch, a 2D solid, a block reference with an attribute and a linear
// dimension, drawn by ezdxf in five releases (R12 has no ellipses, splines
// or hatches). After IMPORT and EXPORT ezdxf finds the ellipse's series on
// its ellipse, the fitted spline's through its fit points, the other
// spline's within 1e-3 of ezdxf's own curve, the hatch's boundary, the
// solid's corners, the reference, its attribute's text where it stood and
// the dimension's points and measurement.
const char kOtherKinds[] =
    "import ezdxf, sys\n"
    "d = ezdxf.new(sys.argv[1])\n"
    "m = d.modelspace()\n"
    "if d.dxfversion > 'AC1009':\n"
    "    m.add_ellipse((10, 10), major_axis=(4, 0), ratio=0.5)\n"
    "    m.add_spline([(0, 20), (5, 25), (10, 20), (15, 25)])\n"
    "    m.add_open_spline([(20, 20), (22, 26), (26, 18), (30, 24), (34, 20)], degree=3)\n"
    "    h = m.add_hatch(color=3)\n"
    "    h.paths.add_polyline_path([(30, 0), (40, 0), (40, 8), (30, 8)], is_closed=True)\n"
    "m.add_solid([(50, 0), (60, 0), (50, 10), (60, 10)])\n"
    "b = d.blocks.new('TAG')\n"
    "b.add_line((0, 0), (2, 0))\n"
    "b.add_attdef('NO', (0, 1), dxfattribs={'height': 1})\n"
    "r = m.add_blockref('TAG', (70, 0))\n"
    "r.add_attrib('NO', 'A-17', (70, 1), dxfattribs={'height': 1})\n"
    "m.add_linear_dim(base=(0, 40), p1=(0, 35), p2=(20, 35)).render()\n"
    "d.saveas('k.dxf')\n";

const char kOtherKindsCompared[] =
    "import ezdxf, sys, math\n"
    "src = ezdxf.readfile(sys.argv[1]); out = ezdxf.readfile(sys.argv[2])\n"
    "o = list(out.modelspace())\n"
    "def pts(e):\n"
    "    if e.dxftype() == 'POLYLINE': return [tuple(v.dxf.location)[:2] for v in e.vertices]\n"
    "    if e.dxftype() == 'LWPOLYLINE': return [tuple(p[:2]) for p in e.get_points('xy')]\n"
    "    return []\n"
    "def seg_dist(p, a, b):\n"
    "    ax, ay = a; bx, by = b; px, py = p\n"
    "    dx, dy = bx - ax, by - ay; l = dx * dx + dy * dy\n"
    "    t = 0 if l == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / l))\n"
    "    return math.hypot(px - ax - t * dx, py - ay - t * dy)\n"
    "res = []\n"
    "for e in src.modelspace():\n"
    "    t = e.dxftype()\n"
    "    if t == 'ELLIPSE':\n"
    "        c = e.dxf.center; a = e.dxf.major_axis.magnitude; b = a * e.dxf.ratio\n"
    "        ok = any(len(pts(x)) > 8 and all(abs(((p[0]-c[0])/a)**2 + ((p[1]-c[1])/b)**2 - 1) < 1e-6 for p in pts(x)) for x in o)\n"
    "        res.append(('ellipse', ok))\n"
    "    elif t == 'SPLINE' and e.fit_point_count():\n"
    "        # Through fit points alone the curve is the reader's own: it passes through them.\n"
    "        res.append(('fitted spline', any(len(pts(x)) > 8 and all(min(math.dist(tuple(f)[:2], q) for q in pts(x)) < 1e-9 for f in e.fit_points) for x in o)))\n"
    "    elif t == 'SPLINE':\n"
    "        curve = [tuple(v)[:2] for v in e.flattening(0.00001)]\n"
    "        def near(x):\n"
    "            p = pts(x)\n"
    "            return len(p) > 8 and all(min(seg_dist(q, curve[k], curve[k+1]) for k in range(len(curve)-1)) < 1e-3 for q in p) \\\n"
    "                and math.dist(p[0], curve[0]) < 1e-6 and math.dist(p[-1], curve[-1]) < 1e-6\n"
    "        res.append(('spline', any(near(x) for x in o)))\n"
    "    elif t == 'HATCH':\n"
    "        want = sorted(tuple(round(v, 6) for v in p[:2]) for p in e.paths[0].vertices)\n"
    "        got = [sorted(tuple(round(v, 6) for v in p[:2]) for p in x.paths[0].vertices) for x in o if x.dxftype() == 'HATCH']\n"
    "        res.append(('hatch', want in got))\n"
    "    elif t == 'SOLID':\n"
    "        want = sorted(tuple(round(v, 6) for v in e.dxf.get('vtx%d' % i))[:2] for i in range(4))\n"
    "        got = [sorted(tuple(round(v, 6) for v in x.dxf.get('vtx%d' % i))[:2] for i in range(4)) for x in o if x.dxftype() in ('3DFACE', 'SOLID')]\n"
    "        res.append(('solid', want in got))\n"
    "    elif t == 'INSERT':\n"
    "        ins = [x for x in o if x.dxftype() == 'INSERT' and x.dxf.name == e.dxf.name and math.dist(x.dxf.insert.vec2, e.dxf.insert.vec2) < 1e-9]\n"
    "        res.append(('insert', len(ins) == 1))\n"
    "        for a in e.attribs:\n"
    "            texts = [x for x in o if x.dxftype() in ('TEXT', 'ATTRIB') and x.dxf.text == a.dxf.text and math.dist(x.dxf.insert.vec2, a.dxf.insert.vec2) < 1e-9]\n"
    "            texts += [x for i in ins for x in i.attribs if x.dxf.text == a.dxf.text]\n"
    "            res.append(('attribute', len(texts) >= 1))\n"
    "    elif t == 'DIMENSION':\n"
    "        dims = [x for x in o if x.dxftype() == 'DIMENSION' and math.dist(x.dxf.defpoint2.vec2, e.dxf.defpoint2.vec2) < 1e-9 and math.dist(x.dxf.defpoint3.vec2, e.dxf.defpoint3.vec2) < 1e-9]\n"
    "        res.append(('dimension', len(dims) == 1 and abs(dims[0].get_measurement() - e.get_measurement()) < 1e-9))\n"
    "print(out.dxfversion, len(out.audit().errors), ' '.join('%s %s' % r for r in res))\n";

TEST_F(DxfRoundTrip, TheOtherKindsOfFiveReleasesArriveWhereEzdxfDrewThem) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const char *full = "ellipse True fitted spline True spline True hatch True solid True insert True attribute True "
                       "dimension True\n";
    const struct {
        const char *release;
        std::string said;
    } cases[] = {{"R12", "solid True insert True attribute True dimension True\n"},
                 {"R2000", full},
                 {"R2007", full},
                 {"R2013", full},
                 {"R2018", full}};
    for (const auto &c : cases) {
        write("make.py", kOtherKinds);
        ASSERT_EQ(std::system(("cd '" + dir_ + "' && /usr/bin/python3 make.py " + c.release).c_str()), 0);
        const std::string out = run_program("IMPORT k.dxf\nEXPORT ko.dxf\nEND\n");
        EXPECT_EQ(out.find("(E)"), std::string::npos) << c.release << out;
        EXPECT_EQ(python_says(kOtherKindsCompared, "k.dxf ko.dxf"), "AC1015 0 " + c.said) << c.release;
    }
}

}  // namespace

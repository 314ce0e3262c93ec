// The DXF export as a user reaches it: velko-occ -alpha writes the file and
// ezdxf (python3) reads it back, audits it and reports what it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

// Fixture for the export tests. A test lets run_program write a drawing into the test's folder
// dir_, then hands python() a script that prints facts about that drawing, and compares the
// printed text. Both steps work in the same folder, so scripts name the files without a path, and
// the export has to come before the script that reads it.
class DxfExportProgram : public DxfProgramFolder {
protected:
    // Runs the script with python3 in the folder; what it prints.
    std::string python(const std::string &script) const {
        // The stream is a temporary that is destroyed at the end of this statement, so the script
        // is flushed and closed before the shell starts python3 on it.
        std::ofstream(dir_ + "/check.py") << script;
        // The cd makes names such as out.dxf resolve in the test's folder. Sending stderr to the
        // same pipe puts a Python traceback into the returned text, where a failing expectation
        // prints it.
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 check.py 2>&1";
        std::string out;
        // If the pipe cannot be opened the result stays empty, which then fails the caller's
        // comparison instead of ending the test here.
        if (FILE *p = popen(command.c_str(), "r")) {
            char buffer[4096];
            // fread adds no terminating zero, so exactly n bytes are appended; a short last block
            // is kept and a count of 0 ends the loop.
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            // Closing the pipe also waits for the script to end, so files it wrote are complete
            // when the caller goes on.
            pclose(p);
        }
        return out;
    }
    // F_OK asks for existence alone, so a folder counts as well as a file; the name is relative to
    // the test's folder.
    bool exists(const std::string &name) const { return access((dir_ + "/" + name).c_str(), F_OK) == 0; }
};

// Prints one labelled line per fact, so a test can search for a label, its values and the line
// end; the line end proves that a list holds nothing more. Names are sorted to be independent of
// table order. Versions compare as text, and AC1009 skips the layout, view and pattern lines. In
// the linetype patterns code 49 is a dash or gap length, 9 a text, 75 a shape number, 46 its scale
// and 50 its rotation.
const char kReport[] =
    "import ezdxf\n"
    "d = ezdxf.readfile('out.dxf')\n"
    "a = d.audit()\n"
    "print('version', d.dxfversion)\n"
    "print('errors', len(a.errors))\n"
    "print('entities', ' '.join(e.dxftype() for e in d.modelspace()))\n"
    "print('linetypes', ' '.join(sorted(l.dxf.name for l in d.linetypes)))\n"
    "print('styles', ' '.join(sorted(s.dxf.name for s in d.styles if s.dxf.name)))\n"
    "print('codepage', d.header.get('$DWGCODEPAGE'))\n"
    "if d.dxfversion > 'AC1009':\n"
    "    print('layout', d.layouts.active_layout().name)\n"
    "    v = d.viewports.get('*Active')[0]\n"
    "    print('viewport', v.dxf.center[0], v.dxf.center[1], v.dxf.height, v.dxf.height * v.dxf.aspect_ratio)\n"
    "    hw = d.linetypes.get('HW_ODA')\n"
    "    print('hw', ' '.join(str(t.value) for t in hw.pattern_tags.tags if t.code in (9, 49)))\n"
    "    zz = d.linetypes.get('ZigZag')\n"
    "    print('zz', ' '.join(str(t.value) for t in zz.pattern_tags.tags if t.code in (75, 46, 50)))\n";

// The model holds one line, which the filter setting and the line's missing A keep out of the
// drawing, so what remains is the content that an export of nothing still has: linetypes, styles,
// layout and view.
TEST_F(DxfExportProgram, AnExportHoldsTheFixedContentAndNoFilteredLine) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    const std::string out = run_program(
        "ENVIRONMENT EXPORT_FILTER=0\n"
        "LINES 1;(-10,0,0),(30,5,0);;\n"
        "EXPORT out.dxf\n"
        "TELL 'error', ENV(DWG_ERROR), 'log', ENV(EXPORT_LOG)\n"
        "END\n");
    // TELL prints the error and the log state on one line, so this covers both: code 0000 with an
    // empty message, and no log. The missing out.dxf.log below has to agree with it.
    EXPECT_NE(out.find("error 0000 - log no\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("(E) "), std::string::npos) << out;
    EXPECT_FALSE(exists("out.dxf.log"));
    const std::string seen = python(kReport);
    EXPECT_NE(seen.find("version AC1015\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("errors 0\n"), std::string::npos) << seen;
    // Joining no types leaves the label, its space and the line end, so this text matches an empty
    // model space and fails as soon as one entity is written.
    EXPECT_NE(seen.find("entities \n"), std::string::npos) << seen;
    // The line end after ZigZag makes this the complete table: an extra linetype would sort
    // somewhere into the list and break the match.
    EXPECT_NE(seen.find("linetypes ByBlock ByLayer Continuous Continuous2 HW_ODA Hidden ZigZag\n"), std::string::npos)
        << seen;
    EXPECT_NE(seen.find("styles OdaShxStyle OdaTtfStyle Standard\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("codepage ANSI_1252\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("layout ODA Layout\n"), std::string::npos) << seen;
    // With no entity to fit, the view is a square of 1999998 centred on the origin. A drawing that
    // holds a line gets a view of the line's own extent instead, as
    // ALineOfTheModelIsOneLineInAFittedView shows.
    EXPECT_NE(seen.find("viewport 0.0 0.0 1999998.0 1999998.0\n"), std::string::npos) << seen;
}

// Setting vac12 has to give version AC1009, and code page number 12 has to appear in the header
// under its name, DOS850. The report leaves out its last lines for this version, so nothing is
// checked about the layout.
TEST_F(DxfExportProgram, ReleasesUpToR12AreWrittenAsAC1009) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    const std::string out = run_program(
        "ENVIRONMENT DXF_EXPORT_FORMAT=vac12\n"
        "ENVIRONMENT DWG_CODEPAGE=12\n"
        "EXPORT out.dxf\n"
        "TELL 'error', ENV(DWG_ERROR)\n"
        "END\n");
    // Here TELL prints nothing after the message, so the line end directly after the dash shows
    // that the message is empty.
    EXPECT_NE(out.find("error 0000 -\n"), std::string::npos) << out;
    const std::string seen = python(kReport);
    EXPECT_NE(seen.find("version AC1009\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("errors 0\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("codepage DOS850\n"), std::string::npos) << seen;
}

// Names are matched without regard to case: STANDARD falls together with the Standard style that
// is there anyway, and romans and ROMANS give one style. Three table rows therefore add a single
// name to the list.
TEST_F(DxfExportProgram, FontsOfTheFontTableBecomeTextStyles) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    // The table must be on disk before the program runs, since TABFONT names it and the export
    // reads it; the temporary stream closes it at the end of this statement.
    std::ofstream(dir_ + "/fonts.tab") << "1 STANDARD\n2 romans\n3 ROMANS\n";
    run_program("ENVIRONMENT TABFONT=fonts.tab\nENVIRONMENT DXF_EXPORT_FORMAT=vac18\nEXPORT out.dxf\nEND\n");
    const std::string seen = python(kReport);
    EXPECT_NE(seen.find("styles OdaShxStyle OdaTtfStyle ROMANS Standard\n"), std::string::npos) << seen;
    // Lengths and texts come in the order of the pattern: positive numbers are dashes, negative
    // ones gaps, so HW and OD each stand between two gaps of 0.2.
    EXPECT_NE(seen.find("hw 0.5 -0.2 HW -0.2 0.5 -0.2 OD -0.2\n"), std::string::npos) << seen;
    // The zigzag is shape 131 twice at scale 0.2, the second time with another rotation value. The
    // numbers are compared as printed, so a change of digits in the written file fails here.
    EXPECT_NE(seen.find("zz 131 0.2 0.0 131 0.2 3.1415926\n"), std::string::npos) << seen;
    // R2004 is written as itself: no warning.
    EXPECT_NE(seen.find("version AC1018\n"), std::string::npos) << seen;
    EXPECT_EQ(read("out.txt").find("(W)"), std::string::npos) << read("out.txt");
}

// Needs no ezdxf, because its script only lists the folder. Each IFERROR follows the command it
// reports on, so the three messages belong to the DWG export, the DWG import and the missing
// folder in that order.
TEST_F(DxfExportProgram, DwgFilesAndMissingFoldersAreRefusedAndLeaveNothing) {
    const std::string out = run_program(
        "EXPORT out.dwg\n"
        "IFERROR TELL 'export refused:', ENV(DWG_ERROR)\n"
        "IMPORT in.dwg\n"
        "IFERROR TELL 'import refused:', ENV(DWG_ERROR)\n"
        "EXPORT nothere/out.dxf\n"
        "IFERROR TELL 'folder refused:', ENV(DWG_ERROR)\n"
        "END\n");
    EXPECT_NE(out.find("(E) DXF layer - Error: DWG files cannot be written: no DWG library exists on this "
                       "platform: out.dwg\nexport refused: 1001 - DWG files cannot be written"),
              std::string::npos)
        << out;
    // No in.dwg is ever put into the folder, yet the message is about the format and not about a
    // missing file: the refusal must not depend on the file being there. Import reports 0001 where
    // export reports 1001.
    EXPECT_NE(out.find("(E) DXF layer - Error: DWG files cannot be read: no DWG library exists on this "
                       "platform: in.dwg\nimport refused: 0001 - DWG files cannot be read"),
              std::string::npos)
        << out;
    // The leading line end ties the text to the start of a line, so it is the message printed by
    // TELL that is matched.
    EXPECT_NE(out.find("\nfolder refused: 1001 - Cannot create the file nothere/out.dxf"), std::string::npos) << out;
    EXPECT_FALSE(exists("out.dwg"));
    // A refused export must not create the missing folder on its way.
    EXPECT_FALSE(exists("nothere"));
    const std::string listing = python("import os\nprint(sorted(os.listdir('.')))\n");
    // The whole folder is compared, so a partly written or temporary file would show up. check.py
    // is in the list because python() writes it there before the script runs.
    EXPECT_EQ(listing, "['check.py', 'err.txt', 'input.cmd', 'out.txt', 'velko.ini']\n");
}

// The view is fitted to the line: x from -10 to 30 and y from 0 to 5 give the centre (10, 2.5),
// the height 5 and the width 40.
TEST_F(DxfExportProgram, ALineOfTheModelIsOneLineInAFittedView) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    const std::string out = run_program(
        "LINES 1;A (-10,0,0),(30,5,0);;\n"
        "EXPORT out.dxf\n"
        "TELL 'error', ENV(DWG_ERROR)\n"
        "END\n");
    EXPECT_NE(out.find("error 0000 -\n"), std::string::npos) << out;
    const std::string seen = python(
        "import ezdxf\n"
        "d = ezdxf.readfile('out.dxf')\n"
        "print('errors', len(d.audit().errors))\n"
        "for e in d.modelspace():\n"
        "    print(e.dxftype(), tuple(e.dxf.start), tuple(e.dxf.end), e.dxf.layer)\n"
        "v = d.viewports.get('*Active')[0]\n"
        "print('viewport', v.dxf.center[0], v.dxf.center[1], v.dxf.height, v.dxf.height * v.dxf.aspect_ratio)\n");
    // The complete output is compared, so a second entity, another layer or an audit error fails
    // as well as a wrong coordinate.
    EXPECT_EQ(seen,
              "errors 0\n"
              "LINE (-10.0, 0.0, 0.0) (30.0, 5.0, 0.0) FRAG-1\n"
              "viewport 10.0 2.5 5.0 40.0\n");
}

// A model of every kind the issue names, checked item by item.
const char kModel[] =
    "LINES;A (0,0,0),(10,0,0),(10,10,0);;\n"
    "SAVE part, 'two lines'\n"
    "KILL all\n"
    "ARC start=(0,0,0), middle=(5,3,4), end=(10,0,0)\n"
    "GNODE vector=(5,5,5)\n"
    "MOVE (20,0,0)\n"
    "FACES;(30,0,0),(30,10,0),(20,10,0),(20,0,0),no;\n"
    "ANNOTATE; s=(0,30,0), c=2, 'first line', 'second line';;\n"
    "DIMENSION; s=(0,-10,0), e=(40,-10,0), w=5, c=2, <>=2, 1, '#';;\n"
    "MOVE (70,0,0)\n"
    "GET part\n"
    "MOVE (70,30,0)\n"
    "GET part, a=30\n";

// Reads both releases of the kModel drawing. The arc's ends may come in either order, since a
// tilted arc can be written with its normal either way. Its span is taken modulo 360 because the
// end angle may be smaller than the start angle, and the point at half the span must be (5,3,4).
// The right edge of the view must reach the farthest corner of the turned part: (10,10) turned by
// 30 degrees lies 8.6603 + 5 to the right of 70, at 83.6603.
const char kModelReport[] =
    "import ezdxf, math\n"
    "d = ezdxf.readfile('out.dxf')\n"
    "print('version', d.dxfversion, 'errors', len(d.audit().errors))\n"
    "m = d.modelspace()\n"
    "print('types', ' '.join(sorted(e.dxftype() for e in m)))\n"
    "for a in m.query('ARC'):\n"
    "    s, e = a.start_point, a.end_point\n"
    "    ok = lambda p, q: all(abs(x - y) < 1e-6 for x, y in zip(p, q))\n"
    "    print('arc ends', ok(s, (0, 0, 0)) and ok(e, (10, 0, 0)) or ok(e, (0, 0, 0)) and ok(s, (10, 0, 0)))\n"
    "    span = (a.dxf.end_angle - a.dxf.start_angle) % 360\n"
    "    p = list(a.vertices([a.dxf.start_angle + span / 2]))[0]\n"
    "    print('arc through', ok(p, (5, 3, 4)), 'tilted', tuple(a.dxf.extrusion) != (0, 0, 1))\n"
    "for f in m.query('3DFACE'):\n"
    "    print('face', [tuple(f.dxf.get('vtx%d' % i))[:2] for i in range(4)], 'hidden', f.dxf.invisible)\n"
    "for t in m.query('MTEXT'):\n"
    "    print('mtext', t.plain_text().split('\\n'))\n"
    "for t in m.query('TEXT'):\n"
    "    print('text', t.dxf.text)\n"
    "for x in m.query('DIMENSION'):\n"
    "    b = d.blocks.get(x.dxf.geometry)\n"
    "    print('dimension block', ' '.join(sorted(e.dxftype() for e in b)),\n"
    "          'arrows', ' '.join(e.dxf.name for e in b.query('INSERT')))\n"
    "v = d.viewports.get('*Active')[0]\n"
    "right = v.dxf.center[0] + v.dxf.height * v.dxf.aspect_ratio / 2\n"
    "print('view holds the turned placement', abs(right - (70 + 10 * math.cos(math.pi / 6) + 10 * math.sin(math.pi / 6))) < 1e-6)\n"
    "for i in m.query('INSERT'):\n"
    "    print('insert', i.dxf.name, tuple(i.dxf.insert), round(i.dxf.rotation, 6),\n"
    "          ' '.join(e.dxftype() for e in d.blocks.get(i.dxf.name)))\n";

// The lines of part are saved, killed and brought back by GET, so they must appear inside a block
// and not among the model space's own types.
TEST_F(DxfExportProgram, EveryKindOfItemReachesTheDrawing) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    run_program(std::string(kModel) + "EXPORT out.dxf\nEND\n");
    const std::string seen = python(kModelReport);
    EXPECT_NE(seen.find("version AC1015 errors 0\n"), std::string::npos) << seen;
    // The types are sorted and the line end closes the list, so this also counts: seven entities,
    // two of them the placements of part.
    EXPECT_NE(seen.find("types 3DFACE ARC DIMENSION INSERT INSERT MTEXT POINT\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("arc ends True\narc through True tilted True\n"), std::string::npos) << seen;
    // The face was entered from (30,0) round to (20,0); in the drawing the last corner comes first
    // and the others follow in the same sense. Hidden 0 means that no edge is marked invisible.
    EXPECT_NE(seen.find("face [(20.0, 0.0), (30.0, 0.0), (30.0, 10.0), (20.0, 10.0)] hidden 0\n"), std::string::npos)
        << seen;
    EXPECT_NE(seen.find("mtext ['first line', 'second line']\n"), std::string::npos) << seen;
    // The dimension's picture is its own block: three lines, the text and two inserts, which are
    // the arrows named at the end of the line.
    EXPECT_NE(seen.find("dimension block INSERT INSERT LINE LINE LINE MTEXT arrows VELKO-ARROWTYPE-2-0-1 "
                        "VELKO-ARROWTYPE-2-0-2\n"),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find("view holds the turned placement True\n"), std::string::npos) << seen;
    // One block for the file placed twice; GET's a=30 turns it clockwise.
    EXPECT_NE(seen.find("insert part (70.0, 0.0, 0.0) -0.0 POLYLINE\n"), std::string::npos) << seen;
    // DXF counts rotation counter-clockwise, so the clockwise 30 is written as -30. The unturned
    // placement prints as -0.0, and as text that differs from 0.0.
    EXPECT_NE(seen.find("insert part (70.0, 30.0, 0.0) -30.0 POLYLINE\n"), std::string::npos) << seen;
    // One line each for version, types, face, mtext, dimension and view, two for the arc and two
    // for the inserts make ten; an additional entity that the report prints would add a line.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), 10) << seen;
}

// The format is set before the model is built, and the same report is used, so both releases are
// held to the same checks where they can agree.
TEST_F(DxfExportProgram, AnR12DrawingOfTheSameModelIsSound) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    run_program(std::string("ENVIRONMENT DXF_EXPORT_FORMAT=vac12\n") + kModel + "EXPORT out.dxf\nEND\n");
    const std::string seen = python(kModelReport);
    EXPECT_NE(seen.find("version AC1009 errors 0\n"), std::string::npos) << seen;
    // The two lines of the annotation are two texts there.
    EXPECT_NE(seen.find("types 3DFACE ARC DIMENSION INSERT INSERT POINT TEXT TEXT\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("text first line\ntext second line\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("arc ends True\n"), std::string::npos) << seen;
}

// Bit i of the invisible flags hides the edge from corner i to the next. An edge is a set of two
// points, so neighbouring faces that run along it in opposite directions count it once, and an
// edge whose two corners coincide is passed over. The box's edges have a squared length of 100 and
// the diagonals of its faces 200, so the limit of 100.5 separates them with room for rounding.
TEST_F(DxfExportProgram, ASolidInstanceBoxIsSixFacesWithTheirEdgesShown) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    run_program(
        "POINTS P1\\P8\n"
        "P1 = (0,0,0)\nP2 = (10,0,0)\nP3 = (10,10,0)\nP4 = (0,10,0)\n"
        "P5 = (0,0,10)\nP6 = (10,0,10)\nP7 = (10,10,10)\nP8 = (0,10,10)\n"
        "EXTRUSION '1111', P1\\P4, P5\\P8, box\n"
        "FRAGMENT 1\n"
        "UFO box\n"
        "BOOLEAN copy = 1 - 5, r\n"
        "EXPORT out.dxf\n"
        "END\n");
    // Every visible edge of every face, each taken once: the box's twelve.
    const std::string seen = python(
        "import ezdxf\n"
        "d = ezdxf.readfile('out.dxf')\n"
        "faces = d.modelspace().query('3DFACE')\n"
        "edges = set()\n"
        "for f in faces:\n"
        "    v = [tuple(round(c, 6) for c in f.dxf.get('vtx%d' % i)) for i in range(4)]\n"
        "    for i in range(4):\n"
        "        if not f.dxf.invisible & (1 << i) and v[i] != v[(i + 1) % 4]:\n"
        "            edges.add(frozenset((v[i], v[(i + 1) % 4])))\n"
        "long = [e for e in edges if sum((a - b) ** 2 for a, b in zip(*e)) > 100.5]\n"
        "print('faces', len(faces), 'edges', len(edges), 'diagonals shown', len(long))\n");
    // Six faces of four sides are 24 sides, each shared by two faces, hence 12 edges. Faces split
    // into triangles would raise the first number, and a visible diagonal the other two.
    EXPECT_EQ(seen, "faces 6 edges 12 diagonals shown 0\n");
}

// An arc dimension shows its angle, or with q=r its measured arc's radius
// (not that of an offset dimension arc). The entity measures an angle, so a
// shown radius is always written as its text, also where the measured value
// is otherwise left to the reader (whose block then shows whole degrees);
// ezdxf reads what a reader shows.
TEST_F(DxfExportProgram, AnArcDimensionShowingItsRadiusCarriesTheRadius) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    // The measured arc is a quarter circle of radius 30 round (0,80), so the two possible
    // readings, 90 degrees and 30, cannot be confused.
    const std::string arc = "DIMENSION; e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0))";
    // Four dimensions in a fixed order: the angle, the radius, and the radius with the dimension
    // arc moved by 5 and by -4. The last two must still read 30.0000, although w=5 draws its arc
    // with radius 35.
    const std::string model = arc + ", '#';;\n" + arc + ", q=r, '#';;\n" + arc + ", w=5, q=r, '#';;\n" + arc +
                              ", w=-4, q=r, '#';;\n";
    // Prints three things that can differ: the text stored in the entity, the value ezdxf measures
    // from its points, and the text drawn in its block. An empty stored text leaves the display to
    // the reader, and repr makes it visible as ''.
    const char report[] =
        "import ezdxf\n"
        "d = ezdxf.readfile('out.dxf')\n"
        "for x in d.modelspace().query('DIMENSION'):\n"
        "    b = d.blocks.get(x.dxf.geometry)\n"
        "    print('text', repr(x.dxf.text), 'measures', round(x.get_measurement(), 4),\n"
        "          'block', ' '.join(t.plain_text() for t in b.query('MTEXT')))\n";
    // The setting is a script line put before the model, or nothing for the default. With the
    // override off, the angle's stored text is empty and its block shows 90 with a degree sign,
    // given here as its two UTF-8 bytes, while the three radii keep their text.
    struct Case {
        const char *setting, *seen;
    } cases[] = {
        {"",
         "text '90.0000' measures 90.0 block 90.0000\n"
         "text '30.0000' measures 90.0 block 30.0000\n"
         "text '30.0000' measures 90.0 block 30.0000\n"
         "text '30.0000' measures 90.0 block 30.0000\n"},
        {"ENVIRONMENT EXPORT_DIMENSION_TEXT_OVERRIDE=no\n",
         "text '' measures 90.0 block 90\xC2\xB0\n"
         "text '30.0000' measures 90.0 block 30.0000\n"
         "text '30.0000' measures 90.0 block 30.0000\n"
         "text '30.0000' measures 90.0 block 30.0000\n"},
    };
    // Both cases export to the same out.dxf, so each drawing has to be read before the next run
    // replaces it.
    for (const Case &c : cases) {
        run_program(std::string(c.setting) + model + "EXPORT out.dxf\nEND\n");
        EXPECT_EQ(python(report), c.seen) << c.setting;
    }
}

// A model saved by an earlier build holds an offset arc dimension in that
// build's layout (the dimension arc through two points moved across the
// chord, shown as 105.2006): read again it draws as it did; MODIFY w= lays it
// out from its measured quarter arc as DIMENSION does today, and w=0 gives
// the measured arc back.
TEST_F(DxfExportProgram, AnArcDimensionOfAnEarlierBuildTakesANewOffsetFromItsMeasuredArc) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3 has no ezdxf";
    {
        // Binary mode and the stream buffer iterators copy the model byte for byte, without
        // skipping white space. The copy goes into the test's folder because GET looks for it
        // there by name.
        std::ifstream in(VELKO_TEST_DATA "/offset_arc_dimension_saved_earlier.mod", std::ios::binary);
        ASSERT_TRUE(in.good());
        write("earlier.mod", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // One run writes all four drawings. The modified dimension is exported with w=5 before w=0
    // takes the offset away again, and KILL all clears it so that fresh.dxf holds nothing but the
    // newly made dimension.
    run_program(
        "PARTITION on\nGET earlier\nEXPAND\nEXPORT before.dxf\n"
        "PARTITION off\nPARTITION on\nMODIFY w=5\nEXPORT after.dxf\nMODIFY w=0\nEXPORT plain.dxf\nKILL all\n"
        "DIMENSION; e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0)), w=5, '#';;\nEXPORT fresh.dxf\nEND\n");
    // Adding 0 after rounding turns -0.0 into 0.0, which would otherwise print differently. The
    // files are reported in the order of the tuple, not of their export, and the text position is
    // left out for the dimension as it was saved.
    const std::string seen = python(
        "import ezdxf\n"
        "for f in ('before', 'after', 'fresh', 'plain'):\n"
        "    d = ezdxf.readfile(f + '.dxf')\n"
        "    for x in d.modelspace().query('DIMENSION'):\n"
        "        arcs = d.blocks.get(x.dxf.geometry).query('ARC')\n"
        "        r = lambda p: tuple(round(v, 4) + 0 for v in p)\n"
        "        print(f, x.dxf.text, [r(p) for p in (x.dxf.defpoint2, x.dxf.defpoint3, x.dxf.defpoint4)],\n"
        "              [(r(a.dxf.center), round(a.dxf.radius, 4)) for a in arcs])\n"
        "        if f != 'before': print(f, 'text at', r(x.dxf.text_midpoint))\n");
    // The saved layout has its centre at (6.5729, 77.2774) and radius 28.0582. After MODIFY the
    // centre is that of the measured arc, (0,80), with radius 30 + 5 = 35, and the points, arc and
    // text position equal those of the fresh dimension. With w=0 the radius is 30 again and the
    // points are the ends of the measured arc, (0,50) and (30,80).
    EXPECT_EQ(seen,
              "before 105.2006 [(0.0, 50.0, 0.0), (34.6194, 78.0866, 0.0), (6.5729, 77.2774, 0.0)] "
              "[((6.5729, 77.2774, 0.0), 28.0582)]\n"
              "after 90.0000 [(0.0, 45.0, 0.0), (35.0, 80.0, 0.0), (0.0, 80.0, 0.0)] [((0.0, 80.0, 0.0), 35.0)]\n"
              "after text at (30.226, 67.48, 0.0)\n"
              "fresh 90.0000 [(0.0, 45.0, 0.0), (35.0, 80.0, 0.0), (0.0, 80.0, 0.0)] [((0.0, 80.0, 0.0), 35.0)]\n"
              "fresh text at (30.226, 67.48, 0.0)\n"
              "plain 90.0000 [(0.0, 50.0, 0.0), (30.0, 80.0, 0.0), (0.0, 80.0, 0.0)] [((0.0, 80.0, 0.0), 30.0)]\n"
              "plain text at (25.6066, 69.3934, 0.0)\n");
}

}  // namespace

// The encodings of a drawing's texts as a user meets them: drawings of every
// release written by ezdxf, read by IMPORT (the model's texts in its code
// page 1252, listed by M2ASCII), written again by EXPORT and read back by
// ezdxf; and the damaged or hostile drawings that must end in an error
// line, not in memory or time without end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/tests/dxf/dxf_program_fixture.h"

namespace {

class DxfTextEncoding : public DxfImportProgram {
protected:
    // What a python3 script run in the folder prints.
    std::string python_says(const std::string &script) const {
        write("check.py", script);
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 check.py 2>&1";
        std::string out;
        if (FILE *p = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            pclose(p);
        }
        return out;
    }
    // The program run on the lines within 1.5 GB of address space (but in
    // the sanitizer build, whose shadow memory alone takes more) and 20 s.
    std::string run_bounded(const std::string &lines) const {
        write("input.cmd", lines);
        write("velko.ini", "[config]\n");
#if defined(__SANITIZE_ADDRESS__)
        const char *bound = "true";
#else
        const char *bound = "ulimit -v 1572864";
#endif
        const std::string command = "cd '" + dir_ + "' && " + bound + " && VELKO_HOME='" + dir_ +
                                    "' timeout 20 '" VELKO_BIN_DIR "/velko-occ' -alpha < input.cmd > out.txt 2> err.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read("out.txt");
    }
    // The texts of an item list, in their order ("T8,abcdefgh" lines).
    std::vector<std::string> texts(const std::string &name) const {
        std::vector<std::string> found;
        const std::string list = read(name);
        size_t at = 0;
        while (at < list.size()) {
            size_t end = list.find('\n', at);
            if (end == std::string::npos) end = list.size();
            const std::string line = list.substr(at, end - at);
            const size_t comma = line.find(',');
            if (line.size() > 1 && line[0] == 'T' && comma != std::string::npos) {
                const size_t length = std::stoul(line.substr(1, comma - 1));
                found.push_back(line.substr(comma + 1, length));
            }
            at = end + 1;
        }
        return found;
    }
};

// ezdxf's plain text of every TEXT and MTEXT of out.dxf, its \U+ escapes
// decoded, with the version and the auditor's count.
const char kReadBack[] =
    "import ezdxf\n"
    "from ezdxf.lldxf.encoding import decode_dxf_unicode\n"
    "d = ezdxf.readfile('out.dxf')\n"
    "print(d.dxfversion, d.header.get('$DWGCODEPAGE'), len(d.audit().errors))\n"
    "for e in d.modelspace().query('TEXT MTEXT'):\n"
    "    print(e.dxftype(), decode_dxf_unicode(e.plain_text()))\n";

TEST_F(DxfTextEncoding, TextsOfEveryReleaseArriveAndLeaveAsWritten) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const struct {
        const char *release, *printed;
    } cases[] = {
        {"R12", "R11 or R12"}, {"R2000", "R15 (2000)"}, {"R2004", "R18 (2004)"}, {"R2007", "R21 (2007)"},
        {"R2010", "R24 (2010)"}, {"R2013", "R27 (2013)"}, {"R2018", "R32 (2018)"},
    };
    for (const auto &c : cases) {
        python(std::string("import ezdxf\n"
                           "d = ezdxf.new('") + c.release + "')\n"
                           "m = d.modelspace()\n"
                           "m.add_text('Größe 3°', dxfattribs={'insert': (1, 2)})\n"
                           "m.add_text('±0,1 Ø5', dxfattribs={'insert': (1, 4)})\n"
                           "d.saveas('t.dxf')\n");
        const std::string out = run_program("IMPORT t.dxf\nM2ASCII list\nEXPORT out.dxf\nEND\n");
        EXPECT_EQ(out, std::string("The file version is ") + c.printed + "\nListing written to file list.asc\n")
            << c.release;
        // The program's own code page, its stroke fonts' degree (1),
        // plus-minus (4) and diameter ("@") signs.
        EXPECT_EQ(texts("list.asc"), (std::vector<std::string>{"Gr\xF6\xDF" "e 3\x01", "\x04" "0,1 @5"}))
            << c.release;
        EXPECT_EQ(python_says(kReadBack), "AC1015 ANSI_1252 0\nTEXT Größe 3°\nTEXT ±0,1 Ø5\n") << c.release;
    }
}

// An export of each release the drawing layer writes: ezdxf reads the
// release asked for with the same texts; from R2007 on the bytes of the
// file are UTF-8, before it code page 1252.
TEST_F(DxfTextEncoding, EachReleaseIsWrittenAsItselfInItsEncoding) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    python("import ezdxf\n"
           "d = ezdxf.new('R2018')\n"
           "d.modelspace().add_text('Größe 3°', dxfattribs={'insert': (1, 2)})\n"
           "d.modelspace().add_text('±0,1 Ø5', dxfattribs={'insert': (1, 4)})\n"
           "d.saveas('t.dxf')\n");
    const struct {
        const char *format, *version;
        bool utf8;
    } cases[] = {{"vac12", "AC1009", false}, {"vac15", "AC1015", false}, {"vac18", "AC1018", false},
                 {"vac21", "AC1021", true},  {"vac24", "AC1024", true},  {"vac27", "AC1027", true}};
    for (const auto &c : cases) {
        const std::string out = run_program(std::string("IMPORT t.dxf\nENVIRONMENT DXF_EXPORT_FORMAT=") + c.format +
                                            "\nEXPORT out.dxf\nEND\n");
        EXPECT_EQ(out, "The file version is R32 (2018)\n") << c.format;
        EXPECT_EQ(python_says(kReadBack), std::string(c.version) + " ANSI_1252 0\nTEXT Größe 3°\nTEXT ±0,1 Ø5\n")
            << c.format;
        const std::string drawing = read("out.dxf");
        const std::string utf8 = "Gr\xC3\xB6\xC3\x9F" "e 3\xC2\xB0", cp1252 = "Gr\xF6\xDF" "e 3\xB0";
        EXPECT_NE(drawing.find(c.utf8 ? utf8 : cp1252), std::string::npos) << c.format;
        EXPECT_EQ(drawing.find(c.utf8 ? cp1252 : utf8), std::string::npos) << c.format;
        EXPECT_NE(drawing.find(c.utf8 ? "\xC3\x98" "5" : "\xD8" "5"), std::string::npos) << c.format;  // the diameter
    }
}

TEST_F(DxfTextEncoding, AnOlderDrawingIsReadInItsCodePageAndWrittenInTheOneAsked) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // Cyrillic in code page 1251: what code page 1252 lacks keeps the
    // drawing's own escape; the degree sign is the font's.
    python("import ezdxf\n"
           "d = ezdxf.new('R2000')\n"
           "d.encoding = 'cp1251'\n"
           "d.modelspace().add_text('Жук 3°')\n"
           "d.saveas('t.dxf')\n"
           "assert open('t.dxf', 'rb').read().find('Жук'.encode('cp1251')) > 0\n");
    run_program("IMPORT t.dxf\nM2ASCII list\nENVIRONMENT DWG_CODEPAGE=29\nEXPORT out.dxf\nEND\n");
    EXPECT_EQ(texts("list.asc"), (std::vector<std::string>{"\\U+0416\\U+0443\\U+043A 3\x01"}));
    EXPECT_EQ(python_says(kReadBack), "AC1015 ANSI_1251 0\nTEXT Жук 3°\n");
}

TEST_F(DxfTextEncoding, AFontsSignsGoOutAsTheDrawingsControlCodes) {
    if (!have_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    // Texts made of signs alone keep the font's codes in the model; the
    // drawing gets its control codes, which ezdxf reads as the signs.
    python("import ezdxf\n"
           "d = ezdxf.new('R2018')\n"
           "d.modelspace().add_text('°')\n"
           "d.modelspace().add_text('±')\n"
           "d.saveas('t.dxf')\n");
    const struct {
        const char *format, *version;
    } cases[] = {{"vac12", "AC1009"}, {"vac15", "AC1015"}};
    for (const auto &c : cases) {
        run_program(std::string("IMPORT t.dxf\nM2ASCII list\nENVIRONMENT DXF_EXPORT_FORMAT=") + c.format +
                    "\nEXPORT out.dxf\nEND\n");
        EXPECT_EQ(texts("list.asc"), (std::vector<std::string>{"\x01", "\x04"}));
        EXPECT_EQ(python_says(kReadBack), std::string(c.version) + " ANSI_1252 0\nTEXT °\nTEXT ±\n") << c.format;
        const std::string drawing = read("out.dxf");
        EXPECT_EQ(drawing.find('\x01'), std::string::npos) << c.format;
        EXPECT_EQ(drawing.find('\x04'), std::string::npos) << c.format;
    }
}

TEST_F(DxfTextEncoding, HostileCountsEndInAnErrorLineAtOnce) {
    const struct {
        const char *name, *drawing, *said;
    } cases[] = {
        // A spline claiming 10^9 knots, cut short after the count.
        {"knots.dxf", "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n1000000000\n73\n",
         "(E) DXF layer - Error: File read error: 1000000000 knots of a SPLINE cannot fit in the last 3 bytes\n"},
        // A polyline claiming more vertices than the file has bytes.
        {"vertices.dxf", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n99999\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n",
         "(E) DXF layer - Error: File read error: 99999 vertices of a LWPOLYLINE cannot fit in the last 25 bytes\n"},
        // An insert of an undefined block as a 65535 x 65535 array.
        {"array.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n65535\n71\n65535\n44\n1\n45\n1\n0\n"
         "ENDSEC\n0\nEOF\n",
         "The file version is unknown\n(E) An INSERT of B asks for 4294836225 copies; the model holds at most "},
        {"garbage.dxf", "0\nSECTION\nx\nENTITIES\n0\nEOF\n",
         "(E) DXF layer - Error: File read error: line 3 holds no group code\n"},
    };
    for (const auto &c : cases) {
        write(c.name, c.drawing);
        const std::string out = run_bounded(std::string("IMPORT ") + c.name + "\nCOUNT\nEND\n");
        EXPECT_EQ(out.compare(0, std::string(c.said).size(), c.said), 0) << out;
        EXPECT_NE(out.find(" 0 items found\n"), std::string::npos) << out;
    }
}

TEST_F(DxfTextEncoding, AnArrayWithinTheModelsRoomIsMadeWhole) {
    // 30 x 40 copies of a defined block: every one, beyond any cut-off.
    write("grid.dxf",
          "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nP\n70\n0\n10\n0\n20\n0\n30\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n"
          "21\n0\n31\n0\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nP\n10\n0\n20\n0\n70\n1200\n"
          "71\n2\n44\n2\n45\n2\n0\nENDSEC\n0\nEOF\n");
    const std::string out = run_program("IMPORT grid.dxf\nCOUNT\nEND\n");
    EXPECT_EQ(out, "The file version is unknown\n 2400 items found\n");
}

}  // namespace

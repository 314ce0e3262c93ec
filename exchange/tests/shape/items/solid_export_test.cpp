// Solids exported as solids, as a user reaches it: a box of 10 x 20 x 30
// made as a solid instance, a solid item, a body read from a BREP file and
// a submodel holding an instance, written by EXPORT to BREP, IGES and SAT
// in velko-occ -alpha; Open CASCADE reads the BREP and IGES files back
// and finds one valid solid of the box's volume per item, and the SAT
// file's coedges each have their partner in one lump.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include "exchange/tests/shape/program_run.h"
#include "exchange/tests/shape/sat_records.h"

namespace {

namespace fs = std::filesystem;

struct SolidsRead {
    int solids = 0, valid = 0, loose_faces = 0;
    std::vector<double> volumes;
};

SolidsRead solids_in(const TopoDS_Shape &shape) {
    SolidsRead r;
    for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next()) {
        ++r.solids;
        r.valid += BRepCheck_Analyzer(s.Current()).IsValid() ? 1 : 0;
        GProp_GProps props;
        BRepGProp::VolumeProperties(s.Current(), props);
        r.volumes.push_back(props.Mass());
    }
    for (TopExp_Explorer f(shape, TopAbs_FACE, TopAbs_SHELL); f.More(); f.Next()) ++r.loose_faces;
    return r;
}

SolidsRead brep_solids(const std::string &file) {
    TopoDS_Shape shape;
    BRep_Builder builder;
    if (!BRepTools::Read(shape, file.c_str(), builder)) return SolidsRead();
    return solids_in(shape);
}

SolidsRead iges_solids(const std::string &file) {
    IGESControl_Reader reader;
    if (reader.ReadFile(file.c_str()) != IFSelect_RetDone) return SolidsRead();
    reader.TransferRoots();
    return solids_in(reader.OneShape());
}

class SolidExport : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/solidexportXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (char &c : folder_) c = char(std::tolower(static_cast<unsigned char>(c)));
        fs::rename(pattern, folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const char *name) const { return folder_ + "/" + name; }
    std::string run(const std::string &lines) { return run_program(folder_, lines, "[config]\n"); }
    std::string folder_;
};

const char kBoxFile[] =
    "POINTS P1\\P8\nP1 = (0,0,0)\nP2 = (10,0,0)\nP3 = (10,20,0)\nP4 = (0,20,0)\n"
    "P5 = (0,0,30)\nP6 = (10,0,30)\nP7 = (10,20,30)\nP8 = (0,20,30)\n"
    "EXTRUSION '1111', P1\\P4, P5\\P8, box\n";

TEST_F(SolidExport, EveryKindOfSolidIsReadBackAsOneValidSolidOfItsVolume) {
    ASSERT_TRUE(BRepTools::Write(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 20, 30).Shape(), path("made.brep").c_str()));
    const struct {
        const char *kind, *model;
        int solids;
    } cases[] = {
        {"instance", "UFO box\n", 1},
        {"solid item", "MOVE (0,0,0)\nSOLID;(10,0,0),(10,20,0),(0,20,0),(0,0,0)\nu30\n", 1},
        {"body", "IMPORT 'made.brep'\n", 1},
        {"submodel", "UFO box\nSAVE part, 'box'\nKILL all\nMOVE (0,0,0)\nGET part\nMOVE (40,0,0)\nGET part\n", 2},
        {"two instances", "UFO box\nMOVE (0,50,0)\nUFO box\n", 2},
    };
    for (const auto &c : cases) {
        run(std::string(kBoxFile) + "KILL all\n" + c.model +
            "EXPORT 'out.brep'\nENVIRONMENT DO_IGES=yes\nEXPORT 'out.igs'\nEXPORT 'out.sat'\n");
        const SolidsRead from[] = {brep_solids(path("out.brep")), iges_solids(path("out.igs"))};
        for (const SolidsRead &r : from) {
            EXPECT_EQ(r.solids, c.solids) << c.kind;
            EXPECT_EQ(r.valid, c.solids) << c.kind;
            EXPECT_EQ(r.loose_faces, 0) << c.kind;
            for (double v : r.volumes) EXPECT_NEAR(v, 6000, 1e-6) << c.kind;
        }
        std::ifstream in(path("out.sat"));
        const SatRecords sat = parse_sat(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        EXPECT_EQ(sat.error, "") << c.kind;
        EXPECT_EQ(sat.counts.at("lump"), c.solids) << c.kind;
        // Every coedge of a closed solid has its partner.
        for (size_t k = 0; k < sat.types.size(); ++k)
            if (sat.types[k] == "coedge") {
                EXPECT_NE(sat.fields[k][5], "$-1") << c.kind << " coedge " << k;
            }
        fs::remove(path("out.brep"));
        fs::remove(path("out.igs"));
        fs::remove(path("out.sat"));
    }
}

TEST_F(SolidExport, FacesThatCloseNothingStayFaces) {
    // An open surface (FACES) is no solid; it goes out as its face.
    run("MOVE (0,0,0)\nFACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;\nEXPORT 'out.brep'\n");
    const SolidsRead r = brep_solids(path("out.brep"));
    EXPECT_EQ(r.solids, 0);
    EXPECT_EQ(r.loose_faces, 1);
}

}  // namespace

// The exchange class and the SAT writer: file names of the IGES log and the
// dialogs' start folders, STL and VRML files that are written (and say so
// when they are not), dialogs that answer as cancelled without a screen,
// and the ACIS text of shapes written exactly or as facets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <StlAPI_Reader.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/import_export.h"
#include "exchange/shape/items/sat_writer.h"
#include "exchange/tests/shape/sat_records.h"
#include "exchange/tests/shape/shape_fixture.h"

namespace {

namespace fs = std::filesystem;

// Only dots in the file's own name count: the one in the folder a.b is passed over, and
// part.rev.igs loses everything from .rev on. A name that begins with its first dot would be cut
// to nothing, so .hidden.igs is kept whole and gets .log added, as does a name without a dot.
TEST(ExchangeClass, TheIgesLogSitsBesideTheFileCutBeforeItsFirstDot) {
    const struct {
        const char *file, *log;
    } cases[] = {{"part.rev.igs", "part.log"},
                 {".hidden.igs", ".hidden.igs.log"},
                 {"/tmp/a.b/t.igs", "/tmp/a.b/t.log"},
                 {"plain", "plain.log"}};
    for (const auto &c : cases) EXPECT_EQ(iges_log_path(c.file), c.log) << c.file;
}

// The folder is CASROOT followed by /../data/ and the kind of file. The 8 characters of /opt/cas
// are accepted; 80 are too many, and the path is then built as if the variable were empty, with no
// error.
TEST(ExchangeClass, StartFoldersFollowCasrootWhenItIsShortEnough) {
    const char *old = std::getenv("CASROOT");
    // Copied before the first setenv, because the pointer getenv returned may no longer hold the
    // old value afterwards.
    const std::string kept = old ? old : "";
    setenv("CASROOT", "/opt/cas", 1);
    EXPECT_EQ(exchange_start_folder("iges"), "/opt/cas/../data/iges");
    setenv("CASROOT", std::string(80, 'x').c_str(), 1);
    EXPECT_EQ(exchange_start_folder("occ"), "/../data/occ");
    // The environment is shared by all tests of the process. A variable that was not set is
    // removed again and not left as an empty one.
    if (old)
        setenv("CASROOT", kept.c_str(), 1);
    else
        unsetenv("CASROOT");
}

// Gives each test a fresh folder under /tmp and removes it with everything in it afterwards, so
// tests cannot see each other's files. The program is started too, after the shape layer's own
// set-up.
class ExchangeFiles : public ShapeLayerTest {
protected:
    void SetUp() override {
        ShapeLayerTest::SetUp();
        start_program_in_test();
        // An array and not a pointer to a literal, since mkdtemp writes the folder's real name
        // over the six X's.
        char pattern[] = "/tmp/exchangefilesXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        fs::remove_all(folder_);
        ShapeLayerTest::TearDown();
    }
    // Without a slash at the end; the tests add it before a file name.
    std::string folder_;
};

// The writers take a sequence of shapes. This wraps a single one in a new sequence at each call,
// so no test can change another's list.
Handle(TopTools_HSequenceOfShape) one(const TopoDS_Shape &shape) {
    Handle(TopTools_HSequenceOfShape) s = new TopTools_HSequenceOfShape;
    s->Append(shape);
    return s;
}

TEST_F(ExchangeFiles, StlAndVrmlFilesAreWrittenOrSayWhyNot) {
    const std::string stl = folder_ + "/box.stl", vrml = folder_ + "/box.wrl";
    TCollection_AsciiString message;
    ASSERT_EQ(CImportExport::SaveSTL(stl.c_str(), one(make_box()), message), Standard_True);
    EXPECT_TRUE(message.IsEmpty());
    TopoDS_Shape back;
    ASSERT_TRUE(StlAPI_Reader().Read(back, stl.c_str()));
    // An STL file holds only triangles and each comes back as a face of its own: six sides of two
    // triangles make 12, where the box itself has 6 faces.
    int triangles = 0;
    for (TopExp_Explorer f(back, TopAbs_FACE); f.More(); f.Next()) ++triangles;
    EXPECT_EQ(triangles, 12);

    ASSERT_EQ(CImportExport::SaveVRML(vrml.c_str(), one(make_box()), message), Standard_True);
    std::ifstream in(vrml);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // file's first characters and not just that the word occurs.
    EXPECT_EQ(text.rfind("#VRML", 0), 0u);

    // No folder to write in, or nothing to write: 0 and a reason.
    const std::string nowhere = folder_ + "/none/box.stl";
    EXPECT_EQ(CImportExport::SaveSTL(nowhere.c_str(), one(make_box()), message), Standard_False);
    EXPECT_FALSE(message.IsEmpty());
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(CImportExport::SaveVRML(vrml.c_str(), new TopTools_HSequenceOfShape, message), Standard_False);
    EXPECT_FALSE(message.IsEmpty());
}

TEST_F(ExchangeFiles, DialogsWithoutAScreenAnswerAsCancelled) {
    // A cancelled dialog gives an empty sequence and not a null handle, so callers may ask for its
    // length straight away.
    EXPECT_TRUE(CImportExport::ReadBREP("").IsNull() == false);
    EXPECT_EQ(CImportExport::ReadBREP("")->Length(), 0);
    EXPECT_EQ(CImportExport::ReadBREP(Handle(AIS_InteractiveContext)(), ""), 1);
    EXPECT_EQ(CImportExport::ReadIGES()->Length(), 0);
    EXPECT_EQ(CImportExport::SaveBREP(make_box()), Standard_False);
    EXPECT_EQ(CImportExport::SaveSTL(one(make_box())), Standard_False);
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ExchangeFiles, BrepAndIgesByNameRoundTrip) {
    const std::string brep = folder_ + "/box.brep", iges = folder_ + "/box.igs";
    ASSERT_EQ(CImportExport::SaveBREP(brep.c_str(), make_box()), Standard_True);
    TopoDS_Shape back;
    ASSERT_EQ(CImportExport::ReadBREP(brep.c_str(), back), Standard_True);
    int faces = 0;
    for (TopExp_Explorer f(back, TopAbs_FACE); f.More(); f.Next()) ++faces;
    EXPECT_EQ(faces, 6);
    EXPECT_EQ(CImportExport::ReadBREP((folder_ + "/none.brep").c_str(), back), Standard_False);
    // A file cut short is refused.
    std::ifstream whole(brep);
    const std::string text((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // The stream is a temporary that ends with this statement, which closes the file. The half
    // text is therefore on disk before it is read below.
    std::ofstream(folder_ + "/cut.brep") << text.substr(0, text.size() / 2);
    EXPECT_EQ(CImportExport::ReadBREP((folder_ + "/cut.brep").c_str(), back), Standard_False);

    ASSERT_EQ(CImportExport::SaveIGES(iges.c_str(), one(make_box())), Standard_True);
    Handle(TopTools_HSequenceOfShape) read = new TopTools_HSequenceOfShape;
    // Reading IGES answers with a status and not a truth value: 1 stands for success, so a failure
    // is tested as anything but 1.
    ASSERT_EQ(CImportExport::ReadIGES(iges.c_str(), read), 1);
    ASSERT_EQ(read->Length(), 1);
    faces = 0;
    for (TopExp_Explorer f(read->Value(1), TopAbs_FACE); f.More(); f.Next()) ++faces;
    EXPECT_EQ(faces, 6);
    EXPECT_NE(CImportExport::ReadIGES((folder_ + "/none.igs").c_str(), read), 1);
    // The log follows the naming rule tested at the top: none.igs gives none.log in the same
    // folder, written even though there was no file to read.
    std::ifstream log(folder_ + "/none.log");
    std::string first;
    std::getline(log, first);
    EXPECT_EQ(first, "No entity has been loaded");
}

// A face of no kind the text has a record for: a B-spline curve swept
// straight up.
TopoDS_Shape swept_face() {
    // Four poles of degree 3 need multiplicities that add up to 4 + 3 + 1 = 8. With 4 at each end
    // the curve starts and ends on its outer poles.
    TColgp_Array1OfPnt poles(1, 4);
    poles(1) = gp_Pnt(0, 0, 0);
    poles(2) = gp_Pnt(1, 2, 0);
    poles(3) = gp_Pnt(3, 2, 0);
    poles(4) = gp_Pnt(4, 0, 0);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger mults(1, 2);
    mults(1) = mults(2) = 4;
    Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, knots, mults, 3);
    Handle(Geom_SurfaceOfLinearExtrusion) s = new Geom_SurfaceOfLinearExtrusion(curve, gp_Dir(0, 0, 1));
    // The swept surface has no end along its direction, so the face is bounded: 0 to 1 is the
    // curve's whole parameter range, 0 to 5 the height.
    return BRepBuilderAPI_MakeFace(s, 0, 1, 0, 5, 1e-7).Face();
}

// A cylinder is expected as a cone-surface, the record that serves for both. The swept face has no
// record of its own, so it is written as flat triangles: its surfaces are planes and the result
// counts one faceted face.
TEST_F(ExchangeFiles, SatTextIsExactForItsFiveSurfacesAndFacetsTheRest) {
    const struct {
        const char *what;
        TopoDS_Shape shape;
        const char *surface;  // a surface record the text must hold
        int faceted;
    } cases[] = {
        {"box", make_box(), "plane-surface", 0},
        {"cylinder", BRepPrimAPI_MakeCylinder(2, 5).Solid(), "cone-surface", 0},
        {"sphere", BRepPrimAPI_MakeSphere(3).Solid(), "sphere-surface", 0},
        {"swept face", swept_face(), "plane-surface", 1},
    };
    for (const auto &c : cases) {
        SatWriteResult result;
        const SatRecords sat = parse_sat(sat_text(c.shape, "Sat Dec 19 12:00:00 2026", &result));
        ASSERT_TRUE(sat.error.empty()) << c.what << ": " << sat.error;
        EXPECT_EQ(sat.counts.at("body"), 1) << c.what;
        EXPECT_GT(sat.counts.count(c.surface), 0u) << c.what;
        EXPECT_EQ(result.faceted, c.faceted) << c.what;
        if (c.faceted) {
            // The bent face needs several triangles, so a single face in the text would mean that
            // it was not split.
            EXPECT_GT(sat.counts.at("face"), 1) << c.what;  // one per triangle
        }
    }
    // Nothing to write: a body without lumps, still a whole file.
    const SatRecords empty = parse_sat(sat_text(TopoDS_Shape(), "d", nullptr));
    // The null shape comes with a null result pointer, which the writer must accept as well.
    // Comparing the whole map proves that no lump, face or other counted record was written beside
    // the body.
    EXPECT_TRUE(empty.error.empty()) << empty.error;
    EXPECT_EQ(empty.counts, (std::map<std::string, int>{{"body", 1}}));
}

}  // namespace

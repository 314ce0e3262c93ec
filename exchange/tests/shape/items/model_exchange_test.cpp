// Whole models through BREP, IGES and SAT files as IMPORT and EXPORT reach
// them: the items an IGES file's entities become (with their levels as
// layers and the statistics log), a BREP box imported as one body, exports
// read back by Open CASCADE's own readers, an unreadable file that leaves
// the model alone, and the ACIS text of a box whose every reference
// resolves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_ColorEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Trsf.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "commands/model/measure/point_tests.h"
#include "exchange/shape/import_export.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/tests/shape/program_run.h"
#include "exchange/tests/shape/sat_records.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/build/item_builders.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "shell/bridge.h"

namespace {

namespace fs = std::filesystem;

// Drives whole models through files by entering IMPORT and EXPORT as command lines, the way a user
// would. A case writes a file with Open CASCADE or builds items, enters the statement, and then
// inspects the error flag, the item stack or the written file, read back by another reader. Two
// cases run a short program instead and compare its printed measurements. The fixture gives each
// case its own temporary folder and an empty model, and clears the environment settings
// afterwards, since imports and exports change with them.
class ModelExchange : public ShapeLayerTest {
protected:
    void SetUp() override {
        ShapeLayerTest::SetUp();
        start_program_in_test();
        MUSTK_resetStacks();
        // mkdtemp writes the folder's name over the six X's, so this must be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/modelexchangeXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The settings belong to the process, so each is emptied here to keep it from steering the
        // next case.
        for (const char *key : {"DO_IGES=", "IGES_LEVELS=", "IGES_COLORS=", "TABLAYER="}) vel_putenv(key);
        MUSTK_resetStacks();
        ShapeLayerTest::TearDown();
        fs::remove_all(folder_);
    }
    std::string path(const char *name) const { return folder_ + "/" + name; }
    // The error flag is cleared first, so get_iferr afterwards speaks of this line and not of an
    // earlier one.
    static void line(const std::string &text) {
        set_iferr(0);
        bridge_enter_line(text.c_str());
    }

    // Follows the links of the active stack from its head, so the items come in stack order. The
    // pointers are the stack's own records and are no longer good once a statement replaces the
    // model.
    std::vector<ItemRecord *> items() const {
        std::vector<ItemRecord *> all;
        for (ItemRecord *r = active_stack()->head; r; r = r->next) all.push_back(r);
        return all;
    }
    // Types are counted without their sign. One that does not occur has no entry, so comparing
    // whole maps also rules out unexpected items.
    std::map<int, int> count_by_type() const {
        std::map<int, int> counts;
        for (ItemRecord *r : items()) ++counts[std::abs(r->type)];
        return counts;
    }
    // Gives null when no item has the type, so callers check before reading fields.
    ItemRecord *first_of(int type) const {
        for (ItemRecord *r : items())
            if (std::abs(r->type) == type) return r;
        return nullptr;
    }
    std::string folder_;
};

// A file that cannot be opened gives an empty string and no error.
std::string read_text(const std::string &file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A box, a circle, a line and a B-spline curve, each with its entities at
// a level of its own; the box's in the standard colour of that number.
void write_iges(const std::string &file, int box_colour) {
    // Sets up Open CASCADE's IGES support, which has to be in place before a writer is made.
    IGESControl_Controller::Init();
    IGESControl_Writer writer("MM", 1);  // the box as a solid
    TColgp_Array1OfPnt poles(1, 4);
    poles(1) = gp_Pnt(0, 0, 0);
    poles(2) = gp_Pnt(1, 2, 0);
    poles(3) = gp_Pnt(3, 2, 0);
    poles(4) = gp_Pnt(4, 0, 0);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger multiplicities(1, 2);
    // Two knots of multiplicity 4 give the 8 values that a cubic of four poles needs.
    multiplicities(1) = multiplicities(2) = 4;
    const TopoDS_Shape shapes[] = {
        BRepPrimAPI_MakeBox(10, 20, 30).Solid(),
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 5)).Edge(),
        BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(4, 5, 6)).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, knots, multiplicities, 3)).Edge(),
    };
    const int levels[] = {5, 7, 9, 11};
    for (int k = 0; k < 4; ++k) {
        // Adding a shape appends its entities to the model, many of them for the box. Those
        // numbered above the old count belong to this shape, and all of them get its level. Entity
        // numbers start at 1.
        const int before = writer.Model()->NbEntities();
        writer.AddShape(shapes[k]);
        for (int e = before + 1; e <= writer.Model()->NbEntities(); ++e) {
            writer.Model()->Entity(e)->InitLevel(nullptr, levels[k]);
            if (k == 0) writer.Model()->Entity(e)->InitColor(nullptr, box_colour);
        }
    }
    // Completes the model once all the shapes are in, before it is written.
    writer.ComputeModel();
    ASSERT_TRUE(writer.Write(file.c_str()));
}

TEST_F(ModelExchange, AnIgesFilesEntitiesBecomeItemsOnTheLayersOfTheirLevels) {
    // Maps level 7, the circle's, to layer 12. The stream is a temporary that closes at the end of
    // the statement, so the file is complete before the import reads it.
    std::ofstream(path("layers.tab")) << "12 7\n";
    vel_putenv(("TABLAYER=" + path("layers.tab")).c_str());
    const int green = nearest_palette_colour(0, 1, 0);
    ASSERT_GT(green, 0);
    // The switches are tried in three spellings. For the levels, "yes" and "YES" put the circle on
    // layer 12, stored as 11, while "Yes" does not. For the colours, "YES" gives the green fill
    // and "Yes" gives none with the same box colour; the row with "yes" uses red, which leaves no
    // fill either way.
    const struct {
        const char *levels, *colours;
        int box_colour;  // IGES standard colour number
        int arc_layer;   // the layer field (layer - 1); -2: not the mapped one
        int fill;        // the body's fill
    } cases[] = {{"IGES_LEVELS=yes", "IGES_COLORS=YES", 3, 11, green},
                 {"IGES_LEVELS=Yes", "IGES_COLORS=yes", 2, -2, 0},  // red counts as none
                 {"IGES_LEVELS=YES", "IGES_COLORS=Yes", 3, 11, 0}};
    for (const auto &c : cases) {
        write_iges(path("t.igs"), c.box_colour);
        vel_putenv(c.levels);
        vel_putenv(c.colours);
        // An import without "a" replaces the model, so each round again finds exactly one item of
        // each kind.
        line("IMPORT '" + path("t.igs") + "'");
        EXPECT_EQ(get_iferr(), 0);
        const std::map<int, int> expected = {{kShapeBody, 1}, {kArc, 1}, {kVectorSeries, 1}, {kShapeCurve, 1}};
        EXPECT_EQ(count_by_type(), expected) << c.levels;
        ItemRecord *arc = first_of(kArc);
        ASSERT_NE(arc, nullptr);
        double centre[3];
        item_point(arc, arc_layout::centre, centre);
        EXPECT_NEAR(centre[0], 1, 1e-6);
        EXPECT_NEAR(centre[1], 2, 1e-6);
        EXPECT_NEAR(centre[2], 3, 1e-6);
        EXPECT_NEAR(item_real(arc, arc_layout::radius), 5, 1e-6);
        // The sign of the sweep tells its direction, which is left open here.
        EXPECT_NEAR(std::fabs(item_real(arc, arc_layout::sweep)), 6.283185, 1e-6);  // a whole circle
        if (c.arc_layer >= 0)
            EXPECT_EQ(arc->layer, c.arc_layer) << c.levels;
        else
            EXPECT_NE(arc->layer, 11) << c.levels;
        ItemRecord *body = first_of(kShapeBody);
        ASSERT_NE(body, nullptr);
        const int pen = item_int(body, shape_layout::body_pen);
        // The fill is held in the low byte of the flags, so the remainder by 256 takes it out.
        EXPECT_EQ(item_int(body, shape_layout::body_flags) % 256, c.fill) << c.colours;
        if (c.fill) {
            int word = 0, fill = c.fill;
            const int zero = 0;
            // Packs the fill with two zeros into a pen word in the same form as the body's stored
            // pen, so that the two can be compared.
            forpen(&word, &fill, &zero, &zero);
            EXPECT_EQ(pen, word) << c.colours;
        }
        ItemRecord *series = first_of(kVectorSeries);
        ASSERT_NE(series, nullptr);
        // The series stores the offset at which its points begin. A point is three 8-byte numbers,
        // so the second one starts 24 bytes further on.
        const int at = item_int(series, series_layout::points);
        double a[3], b[3];
        item_point(series, size_t(at), a);
        item_point(series, size_t(at) + 24, b);
        const double want[2][3] = {{0, 0, 0}, {4, 5, 6}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a[i], want[0][i], 1e-6);
            EXPECT_NEAR(b[i], want[1][i], 1e-6);
        }
    }
    // The statistics are written next to the imported file, under its name with the ending .log.
    // The box counts as one surface and the other three entities as curves, which makes the 4
    // loaded.
    const std::string log = read_text(path("t.log"));
    EXPECT_NE(log.find("Total number of loaded entities : 4\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Number of surfaces : 1\nNumber of curves : 3\n"), std::string::npos) << log;
}

TEST_F(ModelExchange, ABrepBoxIsOneBodyOfItsVolumeAndItsSatFileResolves) {
    ASSERT_TRUE(BRepTools::Write(make_box(), path("box.brep").c_str()));
    line("IMPORT '" + path("box.brep") + "'");
    ASSERT_EQ(count_by_type(), (std::map<int, int>{{kShapeBody, 1}}));
    double area = 0, volume = 0, centre[3], moments[3], products[3];
    ASSERT_EQ(shape_mass_properties(item_int(first_of(kShapeBody), shape_layout::body_shape_id), &area, &volume,
                                  centre, moments, products),
              1);
    EXPECT_NEAR(volume, 6000, 1e-6);
    // The box measures 10 by 20 by 30, so its faces come in pairs of 200, 300 and 600, together
    // 2200, and its volume is 6000.
    EXPECT_NEAR(area, 2 * (200 + 300 + 600), 1e-6);
    EXPECT_NEAR(centre[2], 15, 1e-6);
    // POINTINSHAPE's test, as the start-up filled it.
    const int body = first_of(kShapeBody)->id;
    // The centre is inside and gives 1, the far point is outside and gives -1, and (10, 10, 15)
    // lies on the face x = 10 and gives 0.
    const struct {
        double point[3];
        double side;
    } points[] = {{{5, 10, 15}, 1}, {{100, 0, 0}, -1}, {{10, 10, 15}, 0}};
    // The test is reached through a function pointer, so it is checked before it is called.
    ASSERT_NE(point_test_hooks().point_in_shape, nullptr);
    for (const auto &p : points) {
        double side = 9;
        int status = 9;
        ASSERT_EQ(point_test_hooks().point_in_shape(body, p.point, &side, &status), 1);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(side, p.side) << p.point[0];
    }

    line("EXPORT '" + path("box.sat") + "'");
    EXPECT_EQ(get_iferr(), 0);
    const SatRecords sat = parse_sat(read_text(path("box.sat")));
    ASSERT_TRUE(sat.error.empty()) << sat.error;
    // Six faces have one loop of four coedges each, which makes 24. That is two for each of the 12
    // edges, since an edge lies between two faces.
    const std::map<std::string, int> expected = {{"body", 1},  {"lump", 1},   {"shell", 1},         {"face", 6},
                                                 {"loop", 6},  {"coedge", 24}, {"edge", 12},         {"vertex", 8},
                                                 {"point", 8}, {"plane-surface", 6}, {"straight-curve", 12}};
    EXPECT_EQ(sat.counts, expected);
}

TEST_F(ModelExchange, ExportsReadBackWithTheModelsFacesAndEdges) {
    // A square surface, a pipe (a cylinder and two discs) and a line.
    line("MOVE (0,0,0)");
    line("FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;");
    const double start[3] = {0, 0, 20}, end[3] = {10, 0, 20}, axis[3] = {1, 0, 0};
    int id = 0;
    // The pipe is made by calling the builder directly, while the square and the line come from
    // entered statements. It runs 10 along x at height 20, clear of the other two.
    ASSERT_EQ(build_pipe_item(4, 1, start, end, axis, 1.0, 1.0, 0, 0, 1, nullptr, 0, &id), 1);
    line("LINES;A (0,0,40),(10,0,40);;");
    ASSERT_EQ(items().size(), 3u);
    // The maps hold a face or edge once however often the shape refers to it, so shared edges are
    // not counted twice.
    auto counts = [](const TopoDS_Shape &shape, int *faces, int *edges) {
        TopTools_IndexedMapOfShape f, e;
        TopExp::MapShapes(shape, TopAbs_FACE, f);
        TopExp::MapShapes(shape, TopAbs_EDGE, e);
        *faces = f.Extent();
        *edges = e.Extent();
    };
    // The square's four sides; the pipe's cylinder with its two rims and the
    // two sides of its seam, and a rim of each disc; the line.
    const int want_faces = 4, want_edges = 4 + 6 + 1;

    line("EXPORT '" + path("m.brep") + "'");
    EXPECT_EQ(get_iferr(), 0);
    TopoDS_Shape brep;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(brep, path("m.brep").c_str(), builder));
    int faces = 0, edges = 0;
    counts(brep, &faces, &edges);
    EXPECT_EQ(faces, want_faces);
    EXPECT_EQ(edges, want_edges);

    // Without DO_IGES an export to IGES ends with error 3 and leaves no file behind. The same
    // statement works once the setting is there.
    line("EXPORT '" + path("m.igs") + "'");
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_FALSE(fs::exists(path("m.igs")));
    vel_putenv("DO_IGES=yes");
    line("EXPORT '" + path("m.igs") + "'");
    EXPECT_EQ(get_iferr(), 0);
    IGESControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(path("m.igs").c_str()), IFSelect_RetDone);
    // The roots have to be transferred before OneShape can join them into the single shape that is
    // counted.
    reader.TransferRoots();
    counts(reader.OneShape(), &faces, &edges);
    EXPECT_EQ(faces, want_faces);
    EXPECT_EQ(edges, want_edges - 1);  // the reader makes the seam's two sides one edge
    // The SAT file has the four faces; the line has no place in it.
    line("EXPORT '" + path("m.sat") + "'");
    const SatRecords sat = parse_sat(read_text(path("m.sat")));
    ASSERT_TRUE(sat.error.empty()) << sat.error;
    EXPECT_EQ(sat.counts.at("face"), 4);
    // The pipe's cylinder is written as a cone surface, so this entry stands for it. The at() call
    // throws if the entry is absent.
    EXPECT_EQ(sat.counts.at("cone-surface"), 1);
}

TEST_F(ModelExchange, AFileThatCannotBeReadLeavesTheModelAsItWasAndAddingKeepsIt) {
    line("LINES;A (0,0,0),(10,0,0);;");
    line("LINES;A (0,0,0),(0,10,0);;");
    line("LINES;A (0,0,0),(0,0,10);;");
    ASSERT_EQ(items().size(), 3u);
    // The header promises three locations and the file ends there, so reading fails partway and
    // not at the first line.
    std::ofstream(path("bad.brep")) << "DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 3\n";
    // Three kinds of failure: a BREP file that breaks off, one that does not exist, and an IGES
    // file of plain text. Each must set error 3 and leave the three lines in place.
    for (const char *name : {"bad.brep", "missing.brep", "bad.igs"}) {
        if (std::string(name) == "bad.igs") std::ofstream(path(name)) << "not an IGES file\n";
        line(std::string("IMPORT '") + path(name) + "'");
        EXPECT_EQ(get_iferr(), 3) << name;
        EXPECT_EQ(items().size(), 3u) << name;
    }
    // A file that was read replaces the model.
    ASSERT_TRUE(BRepTools::Write(make_box(), path("box.brep").c_str()));
    line("IMPORT '" + path("box.brep") + "'");
    EXPECT_EQ(count_by_type(), (std::map<int, int>{{kShapeBody, 1}}));
    // With "a" the file's items are added.
    line("IMPORT '" + path("box.brep") + "', a");
    EXPECT_EQ(count_by_type(), (std::map<int, int>{{kShapeBody, 2}}));
}

TEST_F(ModelExchange, TheMeasuringStatementsMeasureAnImportedBodyWherePlaced) {
    // With density 2 the mass is 12000 and the centre lies at (105, 10, 15). The first moment is
    // 12000·(20² + 30²)/3 = 5200000, which the shift along x does not change. The products are
    // taken in the order xy, yz, zx; the first is -(12000·105·10) = -12600000.
    ASSERT_TRUE(BRepTools::Write(make_box(), path("box.brep").c_str()));
    // The box moved by 100 along x: its centre moves, its volume does not.
    const std::string out = run_program(folder_,
                                        "IMPORT box.brep\nPARTITION i=23\nSHIFT E100\nVOLUME\nAREA\nMASS density=2\n",
                                        "[config]\n");
    // About the origin's axes: -(density V) times the centre's coordinates.
    EXPECT_EQ(out,
              "Volume: 6000.0000 \nArea: 2200.0000 \n"
              "Mass: 12000.0000 \nCentre of gravity: 105.0000  10.0000  15.0000 \n"
              "Moments of inertia: 5200000.0000  136000000.0000  134000000.0000 \n"
              "Products of inertia: -12600000.0000  -1800000.0000  -18900000.0000 \n");
}

// A turned box has products about its own centre too: the body measured by
// the shape layer gives what the modeller gives for the same solid item.
TEST_F(ModelExchange, ATurnedBodyHasTheProductsOfTheSameSolidItem) {
    gp_Trsf turn, move;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 30.0 * M_PI / 180.0);
    move.SetTranslation(gp_Vec(100, 0, 0));
    // The rightmost transformation acts first: the box is turned about the origin and then moved.
    // In the other order the shift would be turned too, and the body would no longer match the
    // solid built by the program below, which rotates and then shifts.
    const TopoDS_Shape turned = BRepBuilderAPI_Transform(make_box(), move * turn, true).Shape();
    ASSERT_TRUE(BRepTools::Write(turned, path("turned.brep").c_str()));
    const std::string out = run_program(folder_,
                                        "SOLID;(10,0,0),(10,20,0),(0,20,0),(0,0,0),u30;\nLAST 1\nZROTATE 30\n"
                                        "SHIFT E100\nMASS density=2\nIMPORT turned.brep, a\nLAST 1\nMASS density=2\n",
                                        "[config]\n");
    std::vector<std::string> products;
    // Keeps the lines that begin with the products. The first comes from the solid item and the
    // second from the imported body, which is added with "a" and then picked by LAST 1.
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("Products of inertia:", 0) == 0) products.push_back(l);
    ASSERT_EQ(products.size(), 2u) << out;
    // The printed lines are compared as text, so the two ways of measuring must agree in every
    // printed digit.
    EXPECT_EQ(products[0], products[1]);
    // The turned centre is about (99.3301, 11.1603), which gives 12000·99.3301·11.1603, about
    // 13302593. The box's own product about its centre is 12000·(100 - 400)/12·sin 30°·cos 30°,
    // about -129904. Their sum with the sign changed is the figure looked for, so leaving out the
    // box's own part would fail here.
    EXPECT_NE(products[0].find("-13172689.6031"), std::string::npos) << products[0];
}

}  // namespace

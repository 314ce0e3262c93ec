// Both hidden-line methods of HIDE against Open CASCADE's exact hidden-line
// removal (HLRBRep_Algo) of the same solids, seen along the program's own
// viewing direction: the visible edges the program draws and those Open
// CASCADE finds, drawn through the program's own window mapping, must be
// the same lines within two pixels. The view is fixed by its statements
// (a view box and a standard view), so the references do not move when the
// fitting of the window changes.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <gp_Trsf.hxx>
#include <gp_Pln.hxx>
#include <gp.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "gwin/palette.h"
#include "model/public/velko_api.h"
#include "shell/bridge.h"
#include "tests/support/picture_compare.h"

namespace {

void enter(const std::string &line) { bridge_enter_line(line.c_str()); }

// A right prism: a convex base polygon in a plane z = z0 (counter-clockwise
// seen from above) raised by a height.
struct Prism {
    std::vector<std::pair<double, double>> base;
    double z0, height;
};

Prism box(double x0, double y0, double z0, double x1, double y1, double z1) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, z0, z1 - z0};
}

std::string point(double x, double y, double z) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.6g,%.6g,%.6g)", x, y, z);
    return text;
}

// The program's extruded-polygon item of the prism: from the start point
// round the base back to it, raised by the height.
void make_in_program(const Prism &p) {
    enter("MOVE " + point(p.base[0].first, p.base[0].second, p.z0));
    std::string line = "SOLID;";
    for (size_t i = 1; i <= p.base.size(); ++i) {
        const auto &c = p.base[i % p.base.size()];
        line += point(c.first, c.second, p.z0) + (i < p.base.size() ? "," : "");
    }
    char height[32];
    std::snprintf(height, sizeof height, ";u%.6g;", p.height);
    enter(line + height);
}

TopoDS_Shape make_in_occ(const Prism &p) {
    BRepBuilderAPI_MakePolygon polygon;
    for (const auto &c : p.base) polygon.Add(gp_Pnt(c.first, c.second, p.z0));
    polygon.Close();
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(polygon.Wire(), true);
    return BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, p.height)).Shape();
}

// The window's drawn pixels: all of them, or only those of one colour
// (a pixel value), or all but that colour.
enum class PixelsOf { kAll, kColour, kOtherColours };

LinePicture window_picture(PixelsOf which = PixelsOf::kAll, uint32_t colour = 0) {
    const WindowExtent &e = window_extent();
    LinePicture out(e.xmax - e.xmin + 1, e.ymax - e.ymin + 1);
    const uint32_t background = gwin_pixel(0, 0, 0);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const uint32_t pixel = gwin_pixel(0, x + e.xmin, y + e.ymin);
            if (pixel == background) continue;
            if (which == PixelsOf::kColour && pixel != colour) continue;
            if (which == PixelsOf::kOtherColours && pixel == colour) continue;
            out.set(x, y);
        }
    return out;
}

// A copy of the picture without the pixels that lie within `radius` of a
// lit pixel of the mask: where a hidden edge crosses or runs under a
// visible one, the visible pen wins, so neither side is judged there.
LinePicture without_near(const LinePicture &picture, const LinePicture &mask, int radius) {
    LinePicture out(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!picture.lit(x, y)) continue;
            bool near = false;
            for (int dy = -radius; dy <= radius && !near; ++dy)
                for (int dx = -radius; dx <= radius && !near; ++dx) near = mask.lit(x + dx, y + dy);
            if (!near) out.set(x, y);
        }
    return out;
}

// The pixel of a model point in window_picture's picture: the window's
// row is counted downward from ymax, the picture's from the extent's ymin.
gp_Pnt2d pixel_of(const gp_Pnt &p) {
    const double w[3] = {p.X(), p.Y(), p.Z()};
    int px = 0, py = 0;
    convertwc2sc(w, &px, &py);
    const WindowExtent &e = window_extent();
    return gp_Pnt2d(px - e.xmin, e.ymax - py - e.ymin);
}

// Open CASCADE's visible edges (sharp, smooth and outlines) of the solids
// seen along the view's direction, drawn into a picture of the window. The
// projector's plane coordinates go to pixels by the affine map that three
// model points in that plane fix (the window mapping is affine in them).
// One solid of them all: the exact removal does not intersect the faces of
// different solids with each other, the union has the lines where they
// meet as its edges.
TopoDS_Shape union_of(const std::vector<TopoDS_Shape> &shapes) {
    TopoDS_Shape all = shapes.front();
    for (size_t i = 1; i < shapes.size(); ++i) all = BRepAlgoAPI_Fuse(all, shapes[i]).Shape();
    return all;
}

TopoDS_Shape union_of(const std::vector<Prism> &scene) {
    std::vector<TopoDS_Shape> shapes;
    for (const Prism &p : scene) shapes.push_back(make_in_occ(p));
    return union_of(shapes);
}

// Which of Open CASCADE's edges a reference picture shows.
enum class EdgesSeen { kVisible, kHidden };

LinePicture occ_picture(const TopoDS_Shape &compound, EdgesSeen which = EdgesSeen::kVisible) {
    // The view's rotation R (stored by columns) takes a model direction to
    // view axes: its second row is the depth away from the viewer, its
    // first the screen's x. The projector looks along its main direction
    // from the viewer's side (a parallel view).
    const double *r = view_parameters().rotation;
    const gp_Dir towards(-r[1], -r[4], -r[7]);
    const gp_Pnt centre(0, 0, 0);
    const gp_Ax2 frame(centre, towards, gp_Dir(r[0], r[3], r[6]));
    const HLRAlgo_Projector projector(frame);
    Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
    algo->Add(compound);
    algo->Projector(projector);
    algo->Update();
    algo->Hide();
    HLRBRep_HLRToShape shapes(algo);
    // The affine map from the projector's plane to pixels. Pixels are
    // whole numbers, so the three points lie far apart: taken 100 units
    // apart, their rounding grew tenfold over a scene 1000 units wide.
    const double reach = 1e4;
    const gp_Pnt model[3] = {centre, centre.Translated(gp_Vec(frame.XDirection()) * reach),
                             centre.Translated(gp_Vec(frame.YDirection()) * reach)};
    gp_Pnt2d pix[3];
    for (int k = 0; k < 3; ++k) pix[k] = pixel_of(model[k]);
    auto to_pixel = [&](const gp_Pnt &q) {
        // q lies in the projector's plane: (X, Y) in its frame.
        const double X = q.X() / reach, Y = q.Y() / reach;
        return gp_Pnt2d(pix[0].X() + X * (pix[1].X() - pix[0].X()) + Y * (pix[2].X() - pix[0].X()),
                        pix[0].Y() + X * (pix[1].Y() - pix[0].Y()) + Y * (pix[2].Y() - pix[0].Y()));
    };
    const WindowExtent &e = window_extent();
    LinePicture out(e.xmax - e.xmin + 1, e.ymax - e.ymin + 1);
    const bool visible = which == EdgesSeen::kVisible;
    for (const TopoDS_Shape &edges :
         {visible ? shapes.VCompound() : shapes.HCompound(),
          visible ? shapes.Rg1LineVCompound() : shapes.Rg1LineHCompound(),
          visible ? shapes.OutLineVCompound() : shapes.OutLineHCompound()}) {
        if (edges.IsNull()) continue;
        for (TopExp_Explorer x(edges, TopAbs_EDGE); x.More(); x.Next()) {
            BRepAdaptor_Curve curve(TopoDS::Edge(x.Current()));
            GCPnts_TangentialDeflection points(curve, 0.1, 0.01);
            for (int i = 1; i < points.NbPoints(); ++i) {
                const gp_Pnt2d a = to_pixel(points.Value(i)), b = to_pixel(points.Value(i + 1));
                out.line(a.X(), a.Y(), b.X(), b.Y());
            }
        }
    }
    return out;
}

// The same for a perspective view: Open CASCADE's central projection from
// the program's eye along its view direction. Its projector maps a point
// to where the ray from the eye meets the plane through its frame's origin
// across the view (here the plane at the focus's distance), and on that
// plane the program's pixels are affine in the plane's coordinates, so the
// three-point map holds for every point.
LinePicture occ_perspective_picture(const TopoDS_Shape &solid) {
    const ViewParameters &v = view_parameters();
    const double *r = v.rotation;
    const gp_Dir towards(-r[1], -r[4], -r[7]), across(r[0], r[3], r[6]);
    const gp_Pnt eye(v.eye[0], v.eye[1], v.eye[2]), focus(v.focus[0], v.focus[1], v.focus[2]);
    const double distance = eye.Distance(focus);
    const gp_Pnt centre = eye.Translated(gp_Vec(towards) * -distance);
    const gp_Ax2 frame(centre, towards, across);
    const HLRAlgo_Projector projector(frame, distance);
    Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
    algo->Add(solid);
    algo->Projector(projector);
    algo->Update();
    algo->Hide();
    HLRBRep_HLRToShape shapes(algo);
    const double unit = distance * 10;  // far apart: see occ_picture
    const gp_Pnt model[3] = {centre, centre.Translated(gp_Vec(frame.XDirection()) * unit),
                             centre.Translated(gp_Vec(frame.YDirection()) * unit)};
    gp_Pnt2d pix[3];
    for (int k = 0; k < 3; ++k) pix[k] = pixel_of(model[k]);
    auto to_pixel = [&](const gp_Pnt &q) {
        const double X = q.X() / unit, Y = q.Y() / unit;
        return gp_Pnt2d(pix[0].X() + X * (pix[1].X() - pix[0].X()) + Y * (pix[2].X() - pix[0].X()),
                        pix[0].Y() + X * (pix[1].Y() - pix[0].Y()) + Y * (pix[2].Y() - pix[0].Y()));
    };
    const WindowExtent &e = window_extent();
    LinePicture out(e.xmax - e.xmin + 1, e.ymax - e.ymin + 1);
    for (const TopoDS_Shape &visible : {shapes.VCompound(), shapes.Rg1LineVCompound(), shapes.OutLineVCompound()}) {
        if (visible.IsNull()) continue;
        for (TopExp_Explorer x(visible, TopAbs_EDGE); x.More(); x.Next()) {
            BRepAdaptor_Curve curve(TopoDS::Edge(x.Current()));
            GCPnts_TangentialDeflection points(curve, 0.1, 0.01);
            for (int i = 1; i < points.NbPoints(); ++i) {
                const gp_Pnt2d a = to_pixel(points.Value(i)), b = to_pixel(points.Value(i + 1));
                out.line(a.X(), a.Y(), b.X(), b.Y());
            }
        }
    }
    return out;
}

class HiddenLineReference : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("PLANIMETRIC");
        enter("KILL all");
        enter("SEE all");
        enter("SET gramode=wire");
        // The cursor cross that every flush draws is no edge.
        redraw_state().cursor_held = 1;
    }
    void TearDown() override {
        redraw_state().cursor_held = 0;
        enter("KILL all");
        enter("PLANIMETRIC");
        enter("CLEAR");
    }

    static void check(const std::vector<Prism> &scene, const std::string &view_box, const std::string &view) {
        enter("KILL all");
        for (const Prism &p : scene) make_in_program(p);
        check_drawn(union_of(scene), view_box, view);
    }

    // Draws the items made by both methods in the view (a standard view of
    // the view box given) and compares each with the reference's picture of
    // the solid.
    static void check_drawn(const TopoDS_Shape &solid, const std::string &view_box, const std::string &view,
                            const std::string &options = "") {
        enter("BOX " + view_box);
        enter(view);
        ASSERT_EQ(view_state().is_3d, 0) << "a parallel view";
        const LinePicture reference = occ_picture(solid);
        ASSERT_GT(reference.count(), 100) << "the reference shows the scene";
        for (const std::string &method : {"HIDE" + (options.empty() ? "" : " " + options),
                                          "HIDE alg" + (options.empty() ? "" : ", " + options)}) {
            SCOPED_TRACE(method);
            enter(method);
            const LinePicture drawn = window_picture();
            const PictureMatch m = match_pictures(drawn, reference, 2);
            EXPECT_TRUE(m.agrees(4)) << m.describe();
            // VELKO_PICTURES_DIR keeps the pictures of a failed comparison.
            if (!m.agrees(4) && std::getenv("VELKO_PICTURES_DIR")) {
                static int failure = 0;
                const std::string base = std::string(std::getenv("VELKO_PICTURES_DIR")) + "/hlr" +
                                         std::to_string(++failure);
                drawn.save_pgm(base + ".program.pgm");
                reference.save_pgm(base + ".reference.pgm");
            }
        }
    }
};

struct Scene {
    const char *name;
    std::vector<Prism> prisms;
};

// With a hidden pen both methods draw what the faces hide in that pen and
// what is seen in the items' own: the other pixels must be Open CASCADE's
// visible edges, as without the hidden pen. For solids apart from each
// other the pen-2 pixels must also be its hidden edges (where solids pass
// through each other the program, like a draughtsman, draws each item's
// edges inside the other as hidden, which the exact removal has no term
// for). Where a hidden edge runs within two pixels of a visible one the
// visible pen covers it, so those stretches are judged on neither side.
void check_hidden_pen(const std::vector<TopoDS_Shape> &solids, bool apart, const std::string &view_box,
                      const std::string &view) {
    enter("BOX " + view_box);
    enter(view);
    const TopoDS_Shape all = union_of(solids);
    const LinePicture seen = occ_picture(all, EdgesSeen::kVisible);
    const LinePicture hidden = without_near(occ_picture(all, EdgesSeen::kHidden), seen, 2);
    if (apart) {
        ASSERT_GT(hidden.count(), 50) << "the reference hides some edges";
    }
    const uint32_t pen2 = palette_pixel(2);
    for (const char *method : {"HIDE m=2", "HIDE alg, m=2"}) {
        SCOPED_TRACE(method);
        enter(method);
        const LinePicture drawn_seen = window_picture(PixelsOf::kOtherColours, pen2);
        const LinePicture drawn_hidden = without_near(window_picture(PixelsOf::kColour, pen2), seen, 2);
        EXPECT_GT(drawn_hidden.count(), 50) << "the hidden pen draws";
        const PictureMatch v = match_pictures(drawn_seen, seen, 2);
        EXPECT_TRUE(v.agrees(4)) << "visible: " << v.describe();
        const PictureMatch h = match_pictures(drawn_hidden, hidden, 2);
        if (apart) {
            EXPECT_TRUE(h.agrees(4)) << "hidden: " << h.describe();
        }
        if ((!v.agrees(4) || (apart && !h.agrees(4))) && std::getenv("VELKO_PICTURES_DIR")) {
            static int failure = 0;
            const std::string base =
                std::string(std::getenv("VELKO_PICTURES_DIR")) + "/hidden" + std::to_string(++failure);
            drawn_hidden.save_pgm(base + ".program.pgm");
            hidden.save_pgm(base + ".reference.pgm");
            drawn_seen.save_pgm(base + ".program-seen.pgm");
            seen.save_pgm(base + ".reference-seen.pgm");
        }
    }
}

TEST_F(HiddenLineReference, TheHiddenPenDrawsOpenCascadesHiddenEdges) {
    // Extruded solids (the solid collector) and an instance item of the
    // solid modeller (the instance collector), apart and through each other.
    struct PenScene {
        const char *name;
        std::vector<Prism> prisms;
        bool apart;
    };
    const std::vector<PenScene> scenes = {
        {"a box in front of a larger one", {box(0, 0, 0, 10, 10, 10), box(12, 4, -20, 32, 24, 0)}, true},
        {"a box on a plate, apart", {box(0, 0, 0, 30, 30, 4), box(8, 8, 6, 20, 20, 16)}, true},
        {"a prism before a box", {box(0, 0, 0, 20, 20, 10), {{{-15, -15}, {5, -12}, {-8, 2}}, 12, 10}}, true},
        {"boxes passing through each other", {box(0, 0, 0, 10, 20, 30), box(5, -10, 10, 25, 10, 20)}, false},
        {"a prism through a box", {box(0, 0, 0, 20, 20, 10), {{{5, -5}, {25, 5}, {10, 25}}, -5, 25}}, false},
    };
    for (const PenScene &s : scenes)
        for (const char *view : {"ISOMETRIC 1", "ISOMETRIC 3"}) {
            SCOPED_TRACE(std::string(s.name) + ", " + view);
            enter("KILL all");
            for (const Prism &p : s.prisms) make_in_program(p);
            std::vector<TopoDS_Shape> solids;
            for (const Prism &p : s.prisms) solids.push_back(make_in_occ(p));
            check_hidden_pen(solids, s.apart, "(-20,-30,-30), (45,40,45)", view);
        }
    // The extrusion's solid file goes into a folder of the test's own.
    ScopedWorkingFolder folder("velko-hlr-pen");
    ASSERT_FALSE(folder.path().empty());
    enter("KILL all");
    // Point variables of their own: the other instance scene declares P1-P8.
    enter("POINTS P11\\P18");
    const double corner[8][3] = {{0, 0, 0},  {10, 0, 0},  {10, 20, 0},  {0, 20, 0},
                                 {0, 0, 30}, {10, 0, 30}, {10, 20, 30}, {0, 20, 30}};
    for (int k = 0; k < 8; ++k)
        enter("P" + std::to_string(k + 11) + " = " + point(corner[k][0], corner[k][1], corner[k][2]));
    enter("EXTRUSION '1111', P11\\P14, P15\\P18, tallpen");
    enter("FRAGMENT 1");
    enter("MOVE (0,0,0)");
    enter("UFO tallpen");
    enter("FRAGMENT 0");
    const Prism before = box(14, -12, 4, 30, -2, 14);
    make_in_program(before);
    const std::vector<TopoDS_Shape> both = {BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 20, 30).Shape(),
                                            make_in_occ(before)};
    for (const char *view : {"ISOMETRIC 2", "ISOMETRIC 4"}) {
        SCOPED_TRACE(std::string("instance item, ") + view);
        check_hidden_pen(both, true, "(-20,-30,-30), (45,40,45)", view);
    }
    enter("FRAGMENT 1");
    enter("KILL all");
    enter("FRAGMENT 0");
}

TEST_F(HiddenLineReference, TheVisibleEdgesOfEachSceneAreOpenCascades) {
    const std::vector<Scene> scenes = {
        {"boxes passing through each other", {box(0, 0, 0, 10, 20, 30), box(5, -10, 10, 25, 10, 20)}},
        {"a box in front of a larger one", {box(0, 0, 0, 10, 10, 10), box(12, 4, -20, 32, 24, 0)}},
        {"boxes touching face to face", {box(0, 0, 0, 10, 10, 10), box(10, 2, 2, 20, 8, 8)}},
        {"a box stacked on another", {box(0, 0, 0, 20, 20, 10), box(5, 5, 10, 15, 15, 20)}},
        {"a low box against a wall", {box(0, 0, 0, 10, 20, 20), box(10, 0, 0, 30, 20, 5)}},
        {"a box flush on a plate's corner", {box(0, 0, 0, 30, 30, 4), box(0, 0, 4, 10, 10, 14)}},
        {"a box flush on a plate's far corner", {box(0, 0, 0, 30, 30, 4), box(20, 20, 4, 30, 30, 14)}},
        {"two copies of a box and a box through them",
         {box(0, 0, 0, 10, 20, 30), box(0, 0, 0, 10, 20, 30), box(5, -10, 10, 25, 10, 20)}},
        {"a prism through a box",
         {box(0, 0, 0, 20, 20, 10), {{{5, -5}, {25, 5}, {10, 25}}, -5, 25}}},
    };
    for (const Scene &s : scenes)
        for (const char *view : {"ISOMETRIC 1", "ISOMETRIC 2", "ISOMETRIC 3", "ISOMETRIC 4", "NORTH", "PLANIMETRIC"}) {
            SCOPED_TRACE(std::string(s.name) + ", " + view);
            check(s.prisms, "(-20,-30,-30), (45,40,45)", view);
        }
}

// Boxes passing through each other and a prism through a box, seen in
// perspective from eyes set by their statements (not by a fit).
TEST_F(HiddenLineReference, ScenesInPerspective) {
    const std::vector<Scene> scenes = {
        {"boxes passing through each other", {box(0, 0, 0, 10, 20, 30), box(5, -10, 10, 25, 10, 20)}},
        {"a prism through a box", {box(0, 0, 0, 20, 20, 10), {{{5, -5}, {25, 5}, {10, 25}}, -5, 25}}},
        // Faces in one plane: an edge lying in a face in front of it.
        {"boxes touching face to face", {box(0, 0, 0, 10, 10, 10), box(10, 2, 2, 20, 8, 8)}},
        {"a box stacked on another", {box(0, 0, 0, 20, 20, 10), box(5, 5, 10, 15, 15, 20)}},
    };
    const char *const eyes[] = {"EYE (70,-90,60)", "EYE (-50,-60,40)"};
    for (const Scene &s : scenes)
        for (const char *eye : eyes) {
            SCOPED_TRACE(std::string(s.name) + ", " + eye);
            enter("KILL all");
            for (const Prism &p : s.prisms) make_in_program(p);
            enter("PERSPECTIVE");
            enter(eye);
            enter("FOCUS (10,5,15)");
            ASSERT_EQ(view_state().is_3d, 1) << "a perspective view";
            const LinePicture reference = occ_perspective_picture(union_of(s.prisms));
            ASSERT_GT(reference.count(), 100) << "the reference shows the scene";
            for (const char *method : {"HIDE", "HIDE alg"}) {
                SCOPED_TRACE(method);
                enter(method);
                const PictureMatch m = match_pictures(window_picture(), reference, 2);
                EXPECT_TRUE(m.agrees(4)) << m.describe();
            }
        }
}

// An instance item of the solid modeller with a rounded edge (eight flat
// facets, whose own edges the program does not draw: a smooth round),
// passing through a box; and a frame of four boxes round an opening with a
// box behind it, seen through the opening.
TEST_F(HiddenLineReference, ARoundedEdgeAndAnOpening) {
    ScopedWorkingFolder folder("velko-hlr");
    ASSERT_FALSE(folder.path().empty());
    const Prism through = box(5, -10, 10, 25, 10, 20);
    enter("KILL all");
    enter("POINTS P1\\P8");
    const double corner[8][3] = {{0, 0, 0},  {10, 0, 0},  {10, 20, 0},  {0, 20, 0},
                                 {0, 0, 30}, {10, 0, 30}, {10, 20, 30}, {0, 20, 30}};
    for (int k = 0; k < 8; ++k) enter("P" + std::to_string(k + 1) + " = " + point(corner[k][0], corner[k][1], corner[k][2]));
    enter("EXTRUSION '1111', P1\\P4, P5\\P8, tall");
    enter("FRAGMENT 1");
    // An instance item is placed at the current point.
    enter("MOVE (0,0,0)");
    enter("UFO tall");
    // Edge 1 of the extrusion: from P1 up to P5.
    enter("FILLET rounded = 1, 1, 0, 1, 3, 8, r");
    ASSERT_EQ(kernel_flags().if_error, 0) << "the edge is rounded";
    enter("FRAGMENT 0");
    make_in_program(through);
    const TopoDS_Shape tall = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 20, 30).Shape();
    BRepFilletAPI_MakeFillet round(tall);
    for (TopExp_Explorer x(tall, TopAbs_EDGE); x.More(); x.Next()) {
        BRepAdaptor_Curve c(TopoDS::Edge(x.Current()));
        const gp_Pnt a = c.Value(c.FirstParameter()), b = c.Value(c.LastParameter());
        if (a.X() == 0 && a.Y() == 0 && b.X() == 0 && b.Y() == 0) round.Add(3, TopoDS::Edge(x.Current()));
    }
    ASSERT_EQ(round.NbContours(), 1);
    const TopoDS_Shape rounded = union_of({round.Shape(), make_in_occ(through)});
    for (const char *view : {"ISOMETRIC 1", "ISOMETRIC 4", "SOUTH"}) {
        SCOPED_TRACE(std::string("rounded edge, ") + view);
        check_drawn(rounded, "(-20,-30,-30), (45,40,45)", view);
    }
    enter("FRAGMENT 1");
    enter("KILL all");
    enter("FRAGMENT 0");
    // The frame in the plane y = 0 .. 4, the opening x 10 .. 30, z 10 .. 25.
    const std::vector<Prism> frame = {box(0, 0, 0, 40, 4, 10), box(0, 0, 25, 40, 4, 35), box(0, 0, 10, 10, 4, 25),
                                      box(30, 0, 10, 40, 4, 25), box(15, 20, 5, 25, 30, 20)};
    for (const char *view : {"ISOMETRIC 1", "ISOMETRIC 2", "SOUTH"}) {
        SCOPED_TRACE(std::string("opening, ") + view);
        check(frame, "(-10,-10,-10), (50,40,45)", view);
    }
}

// The advanced mode builds every pipe as a solid of the modeller with the
// request's segment count (here fine enough that a facet lies within a
// fraction of a pixel of the round surface) and hides its faces: the
// outlines, the end circles and the joint circle of two pipes end to end,
// and a pipe behind another, must be those of Open CASCADE's exact
// cylinders.
TEST_F(HiddenLineReference, TheAdvancedModeDrawsPipesAsTheirSolids) {
    ASSERT_EQ(vel_putenv("HIDE_MODE=ADVANCED"), 0);
    struct Restore {
        ~Restore() { vel_putenv("HIDE_MODE=NORMAL"); }
    } restore;
    enter("KILL all");
    // Diameter 100: two pipes end to end along x, and one along y above
    // and behind them.
    enter("PIPES;A (0,0,0),(500,0,0),(1000,0,0);;");
    enter("PIPES;A (300,-300,120),(300,400,120);;");
    const TopoDS_Shape run =
        union_of({BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 50, 500).Shape(),
                  BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(500, 0, 0), gp_Dir(1, 0, 0)), 50, 500).Shape(),
                  BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(300, -300, 120), gp_Dir(0, 1, 0)), 50, 700).Shape()});
    for (const char *view : {"ISOMETRIC 1", "ISOMETRIC 2", "ISOMETRIC 3", "PLANIMETRIC", "SOUTH"}) {
        SCOPED_TRACE(std::string("pipes, ") + view);
        check_drawn(run, "(-100,-400,-100), (1100,500,200)", view, "app=96");
    }
    // The pictures above are the solids' and not the normal mode's
    // tessellation, which draws no circle where two pipes meet end to end
    // and no facet edges: the two modes' pictures differ.
    enter("BOX (-100,-400,-100), (1100,500,200)");
    enter("ISOMETRIC 1");
    enter("HIDE app=96");
    ASSERT_EQ(kernel_flags().if_error, 0);
    const LinePicture advanced = window_picture();
    vel_putenv("HIDE_MODE=NORMAL");
    enter("HIDE app=96");
    const PictureMatch modes = match_pictures(advanced, window_picture(), 1);
    EXPECT_FALSE(modes.agrees(0)) << modes.describe();
}

// For each method: with the depth limits 0 to 50 looking down (the near
// plane at z = 50), the hatch pen's pixels lie inside Open CASCADE's section
// of solid by that plane and reach its sides within the hatch spacing;
// uncut, nothing is hatched.
void expect_hatch_fills_section(const TopoDS_Shape &solid, uint32_t hatch_pen) {
    for (const char *method : {"HIDE", "HIDE alg"}) {
        SCOPED_TRACE(method);
        enter("PLANIMETRIC 0, 50");
        BRepAlgoAPI_Section cut(solid, gp_Pln(gp_Pnt(0, 0, 50), gp_Dir(0, 0, 1)));
        cut.Build();
        ASSERT_TRUE(cut.IsDone());
        std::vector<gp_Pnt2d> corners;
        for (TopExp_Explorer x(cut.Shape(), TopAbs_VERTEX); x.More(); x.Next())
            corners.push_back(pixel_of(BRep_Tool::Pnt(TopoDS::Vertex(x.Current()))));
        ASSERT_GE(corners.size(), 4u) << "Open CASCADE finds the section";
        double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
        for (const gp_Pnt2d &c : corners) {
            lo[0] = std::min(lo[0], c.X()), hi[0] = std::max(hi[0], c.X());
            lo[1] = std::min(lo[1], c.Y()), hi[1] = std::max(hi[1], c.Y());
        }
        enter(method);
        const LinePicture hatched = window_picture(PixelsOf::kColour, hatch_pen);
        ASSERT_GT(hatched.count(), 200) << "the section is hatched";
        // The section is the rectangle of the box's cut (its corners' box in
        // the plan); the hatch's pixels lie in it and reach its sides.
        double seen_lo[2] = {1e9, 1e9}, seen_hi[2] = {-1e9, -1e9};
        int outside = 0;
        for (int y = 0; y < hatched.height(); ++y)
            for (int x = 0; x < hatched.width(); ++x) {
                if (!hatched.lit(x, y)) continue;
                if (x < lo[0] - 2 || x > hi[0] + 2 || y < lo[1] - 2 || y > hi[1] + 2) ++outside;
                seen_lo[0] = std::min(seen_lo[0], double(x)), seen_hi[0] = std::max(seen_hi[0], double(x));
                seen_lo[1] = std::min(seen_lo[1], double(y)), seen_hi[1] = std::max(seen_hi[1], double(y));
            }
        EXPECT_EQ(outside, 0);
        const double spacing = std::fabs(pixel_of(gp_Pnt(5, 0, 0)).X() - pixel_of(gp_Pnt(0, 0, 0)).X()) * 1.5 + 2;
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(seen_lo[k], lo[k], spacing) << "axis " << k;
            EXPECT_NEAR(seen_hi[k], hi[k], spacing) << "axis " << k;
        }
        // Uncut, the hatched solid has no section face to hatch.
        enter("PLANIMETRIC");
        enter(method);
        EXPECT_EQ(window_picture(PixelsOf::kColour, hatch_pen).count(), 0);
    }
}

// A closed solid with a hatch that the depth limit of the view cuts gets
// a section face there, hatched in the hatch's pen: the hatch lines must
// fill Open CASCADE's section of the same solid by the same plane (inside
// it within two pixels, reaching its ends within the hatch's spacing), and
// without the cut, or without the hatch, nothing is hatched.
TEST_F(HiddenLineReference, AHatchedSolidCutByTheDepthLimitHatchesOpenCascadesSection) {
    enter("KILL all");
    enter("HATCH 7 = m4, 45 (5)");
    enter("MOVE (0,0,0)");
    enter("SOLID;(100,0,0),(100,60,0),(0,60,0),(0,0,0);u100;");
    enter("LAST 1");
    enter("MODIFY hatch=7");
    enter("XROTATE 30");
    ASSERT_EQ(kernel_flags().if_error, 0);
    // A plain twin beside it, cut too but without a hatch.
    enter("MOVE (150,0,0)");
    enter("SOLID;(250,0,0),(250,60,0),(150,60,0),(150,0,0);u100;");
    enter("BOX (-20,-80,-20),(270,80,120)");
    gp_Trsf turn;
    turn.SetRotation(gp::OX(), 30 * M_PI / 180);
    const TopoDS_Shape solid =
        BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100, 60, 100).Shape(), turn).Shape();
    expect_hatch_fills_section(solid, palette_pixel(4));
}

// An instance the UFO statement places carries the open mark in its flag
// word; its solid is closed all the same, so the depth limit shows and
// hatches its section as for a solid item rather than vanish from the plan.
TEST_F(HiddenLineReference, AnInstancePlacedByUfoCutByTheDepthLimitShowsOpenCascadesSection) {
    ScopedWorkingFolder folder("velko-hlr-ufo-cut");
    ASSERT_FALSE(folder.path().empty());
    enter("KILL all");
    enter("HATCH 7 = m4, 45 (5)");
    enter("POINTS P21\\P28");
    const double corner[8][3] = {{0, 0, 0},    {100, 0, 0},   {100, 60, 0},   {0, 60, 0},
                                 {0, 0, 100}, {100, 0, 100}, {100, 60, 100}, {0, 60, 100}};
    for (int k = 0; k < 8; ++k)
        enter("P" + std::to_string(k + 21) + " = " + point(corner[k][0], corner[k][1], corner[k][2]));
    enter("EXTRUSION '1111', P21\\P24, P25\\P28, cutbox");
    enter("MOVE (0,0,0)");
    enter("UFO cutbox");
    enter("LAST 1");
    enter("MODIFY hatch=7");
    enter("XROTATE 30");
    ASSERT_EQ(kernel_flags().if_error, 0);
    enter("BOX (-20,-80,-20),(120,80,120)");
    gp_Trsf turn;
    turn.SetRotation(gp::OX(), 30 * M_PI / 180);
    const TopoDS_Shape solid =
        BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100, 60, 100).Shape(), turn).Shape();
    expect_hatch_fills_section(solid, palette_pixel(4));
}

// A few boxes and prisms at random places and sizes (fixed seeds), seen
// from the four isometric directions.
TEST_F(HiddenLineReference, RandomScenesOfBoxesAndPrisms) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(0, 40), size(4, 20);
        std::vector<Prism> scene;
        const int count = 2 + int(seed % 3);
        for (int i = 0; i < count; ++i) {
            const double x = place(random), y = place(random), z = place(random) / 2;
            if (i % 2 == 0) {
                scene.push_back(box(x, y, z, x + size(random), y + size(random), z + size(random)));
            } else {
                // A triangle, counter-clockwise seen from above.
                const double a = size(random), b = size(random);
                scene.push_back({{{x, y}, {x + a, y}, {x + a / 3, y + b}}, z, size(random)});
            }
        }
        static const char *const views[4] = {"ISOMETRIC 1", "ISOMETRIC 2", "ISOMETRIC 3", "ISOMETRIC 4"};
        const char *view = views[seed % 4];
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + view);
        check(scene, "(-10,-10,-10), (70,70,50)", view);
    }
}

}  // namespace

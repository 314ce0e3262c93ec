// Time of the modeller's union, difference and intersection of a box and a
// faceted cylinder standing through it, beside Open CASCADE's boolean
// operations (BRepAlgoAPI) on the same shapes (the same box, the same
// regular prism, both made of planar faces) in
// the same run. Each operation is repeated on fresh operands; the figure is
// the mean time per operation, and the ratio is the modeller's time over
// Open CASCADE's. Both results' volumes are printed as a check that the
// two computed the same solid.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pnt.hxx>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/ufo_instances.h"

namespace {

// The shapes: a box 4 x 4 x 2 from the origin and a regular prism of
// radius 1 about the vertical line through (2, 2), from z = -1 to z = 3,
// its first corner on the +x side.
constexpr double kBox[3] = {4, 4, 2};
constexpr double kCentre[2] = {2, 2};
constexpr double kRadius = 1.0, kBottom = -1.0, kTop = 3.0;

std::vector<std::array<double, 3>> prism_corners(int facets, double z) {
    std::vector<std::array<double, 3>> out;
    for (int i = 0; i < facets; ++i) {
        const double a = 2 * M_PI * i / facets;
        out.push_back({kCentre[0] + kRadius * std::cos(a), kCentre[1] + kRadius * std::sin(a), z});
    }
    return out;
}

std::vector<std::array<double, 3>> box_corners() {
    return {{0, 0, 0}, {kBox[0], 0, 0}, {kBox[0], kBox[1], 0}, {0, kBox[1], 0}};
}

// The volume enclosed by a definition's faces.
double velko_volume(SolidDefinition *def) {
    double v = 0.0;
    brep_for_each_live<BrepLoop>(def, [&](BrepLoop &l) {
        std::vector<std::array<double, 3>> pts;
        brep_walk_loop_sides(def, &l, [&](const double *, const double *q) {
            pts.push_back({q[0], q[1], q[2]});
            return true;
        });
        for (size_t i = 1; i + 1 < pts.size(); ++i) {
            double c[3];
            vec_cross(pts[i].data(), pts[i + 1].data(), c);
            v += vec_dot3(pts[0].data(), c) / 6.0;
        }
    });
    return v;
}

// A solid through create_regular from its bottom points moved to the
// origin, placed at origin; 0 on failure.
int32_t velko_prism(const std::vector<std::array<double, 3>> &bottom, double height, const double origin[3]) {
    const size_t n = bottom.size();
    std::vector<std::array<double, 3>> lo(n), hi(n);
    for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) lo[i][k] = bottom[i][k] - origin[k];
        hi[i] = lo[i];
        hi[i][2] += height;
    }
    const double down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    int32_t id = 0;
    if (!create_regular(int(n), nullptr, origin, down, reinterpret_cast<const double(*)[3]>(lo.data()), up,
                        reinterpret_cast<const double(*)[3]>(hi.data()), &id))
        return 0;
    return id;
}

// One modeller boolean on fresh operands; the seconds it took and the
// result's volume. False on failure.
bool velko_once(int op, int facets, double *seconds, double *volume) {
    const double box_origin[3] = {0, 0, 0}, prism_origin[3] = {kCentre[0], kCentre[1], kBottom};
    const int32_t a = velko_prism(box_corners(), kBox[2], box_origin);
    const int32_t b = velko_prism(prism_corners(facets, kBottom), kTop - kBottom, prism_origin);
    int32_t result = 0;
    const auto started = std::chrono::steady_clock::now();
    const int done = a && b && ufo_boolean(op, a, b, &result);
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    UfoInstance *r = nullptr;
    const bool ok = done && result > 0 && ufo_find_instance(result, &r) && r;
    *volume = ok ? velko_volume(r->def) : 0.0;
    ufo_reset_instances();
    return ok;
}

// A prism solid over a bottom polygon (counter-clockwise seen from above)
// lifted by height, sewn from its planar faces. (Debian's package lacks a
// header that the primitive makers' headers include, so the faces are made
// one by one.)
TopoDS_Shape occ_prism(const std::vector<std::array<double, 3>> &bottom, double height) {
    const size_t n = bottom.size();
    auto at = [&](size_t i, double lift) {
        const auto &p = bottom[i % n];
        return gp_Pnt(p[0], p[1], p[2] + lift);
    };
    auto face = [](const std::vector<gp_Pnt> &corners) {
        BRepBuilderAPI_MakePolygon polygon;
        for (const gp_Pnt &p : corners) polygon.Add(p);
        polygon.Close();
        return BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face();
    };
    BRepBuilderAPI_Sewing sewing;
    std::vector<gp_Pnt> lower, upper;
    for (size_t i = 0; i < n; ++i) {
        lower.push_back(at(n - i, 0));
        upper.push_back(at(i, height));
        sewing.Add(face({at(i, 0), at(i + 1, 0), at(i + 1, height), at(i, height)}));
    }
    sewing.Add(face(lower));
    sewing.Add(face(upper));
    sewing.Perform();
    TopoDS_Solid solid = BRepBuilderAPI_MakeSolid(TopoDS::Shell(sewing.SewedShape())).Solid();
    BRepLib::OrientClosedSolid(solid);
    return solid;
}

bool occ_once(int op, int facets, double *seconds, double *volume) {
    const TopoDS_Shape a = occ_prism(box_corners(), kBox[2]);
    const TopoDS_Shape b = occ_prism(prism_corners(facets, kBottom), kTop - kBottom);
    const auto started = std::chrono::steady_clock::now();
    TopoDS_Shape result;
    bool ok;
    if (op == 0) {
        BRepAlgoAPI_Fuse f(a, b);
        ok = f.IsDone();
        if (ok) result = f.Shape();
    } else if (op == 1) {
        BRepAlgoAPI_Cut c(a, b);
        ok = c.IsDone();
        if (ok) result = c.Shape();
    } else {
        BRepAlgoAPI_Common c(a, b);
        ok = c.IsDone();
        if (ok) result = c.Shape();
    }
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    GProp_GProps props;
    if (ok) BRepGProp::VolumeProperties(result, props);
    *volume = ok ? props.Mass() : 0.0;
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 20;
    const char *names[3] = {"union", "difference", "intersection"};
    std::printf("box 4 x 4 x 2 with a faceted cylinder of radius 1 through it, %d runs each; mean time per "
                "operation\n",
                repeats);
    std::printf("%-13s %7s %14s %14s %8s %12s %12s\n", "operation", "facets", "velko ms", "OCC ms", "ratio",
                "velko vol", "OCC vol");
    bool all_ok = true;
    for (int facets : {8, 32, 128}) {
        for (int op = 0; op < 3; ++op) {
            double velko = 0, occ = 0, velko_vol = 0, occ_vol = 0;
            for (int i = 0; i < repeats; ++i) {
                double s, v;
                if (!velko_once(op, facets, &s, &v)) {
                    std::printf("%-13s %7d the modeller failed\n", names[op], facets);
                    all_ok = false;
                    break;
                }
                velko += s;
                velko_vol = v;
                if (!occ_once(op, facets, &s, &v)) {
                    std::printf("%-13s %7d Open CASCADE failed\n", names[op], facets);
                    all_ok = false;
                    break;
                }
                occ += s;
                occ_vol = v;
            }
            velko /= repeats;
            occ /= repeats;
            std::printf("%-13s %7d %14.3f %14.3f %8.3f %12.6f %12.6f\n", names[op], facets, velko * 1e3, occ * 1e3,
                        velko / occ, velko_vol, occ_vol);
        }
    }
    std::printf("ratio = velko time / Open CASCADE time (below 1: the modeller is faster)\n");
    return all_ok ? 0 : 1;
}

// Time of HIDE of a scene of boxes (six faces each, 1k to 64k faces in
// all) in the running program, by both methods (edges against faces, and
// faces as polygons), beside Open CASCADE's polygon hidden-line removal
// (HLRBRep_PolyAlgo) of the same boxes seen along the program's own view
// direction; with "exact" also its exact removal (HLRBRep_Algo), which is
// slow at the larger sizes. The program draws on its off-screen window;
// Open CASCADE's figures include the extraction of the visible and hidden
// edges, which is what a drawing needs, and the meshing that the polygon
// removal needs is timed apart. The ratio is the program's time over the
// polygon removal's; the growth exponent of each column is that of the
// time between one size and the next (1 linear, 2 quadratic), printed with
// the ratio of the two times. Times are the process's processor time.
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <ctime>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/input/startup_tables.h"
#include "graphics/projection/view_parameters.h"
#include "gwin/graphics_start.h"
#include "shell/bridge.h"

namespace {

// The boxes: a grid of n x n columns of `layers` boxes, each box 80 wide
// on a 100 pitch, the layers staggered so that boxes hide each other.
struct Box {
    double x, y, z;
};
constexpr double kSize = 80, kPitch = 100;

std::vector<Box> boxes(int n, int layers) {
    std::vector<Box> out;
    for (int k = 0; k < layers; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) out.push_back({i * kPitch + 30.0 * k, j * kPitch + 20.0 * k, 60.0 * k});
    return out;
}

// The processor time of this process: on a machine shared with other work
// the wall clock counts their time too, and both sides here run on one
// thread of this process.
double cpu_now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double seconds_of(double start) { return cpu_now() - start; }

double program_time(const char *statement, int runs) {
    bridge_enter_line("CLEAR");
    const double start = cpu_now();
    for (int r = 0; r < runs; ++r) bridge_enter_line(statement);
    return seconds_of(start) / runs;
}

TopoDS_Compound compound_of(const std::vector<Box> &scene) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const Box &b : scene)
        builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(b.x, b.y, b.z), kSize, kSize, kSize).Shape());
    return compound;
}

// The projector of the program's view: its rotation R (stored by columns)
// has the depth away from the viewer as its second row and the screen's x
// as its first; the projector looks along its main direction from the
// viewer's side.
HLRAlgo_Projector view_projector() {
    const double *r = view_parameters().rotation;
    return HLRAlgo_Projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(-r[1], -r[4], -r[7]), gp_Dir(r[0], r[3], r[6])));
}

double exact_time(const TopoDS_Shape &shape, int runs, int *edges) {
    const double start = cpu_now();
    for (int r = 0; r < runs; ++r) {
        Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
        algo->Add(shape);
        algo->Projector(view_projector());
        algo->Update();
        algo->Hide();
        HLRBRep_HLRToShape shapes(algo);
        const TopoDS_Shape visible = shapes.VCompound(), hidden = shapes.HCompound();
        *edges = !visible.IsNull() + !hidden.IsNull();
    }
    return seconds_of(start) / runs;
}

// The polygon removal of the meshed shape; *mesh gets the meshing time.
double poly_time(const TopoDS_Shape &shape, int runs, int *edges, double *mesh) {
    const double meshing = cpu_now();
    BRepMesh_IncrementalMesh(shape, 0.5 * kSize);
    *mesh = seconds_of(meshing);
    const double start = cpu_now();
    for (int r = 0; r < runs; ++r) {
        Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
        algo->Load(shape);
        algo->Projector(view_projector());
        algo->Update();
        HLRBRep_PolyHLRToShape shapes;
        shapes.Update(algo);
        const TopoDS_Shape visible = shapes.VCompound(), hidden = shapes.HCompound();
        *edges = !visible.IsNull() + !hidden.IsNull();
    }
    return seconds_of(start) / runs;
}

double ratio(double t0, double t1) { return t0 > 0 ? t1 / t0 : 0.0; }

double exponent(double t0, double t1, double n0, double n1) {
    return t0 > 0 && t1 > 0 ? std::log(t1 / t0) / std::log(n1 / n0) : 0.0;
}

}  // namespace

int main(int argc, char **argv) {
    // Arguments: the number of runs (default 1), and "exact" for the exact
    // removal too.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const bool exact = argc > 2 && std::strcmp(argv[2], "exact") == 0;
    program_attach_services();
    gwin_start_headless(0);
    interp_start("");
    std::printf("boxes of six faces on a staggered grid of three layers, seen in the isometric view; %d run(s) each\n",
                runs);
    std::printf("%7s %7s %10s %10s %10s %10s %10s %8s %8s\n", "boxes", "faces", "HIDE ms", "alg ms", "Poly ms",
                "mesh ms", exact ? "Algo ms" : "", "HIDE/P", "alg/P");
    double last[4] = {0, 0, 0, 0}, last_faces = 0;
    for (int n : {8, 15, 30, 60}) {
        const std::vector<Box> scene = boxes(n, 3);
        bridge_enter_line("KILL all");
        for (const Box &b : scene) {
            char line[256];
            std::snprintf(line, sizeof line, "MOVE (%g,%g,%g)", b.x, b.y, b.z);
            bridge_enter_line(line);
            std::snprintf(line, sizeof line, "SOLID;(%g,%g,%g),(%g,%g,%g),(%g,%g,%g),(%g,%g,%g);u%g;", b.x + kSize, b.y,
                          b.z, b.x + kSize, b.y + kSize, b.z, b.x, b.y + kSize, b.z, b.x, b.y, b.z, kSize);
            bridge_enter_line(line);
        }
        // A parallel isometric view of the box around the items.
        bridge_enter_line("BOX b");
        bridge_enter_line("ISOMETRIC 1");
        const TopoDS_Compound shape = compound_of(scene);
        int edges = 0;
        double mesh = 0;
        const double poly = poly_time(shape, runs, &edges, &mesh);
        const double algo = exact ? exact_time(shape, runs, &edges) : 0.0;
        const double hide = program_time("HIDE", runs), alg = program_time("HIDE alg", runs);
        const double faces = 6.0 * double(scene.size());
        std::printf("%7zu %7.0f %10.1f %10.1f %10.1f %10.1f %10s %8.2f %8.2f\n", scene.size(), faces, hide * 1e3,
                    alg * 1e3, poly * 1e3, mesh * 1e3, exact ? std::to_string(int(algo * 1e3)).c_str() : "",
                    hide / poly, alg / poly);
        if (last_faces > 0)
            std::printf("%15s growth exponent (time ratio): HIDE %.2f (x%.1f), HIDE alg %.2f (x%.1f), PolyAlgo %.2f (x%.1f)\n",
                        "", exponent(last[0], hide, last_faces, faces), ratio(last[0], hide),
                        exponent(last[1], alg, last_faces, faces), ratio(last[1], alg),
                        exponent(last[2], poly, last_faces, faces), ratio(last[2], poly));
        if (edges != 2) std::printf("        (Open CASCADE gave no visible or no hidden edges)\n");
        last[0] = hide, last[1] = alg, last[2] = poly, last_faces = faces;
        std::fflush(stdout);
    }
    return 0;
}

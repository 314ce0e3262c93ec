// Time of HIDE of a scene of boxes (six faces each, a few thousand faces in
// all) in the running program, by both methods (edges against faces, and
// faces as polygons), beside Open CASCADE's exact hidden-line removal
// (HLRBRep_Algo) of the same boxes seen the same way round. The program
// draws on its off-screen window; Open CASCADE's figure includes the
// extraction of the visible and hidden edges (HLRBRep_HLRToShape), which
// is what a drawing needs. The ratio is the program's time over Open
// CASCADE's.
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

double seconds_of(const std::chrono::steady_clock::time_point &start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double program_time(const char *statement, int runs) {
    bridge_enter_line("CLEAR");
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r) bridge_enter_line(statement);
    return seconds_of(start) / runs;
}

double occ_time(const std::vector<Box> &scene, const double direction[3], int runs, int *edges) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const Box &b : scene)
        builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(b.x, b.y, b.z), kSize, kSize, kSize).Shape());
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r) {
        Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
        algo->Add(compound);
        algo->Projector(HLRAlgo_Projector(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(-direction[0], -direction[1], -direction[2]))));
        algo->Update();
        algo->Hide();
        HLRBRep_HLRToShape shapes(algo);
        const TopoDS_Shape visible = shapes.VCompound(), hidden = shapes.HCompound();
        *edges = !visible.IsNull() + !hidden.IsNull();
    }
    return seconds_of(start) / runs;
}

}  // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    program_attach_services();
    gwin_start_headless(0);
    interp_start("");
    std::printf("boxes of six faces on a staggered grid, seen in the isometric view; %d runs each, mean time\n", runs);
    std::printf("%7s %7s %-14s %12s %12s %8s\n", "boxes", "faces", "method", "velko ms", "OCC ms", "ratio");
    for (int n : {6, 10, 14}) {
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
        // The viewing direction of the program's view, for Open CASCADE.
        const double *d = view_parameters().direction;
        int edges = 0;
        const double occ = occ_time(scene, d, runs, &edges);
        for (const char *method : {"HIDE", "HIDE alg"}) {
            const double velko = program_time(method, runs);
            std::printf("%7zu %7zu %-14s %12.2f %12.2f %8.2f\n", scene.size(), 6 * scene.size(), method, velko * 1e3,
                        occ * 1e3, velko / occ);
        }
        if (edges != 2) std::printf("        (Open CASCADE gave no visible or no hidden edges)\n");
    }
    return 0;
}

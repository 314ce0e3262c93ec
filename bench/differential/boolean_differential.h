// The modeller's booleans beside Open CASCADE's on the same facets: each
// operand is built by the modeller and copied face by face (shared
// vertices and edges kept shared) into an Open CASCADE solid before the
// modeller consumes it; both results are then measured and classified.
// Shared by the test (a sample of the cases) and the benchmark (all of
// them, with the agreement table).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a boolean gave: nothing, one solid, several, a non-manifold result
// (refused by the modeller, reported by Open CASCADE as an edge of more
// than two faces), or a failure.
enum class ResultKind { kEmpty, kOne, kSeveral, kNonManifold, kFailed };
const char *result_kind_name(ResultKind kind);

struct Measured {
    ResultKind kind = ResultKind::kFailed;
    double volume = 0.0, area = 0.0;
    bool valid = false;   // the modeller's checker, or Open CASCADE's analyser
    std::string message;  // the modeller's messages, when it failed
};

struct Comparison {
    Measured velko, occ;
    // The modeller's answer matches Open CASCADE's: the same kind, and for
    // one or several solids a valid result of the same volume and area
    // (relative 1e-9, absolute 1e-9 of the operands' size).
    bool agrees = false;
    bool velko_refused_by_rule = false;  // a non-manifold refusal where OCC also saw one
    // For a convex case: the clipped reference, and whether Open CASCADE's
    // volume or area strays from it.
    bool clipped = false, occ_strays = false;
    double clipped_volume = 0.0, clipped_area = 0.0;
    // Open CASCADE's result breaks a bound every result of the operation
    // keeps (a union smaller than an operand, a difference larger than
    // the first): its figure is then no reference and the case does not
    // agree (a chain judges such a step by its own count).
    bool occ_breaks_bounds = false;
};

using Point3 = std::array<double, 3>;

// Operand makers: each returns a new modeller instance id (0 on failure),
// placed at the identity.
int32_t diff_box(const Point3 &lo, const Point3 &hi);
// A prism over the counter-clockwise polygon (seen from +z) at z = z0 up
// to z1.
int32_t diff_prism(const std::vector<Point3> &polygon, double z0, double z1);
// A faceted cylinder (facets sides) from c1 to c2 of radius r; a cone when
// r2 is 0 (apex at c2).
int32_t diff_cylinder(const Point3 &c1, const Point3 &c2, double r, int facets);
int32_t diff_cone(const Point3 &c1, const Point3 &apex, double r, int facets);
// A modeller boolean (0 union, 1 difference, 2 intersection) of two
// instances built only to make an operand; 0 when it failed or is empty.
int32_t diff_combine(int op, int32_t a, int32_t b);

// A second instance on a deep copy of the instance's definition and
// placement (0 when it cannot be made), so that a refused step can go on
// from the solid before it; and the release of an instance (none is
// ignored).
int32_t diff_duplicate(int32_t id);
void diff_release(int32_t id);

// Copies both operands into Open CASCADE, runs both booleans (the
// modeller's consumes a and b) and compares. *result is the modeller's
// result instance, left alive for a next step (0 when none).
Comparison diff_run(int op, int32_t a, int32_t b, int32_t *result);

// One line of a case table: a name, and the steps that make the operands
// and run the compared boolean.
struct DiffCase {
    std::string name;
    int op;
    std::function<int32_t()> a, b;
    // Faces this far apart (below the modeller tolerance) may be merged
    // by the modeller's rule: then one valid solid whose volume and area
    // differ from Open CASCADE's by no more than that distance times the
    // operands' area also counts as agreement.
    double merge_distance = 0.0;
    // A configuration the modeller is known to get wrong: the test expects
    // the disagreement, so that a mend shows by failing it.
    bool known_fault = false;
    // Both operands are convex and meet in general position: the volume
    // and area are compared with the clipped reference instead of Open
    // CASCADE's, whose own result strays from it by more than the
    // comparison's 1e-9 where facets of the two lie a few of its
    // tolerances apart (the result kind is still Open CASCADE's).
    bool convex = false;
};

// An exact reference for two convex operands whose faces meet in general
// position (no coplanar pair): A's faces clipped by B's half-spaces in
// long double give the intersection, and its faces' origins (A's faces
// inside B, B's inside A) the areas of the union and the difference. ok
// is false when an operand is not one shell of one-loop faces.
struct ClippedReference {
    bool ok = false;
    double volume = 0.0, area = 0.0;
};
ClippedReference diff_clipped_reference(int op, int32_t a, int32_t b);

// Runs one case on fresh operands (every instance is released after).
Comparison diff_run_case(const DiffCase &c);
// The modeller's own measure of an instance, and that of its Open CASCADE
// copy (both leave the instance alive).
Measured diff_measure(int32_t id);
Measured diff_measure_copy(int32_t id);

// The fixed configurations: blocks on the floors of steps and pockets
// crossing their walls, coplanar faces at distances of 0 to 20
// tolerances, shared edges and vertices, crossing cylinders and cones.
std::vector<DiffCase> diff_fixed_cases();
// Random pairs of integer boxes from a seed.
std::vector<DiffCase> diff_random_pairs(unsigned seed, int count);

// A chain of steps booleans of random integer boxes against the running
// result from a seed; each step is compared. Returns the steps that ran
// and fills the failures ("step k: ...").
struct ChainOutcome {
    int steps_run = 0, steps_agreeing = 0;
    std::vector<std::string> disagreements;
    std::string stopped;  // why the chain stopped early, empty when it ran to the end
    std::vector<std::string> steps;  // every step's comparison, in order (for a look at one chain)
};
ChainOutcome diff_random_chain(unsigned seed, int steps);

std::string describe(const Comparison &c);

// A plate with holes round holes cut one by one, by the modeller (faceted
// cylinders) or by Open CASCADE: the seconds of the
// whole chain, of its slowest step, and the final volume (0 when a step
// failed).
struct HoleChain {
    double seconds = 0.0, slowest = 0.0, volume = 0.0;
};
// (Open CASCADE cuts its own box with its own round cylinders.)
HoleChain diff_hole_chain(int holes, bool occ);
// Open CASCADE's one cut of its plate with all the holes' cylinders as
// tools at once: its seconds and the volume.
HoleChain diff_hole_one_cut(int holes);

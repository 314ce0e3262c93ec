// The transform tail: its option words and the actions that store the
// points flag, the h flag and the region into the transform blocks.
#include "commands/model/transforms/transform_tail.h"

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/family/family_parser.h"
#include "commands/model/transforms/transforms.h"

namespace {

// Offers the tail's option words and stores what they bring in the shared transform and region
// blocks, which transform_items reads later. A region word sets the kind first, then one operand
// action sets the form: 1 for two points, 2 for a point and a number, 0 for interactive.
const FamilyOptionWord kTransformTailWords[] = {
    {kMwPoints, "points", 1}, {kMwRegionR, "r=", 1}, {kMwRegionB, "b=", 1}, {kMwRegionC, "c=", 1},
    {kMwRegionS, "s=", 1}};

}  // namespace

void register_transform_tail_words(int command) {
    family_register_words(kTransformTailWords);
    if (command == CMD_XROTATE || command == CMD_YROTATE || command == CMD_ZROTATE) primer_add(kMwH, "h", 1);
}

void tail_points(void) { transform_params().points = 1; }

void tail_h(void) { transform_params().h = 1; }

void tail_region_word(int token) {
    // Kinds run from 1 for r= to 4 for s=, as 4511 - 4508 + 1 = 4, so the four tokens must stay
    // consecutive; 0 means no region.
    region_params().kind = token - kMwRegionR + 1;
    primer_add(kMwJ, "j", 1);
}

void tail_region_j(void) { primer_add(kMwJ, "j", 1); }

void tail_region_points(const SemanticValue &first, const SemanticValue &second) {
    RegionParams &r = region_params();
    r.form = 1;
    for (int k = 0; k < 3; ++k) {
        r.first[k] = first.point[k];
        r.second[k] = second.point[k];
    }
}

void tail_region_point_number(const SemanticValue &point, double number) {
    RegionParams &r = region_params();
    r.form = 2;
    for (int k = 0; k < 3; ++k) {
        r.first[k] = point.point[k];
        // Zeroing clears coordinates left by an earlier region, since only second[0] carries the
        // number.
        r.second[k] = 0;
    }
    r.second[0] = number;
}

void tail_region_j_number(double number) {
    RegionParams &r = region_params();
    r.form = 2;
    // The centre is the current point at the moment this action runs.
    smt_vec_get_cc(r.first);
    r.second[0] = number;
    r.second[1] = r.second[2] = 0;
}

void tail_region_interactive(void) { region_params().form = 0; }

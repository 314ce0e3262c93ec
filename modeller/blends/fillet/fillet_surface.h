// The round's own surface: the strip face left between the two tangent
// lines and the two end profiles cut into the n facets of the round.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

// Cuts face strip into the n facets of the round, joining vertex k of the
// start profile (start ids, n + 1 of them, 0 and n on the tangent lines)
// to vertex k of the end profile. The solid's highest face tag rises by
// one and every facet takes its negative, with its own plane; every cut
// edge gets tag 1. 0 after a message ("fillet profiles are inconsistent"
// when the profiles do not both have n + 1 vertices).
int fillet_make_surface(SolidDefinition *def, int32_t strip, const FilletArcs &arcs,
                        const std::vector<int32_t> &start_ids, const std::vector<int32_t> &end_ids);

// The measures of one placed shape-layer item, in the unit given: what
// AREA, VOLUME, LENGTH and MASS take from the shape layer.
#pragma once

struct PlacedMeasures {
    double area = 0, volume = 0, length = 0;
    double centre[3] = {0, 0, 0};
    double moments[3] = {0, 0, 0};
    // -(integral of xy), -(yz), -(zx) over the volume, about the origin's axes.
    double products[3] = {0, 0, 0};
};

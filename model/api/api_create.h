// The creation function of the by-reference interface that plug-ins do not
// see (the others are declared in model/public/velko_api.h).
#pragma once

extern "C" {
// A profile item (type 20) standing for the shape shape_id: layer, count
// word, pen word, the shape's box (minimum corner then maximum corner). The
// placement header takes the current origin, unit scale and axes.
int profile_add(const int *layer, const int *count_word, const int *pen, const double box[6], const int *shape_id,
                int *id, int *error);
}

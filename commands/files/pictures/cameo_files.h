// Cameos: small pictures of the window (8..64 pixels a side) saved as BMP
// files, placed at the page corner, at a model point, by the user, or taken
// from a reduced view drawn into the page's lower-left corner between the
// opening and the closing of a cameo view.
#pragma once

#include <string>

// What a CAMEO statement hands over: the size asked for (0 missing) with
// the keep-aspect flag, and the placement (0 the user places it, 1 a view
// drawn into the corner, 2 the page's top-left corner, 3 the model point).
struct CameoRequest {
    int width = 0, height = 0, keep_aspect = 0;
    int placement = 0;
    double point[3] = {0, 0, 0};
};

// Operation 1 takes the size (only when both sides end up in 8..64);
// 2 places and saves the cameo file, or opens a cameo view for placement 1;
// 3 closes an open cameo view: saves the reduced box and gives the page and
// window back. file: the full name (".bmp"), empty for none.
void cameo_file(int operation, const CameoRequest &request, const std::string &file);

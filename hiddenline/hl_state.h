// The state of the one hidden-line request that runs at a time: the bytes it
// has obtained, the tolerances of the current tile, the HIDE_* settings it
// read and the view frame it collects in. Gathered in one struct so that
// "what does hidden-line removal keep?" has one answer.
#pragma once

struct ItemList;

#include <cstdint>

struct HlState {
    uint32_t bytes_used = 0;   // bytes obtained during the request
    double tol = 0.0;          // 1e-9 x the largest extent of the requested items
    double tol2 = 0.0;         // 2 x tol
    double tol10 = 0.0;        // 10 x tol
    int advanced = 0;          // HIDE_MODE advanced (or the two-pass variant)
    int qsx_mode = 0;          // the two-pass variant of the advanced mode
    int pass = 1;              // collection pass 1 or 2
    int pipes_hatch = 0;       // HIDE_PIPES_HATCH (advanced mode)
    int minimum_app = 8;       // HIDE_MINIMUM_APP
    double mode_threshold = 0.2;  // HIDE_MODE_THRESHOLD
    int non_orthogonal = 0;    // HIDE_MODE_NON_ORTHOGONAL
    int patch2824 = 0;         // PATCH2824 is set
    int approx_count = 0;      // segments per full circle of the request
    int advanced_approx = 0;   // the same, kept for the advanced mode
    double frame_matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The items of a request made over an item list (in place of the
    // selection's index); null for the requests of HIDE and SHADE.
    const ItemList *items = nullptr;
};

// The module's state; one request at a time owns it.
HlState &hl_state();

// Sets the tile tolerances from the box of the requested items:
// tol = 1e-9 x the largest of its three extents, tol2 = 2 tol, tol10 = 10 tol.
void hl_set_tolerances(const double box_min[3], const double box_max[3]);

// Read-only accessors the collection reads the settings through.
int hl_get_pass(void);
int hl_get_qsx_mode(void);
int hl_get_minimum_app(void);
double hl_get_mode_threshold(void);
int hl_get_non_orthogonal(void);

// File retrieval into the active stack: a model file merged item by item or
// referred to by one submodel item, placed by the file-command parameters;
// UPDATE's model in update; the entry of ETCH for plot files.
#pragma once
#include <string>

#include "commands/files/placement_decode.h"

// Retrieve modes.
enum RetrieveMode { kRetrieveGet = 1, kRetrieveEtch = 2, kRetrieveUpdate = 3 };

// The retrieval state kept between statements.
struct RetrieveState {
    int in_update = 0;           // a model is in update
    std::string update_name;     // its file name (with ".mod")
    int first_new_item = 0;      // the first item of the last retrieval
};
RetrieveState &retrieve_state();

extern "C" {
// Brings the file named by the file-command parameters (completed by the
// load action) into the active stack with that mode: 1 GET, 3 UPDATE.
// Places it, refreshes the display and registers the new items for undo.
// Failures set the IF-error flag (1 for a missing or unreadable file, 3 for
// a refused placement) and place nothing.
void file_retrieve(int mode);
// ETCH: retrieval of a plot file (mode 2).
void plot_file_etch(int mode);
// UPDATE off: the model in update is forgotten.
void retrieve_state_clear_update(void);
}

// What the header of a model file gives the placement: the layout, the
// byte order, the extents box and the reference points found for the in
// and out numbers (the origin when absent).
struct ModelHeaderInfo {
    int layout = 0;
    int swapped = 0;
    double box[6] = {};
    int point_count = 0;         // numbered points, the model record included
    double a[3] = {}, b[3] = {};
    int found_a = 0, found_b = 0;
};
// Reads the header block (up to 1024 bytes) of a model file: 1 done, 0
// when the bytes are no model file or the header is cut short.
int model_header_info(const unsigned char *bytes, int got, int in_number, int out_number,
                      ModelHeaderInfo *info);

// The placement inputs of the program's state: the current point, the
// working plane's axes and the angle unit.
PlacementContext retrieve_placement_context();
// A point scaled (when the scale is given) and turned by the frame (rows X,
// Y, Z, when it is given).
void placement_transform_point(const PlacementDecoded &d, double p[3]);

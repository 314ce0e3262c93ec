// File retrieval into the active stack: a model file merged item by item or
// referred to by one submodel item, placed by the file-command parameters;
// UPDATE's model in update; the instance names and sequence numbers of
// partitioned models; the numbered points of a placed file shown; the entry
// of ETCH for plot files.
#pragma once
#include <string>
#include <vector>

#include "commands/files/placement_decode.h"

// Retrieve modes.
enum RetrieveMode {
    kRetrieveGet = 1,
    kRetrieveEtch = 2,
    kRetrieveUpdate = 3,
    kRetrieveStrip = 10,  // a fitting placed by the face-strip builder
    kRetrievePipe = 11,   // a fitting placed by the pipe-route builder
};

// The retrieval state kept between statements.
struct RetrieveState {
    int in_update = 0;           // a model is in update
    std::string update_name;     // its file name (with ".mod")
    int first_new_item = 0;      // the first item of the last retrieval
    // Instance naming of a partitioned model in update: when on, new
    // instances and merged items take the default instance name (at most
    // 16 characters).
    int instance_naming = 0;
    std::string default_instance_name;
    // The in and out reference points of the last file brought in, as the
    // file holds them (before placement); found when the file has them.
    double in_point[3] = {}, out_point[3] = {};
    int in_found = 0, out_found = 0;
};
RetrieveState &retrieve_state();

extern "C" {
// Brings the file named by the file-command parameters (completed by the
// load action) into the active stack with that mode: 1 GET, 3 UPDATE.
// Places it, shows its numbered points when asked (always for UPDATE),
// refreshes the display and registers the new items for undo. Failures set
// the IF-error flag (1 for a missing or unreadable file, 3 for a refused
// placement or a merge declined while a model is in update) and place
// nothing. A model file that ends inside a record (message (11,34) with
// its name) or has records of unknown types passed over brings in what
// could be read and sets IF-error 3. Mode 11 places a fitting of a pipe
// route as mode 1 does, without a chain mark and commit of its own (the
// route's definition has them); mode 10 (fittings of the face-strip
// builder) reports that the builder is not available, IF-error 3.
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
    int has_model_record = 0;
    int sequence_mark = 0;       // the first word of the model record
    // The numbered points other than the model record, in file order.
    struct NumberedPoint {
        int number;
        double p[3];
    };
    std::vector<NumberedPoint> points;
};
// Reads the header of a model file (got bytes): 1 done, 0 when the bytes
// are no model file or the header is cut short. Records beyond got bytes
// are not looked at. The sequence mark is read in the file's byte order
// like every other word.
int model_header_info(const unsigned char *bytes, int got, int in_number, int out_number,
                      ModelHeaderInfo *info);

// The placement inputs of the program's state: the current point, the
// working plane's axes and the angle unit.
PlacementContext retrieve_placement_context();
// A point scaled (when the scale is given) and turned by the frame (rows X,
// Y, Z, when it is given).
void placement_transform_point(const PlacementDecoded &d, double p[3]);

// Shows the numbered points of a placed file: the point variable P<number>
// of each takes its point, then the display marks the point variables (when
// it has a marker routine). A number outside 1..the highest declared P
// number prints message (3,53) with the number (unless messages are
// suppressed) and stores nothing.
void retrieve_show_points(const std::vector<ModelHeaderInfo::NumberedPoint> &points);

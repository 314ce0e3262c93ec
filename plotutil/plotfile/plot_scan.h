// The plot files nominated for the next PLOT (FILE), and the scan that
// checks each of them to its end and gathers what the plot needs: the pens
// used, the drawing box, the largest object, the fragments present and
// the number of records.
#pragma once
#include <cstdint>
#include <string>

#include "plotutil/plot_settings.h"

constexpr int kMaxNominatedFiles = 10;
constexpr int kNominatedNameLength = 96;
constexpr int kMaxPolygonVertices = 1000;
constexpr int kMaxTextWords = 256;
constexpr int kMaxFragment = 256;

struct NominatedFiles {
    int count = 0;
    std::string names[kMaxNominatedFiles];  // each with the comma that ends it
    long total_records = 0;
    bool pen_used[kPenCount + 1] = {};
    double max_object[2] = {};
    double box[4] = {1e37, 1e37, -1e37, -1e37};  // centimetres
    uint32_t fragments[9] = {1};                  // bit per fragment, 0 always
    // The last scan: its header (extent x, y, origin x, y in centimetres
    // once a units record has been met), byte order and box.
    double header[4] = {};
    bool swapped = false;
    double file_box[4] = {1e37, 1e37, -1e37, -1e37};
};

NominatedFiles &nominated_files();
// RESET FILE: the list and every total emptied.
void nominated_files_reset();
bool fragment_present(int fragment);

// Scans the file open in the word reader; 1 accepted, 0 refused (with the
// messages printed).
int plot_file_scan();
// FILE on the rest of the current line.
void cmd_file_nominate();

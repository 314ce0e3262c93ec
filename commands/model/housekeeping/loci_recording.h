// The recording of cursor loci: LOCI on sets up the two arrays the cursor
// input records into and, when a file is named, the file unit they are
// written to; LOCI off releases them.
#pragma once

#include <string>

struct LociState {
    int on = 0;                 // recording is set up
    int trace = 0;
    int range_first = 0, range_last = 0;  // point range: first register number, last index
    double increment = 0.0;
    std::string file_name;      // completed with ".dat"
    int unit = 0;               // the open file unit (a replacement of the file), 0 none
    int recorded = 0;           // records written to the unit since the start
    int points_array = 0;       // 400 entries of 28 bytes
    int values_array = 0;       // 400 entries of 8 bytes
};

LociState &loci_state();

extern "C" {
// Stops the recording: puts the file in place when records were written to
// it (an existing file is otherwise left as it was) and frees the two arrays.
void loci_stop(void);
// Starts it with the settings of loci_state() (an earlier recording is
// stopped first). 1 done; 0 when an array or the file cannot be had (an
// "(E) " line, IF-error 3, nothing kept).
int loci_start(void);
}

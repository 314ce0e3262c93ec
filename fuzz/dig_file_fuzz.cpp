// Fuzz target: a digitiser set-up file loaded with DIGITIZE (every count,
// offset and size is read from the file), its pad taken with PAD, and the
// set-up switched on so that the tablet tables are filled from it.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.dig", "DIGITIZE fz\nDIGITIZE on\nPAD fz\nREMOVE all\nDIGITIZE off");
    return 0;
}

// Fuzz target: a plot file of either form drawn into the graphics window by DRAW.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.plo", "DRAW fz");
    return 0;
}

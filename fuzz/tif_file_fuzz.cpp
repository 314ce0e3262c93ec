// Fuzz target: a TIFF file read by the image library through libtiff and
// shown in the graphics window by DISPLAY.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.tif", "DISPLAY fz.tif");
    return 0;
}

// Fuzz target: a GIF file read by the image library and shown in the
// graphics window by DISPLAY.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.gif", "DISPLAY fz.gif");
    return 0;
}

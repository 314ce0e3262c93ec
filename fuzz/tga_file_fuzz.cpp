// Fuzz target: a TARGA file read by the image library (as it is, by median
// cut and through a colour cube) and shown in the graphics window by
// DISPLAY.
#include <cstdlib>

#include "fuzz/fuzz_program.h"
#include "images/targa_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.tga", "DISPLAY fz.tga");
    for (int count : {12, -27}) {
        unsigned w, h;
        int bits, n = count;
        unsigned short *table = nullptr;
        std::free(tga_read("fz.tga", &w, &h, &bits, &n, &table));
        std::free(table);
    }
    return 0;
}

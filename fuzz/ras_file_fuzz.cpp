// Fuzz target: a raster file read by the image library (as it is, and
// reduced to 16 colours) and shown in the graphics window by DISPLAY and
// REFRESH, at the page corner and at a point.
#include <cstdlib>

#include "fuzz/fuzz_program.h"
#include "images/raster_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.ras", "DISPLAY fz\nREFRESH fz, (1,2,0)");
    unsigned w, h;
    int bits, count = 16;
    unsigned short *table = nullptr;
    std::free(ras_read("fz.ras", &w, &h, &bits, &count, &table));
    std::free(table);
    return 0;
}

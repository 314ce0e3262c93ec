// Fuzz target: a raster picture file read by the decoder and shown in the
// graphics window by DISPLAY and REFRESH, at the page corner and at a point.
#include "commands/files/pictures/sun_raster.h"
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    PictureImage picture;
    decode_sun_raster(std::string(reinterpret_cast<const char *>(data), size), &picture);
    fuzz_file_statement(data, size, "fz.ras", "DISPLAY fz\nREFRESH fz, (1,2,0)");
    return 0;
}

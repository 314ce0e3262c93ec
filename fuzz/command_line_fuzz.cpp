// Fuzz target: one typed line of the command language.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_typed_line(data, size);
    return 0;
}

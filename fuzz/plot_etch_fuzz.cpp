// Fuzz target: a plot file of either form read back as items by ETCH, which are then removed.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.plo", "ETCH fz\nKILL ALL");
    return 0;
}

// Fuzz target: an ASCII item list read into the model by A2MODEL, whose items are then removed.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.asc", "A2MODEL fz\nKILL ALL");
    return 0;
}

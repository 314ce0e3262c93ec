// Fuzz target: a variable file read back by RETRIEVE.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.var", "RETRIEVE fz");
    return 0;
}

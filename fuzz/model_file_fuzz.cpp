// Fuzz target: a model file of any layout (9, 10, 11, either byte order) read by GET.
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.mod", "GET $fz");
    return 0;
}

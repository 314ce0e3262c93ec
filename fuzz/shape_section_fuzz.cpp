// Fuzz target: a model file whose shape items carry their shapes as BREP
// text, merged by GET (a damaged text is refused, never looped on).
#include "fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.mod", "GET $fz");
    return 0;
}

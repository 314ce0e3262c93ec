// The performance of one DARO pen slot (acceleration code a, speed b), sent
// as one nine-code instruction that never straddles two blocks. The slots
// repeat every five positions.
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

void op(int operation, int a1 = 0) {
    int a2 = 0;
    daro_operation(&a1, &a2, operation, nullptr);
}

}  // namespace

void daro_define_pen_slot(const int *slot, const int *a, const int *b) {
    op(6, 9);
    const int codes[9] = {11, 0, 5, 11, *slot % 5, *a, 11, *b / 16, *b % 16};
    for (int c : codes) op(0, c);
}

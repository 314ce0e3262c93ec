// The range check of integer operands typed as numbers.
#include "kernel/text/int_operand.h"

#include <cmath>

#include "kernel/messages/messages.h"

extern "C" {

int check_int_operand(double number, int low, int high, int *value) {
    // Compared as doubles: every int is exact in a double, and a number
    // beyond every int is caught before it is converted.
    const double whole = std::trunc(number);
    if (!(whole >= double(low) && whole <= double(high))) {
        // low - 1 is outside the range, so the check prints its message.
        check_range_message(low - 1, low, high);
        return 0;
    }
    *value = int(whole);
    return 1;
}

}  // extern "C"

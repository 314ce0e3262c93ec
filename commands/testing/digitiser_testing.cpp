// The digitiser's reset for the tests (commands/testing/command_state_testing.h);
// a file of its own so that a test program takes in nothing else of here.
#include "commands/files/digitiser/digitiser_setup.h"
#include "commands/testing/command_state_testing.h"

void digitiser_reset(void) {
    digitiser_state() = DigitiserState();
    digitiser_publish();
}

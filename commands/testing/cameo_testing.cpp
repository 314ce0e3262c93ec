// The cameo size and its reset for the tests
// (commands/testing/command_state_testing.h); a file of its own so that a
// test program of the file commands takes in nothing of the window worker.
#include "commands/files/pictures/cameo_state.h"
#include "commands/testing/command_state_testing.h"

void cameo_size(int *width, int *height) {
    *width = cameo_state().width;
    *height = cameo_state().height;
}

void cameo_reset() { cameo_state() = CameoState(); }

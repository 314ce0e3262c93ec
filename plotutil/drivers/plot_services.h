// Small services of the plot set-up: the word geometry of plot files, and
// the hooks the utility calls at fixed points (progress of long plotting
// loops, the serial line's handshake, the end of the program), which have
// nothing to do on this system.
#pragma once

struct PlotFileParams {
    int words_per_real = 0;
    int bytes_per_word = 0;
    int words_per_block = 0;
    int highest_fragment = 0;
    int bits_per_mask_word = 0;
    int mask_words = 0;
    char plot_user[17] = {};  // 16 blanks: no user
};

PlotFileParams &plot_file_params();
// Single-precision reals of one 32-bit word, blocks of 256 words,
// fragments 0..256 and the mask words that hold them.
void plot_file_params_init();

// Progress of a long loop: -1 or 1 before it, again for every unit of
// work, 0 at its end.
void plot_stub_noop1(int *state);
// Right after a serial line opens with a handshake configured (1 XON/XOFF,
// 2 hard-wired): the line's flow control is left as the device has it.
void plot_stub_noop2(int handle, int handshake);
// After the plot output is closed at the end of the run.
void plot_stub_noop3();

// The plot-file geometry of the run and the hooks that do nothing here.
#include "plotutil/drivers/plot_services.h"

#include <cstring>

PlotFileParams &plot_file_params() {
    static PlotFileParams params;
    return params;
}

void plot_file_params_init() {
    PlotFileParams &p = plot_file_params();
    p.words_per_real = 1;
    p.bytes_per_word = 4;
    p.words_per_block = 256;
    p.highest_fragment = 256;
    p.bits_per_mask_word = 32;
    p.mask_words = (p.highest_fragment + 1 + p.bits_per_mask_word - 1) / p.bits_per_mask_word;
    std::memset(p.plot_user, ' ', 16);
    p.plot_user[16] = 0;
}

void plot_stub_noop1(int *) {}
void plot_stub_noop2(int, int) {}
void plot_stub_noop3() {}

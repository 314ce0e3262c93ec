// Block-wise reading of a plot file's words.
#include "plotutil/plotfile/plot_words.h"

#include <cstring>

// Hands out a file's 32-bit words from a single shared reader that refills its block when position
// passes count. Opening measures the file and then rewinds, so the counters start clean;
// plot_read_words advances them, and plot_words_left compares them with the measured size. Byte
// order is left alone unless the caller uses the swapping functions.
PlotWordReader &plot_word_reader() {
    static PlotWordReader reader;
    return reader;
}

bool plot_words_open(const std::string &host_path) {
    // Closing first releases an earlier file and resets file_bytes, which stays 0 if the size
    // cannot be found.
    plot_words_close();
    PlotWordReader &r = plot_word_reader();
    r.file = std::fopen(host_path.c_str(), "rb");
    if (!r.file) return false;
    if (std::fseek(r.file, 0, SEEK_END) == 0) r.file_bytes = std::ftell(r.file);
    plot_words_rewind();
    return true;
}

void plot_words_close() {
    PlotWordReader &r = plot_word_reader();
    if (r.file) std::fclose(r.file);
    r = PlotWordReader();
}

void plot_words_rewind() {
    PlotWordReader &r = plot_word_reader();
    if (r.file) std::rewind(r.file);
    r.count = 0;
    r.position = 1;  // past the end of an empty block: the first request reads
    r.blocks_read = 0;
    r.last_read = 0;
    r.words_taken = 0;
}

void plot_read_words(int32_t *words, int count, int *read) {
    PlotWordReader &r = plot_word_reader();
    *read = 0;
    for (int i = 0; i < count; ++i) {
        if (r.position > r.count) {
            if (!r.file) return;
            // Only whole words are taken; a trailing part word is the end.
            unsigned char bytes[kPlotBlockWords * 4];
            const size_t got = std::fread(bytes, 1, sizeof bytes, r.file);
            // A last piece of 10 bytes gives 2 words.
            const int n = int(got / 4);
            r.last_read = n;
            // At the end position still lies past count, so a later call tries the file again and
            // no old word is handed out twice.
            if (n <= 0) return;
            std::memcpy(r.block, bytes, size_t(n) * 4);
            r.count = n;
            r.position = 1;
            ++r.blocks_read;
        }
        words[i] = r.block[r.position - 1];
        ++r.position;
        ++r.words_taken;
        ++*read;
    }
}

long plot_words_left() {
    const PlotWordReader &r = plot_word_reader();
    const long left = r.file_bytes / 4 - r.words_taken;
    return left > 0 ? left : 0;
}

int32_t plot_word_swapped(int32_t word) { return int32_t(__builtin_bswap32(uint32_t(word))); }

double plot_word_real(int32_t word) {
    float f;
    // The bits are copied, not converted as a number.
    std::memcpy(&f, &word, 4);
    return f;
}

bool plot_word_is_header(int32_t word) {
    return word == kPlotEnd || word == kPlotMergedHeader || word == kPlotHeader;
}

void plot_read_words_in_order(int32_t *words, int count, bool swapped, int *read) {
    plot_read_words(words, count, read);
    if (swapped)
        for (int i = 0; i < *read; ++i) words[i] = plot_word_swapped(words[i]);
}

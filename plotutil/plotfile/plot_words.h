// The word reader of the plot file being read: the file's 32-bit words in
// blocks of the writer's block size, as stored (the caller undoes a swapped
// byte order). It counts the blocks read so that a refusal can say where
// the reading stopped, and it never reads past the end of the file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "graphics/plot/plot_writer.h"

struct PlotWordReader {
    FILE *file = nullptr;
    int32_t block[kPlotBlockWords] = {};
    int count = 0;        // words in the block
    int position = 1;     // next word of the block, from 1
    long blocks_read = 0;
    int last_read = 0;    // words of the last block read
    long file_bytes = 0;  // size of the open file
    long words_taken = 0; // words handed out since the start of the file
};

PlotWordReader &plot_word_reader();

// Opens the host file for reading; false when it cannot be opened.
bool plot_words_open(const std::string &host_path);
void plot_words_close();
// Back to the first word, with the block counts cleared.
void plot_words_rewind();
// The next count words; *read is less than count at the end of the file.
void plot_read_words(int32_t *words, int count, int *read);
// The whole words of the file not yet handed out: a count read from the
// file is judged against it before anything is sized by the count.
long plot_words_left();

// A word written on a machine of the other byte order, turned round.
int32_t plot_word_swapped(int32_t word);
// The 32-bit real a word holds.
double plot_word_real(int32_t word);
// True for the words that open a plot or end the file: a plot file starts
// with one of them, read either way round.
bool plot_word_is_header(int32_t word);
// plot_read_words, then each word read turned round when the file was
// written in the other byte order.
void plot_read_words_in_order(int32_t *words, int count, bool swapped, int *read);

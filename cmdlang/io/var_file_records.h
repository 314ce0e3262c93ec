// Internal to the variable-file routines: one record of a file in memory,
// the 256-word block buffer with its byte-order flag, the record sizes of
// each kind, and the loading of one record into the variable store.
#pragma once

#include <string>

#include "cmdlang/io/var_file.h"

struct VarFileRecord {
    int kind = 0;       // VarTypeCode 1..6
    std::string name;   // upper case, without index
    int index = 0;      // element index (array kinds), else 0
    double value[3] = {0, 0, 0};  // number in value[0], or a point
    std::string text;
};

// The block buffer shared by the readers (VarFileBlock), the swapped flag
// decided by each read and the float flag of the older layout.
struct VarFileBuffer {
    int words[kVarBlockWords] = {};
    int swapped = 0;
    int legacy_float = 0;
};
VarFileBuffer &var_file_buffer();

// The longest record of a kind (name of 16 characters, text of 132).
int var_record_max_words(int kind);
// The group of a kind for reading: 1 numbers (1, 4), 2 strings (2, 5),
// 3 points (3, 6); 0 for any other word.
int var_kind_group(int kind);
// The record's name as the selection and lookups see it: "NAME" or
// "NAME[index]".
std::string var_record_label(const VarFileRecord &r);
// Word i of the buffer in this machine's order; a real at word i (two
// words, or one float in the older float layout).
int var_buffer_word(int i);
double var_buffer_real(int i, int words_per_real);
// Reads the next 256 words of the unit into the buffer: 1 when all of them
// were read, else 0 (the rest of the buffer is zero).
int var_read_block(const int *unit);
// The first block: reads it and decides byte order and layout. Returns the
// mark, or 0 (after message (2,16) with the file name and IF-error 3) when
// the block cannot be read or the mark is unknown.
int var_read_first_block(const int *unit, const char *file_name, int name_length);

// Loads one record under the flags of var_file_read (collect included).
void var_load_record(const VarFileRecord &r, int all, int level_copy, int collect);

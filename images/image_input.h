// The whole of an image file read into memory for the readers, so that
// every decoder works on a buffer whose end it knows. Names go through the
// kernel's ENVCHAR expansion; "stdin" and every other name is a file.
#pragma once

#include <string>
#include <vector>

// Largest image file read (larger ones are refused as unreadable).
constexpr size_t kImageFileMax = size_t(1) << 30;

// The expanded host name of a file name (the name itself when nothing is
// rewritten or the expansion does not fit).
std::string image_expanded_name(const char *name);
// Reads the file at the expanded name; false when it cannot be opened or
// read.
bool image_read_file(const std::string &expanded, std::vector<unsigned char> *bytes);

// The program as the fuzz targets drive it: started once in a folder of its
// own, then fed a file and the typed lines that read it, or a typed line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the program on first use (text-only mode, VELKO_HOME and the
// working folder a new temporary folder, standard input at its end so that
// no question waits), then writes the bytes into the file name of the
// working folder and enters each typed line of lines (separated by '\n').
void fuzz_file_statement(const uint8_t *data, size_t size, const char *name, const std::string &lines);

// Enters the first line of the bytes as a typed line, unless it names a
// statement that would reach outside the program (shell lines, child
// programs, editors, plug-ins, databases, file removal, waits, the end).
void fuzz_typed_line(const uint8_t *data, size_t size);

// The solid-object file: one UfoInstance's placement and its whole
// SolidDefinition, header words and every record block of the six kinds
// slot for slot (free slots included), as 32-bit words and 64-bit doubles
// in the writer's byte order (little-endian here); either order is read.
// Also the text dump written beside it under EXPORT_ASCII_UFO, and the
// external compression of solid files (UFO_COMPRESSION with the
// UFO_COMPRESS_COMMAND and UFO_UNCOMPRESS_COMMAND programs).
#pragma once
#include <cstdint>
#include <string>

// Magic number and version characters of the header.
constexpr int32_t kUfoMagic = 120789;
constexpr int kUfoHeaderBytes = 280;

extern "C" {
// Reads the file into a new instance: *id its id (a temporary one, from
// -101 down, when *temporary is non-zero), *err 1 and id 0 on failure.
// Returns the id.
int32_t coread(const char *name, const int32_t *temporary, int32_t *id, int32_t *err);
// Writes instance *id to the file; *err 1 on failure.
void cowrit(const char *name, const int32_t *id, int32_t *err);
}

// The id of a new instance holding the file's solid, 0 on failure (with a
// message; no instance is left and the id counters are unchanged).
int32_t ufo_file_read(const char *name, int temporary);
// 1 when the instance was written (and compressed when compression is on);
// 0 with a message. With EXPORT_ASCII_UFO on, the text dump is written
// first beside the file (its last three characters replaced by "asc").
int ufo_file_write(const char *name, int32_t id);
// The same content as lines of text; never compressed, never read back.
int ufo_file_write_text(const char *name, int32_t id);
// 1 when the file is absent, unreadable or begins with the magic number in
// either byte order; 0 when it begins otherwise (a compressed file).
int ufo_file_check_header(const char *name);

// The compression settings, read once at start-up.
struct UfoCompression {
    int on = 0;               // UFO_COMPRESSION begins with yes or YES
    std::string compress;     // UFO_COMPRESS_COMMAND: program and its own arguments
    std::string uncompress;   // UFO_UNCOMPRESS_COMMAND
};
UfoCompression &ufo_compression();
// Reads the three settings into ufo_compression().
void ufo_compression_read_settings();
// With compression on: mode 0 moves the file to its "zuf" twin (last three
// characters replaced) and runs the uncompress program with that name as
// its one added argument; mode 1 runs the compress program with the "zuf"
// name and the file name, then replaces the file by the "zuf" file. The
// programs run from an argument vector, never through a shell, and only
// on regular files, never on a name ending in "zuf" nor over an existing
// "zuf" file. The compressed copy replaces the file only when the program
// ended with 0 and left a copy that is not empty; an uncompress program
// that fails (or leaves nothing) puts the file back as it was and gives 0.
// Returns 1 when the program ran and its exit status could be read; 0
// otherwise (and always 0 with compression off).
int ufo_file_compress(int mode, const char *name);
// Deletes the file and moves its "zuf" twin back to its name.
int ufo_file_restore(const char *name);
// The name with its last three characters replaced by ext (three
// characters); empty when the name is shorter than three characters or the
// result would not fit in 255 characters.
std::string ufo_file_twin_name(const char *name, const char *ext);

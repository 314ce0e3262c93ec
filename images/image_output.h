// Image files written whole or not at all: each writer builds or streams
// its bytes into the file layer's replacement of the target
// (kernel/file_layer/file_replace.h), so a failed write leaves the old file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Replaces the file with the bytes. On failure prints open_message when the
// file cannot be started (folder, no permission) or write_message when the
// bytes cannot be stored, and gives false.
bool image_replace_file(const std::string &host, const std::string &bytes, const char *open_message,
                        const char *write_message);
// The same with the bytes streamed by write into the open replacement;
// write gives false when a write failed.
bool image_replace_file_with(const std::string &host, const std::function<bool(std::FILE *)> &write,
                             const char *open_message, const char *write_message);
// A piece of a file's bytes that a writer hands over where they lie.
struct ImagePiece {
    const void *data;
    size_t size;
};
// Writes the pieces in order to the stream's file with gathered writes of
// the system, past the stream's buffer (flushed first), so that rows held
// in a picture's memory are not copied on the way; false when a write
// fails. The pieces are used up.
bool image_write_pieces(std::FILE *fp, std::vector<ImagePiece> *pieces);
// Gives the stream of a replacement a large buffer (*buffer, which must
// outlive the stream), so that a writer's many small pieces make few
// writes of the system. The C library keeps to the file's block size
// (4 KB) for a size asked without a buffer of its own.
void image_buffer_stream(std::FILE *fp, std::vector<char> *buffer);

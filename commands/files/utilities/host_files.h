// File operations of the file utilities on host paths as they are (a name
// found by a wildcard search keeps the letter case it has on the disk):
// existence, the write check, delete, rename without replacing, and a whole
// copy that replaces its target only once every byte is written. Status
// words are those of the file layer (kernel/file_layer/file_status.h).
#pragma once
#include <string>

namespace velko {

// The host path of a name handed to a worker (file layer rules).
std::string host_of(const std::string &name);
// 1 when a file (not a folder) is there.
bool host_is_file(const std::string &host);
bool host_exists(const std::string &host);
// 1 when the user may write the file.
bool host_writable(const std::string &host);
// -1 missing, -2 a folder, 2 open in a unit, else 0 or the system's status.
int host_delete(const std::string &host);
// 4 when the target exists (and is another file), -1 when the source is
// missing, 2 when it is open in a unit.
int host_rename(const std::string &from, const std::string &to);
// Copies every byte of from into to through the kernel's whole-file
// replacement: the target keeps its old contents on any failure.
int host_copy(const std::string &from, const std::string &to);
// Equal when both name the same file (or the same full path).
bool host_same_file(const std::string &a, const std::string &b);

}  // namespace velko

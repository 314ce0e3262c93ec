// The export log: warnings of the face triangulation while an export runs,
// one line each, in the file named after the exported file plus ".log".
// The file is made on the first line only; at the end of the export
// EXPORT_LOG tells whether one was written ("yes") or not ("no").
#pragma once

#include <string>

// Starts the log of an export to file_name (no file made yet) and sends the
// triangulation's warnings to it.
void export_log_begin(const std::string &file_name);
// Closes the log when open, sets EXPORT_LOG and stops the warnings.
void export_log_end();

extern "C" {
// Appends a line; a log that cannot be made loses it silently.
void export_log_write(const char *line);
}

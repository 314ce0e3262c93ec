// The date and the time of a model file. The model-file layouts record no
// date of their own, so both come from the file's modification time as the
// host keeps it.
#pragma once

extern "C" {
// The date ("dd-mm-yyyy", the short form of getdat) or the time of day
// ("hh:mm:ss") of a model file's last change. name holds length characters
// (a comma ends it earlier). text gets up to 132 characters (not
// terminated), *text_length their count, *status 0. When the file cannot be
// opened or is no model file: report_error_code, *status 3 and the kernel
// status word 3, *text_length 0. Both return *text_length.
int model_file_date(const char *name, const int *length, char *text, int *text_length, int *status);
int model_file_time(const char *name, const int *length, char *text, int *text_length, int *status);
}

// The expansion of item texts before they are measured or drawn: the value
// placeholder "#" of flagged lines, its optional scale factor, and lines
// that include a text file.
#pragma once

#include <string>
#include <vector>

// Expands a text of line_count lines stored one after another in text,
// line k taking |line_lengths[k]| bytes; a negative length flags a line
// that may hold placeholders. In a flagged line every "#" becomes the value
// text; "#[f]" becomes value * f written with the configured decimals
// (without the formatter's trailing blank); "#" with an empty value text is
// dropped. Other lines are copied. A line "$name" (at least 2 bytes) names a
// text file: its lines add to the display lines and its widest line to the
// widest, and the "$" line itself is copied (not a display line); a file
// that cannot be read is reported (with its name) and the line counts as an
// ordinary one. The outputs are set to 0 / emptied first; out_lengths are
// positive. The value text is the same for every placeholder.
void expand_text_variables(int line_count, const int *line_lengths, const char *text, const char *value,
                           int value_length, int *out_count, std::vector<int> *out_lengths, std::string *out_text,
                           int *display_lines, int *widest);

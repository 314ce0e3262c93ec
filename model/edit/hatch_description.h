// The named hatch description of a surface, as its attribute area holds
// it: the pattern name (slot 2) and six reals (slot 4: pen, line type,
// angle, scale, origin x, origin y).
#pragma once

#include <string>

struct ItemRecord;

// Writes "NAME=%s, PEN=%d, LINETYPE=%d, ANGLE=%f, SCALE=%f, ORIGIN=%f,%f"
// (pen and line type truncated from their reals; at most 128 characters
// of the name; the whole cut to 1023 characters, the most the text
// inquiries take) into *out and returns 1; 0 (out emptied) when the item is
// null or slot 2 (a text) or slot 4 (six reals) is missing.
int format_hatch_description(const ItemRecord *item, std::string *out);

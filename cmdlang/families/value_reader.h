// The value expression reader of the command families: an arithmetic
// expression written at the reading position of the token array (such as
// 2*(3+4.5)-1, (2)(3) or %/2) is translated into a code list and evaluated
// at once. Its rules are its own, not the main grammar's: a minus before a
// base belongs to the base only through the power (-2**2 is -4), operands
// side by side multiply, "**" does not chain, and a division by zero warns
// and divides by 1. Also here: the reserved name read as a whole value.
#pragma once

extern "C" {
// Reads the expression at the token array's reading position. The status
// word (get_last_status) and the result: 0 success, with *value set; 1 the
// text is no expression (an operator where an operand belongs, an empty
// text, a trailing operator, an unreadable operand, a list that would grow
// past its limits); -1 a faulty expression (a close without an open, an
// open never closed, a power right after a power). The reading position is
// left where the expression ended: on the character that ended it ("," "&"
// "|" "<" "=" ">" ":" "\"), just before a THEN, or past the text. On
// failure *value is not written.
int value_expression_read(double *value);
// One reserved name at the reading position as the whole value, tried in
// the order M (pen), T (thickness), "$" (dash), PI, "%" (memory in use),
// VB. The value is stored whenever a name was recognised; the result is 1
// (the position moved past the name) when the text ends there or the next
// character is neither a letter nor a digit, else 0 (position unchanged).
int named_value_read(double *value);
// Installs both readers in the value decoder tok_read_value.
void value_reader_attach(void);
}

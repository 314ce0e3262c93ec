// The listing of the parameter table (the command language's name-to-text
// table) into the message area: one entry or all, plain or keyed, with the
// texts optionally replaced by the values of the formulas of their names.
#pragma once

extern "C" {
// Mode 1 lists the entry of that name (pointer and length), any other mode
// every entry in the table's order. keyed: "nam=NAME,set='TEXT'" (the name
// quoted as well when all are listed) in place of "NAME TEXT". evaluate:
// the text is replaced by the value of the formula of the entry's name
// (-1 when it has none). Each line begins with the text of message (4, 86);
// entries with an empty text are skipped; a name not in the table prints
// message (1, 40) followed by message (4, 86).
void list_text_table(const char *name, int name_length, int mode, int keyed, int evaluate);
}

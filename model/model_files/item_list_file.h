// ASCII item-list files: a text file that carries chosen items of the model
// (their layers, joined flags, fields, texts and attributes) and a range of
// point variables, one value per line behind a tag letter. The writer takes
// the items of a selection mode; the reader creates them again in the active
// model through the item builders. When the model runs out of memory while a
// list is read, the items created so far go into numbered part model files
// (name1.mod, name2.mod ...) and come back at the end as one submodel item
// per part.
//
// Line forms (reals with six decimals): "E x,y,z" box corners, "A-1,n,"
// with an 8-character text, "Ak,x,y,z" point variable Pk, "S" end of the
// header and of the items, "In" an integer, "Rx" a real ("R0.0" for a
// vector component below the point tolerance), "H" item frame and end of
// fields, "J" 32 characters 0/1 a flag word bit by bit in memory order,
// "Un,name" a file name, "Tn,chars" a piece of text, "Xslot,kind,count,..."
// one attribute slot.
//
// Items of types that have no field lines (12, 19 to 27) are written as
// their frame lines and a closing "H" only, so that a reader passes over
// them (message (16, 8)) and stays in step with the items behind them.
#pragma once
#include <cstdio>
#include <string>

extern "C" {
// Writes the items of selection mode 1..10 (n: the count of mode 1, the
// slot of mode 8, the length of the index name of mode 7 given in list)
// into the file named by the first name_length - 1 characters of name: the
// header (box of the items, the A-1 record when header_text does not begin
// with a blank, the defined point variables Pfirst..Plast), the items, "S".
// The file is written whole beside the old one and replaces it only when
// complete; a file that cannot be written is reported with its "(E) " line
// (the IF-error flag set to 1) and the old one stays as it was. 1 done; 0
// for a mode outside 1..10, nothing to write, or a file not written.
int item_list_write(int selection, int n, const char *list, const char *name, int name_length, int first,
                    int last, int header_integer, const char header_text[8]);

// Reads an item list into the active model. 1 done (also for a list without
// items: message (16, 29)); 0 after a syntax error (message (16, 7); items
// created before stay), a failed allocation, or a failure of the part files.
int item_list_read(const char *name, int name_length);

// Writes the items created by the read so far (the items after the chain
// mark) into the next part file and deletes them from the model. The first
// spill takes the base name from the current model file name (asking for it
// when there is none). An existing part file is never overwritten: the
// spill fails with messages (10, 14) and (10, 15). 1 done, 0 failed.
int item_list_spill_part(int *part_count, int *first_flag, int *dot_position, int *extension_length,
                         char *extension);
// Writes the last batch (when items_since_spill > 0) as one more part file
// and adds one submodel item per part on the layer (1-based), placed at the
// origin with unit scale and identity axes; prints the part count with
// message (11, 32) unless messages are suppressed. 1 done, 0 failed.
int item_list_spill_finish(int items_since_spill, int *part_count, int *dot_position, int *extension_length,
                           char *extension, int layer);

// Asks for the base name of the part files (prompt of prompt_length
// characters); the answer is taken apart by file_name_from_tokens with the
// default extension (4 characters, e.g. "MOD "). Without dialogue the name
// is the process id followed by "OV." and the extension. The name (zero
// terminated, at most 132 characters) and its length are returned; 0 when
// the question was cancelled (an answer beginning with "!").
int part_file_name_ask(const char *prompt, int prompt_length, char *name, int *name_length,
                       const char default_extension[4]);

// Sets the current model file name: the name the spill forms its part
// names from (it becomes the name of the last part written).
void set_current_model_file_name(const char *name);
}

// Opens the list file named by the first name_length - 1 characters of name
// for reading; a name length of 1 or less opens nothing. A file that cannot
// be opened sets the IF-error flag to 1 and prints message (2, 15) with the
// name unless messages are suppressed. Null when nothing was opened. (A list
// is written whole through the file layer's replacement, item_list_write.)
FILE *item_list_open(const char *name, int name_length);

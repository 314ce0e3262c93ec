// What the library's entry points share: starting the settings and the file
// layer on first use, the file-name completion of the C interface, and the
// ends of the program that the library takes on behalf of its callers.
#pragma once

namespace samplelib {

// The longest name buffer of the C interface: a name with its extension
// must stay below this many characters.
constexpr int kNameBuffer = 80;

// Picks the settings source (velko.ini in the settings folder) and starts
// the file layer, names keeping their case; once.
void ensure_started();

// True when a period before length is followed by a character other than a
// period or a slash (so "./model" and "../model" have no extension).
bool has_extension(const char *name, int length);
// Completes the caller's name in place: without an extension the extension
// (".mod" ...) is appended and *length raised by its length; then the
// terminator is put after the name. False, after the library's message with
// the name, when the completed name would not stay below kNameBuffer
// characters (the name is then left as it was).
bool complete_name(char *name, int *length, const char *extension, char terminator);

// Prints numbered message (group, number) as one line, followed by a blank
// and the tail when one is given; nothing while messages are suppressed.
void library_message(int group, int number, const char *tail = nullptr, int tail_length = -1);

// The bytes of lib_array_alloc(kind, count, width): width x (count + 1)
// elements of 4 bytes (kind 1), 8 bytes (kind 2) or 1 byte (other kinds).
long long array_bytes(int kind, int count, int width);

// Ends the program after memory ran out inside an adder (exit status -1).
[[noreturn]] void exit_out_of_memory();
// The same when the model allocator's out-of-memory flag is set.
void exit_if_out_of_memory();

}  // namespace samplelib

// File names of the kernel: completing a name with its default extension and
// its location, the extension word, the ENVCHAR expansion, the Unix-path
// form, full paths and the search through the search locations. Every name
// goes through the one resolver of platform/path_resolver.h with the rules of
// kernel/file_layer/file_locations.h.
//
// Contracts chosen where callers were written apart:
// - efname (out, name, extension): the out buffer comes first and may be the
//   name itself;
// - the extension word is taken after the first "." of the last path
//   component (a "." in a folder such as "./" or "../" is not an extension);
// - envchar_expand_path returns the rewritten path in the buffer, the path
//   itself when there is nothing to rewrite, null when the result does not
//   fit in 255 characters;
// - mf_full_path and mfnam take the name ended by a comma, a blank or a NUL
//   and give the host path; mfnam ends its result with a "," that its length
//   counts (callers drop that last character).
#pragma once
#include <string>

// Longest file name (without its terminator) that efname,
// add_default_extension and file_name_complete give.
constexpr int kFileNameMax = 131;
// Size of the buffers that take full host paths (mf_full_path, mfnam,
// envchar_expand_path, mf_inquire_location): 255 characters and a NUL.
constexpr int kFullPathBuffer = 256;

extern "C" {
// Builds a file name in out (at least kFileNameMax + 1 bytes; it may be the
// name itself): the name (up to a comma or its end, blanks around it
// removed) in lower case, with the default extension (".mod" or "mod")
// appended when its last path component has none, and its location words,
// drive letter and ENVCHAR components rewritten into host folders. When the
// rewritten name would be longer than kFileNameMax the name is left
// unrewritten; when even that is too long the result is empty.
void efname(char *out, const char *name, const char *extension);
// Appends the extension in place when the name has none after its last path
// separator. The buffer holds at least kFileNameMax + 1 bytes: 1 when the
// extension was appended, 0 when the name already had one, -1 when it would
// not fit (the name is left as it was).
int add_default_extension(char *name, const char *extension);
// The extension word of a name: up to four characters after the first "."
// of its last component (ended by a comma, blank or NUL), upper-cased and
// blank-padded ("MOD ", "TIF "), packed into one 32-bit word in character
// order; 0 when there is none. The word is stored in *word (when not null)
// and returned.
int get_extension_word(const char *name, int *word);
// Replaces each path component that begins with the ENVCHAR character by the
// value of the setting it names (looked up as written, then upper-cased).
// Returns buffer (kFullPathBuffer bytes) holding the rewritten path, path
// itself when nothing was rewritten, or null when the result does not fit.
const char *envchar_expand_path(const char *path, char *buffer);
// With the Unix-path option on (FileLocations::unix_path_option, which no
// statement sets), a leading drive letter and its colon become
// "//", the letter and "/", and backslashes become "/"; otherwise a copy.
// out holds at least strlen(name) + 3 bytes.
void to_unix_path(char *out, const char *name);
// The underscore mode of file names (SET underscore=): 1 on, 0 off (the
// start), kept with the layer's name rules (FileLocations::underscore_mode)
// for its name builders.
void set_underscore_mode(int on);
// The absolute host path of a name (ended by a comma, blank or NUL), as the
// file layer opens it: locations, drive letters and ENVCHAR resolved, the
// working folder in front of a relative name, "." and ".." removed. out
// holds kFullPathBuffer bytes; *length gets the length (0 and an empty text
// when the path does not fit).
void mf_full_path(const char *name, char *out, int *length);
// As mf_full_path, but a name that does not exist where it points is looked
// for in the search locations (STD, "@", the libraries, added search paths)
// and the first existing one is taken; the result is followed by a ",",
// counted in *length.
void mfnam(const char *name, char *out, int *length);
// The full completion of a file name: lower case, the default extension
// when it has none, the location words rewritten and, when the file does
// not exist where the name points, the first search location that holds it.
// out holds kFileNameMax + 1 bytes; a completion longer than that falls back
// to what efname gives.
void file_name_complete(char *out, const char *name, const char *extension);
}

namespace velko {

// The name a caller hands to the unit layer: leading blanks skipped, ended
// by a comma, a blank or a NUL (at most 1023 characters are looked at).
std::string unit_name_text(const char *name);
// The host path under which the file layer opens or creates a name (lower
// case unless the layer keeps case, resolved by the one resolver).
std::string layer_host_path(const std::string &name);
// The host path text of a name before it is matched on the disk (the name
// as the layer forms it, locations rewritten).
std::string layer_rewritten_path(const std::string &name);
// As layer_host_path, but when nothing exists there a relative name is
// looked for in the search locations; the first hit is returned, else the
// plain host path.
std::string layer_search_path(const std::string &name);
// The name with the extension appended when its last component has none.
std::string name_with_default_extension(const std::string &name, const char *extension);
// The case a name is formed in. The scanner upper-cases unquoted words, so
// a name without a lower-case letter was typed unquoted: it is taken in
// lower case (the resolver then matches an existing file without regard to
// case, and a new one is written in lower case). A name with a lower-case
// letter was quoted or built by a script and keeps its case exactly. The
// extension of the last component is not looked at, so "PART.mod" is a name
// typed in capitals with the default extension added.
std::string name_case(const std::string &name);
// A name as messages show it: the host path the file layer opens for it, so
// an existing file appears in its own spelling.
std::string name_on_disk(const std::string &name);

}  // namespace velko

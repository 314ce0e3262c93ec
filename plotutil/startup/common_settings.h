// The common library's settings and locations: a setting's value as a
// blank-ended field, storing a setting, the site folder of VEVUZUROZ, and
// the rewriting of file names written for another file system.
#pragma once
#include <string>

// The value of the setting copied into buffer (at most size - 2 characters)
// and followed by one blank; length is the count copied, 0 when unset.
void setting_text(const char *name, char *buffer, int size, int *length);
// Stores NAME=value as a user variable; status 0, or the store's result.
void setting_store(const std::string &name, const std::string &value, int *status);
// name joined to the folder of the setting VEVUZUROZ; without the setting
// the name alone and, once per process, a warning on standard output.
std::string site_location(const std::string &name);
// Leading "\" become "../"; "//c/rest" becomes "c:/rest".
std::string name_to_native(const std::string &name);

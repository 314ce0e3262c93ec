// LISTDEVICE, SETUPDEVICE and GETDEVICEINFO on the print manager: the
// printers into string arrays, one of them selected with its paper form,
// orientation and scale, and its settings or paper forms as texts whose
// fields are separated by the first character of DECODE_SEPARATOR (a
// comma when that setting is missing, empty or begins with a blank).
#pragma once

namespace velko {

// LISTDEVICE: enumerates the printers; element i of the array names (of
// shares) gets printer i's name (its network path). 1 done, 0 failed.
int printer_query_list(const char *names, const char *shares);
// SETUPDEVICE: selects the first printer of the last list whose name
// begins with prefix; then properties asks for them, or the paper (which
// also sets portrait at scale 100), an orientation beginning "POR" or "LAN"
// and a scale above 0 are set. 1 when a printer was found, 0 not.
int printer_select(const char *prefix, int properties, const char *paper, const char *orientation, int scale);
// GETDEVICEINFO: selects as above; mode 1 (current=) puts the settings text
// into element 1 of variable, mode 0 (sizes=) one text per paper form;
// other modes store nothing and give mode - 1. 0 when no printer matched.
int printer_query_settings(const char *prefix, int mode, const char *variable);

}  // namespace velko

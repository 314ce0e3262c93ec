// The settings, device and link statements of the main grammar: ENVIRONMENT
// and SYSENV, RESET, CACHE, PARAMETER, PRINT, SETUPDEVICE, GETDEVICEINFO,
// LISTDEVICE and DDE. The statements collect their items into a request
// that the statement's end runs.
#pragma once

extern "C" {
// ENVIRONMENT (sysenv 0: the settings store) and SYSENV (1: the process
// environment): the name (^ expanded, cut to 132, tabs and newlines removed,
// blanks around it dropped, upper-cased) gets the value (^ expanded, blanks
// outside quotes removed, a leading "-word" location prefix rewritten, one
// pair of enclosing single quotes removed).
void stmt_environment(int sysenv, const char *raw_name, const char *raw_value);
// ENVIRONMENT and SYSENV read their raw name (up to "=") and value (up to
// ";" or the end of the line) themselves; a missing "=" is a syntax error.
void stmt_environment_read(int sysenv);

// RESET [name]: the settings and model-layer resets, then the remembered
// reset file runs as a command file, then every variable creation level is
// closed; a name given is remembered for the next RESET. RESET OFF forgets it.
void stmt_reset(const char *file);
void stmt_reset_forget(void);

// CACHE [options]: the dummy-command box.
void stmt_cache(void);

// PARAMETER: the command word clears the request; the items fill it; the
// end runs it (get= before set=, set= before free, free before a listing).
void stmt_param_begin(void);
void stmt_param_name(const char *name);
void stmt_param_value(const char *text);
void stmt_param_target(const char *name, int index);
void stmt_param_output(const char *file);
void stmt_param_flag(char flag);  // 'f' free, '?' list, 'e' eval, 'v' verbose
void stmt_param_run(void);

// PRINT [item, ...]: files to print (".cmd"), copies, command text, setup.
void stmt_print_begin(void);
void stmt_print_file(const char *file);
void stmt_print_copies(int copies);
void stmt_print_command(const char *text);
void stmt_print_setup(void);
void stmt_print_run(void);

// The device statements: items of the device block, then the run of
// SETUPDEVICE, GETDEVICEINFO or LISTDEVICE.
void stmt_device_begin(void);
void stmt_device_text(int field, const char *text);  // 0 name, 1 size, 2 orientation
void stmt_device_scale(int scale);
void stmt_device_setup_flag(void);
void stmt_device_variable(int flag, const char *name);  // 1 current, 0 sizes
void stmt_device_array(int which, const char *name);    // 0 names, 1 shares
void stmt_setupdevice_run(void);
void stmt_getdeviceinfo_run(void);
void stmt_listdevice_run(void);

// DDE: a new request, its actions and fields, and its run.
void stmt_dde_begin(void);
void stmt_dde_action(int code);
void stmt_dde_field(int field, const char *text);
void stmt_dde_run(void);
}

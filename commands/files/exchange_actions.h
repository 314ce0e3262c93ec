// IMPORT and EXPORT: the exchange file kind chosen by the ending of its
// name, and the workers of the exchange layers reached through hooks. A
// hook that is still empty fails with an "(E) " line and IF-error 3.
#pragma once

// The exchange layers' workers; each returns 0 done, non-zero failed.
struct ExchangeHooks {
    int (*dxf_import)(const char *name, int append) = nullptr;
    int (*dxf_export)(const char *name) = nullptr;
    // The DWG workers: this platform has no DWG library, so they refuse the
    // file in their own words (and DWG_ERROR).
    int (*dwg_import)(const char *name, int append) = nullptr;
    int (*dwg_export)(const char *name) = nullptr;
    int (*iges_import)(const char *name, int append) = nullptr;
    int (*iges_export)(const char *name) = nullptr;
    int (*brep_import)(const char *name, int append) = nullptr;
    int (*brep_export)(const char *name) = nullptr;
    int (*sat_export)(const char *name) = nullptr;
};
ExchangeHooks &exchange_hooks();

extern "C" {
void import_begin(void);
void import_name(const char *name);
void import_append(void);
void import_run(void);
// EXPORT name: ".dwg" is the default extension.
void export_run(const char *name);
// CVS: the version-control front end is not available on this platform.
void cvs_statement(const char *text);
}

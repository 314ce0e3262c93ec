// The DWG/DXF export: the drawing layer's start and stop with the program,
// the export command worker and the export entry that makes a drawing of
// the chosen release, code page and measurement, fills it and writes it
// whole or not at all. DWG has no library on this platform: an export of
// that kind is refused.
#pragma once

#include <string>

// The release a format code is written as: its name and whether the file
// is R12 (AC1009, every release up to R12) or R2000 (AC1015, every later
// release); the release asked for, by the name it has.
struct DxfRelease {
    const char *asked;
    bool r12;
};
DxfRelease dxf_release_of(int format_code);

// The path of the code-page mapping file found at start (empty: none).
const std::string &code_page_mapping_path();

extern "C" {
void dwg_kit_start(void);
void dwg_kit_stop(void);
// 1 while the drawing layer is started.
int dwg_kit_started(void);
// The value of ADINIT_NAME (or the default) with its settings part expanded.
void adinit_path(char buffer[256]);
// kind 0 DWG, 1 DXF; 0 done, -1 failed (the failure reported).
int dwg_export_settings(const char *file_name, int kind);
// 0 written, 1 failed (reported).
int dwg_export_write(const char *file_name, int kind, int format_code, int codepage);
// 1..45 as they are, any other number 0 (undefined).
int dwg_codepage_of(int number);
}

// The one "(E) " line of a failure of the drawing layer.
void dwg_report_error(const std::string &description);

// The DWG/DXF export: the drawing layer's start and stop with the program,
// the export command worker and the export entry that makes a drawing of
// the chosen release, code page and measurement, fills it and writes it
// whole or not at all. DWG has no library on this platform: an export of
// that kind is refused.
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_writer.h"

// The release a format code asks for, by the name it has, and the one the
// file is written as: R12 (AC1009) for every release up to R12, R2000
// (AC1015) for R13 to R2000, and R2004, R2007, R2010 and R2013 as
// themselves; exact when the file is the release asked for.
struct DxfRelease {
    const char *asked;
    bool r12;
    kit::DxfRelease written;
    bool exact;
};
DxfRelease dxf_release_of(int format_code);

extern "C" {
void dwg_kit_start(void);
void dwg_kit_stop(void);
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

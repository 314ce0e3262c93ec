// The whole active model written as one BREP, IGES or SAT file: every item converted
// into shapes (item_to_shapes.h), gathered into one compound.
#pragma once

extern "C" {
// 1 written; 0 (after the layer's error box) when the file cannot be.
// Export collection ends in every case.
int sal_export_brep(const char *name);
// IGES: only while the setting DO_IGES is set, not empty, and does not
// begin with "NO" or "no"; 0 (nothing converted, nothing written) otherwise.
int iges_export_switched_on(void);
int sal_export_iges(const char *name);
// SAT through the ACIS text writer (sat_writer.h); a "(W) " line tells
// how many faces went as facets and how many free edges were left out.
int sal_export_sat(const char *name);
// The file commands' forms: 0 written, 1 not.
int brep_export_file(const char *name);
int iges_export_file(const char *name);
int sat_export_file(const char *name);
}

// The whole active model written as one BREP file: every item converted
// into shapes (item_to_shapes.h), gathered into one compound.
#pragma once

extern "C" {
// 1 written; 0 (after the layer's error box) when the file cannot be.
// Export collection ends in every case.
int sal_export_brep(const char *name);
// The file commands' form: 0 written, 1 not.
int brep_export_file(const char *name);
}

// Steps shared by the measurement workers (model/measure/measure.h).
#pragma once

// The traversal kind of the measured items: 3 (PARTITION) while partitions
// are on, else 5 (FOREGROUND, falling back to PARTITION).
int measure_source_kind();
// Stores a number in the named variable (length 0: nothing); a failure of
// the variable store sets the model layer's error code to 1.
void measure_store_number(const char *name, int length, int index, double value);

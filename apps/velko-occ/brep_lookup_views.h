// The model's tag lookups over solid definitions read the modeller's
// boundary records through a table of lookups by id; this fills that
// table with views of the modeller's own records.
#pragma once

// Fills brep_lookups() (model/geometry/tagged_lookup.h) from the modeller's record
// store.
void attach_brep_lookup_views();

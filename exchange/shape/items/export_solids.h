// The solids of an export: the faces that one solid item, solid instance
// or body put on the export list sewn into closed shells and made solids,
// so that a program reading the file gets solids, not loose faces.
#pragma once

// Replaces the shapes the export list got after its first `from` entries
// by the solids their faces close into (sewn with a tolerance of 1e-5,
// each solid turned to enclose its volume and checked). When the faces do
// not close, or a solid made of them is not valid, the list keeps them as
// they were. Does nothing while the export does not collect.
void export_list_make_solids(int from);

// True when the export list holds a solid.
bool export_list_holds_solids();

// The solid modeller's services to the model database: the boxes of solids
// named by solid-instance items (read from their solid-object files when
// the item names no live solid), their release, and the compression
// settings of solid files.
#pragma once

// Fills the model's hook slots that wait for the solid modeller and reads
// the solid-file compression settings.
void attach_solid_services();

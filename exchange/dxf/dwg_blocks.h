// Block definitions and block references of an imported drawing: every
// block becomes a model file of its own, every reference a submodel item
// that names that file. The registry maps block names to file names for
// one import; a status variable per file ("drawing__FILE.MOD") tells
// whether the block held items ("OK") or none ("SKIP").
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_database.h"

// Empties the registry and restarts the anonymous-name counters (the start
// of an import).
void dwg_block_registry_reset();
// The drawing name of the status variables (the drawing's file name
// without folder and extension).
void dwg_drawing_name_set(const std::string &drawing_path);
// A block name rewritten into its file name ("DOOR_1" -> "DOOR-1.MOD"):
// anonymous names by their letter and counter, no folder, drive or ".."
// left, so that the file stays in the import's folder.
std::string dwg_block_file_name(const std::string &block_name);
// Registers a block: its file name, made unique among the files of this
// import (names that differ only in "_" and "-" or in case get their own).
void dwg_block_name_register(const std::string &block_name);
// The file name of a registered block; an unregistered one is registered.
std::string dwg_block_registered_file(const std::string &block_name);
// The status variable's value of a block file: "OK", "SKIP" or "".
std::string dwg_block_status(const std::string &file_name);

// Both passes over the block records (model and paper spaces left out):
// the names registered, then each block's entities converted, written to
// its file and taken out of the model again. The model's other items stay.
void dwg_block_walk(const kit::Database &db);
// The name under which a block's copy for unequal scales is registered:
// its file (the block's file name with "-E") holds its arcs and circles as
// vector series, which any scale turns into the ellipses they become. Made
// on first use in an import; empty when the drawing has no such block.
std::string dwg_block_scaled_variant(const kit::Database &db, const std::string &block_name);

// The submodel item of one reference: the insertion point in world axes,
// the rotation (radians) about the normal of the reference's plane. With
// DXF_EXPAND on it is expanded into its items, submodels among them once
// more. The id of the submodel item, 0 when none was made or it was expanded.
int dwg_block_reference_add(const std::string &block_name, const kit::Point3 &point, const double scale[3],
                            double rotation, const kit::Point3 &normal);

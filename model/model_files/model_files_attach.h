// Connects the model-file layer to the item store at program start: the box
// of a submodel's file, the merge of model files, the shapes of referenced
// submodels and the undo bookmarks written and read as real model files.
#pragma once
#include "model/store/item_record.h"

struct ItemList;

extern "C" {
// Fills the entries of the item store's hook table that the model-file
// layer provides.
void model_files_attach(void);
}

// The undo bookmarks: the items of the list written, in order, as a model
// file at the host path (an existing empty file), references of generic
// dimensions as ordinals; 1 done, 0 failed.
int bookmark_write(const char *path, ItemList *items);
// The items of the bookmark file at path as a chain of detached records,
// references of generic dimensions left as the file's ordinals; 1 done
// (*first null for a model without items), 0 when the file is no model file
// or cannot be read.
int bookmark_read(const char *path, ItemRecord **first);

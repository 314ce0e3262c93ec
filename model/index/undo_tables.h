// The bookmark tables of the undo files (undo.cpp), for the code beside it
// that reads them; not part of the model's interface.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/index/name_index.h"
#include "model/store/layer_state.h"
#include "model/store/model_stack.h"

namespace undo_tables {

const int kDefaultLevels = 16;

struct UndoSettings {
    bool read = false;
    int max_levels = kDefaultLevels;
    int autobookmark = 0;
    int force = 0;
    int debug = 0;
    std::string folder;  // where the private folder is made
};

// One bookmark: its file and what the file does not hold.
struct Bookmark {
    std::string path;
    int next_id = kFirstItemId;
    int partitions_on = 0;
    std::vector<int> ids;                            // of the items in file order
    std::vector<int> reserved[kReservedIndexCount];  // members as 0-based file ordinals
    std::vector<std::pair<std::string, std::vector<int>>> named;
    // The excluded-layer table it was written under: the file holds nothing
    // of those layers.
    std::vector<int> skipped = std::vector<int>(kLayerTableSize, kEmptyLayerEntry);
};

struct StackUndo {
    int active = 0;
    int paused = 0;
    int indices = 1;
    int changed = 0;
    int position = -1;
    int next_bookmark = 1;
    std::vector<Bookmark> table;
};

struct UndoState {
    UndoSettings settings;
    std::string private_folder;
    StackUndo stacks[kStackCount];
};

UndoState &undo_state();
// The tables of the active workspace.
StackUndo &active_undo();

}  // namespace undo_tables

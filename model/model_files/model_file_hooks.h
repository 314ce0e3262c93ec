// The services that the model-file layer takes from layers above it, and
// the state its readers share with the merge, the submodel protocol and the
// drawing of submodels.
//
// ModelFileHooks: the command language's point variables (for the header's
// point records), the shape layer (for the shapes that travel with a file as
// BREP text) and the readers of the older layouts 9 and 10. Each layer fills
// its entries when it starts; an empty entry means the service is not there:
// - no point variables: a header is written with its description record
//   alone;
// - no shape layer: the BREP text read with a model is kept with the
//   workspace it was merged into and written back unchanged with the
//   workspace's shape items;
// - no older-layout reader (this layer fills it itself; a test may empty
//   it): such a file opens, but its items are refused
//   with a message.
//
// ModelLoaderState: the flags and names of the reading that others see
// (BREP seen and skip, the source name and shape count, the shape ids
// taken from variables, the current submodel name, the temporary BREP file).
#pragma once
#include <string>
#include <vector>

struct ItemRecord;
struct ModelFileReader;

struct ModelFileHooks {
    // The value of the point variable named "P" followed by number; 1 when
    // it is defined, 0 otherwise.
    int (*point_variable)(int number, double point[3]) = nullptr;

    // The shape layer. loading_flag_set: 1 while shapes are being loaded or
    // saved with a model file; set_loading_flag sets that flag.
    void (*set_loading_flag)(int value) = nullptr;
    int (*loading_flag_set)() = nullptr;
    // The list of shapes to save: emptied, added to, and written as BREP
    // text into the file at path (1 done, 0 failed).
    void (*save_list_clear)() = nullptr;
    void (*save_list_add)(int shape_id) = nullptr;
    int (*save_list_write)(const char *path) = nullptr;
    // Reads the shapes of the BREP text file at path as new shapes (1 done,
    // 0 failed); loaded_count is their number and loaded_id(k) the id of the
    // k-th (1-based; 0 when there is none).
    int (*brep_read)(const char *path) = nullptr;
    int (*loaded_count)() = nullptr;
    int (*loaded_id)(int k) = nullptr;

    // Reads one item record of a layout-9 or layout-10 file (layout 9 or
    // 10) from the reader's position: 1 with *item (or none after a skipped
    // record), 0 when the record cannot be read. *record_bytes gets the
    // record's size as model_item_read_layout11 gives it.
    int (*older_item_read)(ModelFileReader *reader, int layout, int size_flag, int allocator, ItemRecord **item,
                           int *record_bytes) = nullptr;
    // The contour conversion of a surface, solid or irregular solid read
    // from an older layout; 0 when it fails (the item is then left out).
    int (*older_contour_convert)(ItemRecord *item) = nullptr;
};

ModelFileHooks &model_file_hooks();

// True when the shape layer's entries are all filled.
bool shape_layer_present();

struct ModelLoaderState {
    int brep_seen = 0;        // a BREP definitions record was met (the walk stops there)
    int brep_skip = 0;        // a BREP definitions record ends the walk without its text being copied
    std::string source_name;  // the file being read, for the shape-id variables
    int shape_count = 0;      // shape-layer items read so far from the source
    int shape_ids_from_variables = 0;
    std::vector<std::string> recorded_files;  // files whose shape ids are held in variables
    std::string submodel_name;                // the file's name without its last four characters
    std::string brep_temp_path;               // the temporary BREP file of the last record read
    // Damage the readers met since a caller cleared these: records passed
    // over for a type the layout does not carry, and a file that ended
    // inside its header or a record.
    int records_passed_over = 0;
    int ended_inside_record = 0;
};

ModelLoaderState &model_loader_state();

extern "C" {
// The switch that gives the items of an expanded submodel the layer of the
// submodel (on from start-up).
int submodel_layer_switch(void);
}

// Makes the source name and the name of the current submodel from a file
// name; the shape count starts again. False for names of 256 bytes or more
// (the source is then left as it was).
bool loader_set_source(const std::string &name);
// Deletes the temporary BREP file when there is one.
void brep_temp_delete();

// The BREP text kept with workspace n (1..16) while there is no shape layer.
std::string &kept_brep_text(int n);
// Forgets the kept texts of all workspaces (they are reset).
void kept_brep_texts_clear();

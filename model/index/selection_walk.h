// The selection walk of the partition statements: walks an item source (a
// reserved index, the chain BACKGROUND -> FOREGROUND -> PARTITION, or a
// named index) on traversal slot 6, tests each item against the
// statement's layers, types, submodel patterns and texts and attribute
// criteria, and delivers the accepted items as an item list, or counts
// them. The calling statement parses its options into a SelectionRequest,
// calls the walk and applies its action to the list.
#pragma once
#include "model/index/selection_criteria.h"

struct ItemList;

// A text criterion: compared with an attribute text of the item.
struct TextCriterion {
    int present = 0;
    int wildcard = 0;
    int length = 0;
    char text[160] = {};
};

struct SelectionRequest {
    int action = 0;                  // the statement's action code
    int source_kind = 3;             // traversal kind of the source (7: named index)
    const char *source_name = nullptr;
    int source_length = 0;
    int second_flag = 0;             // a second index is named
    int second_kind = 0;
    const char *second_name = nullptr;
    int second_length = 0;
    const unsigned char *layer_set = nullptr;  // 257 bits: layer number (stored + 1) accepted
    int type_flags[27] = {};         // entry t - 1: items of type t considered
    int pattern_flag = 0;            // submodel file-name patterns, separated by blanks
    const char *patterns = nullptr;
    int patterns_length = 0;
    int criteria_flag = 0;
    SelectionCriteria criteria;
    int extra_text_flag = 0;
    TextCriterion extra_texts[10];   // attribute slots 6..15
    TextCriterion description;       // a submodel's model-file description (at most 8)
    TextCriterion name;              // a submodel's name text, slot 1 (at most 16)
    int keep_buffer = 0;             // actions 6 and 7 leave BUFFER as it is
    const char *count_name = nullptr;  // where action 2 stores its count
    int count_name_length = 0;
    int count_index = 0;
    ItemList **result = nullptr;     // set to null, made on the first accepted item
    // A region statement: items are also tested against selection_region()
    // (item_region_test), inside or crossing, with the region's corners and
    // centre as that test takes them.
    int region_flag = 0;
    int region_crossing = 0;
    const double *region_corners = nullptr;
    const double *region_centre = nullptr;
};

extern "C" {
// Runs the walk. Outputs: *request->result, the count variable (action 2),
// the IfYesFlag (1 found, -1 none, with message (1, 47) unless quiet or
// suppressed), the model layer's error code (0 done, 1 when the list could
// not be made or grown) and, for actions 1 and 7, the change noted for undo
// and the display. A vector series that matched in some points only is not
// listed but handed with its point bits to the vector-series split.
void selection_walk(SelectionRequest *request);
}

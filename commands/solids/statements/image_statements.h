// The raster-image statements (OVERLAY ... RCOPY, RINFO, ANIMATE, PLAY)
// and the mapping statements (MAP, MGRID, MSURFACE, MPOINT): their forms
// are read and checked like every statement of the family, their options
// collected (image_params.h) and run: the cloths and frames through the
// raster display's hooks, the height maps here. Option words stand on
// generic option tokens by the kind of value they take (ImageValueToken);
// the reader tells which word it was by its index among the statement's
// words (image_word_index), which the setters take.
#pragma once

enum ImageValueToken {
    kIvNumber = 507,     // a number
    kIvInteger = 508,    // an integer
    kIvPoint = 509,      // a point
    kIvName = 512,       // a file name
    kIvText = 513,       // a text
    kIvNumVar = 514,     // a numeric variable
    kIvFlag = 515,       // a word standing alone
    kIvPointPair = 519,  // two points
    kIvIntPair = 520,    // two integers
    kIvRange = 523,      // a point range
    kIvStrVar = 524,     // a string variable
    kIvPntVar = 525,     // a point variable
    kIvType = 526,       // OVERLAY's "typ=": "ras" or "key"
    kIvTypeWord = 527,   // "ras", "key"
};

bool image_command(int command);
void image_start(int command);
// MGRID takes a bare point variable: P<n> names the grid's first
// numbered point.
void image_note_bare_variable(const char *name, int index);
// The index of the statement's word (in registration order) that the
// typed option word of that token matched; -1 for none.
int image_word_index(int token, const char *typed);
// Setters of the options, by word index.
void image_set_number(int word, double value);
void image_set_pair_numbers(int word, double a, double b);
void image_set_point(int word, const double p[3]);
void image_set_point_pair(int word, const double p[3], const double q[3]);
void image_set_range(int word, const char *name, int index, int last);
void image_set_text(int word, const char *text);
void image_set_flag(int word);
void image_set_variable(int word, const char *name, int index);
// MAP's map name and MPOINT's point range.
void image_set_map_name(const char *name);
void image_set_map_points(const char *name, int index, int last);
// The final action: the statement was read whole.
void image_statement_run(void);

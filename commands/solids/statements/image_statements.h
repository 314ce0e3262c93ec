// The raster-image statements (OVERLAY ... RCOPY, RINFO, ANIMATE, PLAY)
// and the mapping statements (MAP, MGRID, MSURFACE, MPOINT): their forms
// are read and checked like every statement of the family; the work is
// the raster-image layer's, and until it is there each statement that was
// read whole says so. Option words stand on generic option tokens by the
// kind of value they take (ImageValueToken).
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
// MGRID takes a bare point variable.
void image_note_bare_variable(void);
// The final action: the statement was read whole.
void image_statement_run(void);

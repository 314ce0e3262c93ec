// SemanticValue: the 256-byte value of a token or grammar symbol, shared by
// the main grammar and every command-family grammar. One value is used in
// one of the layouts below; the scanner fills the text layout.
#pragma once

union SemanticValue {
    char text[256];     // NUL-terminated, at most 255 characters
    double number;      // first 8 bytes
    int integer;        // first 4 bytes
    double point[3];    // first 24 bytes
    struct {
        char name[32];  // variable name
        int index;      // element index, 0 for a whole variable
        int last;       // last index of a range
    } ref;
};

static_assert(sizeof(SemanticValue) == 256, "SemanticValue is 256 bytes");

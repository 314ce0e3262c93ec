// The parameter block of MEET and LOCALMEET and the variable references
// that keep their result targets until the worker runs.
#pragma once

// A variable named in a statement: its name, and the element index of an
// array element, minus n for a register V<n>, S<n> or P<n>, 0 for a plain
// variable.
struct VariableRef {
    char name[133] = "";
    int length = 0;
    int index = 0;
};

// Fills a reference from a name (cut to 132 characters) and an element
// index (0 for none); a register name without an index gets minus its
// number.
void variable_ref_set(VariableRef &ref, const char *name, int index);
// The name and index under which the variable store knows the variable:
// a register is the plain variable of its name.
int variable_ref_store_index(const VariableRef &ref);

struct MeetParams {
    int sign = 0;              // -1, 0 or +1
    int figure = 0;            // 1 l= (two points), 2 c= (three), 3 o= (four)
    double points[4][3] = {};
    int line_mode = 0;         // 1 after "l" (the figure closed or unbounded), 0 after "v"
    int highlight = 0, include = 0;
    int point_given = 0, number_given = 0, text_given = 0;
    VariableRef point_target, number_target, text_target;
    double a = 0;              // LOCALMEET: the distance from the first figure point
    int a_given = 0;
};

// The one block, cleared at the start of MEET and LOCALMEET.
MeetParams &meet_params();

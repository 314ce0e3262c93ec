// What the kernel keeps about the command language's variables: the
// highest numbers of the V, S and P variables declared by ranges (the I/O
// lists read the highest P number) and whether point variables are shown in
// the graphics (their markers and names drawn).
#pragma once

extern "C" {
// Stores the highest numbered V, S and P variables declared by ranges.
void set_highest_numbered_vars(int highest_v, int highest_s, int highest_p);
// Gives them back (any pointer may be null).
void get_highest_numbered_vars(int *highest_v, int *highest_s, int *highest_p);
// 1 while point variables are shown in the graphics, else 0 (the start).
int point_variables_shown(void);
void set_point_variables_shown(int on);
}

// The pipe detailing file: the worker that the DETAILS dialogue drives step
// by step. It keeps the route the user gives (route points, branch starts
// and ends) and, at the end of the input, writes one line per pipe run,
// bend or component met along that route through the pipes of the model.
#pragma once

// Route table capacity: entries beyond it are refused.
constexpr int kDetailRouteCapacity = 1000;

extern "C" {
// The point of the next route step (3) or branch start (4).
void pipe_details_set_point(const double point[3]);
// The output file's name for step 2, as the statement completed it
// (upper-cased, ".DAT" added, a trailing "," allowed).
void pipe_details_set_name(const char *name);
// One step: 1 start (route cleared), 2 the file name (an existing file
// must be writable: message (9,26) and IF-error 3 otherwise), 3 a route
// point, 4 a branch start, 5 a branch end (none open: message (11,11)), 6
// abort, 7 the end of input (open branches: (11,11); with two entries or
// more the file is written); any other code clears the route. *error 1
// when the step failed (the dialogue then ends), else 0.
void pipe_details_step(int *error, const int *step);
}

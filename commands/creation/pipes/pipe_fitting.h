// The seam to the retrieval worker that places a fitting of a pipe route:
// the model file named by the file-command parameters is brought in at the
// insertion point and laid along the route's direction. The file family
// fills the entry at start-up; while it is empty the route reports the
// fitting as not available.
#pragma once

// The token that hands a model-file reference ("<" name [, options] ">")
// to the file family, which fills the file-command parameters from it.
constexpr int kModelFileReferenceToken = 4302;

// Reads a model-file reference after its "<" through the file family, the
// statement's option words put aside meanwhile. 1 when it was read whole.
int creation_model_file_reference(void);

struct PipeFittingHooks {
    // Places the fitting at insertion along the unit direction. alignment 0:
    // nothing more; -1: route_point (the insertion point on entry) becomes
    // the fitting's exit point. 1 when the fitting was placed.
    int (*place)(const double insertion[3], const double direction[3], int alignment,
                 double route_point[3]) = nullptr;
};

PipeFittingHooks &pipe_fitting_hooks();

// The entry's result; 0 after the message naming the missing fitting
// placement and IF-error 3 while it is empty.
int pipe_fitting_place(const double insertion[3], const double direction[3], int alignment,
                       double route_point[3]);

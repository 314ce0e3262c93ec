// The pipe route behind a PIPES definition: a bounded table of straight
// elements (plain pipes, reducers, stubs) with their diameters and bend
// radii, the sizes the statement words set, and the route worker that adds,
// removes and sketches elements as the route grows. Nothing enters the
// model until the definition executes (pipe_items.h).
#pragma once

constexpr int kPipeRouteMax = 100;

// Element kinds.
enum PipeElementKind {
    kPipePlain = 0,
    kPipeReducer = 1,
    kPipeEccentric = 2,
    kPipeStub = 3,
    kPipeContinuation = 10,  // the offset direction of the eccentric reducer before it (in p1)
};

struct PipeElement {
    double p1[3] = {0, 0, 0};
    double p2[3] = {0, 0, 0};
    double d = 0;  // diameter
    double s = 0;  // bend radius (plain), new diameter (reducers), twice the length (stubs)
    int kind = kPipePlain;
};

struct PipeRoute {
    int count = 0;
    PipeElement e[kPipeRouteMax + 1];  // 1..count
    double diameter = 100.0;
    double bend_radius = 150.0;
    double bend_factor = 1.5;
    double last_direction[3] = {1, 0, 0};
    double start[3] = {0, 0, 0};        // the position when the route was set up
    double insertion[3] = {0, 0, 0};    // where a component is inserted
    double saved_point[3] = {0, 0, 0};  // the route point the retrieval worker reads and leaves
    int alignment = 0;                  // 0 at the position, -1 towards a target
    int first_new_id = 0;               // the first item the last execute created
    int mark_next_id = 0;               // the model's next id when the route was set up
};

// The one route of the program.
PipeRoute &pipe_route();

// Program-wide sizes a route starts from.
struct PipeProgramDefaults {
    double diameter = 100.0;
    double bend_factor = 1.5;
};
PipeProgramDefaults &pipe_program_defaults();

// The worker's modes.
enum PipeStepMode {
    kPipeStepPoint = 1,
    kPipeStepAbandon = 2,
    kPipeStepBackAll = 3,
    kPipeStepBack = 4,
    kPipeStepStubPair = 5,
    kPipeStepStubTo = 6,
    kPipeStepReducer = 7,
    kPipeStepEccentric = 8,
    kPipeStepStubAlong = 9,
    kPipeStepSlope = 10,
    kPipeStepComponent = 11,
    kPipeStepComponentTo = 12,
};

extern "C" {
// The kind's init hook: chain mark, element count 0, route start at the
// position, sizes from the program-wide defaults.
void pipe_route_init(void);
// The kind's start hook: value slots 0, 1 (and 2 when it is 0) take the
// default sizes 100, 150 and 1.5, and they become the route's sizes.
void pipe_route_defaults(void);
// Stores both sizes; prints them on one line unless messages are
// suppressed.
void pipe_route_set_size(double diameter, double bend_radius);
// r < 0: -r is a factor of the diameter (kept as the bend factor);
// otherwise the factor becomes r / diameter when none is set. With apply
// the sizes go to the route.
void pipe_set_bend_radius(double r, int apply);
// The diameter; with a bend factor set the bend radius follows it.
void pipe_set_diameter(double d, int apply);

// The route worker (modes above). data: n of mode 4, the stub value of
// mode 5, the length of mode 9, the angle of mode 10, the new diameter of
// modes 7 and 8. pen: 0 makes mode 1 a move. work: the offset point of
// mode 8. *status 0, 1 after mode 2.
void pipe_route_step(int mode, double data, int pen, const double from[3], const double to[3],
                     const double work[3], int *status);

// The kind's hooks and the statement's actions on the route.
void pipe_route_point(int pen);
void pipe_route_back(int n, int all);
void pipe_route_cancel(void);
void pipe_stub_to(const double p[3]);
void pipe_stub_pair(double v, int given);
void pipe_stub_along(double length);
void pipe_reducer_to(double diameter, const double p[3]);
void pipe_eccentric_to(double diameter, const double offset[3], const double p[3]);
void pipe_slope(double angle);
// A component from the file-command parameters: flag 0 at the cursor
// point, 1 towards p. In a face strip: the strip's insert.
void pipe_insert_component(int flag, const double p[3]);
}

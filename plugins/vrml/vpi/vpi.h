// The plug-in interface the VRML writer reads the model through: the
// records it fills and the operations on the running program. The records
// keep their numeric fields at fixed byte offsets; the arrays a query fills
// come after them, as pointers the caller presets (a pointer does not fit
// the four bytes the offsets leave on a 64-bit system). Arguments are
// pointers unless a comment says "by value".
#pragma once
#include <cstddef>
#include <cstdint>

struct VpiLightRecord {
    int32_t spare0;
    int32_t on;  // 4
    int32_t spare8;
    int32_t kind;  // 12: 1 ambient, 2 directional, 3 camera, 4 point, 5 spot
    int32_t spare16[4];
    double colour[3];       // 32
    double intensity;       // 56
    double position[3];     // 64
    double second[3];       // 88
    int32_t drop_off_rate;  // 112
    int32_t spare116;
    double cut_off_angle;  // 120, degrees
    double spare128[2];
};
static_assert(sizeof(VpiLightRecord) == 144, "light record size");
static_assert(offsetof(VpiLightRecord, kind) == 12 && offsetof(VpiLightRecord, colour) == 32 &&
                  offsetof(VpiLightRecord, intensity) == 56 && offsetof(VpiLightRecord, position) == 64 &&
                  offsetof(VpiLightRecord, second) == 88 && offsetof(VpiLightRecord, drop_off_rate) == 112 &&
                  offsetof(VpiLightRecord, cut_off_angle) == 120,
              "light record offsets");

struct VpiFaceRecord {
    int32_t spare0[5];
    int32_t colour;  // 20
    int32_t spare24;
    int32_t count;  // 28
    int32_t spare32[6];
    double (*vertices)[3];
    int32_t *colours, *dashes, *thicknesses;
};
static_assert(offsetof(VpiFaceRecord, colour) == 20 && offsetof(VpiFaceRecord, count) == 28 &&
                  offsetof(VpiFaceRecord, vertices) == 56,
              "face record offsets");

struct VpiSolidRecord {
    int32_t spare0[5];
    int32_t colour;  // 20
    int32_t spare24[6];
    double direction[3];  // 48
    double height;        // 72
    int32_t spare80;
    int32_t count;  // 84
    double (*vertices)[3];
    int32_t *colours, *dashes, *thicknesses;
};
static_assert(offsetof(VpiSolidRecord, direction) == 48 && offsetof(VpiSolidRecord, height) == 72 &&
                  offsetof(VpiSolidRecord, count) == 84,
              "solid record offsets");

struct VpiIrregularRecord {
    int32_t spare0[5];
    int32_t colour;  // 20
    int32_t spare24[13];
    int32_t count;  // 76
    double (*bottom)[3];
    int32_t *bottom_colours, *bottom_dashes, *bottom_thicknesses;
    double (*top)[3];
    int32_t *top_colours, *top_dashes, *top_thicknesses;
};
static_assert(offsetof(VpiIrregularRecord, count) == 76, "irregular record offsets");

struct VpiLineRecord {
    int32_t spare0[2];
    int32_t count;  // 8
    int32_t spare12;
    double (*points)[3];
    int32_t *colours, *dashes, *thicknesses;
};
static_assert(offsetof(VpiLineRecord, count) == 8 && offsetof(VpiLineRecord, points) == 16, "line record offsets");

struct VpiArcRecord {
    int32_t spare0[2];
    int32_t colour;  // 8
    int32_t spare12[3];
    double centre[3];     // 24
    double start_dir[3];  // 48
    double normal[3];     // 72
    double radius;        // 96
    double angle;         // 104, radians, signed
};
static_assert(offsetof(VpiArcRecord, centre) == 24 && offsetof(VpiArcRecord, normal) == 72 &&
                  offsetof(VpiArcRecord, angle) == 104,
              "arc record offsets");

// A solid instance: its instance number (101 and up a solid in memory,
// else the solid of its file is read), colour and placement.
struct VpiUfoRecord {
    int32_t spare0[2];
    int32_t instance;  // 8
    int32_t spare12[6];
    int32_t colour;      // 36
    double origin[3];    // 40
    int32_t scale_flag;  // 64
    int32_t spare68;
    double scale[3];        // 72
    int32_t rotation_flag;  // 96
    int32_t spare100;
    double matrix[9];  // 104, row by row
    int32_t name_length;  // 176
    int32_t spare180;
    char *name;  // preset to kVpiNameRoom characters
};
static_assert(offsetof(VpiUfoRecord, instance) == 8 && offsetof(VpiUfoRecord, colour) == 36 &&
                  offsetof(VpiUfoRecord, origin) == 40 && offsetof(VpiUfoRecord, scale_flag) == 64 &&
                  offsetof(VpiUfoRecord, scale) == 72 && offsetof(VpiUfoRecord, rotation_flag) == 96 &&
                  offsetof(VpiUfoRecord, matrix) == 104 && offsetof(VpiUfoRecord, name_length) == 176,
              "solid instance record offsets");

// A pipe, reducer, dished end or bend: its colour and its first two
// points (a bend's start and end).
struct VpiPipeRecord {
    int32_t spare0[7];
    int32_t colour;    // 28
    double start[3];   // 32
    double end[3];     // 56
    double spare80[3];
    double radius1;  // 104
    double radius2;  // 112
};
static_assert(offsetof(VpiPipeRecord, colour) == 28 && offsetof(VpiPipeRecord, start) == 32 &&
                  offsetof(VpiPipeRecord, end) == 56 && offsetof(VpiPipeRecord, radius1) == 104 &&
                  offsetof(VpiPipeRecord, radius2) == 112,
              "pipe record offsets");

constexpr int kVpiNameRoom = 256;

constexpr int kVpiTextLine = 132;

struct VpiAnnotationRecord {
    int32_t spare0[2];
    int32_t colour;  // 8
    int32_t spare12[3];
    double position[3];  // 24
    double spare48;
    double height;  // 56
    double aspect;  // 64
    int32_t spare72[3];
    int32_t justification;  // 84
    int32_t lines;
    int32_t spare92;
    int32_t *line_lengths;
    char *text;  // kVpiTextLine characters per line, each zero-terminated
};
static_assert(offsetof(VpiAnnotationRecord, colour) == 8 && offsetof(VpiAnnotationRecord, position) == 24 &&
                  offsetof(VpiAnnotationRecord, height) == 56 && offsetof(VpiAnnotationRecord, aspect) == 64 &&
                  offsetof(VpiAnnotationRecord, justification) == 84,
              "annotation record offsets");

extern "C" {
// Context.
void *VPI_getVelkoHandle();
void VPI_sendMessage(const char *text);
// The name expanded by the program's file-name rule with the default
// extension, into out (132 bytes); 0 when it does not fit.
int VPI_expandName(char *out, const char *name, const char *extension);
void VPI_setErrorFlag(int value);  // by value

// Files: names end in a comma. *status 0 when done.
void VPI_openFile(const char *name, const int *mode, const int *kind, int *unit, int *status);
void VPI_writeAsciiLine(const int *unit, const char *text, int *status);
// *status 0 when the file was replaced whole; with *keep 0 the old file stays.
void VPI_closeFile(const int *unit, const int *keep, int *status);

// Traversal of the visible items.
void VPI_getStatusTreat(int mask[8]);
void VPI_getStatusVisib(int mask[8]);
void VPI_setStatusTreat(const int mask[8]);
void VPI_getLayerStatus(int *words);
int VPI_initStackTraversal();
int VPI_getNextItem(void **item, int *type, int *more);
int VPI_inqInfNum(const int *code, int *value);

// The current item (arrays through preset pointers, sized by VPI_inqInfNum:
// code 3 the number of points, 20 the number of text lines).
int VPI_queryFace(VpiFaceRecord *r);
int VPI_querySolid(VpiSolidRecord *r);
int VPI_queryIrregular(VpiIrregularRecord *r);
int VPI_queryLine(VpiLineRecord *r);
int VPI_queryArc(VpiArcRecord *r);
int VPI_queryAnnotation(VpiAnnotationRecord *r);

// Solid objects. The current item as a solid instance or as a pipe.
int VPI_queryUfo(VpiUfoRecord *r);
int VPI_queryPipe(VpiPipeRecord *r);
// A temporary solid read from the solid-object file of the name: *instance
// out, *status 0 when read.
void VPI_readUfo(const char *name, int *instance, int *status);
void VPI_killUfoInstance(const int *instance, int *status);
// The solid of the pipe, bend or dished end item (segments of a full circle
// n1, second count n2, by value) as a temporary instance; *status 1 when the
// item gives no solid.
void VPI_meshPipes(void *item, int n1, int n2, int *instance, int *status);
// The walk over a solid's faces, placed by origin, scale factors and
// rotation rows (each used when its flag is set), in model coordinates:
// per loop the code of what follows it (0 nothing, 1 the outer loop of the
// next face, 2 a hole of the same face), then its points.
void VPI_initUfoInformation(const int *instance, const double origin[3], const int *scale_flag,
                            const double scale[3], const int *rotation_flag, const double matrix[9], int *status);
void VPI_getNextLoopInUfo(int *next, int *status);
void VPI_getNextEdgeInLoopInUfo(double point[3], int *more, int *status);

// Submodels: the items of the current item's file, placed as the
// submodel places them, submodels nested in it expanded in their place,
// each made the current item in turn. Begin gives 1 when items follow and
// the submodel's colour (0 without one); End makes the traversal's item
// current again.
int VPI_beginSubmodel(int *colour);
int VPI_nextSubmodelItem(void **item, int *type);
void VPI_endSubmodel();

// Lights.
void VPI_initGetNextLight();
int VPI_getNextLight(int *id);
int VPI_queryLightSource(const int *id, VpiLightRecord *r);

// Materials of a colour (pen number): nonzero when data is present.
void VPI_getState(const int *colour, int *word1, int *rendering_kind, int *word2, int *transparency_mode, int *word3,
                  int *no_state);
int VPI_queryMaterialSampleColour(const int *colour, double rgb[3]);
int VPI_queryMaterialReflectance(const int *colour, double values[15]);
int VPI_queryMaterialTransparency(const int *colour, double rgb[3], double *a, int *wa, double *b, int *wb, double *c,
                                  int *wc);

// Settings.
void VPI_getUnit(char code[4]);
void VPI_getApproximation(int *segments);
void VPI_splitLineStyle(const int *pen_word, int *colour, int *dash, int *thickness);

// Geometry.
void VPI_dircos(const double from[3], const double to[3], double direction[3]);
void VPI_vectorProduct(const double a[3], const double b[3], double out[3]);
void VPI_moveAlongDircos(const double from[3], double to[3], const double direction[3], const double *distance);
void VPI_moveAlongTwoDirections(const double from[3], double to[3], const double d1[3], const double *s1,
                                const double d2[3], const double *s2);
void VPI_3DAngle(const double a[3], const double vertex[3], const double b[3], double *degrees);
// Triangles of a planar face (count by value) as 1-based vertex numbers in
// index (room for 6 x count); a colour of -1 marks a bridge edge.
void VPI_triangulate(double (*vertices)[3], int count, int *colours, int *dashes, int *thicknesses, int *index,
                     int *triangles);

// The body faceter: the program's own triangulation of the faces of the
// shape layer's bodies (the one its OpenGL drawing uses). init gives 1 when
// the program has it (the shape layer started), 0 otherwise.
int VPI_initBodyFaceter();
void VPI_terminateBodyFaceter();
// The triangles of a body item (item as the traversal gave it) where the
// item places its shape: count triangles of three corners each in a buffer
// kept until the next call, and the item's colour. 0 when it has none.
int VPI_getBodyTriangles(void *item, int *colour, int *count, const double **corners);
}

// The fake plug-in interface of the writer tests.
#include "plugins/vrml/tests/fake_vpi.h"

#include <cstring>

namespace {

// One object serves all the functions here. It is built on first use and stays at the same
// address, so the reference from fake() remains valid across a reset.
FakeVpi &state() {
    static FakeVpi f;
    return f;
}

// The item last handed out by VPI_getNextItem. The query functions depend on it, so items must not
// be empty when they are called.
const FakeItem &item() { return state().items[state().current]; }

// Layers count from 1, with 32 to a mask word: layer 33 is bit 0 of word 1.
bool layer_on(int layer) {
    const int bit = layer - 1;
    return (state().treat[bit / 32] >> (bit % 32)) & 1;
}

void copy_points(const std::vector<std::vector<double>> &from, double (*to)[3], int32_t *colours, int32_t *dashes,
                 int32_t *thicknesses, const std::vector<int> &c) {
    // Points beyond the end of c get colour 1, so a test may leave the colours empty. The target
    // arrays must have room for all of from.
    for (size_t i = 0; i < from.size(); ++i) {
        for (int k = 0; k < 3; ++k) to[i][k] = from[i][k];
        colours[i] = i < c.size() ? c[i] : 1;
        dashes[i] = 0;
        thicknesses[i] = 0;
    }
}

}  // namespace

FakeVpi &fake() { return state(); }
// Assigning a new value drops items, lights and recordings, so pointers to items handed out
// earlier no longer hold.
void reset_fake() { state() = FakeVpi(); }

std::string written() {
    std::string out;
    for (const std::string &l : state().lines) out += l + "\n";
    return out;
}

extern "C" {

void *VPI_getVelkoHandle() { return &state(); }
void VPI_sendMessage(const char *text) { state().messages.push_back(text); }
int VPI_expandName(char *out, const char *name, const char *extension) {
    std::string n = name;
    // A dot anywhere in the name, even in a directory part, keeps the extension off. The extension
    // is joined as given and so must bring its own dot.
    if (n.find('.') == std::string::npos) n += extension;
    std::strcpy(out, n.c_str());
    return 1;
}
void VPI_setErrorFlag(int value) { state().error_flag = value; }

void VPI_openFile(const char *name, const int *, const int *, int *unit, int *status) {
    // Recorded even when the open is set to fail. The unit handed back is the one
    // VPI_writeAsciiLine accepts.
    state().opened = name;
    *unit = 7;
    *status = state().open_fails ? 1 : 0;
}
void VPI_writeAsciiLine(const int *unit, const char *text, int *status) {
    *status = *unit == 7 ? 0 : 1;
    // Compared before the line is added, so fail_write_at counts from 0, and its default of -1
    // never matches. The failing line is still recorded, and later ones succeed again.
    if (int(state().lines.size()) == state().fail_write_at) *status = 1;
    state().lines.push_back(text);
}
void VPI_closeFile(const int *, const int *keep, int *status) {
    // Stays at -1 until a close happens, which lets a test tell a missing close from one with keep
    // 0.
    state().closed_keep = *keep;
    *status = *keep ? 0 : 1;
}

void VPI_getStatusTreat(int mask[8]) { std::memcpy(mask, state().treat, 32); }
void VPI_getStatusVisib(int mask[8]) { std::memcpy(mask, state().visible, 32); }
// Changes the mask that VPI_getNextItem consults, so it decides which items the traversal returns.
// The 32 bytes are eight 4-byte words.
void VPI_setStatusTreat(const int mask[8]) { std::memcpy(state().treat, mask, 32); }
void VPI_getLayerStatus(int *words) { *words = 8; }
int VPI_initStackTraversal() {
    state().next_item = 0;
    // Looks only at whether there are items, not at their layers; the first VPI_getNextItem can
    // still return 0.
    return !state().items.empty();
}
int VPI_getNextItem(void **item, int *type, int *more) {
    FakeVpi &f = state();
    while (f.next_item < f.items.size()) {
        const size_t k = f.next_item++;
        // Items on layers switched off are passed over. more looks only at the list position, so
        // it can be 1 although the remaining items are all skipped and the next call returns 0.
        if (!layer_on(f.items[k].layer)) continue;
        f.current = k;
        *item = &f.items[k];
        *type = f.items[k].type;
        *more = f.next_item < f.items.size();
        return 1;
    }
    return 0;
}
int VPI_inqInfNum(const int *code, int *value) {
    *value = *code == 20 ? int(item().text_lines.size()) : int(item().points.size());
    return 1;
}

int VPI_queryFace(VpiFaceRecord *r) {
    r->count = int(item().points.size());
    copy_points(item().points, r->vertices, r->colours, r->dashes, r->thicknesses, item().colours);
    // Needs at least one point, since copy_points fills colours[0] from the first.
    r->colour = r->colours[0];
    return 1;
}
int VPI_querySolid(VpiSolidRecord *r) {
    r->count = int(item().points.size());
    copy_points(item().points, r->vertices, r->colours, r->dashes, r->thicknesses, item().colours);
    std::memcpy(r->direction, item().direction, 24);
    r->height = item().height;
    r->colour = r->colours[0];
    return 1;
}
int VPI_queryIrregular(VpiIrregularRecord *r) {
    r->count = int(item().points.size());
    copy_points(item().points, r->bottom, r->bottom_colours, r->bottom_dashes, r->bottom_thicknesses, item().colours);
    // Bottom and top share one colour list, and count comes from the bottom alone, so a test
    // should give both the same number of points.
    copy_points(item().top, r->top, r->top_colours, r->top_dashes, r->top_thicknesses, item().colours);
    r->colour = r->bottom_colours[0];
    return 1;
}
int VPI_queryLine(VpiLineRecord *r) {
    r->count = int(item().points.size());
    copy_points(item().points, r->points, r->colours, r->dashes, r->thicknesses, item().colours);
    return 1;
}
int VPI_queryArc(VpiArcRecord *r) {
    *r = item().arc;
    return 1;
}
int VPI_queryAnnotation(VpiAnnotationRecord *r) {
    // The caller supplies the two buffers and the number of lines. Copying the whole annotation
    // would overwrite them, so they are saved first and put back afterwards.
    const int room = r->lines;
    int32_t *lengths = r->line_lengths;
    char *text = r->text;
    *r = item().annotation;
    r->line_lengths = lengths;
    r->text = text;
    r->lines = room;
    // Line k starts at k * kVpiTextLine. room must not exceed the item's text lines, whose number
    // VPI_inqInfNum reports for code 20.
    for (int k = 0; k < room; ++k) {
        const std::string &l = item().text_lines[size_t(k)];
        std::strcpy(text + k * kVpiTextLine, l.c_str());
        lengths[k] = int(l.size());
    }
    return 1;
}

int VPI_queryUfo(VpiUfoRecord *r) {
    r->instance = item().instance;
    r->colour = item().colour;
    r->name_length = int(item().name.size());
    std::strcpy(r->name, item().name.c_str());
    return 1;
}
int VPI_queryPipe(VpiPipeRecord *r) {
    r->colour = item().colour;
    // A pipe needs two points of three coordinates each; 24 bytes are three doubles.
    std::memcpy(r->start, item().points[0].data(), 24);
    std::memcpy(r->end, item().points[1].data(), 24);
    return 1;
}
void VPI_readUfo(const char *name, int *instance, int *status) {
    // The name is kept even when the read is set to fail. A successful read gives instance -1,
    // which tests then look for among the killed ones.
    state().read_names.push_back(name);
    *instance = state().read_fails ? 0 : -1;
    *status = state().read_fails ? 1 : 0;
}
void VPI_killUfoInstance(const int *instance, int *status) {
    state().killed.push_back(*instance);
    *status = 0;
}
void VPI_meshPipes(void *, int n1, int, int *instance, int *status) {
    // Only n1 is kept. The solid numbered 201 has no shape of its own: a later walk goes through
    // the loops of the current item, so a pipe needs loops to yield faces.
    state().mesh_counts.push_back(n1);
    *instance = item().gives_solid ? 201 : 0;
    *status = item().gives_solid ? 0 : 1;
}
void VPI_initUfoInformation(const int *instance, const double *, const int *, const double *, const int *,
                            const double *, int *status) {
    // The number is only recorded; the loops come from the current item whatever instance is asked
    // for.
    state().walked_instance = *instance;
    state().loop_at = 0;
    state().edge_at = 0;
    *status = item().loops.empty() ? 1 : 0;
}
void VPI_getNextLoopInUfo(int *next, int *status) {
    FakeVpi &f = state();
    if (f.loop_at >= item().loops.size()) {
        *status = 1;
        return;
    }
    *next = item().loops[f.loop_at++].next;
    // loop_at already points past the loop just handed out, so its points are read from loop_at -
    // 1, starting at the first.
    f.edge_at = 0;
    *status = 0;
}
// Must follow a successful VPI_getNextLoopInUfo and stop once more is 0. A loop of four points
// gives more as 1, 1, 1, 0.
void VPI_getNextEdgeInLoopInUfo(double point[3], int *more, int *status) {
    FakeVpi &f = state();
    const FakeLoop &loop = item().loops[f.loop_at - 1];
    std::memcpy(point, loop.points[f.edge_at++].data(), 24);
    *more = f.edge_at < loop.points.size();
    *status = 0;
}

int VPI_beginSubmodel(int *colour) {
    *colour = 0;
    // No submodel is ever offered, so the item functions below have nothing to give.
    return 0;
}
int VPI_nextSubmodelItem(void **, int *) { return 0; }
void VPI_endSubmodel() {}

void VPI_initGetNextLight() { state().next_light = 0; }
int VPI_getNextLight(int *id) {
    // The id handed out is the light's index from 0, which VPI_queryLightSource uses directly.
    if (state().next_light >= state().lights.size()) return 0;
    *id = int(state().next_light++);
    return 1;
}
int VPI_queryLightSource(const int *id, VpiLightRecord *r) {
    *r = state().lights[size_t(*id)];
    return 1;
}

void VPI_getState(const int *, int *word1, int *kind, int *word2, int *mode, int *word3, int *no_state) {
    *word1 = *word2 = *word3 = 0;
    *kind = state().material.kind;
    *mode = state().material.transparency_mode;
    *no_state = state().material.no_state;
}
int VPI_queryMaterialSampleColour(const int *, double rgb[3]) {
    // Three different values, so components in the wrong order show up in the output.
    rgb[0] = 0.5;
    rgb[1] = 0.25;
    rgb[2] = 1.0;
    return 1;
}
int VPI_queryMaterialReflectance(const int *, double values[15]) {
    for (int k = 0; k < 15; ++k) values[k] = 0;
    return 1;
}
int VPI_queryMaterialTransparency(const int *, double rgb[3], double *a, int *wa, double *b, int *wb, double *c,
                                  int *wc) {
    rgb[0] = rgb[1] = rgb[2] = 0;
    *a = state().material.transparency;
    *b = *c = 1;
    *wa = *wb = *wc = 0;
    return 1;
}

// Copies four characters without a NUL, so unit has to be padded with blanks to that length.
void VPI_getUnit(char code[4]) { std::memcpy(code, state().unit.c_str(), 4); }
void VPI_getApproximation(int *segments) { *segments = state().approximation; }
void VPI_splitLineStyle(const int *pen_word, int *colour, int *dash, int *thickness) {
    *colour = *pen_word;
    *dash = *thickness = 0;
}

// A fan from the first vertex.
void VPI_triangulate(double (*points)[3], int count, int *colours, int *, int *, int *index, int *triangles) {
    // Copied as one flat list, point i starting at 3 * i, so tests can inspect it after the
    // caller's arrays are gone. Colours keep their signs.
    state().triangulated_points.emplace_back(&points[0][0], &points[0][0] + 3 * count);
    state().triangulated_colours.emplace_back(colours, colours + count);
    *triangles = count - 2;
    // Indices count from 1. Four points give the triangles 1, 2, 3 and 1, 3, 4, so index needs
    // room for 3 * (count - 2) values.
    for (int r = 0; r < count - 2; ++r) {
        index[3 * r] = 1;
        index[3 * r + 1] = r + 2;
        index[3 * r + 2] = r + 3;
    }
}

int VPI_initBodyFaceter() { return 0; }
void VPI_terminateBodyFaceter() {}
int VPI_getBodyTriangles(void *, int *, int *count, const double **corners) {
    *count = 0;
    *corners = nullptr;
    return 0;
}

}  // extern "C"

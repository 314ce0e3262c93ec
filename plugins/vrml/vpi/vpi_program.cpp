// The plug-in interface on the running program: every operation calls the
// program's by-reference exports (model/public/velko_api.h), resolved when
// the plug-in is loaded.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/placed/item_placement.h"
#include "graphics/system_inquiries.h"
#include "kernel/state/pen_word.h"
#include "model/geometry/service_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/public/velko_api.h"
#include "plugins/vrml/vpi/vpi.h"

namespace {

// Room for the file name of the placement item the selector names (its
// length and a zero), at least one byte.
std::vector<char> name_room(int s) {
    int length = 0, error = 0;
    inqmuf_name_length(&s, &length, &error);
    // The buffer is filled with zeros, so it reads as an empty string when the inquiry gives no
    // length.
    return std::vector<char>(size_t(length > 0 ? length : 0) + 1, 0);
}

// The traversal of the visible items runs on slot 5 of the workspace, the
// walk of a submodel's items on slot 4.
constexpr int kSlot = 5;
// A submodel is walked while the outer traversal is still under way. With a slot of its own it
// leaves the outer position untouched, and the outer walk goes on after VPI_endSubmodel.
constexpr int kSubmodelSlot = 4;
// The rendering kind of a lit, diffusely reflecting colour (above 2: the
// Material node gives the diffuse colour; 3 to 6: a medium shininess).
constexpr int kLitRendering = 3;

// What the interface remembers between calls: the layers to treat, the position of both walks, the
// item the queries refer to and the next light number. The query functions take no item, so they
// depend on the last item a walk handed out.
struct Traversal {
    // Starts with no bit set, which hides layers 0 to 255 until VPI_setStatusTreat has been
    // called.
    int treat[8] = {0};
    int more = 0;
    int current_id = 0;
    int current_type = 0;
    // Kept apart from more, so that the end of a submodel does not end the outer walk.
    int submodel_more = 0;
    bool in_submodel = false;
    // Light numbers start at 1.
    int next_light = 1;
};

// One instance serves all callers, so a second traversal cannot run beside the first.
Traversal &traversal() {
    static Traversal t;
    return t;
}

// The treat mask holds the shown layers as the program's layer mask does:
// stored layer n is bit 7 - n % 8 of byte n / 8. The program's special
// layers and negative layers are not in the mask.
bool layer_shown(int layer) {
    // Layers the mask has no bit for count as shown; without this test they would index outside
    // its 32 bytes.
    if (layer < 0 || layer > 255) return true;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(traversal().treat);
    // Layer 10, for example, is bit 5 of byte 1. Reading the mask byte by byte keeps this
    // independent of the byte order within a word.
    return (bytes[layer / 8] >> (7 - layer % 8)) & 1;
}

// The current item: by id in the traversal, as the current item of its
// slot inside a submodel (the loaded items have no ids).
int selector() { return traversal().in_submodel ? kSubmodelSlot : -traversal().current_id; }

// The colour, dash and thickness of each vertex of a kernel array of
// 28-byte vertex records, and their points.
void read_vertices(int handle, int count, double (*points)[3], int32_t *colours, int32_t *dashes,
                   int32_t *thicknesses) {
    // A vertex record is three doubles (24 bytes) followed by the pen word (4 bytes).
    std::vector<unsigned char> bytes(size_t(count) * 28);
    const int first = 1;
    // The kernel array is read from element 1, not 0. An empty array is not read at all.
    if (count > 0) maretr(&handle, &first, &count, bytes.data());
    for (int k = 0; k < count; ++k) {
        const unsigned char *at = bytes.data() + 28 * size_t(k);
        // Copied bytewise because the doubles are not aligned: the second record starts at byte
        // 28, which is not a multiple of 8.
        std::memcpy(points[k], at, 24);
        int pen = 0, colour = 0, dash = 0, thickness = 0;
        std::memcpy(&pen, at + 24, 4);
        VPI_splitLineStyle(&pen, &colour, &dash, &thickness);
        // A negative pen marks the pen-up move into or out of a hole: the
        // triangulation takes it as a bridge edge.
        if (pen < 0) colour = -1;
        // Each of the three attribute arrays may be null when the caller has no use for it; the
        // points array must be there.
        if (colours) colours[k] = colour;
        if (dashes) dashes[k] = dash;
        if (thicknesses) thicknesses[k] = thickness;
    }
    // The kernel array is released here, also when it held no vertices. Callers hand the handle
    // over and must not free or read it again.
    if (handle) mafree(&handle);
}

// Splits a pen word and keeps only its colour. The mark of -1 for a negative pen is set in
// read_vertices alone, not here.
int pen_colour(int pen) {
    int colour = 0, dash = 0, thickness = 0;
    VPI_splitLineStyle(&pen, &colour, &dash, &thickness);
    return colour;
}

}  // namespace

extern "C" {

// The handle is the address of the traversal state.
void *VPI_getVelkoHandle() { return &traversal(); }

// The text is passed as an argument and not as the format, so a percent sign in it is printed as
// it stands.
void VPI_sendMessage(const char *text) { vel_printf("%s\n", text); }

int VPI_expandName(char *out, const char *name, const char *extension) {
    return plugin_expand_name(out, name, extension);
}

void VPI_setErrorFlag(int value) { set_if_error_flag(&value); }

// Mode and kind are accepted but not used. The file exports return nonzero for success while the
// interface reports 0, so the result is turned round here and in the two calls below.
void VPI_openFile(const char *name, const int *, const int *, int *unit, int *status) {
    *status = plugin_file_open(name, unit) ? 0 : 1;
}

void VPI_writeAsciiLine(const int *unit, const char *text, int *status) {
    *status = plugin_file_write_line(unit, text) ? 0 : 1;
}

void VPI_closeFile(const int *unit, const int *keep, int *status) {
    *status = plugin_file_close(unit, keep) ? 0 : 1;
}

// The treat mask is kept in this module and the visibility mask comes from the program. Setting
// the treat mask therefore changes what these walks return but not what the program shows. Both
// are 8 words, one bit for each of 256 layers.
void VPI_getStatusTreat(int mask[8]) { std::memcpy(mask, traversal().treat, 32); }
void VPI_getStatusVisib(int mask[8]) { give_ivitr(mask); }
void VPI_setStatusTreat(const int mask[8]) { std::memcpy(traversal().treat, mask, 32); }
void VPI_getLayerStatus(int *words) { *words = 8; }

int VPI_initStackTraversal() {
    // The whole model: the chain from its first item on (items parked in
    // the BUFFER index left out), not only what the last statement made.
    const int slot = kSlot, kind = 9, zero = 0, filter = 1;
    int error = 0;
    // Cleared first, so that a start that fails leaves no earlier walk for VPI_getNextItem to
    // continue.
    traversal().more = 0;
    travin(&slot, &kind, &zero, &zero, nullptr, &filter, &traversal().more, &error);
    return !error && traversal().more;
}

// Steps on until an item lies on a layer of the treat mask, then makes it the current item. A
// nonzero more only says that the walk goes on; the remaining items may all be hidden, so the
// return value of 0 is the sure sign of the end.
int VPI_getNextItem(void **item, int *type, int *more) {
    Traversal &t = traversal();
    while (t.more) {
        const int slot = kSlot;
        int id = 0, layer = 0, joined = 0, continues = 0, named = 0, error = 0;
        ItemRecord *record = nullptr;
        travnx(&slot, &id, &record, type, &layer, &joined, &continues, &named, &t.more, &error);
        // An error ends the walk like its normal end does.
        if (error) break;
        if (!layer_shown(layer)) continue;
        // The id and the type are what the query functions go by. Items on hidden layers are
        // skipped before this point and never become current.
        t.current_id = id;
        t.current_type = *type;
        *item = record;
        *more = t.more;
        return 1;
    }
    // Also set after an error, so later calls keep returning 0 until the traversal is started
    // again.
    t.more = 0;
    *more = 0;
    return 0;
}

// Called before a query so that the caller can size the arrays it presets. It runs the same
// inquiry the query will run, takes the number and releases the arrays the inquiry returned.
int VPI_inqInfNum(const int *code, int *value) {
    *value = 0;
    const int s = selector();
    int error = 0;
    if (*code == 3) {
        const int type = traversal().current_type;
        int layer = 0, count = 0, handle = 0, has = 0;
        double normal[3], direction[3], depth;
        int pens = 0, style = 0, edge = 0, flag = 0, display[2], hatch = 0, flags = 0, second = 0;
        // The work is done in the conditions: each branch tests the type, then runs the inquiry
        // for it, and all of them leave their results in count and handle. A type without points,
        // or an inquiry that fails, ends in the last branch and gives 0.
        if (type == 1 && inqsur(&s, &layer, normal, &count, &handle, &hatch, &flags, display, &has, &error)) {
        } else if (type == 3 && inqser(&s, &layer, &count, &handle, &flag, &has, &error)) {
        } else if (type == 2 &&
                   inqext(&s, &layer, normal, direction, &depth, &count, &handle, &pens, &style, &edge, &flag,
                          display, &has, &error)) {
            // Extra arrays that only some types have are freed in their own branch; the vertex
            // array is freed once below for all types.
            if (pens) mafree(&pens);
        } else if (type == 13 &&
                   inqirr(&s, &layer, normal, direction, &count, &handle, &second, &pens, &style, &edge, &flag,
                          display, &has, &error)) {
            if (second) mafree(&second);
            if (pens) mafree(&pens);
        } else {
            return 0;
        }
        if (handle) mafree(&handle);
        *value = count;
        return 1;
    }
    if (*code == 20) {
        int layer, occurrence, font, text_flags, anchor, pen, lines = 0, lengths = 0, text = 0, has;
        double position[3], angle, height, width;
        if (!inqann(&s, &layer, position, &angle, &height, &width, &occurrence, &font, &text_flags, &anchor, &pen,
                    &lines, &lengths, &text, &has, &error))
            return 0;
        // Only the number of lines is wanted, so the lengths and the characters are released
        // unread. VPI_queryAnnotation fetches them again.
        if (lengths) mafree(&lengths);
        if (text) mafree(&text);
        *value = lines;
        return 1;
    }
    // Any other code gives 0 with the value 0.
    return 0;
}

// The caller must have preset the arrays with room for the number of points VPI_inqInfNum gives
// for code 3; no size is checked here. The colours array must not be null, since the colour of the
// face is read back from it.
int VPI_queryFace(VpiFaceRecord *r) {
    const int s = selector();
    int layer, count = 0, handle = 0, hatch, flags, display[2], has, error = 0;
    double normal[3];
    if (!inqsur(&s, &layer, normal, &count, &handle, &hatch, &flags, display, &has, &error)) return 0;
    r->count = count;
    read_vertices(handle, count, r->vertices, r->colours, r->dashes, r->thicknesses);
    // The face as a whole takes the colour of its first vertex, or 1 when it has no vertices.
    r->colour = count > 0 ? r->colours[0] : 1;
    return 1;
}

// Direction and height go straight into the record, the base outline through read_vertices. The
// arrays are preset as for a face.
int VPI_querySolid(VpiSolidRecord *r) {
    const int s = selector();
    int layer, count = 0, handle = 0, pens = 0, style, edge, flag, display[2], has, error = 0;
    double normal[3];
    if (!inqext(&s, &layer, normal, r->direction, &r->height, &count, &handle, &pens, &style, &edge, &flag,
                display, &has, &error))
        return 0;
    // The record has no place for this array, so it is released at once.
    if (pens) mafree(&pens);
    r->count = count;
    read_vertices(handle, count, r->vertices, r->colours, r->dashes, r->thicknesses);
    r->colour = count > 0 ? r->colours[0] : 1;
    return 1;
}

// Bottom and top share one count, so vertex k of one belongs to vertex k of the other and both
// sets of arrays need the same room. The item's colour is taken from the bottom outline.
int VPI_queryIrregular(VpiIrregularRecord *r) {
    const int s = selector();
    int layer, count = 0, first = 0, second = 0, pens = 0, style, edge, flag, display[2], has, error = 0;
    double normal[3], other[3];
    if (!inqirr(&s, &layer, normal, other, &count, &first, &second, &pens, &style, &edge, &flag, display, &has,
                &error))
        return 0;
    if (pens) mafree(&pens);
    r->count = count;
    // Each call releases the kernel array it reads, so neither handle may be used afterwards.
    read_vertices(first, count, r->bottom, r->bottom_colours, r->bottom_dashes, r->bottom_thicknesses);
    read_vertices(second, count, r->top, r->top_colours, r->top_dashes, r->top_thicknesses);
    r->colour = count > 0 ? r->bottom_colours[0] : 1;
    return 1;
}

// The record has no colour for the whole line; the caller takes it from the colours of the points.
int VPI_queryLine(VpiLineRecord *r) {
    const int s = selector();
    int layer, count = 0, handle = 0, flag, has, error = 0;
    if (!inqser(&s, &layer, &count, &handle, &flag, &has, &error)) return 0;
    r->count = count;
    read_vertices(handle, count, r->points, r->colours, r->dashes, r->thicknesses);
    return 1;
}

int VPI_queryArc(VpiArcRecord *r) {
    const int s = selector();
    int layer, pen = 0, has, error = 0;
    // The inquiry writes the geometry directly into the record; only the pen word has to be split
    // to get the colour.
    if (!inqarc(&s, &layer, r->centre, r->start_dir, r->normal, &r->radius, &r->angle, &pen, &has, &error))
        return 0;
    r->colour = pen_colour(pen);
    return 1;
}

// On entry r->lines must hold the number of lines the caller has room for; on return it holds the
// number filled in. The text is one run of characters without separators, which is cut up here by
// the length of each line.
int VPI_queryAnnotation(VpiAnnotationRecord *r) {
    const int s = selector();
    int layer, occurrence, font, text_flags, anchor, pen = 0, lines = 0, lengths = 0, text = 0, has, error = 0;
    double angle, width;
    if (!inqann(&s, &layer, r->position, &angle, &r->height, &width, &occurrence, &font, &text_flags, &anchor, &pen,
                &lines, &lengths, &text, &has, &error))
        return 0;
    r->colour = pen_colour(pen);
    r->aspect = width;  // the width of a character over its height
    r->justification = anchor;
    // Read before the field is overwritten with the smaller of the two numbers.
    const int wanted = r->lines;
    r->lines = lines < wanted ? lines : wanted;
    std::vector<int> length(size_t(lines > 0 ? lines : 1), 0);
    const int first = 1;
    if (lines > 0 && lengths) maretr(&lengths, &first, &lines, length.data());
    int total = 0;
    // A length may be negative, and its absolute value is the number of characters. The sum covers
    // all lines, also those the caller has no room for, because the whole text is fetched in one
    // go.
    for (int k = 0; k < lines; ++k) total += length[size_t(k)] < 0 ? -length[size_t(k)] : length[size_t(k)];
    std::vector<char> chars(size_t(total > 0 ? total : 1), 0);
    if (total > 0 && text) maretr(&text, &first, &total, chars.data());
    int at = 0;
    for (int k = 0; k < r->lines; ++k) {
        const int n = length[size_t(k)] < 0 ? -length[size_t(k)] : length[size_t(k)];
        char *line = r->text + size_t(k) * kVpiTextLine;
        int m = 0;
        // A line is cut to 131 characters to leave room for its zero. Of a line of 200 characters
        // the first 131 are copied.
        for (; m < n && m < kVpiTextLine - 1; ++m) line[m] = chars[size_t(at + m)];
        line[m] = 0;
        r->line_lengths[k] = m;
        // Moves on by the full length and not by the part copied, otherwise the line after a cut
        // one would begin with the rest of it.
        at += n;
    }
    if (lengths) mafree(&lengths);
    if (text) mafree(&text);
    return 1;
}

// r->name must point to kVpiNameRoom characters before the call. The other fields are filled by
// the inquiry or from what it returns.
int VPI_queryUfo(VpiUfoRecord *r) {
    const int s = selector();
    int layer = 0, pen = 0, integer = 0, flag = 0, length = 0, has = 0, error = 0, display[2];
    double box[6];
    // The name is first read into a buffer of its true length, because it may be longer than the
    // record can hold.
    std::vector<char> name = name_room(s);
    if (!inqmuf(&s, &layer, r->origin, &r->scale_flag, r->scale, &r->rotation_flag, r->matrix, box, &r->instance,
                &pen, &integer, &flag, name.data(), &length, display, &has, &error))
        return 0;
    // A name longer than the record holds cannot be read back whole.
    if (length < 0 || length >= kVpiNameRoom) return 0;
    std::memcpy(r->name, name.data(), size_t(length));
    // Names of up to 255 characters get here, so the zero still fits into the room of 256.
    r->name[length] = 0;
    r->name_length = length;
    r->colour = pen_colour(pen);
    return 1;
}

// Three inquiries with different point layouts are brought to one start and one end. A type
// outside 4 to 9 reaches none of them and gives 0.
int VPI_queryPipe(VpiPipeRecord *r) {
    const int s = selector();
    // The sign of the type is dropped, so an item of type -8 is read as a bend too.
    const int type = std::abs(traversal().current_type);
    int layer = 0, pen = 0, word1 = 0, word2 = 0, has = 0, error = 0, display[2];
    int ok = 0;
    if (type >= 4 && type <= 7) {
        double vector[3];
        ok = inqpip(&s, &layer, r->start, r->end, vector, &r->radius1, &r->radius2, &word1, &word2, &pen, display,
                    &has, &error);
    } else if (type == 8) {
        // The bend's points: start, tangent point, end, centre, ...
        double points[21];
        ok = inqpbe(&s, &layer, points, &r->radius1, &r->radius2, &pen, display, &has, &error);
        std::memcpy(r->start, points, 24);
        // Index 6 is the third point; the tangent point in between is left out.
        std::memcpy(r->end, points + 6, 24);
    } else if (type == 9) {
        double points[9];
        ok = inqptj(&s, &layer, points, &r->radius1, &r->radius2, &pen, display, &has, &error);
        std::memcpy(r->start, points, 24);
        // The second point of a type 9 item follows its first directly. The last three numbers are
        // an axis direction, which VPI_meshPipes uses.
        std::memcpy(r->end, points + 3, 24);
    }
    r->colour = pen_colour(pen);
    return ok && !error;
}

// An instance of 0 counts as not read even when no error was reported, so a status of 0 promises a
// usable instance number.
void VPI_readUfo(const char *name, int *instance, int *status) {
    const int temporary = 1;
    int error = 0;
    *instance = 0;
    coread(name, &temporary, instance, &error);
    *status = error || !*instance ? 1 : 0;
}

void VPI_killUfoInstance(const int *instance, int *status) {
    int error = 0;
    cokill(instance, &error);
    *status = error;
}

// For type 9 the item pointer is not used: the data come through the selector, so the item must be
// the current one. The other types are built from the pointer itself.
void VPI_meshPipes(void *item, int n1, int n2, int *instance, int *status) {
    const int whole = 0;
    int error = 0;
    *instance = 0;
    if (std::abs(traversal().current_type) == 9) {
        // A tee is the solid the display shows of it: a cylinder of its
        // second size as radius along its main axis, as long as wide.
        const int s = selector();
        int layer = 0, pen = 0, has = 0, display[2];
        double points[9], size1 = 0, r = 0;
        if (inqptj(&s, &layer, points, &size1, &r, &pen, display, &has, &error) && !error) {
            double a[3], b[3];
            // The ends lie one radius to either side of the first point along the axis. With the
            // point at the origin, the axis along z and r = 50, the cylinder runs from z = -50 to
            // z = 50, 100 long and 100 wide.
            for (int k = 0; k < 3; ++k) {
                a[k] = points[k] - points[6 + k] * r;
                b[k] = points[k] + points[6 + k] * r;
            }
            // Reached only after a successful inquiry. Otherwise the instance stays 0, and the
            // status below becomes 1.
            MAKCYL(a, b, &r, &n1, instance, &error);
        }
        *status = error || !*instance ? 1 : 0;
        return;
    }
    boopip(static_cast<const ItemRecord *>(item), &n1, &n2, &whole, instance, nullptr, &error);
    *status = error || !*instance ? 1 : 0;
}

// Must be called before the loops and points of a solid are asked for, since the two calls below
// take no instance and go on from the walk started here.
void VPI_initUfoInformation(const int *instance, const double origin[3], const int *scale_flag,
                            const double scale[3], const int *rotation_flag, const double matrix[9], int *status) {
    // Mode 0: model coordinates; no culling, silhouettes or normals.
    const int mode = 0, face = 0, switches[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // The walk wants a flag for the shift as it does for scale and rotation. It is derived here:
    // an origin of exactly 0, 0, 0 means no shift.
    const int translate = origin[0] != 0.0 || origin[1] != 0.0 || origin[2] != 0.0;
    // The call requires a view matrix and an eye point, so the identity and the origin are passed.
    const double view[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, eye[3] = {0, 0, 0};
    int count = 0, error = 0;
    exinit(instance, &mode, switches, &face, &translate, origin, scale_flag, scale, rotation_flag, matrix, view, eye,
           &count, &error);
    *status = error;
}

// Moves to the next loop. Its normal and hole flag are dropped, as the caller learns from next
// what kind of loop follows.
void VPI_getNextLoopInUfo(int *next, int *status) {
    int word = 0, hole = 0, error = 0;
    double normal[3];
    *next = 0;
    exnxlo(&word, normal, &hole, next, &error);
    *status = error;
}

// Gives one point per call, the one belonging to the edge just reached. More is cleared first so
// that it has a value even if the step does not set it.
void VPI_getNextEdgeInLoopInUfo(double point[3], int *more, int *status) {
    int edge = 0, v1 = 0, v2 = 0, visible = 0, error = 0;
    double normal[3];
    *more = 0;
    exnxed(&edge, &v1, &v2, point, normal, &visible, more, &error);
    *status = error;
}

// Reads the submodel's placement and file name, loads the file with that placement and starts the
// second walk. Only when items follow is the state switched to the submodel; with a result of 0
// the queries still refer to the outer item.
int VPI_beginSubmodel(int *colour) {
    Traversal &t = traversal();
    *colour = 0;
    // Taken before in_submodel is set, while the selector still names the outer item by its id.
    const int s = selector();
    int layer = 0, scale_flag = 0, axes_flag = 0, solid_id = 0, pen = 0, integer = 0, flag = 0, length = 0, has = 0,
        error = 0, display[2];
    double origin[3], scale[3], axes[9], box[6];
    std::vector<char> name = name_room(s);
    if (!inqmuf(&s, &layer, origin, &scale_flag, scale, &axes_flag, axes, box, &solid_id, &pen, &integer, &flag,
                name.data(), &length, display, &has, &error))
        return 0;
    // Submodels nested in the file are expanded in their place.
    const int own_layers = 0, flags = 1;
    int count = 0;
    if (!submodel_load_aux_ref(origin, scale, axes, &own_layers, &scale_flag, &axes_flag, &flags, &length,
                               name.data(), &count, &error) ||
        !count)
        return 0;
    const int slot = kSubmodelSlot, kind = 12, zero = 0;
    // Cleared so that a walk that does not start leaves nothing to continue.
    t.submodel_more = 0;
    travin(&slot, &kind, &zero, &zero, nullptr, &zero, &t.submodel_more, &error);
    if (error || !t.submodel_more) return 0;
    *colour = pen > 0 ? pen_colour(pen) : 0;
    // From here on the selector gives the submodel's slot, so the same query functions read the
    // loaded items. This lasts until VPI_endSubmodel.
    t.in_submodel = true;
    return 1;
}

// Counterpart of VPI_getNextItem on the second slot, with the same layer mask. Without a submodel
// begun it returns 0 at once.
int VPI_nextSubmodelItem(void **item, int *type) {
    Traversal &t = traversal();
    while (t.in_submodel && t.submodel_more) {
        const int slot = kSubmodelSlot;
        int id = 0, layer = 0, joined = 0, continues = 0, named = 0, error = 0;
        ItemRecord *record = nullptr;
        travnx(&slot, &id, &record, type, &layer, &joined, &continues, &named, &t.submodel_more, &error);
        if (error) break;
        if (!layer_shown(layer)) continue;
        // Queries such as VPI_inqInfNum and VPI_queryPipe choose their inquiry by this type. The
        // id is left alone, since it still names the outer item.
        t.current_type = *type;
        *item = record;
        return 1;
    }
    // Keeps later calls at 0 after the end or an error.
    t.submodel_more = 0;
    return 0;
}

// The outer item's id was never overwritten, so clearing the flag is enough for the selector to
// name it again. Item pointers from VPI_nextSubmodelItem must not be used after this call, as the
// loaded chain is given up.
void VPI_endSubmodel() {
    Traversal &t = traversal();
    t.in_submodel = false;
    t.submodel_more = 0;
    aux_chain_release_ref();
}

void VPI_initGetNextLight() { traversal().next_light = 1; }

// Tries the numbers 1 to 8 and passes over those for which the inquiry gives nothing, so a gap
// does not end the walk. VPI_initGetNextLight starts it again.
int VPI_getNextLight(int *id) {
    Traversal &t = traversal();
    while (t.next_light <= 8) {
        // Counted up before the inquiry, so a number that gives no light is not tried again.
        const int n = t.next_light++;
        int on, kind;
        double c[3], p[3], d[3], i, e, a;
        // Only whether the light exists matters here; its values are read again by
        // VPI_queryLightSource.
        if (inq_light_ref(&n, &on, &kind, c, p, d, &i, &e, &a)) {
            *id = n;
            return 1;
        }
    }
    return 0;
}

int VPI_queryLightSource(const int *id, VpiLightRecord *r) {
    // Cleared first, so the spare fields are zero and the record has defined contents even when
    // the inquiry fails.
    std::memset(r, 0, sizeof *r);
    int on = 0, kind = 0;
    double colour[3], position[3], direction[3], intensity, exponent, cutoff;
    if (!inq_light_ref(id, &on, &kind, colour, position, direction, &intensity, &exponent, &cutoff)) return 0;
    static const int kinds[5] = {1, 4, 2, 5, 3};  // ambient, point, directional, spot, camera
    r->on = on;
    // The program's kind is an index into the table, so its kind 3, a spot, becomes 5. A kind
    // outside 0 to 4 gives 0, which the interface does not use for any light.
    r->kind = kind >= 0 && kind <= 4 ? kinds[kind] : 0;
    for (int k = 0; k < 3; ++k) {
        // The program gives colours in percent and the record holds fractions: 50 becomes 0.5.
        r->colour[k] = colour[k] / 100.0;
        r->position[k] = position[k];
        // A directional light points from its position along its direction;
        // a spot light's second vector is its direction.
        r->second[k] = r->kind == 2 ? position[k] + direction[k] : direction[k];
    }
    r->intensity = intensity;
    // The record has only a whole number for this, so a fraction is cut off: 2.7 becomes 2.
    r->drop_off_rate = int(exponent);
    r->cut_off_angle = cutoff;
    return 1;
}

// The materials of the colours: each colour is lit in its own colour of
// the program's colour table (diffuse, a medium shininess), opaque. A
// colour the table lacks has no state, and the node takes the grey default.
void VPI_getState(const int *colour, int *word1, int *rendering_kind, int *word2, int *transparency_mode, int *word3,
                  int *no_state) {
    *word1 = *word2 = *word3 = 0;
    *transparency_mode = 0;
    double rgb[3];
    int status = 0;
    // Only the status counts here; the colour itself is read by VPI_queryMaterialSampleColour.
    get_colour_rgb(colour, rgb, &status);
    *rendering_kind = status == 0 ? kLitRendering : 0;
    *no_state = status == 0 ? 0 : 1;
}

int VPI_queryMaterialSampleColour(const int *colour, double rgb[3]) {
    double percent[3];
    int status = 0;
    get_colour_rgb(colour, percent, &status);
    // Percent to fractions. A colour missing from the table gives white together with a result of
    // 0, so the values are defined even if the caller ignores the result.
    for (int k = 0; k < 3; ++k) rgb[k] = status == 0 ? percent[k] / 100.0 : 1.0;
    return status == 0 ? 1 : 0;
}

// Reports data as present for each colour, with all 15 values zero.
int VPI_queryMaterialReflectance(const int *, double values[15]) {
    for (int k = 0; k < 15; ++k) values[k] = 0.0;
    return 1;
}

// Reports no transparency data, in line with the mode 0 from VPI_getState. The outputs are still
// set, so a caller that reads them gets zeros.
int VPI_queryMaterialTransparency(const int *, double rgb[3], double *a, int *wa, double *b, int *wb, double *c,
                                  int *wc) {
    rgb[0] = rgb[1] = rgb[2] = 0.0;
    *a = *b = *c = 0.0;
    *wa = *wb = *wc = 0;
    return 0;
}

// The buffer has exactly four characters, so a code that fills it has no closing zero and must not
// be read as a C string.
void VPI_getUnit(char code[4]) { give_unit_name(code); }

void VPI_getApproximation(int *segments) { give_approximation(segments); }

void VPI_splitLineStyle(const int *pen_word, int *colour, int *dash, int *thickness) {
    splpen(pen_word, colour, dash, thickness);
}

void VPI_triangulate(double (*vertices)[3], int count, int *colours, int *dashes, int *thicknesses, int *index,
                     int *triangles) {
    triangIt(vertices, count, colours, dashes, thicknesses, index, triangles);
}

// The faceter is there when the program has installed the hook. VPI_getBodyTriangles tests the
// hook again and does not depend on this call.
int VPI_initBodyFaceter() { return model_service_hooks().face_triangles ? 1 : 0; }
// Nothing to undo: starting only looks at the hook and sets nothing up.
void VPI_terminateBodyFaceter() {}

int VPI_getBodyTriangles(void *item, int *colour, int *count, const double **corners) {
    // Static so that the pointer handed out stays valid after the return. The next call refills
    // it, so a caller that needs the corners longer must copy them.
    static std::vector<double> placed;
    *count = 0;
    *corners = nullptr;
    const ItemRecord *record = static_cast<const ItemRecord *>(item);
    ModelServiceHooks &h = model_service_hooks();
    // The item's transform has to be set before the corners are placed below, because the placing
    // call gets only a point and no item.
    if (!record || !h.face_triangles || !set_item_transform_from(record)) return 0;
    // The hook delivers normals as well; they are not passed on.
    std::vector<double> normals;
    placed.clear();
    if (!h.face_triangles(item_int(record, shape_layout::body_shape_id), &placed, &normals)) return 0;
    // Every three numbers are one point and are moved to the item's place where they stand. Nine
    // numbers make a triangle, so 36 give a count of 4.
    for (size_t k = 0; k + 2 < placed.size(); k += 3) transform_by_item_placement(&placed[k]);
    *colour = pen_colour(item_int(record, shape_layout::body_pen));
    *count = int(placed.size() / 9);
    *corners = placed.data();
    // A shape that was found but has no triangles is reported like an item without a shape.
    return *count > 0 ? 1 : 0;
}

}  // extern "C"

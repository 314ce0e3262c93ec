// Solid objects as UFO nodes: a solid instance walked face by face, and the
// solid a pipe, bend or dished end is meshed into. A face with holes goes
// out as one point list, each hole joined to the outer loop by a bridge
// whose points carry the colour -1, which the triangulation takes as the
// way into and out of the hole.
#include <cmath>
#include <vector>

#include "plugins/vrml/vpi/vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

// The points of one face with their colours, dashes and thicknesses; it
// grows with the face (no face of a solid is cut short).
struct FacePoints {
    std::vector<double> xyz;
    std::vector<int> colours;
    void clear() {
        xyz.clear();
        colours.clear();
    }
    void add(const double p[3], int colour) {
        xyz.insert(xyz.end(), p, p + 3);
        colours.push_back(colour);
    }
    void add_again(size_t k, int colour) {
        const double p[3] = {xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]};
        add(p, colour);
    }
    size_t size() const { return colours.size(); }
    void write() const {
        if (size() <= 2) return;
        const std::vector<int> zeros(size(), 0);
        vrml_write_face_geometry(int(size()), reinterpret_cast<const double(*)[3]>(xyz.data()), colours.data(),
                                 zeros.data(), zeros.data());
    }
};

// Appends the points of the loop the walk is at; false when the walk failed.
bool read_loop(FacePoints *face) {
    int more = 1, status = 0;
    while (more) {
        double p[3];
        VPI_getNextEdgeInLoopInUfo(p, &more, &status);
        if (status) return false;
        face->add(p, 1);
    }
    return true;
}

constexpr int kStraightPipe = 4, kDishedEnd = 7, kBend = 8;

}  // namespace

void vrml_ufo_faces() {
    FacePoints face;
    int next = 1, status = 0;
    while (next) {
        face.clear();
        VPI_getNextLoopInUfo(&next, &status);
        if (status || !read_loop(&face)) return;
        if (next == 2) {
            // Holes: from the outer loop's last point into each hole and
            // back to that point.
            if (face.size() == 0) return;
            const size_t last = face.size() - 1;
            face.colours[last] = -1;
            while (next == 2) {
                VPI_getNextLoopInUfo(&next, &status);
                if (status) return;
                const size_t first = face.size();
                if (!read_loop(&face)) return;
                if (face.size() == first) continue;
                face.add_again(first, -1);
                face.add_again(last, next == 2 ? -1 : 1);
            }
        }
        face.write();
    }
}

void vrml_ufo_node() {
    std::vector<char> name(kVpiNameRoom + 1, 0);
    VpiUfoRecord r{};
    r.name = name.data();
    if (!VPI_queryUfo(&r)) return;
    vrml_begin_node("UFO", r.colour);
    vrml_solid_begin();
    int instance = r.instance, status = 0;
    const bool temporary = instance <= 100;
    if (temporary) {
        VPI_readUfo(r.name, &instance, &status);
        if (status) VPI_sendMessage("** ERROR creating a temporary instance for the Ufo.");
    }
    if (!status) {
        VPI_initUfoInformation(&instance, r.origin, &r.scale_flag, r.scale, &r.rotation_flag, r.matrix, &status);
        if (!status) vrml_ufo_faces();
        if (temporary) VPI_killUfoInstance(&instance, &status);
    }
    vrml_solid_end();
    vrml_end_node("UFO");
}

void vrml_meshed_pipe_node(void *item, int type, bool any_kind_tested) {
    type = type < 0 ? -type : type;
    VpiPipeRecord pipe{};
    if (!VPI_queryPipe(&pipe)) return;
    // A pipe of no length is no solid.
    if ((type == kStraightPipe || any_kind_tested) && vrml_distance(pipe.start, pipe.end) == 0.0) return;
    int n = 0;
    VPI_getApproximation(&n);
    int adjusted = n;
    if (type == kDishedEnd && n >= 16) adjusted = n / 2;
    if (type == kBend && n >= 16) adjusted = n / 4;
    int instance = 0, status = 0;
    VPI_meshPipes(item, adjusted, n, &instance, &status);
    if (status) return;
    vrml_begin_node("UFO", pipe.colour);
    vrml_solid_begin();
    const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int off = 0;
    VPI_initUfoInformation(&instance, origin, &off, scale, &off, matrix, &status);
    if (!status) vrml_ufo_faces();
    VPI_killUfoInstance(&instance, &status);
    vrml_solid_end();
    vrml_end_node("UFO");
}

void vrml_body_node(void *item) {
    int colour = 0, count = 0;
    const double *corners = nullptr;
    if (!VPI_getBodyTriangles(item, &colour, &count, &corners)) {
        VPI_sendMessage("** A body without faces is left out.");
        return;
    }
    vrml_begin_node("BODY", colour);
    vrml_solid_begin();
    vrml_solid_add_triangles(count, corners);
    vrml_solid_end();
    vrml_end_node("BODY");
}

// The faces of one solid node gathered before they are written, so that
// they can be turned to run one way: a face is turned when it runs along
// an edge the same way as a face already met beside it, and a solid whose
// faces then enclose a negative volume has all of them turned. The node
// then says so to the reader (ShapeHints: counter-clockwise, solid), which
// may light one side only and cull the back faces.
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "plugins/vrml/vrml_writer.h"

namespace {

struct Face {
    bool polygon = false;
    std::vector<double> xyz;  // the polygon's points, or three corners per triangle
    bool turned = false;
};

struct Gathering {
    bool on = false;
    std::vector<Face> faces;
};

Gathering &gathering() {
    static Gathering g;
    return g;
}

// A point as a key: the coordinates on a grid far finer than any edge.
using Key = std::pair<std::pair<long long, long long>, long long>;
Key key_of(const double *p) {
    auto q = [](double v) { return std::llround(v * 1e6); };
    return {{q(p[0]), q(p[1])}, q(p[2])};
}

// The triangles of a face, three corners each (a polygon as a fan).
std::vector<const double *> corners_of(const Face &f) {
    std::vector<const double *> c;
    const size_t n = f.xyz.size() / 3;
    if (f.polygon) {
        for (size_t k = 1; k + 1 < n; ++k) {
            c.push_back(&f.xyz[0]);
            c.push_back(&f.xyz[3 * k]);
            c.push_back(&f.xyz[3 * k + 3]);
        }
    } else {
        for (size_t k = 0; k < n; ++k) c.push_back(&f.xyz[3 * k]);
    }
    return c;
}

double signed_volume(const Face &f) {
    const std::vector<const double *> c = corners_of(f);
    double v = 0;
    for (size_t k = 0; k + 2 < c.size(); k += 3) {
        const double *a = c[k], *b = c[k + 1], *d = c[k + 2];
        v += a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
             a[2] * (b[0] * d[1] - b[1] * d[0]);
    }
    return v / 6;
}

struct Use {
    size_t face;
    bool forward;  // runs from the smaller key to the larger
};

void orient(std::vector<Face> &faces) {
    std::map<std::pair<Key, Key>, std::vector<Use>> edges;
    for (size_t f = 0; f < faces.size(); ++f) {
        const std::vector<const double *> c = corners_of(faces[f]);
        for (size_t k = 0; k + 2 < c.size(); k += 3)
            for (int e = 0; e < 3; ++e) {
                const Key a = key_of(c[k + size_t(e)]), b = key_of(c[k + size_t((e + 1) % 3)]);
                if (a == b) continue;
                edges[a < b ? std::make_pair(a, b) : std::make_pair(b, a)].push_back(Use{f, a < b});
            }
    }
    // The faces beside each face, and whether they run the edge alike.
    std::vector<std::vector<std::pair<size_t, bool>>> beside(faces.size());
    for (const auto &e : edges) {
        const std::vector<Use> &uses = e.second;
        for (size_t i = 0; i < uses.size(); ++i)
            for (size_t j = i + 1; j < uses.size(); ++j) {
                if (uses[i].face == uses[j].face) continue;  // inside one face
                const bool alike = uses[i].forward == uses[j].forward;
                beside[uses[i].face].emplace_back(uses[j].face, alike);
                beside[uses[j].face].emplace_back(uses[i].face, alike);
            }
    }
    std::vector<int> met(faces.size(), 0);
    for (size_t start = 0; start < faces.size(); ++start) {
        if (met[start]) continue;
        std::vector<size_t> part{start}, queue{start};
        met[start] = 1;
        while (!queue.empty()) {
            const size_t f = queue.back();
            queue.pop_back();
            for (const auto &b : beside[f]) {
                if (met[b.first]) continue;
                met[b.first] = 1;
                faces[b.first].turned = faces[f].turned != b.second;
                part.push_back(b.first);
                queue.push_back(b.first);
            }
        }
        double volume = 0;
        for (size_t f : part) volume += faces[f].turned ? -signed_volume(faces[f]) : signed_volume(faces[f]);
        if (volume < 0)
            for (size_t f : part) faces[f].turned = !faces[f].turned;
    }
}

void write(const Face &f) {
    const size_t n = f.xyz.size() / 3;
    std::vector<double> p = f.xyz;
    if (f.turned) {
        if (f.polygon) {
            for (size_t k = 0; k < n / 2; ++k)
                for (int c = 0; c < 3; ++c) std::swap(p[3 * k + size_t(c)], p[3 * (n - 1 - k) + size_t(c)]);
        } else {
            for (size_t k = 0; k + 2 < n; k += 3)
                for (int c = 0; c < 3; ++c) std::swap(p[3 * (k + 1) + size_t(c)], p[3 * (k + 2) + size_t(c)]);
        }
    }
    if (f.polygon) vrml_write_polygon(int(n), reinterpret_cast<const double(*)[3]>(p.data()));
    else vrml_write_triangles(int(n / 3), p.data());
}

}  // namespace

void vrml_solid_begin() {
    gathering().on = true;
    gathering().faces.clear();
}

bool vrml_solid_gathering() { return gathering().on; }

void vrml_solid_add_polygon(int count, const double (*vertices)[3]) {
    Face f;
    f.polygon = true;
    f.xyz.assign(vertices[0], vertices[0] + 3 * size_t(count));
    gathering().faces.push_back(std::move(f));
}

void vrml_solid_add_triangles(int count, const double *corners) {
    Face f;
    f.xyz.assign(corners, corners + 9 * size_t(count));
    gathering().faces.push_back(std::move(f));
}

void vrml_solid_end() {
    Gathering &g = gathering();
    g.on = false;
    orient(g.faces);
    vrml_line("\tShapeHints { ");
    vrml_line("\t\tvertexOrdering COUNTERCLOCKWISE ");
    vrml_line("\t\tshapeType SOLID ");
    vrml_line("\t\tfaceType UNKNOWN_FACE_TYPE ");
    vrml_line("\t} ");
    for (const Face &f : g.faces) write(f);
    g.faces.clear();
}

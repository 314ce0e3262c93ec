// The ACIS text writer. The topology is gathered first (every entity gets
// its record number), then each record is written with the numbers of the
// records it refers to, so that rings of coedges and partners resolve.
#include "exchange/shape/items/sat_writer.h"

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"

namespace {

// Turns an Open CASCADE shape into flat vectors of entities linked by index, with -1 for no link,
// and prints them as text records. Gather walks the solids, then the shells and faces outside
// them; a face keeps its analytic surface and boundary curves or is replaced by the triangles of
// its mesh. sat_text finishes that walk before printing, because the first number of each block
// depends on the sizes of the vectors before it. SatWriter wraps this for callers: SelectNorm has
// to accept the norm and TransferShape supply the shape before WriteFile.
struct Vertex {
    gp_Pnt point;
    int edge = -1;
};
// The curve runs from v1 at parameter t1 to v2 at t2. coedge is the first use made of the edge and
// the entry to its partner ring.
struct Edge {
    int v1 = -1, v2 = -1;
    double t1 = 0, t2 = 0;
    int coedge = -1;
    std::string curve;  // the curve record's type and data
};
// One use of an edge by one loop. forward tells whether the loop runs from the edge's v1 to its
// v2; partner stays -1 while the edge has a single use.
struct Coedge {
    int next = -1, prev = -1, partner = -1, edge = -1, loop = -1;
    bool forward = true;
};
// next chains the loops of one face. coedge stays -1 when the wire gave no coedges.
struct Loop {
    int next = -1, coedge = -1, face = -1;
};
// surface holds the record type, a space and the data; sat_text splits it at that first space.
// forward is false when the face looks against the surface normal.
struct Face {
    int next = -1, loop = -1, shell = -1;
    bool forward = true;
    std::string surface;
};
struct Shell {
    int next = -1, face = -1, lump = -1;
};
struct Lump {
    int next = -1, shell = -1;
};

// Magnitudes below 1e-15 become a plain 0, which removes rounding noise such as 6e-17 in
// directions and also the sign of -0. Other values get 15 significant digits, so 1/3 prints as
// 0.333333333333333.
std::string num(double v) {
    if (std::fabs(v) < 1e-15) v = 0;
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}
std::string xyz(const gp_XYZ &p) { return num(p.X()) + " " + num(p.Y()) + " " + num(p.Z()); }

// Links are indices because the vectors grow during the walk and pointers into them would not
// survive. Each new_ method appends an entry and hooks it to its parent, so parents must be
// created before their children.
class Gather {
public:
    std::vector<Vertex> vertices;
    std::vector<Edge> edges;
    std::vector<Coedge> coedges;
    std::vector<Loop> loops;
    std::vector<Face> faces;
    std::vector<Shell> shells;
    std::vector<Lump> lumps;
    SatWriteResult result;

    // Each solid becomes a lump with its shells. Whatever lies outside solids shares one further
    // lump, and the loose faces share one shell in it: two solids and three loose faces give three
    // lumps.
    void shape(const TopoDS_Shape &shape) {
        for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next()) {
            const int lump = new_lump();
            for (TopExp_Explorer sh(s.Current(), TopAbs_SHELL); sh.More(); sh.Next()) shell(sh.Current(), lump);
        }
        // The third explorer argument skips shells inside solids and faces inside shells, which
        // would otherwise be written twice. Collecting them first means the extra lump is made
        // only if something goes in it.
        std::vector<TopoDS_Shape> free_shells, free_faces;
        for (TopExp_Explorer sh(shape, TopAbs_SHELL, TopAbs_SOLID); sh.More(); sh.Next())
            free_shells.push_back(sh.Current());
        for (TopExp_Explorer f(shape, TopAbs_FACE, TopAbs_SHELL); f.More(); f.Next()) free_faces.push_back(f.Current());
        if (!free_shells.empty() || !free_faces.empty()) {
            const int lump = new_lump();
            for (const TopoDS_Shape &s : free_shells) shell(s, lump);
            if (!free_faces.empty()) {
                const int s = new_shell(lump);
                for (const TopoDS_Shape &f : free_faces) face(TopoDS::Face(f), s);
            }
        }
        // Edges that belong to no face are counted for the caller but get no record.
        for (TopExp_Explorer e(shape, TopAbs_EDGE, TopAbs_FACE); e.More(); e.Next()) ++result.free_edges;
    }

private:
    // The maps ignore orientation, so an edge met reversed from a second face is found again.
    // Their indices start at 1, hence the k - 1 lookups. The vectors translate them to positions
    // in edges and vertices, which differ once facets() has added entries that bypass the maps.
    TopTools_IndexedMapOfShape edge_map_, vertex_map_;
    std::vector<int> edge_of_map_, vertex_of_map_;
    std::vector<int> coedges_of_edge_last_;  // the last coedge met per edge (partner ring)

    int new_lump() {
        Lump l;
        // The size before the push is the index the new lump is about to get.
        if (!lumps.empty()) lumps.back().next = int(lumps.size());
        lumps.push_back(l);
        return int(lumps.size()) - 1;
    }
    int new_shell(int lump) {
        Shell s;
        s.lump = lump;
        const int index = int(shells.size());
        if (lumps[lump].shell < 0) {
            lumps[lump].shell = index;
        } else {
            // Goes to the end of this lump's own chain, since the last shell in the vector may
            // belong to another lump. Appending there keeps the order of the walk.
            int k = lumps[lump].shell;
            while (shells[k].next >= 0) k = shells[k].next;
            shells[k].next = index;
        }
        shells.push_back(s);
        return index;
    }
    void shell(const TopoDS_Shape &shape, int lump) {
        const int s = new_shell(lump);
        // Current() carries the orientation of the shell combined with that of the face, and
        // face() relies on it.
        for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) face(TopoDS::Face(f.Current()), s);
    }
    int new_face(int shell, const std::string &surface, bool forward) {
        Face f;
        f.shell = shell;
        f.surface = surface;
        f.forward = forward;
        const int index = int(faces.size());
        if (shells[shell].face < 0) {
            shells[shell].face = index;
        } else {
            int k = shells[shell].face;
            while (faces[k].next >= 0) k = faces[k].next;
            faces[k].next = index;
        }
        faces.push_back(f);
        return index;
    }
    int new_loop(int face) {
        Loop l;
        l.face = face;
        const int index = int(loops.size());
        if (faces[face].loop < 0) {
            faces[face].loop = index;
        } else {
            int k = faces[face].loop;
            while (loops[k].next >= 0) k = loops[k].next;
            loops[k].next = index;
        }
        loops.push_back(l);
        return index;
    }
    // Closes the ring of coedges of a loop.
    void close_loop(int loop, const std::vector<int> &ring) {
        // A wire with only degenerate edges leaves the loop without a coedge, written as $-1.
        if (ring.empty()) return;
        loops[loop].coedge = ring.front();
        for (size_t k = 0; k < ring.size(); ++k) {
            coedges[ring[k]].next = ring[(k + 1) % ring.size()];
            // Adding the size before subtracting keeps the unsigned index from wrapping at k = 0:
            // with three coedges, (0 + 3 - 1) % 3 is 2, the last one. A single coedge becomes its
            // own next and prev.
            coedges[ring[k]].prev = ring[(k + ring.size() - 1) % ring.size()];
        }
    }
    int new_coedge(int edge, int loop, bool forward) {
        Coedge c;
        c.edge = edge;
        c.loop = loop;
        c.forward = forward;
        const int index = int(coedges.size());
        coedges.push_back(c);
        // The coedges of an edge form a ring through their partner links.
        Edge &e = edges[edge];
        if (e.coedge < 0) {
            e.coedge = index;
            coedges[index].partner = -1;
        } else {
            const int first = e.coedge;
            // The second use of an edge closes a ring of two: each coedge names the other.
            if (coedges[first].partner < 0) {
                coedges[first].partner = index;
                coedges[index].partner = first;
            } else {
                // Further uses go in right after the first. With coedges 4 and 9 paired, adding 12
                // gives 4 to 12, 12 to 9 and 9 back to 4.
                coedges[index].partner = coedges[first].partner;
                coedges[first].partner = index;
            }
        }
        return index;
    }
    // Makes a new vertex even where one exists at the same position; sharing is left to the
    // callers, vertex() by shape and facets() by mesh node.
    int vertex_at(const gp_Pnt &p) {
        vertices.push_back(Vertex{p, -1});
        return int(vertices.size()) - 1;
    }
    int vertex(const TopoDS_Vertex &v) {
        const int k = vertex_map_.Add(v);
        // Add returns the old index for a known vertex, so an index beyond the vector's size means
        // this one is new. Map and vector must grow together for this test to hold.
        if (k > int(vertex_of_map_.size())) vertex_of_map_.push_back(vertex_at(BRep_Tool::Pnt(v)));
        return vertex_of_map_[k - 1];
    }
    int new_edge(int v1, int v2, double t1, double t2, const std::string &curve) {
        Edge e;
        e.v1 = v1;
        e.v2 = v2;
        e.t1 = t1;
        e.t2 = t2;
        e.curve = curve;
        edges.push_back(e);
        const int index = int(edges.size()) - 1;
        // A vertex refers to the first edge that used it. On a closed edge v1 equals v2 and the
        // second test does nothing.
        if (vertices[v1].edge < 0) vertices[v1].edge = index;
        if (vertices[v2].edge < 0) vertices[v2].edge = index;
        return index;
    }
    // The record text of an edge's curve; empty when it is not a line, a
    // circle or an ellipse.
    static std::string curve_text(const BRepAdaptor_Curve &c) {
        switch (c.GetType()) {
            case GeomAbs_Line: {
                const gp_Lin l = c.Line();
                return "straight-curve " + xyz(l.Location().XYZ()) + " " + xyz(l.Direction().XYZ()) + " I I";
            }
            case GeomAbs_Circle: {
                // A circle is written as an ellipse of ratio 1. The radius is the length of the
                // major axis vector: radius 5 along X gives "5 0 0".
                const gp_Circ k = c.Circle();
                return "ellipse-curve " + xyz(k.Location().XYZ()) + " " + xyz(k.Axis().Direction().XYZ()) + " " +
                       xyz(k.XAxis().Direction().XYZ() * k.Radius()) + " 1 I I";
            }
            case GeomAbs_Ellipse: {
                // The minor radius is stored only as a ratio: radii 10 and 4 along X give "10 0 0
                // 0.4".
                const gp_Elips k = c.Ellipse();
                return "ellipse-curve " + xyz(k.Location().XYZ()) + " " + xyz(k.Axis().Direction().XYZ()) + " " +
                       xyz(k.XAxis().Direction().XYZ() * k.MajorRadius()) + " " +
                       num(k.MinorRadius() / k.MajorRadius()) + " I I";
            }
            // The empty text makes exact() refuse the face, which sends it to facets().
            default: return std::string();
        }
    }
    // Called only for edges of faces that exact() accepted, so the curve text is never empty here.
    int edge(const TopoDS_Edge &given) {
        const int k = edge_map_.Add(given);
        if (k <= int(edge_of_map_.size())) return edge_of_map_[k - 1];
        // The edge is stored forward whichever way the first face uses it, so v1 belongs to the
        // first parameter. The direction of each use is kept in its coedge.
        const TopoDS_Edge e = TopoDS::Edge(given.Oriented(TopAbs_FORWARD));
        TopoDS_Vertex a, b;
        TopExp::Vertices(e, a, b);
        BRepAdaptor_Curve c(e);
        const int index = new_edge(vertex(a), vertex(b), c.FirstParameter(), c.LastParameter(), curve_text(c));
        edge_of_map_.push_back(index);
        return index;
    }
    static std::string surface_text(const BRepAdaptor_Surface &s) {
        switch (s.GetType()) {
            case GeomAbs_Plane: {
                const gp_Pln p = s.Plane();
                return "plane-surface " + xyz(p.Location().XYZ()) + " " + xyz(p.Axis().Direction().XYZ()) + " " +
                       xyz(p.XAxis().Direction().XYZ()) + " forward_v I I I I";
            }
            case GeomAbs_Cylinder: {
                const gp_Cylinder c = s.Cylinder();
                // A cylinder is a cone with half-angle zero: the fixed "0 1" stands where the cone
                // case below writes sine and cosine. The radius appears twice, as the axis
                // vector's length and as a number.
                const double r = c.Radius();
                return "cone-surface " + xyz(c.Location().XYZ()) + " " + xyz(c.Axis().Direction().XYZ()) + " " +
                       xyz(c.XAxis().Direction().XYZ() * r) + " 1 I I 0 1 " + num(r) + " forward I I I I";
            }
            case GeomAbs_Cone: {
                const gp_Cone c = s.Cone();
                // The radius is the one at the cone's location. A half-angle of 30 degrees writes
                // 0.5 and 0.866025403784439.
                const double r = c.RefRadius(), a = c.SemiAngle();
                return "cone-surface " + xyz(c.Location().XYZ()) + " " + xyz(c.Axis().Direction().XYZ()) + " " +
                       xyz(c.XAxis().Direction().XYZ() * r) + " 1 I I " + num(std::sin(a)) + " " +
                       num(std::cos(a)) + " " + num(r) + " forward I I I I";
            }
            case GeomAbs_Sphere: {
                const gp_Sphere k = s.Sphere();
                return "sphere-surface " + xyz(k.Location().XYZ()) + " " + num(k.Radius()) + " " +
                       xyz(k.XAxis().Direction().XYZ()) + " " + xyz(k.Position().Direction().XYZ()) +
                       " forward_v I I I I";
            }
            case GeomAbs_Torus: {
                const gp_Torus t = s.Torus();
                return "torus-surface " + xyz(t.Location().XYZ()) + " " + xyz(t.Axis().Direction().XYZ()) + " " +
                       num(t.MajorRadius()) + " " + num(t.MinorRadius()) + " " + xyz(t.XAxis().Direction().XYZ()) +
                       " forward_v I I I I";
            }
            default: return std::string();
        }
    }
    // Exact when the surface is one of the five kinds and every edge that
    // is not degenerate is a line, a circle or an ellipse.
    static bool exact(const TopoDS_Face &f, std::string *surface) {
        *surface = surface_text(BRepAdaptor_Surface(f, Standard_True));
        // The type of surface is tested first, so the edges are looked at only when the surface
        // itself can be written.
        if (surface->empty()) return false;
        for (TopExp_Explorer e(f, TopAbs_EDGE); e.More(); e.Next()) {
            const TopoDS_Edge &edge = TopoDS::Edge(e.Current());
            if (BRep_Tool::Degenerated(edge)) continue;
            // One other curve is enough to refuse the whole face: a plane with a single spline
            // edge is faceted.
            if (curve_text(BRepAdaptor_Curve(edge)).empty()) return false;
        }
        return true;
    }
    // Both counters count faces of the input, not records: a spline face meshed into 40 triangles
    // adds one to faces and one to faceted, but up to 40 face records.
    void face(const TopoDS_Face &f, int shell) {
        ++result.faces;
        std::string surface;
        if (!exact(f, &surface)) {
            ++result.faceted;
            facets(f, shell);
            return;
        }
        // The surface text is never flipped; a reversed face differs only in this flag.
        const int index = new_face(shell, surface, f.Orientation() != TopAbs_REVERSED);
        for (TopExp_Explorer w(f, TopAbs_WIRE); w.More(); w.Next()) {
            const int loop = new_loop(index);
            std::vector<int> ring;
            // The wire explorer yields edges in the order they connect, which close_loop takes as
            // the order of the ring.
            for (BRepTools_WireExplorer e(TopoDS::Wire(w.Current()), f); e.More(); e.Next()) {
                // A degenerate edge, such as the one at a sphere's pole, has no extent in space.
                // Skipping it makes the coedges on either side neighbours.
                if (BRep_Tool::Degenerated(e.Current())) continue;
                // The seam of a cylinder comes up twice in its wire, once each way. edge() returns
                // the same index both times, so its two coedges become partners within one loop.
                ring.push_back(new_coedge(edge(e.Current()), loop, e.Orientation() == TopAbs_FORWARD));
            }
            close_loop(loop, ring);
        }
    }
    // The triangles of the face's mesh, each a planar face; the triangles
    // of one face share their edges and vertices.
    void facets(const TopoDS_Face &f, int shell) {
        // The deflection of 0.01 is absolute, in model units, and the angle of 0.5 is in radians.
        // The mesher stores the triangulation in the face itself, so the caller's shape gains a
        // mesh.
        BRepMesh_IncrementalMesh mesher(f, 0.01, Standard_False, 0.5);
        TopLoc_Location location;
        Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(f, location);
        // Without a mesh the face gets no record, though it is already counted as faceted.
        if (mesh.IsNull()) return;
        // Both maps live for one face only. Faceted faces therefore share no edges or vertices
        // with their neighbours, and their border edges have no partner there.
        std::map<int, int> nodes;
        std::map<std::pair<int, int>, int> sides;
        auto node = [&](int n) {
            auto found = nodes.find(n);
            if (found != nodes.end()) return found->second;
            // Mesh nodes are stored in the face's local frame; the location brings them into the
            // coordinates of the shape.
            const int v = vertex_at(mesh->Node(n).Transformed(location.Transformation()));
            nodes[n] = v;
            return v;
        };
        for (int t = 1; t <= mesh->NbTriangles(); ++t) {
            int n[3];
            mesh->Triangle(t).Get(n[0], n[1], n[2]);
            // Swapping two corners turns the winding, so the normal computed below already follows
            // the face's orientation and each triangle is written as forward.
            if (f.Orientation() == TopAbs_REVERSED) std::swap(n[1], n[2]);
            // The points are copied, not referenced, because a later node() call may reallocate
            // vertices.
            const gp_Pnt p0 = vertices[node(n[0])].point, p1 = vertices[node(n[1])].point,
                         p2 = vertices[node(n[2])].point;
            const gp_Vec normal = gp_Vec(p0, p1).Crossed(gp_Vec(p0, p2));
            const gp_Vec side(p0, p1);
            // Normalizing a zero vector raises an exception, so slivers are dropped. A usable
            // cross product also rules out zero length for the other two sides, which are
            // normalized further down.
            if (normal.Magnitude() < 1e-12 || side.Magnitude() < 1e-12) continue;
            const std::string plane = "plane-surface " + xyz(p0.XYZ()) + " " + xyz(normal.Normalized().XYZ()) + " " +
                                      xyz(side.Normalized().XYZ()) + " forward_v I I I I";
            const int index = new_face(shell, plane, true);
            const int loop = new_loop(index);
            std::vector<int> ring;
            for (int k = 0; k < 3; ++k) {
                const int a = n[k], b = n[(k + 1) % 3];
                // Ordering the pair lets both triangles at a side find the same edge: 7 to 3 and 3
                // to 7 both give (3, 7).
                const std::pair<int, int> key(std::min(a, b), std::max(a, b));
                auto found = sides.find(key);
                int e = 0;
                if (found == sides.end()) {
                    const gp_Pnt pa = vertices[node(a)].point, pb = vertices[node(b)].point;
                    const gp_Vec d(pa, pb);
                    // The direction has unit length, so the parameter is the distance from a: a
                    // side of length 2.5 runs from 0 to 2.5.
                    e = new_edge(node(a), node(b), 0, d.Magnitude(),
                                 "straight-curve " + xyz(pa.XYZ()) + " " + xyz(d.Normalized().XYZ()) + " I I");
                    sides[key] = e;
                } else {
                    e = found->second;
                }
                // The triangle that created the edge uses it forward. A neighbour with the same
                // winding runs it from b to a and gets a reversed coedge.
                ring.push_back(new_coedge(e, loop, edges[e].v1 == node(a)));
            }
            close_loop(loop, ring);
        }
    }
};

// Does not handle -1; links that may be absent go through the at lambda in sat_text.
std::string ref(int index) { return "$" + std::to_string(index); }

}  // namespace

// A null shape still gives a complete text: header, a body without lumps and the end line. Open
// CASCADE exceptions pass through to the caller.
std::string sat_text(const TopoDS_Shape &shape, const std::string &date, SatWriteResult *result) {
    Gather g;
    if (!shape.IsNull()) g.shape(shape);
    // Record numbers: the body, then each kind in a block of its own.
    const int lump0 = 1;
    // A plain box has 1 lump, 1 shell, 6 faces, 6 loops, 24 coedges, 12 edges and 8 vertices. Its
    // blocks start at 1, 2, 3, 9 (surfaces), 15, 21, 45, 57 (curves), 69 and 77 (points).
    const int shell0 = lump0 + int(g.lumps.size());
    const int face0 = shell0 + int(g.shells.size());
    const int surface0 = face0 + int(g.faces.size());
    const int loop0 = surface0 + int(g.faces.size());
    const int coedge0 = loop0 + int(g.loops.size());
    const int edge0 = coedge0 + int(g.coedges.size());
    const int curve0 = edge0 + int(g.edges.size());
    const int vertex0 = curve0 + int(g.edges.size());
    const int point0 = vertex0 + int(g.vertices.size());
    auto at = [](int base, int index) { return index < 0 ? std::string("$-1") : ref(base + index); };
    const std::string head = " $-1 -1 $-1 ";
    std::ostringstream out;
    const char product[] = "velko-occ";
    const char version[] = "ACIS 7.0 NT";
    // Each string is preceded by its length, as in "@11 ACIS 7.0 NT", so it may contain spaces.
    out << "700 0 1 0\n@" << std::strlen(product) << " " << product << " @" << std::strlen(version) << " " << version
        << " @" << date.size() << " " << date << "\n1 9.9999999999999995e-07 1e-10\n";
    // Records do not print their own number; it follows from their position. The loops below must
    // therefore keep the order of the bases above, with the body as record 0, the $0 each lump
    // refers to.
    out << "body" << head << at(lump0, g.lumps.empty() ? -1 : 0) << " $-1 $-1 #\n";
    for (const Lump &l : g.lumps) out << "lump" << head << at(lump0, l.next) << " " << at(shell0, l.shell) << " $0 #\n";
    for (const Shell &s : g.shells)
        out << "shell" << head << at(shell0, s.next) << " $-1 " << at(face0, s.face) << " $-1 " << at(lump0, s.lump)
            << " #\n";
    // There is one surface per face, so face k refers to surface k; edges and curves, and vertices
    // and points, are paired the same way below.
    for (size_t k = 0; k < g.faces.size(); ++k) {
        const Face &f = g.faces[k];
        out << "face" << head << at(face0, f.next) << " " << at(loop0, f.loop) << " " << at(shell0, f.shell)
            << " $-1 " << ref(surface0 + int(k)) << " " << (f.forward ? "forward" : "reversed") << " single #\n";
    }
    // The common fields go between the type and the data, so the text is cut at its first space.
    for (const Face &f : g.faces) out << f.surface.substr(0, f.surface.find(' ')) << head
                                      << f.surface.substr(f.surface.find(' ') + 1) << " #\n";
    for (const Loop &l : g.loops)
        out << "loop" << head << at(loop0, l.next) << " " << at(coedge0, l.coedge) << " " << at(face0, l.face)
            << " #\n";
    for (const Coedge &c : g.coedges)
        out << "coedge" << head << at(coedge0, c.next) << " " << at(coedge0, c.prev) << " " << at(coedge0, c.partner)
            << " " << at(edge0, c.edge) << " " << (c.forward ? "forward" : "reversed") << " " << at(loop0, c.loop)
            << " $-1 #\n";
    // Always forward, since t1 to t2 follows the curve's own direction; only coedges can be
    // reversed.
    for (size_t k = 0; k < g.edges.size(); ++k) {
        const Edge &e = g.edges[k];
        out << "edge" << head << at(vertex0, e.v1) << " " << num(e.t1) << " " << at(vertex0, e.v2) << " "
            << num(e.t2) << " " << at(coedge0, e.coedge) << " " << ref(curve0 + int(k)) << " forward @7 unknown #\n";
    }
    for (const Edge &e : g.edges)
        out << e.curve.substr(0, e.curve.find(' ')) << head << e.curve.substr(e.curve.find(' ') + 1) << " #\n";
    for (size_t k = 0; k < g.vertices.size(); ++k)
        out << "vertex" << head << at(edge0, g.vertices[k].edge) << " " << ref(point0 + int(k)) << " #\n";
    for (const Vertex &v : g.vertices) out << "point" << head << xyz(v.point.XYZ()) << " #\n";
    out << "End-of-ACIS-data\n";
    // Assigned once the text is complete, so an exception leaves the caller's result as it was.
    if (result) *result = g.result;
    return out.str();
}

// The match is exact and case-sensitive. Null or any other name also cancels an earlier selection.
bool SatWriter::SelectNorm(const char *norm) {
    norm_ = norm && std::strcmp(norm, "SAT") == 0;
    return norm_;
}

// Replaces the shape of an earlier call, so one file holds one shape. The copy shares its geometry
// with the caller's shape.
void SatWriter::TransferShape(const TopoDS_Shape &shape) { shape_ = shape; }

int SatWriter::WriteFile(const char *path) {
    if (!norm_ || !path) return 0;
    // Stays empty if the local time cannot be had; the header then carries a length of 0.
    char date[64] = "";
    const time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local)) strftime(date, sizeof date, "%a %b %d %H:%M:%S %Y", &local);
    std::string text;
    // The whole text is built before the file is touched, so a failure in the geometry leaves an
    // existing file unchanged.
    try {
        text = sat_text(shape_, date, &result_);
    } catch (const Standard_Failure &) {
        return 0;
    }
    // By now result_ holds the new counts, even if replacing the file fails and 0 is returned.
    return velko::replace_file_contents(path, text) == kFileDone ? 1 : 0;
}

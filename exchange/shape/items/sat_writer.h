// A writer of ACIS text files (".sat", version 7.0) of our own: one body
// of the faces of a shape, a lump per solid (and one for the faces and
// shells outside solids), with shells, faces, loops, coedges, edges,
// vertices and points. Planes, cylinders, cones, spheres and tori bounded
// by lines, circles and ellipses are written exactly; any other face as
// the planar facets of its triangulation. Edges outside faces have no
// place in a body of faces and are left out.
#pragma once

#include <string>

#include <TopoDS_Shape.hxx>

struct SatWriteResult {
    int faces = 0;          // faces of the shape written
    int faceted = 0;        // of them, written as facets
    int free_edges = 0;     // edges left out
};

// The whole text of the file; the date line is the one given.
std::string sat_text(const TopoDS_Shape &shape, const std::string &date, SatWriteResult *result);

// The work session the file commands' SAT export runs: it takes the
// norm "SAT" only, one shape at most, and writes the file over (through the
// file layer's replacement). WriteFile gives 1 (done) or 0.
class SatWriter {
public:
    bool SelectNorm(const char *norm);
    void TransferShape(const TopoDS_Shape &shape);
    int WriteFile(const char *path);
    const SatWriteResult &result() const { return result_; }

private:
    bool norm_ = false;
    TopoDS_Shape shape_;
    SatWriteResult result_;
};

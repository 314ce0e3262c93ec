// A solid grown section by section, as revolutions and sweeps build it: the
// first section's closed ring of points becomes two faces (the start cap
// and the face everything grows into), each further section is joined to
// the one before by one face per pair of neighbouring points (a point that
// has not moved keeps its vertex and makes no edge), and the face left in
// front is the end cap. Faces get planes from their own boundary, so that
// they point out of the solid whichever way the profile runs.
#pragma once
#include <cstdint>
#include <vector>

#include "commands/solids/point_data.h"

struct SolidDefinition;

// Sets face f's plane to the unit normal of its outer boundary walked in
// its own sense, which points out of the solid. false when the face or its
// boundary cannot be had.
bool face_plane_from_loop(SolidDefinition *def, int32_t f);
// An edge at vertex v with a side whose loop belongs to face f, and that
// side. false when v has no edge on f.
struct BrepEdge;
bool face_corner(const SolidDefinition *def, int32_t v, int32_t f, BrepEdge **edge, int *side);

class SectionSolid {
public:
    // Makes a new instance and its first section; forward is the direction
    // in which the later sections lie. false after a message.
    bool begin(const std::vector<Point3> &points, const double forward[3], int32_t ring_tag);
    // Joins the next section (as many points as the first). Point j moves
    // when it lies more than 0.01 from where it was; its new edge gets
    // edge_tags[j]. The face of points j, j + 1 (j = last: the last and the
    // first) gets face_tags[j]; the new ring edges ring_tag.
    // With diagonals each four-sided face is split into two triangles by
    // an edge (tag 1) from its new second point to its old first point.
    bool step(const std::vector<Point3> &next, const std::vector<int32_t> &edge_tags, int32_t ring_tag,
              const std::vector<int32_t> &face_tags, bool diagonals = false);
    // The two caps' tags (and their planes).
    bool caps(int32_t start_tag, int32_t end_tag);
    // Joins the current section to the first one instead of capping (the
    // two must lie on each other and every point must have moved in each
    // step): the caps go and the ring closes. With diagonals the joining
    // faces are split into triangles as step splits them.
    bool weld(const std::vector<int32_t> &edge_tags, const std::vector<int32_t> &face_tags,
              bool diagonals = false);
    // Kills the instance (after a failure).
    void discard();

    int32_t id = 0;
    int32_t start_face = 0, end_face = 0;

private:
    bool fail();
    bool plane_from_loop(int32_t face, int32_t tag);
    int32_t split(int32_t face, int32_t a, int32_t b, int32_t tag, int32_t marker, int32_t *quad);
    SolidDefinition *def_ = nullptr;
    std::vector<int32_t> vert_, first_;
    std::vector<Point3> at_;
};

// Regions a fillet takes off or fills in, as unions of tetrahedra, and
// whether a segment reaches into one: the checks that nothing of the
// solid lies where material goes or comes.
#pragma once
#include <vector>

struct FilletHalfSpace {
    double n[3];
    double d;  // inside where n . x < d
};
using FilletPiece = std::vector<FilletHalfSpace>;

// The tetrahedron of four points as the half-spaces its faces bound;
// empty when it is flat.
FilletPiece fillet_tetrahedron(const double *a, const double *b, const double *c, const double *d);

// The triangular prism from triangle a0 a1 a2 to triangle b0 b1 b2 (its
// corners paired), as three tetrahedra appended to *pieces.
void fillet_prism_pieces(const double *a0, const double *a1, const double *a2, const double *b0, const double *b1,
                         const double *b2, std::vector<FilletPiece> *pieces);

// Whether some piece of the segment from a to b of more than ten
// tolerances lies inside the piece pulled in by ten tolerances.
bool fillet_segment_enters(const FilletPiece &piece, const double a[3], const double b[3]);

// The tee-junction list of the hidden-line pass and the geometry of tee
// branches: every tee of the model and of the submodels loaded for the
// pass (into auxiliary chain A), their pass stamps (the mark word of each
// tee's block) and the replacement of pipe segments that end at a tee.
//
// Branch length of a tee with point A, vectors U and V and reals r1, r2:
// L = (|U.V| r1 + r2) / |W.V| with W = unit(V x U) x U; the branch end is
// A + L U. Points match within 1e-7.
#pragma once

struct ItemRecord;
struct ItemList;

// Byte offset of the mark word of a tee's block (word 23).
const int kTeeMarkOffset = 92;

// A segment of the hidden-line pass: its two ends and the words that travel
// with it.
struct TeeSegment {
    double start[3];
    double end[3];
    int words[4];
};

extern "C" {
// The pass stamp of the hidden-line tee list, and its setter (the pass
// raises it each time).
int tee_pass_stamp(void);
void set_tee_pass_stamp(int stamp);
// Creates the tee list: the tees of the model chain get the pass stamp;
// every submodel of the chain, and every submodel among the items loaded,
// is loaded into auxiliary chain A once, placed by the submodel and on its
// layer (a submodel whose file it was itself loaded from is passed over);
// then the tees of chain A get the stamp and join the list. 1 done; 0 when
// memory runs out or a submodel's model file cannot be read (a file that
// cannot be opened is reported by the loader and adds nothing).
int tee_list_build(void);
// Frees the list and deletes the items of auxiliary chain A.
void tee_list_free(void);
// Replaces a segment that starts or ends at a tee's point or branch end by
// the segment from the other of the two to the segment's other end (see
// the header comment). 1 on the first tee that matches; 0 when none or no
// list.
int tee_branch_for_segment(const TeeSegment *segment, TeeSegment *out);
// The mark word of the first listed tee whose point lies on the segment PQ;
// *mark unchanged when none.
void tee_mark_on_segment(const double p[3], const double q[3], int *mark);
// Stores value in the mark word of the first listed tee with the same point
// and sizes as the given tee.
void tee_mark_set(const ItemRecord *tee, int value);
// The branch length L of the tee in *length. A branch vector parallel to
// the main direction has no finite branch: *length 0 and result 0.
int tee_branch_length(const ItemRecord *tee, double *length);
}

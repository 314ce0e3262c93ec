// The pieces of a pipe detailing run: the pipes, bends, tees and
// components of the workspace as 18-word records in a growable kernel
// array, how they are gathered from the model, and how their ends are
// linked into networks (tees split the pipe they sit on).
#pragma once

// One piece: 18 words (six integers, then two points of three doubles).
// kind: 4-7 straight pipe, 8 bend, 9 tee (-9 once inserted), 10 component.
// Links hold the 1-based index of the connected piece, negative when the
// two pieces meet end to end or start to start, 0 when free. run is
// negative when the piece is traversed from its end to its start, 0 while
// it is not traced.
struct PipePiece {
    int kind = 0;
    int id = 0;
    int link_start = 0;
    int link_end = 0;
    int run = 0;
    int sequence = 0;
    double start[3] = {0, 0, 0};
    double end[3] = {0, 0, 0};
};

constexpr int kPieceBytes = 72;  // 18 words
constexpr int kPieceGrowth = 20; // records added when the array is full
constexpr double kPieceTolerance = 0.01;

// The kernel array of pieces (1-based, as the links count).
class PieceArray {
public:
    PieceArray() = default;
    PieceArray(const PieceArray &) = delete;
    PieceArray &operator=(const PieceArray &) = delete;
    ~PieceArray();
    // Appends a record (the array grows by kPieceGrowth when full); false
    // when memory is exhausted.
    bool add(const PipePiece &piece);
    PipePiece get(int index) const;
    void put(int index, const PipePiece &piece);
    int count() const { return count_; }

private:
    int handle_ = 0;
    int capacity_ = 0;
    int count_ = 0;
};

// Whether two points coincide within kPieceTolerance.
bool pieces_same_point(const double a[3], const double b[3]);

// Gathers the pieces of the foreground items on shown layers: pipes (type-4
// pipes with equal ends passed over), bends and tees (start the tee's point
// moved along its branch direction by the branch length, end the point
// itself; linking tells which of them is on the run). Components and the
// other types are passed over. false when memory is exhausted.
bool pipe_pieces_collect(PieceArray &pieces);

// Links the ends of the pieces that meet (tees aside), then inserts the
// tees (a tee's run point is the one of its two points that a straight
// pipe runs through or where two ends meet; the moved point otherwise): the first kind-4 pipe that runs through a tee's run point is split
// there, and the free kind-4 pipe end nearest to the tee's branch point
// moves onto the run point. false when memory is exhausted.
bool pipe_pieces_link(PieceArray &pieces);

// The two points of a tee item: its point moved along its branch direction
// by the branch length, and the point itself; false when the tee cannot be
// read.
bool tee_run_point(int id, double run_point[3], double branch_point[3]);

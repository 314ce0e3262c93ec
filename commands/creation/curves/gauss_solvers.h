// The two linear solvers of the cubic spline: Gaussian elimination of a
// band matrix with partial pivoting (open curves) and of a full matrix with
// complete pivoting (closed curves), both for several right-hand sides,
// with the same pivot rules, tolerances and statuses.
#pragma once

#include <cstddef>
#include <vector>

// A band matrix of order n with `lower` diagonals below and `upper` above
// the main one. Each row keeps room for the lower more entries above the
// band that row interchanges bring in.
struct BandMatrix {
    int n = 0, lower = 0, upper = 0;
    std::vector<double> entries;

    // Order n, bands cleared to 0.
    void reset(int order, int lower_bands, int upper_bands);
    int width() const { return 2 * lower + upper + 1; }
    // Entry (i, j), 0-based; j must lie within i - lower .. i + upper + lower.
    double &at(int i, int j) { return entries[std::size_t(i * width() + (j - i + lower))]; }
};

// The status of both solvers: 0 solved; -1 a pivot of at most 1e-14 (the
// elimination stopped, message (5,81); the right-hand sides hold no
// solution); k > 0 the pivot of step k + 1 was at most 1e-7 of the largest
// entry (loss of significance, message (5,80) at the end; the solution is
// kept).
//
// Solves a·x = b for count right-hand sides, column after column in rhs
// (column j at rhs[j * n]); the solutions replace them. a is destroyed.
int solve_band_gauss(BandMatrix *a, double *rhs, int count);
// The same for a full matrix of order n stored by columns (entry (i, j) at
// a[j * n + i]).
int solve_dense_gauss(std::vector<double> *a, int n, double *rhs, int count);

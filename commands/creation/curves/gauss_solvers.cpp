// Band and dense Gaussian elimination with the pivot rules of the curve
// constructions.
#include "commands/creation/curves/gauss_solvers.h"

#include <algorithm>
#include <cmath>

#include "kernel/messages/messages.h"

namespace {

// An absolute bound, used both for a pivot taken as zero and as the margin by which a candidate
// must win.
constexpr double kZeroPivot = 1e-14;
// Scaled by the largest matrix entry to give the bound below which a pivot counts as a loss of
// significance.
constexpr double kRelativeTolerance = 1e-7;

// A candidate replaces the current pivot only when clearly larger, so that
// ties keep the first one met.
bool better_pivot(double candidate, double current) { return std::fabs(candidate) > std::fabs(current) + kZeroPivot; }

// The status after a pivot of step k (0-based): -1 for a zero pivot, k
// for the first loss of significance; 1 when the elimination must stop.
bool judge_pivot(double pivot, double tolerance, int k, int *status) {
    if (std::fabs(pivot) <= kZeroPivot) {
        *status = -1;
        print_message_by_value(5, 81);
        return true;
    }
    // A small pivot does not stop the elimination. Once a step number is stored, later small
    // pivots leave it alone, though a zero pivot still replaces it with -1.
    if (*status == 0 && std::fabs(pivot) <= tolerance) *status = k;
    return false;
}

// Reached after a completed solve; a zero pivot has printed its own message and returned earlier,
// so one solve prints at most one of the two.
void report_end(int status) {
    if (status > 0) print_message_by_value(5, 80);
}

}  // namespace

void BandMatrix::reset(int order, int lower_bands, int upper_bands) {
    n = order;
    lower = lower_bands;
    upper = upper_bands;
    // Everything starts at zero, so a caller sets just the nonzero entries of its rows.
    entries.assign(size_t(n) * size_t(width()), 0.0);
}

// Eliminates with row interchanges inside the band, then solves back. Both matrix and rhs are
// overwritten: rhs holds count columns of length n, and they become the solutions. On -1 it
// returns before the back substitution, leaving rhs partly reduced.
int solve_band_gauss(BandMatrix *matrix, double *rhs, int count) {
    BandMatrix &a = *matrix;
    const int n = a.n;
    double largest = 0;
    for (double v : a.entries) largest = std::max(largest, std::fabs(v));
    const double tolerance = kRelativeTolerance * largest;
    // A row brought up from below can extend further right. With one band on either side, row k +
    // 1 reaches column k + 2, so two columns right of the diagonal take part.
    const int reach = a.upper + a.lower;  // columns right of the diagonal after interchanges
    int status = 0;
    for (int k = 0; k < n; ++k) {
        const int last_row = std::min(n - 1, k + a.lower);
        const int last_column = std::min(n - 1, k + reach);
        int pivot_row = k;
        for (int i = k + 1; i <= last_row; ++i)
            if (better_pivot(a.at(i, k), a.at(pivot_row, k))) pivot_row = i;
        if (pivot_row != k) {
            // Columns left of k are already eliminated in both rows, so the exchange starts at k.
            // The right-hand sides must follow, or the equations would no longer match.
            for (int j = k; j <= last_column; ++j) std::swap(a.at(k, j), a.at(pivot_row, j));
            for (int c = 0; c < count; ++c) std::swap(rhs[c * n + k], rhs[c * n + pivot_row]);
        }
        const double pivot = a.at(k, k);
        if (judge_pivot(pivot, tolerance, k, &status)) return status;
        for (int i = k + 1; i <= last_row; ++i) {
            const double factor = a.at(i, k) / pivot;
            if (factor == 0) continue;
            a.at(i, k) = 0;
            for (int j = k + 1; j <= last_column; ++j) a.at(i, j) -= factor * a.at(k, j);
            for (int c = 0; c < count; ++c) rhs[c * n + i] -= factor * rhs[c * n + k];
        }
    }
    for (int c = 0; c < count; ++c) {
        double *x = rhs + c * n;
        // Runs upwards because x[i] needs the unknowns after it, which by then have replaced their
        // right-hand sides in the same array. The diagonal entries have passed judge_pivot, so
        // none is zero.
        for (int i = n - 1; i >= 0; --i) {
            double sum = x[i];
            for (int j = i + 1; j <= std::min(n - 1, i + reach); ++j) sum -= a.at(i, j) * x[j];
            x[i] = sum / a.at(i, i);
        }
    }
    report_end(status);
    return status;
}

// Searches the whole remaining block for the pivot, exchanging columns as well as rows. The matrix
// is stored by columns and is destroyed, and rhs is laid out as in solve_band_gauss.
int solve_dense_gauss(std::vector<double> *matrix, int n, double *rhs, int count) {
    std::vector<double> &a = *matrix;
    auto at = [&](int i, int j) -> double & { return a[size_t(j) * size_t(n) + size_t(i)]; };
    double largest = 0;
    for (int k = 0; k < n * n; ++k) largest = std::max(largest, std::fabs(a[size_t(k)]));
    const double tolerance = kRelativeTolerance * largest;
    // Records which original unknown each column now stands for, since a column exchange reorders
    // the unknowns.
    std::vector<int> unknown(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) unknown[size_t(k)] = k;
    int status = 0;
    for (int k = 0; k < n; ++k) {
        int pivot_row = k, pivot_column = k;
        for (int j = k; j < n; ++j)
            for (int i = k; i < n; ++i)
                if (better_pivot(at(i, j), at(pivot_row, pivot_column))) {
                    pivot_row = i;
                    pivot_column = j;
                }
        if (pivot_row != k) {
            for (int j = 0; j < n; ++j) std::swap(at(k, j), at(pivot_row, j));
            for (int c = 0; c < count; ++c) std::swap(rhs[c * n + k], rhs[c * n + pivot_row]);
        }
        if (pivot_column != k) {
            // The finished rows above k are exchanged too, because back substitution reads them in
            // the new column order.
            for (int i = 0; i < n; ++i) std::swap(at(i, k), at(i, pivot_column));
            std::swap(unknown[size_t(k)], unknown[size_t(pivot_column)]);
        }
        const double pivot = at(k, k);
        if (judge_pivot(pivot, tolerance, k, &status)) return status;
        for (int i = k + 1; i < n; ++i) {
            const double factor = at(i, k) / pivot;
            if (factor == 0) continue;
            at(i, k) = 0;
            for (int j = k + 1; j < n; ++j) at(i, j) -= factor * at(k, j);
            for (int c = 0; c < count; ++c) rhs[c * n + i] -= factor * rhs[c * n + k];
        }
    }
    // The solution is built apart from b, because storing it in the original order during the
    // substitution could overwrite right-hand sides still to be read. If unknown ends as 2, 0, 1,
    // then x[0] belongs in b[2].
    std::vector<double> x(static_cast<size_t>(n));
    for (int c = 0; c < count; ++c) {
        double *b = rhs + c * n;
        for (int i = n - 1; i >= 0; --i) {
            double sum = b[i];
            for (int j = i + 1; j < n; ++j) sum -= at(i, j) * x[size_t(j)];
            x[size_t(i)] = sum / at(i, i);
        }
        // The unknowns back in their own order.
        for (int k = 0; k < n; ++k) b[unknown[size_t(k)]] = x[size_t(k)];
    }
    report_end(status);
    return status;
}

// The modeller's tolerance and its two comparison forms, vector arithmetic,
// square-matrix algebra for instancing, and box tests.
#include <cmath>
#include <cstring>
#include <utility>

#include "modeller/modeller_geometry.h"

// Shared by all the comparisons below and writable, so changing it shifts every tolerance test at
// once.
double modeller_tol = 1e-4;

// The margin is absolute near zero and grows with x. At 1e-4 and scale 1, values below about
// 0.00010001 count as zero.
bool tol_zero(double x, double scale) { return std::fabs(x) < (std::fabs(x) + 1.0) * modeller_tol * scale; }

// The margin depends on the difference, not on the size of x and y: 1000000.001 is beyond 1000000.
// For one pair and a positive scale, at most one of tol_beyond and tol_below holds.
bool tol_beyond(double x, double y, double scale) {
    const double d = x - y;
    return d > (std::fabs(d) + 1.0) * modeller_tol * scale;
}

bool tol_below(double x, double y, double scale) {
    const double d = x - y;
    return d < -(std::fabs(d) + 1.0) * modeller_tol * scale;
}

void vec_copy3(const double a[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i];
}

void vec_add3(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] + b[i];
}

void vec_sub3(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = a[i] - b[i];
}

void vec_scale3(double s, const double a[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = s * a[i];
}

double vec_dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// out must not be a or b, since its components are written while the inputs are still being read.
void vec_cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

double vec_len3(const double a[3]) { return std::sqrt(vec_dot3(a, a)); }

// Returns 0 for a vector of nearly zero length and leaves out untouched. The length is taken
// first, so out may be a itself.
int vec_unit3(const double a[3], double out[3]) {
    const double len = vec_len3(a);
    if (tol_zero(len)) return 0;
    for (int i = 0; i < 3; ++i) out[i] = a[i] / len;
    return 1;
}

// Opposite directions count as parallel too. The cross product of unit vectors has the sine of the
// angle as its length, so the tolerance is angular. A zero vector is parallel to nothing.
int vec_parallel(const double a[3], const double b[3]) {
    double ua[3], ub[3], c[3];
    if (!vec_unit3(a, ua) || !vec_unit3(b, ub)) return 0;
    vec_cross(ua, ub, c);
    return tol_zero(vec_len3(c)) ? 1 : 0;
}

int vec_same_dir(const double a[3], const double b[3]) {
    double ua[3], ub[3];
    if (!vec_parallel(a, b)) return 0;
    vec_unit3(a, ua);
    vec_unit3(b, ub);
    return vec_dot3(ua, ub) >= 0.0 ? 1 : 0;
}

// The angle of c measured from b towards a, with a and b taken as perpendicular axes. For c = -a,
// atan2(-1, 0) gives -pi/2, which becomes 3pi/2.
double vec_angle_in_frame(const double a[3], const double b[3], const double c[3]) {
    double ua[3] = {0, 0, 0}, ub[3] = {0, 0, 0}, uc[3] = {0, 0, 0};
    vec_unit3(a, ua);
    vec_unit3(b, ub);
    vec_unit3(c, uc);
    double angle = std::atan2(vec_dot3(ua, uc), vec_dot3(ub, uc));
    // Tiny negative angles are left as they are, so that rounding noise around 0 does not jump to
    // nearly a full turn.
    if (tol_below(angle, 0.0)) angle += 2.0 * M_PI;
    return angle;
}

void points_reverse(double (*points)[3], int n) {
    for (int i = 0, j = n - 1; i < j; ++i, --j)
        for (int k = 0; k < 3; ++k) std::swap(points[i][k], points[j][k]);
}

// Writes only the n - 2 points between the ends of the arc. Without whole_angle, angle is the full
// sweep: n = 5 and pi/2 give three points pi/8 apart. With it, angle is already the step. Returns
// 0 once capacity is used up, with the earlier points written.
int arc_points(const double centre[3], const double u[3], const double v[3], double radius, double angle,
               int whole_angle, int n, int capacity, double (*out)[3]) {
    const double theta = whole_angle ? angle : angle / (n - 1);
    const double c1 = std::cos(theta), s1 = std::sin(theta);
    double c = c1, s = s1;
    for (int k = 1; k <= n - 2; ++k) {
        if (k - 1 >= capacity) return 0;
        for (int i = 0; i < 3; ++i) out[k - 1][i] = centre[i] + radius * (c * u[i] + s * v[i]);
        // The angle sum formulas advance by one step without new trigonometric calls. cn holds the
        // new cosine because the sine still needs the old one.
        const double cn = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = cn;
    }
    return 1;
}

// Turns x about the line from a to b by -theta in the right-handed sense: about +z through the
// origin, (1,0,0) with theta = pi/2 goes to (0,-1,0). If a and b coincide, flag is 0 and out is
// not written.
void rotate_about_axis(const double x[3], const double a[3], const double b[3], double theta, int *flag,
                       double out[3]) {
    double axis[3], k[3], v[3], kv[3];
    vec_sub3(b, a, axis);
    if (!vec_unit3(axis, k)) {
        *flag = 0;
        return;
    }
    vec_sub3(x, a, v);
    vec_cross(k, v, kv);
    const double phi = -theta;
    const double c = std::cos(phi), s = std::sin(phi), kd = vec_dot3(k, v);
    // Rodrigues' formula; the last term keeps the component along the axis unchanged.
    for (int i = 0; i < 3; ++i) out[i] = a[i] + v[i] * c + kv[i] * s + k[i] * kd * (1.0 - c);
    *flag = 1;
}

// memmove allows the two matrices to overlap.
void mat_copy(int n, const double *from, double *to) { std::memmove(to, from, sizeof(double) * n * n); }

// Row-major product a times b. out must be separate storage, as entries are written while a and b
// are still read.
void mat_mult(int n, const double *a, const double *b, double *out) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k) sum += a[i * n + k] * b[k * n + j];
            out[i * n + j] = sum;
        }
}

void mat_identity(int n, double *m) {
    // Diagonal entries are n + 1 apart: 0, 4 and 8 for n = 3.
    for (int i = 0; i < n * n; ++i) m[i] = (i % (n + 1) == 0) ? 1.0 : 0.0;
}

double mat3_det(const double m[9]) {
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Cofactors over the determinant, so m must not be singular. The result is built in r, which lets
// out be m.
void mat3_invert(const double m[9], double out[9]) {
    const double det = mat3_det(m);
    double r[9];
    r[0] = (m[4] * m[8] - m[5] * m[7]) / det;
    r[1] = (m[2] * m[7] - m[1] * m[8]) / det;
    r[2] = (m[1] * m[5] - m[2] * m[4]) / det;
    r[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    r[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    r[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    r[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    r[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    r[8] = (m[0] * m[4] - m[1] * m[3]) / det;
    std::memcpy(out, r, sizeof r);
}

namespace {
// The 3x3 minor of a 4x4 matrix without row i and column j.
double minor4(const double m[16], int i, int j) {
    double sub[9];
    int k = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (r != i && c != j) sub[k++] = m[r * 4 + c];
    return mat3_det(sub);
}
}  // namespace

void mat4_invert(const double m[16], double out[16]) {
    double det = 0.0;
    for (int j = 0; j < 4; ++j) det += ((j % 2) ? -1.0 : 1.0) * m[j] * minor4(m, 0, j);
    double r[16];
    // Storing cofactor i,j at row j, column i does the transposition that the inverse needs.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r[j * 4 + i] = (((i + j) % 2) ? -1.0 : 1.0) * minor4(m, i, j) / det;
    std::memcpy(out, r, sizeof r);
}

void mat4_apply_point(const double m[16], const double p[3], double out[3]) {
    double r[4];
    for (int i = 0; i < 4; ++i) r[i] = m[i * 4] * p[0] + m[i * 4 + 1] * p[1] + m[i * 4 + 2] * p[2] + m[i * 4 + 3];
    // For an affine matrix w is 1; a zero w is replaced by 1 to avoid dividing by it.
    const double w = r[3] != 0.0 ? r[3] : 1.0;
    for (int i = 0; i < 3; ++i) out[i] = r[i] / w;
}

void mat3_apply_vector(const double m[9], const double v[3], double out[3]) {
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[i * 3] * v[0] + m[i * 3 + 1] * v[1] + m[i * 3 + 2] * v[2];
    vec_copy3(r, out);
}

// Column lengths are the scales along the three axes. Equal ones return 0 with their mean in k,
// and s and s_inv are not written. Otherwise k is the smallest within tolerance and s holds the
// ratios to it: lengths 2, 4, 6 give k = 2, s diagonal 1, 2, 3, 1 and s_inv diagonal 1, 1/2, 1/3.
int mat_scale_split(const double m[16], double s[16], double s_inv[9], double *k) {
    double len[3];
    for (int j = 0; j < 3; ++j) {
        const double col[3] = {m[j], m[4 + j], m[8 + j]};
        len[j] = vec_len3(col);
    }
    if (tol_zero(len[0] - len[1]) && tol_zero(len[0] - len[2])) {
        *k = (len[0] + len[1] + len[2]) / 3.0;
        return 0;
    }
    int ref;
    if (!tol_beyond(len[0], len[1]) && !tol_beyond(len[0], len[2]))
        ref = 0;
    else if (!tol_below(len[0], len[1]) && !tol_beyond(len[1], len[2]))
        ref = 1;
    else
        ref = 2;
    *k = len[ref];
    mat_identity(4, s);
    mat_identity(3, s_inv);
    for (int j = 0; j < 3; ++j) {
        s[j * 5] = j == ref ? 1.0 : len[j] / *k;
        s_inv[j * 4] = j == ref ? 1.0 : *k / len[j];
    }
    return 1;
}

// n must be of unit length. For n = +z and p at height 5, the third row maps z to 10 - z, so
// height 1 goes to 9.
void mirror_matrix(const double n[3], const double p[3], double out[16]) {
    const double np = vec_dot3(n, p);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out[i * 4 + j] = (i == j ? 1.0 : 0.0) - 2.0 * n[i] * n[j];
        out[i * 4 + 3] = 2.0 * np * n[i];
    }
    out[12] = out[13] = out[14] = 0.0;
    out[15] = 1.0;
}

void box_transform(const double m[16], double min[3], double max[3]) {
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};  // set by the first corner
    // The three low bits of corner choose min or max per axis. All eight are needed because a
    // rotation can make any of them extreme; min and max are replaced only after the last is read.
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {(corner & 1) ? max[0] : min[0], (corner & 2) ? max[1] : min[1],
                             (corner & 4) ? max[2] : min[2]};
        double q[3];
        mat4_apply_point(m, p, q);
        for (int i = 0; i < 3; ++i) {
            if (corner == 0 || q[i] < lo[i]) lo[i] = q[i];
            if (corner == 0 || q[i] > hi[i]) hi[i] = q[i];
        }
    }
    vec_copy3(lo, min);
    vec_copy3(hi, max);
}

// Boxes that merely touch, or are apart by less than the tolerance, count as overlapping.
int box_overlap(const double amin[3], const double amax[3], const double bmin[3], const double bmax[3]) {
    for (int i = 0; i < 3; ++i)
        if (tol_below(amax[i], bmin[i]) || tol_beyond(amin[i], bmax[i])) return 0;
    return 1;
}

int pt_in_box(const double p[3], const double min[3], const double max[3]) {
    for (int i = 0; i < 3; ++i)
        if (tol_below(p[i], min[i]) || tol_beyond(p[i], max[i])) return 0;
    return 1;
}

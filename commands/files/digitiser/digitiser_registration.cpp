// The three-point registration of a rectangle on the tablet, the tests of
// rectangles against each other, the transforms of re-registration, the
// text pool's store and the pad's key numbering.
#include <cmath>
#include <cstring>

#include "commands/files/digitiser/digitiser_workers.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "kernel/messages/messages.h"

namespace {

// One reference point after its prompt: true when given.
bool locate_after(int number, int *x, int *y) {
    print_message_by_value(12, number);
    int key = ' ';
    return locate_position(&key, x, y) == 1;
}

bool inside(const DigitiserRect &r, double px, double py) {
    double along = 0, across = 0;
    return point_in_oriented_box(px, py, r.x, r.y, r.c, r.s, r.width, r.height, &along, &across);
}

}  // namespace

// Returns 0 when all three points are good, 1 when a point was not given and 2 when the points
// span less than a pixel; *out is written only on 0. reregister asks again on 2 and gives up on 1.
int digitise_registration(DigitiserRegistration *out) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!locate_after(12, &x0, &y0) || !locate_after(13, &x1, &y1)) return 1;
    const double dx = x1 - x0, dy = y1 - y0, d = std::hypot(dx, dy);
    if (d < 1) return 2;
    const double c = dx / d, s = dy / d;
    if (!locate_after(14, &x2, &y2)) return 1;
    // Signed distance of the third point from the x axis, so the point need not sit squarely above
    // the origin. With origin (100, 100) and x point (400, 100), a third point (250, 300) gives
    // 200, while (250, 50) gives -50 and is turned down.
    const double height = (y2 - y0) * c - (x2 - x0) * s;
    if (height < 1) return 2;
    *out = DigitiserRegistration{x0, y0, d, height, c, s};
    return 0;
}

DigitiserRect registered_rect(const DigitiserRegistration &r) {
    DigitiserRect out;
    out.x = r.x;
    out.y = r.y;
    out.c = r.c;
    out.s = r.s;
    out.width = r.x_length;
    out.height = r.y_length;
    return out;
}

bool rectangle_clear_of(const DigitiserRect &a, const DigitiserRect &b) {
    const double ux = a.c * a.width, uy = a.s * a.width;     // along a's axis
    const double vx = -a.s * a.height, vy = a.c * a.height;  // across it
    const double corners[4][2] = {
        {double(a.x), double(a.y)}, {a.x + ux, a.y + uy}, {a.x + vx, a.y + vy}, {a.x + ux + vx, a.y + uy + vy}};
    for (const auto &p : corners)
        if (inside(b, p[0], p[1])) return false;
    return true;
}

bool rectangles_apart(const DigitiserRect &a, const DigitiserRect &b) {
    // The rectangle of smaller area supplies the corners; testing the larger one's corners would
    // miss a small rectangle lying wholly inside it.
    return a.width * a.height <= b.width * b.height ? rectangle_clear_of(a, b) : rectangle_clear_of(b, a);
}

void transform_digitiser_point(int32_t *x, int32_t *y, const DigitiserRegistration &o,
                               const DigitiserRegistration &n, const double ratios[2]) {
    const double dx = *x - o.x, dy = *y - o.y;
    // u and v are the point's coordinates along and across the old axis, scaled to the new
    // lengths, before the new axis turns them back into pixels.
    const double u = (o.c * dx + o.s * dy) * ratios[0];
    const double v = (o.c * dy - o.s * dx) * ratios[1];
    *x = int32_t(std::lround(n.c * u - n.s * v)) + n.x;
    *y = int32_t(std::lround(n.c * v + n.s * u)) + n.y;
}

void rotate_digitiser_axis(double *c, double *s, const DigitiserRegistration &o, const DigitiserRegistration &n) {
    // e and f are the cosine and sine of the axis's angle to the old x axis. Both are taken before
    // *c is overwritten, and adding the new direction keeps that angle.
    const double e = *c * o.c + *s * o.s, f = *s * o.c - *c * o.s;
    *c = n.c * e - n.s * f;
    *s = n.c * f + n.s * e;
}

int store_table_text(const std::string &text, unsigned char *pool, int *used) {
    const size_t length = text.size();
    // The length goes into a single byte ahead of the text, hence the limit of 255 and the extra
    // byte counted here. On failure the pool and *used stay as they were.
    if (length > 255 || *used < 0 || size_t(*used) + length + 1 > size_t(kDigitiserPoolBytes)) return 1;
    pool[*used] = static_cast<unsigned char>(length);
    std::memcpy(pool + *used + 1, text.data(), length);
    *used += int(length) + 1;
    return 0;
}

int pad_key_at(const DigitiserRect &pad, double px, double py) {
    double along = 0, across = 0;
    if (pad.width <= 0 || pad.height <= 0 ||
        !point_in_oriented_box(px, py, pad.x, pad.y, pad.c, pad.s, pad.width, pad.height, &along, &across))
        return 0;
    int column = int(along / (pad.width * 0.1));
    if (column > 9) column = 9;  // on the far end: the last column
    const int row = int(across / (pad.height * 0.125));
    // Keys count from 1 along the row farthest across the pad, so rows are reversed. On a 500 by
    // 400 pad, along 120 and across 30 give column 2 and row 0, which is key 73.
    return 1 + column + 10 * (7 - row);
}

// The record readers of model-file layouts 9 and 10: the type parts decoded
// field by field (singles widened, everything reversed under the swap flag),
// placed into a block of the newest layout, and the backwards attribute area
// turned into a forward one.
#include "model/model_files/model_file_older.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/geometry/vectors.h"
#include "model/build/item_build.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_memory.h"

namespace {

// Pulls the fields of one record from the reader, counting the bytes of the
// type part.
struct FieldReader {
    ModelFileReader *reader;
    bool single;  // layout 9: reals are 4-byte singles
    // Bytes taken since the last reset. older_item_read resets it after the three head words, so
    // that the rest of the record can be worked out as the attribute area.
    int64_t taken = 0;

    // The count moves only when the whole read succeeds, and the bytes arrive in file order;
    // swapping is left to the typed readers below.
    bool bytes(void *dest, size_t n) {
        if (!reader->read(dest, n)) return false;
        taken += int64_t(n);
        return true;
    }
    bool integer(int32_t *value) {
        if (!bytes(value, 4)) return false;
        if (reader->swap) *value = swap_word(*value);
        return true;
    }
    // The bytes are reversed while still raw, over the stored width of 4 or 8, and only then taken
    // as a number. Reversing after widening a single would mix up the wrong bytes.
    bool real(double *value) {
        unsigned char raw[8];
        const size_t n = single ? 4 : 8;
        if (!bytes(raw, n)) return false;
        if (reader->swap)
            for (size_t k = 0; k < n / 2; ++k) std::swap(raw[k], raw[n - 1 - k]);
        if (single) {
            float f;
            std::memcpy(&f, raw, 4);
            *value = f;
        } else {
            std::memcpy(value, raw, 8);
        }
        return true;
    }
    bool vec(double v[3]) { return real(&v[0]) && real(&v[1]) && real(&v[2]); }
    int real_bytes() const { return single ? 4 : 8; }
};

// The data block being built, in the newest layout.
struct Block {
    // Zero-filled from the start, so an optional field that a decoder does not set reads as 0, and
    // a zero offset means the part is absent.
    std::vector<unsigned char> b;
    explicit Block(size_t fixed) : b(fixed, 0) {}
    void set_int(size_t at, int32_t v) { block_set_int(b.data(), at, v); }
    void set_real(size_t at, double v) { block_set_real(b.data(), at, v); }
    void set_point(size_t at, const double v[3]) { block_set_point(b.data(), at, v); }
    int32_t get_int(size_t at) const { return block_get_int(b.data(), at); }
    void get_point(size_t at, double v[3]) const { block_get_point(b.data(), at, v); }
    // Returns an offset, not a pointer, because the resize may move the bytes. Any pointer from
    // b.data() must be taken again after a call.
    size_t grow(size_t n) {
        size_t at = b.size();
        b.resize(at + n, 0);
        return at;
    }
};

void normalised(double v[3]) {
    double length = 0;
    vec_normalise(v, v, &length);
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A count of items of at least min_bytes each that the record (4S bytes)
// can hold.
bool count_fits(int64_t count, int64_t min_bytes, int64_t record_bytes) {
    // The product is formed in 64 bits, so a large damaged count cannot wrap round to a small one.
    // With 16 bytes a vertex (three singles and a word), a record of 160 bytes admits at most 10.
    // Layout 10 vertices are larger, so for them the bound is looser and the reads themselves find
    // the end.
    return count >= 0 && count * min_bytes <= record_bytes;
}

// The flag word of solids and irregular solids from the stored words a and
// b: bits 0 and 1 of a move up to 1 and 2, its bit 2 is dropped, bit 0 comes
// from b.
int32_t solid_flags(int32_t a, int32_t b) {
    // With a = 11 and b = 1, bits 0 and 1 of a give 6, its higher bits give 8 and b gives 1, so
    // the result is 15. Bit 1 of the result, which asks for the extra words, is therefore bit 0 of
    // the stored a. The work is unsigned to keep the shift defined for negative words.
    const uint32_t ua = uint32_t(a);
    return int32_t(((ua & 3u) << 1) | (ua & ~7u) | (uint32_t(b) & 1u));
}

// n vertex records (point then word, or word then point) into the points at
// points_at and the words at words_at.
// The n extra words that follow a solid's fields when its flag word asks
// for them, appended to the block; *at gets their offset.
bool read_extra_words(FieldReader &in, Block &blk, int n, size_t *at) {
    *at = blk.grow(size_t(4 * n));
    for (int k = 0; k < n; ++k) {
        int32_t w = 0;
        if (!in.integer(&w)) return false;
        blk.set_int(*at + size_t(4 * k), w);
    }
    return true;
}

// Splits interleaved records into two separate arrays. The caller must have grown the block for
// both beforehand, 24 bytes a point and 4 a word, since nothing is grown here. For n = 3 a caller
// grows 84 bytes, with the words starting 72 bytes after the points.
bool vertices(FieldReader &in, Block &blk, int n, size_t points_at, size_t words_at, bool word_first) {
    for (int k = 0; k < n; ++k) {
        double p[3];
        int32_t w = 0;
        if (word_first && !in.integer(&w)) return false;
        if (!in.vec(p)) return false;
        if (!word_first && !in.integer(&w)) return false;
        blk.set_point(points_at + size_t(24 * k), p);
        blk.set_int(words_at + size_t(4 * k), w);
    }
    return true;
}

// L line lengths and the text with its filler, placed from the block's end;
// the offsets go to lengths_at and text_at (0 when L <= 0).
bool text_lines(FieldReader &in, Block &blk, int32_t lines, int64_t record_bytes, size_t lengths_at,
                size_t text_at) {
    // Without lines nothing more is read, and both offsets keep the zero the block was made with.
    if (lines <= 0) return true;
    if (!count_fits(lines, 4, record_bytes)) return false;
    const size_t at = blk.grow(size_t(4 * lines));
    blk.set_int(lengths_at, int32_t(at));
    int64_t chars = 0;
    for (int32_t k = 0; k < lines; ++k) {
        int32_t length = 0;
        if (!in.integer(&length)) return false;
        blk.set_int(at + size_t(4 * k), length);
        // Only the size of a length counts towards the text, while its sign stays in the stored
        // word. Widening before taking the absolute value keeps the most negative 32-bit length
        // defined.
        chars += std::llabs(int64_t(length));
    }
    // The text is filled up to whole words in the file: 13 characters take 16 bytes. The filler
    // must be read too, or the attribute area would start too early.
    chars = (chars + 3) / 4 * 4;
    // Tested before growing, so damaged lengths cannot ask for more memory than the record itself
    // takes.
    if (chars > record_bytes) return false;
    const size_t text = blk.grow(size_t(chars));
    blk.set_int(text_at, int32_t(text));
    // Text is a run of bytes and is not reversed under the swap flag.
    return in.bytes(blk.b.data() + text, size_t(chars));
}

// The type decoders: false when a read fails or a count cannot fit.
bool read_surface(FieldReader &in, Block &blk, int64_t rb) {
    int32_t n = 0;
    double normal[3];
    // The count is checked before anything is grown from it. The operands run left to right in
    // file order, so moving one would read the fields from the wrong places.
    if (!in.integer(&n) || !count_fits(n, 16, rb) || !in.vec(normal)) return false;
    normalised(normal);
    using namespace surface_layout;
    blk.set_point(surface_layout::normal, normal);
    blk.set_int(count, n);
    // One run of 28 bytes a vertex holds the n points followed by the n words. The count check
    // limits this growth to 28/16 of the record's size.
    const size_t pts = blk.grow(size_t(28 * n));
    blk.set_int(points, int32_t(pts));
    blk.set_int(words, int32_t(pts + size_t(24 * n)));
    int32_t s = 0;
    if (!vertices(in, blk, n, pts, pts + size_t(24 * n), false) || !in.integer(&s)) return false;
    blk.set_int(style, s);
    return true;
}

bool read_solid(FieldReader &in, Block &blk, int64_t rb) {
    int32_t n = 0, a = 0, b = 0;
    double normal[3], direction[3], depth = 0;
    if (!in.integer(&n) || !count_fits(n, 16, rb) || !in.vec(normal)) return false;
    normalised(normal);
    const size_t pts = blk.grow(size_t(28 * n));
    if (!vertices(in, blk, n, pts, pts + size_t(24 * n), false)) return false;
    // These fields lie after the vertices, so whether extra words follow is known only once a and
    // b have both been read.
    if (!in.integer(&a) || !in.vec(direction) || !in.real(&depth) || !in.integer(&b)) return false;
    normalised(direction);
    const int32_t flags = solid_flags(a, b);
    // Stays 0 when the flags ask for no extra words, which marks them as absent in the finished
    // block.
    size_t extra = 0;
    if ((flags & 2) && !read_extra_words(in, blk, n, &extra)) return false;
    // The normal is made to point against the extrusion direction: with both at (0, 0, 1) it
    // becomes (0, 0, -1). A perpendicular pair gives 0 and is left alone.
    if (dot(normal, direction) > 0)
        for (double &c : normal) c = -c;
    blk.set_point(solid_layout::normal, normal);
    blk.set_point(solid_layout::direction, direction);
    blk.set_real(solid_layout::depth, depth);
    blk.set_int(solid_layout::count, n);
    blk.set_int(solid_layout::flags, flags);
    blk.set_int(solid_layout::points, int32_t(pts));
    blk.set_int(solid_layout::words, int32_t(pts + size_t(24 * n)));
    blk.set_int(solid_layout::extra_words, int32_t(extra));
    return true;
}

bool read_series(FieldReader &in, Block &blk, int64_t rb) {
    int32_t h = 0;
    // A negative header is refused here because its remainder below would be a negative count.
    if (!in.integer(&h) || h < 0) return false;
    // The count is the low 12 bits of the header: 8197 gives 5 vertices. The header is stored
    // whole, so the higher part is kept.
    const int32_t n = h % 4096;
    if (!count_fits(n, 16, rb)) return false;
    blk.set_int(series_layout::header, h);
    const size_t pts = blk.grow(size_t(28 * n));
    blk.set_int(series_layout::points, int32_t(pts));
    blk.set_int(series_layout::words, int32_t(pts + size_t(24 * n)));
    // Unlike the other vertex lists, each record here has its word before its point.
    return vertices(in, blk, n, pts, pts + size_t(24 * n), true);
}

bool read_pipe(FieldReader &in, Block &blk, int type) {
    using namespace pipe_layout;
    double a[3], b[3], v[3], r1 = 0, r2 = 0;
    if (!in.vec(a) || !in.vec(b) || !in.vec(v) || !in.real(&r1)) return false;
    // A record of type 4 carries a single size, which serves for both ends. Reading a second one
    // would take the following word as part of a real and shift the rest.
    if (type == 4)
        r2 = r1;
    else if (!in.real(&r2))
        return false;
    int32_t w[3];
    for (int32_t &x : w)
        if (!in.integer(&x)) return false;
    normalised(v);
    blk.set_point(start, a);
    blk.set_point(end, b);
    blk.set_point(vector, v);
    blk.set_real(size1, r1);
    blk.set_real(size2, r2);
    blk.set_int(word1, w[0]);
    blk.set_int(word2, w[1]);
    blk.set_int(pen, w[2]);
    return true;
}

bool read_bend(FieldReader &in, Block &blk) {
    double p[3];
    // The four points go to offsets 0, 24, 48 and 72, just ahead of the three vectors at 96, 120
    // and 144.
    for (size_t k = 0; k < 4; ++k) {
        if (!in.vec(p)) return false;
        blk.set_point(24 * k, p);
    }
    // The first stored vector is read only to move past it and have it counted in the type part;
    // its place in the block is taken by one computed from u and v.
    double skipped[3], u[3], v[3], r1 = 0, r2 = 0;
    int32_t pen = 0;
    if (!in.vec(skipped) || !in.vec(u) || !in.vec(v) || !in.real(&r1) || !in.real(&r2) || !in.integer(&pen))
        return false;
    normalised(u);
    normalised(v);
    // The cross product of u and v: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). It is normalised again
    // because two unit vectors that are not perpendicular have a product shorter than 1.
    double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    normalised(c);
    blk.set_point(96, c);
    blk.set_point(120, u);
    blk.set_point(144, v);
    blk.set_real(bend_layout::size1, r1);
    blk.set_real(bend_layout::size2, r2);
    blk.set_int(bend_layout::pen, pen);
    return true;
}

// Tee junction and arc share their field places.
bool read_tee_arc(FieldReader &in, Block &blk) {
    double p[3], u[3], v[3], r1 = 0, r2 = 0;
    int32_t pen = 0;
    if (!in.vec(p) || !in.vec(u) || !in.vec(v) || !in.real(&r1) || !in.real(&r2) || !in.integer(&pen))
        return false;
    normalised(u);
    normalised(v);
    blk.set_point(tee_layout::point, p);
    blk.set_point(tee_layout::u, u);
    blk.set_point(tee_layout::v, v);
    blk.set_real(tee_layout::size1, r1);
    blk.set_real(tee_layout::size2, r2);
    blk.set_int(tee_layout::pen, pen);
    return true;
}

bool read_placement(FieldReader &in, Block &blk, int type, int64_t rb) {
    using namespace placement_layout;
    double o[3], s[3], m[9], b1[3], b2[3];
    int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0, w = 0;
    if (!in.vec(o) || !in.integer(&i1) || !in.vec(s) || !in.integer(&i2)) return false;
    for (double &x : m)
        if (!in.real(&x)) return false;
    // The name's size w is in words, not characters, and must be checked before the buffer of 4w
    // bytes is made.
    if (!in.integer(&i3) || !in.integer(&i4) || !in.integer(&w) || !count_fits(w, 4, rb)) return false;
    std::vector<char> name(size_t(4 * w));
    if (!in.bytes(name.data(), name.size()) || !in.vec(b1) || !in.vec(b2)) return false;
    // The name ends at its first blank, or fills the whole buffer when there is none.
    size_t length = 0;
    while (length < name.size() && name[length] != ' ') ++length;
    // Rounded up to whole words: a name of 5 characters takes 2 words even if the file reserved
    // more.
    const size_t words_needed = (length + 3) / 4;
    blk.set_point(origin, o);
    blk.set_point(scale, s);
    // The matrix is transposed on the way in: the value stored at row 0, column 1, m[1], goes to
    // place 3 of the axes, and m[3] goes to place 1.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) blk.set_real(axes + size_t(8 * (3 * c + r)), m[3 * r + c]);
    blk.set_point(box_first, b1);
    blk.set_point(box_second, b2);
    blk.set_int(flags1, i1);
    blk.set_int(flags2, i2);
    blk.set_int(pen, i3);
    // The fourth word is read for both types to stay in step with the file, but only an instance
    // keeps it.
    blk.set_int(flags3, type == kInstance ? i4 : 0);
    blk.set_int(name_length, int32_t(length));
    // The spare name words beyond the ones the name needs are not kept.
    const size_t at = blk.grow(4 * words_needed);
    blk.set_int(placement_layout::name, int32_t(at));
    // The name is kept as its length says, its last word zero-filled as
    // the builders fill it, so that it compares with a newly made name.
    if (length) std::memcpy(blk.b.data() + at, name.data(), length);
    return true;
}

bool read_irregular(FieldReader &in, Block &blk, int64_t rb) {
    using namespace irregular_layout;
    int32_t n = 0, a = 0, b = 0;
    double n1[3], n2[3];
    // Each index needs a vertex in both contours, so the least size is twice 16 bytes.
    if (!in.integer(&n) || !count_fits(n, 32, rb) || !in.vec(n1) || !in.vec(n2)) return false;
    normalised(n1);
    normalised(n2);
    // Each index takes 56 bytes: two points and two words. For n = 3 that is 168 bytes, with the
    // second points 72 bytes in, the first words 144 and the second words 156.
    const size_t p1 = blk.grow(size_t(56 * n));
    const size_t p2 = p1 + size_t(24 * n), w1 = p1 + size_t(48 * n), w2 = p1 + size_t(52 * n);
    // The whole first contour comes before the second in the file, so the two calls cannot be
    // interleaved or exchanged.
    if (!vertices(in, blk, n, p1, w1, false) || !vertices(in, blk, n, p2, w2, false)) return false;
    if (!in.integer(&a) || !in.integer(&b)) return false;
    const int32_t flags = solid_flags(a, b);
    size_t extra = 0;
    if ((flags & 2) && !read_extra_words(in, blk, n, &extra)) return false;
    // The normals face away from the solid along the first connecting
    // vector that is not zero.
    for (int k = 0; k < n; ++k) {
        double pa[3], pb[3];
        blk.get_point(p1 + size_t(24 * k), pa);
        blk.get_point(p2 + size_t(24 * k), pb);
        double d[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
        if (d[0] == 0 && d[1] == 0 && d[2] == 0) continue;
        // The first normal must oppose d and the second follow it. With d = (0, 0, 5), a first
        // normal of (0, 0, 1) is turned to (0, 0, -1), while a second of (0, 0, 1) stays. When all
        // connecting vectors are zero both keep their stored sense.
        if (dot(n1, d) > 0)
            for (double &c : n1) c = -c;
        if (dot(n2, d) < 0)
            for (double &c : n2) c = -c;
        break;
    }
    blk.set_point(normal, n1);
    blk.set_point(second, n2);
    blk.set_int(count, n);
    blk.set_int(irregular_layout::flags, flags);
    blk.set_int(points1, int32_t(p1));
    blk.set_int(points2, int32_t(p2));
    blk.set_int(words1, int32_t(w1));
    blk.set_int(words2, int32_t(w2));
    blk.set_int(extra_words, int32_t(extra));
    return true;
}

bool read_annotation(FieldReader &in, Block &blk, int64_t rb) {
    using namespace annotation_layout;
    int32_t flags = 0, i52 = 0, i56 = 0, i60 = 0, lines_count = 0;
    double pos[3], r24 = 0, r32 = 0, r40 = 0;
    // This is the file's order, which differs from the block's: the third real comes after two
    // words. The locals hold the values until all have been read.
    if (!in.integer(&flags) || !in.vec(pos) || !in.real(&r24) || !in.real(&r32) || !in.integer(&i52) ||
        !in.integer(&i56) || !in.real(&r40) || !in.integer(&i60) || !in.integer(&lines_count))
        return false;
    blk.set_point(position, pos);
    blk.set_real(angle, r24);
    blk.set_real(height, r32);
    blk.set_real(width, r40);
    blk.set_int(occurrence, flags);
    blk.set_int(font, i52);
    blk.set_int(anchor, i56);
    blk.set_int(pen, i60);
    blk.set_int(lines, lines_count);
    // The line count must be stored as read even when it is zero or negative, since this call then
    // returns at once and leaves the text offsets at 0.
    return text_lines(in, blk, lines_count, rb, lengths, text);
}

bool read_dimension(FieldReader &in, Block &blk, int64_t rb) {
    int32_t w[5];
    double r0 = 0, r8 = 0;
    if (!in.integer(&w[0]) || !in.integer(&w[1]) || !in.integer(&w[2]) || !in.integer(&w[3]) || !in.real(&r0) ||
        !in.integer(&w[4]) || !in.real(&r8))
        return false;
    // This word decides which optional parts follow, and the parts come in a fixed order, not in
    // bit order. With f = 5 the two fixed points are followed by the point at 80 and then the text
    // part; the reals at 16 and 24 and the four points from 104 are not in the file and stay 0.
    const int32_t f = w[1];
    blk.set_int(248, w[0]);
    blk.set_int(252, f);
    blk.set_int(256, w[2]);
    blk.set_int(260, w[3]);
    blk.set_real(0, r0);
    blk.set_int(264, w[4]);
    blk.set_real(8, r8);
    double r = 0, p[3];
    if (f & 2) {
        if (!in.real(&r)) return false;
        blk.set_real(16, r);
        if (!in.real(&r)) return false;
        blk.set_real(24, r);
    }
    if (!in.vec(p)) return false;
    blk.set_point(32, p);
    if (!in.vec(p)) return false;
    blk.set_point(56, p);
    if (f & 4) {
        if (!in.vec(p)) return false;
        blk.set_point(80, p);
    }
    if (f & 8) {
        for (size_t k = 0; k < 4; ++k) {
            if (!in.vec(p)) return false;
            blk.set_point(104 + 24 * k, p);
        }
        int32_t x = 0;
        if (!in.integer(&x)) return false;
        blk.set_int(268, x);
    }
    // The text part is last, so its variable-length lines are appended to the block after all the
    // fixed fields have been read.
    if (f & 1) {
        int32_t i272 = 0, i276 = 0, i280 = 0, lines = 0;
        double r224 = 0, r232 = 0, r240 = 0;
        if (!in.vec(p) || !in.real(&r224) || !in.real(&r232) || !in.integer(&i272) || !in.integer(&i276) ||
            !in.real(&r240) || !in.integer(&i280) || !in.integer(&lines))
            return false;
        blk.set_point(200, p);
        blk.set_real(224, r224);
        blk.set_real(232, r232);
        blk.set_int(272, i272);
        blk.set_int(276, i276);
        blk.set_real(240, r240);
        blk.set_int(280, i280);
        blk.set_int(284, lines);
        return text_lines(in, blk, lines, rb, dimension_layout::lengths, dimension_layout::text);
    }
    return true;
}

// Turns the backwards attribute area of a record into the forward
// AttributeArea appended to the block. False when the area is inconsistent
// (a slot runs past its front or has an unknown kind).
bool place_attributes(const std::vector<unsigned char> &area, bool single, bool swap, Block &blk) {
    // The area gives no alignment for an int32_t, so words are copied out instead of being read
    // through a cast pointer.
    auto word_at = [&](size_t at) {
        int32_t v;
        std::memcpy(&v, area.data() + at, 4);
        return swap ? swap_word(v) : v;
    };
    if (area.size() < 4) return false;
    // The area is read from its end: the mask is the last word, and before it lies each slot's tag
    // with its values in front of the tag. For the words 7, 513, 1 the mask 1 names slot 1, tag
    // 513 means kind 2 with one value, and the value is 7; the result is 1, 513, 7.
    int64_t pos = int64_t(area.size()) - 4;
    const int32_t mask = word_at(size_t(pos));
    // Only 15 slots exist, so a mask with a higher bit set cannot be one.
    if (mask & ~0x7fff) return false;
    std::vector<unsigned char> out(4);
    std::memcpy(out.data(), &mask, 4);
    // Slots must be taken in rising order, because each one's place is known only from the sizes
    // of those before it.
    for (int slot = 1; slot <= 15; ++slot) {
        if (!(mask & (1 << (slot - 1)))) continue;
        pos -= 4;
        if (pos < 0) return false;
        const int32_t tag = word_at(size_t(pos));
        const int kind = tag / 256, count = tag % 256;
        if (kind < 1 || kind > 3 || count < 1) return false;
        // Kind 1 counts characters and is filled to whole words, so 5 take 8 bytes. Kind 2 takes 4
        // bytes a value, and kind 3 takes the width of the layout's reals.
        const int64_t stored = kind == 1 ? (count + 3) / 4 * 4 : kind == 2 ? 4 * count : count * (single ? 4 : 8);
        pos -= stored;
        if (pos < 0) return false;
        const size_t at = out.size();
        // Reals are always placed as doubles, so three singles stored in 12 bytes need 24 here.
        // The tag can be copied unchanged because it counts values, not bytes.
        const size_t placed = kind == 3 ? size_t(8 * count) : size_t(stored);
        out.resize(at + 4 + placed);
        std::memcpy(out.data() + at, &tag, 4);
        unsigned char *values = out.data() + at + 4;
        const unsigned char *src = area.data() + pos;
        if (kind == 1) {
            std::memcpy(values, src, size_t(stored));
        } else if (kind == 2) {
            for (int k = 0; k < count; ++k) {
                int32_t v;
                std::memcpy(&v, src + 4 * k, 4);
                if (swap) v = swap_word(v);
                std::memcpy(values + 4 * k, &v, 4);
            }
        } else {
            for (int k = 0; k < count; ++k) {
                double v;
                if (single) {
                    // The last single stored is the first value.
                    int32_t raw;
                    std::memcpy(&raw, src + 4 * (count - 1 - k), 4);
                    if (swap) raw = swap_word(raw);
                    float fv;
                    std::memcpy(&fv, &raw, 4);
                    v = fv;
                } else {
                    // Doubles are already stored in forward order, so only the bytes within each
                    // value may need reversing, unlike the singles above.
                    unsigned char raw[8];
                    std::memcpy(raw, src + 8 * k, 8);
                    if (swap)
                        for (int b = 0; b < 4; ++b) std::swap(raw[b], raw[7 - b]);
                    std::memcpy(&v, raw, 8);
                }
                std::memcpy(values + 8 * k, &v, 8);
            }
        }
    }
    // The result is built aside and appended only when every slot has passed, so a failure leaves
    // the block as it was.
    const size_t at = blk.grow(out.size());
    std::memcpy(blk.b.data() + at, out.data(), out.size());
    return true;
}

}  // namespace

int older_item_read(ModelFileReader *reader, int layout, int size_flag, int allocator, ItemRecord **item,
                    int *record_bytes) {
    (void)size_flag;
    *item = nullptr;
    *record_bytes = 0;
    FieldReader in{reader, layout == 9};
    int32_t type = 0, size = 0, layer = 0;
    if (!in.integer(&type) || !in.integer(&size) || !in.integer(&layer)) return 0;
    // The three head words are left out of the count; they are covered by the 16 bytes taken off
    // below, together with the trailer.
    in.taken = 0;
    // The sign of the type does not affect decoding, but the item keeps the signed value.
    const int code = std::abs(type);
    if (code < 1 || code > 16 || code == 12) return 0;
    // The size word counts 4-byte words and covers the whole record, head and trailer included.
    const int64_t rb = 4 * int64_t(size);
    // The type parts grow the block in proportion to the record, so a size
    // word the file cannot hold is refused before anything is allocated.
    if (size < 4 || rb > int64_t(kMaxBlockBytes) || !model_file_may_hold(reader, rb)) {
        model_message(16, 230);
        return 0;
    }
    Block blk(item_fixed_size(code));
    bool ok = false;
    switch (code) {
        case kSurface: ok = read_surface(in, blk, rb); break;
        case kSolid: ok = read_solid(in, blk, rb); break;
        case kVectorSeries: ok = read_series(in, blk, rb); break;
        case kBend: ok = read_bend(in, blk); break;
        case kTee:
        case kArc: ok = read_tee_arc(in, blk); break;
        case kSubmodel:
        case kInstance: ok = read_placement(in, blk, code, rb); break;
        case kIrregular: ok = read_irregular(in, blk, rb); break;
        case kAnnotation: ok = read_annotation(in, blk, rb); break;
        case kDimension: ok = read_dimension(in, blk, rb); break;
        default: ok = read_pipe(in, blk, code); break;
    }
    // What the type part leaves over is the attribute area. A layout 9 surface of 3 vertices has a
    // type part of 4 + 12 + 48 + 4 = 68 bytes, so a size of 24 words leaves 96 - 16 - 68 = 12
    // bytes, and a size of 21 leaves none.
    const int64_t area_bytes = rb - 16 - in.taken;
    if (!ok || area_bytes < 0) {
        // A size word too small for the type part is a damaged record,
        // whether or not the fields could still be read.
        if (area_bytes < 0 || reader->more()) model_message(16, 230);
        return 0;
    }
    std::vector<unsigned char> area(static_cast<size_t>(area_bytes));
    int32_t trailer = 0;
    if (!in.bytes(area.data(), area.size()) || !in.integer(&trailer)) return 0;
    // The older records carry no membership word, so one is added after the type data and before
    // any attributes.
    const size_t member_at = blk.grow(4);
    blk.set_int(member_at, new_item_membership());
    size_t attr_at = 0;
    // A trailer equal to the negated size says that the area holds attributes. If they cannot be
    // decoded the item is still kept, with offset 0 for no attributes.
    if (area_bytes > 0 && trailer == -size) {
        attr_at = blk.b.size();
        if (!place_attributes(area, in.single, reader->swap != 0, blk)) {
            blk.b.resize(attr_at);
            attr_at = 0;
            model_message(16, 54);
        }
    } else if (!(area_bytes == 0 && trailer != -size)) {
        // Four leftover bytes are accepted without a message after an annotation, or after a
        // dimension whose flag bit 0 says it has text.
        const bool silent = area_bytes == 4 && (code == kAnnotation || (code == kDimension && (blk.get_int(252) & 1)));
        if (!silent) model_message(16, 54);
    }
    ItemRecord *node = item_record_new(allocator);
    if (!node) return 0;
    // The same allocator value must choose the node, its data and its release, so that memory goes
    // back to where it came from.
    node->data = static_cast<unsigned char *>(allocator ? model_malloc(blk.b.size()) : model_malloc_item(blk.b.size()));
    if (!node->data) {
        item_record_release(node, allocator);
        return 0;
    }
    std::memcpy(node->data, blk.b.data(), blk.b.size());
    node->size = uint32_t(blk.b.size());
    node->type = type;
    node->layer = layer;
    // Offsets count from the start of the data, so they hold in the copy just as they did in the
    // block.
    node->member_off = uint32_t(member_at);
    node->attr_off = uint32_t(attr_at);
    if (code == kSubmodel) {
        const int32_t length = blk.get_int(placement_layout::name_length);
        double min[3], max[3];
        // The length is passed along because a name that fills its last word has no zero after it.
        // When no box is obtained, the one stored in the record stays.
        if (length > 0 &&
            model_file_bbox(reinterpret_cast<const char *>(node->data + blk.get_int(placement_layout::name)),
                            length, min, max)) {
            block_set_point(node->data, placement_layout::box_first, min);
            block_set_point(node->data, placement_layout::box_second, max);
        }
    }
    *record_bytes = int(node->size) + int(kRecordHeadBytes);
    *item = node;
    return 1;
}


namespace {

int read_over_buffer(int layout, unsigned char *buffer, int block_size, int *position, int *bytes, int unit,
                     int allocator, int swap, ItemRecord **item) {
    ModelFileReader reader = reader_over_caller_buffer(unit, buffer, block_size, *position, *bytes, layout, swap);
    int record_bytes = 0;
    // The position and fill are handed back whatever the result, since the reader may have moved
    // on or refilled the buffer before a failure.
    const int result = older_item_read(&reader, layout, 0, allocator, item, &record_bytes);
    *position = reader.position;
    *bytes = reader.filled;
    return result;
}

}  // namespace

extern "C" {

// Layout 10 stores reals as 8-byte doubles; the decoding is otherwise shared with layout 9.
int model_item_read_layout10(unsigned char *buffer, int block_size, int *position, int *bytes, int unit,
                             int allocator, int swap, ItemRecord **item) {
    return read_over_buffer(10, buffer, block_size, position, bytes, unit, allocator, swap, item);
}

// Passing 9 makes the decoder read 4-byte singles, which it widens, so both entries deliver items
// in the same block form.
int model_item_read_layout9(unsigned char *buffer, int block_size, int *position, int *bytes, int unit,
                            int allocator, int swap, ItemRecord **item) {
    return read_over_buffer(9, buffer, block_size, position, bytes, unit, allocator, swap, item);
}
}

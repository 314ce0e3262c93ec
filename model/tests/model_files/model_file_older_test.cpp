// Model files of the older layouts 9 and 10: fixtures written from the
// record tables of those layouts (every real a single in layout 9, a double
// in 10, the attribute area backwards, either byte order) read into the
// same items as the layout-11 file of the same model; the slit contours
// converted; damaged records refused.
#include <cmath>
#include <cstring>
#include <functional>

#include "model/model_files/model_file_older.h"
#include "model/tests/model_file_fixture.h"

namespace {

// Writes an older-layout file: words and reals in the machine's order or
// reversed, reals as singles (layout 9) or doubles (layout 10).
struct OldWriter {
    // When set, real narrows each value to four bytes, so a double that is no exact single loses
    // its last digits in the file.
    bool single = false;
    bool swap = false;
    std::vector<unsigned char> out;

    // Reversal covers all n bytes at once, so a caller that wants another byte order must pass
    // exactly one value per call; a run of several words would come out in the wrong order as
    // well.
    void raw(const void *p, size_t n, bool reverse) {
        const unsigned char *b = static_cast<const unsigned char *>(p);
        for (size_t k = 0; k < n; ++k) out.push_back(reverse ? b[n - 1 - k] : b[k]);
    }
    void word(int32_t v) { raw(&v, 4, swap); }
    void real(double v) {
        if (single) {
            float f = float(v);
            raw(&f, 4, swap);
        } else {
            raw(&v, 8, swap);
        }
    }
    // Characters, and pieces already encoded by another writer, go out as they stand: reversing
    // them here would swap finished words a second time.
    void text(const void *p, size_t n) { raw(p, n, false); }
    // Does not set single itself, so the caller must have set it to match the layout. In layout 10
    // the header takes 4 + 6 * 8 + 2 * 4 = 60 bytes, in layout 9 with its singles 4 + 6 * 4 + 2 *
    // 4 = 36. The mark goes through word too, so a swapped file begins with a reversed mark.
    void header(int layout) {
        word(layout == 9 ? kMarkLayout9 : kMarkLayout10);
        for (int k = 0; k < 6; ++k) real(k);
        word(0);  // no point records
        word(0);
    }
};

// The type part of an item, written from its block as the older layouts
// order the fields; with round set, every real is first rounded to single
// precision in the item itself (so that all layouts hold the same values).
struct TypePart {
    ItemRecord *item;
    // May be null: the walk over the fields then writes nothing and serves only to round the
    // item's reals in place.
    OldWriter *w;
    bool round;

    // Copies one word of the block to the file and hands it back, so that counts can steer the
    // rest of the walk.
    int32_t i(size_t at) {
        int32_t v = item_int(item, at);
        if (w) w->word(v);
        return v;
    }
    // The item is changed only with round set; the writer gets the value read before rounding,
    // which real narrows by itself in layout 9.
    void r(size_t at) {
        double v = item_real(item, at);
        if (round) item_set_real(item, at, double(float(v)));
        if (w) w->real(v);
    }
    void v(size_t at) {
        for (size_t k = 0; k < 3; ++k) r(at + 8 * k);
    }
    // The two offsets are read from the block, where points (24 bytes each) and words (4 bytes
    // each) are separate arrays; the older record interleaves them vertex by vertex. word_first
    // puts the word before its point, as vector series need it.
    void verts(size_t pts_at, size_t words_at, int n, bool word_first) {
        const int32_t pts = item_int(item, pts_at), words = item_int(item, words_at);
        for (int k = 0; k < n; ++k) {
            if (word_first) i(size_t(words + 4 * k));
            v(size_t(pts + 24 * k));
            if (!word_first) i(size_t(words + 4 * k));
        }
    }
    void lines(size_t count_at, size_t lengths_at, size_t text_at) {
        const int32_t l = i(count_at);
        // With no lines neither lengths nor text follow the count.
        if (l <= 0) return;
        int chars = 0;
        // A length may be negative; its absolute value counts the characters. Lengths 3 and -2
        // give 5 characters.
        for (int k = 0; k < l; ++k) chars += std::abs(i(size_t(item_int(item, lengths_at) + 4 * k)));
        // Text is padded with zero bytes to whole words, 5 characters to 8 bytes, because the
        // record's size is counted in words.
        std::string text(size_t((chars + 3) / 4 * 4), '\0');
        std::memcpy(&text[0], item->data + item_int(item, text_at), size_t(chars));
        if (w) w->text(text.data(), text.size());
    }

    // The order of the calls is the order of the fields in the older record, while the numbers are
    // byte offsets in the block. Moving a call changes the file even where the set of fields stays
    // the same.
    void write() {
        ItemRecord *it = item;
        switch (std::abs(it->type)) {
            case kSurface: {
                const int n = i(surface_layout::count);
                v(surface_layout::normal);
                verts(surface_layout::points, surface_layout::words, n, false);
                i(surface_layout::style);
                break;
            }
            case kSolid: {
                const int n = i(solid_layout::count);
                v(solid_layout::normal);
                verts(solid_layout::points, solid_layout::words, n, false);
                const uint32_t f = uint32_t(item_int(it, solid_layout::flags));
                // The older layouts split the block's flag word in two: a takes bits 1 and 2 moved
                // down by one, with the bits from 3 up left in place, and b takes bit 0. Flags 11
                // (binary 1011) give a = 1 + 8 = 9 and b = 1.
                if (w) w->word(int32_t(((f >> 1) & 3u) | (f & ~7u)));  // a
                v(solid_layout::direction);
                r(solid_layout::depth);
                if (w) w->word(int32_t(f & 1u));  // b
                // Bit 1 of the block's flags says that there is one extra word per vertex; without
                // it the array must not be touched, nor anything written.
                if (f & 2)
                    for (int k = 0; k < n; ++k) i(size_t(item_int(it, solid_layout::extra_words) + 4 * k));
                break;
            }
            case kVectorSeries: {
                // The vertex count is the header's remainder by 4096, though the whole header word
                // is written: 4099 stands for three vertices.
                const int n = i(series_layout::header) % 4096;
                verts(series_layout::points, series_layout::words, n, true);
                break;
            }
            case 4: case 5: case 6: case 7:
                v(0), v(24), v(48), r(72);
                // Type 4 has one real fewer in the file than types 5 to 7, so the value at 80 does
                // not travel with it.
                if (std::abs(it->type) != 4) r(80);
                i(88), i(92), i(96);
                break;
            case kBend:
                // Seven points in a row, at 0, 24 and so on up to 144.
                for (size_t at = 0; at < 168; at += 24) v(at);
                r(168), r(176), i(184);
                break;
            case kTee: case kArc:
                v(0), v(24), v(48), r(72), r(80), i(88);
                break;
            case kSubmodel: case kInstance: {
                using namespace placement_layout;
                v(origin), i(flags1), v(scale), i(flags2);
                // The file takes the nine reals transposed: the first pass reads offsets 0, 24 and
                // 48 from axes, the next 8, 32 and 56, the last 16, 40 and 64.
                for (int row = 0; row < 3; ++row)
                    for (int c = 0; c < 3; ++c) r(axes + size_t(8 * (3 * c + row)));
                i(pen), i(flags3);
                // The name stored in two more words than it needs, blank-filled.
                const int32_t length = item_int(it, name_length);
                // The file holds the name's length in words, not characters: 8 characters need 2
                // words and are stored in 4, so the last 8 bytes are blanks, which the reader has
                // to drop to arrive at the block's own length.
                const int32_t words = (length + 3) / 4 + 2;
                std::string name(size_t(4 * words), ' ');
                std::memcpy(&name[0], it->data + item_int(it, placement_layout::name), size_t(length));
                if (w) w->word(words), w->text(name.data(), name.size());
                v(box_first), v(box_second);
                break;
            }
            case kIrregular: {
                using namespace irregular_layout;
                const int n = i(count);
                v(normal), v(second);
                // Both polygons share the count written above, so each has n vertices.
                verts(points1, words1, n, false);
                verts(points2, words2, n, false);
                const uint32_t f = uint32_t(item_int(it, irregular_layout::flags));
                // The same split of the flag word as for kSolid.
                if (w) w->word(int32_t(((f >> 1) & 3u) | (f & ~7u))), w->word(int32_t(f & 1u));
                if (f & 2)
                    for (int k = 0; k < n; ++k) i(size_t(item_int(it, extra_words) + 4 * k));
                break;
            }
            case kAnnotation:
                // The block keeps its reals in front and its words behind them; the record mixes
                // them, hence the jumps between offsets.
                i(48), v(0), r(24), r(32), i(52), i(56), r(40), i(60);
                lines(annotation_layout::lines, annotation_layout::lengths, annotation_layout::text);
                break;
            case kDimension: {
                // Read without writing, since the flags are only the second word of the record;
                // they then decide which of the optional groups below are present.
                const int32_t f = item_int(it, 252);
                i(248), i(252), i(256), i(260), r(0), i(264), r(8);
                if (f & 2) r(16), r(24);
                v(32), v(56);
                if (f & 4) v(80);
                if (f & 8) v(104), v(128), v(152), v(176), i(268);
                // Bit 0 stands for the dimension's text part, written last although its bit is the
                // lowest.
                if (f & 1) {
                    v(200), r(224), r(232), i(272), i(276), r(240), i(280);
                    lines(dimension_layout::lines, dimension_layout::lengths, dimension_layout::text);
                }
                break;
            }
        }
    }
};

// The attribute area of an item, stored backwards: for each slot, from the
// mask towards the front, its tag and before it its values (the singles of
// layout 9 in reverse); filler words in front.
std::vector<unsigned char> backwards_area(const ItemRecord *item, bool single, bool swap, int filler) {
    OldWriter area;
    area.single = single;
    area.swap = swap;
    // An item without attributes has no area at all, not even a mask.
    if (!item->attr_off) return area.out;
    std::vector<std::vector<unsigned char>> pieces;
    const unsigned char *a = item->data + item->attr_off;
    // Bit slot - 1 of the mask says whether a slot is filled; the filled slots follow the mask in
    // the block in rising order, each a tag and its values.
    const int32_t mask = block_get_int(a, 0);
    size_t at = 4;
    for (int slot = 1; slot <= 15; ++slot) {
        if (!(mask & (1 << (slot - 1)))) continue;
        const int32_t tag = block_get_int(a, at);
        // A tag is kind * 256 + count: 514 is kind 2 with two values.
        const int kind = tag / 256, count = tag % 256;
        OldWriter piece;
        piece.single = single;
        piece.swap = swap;
        const unsigned char *values = a + at + 4;
        if (kind == 1) {
            piece.text(values, size_t((count + 3) / 4 * 4));
        } else if (kind == 2) {
            for (int k = 0; k < count; ++k) piece.word(block_get_int(values, size_t(4 * k)));
        } else {
            for (int k = 0; k < count; ++k)
                piece.real(block_get_real(values, size_t(8 * (single ? count - 1 - k : k))));
        }
        piece.word(tag);
        pieces.push_back(piece.out);
        // Has to step over the tag and the values as the block stores them, with reals as doubles,
        // whatever width the piece was written in.
        at += 4 + size_t(attribute_value_bytes(kind, count));
    }
    for (int k = 0; k < filler; ++k) area.word(0x5a5a5a5a);
    // Higher slots go first, so that reading back from the mask meets slot 1 before slot 2. Each
    // piece already ends with its tag, which tells such a reader how many bytes lie in front of
    // it.
    for (size_t k = pieces.size(); k-- > 0;) area.text(pieces[k].data(), pieces[k].size());
    area.word(mask);
    return area.out;
}

// One whole record: header, type part, attribute area, trailer.
std::vector<unsigned char> old_record(ItemRecord *item, bool single, bool swap, int filler = 1) {
    OldWriter part;
    part.single = single;
    part.swap = swap;
    TypePart{item, &part, false}.write();
    // Filler goes only in front of an existing area; without attributes it would make the area
    // non-empty and turn the trailer into -S.
    const std::vector<unsigned char> area = backwards_area(item, single, swap, item->attr_off ? filler : 0);
    // The size counts words and includes the three header words and the trailer. In layout 10 a
    // surface of three vertices has a type part of 4 + 24 + 3 * 28 + 4 = 116 bytes, so S = (12 +
    // 116 + 4) / 4 = 33. Two integer attributes with one filler word add 20 bytes and give 38.
    const int32_t size = int32_t((12 + part.out.size() + area.size() + 4) / 4);
    OldWriter rec;
    rec.single = single;
    rec.swap = swap;
    rec.word(item->type), rec.word(size), rec.word(item->layer);
    rec.text(part.out.data(), part.out.size());
    rec.text(area.data(), area.size());
    // The trailer tells whether an attribute area is there: 0 for none, else the size negated.
    rec.word(area.empty() ? 0 : -size);
    return rec.out;
}

bool older_type(const ItemRecord *item) {
    // The sign is ignored, so joined items count as well; 12 is a gap in the range.
    const int t = std::abs(item->type);
    return t >= 1 && t <= 16 && t != 12;
}

class OlderLayouts : public ModelFileTest {
protected:
    void SetUp() override {
        ModelFileTest::SetUp();
        // Set for each test after the base set-up: the loader is given its decoder for older items
        // and its contour conversion through these hooks.
        model_file_hooks().older_item_read = older_item_read;
        model_file_hooks().older_contour_convert = older_contour_convert;
    }

    // The file of the active chain's older-type items in a layout.
    std::vector<unsigned char> old_file(int layout, bool swap, int filler = 1) {
        OldWriter file;
        file.single = layout == 9;
        file.swap = swap;
        file.header(layout);
        // Items of newer types are skipped without notice, so a caller that compares by position
        // must filter its expected items in the same way.
        for (ItemRecord *item : chain())
            if (older_type(item)) {
                std::vector<unsigned char> rec = old_record(item, layout == 9, swap, filler);
                file.text(rec.data(), rec.size());
            }
        return file.out;
    }

    // Loads the bytes as a file: the items (to be freed) and the lines.
    std::vector<ItemRecord *> load_bytes(const std::vector<unsigned char> &bytes, int *result,
                                         std::vector<std::string> *lines) {
        const std::string file = path("old.mod");
        // Each call overwrites the same file and replaces what lines held, so a test can load
        // several variants one after another.
        put_file(file, bytes);
        OutputCapture out;
        std::vector<ItemRecord *> items = load(file, result);
        *lines = out.lines();
        return items;
    }

    // Builds one surface from the points and words.
        static ItemRecord *surface_of(const std::vector<std::vector<double>> &points, const std::vector<int> &words) {
        const double normal[3] = {0, 0, 1};
        int id = 0;
        int array = vertex_array(points, words);
        EXPECT_EQ(build_surface_item(1, int(points.size()), array, normal, 3, 2, nullptr, &id), 1);
        // The surface stays in the active chain, which is where old_file finds it; callers must
        // not free it.
        return get_last_item();
    }
};

// The bytes of a block that carry the item, without the named-index names.
void expect_same_item(const ItemRecord *got, const ItemRecord *want) {
    ASSERT_EQ(got->type, want->type);
    EXPECT_EQ(got->layer, want->layer);
    // Has to stop here on a difference, since the loop below uses this offset as its bound for
    // both blocks.
    ASSERT_EQ(got->member_off, want->member_off);
    for (uint32_t at = 0; at < got->member_off; ++at)
        if (got->data[at] != want->data[at]) {
            ADD_FAILURE() << "blocks differ from byte " << at;
            break;
        }
    // The low four bits must agree; the bits above them count the named-index names, which the
    // older record has no place for.
    EXPECT_EQ(item_membership(got), item_membership(want) & 15);
    const bool got_attr = got->attr_off != 0, want_attr = want->attr_off != 0;
    ASSERT_EQ(got_attr, want_attr);
    if (got_attr) {
        // Compared from each item's own offset, because names in the expected block can push its
        // attributes further back than in the one read.
        EXPECT_EQ(std::vector<unsigned char>(got->data + got->attr_off, got->data + got->size),
                  std::vector<unsigned char>(want->data + want->attr_off, want->data + want->size));
    }
}

TEST_F(OlderLayouts, EveryTypeReadsAsItsLayout11Equivalent) {
    // The submodel's file exists, so both readings take its box.
    ASSERT_EQ(save(path("PART.MOD")), 1);
    build_every_type(path("PART.MOD"));
    model_store_hooks().solid_bbox = nullptr;  // instances keep their stored box in both readings
    const double unit[3] = {1, 2, 3};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, unit, unit, unit, 0.5, 0.5, 7, 8, 32769, nullptr, 0, &id), 1);
    ItemRecord *pipe = get_last_item();
    double v[3] = {0, 0, 1};
    item_set_point(pipe, pipe_layout::vector, v);
    // Fields the older readers normalise or derive are set to their
    // derived values, so that the items compare byte for byte.
    std::vector<ItemRecord *> mine = chain();
    for (ItemRecord *item : mine) {
        const int t = std::abs(item->type);
        if (t == kBend) {
            const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0}, c[3] = {0, 0, 1};
            // Three perpendicular unit vectors: the one at 96 is the cross product of those at 120
            // and 144.
            item_set_point(item, 96, c), item_set_point(item, 120, a), item_set_point(item, 144, b);
        } else if (t == kSolid) {
            double n[3] = {0, 0, -1};  // against the direction: kept
            item_set_point(item, solid_layout::normal, n);
        } else if (t == kDimension) {
            // With these two bits set the reals at 16 and 24 and the point at 80 are written to
            // the older record and can be compared.
            item_set_int(item, 252, item_int(item, 252) | 2 | 4);
        }
        // Rounding must come after the changes above and before new.mod is saved. Otherwise a real
        // such as 0.1 would return from layout 9 as a single and differ from the double in the
        // layout-11 file.
        if (older_type(item)) TypePart{item, nullptr, true}.write();
    }
    // Every attribute kind on the surface, and one on an arc.
    const double reals[3] = {1, 2, 3};
    for (ItemRecord *item : mine)
        if (std::abs(item->type) == kArc) {
            // TypePart does not round attribute values, so these are chosen to be exact as
            // singles. Three different values also show whether layout 9's reversed order is
            // undone.
            ASSERT_EQ(item_set_attribute(item, 4, 3, 3, reals, 1), 1);
        }

    ASSERT_EQ(save(path("new.mod")), 1);
    std::vector<ItemRecord *> want = load(path("new.mod"));
    std::vector<ItemRecord *> want_old;
    for (ItemRecord *item : want)
        if (older_type(item)) want_old.push_back(item);
    ASSERT_GE(want_old.size(), 14u);

    for (int layout : {9, 10})
        for (bool swap : {false, true}) {
            SCOPED_TRACE("layout " + std::to_string(layout) + (swap ? " swapped" : ""));
            int result = -1;
            std::vector<std::string> lines;
            std::vector<ItemRecord *> got = load_bytes(old_file(layout, swap), &result, &lines);
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(lines.empty()) << lines.front();
            ASSERT_EQ(got.size(), want_old.size());
            for (size_t k = 0; k < got.size(); ++k) {
                SCOPED_TRACE("item " + std::to_string(k) + " type " + std::to_string(got[k]->type));
                expect_same_item(got[k], want_old[k]);
            }
            free_loaded(got);
        }
    free_loaded(want);
}

TEST_F(OlderLayouts, SlitsBecomeInnerContours) {
    const std::vector<double> o1{0, 0, 0}, o2{10, 0, 0}, o3{10, 10, 0}, o4{0, 10, 0}, i1{2, 2, 0}, i2{4, 2, 0},
        i3{4, 4, 0};
    // One closed path with a slit: the zeros at places 3 and 7 belong to the step from o4 in to i1
    // and the step from i1 back to o4.
    surface_of({o1, o2, o3, o4, i1, i2, i3, i1, o4, o1}, {5, 5, 5, 0, 5, 5, 5, 0, 5, 5});
    int result = -1;
    std::vector<std::string> lines;
    std::vector<ItemRecord *> got = load_bytes(old_file(10, false), &result, &lines);
    ASSERT_EQ(got.size(), 1u);
    // Still ten vertices: the outer contour now closes at o1 (place 4) and the inner one at i1
    // (place 8), both with word -1, and a last o1 ends the list. The zero at o4 has become 5,
    // because the edge from o4 now leads to o1.
    const std::vector<std::vector<double>> want_points{o1, o2, o3, o4, o1, i1, i2, i3, i1, o1};
    const std::vector<int32_t> want_words{5, 5, 5, 5, -1, 5, 5, 5, -1, 5};
    for (int k = 0; k < 10; ++k) {
        double p[3];
        int32_t word = 0;
        ASSERT_TRUE(item_vertex(got[0], kFirstPolygon, k, p));
        ASSERT_TRUE(item_vertex_word(got[0], kFirstWords, k, &word));
        EXPECT_EQ(std::vector<double>(p, p + 3), want_points[size_t(k)]) << k;
        EXPECT_EQ(word, want_words[size_t(k)]) << k;
    }
    free_loaded(got);
}

TEST_F(OlderLayouts, InconsistentContoursLeaveTheItemOut) {
    // One break vertex alone: an odd number of breaks in the first pass.
    surface_of({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {5, -1, 5, 5});
    int result = -1;
    std::vector<std::string> lines;
    std::vector<ItemRecord *> got = load_bytes(old_file(10, false), &result, &lines);
    // An item whose contours fail is dropped with a message, unlike the records in
    // DamagedRecordsAreRefused, which make the whole load fail.
    EXPECT_EQ(got.size(), 0u);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "(E) the contours of a polygon do not fit together"});
    free_loaded(got);
}

TEST_F(OlderLayouts, TwoPolygonsConvertTogether) {
    // An irregular solid whose two polygons carry the same slit.
    std::vector<std::vector<double>> bottom{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 2, 0},
                                            {4, 2, 0}, {4, 4, 0}, {2, 2, 0}, {0, 10, 0}, {0, 0, 0}};
    std::vector<std::vector<double>> top = bottom;
    // The height tells the polygons apart after the load: z is 0 in the first and 5 in the second.
    for (auto &p : top) p[2] = 5;
    const std::vector<int> words{5, 5, 5, 0, 5, 5, 5, 0, 5, 5};
    double down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_irregular_item(1, 10, down, up, vertex_array(bottom, words), vertex_array(top, words), 1, 0, 1,
                                   0, 0, nullptr, &id),
              1);
    int result = -1;
    std::vector<std::string> lines;
    // Layout 9 and the other byte order at once; the coordinates are small whole numbers, so
    // singles hold them exactly.
    std::vector<ItemRecord *> got = load_bytes(old_file(9, true), &result, &lines);
    ASSERT_EQ(got.size(), 1u);
    const std::vector<int32_t> want{5, 5, 5, 5, -1, 5, 5, 5, -1, 5};
    for (int k = 0; k < 10; ++k) {
        int32_t f = 0, g = 0;
        double p[3], q[3];
        ASSERT_TRUE(item_vertex_word(got[0], kFirstWords, k, &f));
        ASSERT_TRUE(item_vertex_word(got[0], kSecondWords, k, &g));
        ASSERT_TRUE(item_vertex(got[0], kFirstPolygon, k, p));
        ASSERT_TRUE(item_vertex(got[0], kSecondPolygon, k, q));
        EXPECT_EQ(f, want[size_t(k)]) << k;
        EXPECT_EQ(g, want[size_t(k)]) << k;
        EXPECT_EQ(p[2], 0);
        EXPECT_EQ(q[2], 5);
        // Equal x and y at each place show that both polygons were reordered in the same way.
        EXPECT_EQ(p[0], q[0]);
        EXPECT_EQ(p[1], q[1]);
    }
    free_loaded(got);
}

TEST_F(OlderLayouts, SolidNormalFacesAgainstItsDirection) {
    // Both point along +z, so the item read back must have its normal turned to -z.
    double normal[3] = {0, 0, 1}, direction[3] = {0, 0, 1};
    int id = 0;
    int triangle = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 1, 1});
    ASSERT_EQ(build_solid_item(2, 3, normal, triangle, 0, -1, 5, direction, 2.5, 1, 32769, nullptr, &id), 1);
    int result = -1;
    std::vector<std::string> lines;
    std::vector<ItemRecord *> got = load_bytes(old_file(10, false), &result, &lines);
    ASSERT_EQ(got.size(), 1u);
    double n[3];
    item_point(got[0], solid_layout::normal, n);
    // If the reader negates the vector, x and y may come back as -0, which compares equal to 0.
    EXPECT_EQ(std::vector<double>(n, n + 3), (std::vector<double>{0, 0, -1}));
    free_loaded(got);
}

TEST_F(OlderLayouts, TrailersThatDoNotMatch) {
    const int32_t ints[2] = {5, -6};
    ItemRecord *surface = surface_of({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {5, 5, 5});
    ASSERT_EQ(item_set_attribute(surface, 2, 2, 2, ints, 1), 1);
    std::vector<unsigned char> good = old_file(10, false);
    // The file holds a single record, so its trailer is the last word of the file.
    const size_t trailer = good.size() - 4;
    int result = -1;
    std::vector<std::string> lines;

    // An attribute area whose trailer is not -S: the item stays, without it.
    std::vector<unsigned char> bad = good;
    block_set_int(bad.data(), trailer, 0);
    std::vector<ItemRecord *> got = load_bytes(bad, &result, &lines);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->attr_off, 0u);
    // The block ends right behind the membership word, so no room is kept for the dropped area.
    EXPECT_EQ(got[0]->size, got[0]->member_off + 4);
    EXPECT_EQ(lines, std::vector<std::string>{"(W) attributes of an item in an older model file are damaged; dropped"});
    free_loaded(got);

    // The good file keeps its attribute, leftover filler dropped.
    got = load_bytes(good, &result, &lines);
    ASSERT_EQ(got.size(), 1u);
    int32_t values[2] = {}, count = 0, kind = 0;
    EXPECT_EQ(item_get_attribute(got[0], 2, 2, values, &count, &kind), 1);
    EXPECT_EQ(values[1], -6);
    // Mask, tag and two integers make 16 bytes; the filler word that old_file put in front is not
    // among them.
    EXPECT_EQ(got[0]->size, got[0]->attr_off + 16);
    EXPECT_TRUE(lines.empty());
    free_loaded(got);
}

TEST_F(OlderLayouts, NoAttributesButTrailerMinusS) {
    surface_of({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {5, 5, 5});
    std::vector<unsigned char> bytes = old_file(10, false);
    // The layout-10 header takes 60 bytes, and the size is the record's second word. For these
    // three vertices it is 33, so the trailer below becomes -33 and announces an area that was not
    // written.
    const int32_t size = block_get_int(bytes.data(), 60 + 4);
    block_set_int(bytes.data(), bytes.size() - 4, -size);
    int result = -1;
    std::vector<std::string> lines;
    std::vector<ItemRecord *> got = load_bytes(bytes, &result, &lines);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(lines, std::vector<std::string>{"(W) attributes of an item in an older model file are damaged; dropped"});
    free_loaded(got);
}

TEST_F(OlderLayouts, DamagedRecordsAreRefused) {
    int lengths[2] = {3, -2};
    double origin[3] = {1, 2, 3};
    int id = 0;
    ASSERT_EQ(build_annotation_item(origin, 1, 1023, 0.5, 2.0, 0.8, 32769, 4, 1, 6, 2, lengths, "ABCDE", &id), 1);
    const std::vector<unsigned char> good = old_file(10, false);
    const size_t rec = 60;  // header: mark, six doubles, count, filler word
    struct Case {
        const char *what;
        size_t at;
        int32_t word;
    };
    // The annotation's type part has 4 + 24 + 16 + 8 + 8 + 4 = 64 bytes before its line count,
    // hence the 64 here and 68 for the first length. The undamaged record is 25 words long, so a
    // size of 10 ends inside the type part.
    const Case cases[] = {
        {"size word too small", rec + 4, 10},
        {"size word beyond any block", rec + 4, 0x7fffffff},
        {"negative size word", rec + 4, -3},
        {"line count past the record", rec + 12 + 64, 1000000},
        {"line length past the record", rec + 12 + 68, 0x7ffffff0},
        {"file cut inside the record", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = good;
        // A place of 0 marks the case that shortens the file. The 20 bytes taken off are the two
        // lengths, the eight text bytes and the trailer.
        if (c.at)
            block_set_int(bytes.data(), c.at, c.word);
        else
            bytes.resize(bytes.size() - 20);
        int result = -1;
        std::vector<std::string> lines;
        std::vector<ItemRecord *> got = load_bytes(bytes, &result, &lines);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(got.size(), 0u);
        free_loaded(got);
    }
    // The same bytes without damage must load, or the refusals above would prove nothing.
    int result = -1;
    std::vector<std::string> lines;
    std::vector<ItemRecord *> got = load_bytes(good, &result, &lines);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(got.size(), 1u);
    // Lengths 3 and -2: 5 text bytes and 3 filler bytes.
    int chars = 0;
    const char *text = item_text(got[0], &chars);
    ASSERT_NE(text, nullptr);
    // The length is given explicitly, so the check does not depend on what follows the five
    // characters.
    EXPECT_EQ(std::string(text, 5), "ABCDE");
    free_loaded(got);
}

TEST_F(OlderLayouts, SeriesHeaderAndSingleRealAttributes) {
    // A header word of 4096 + 3: three vertices, the word kept.
    int series = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 32769, 32769});
    double unused[3] = {0, 0, 0};
    int id = 0;
    ASSERT_EQ(build_vector_series_item(3, 3, series, 0, 1, unused, unused, &id), 1);
    ItemRecord *item = get_last_item();
    // Set directly in the block after building, so that the header holds more than the plain
    // count.
    item_set_int(item, series_layout::header, 4096 + 3);
    const double reals[3] = {1, 2, 3};
    ASSERT_EQ(item_set_attribute(item, 1, 3, 3, reals, 1), 1);
    std::vector<unsigned char> bytes = old_file(9, false, 0);
    // Layout 9 stores the reals last first: the singles 3, 2, 1 in front of
    // the tag.
    const size_t tag_at = bytes.size() - 12;
    EXPECT_EQ(block_get_int(bytes.data(), tag_at), 3 * 256 + 3);
    float first = 0;
    std::memcpy(&first, bytes.data() + tag_at - 12, 4);
    EXPECT_EQ(first, 3.0f);
    int result = -1;
    std::vector<std::string> lines;
    std::vector<ItemRecord *> got = load_bytes(bytes, &result, &lines);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(item_int(got[0], series_layout::header), 4096 + 3);
    EXPECT_EQ(item_vertex_count(got[0]), 3);
    double values[3] = {};
    int count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(got[0], 1, 6, values, &count, &kind), 1);
    // The reader has to widen the singles to doubles and also restore their order.
    EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{1, 2, 3}));
    free_loaded(got);
}

}  // namespace

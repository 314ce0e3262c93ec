// Tests of the by-reference routines that read model files: the description
// of a model file and the texts of submodel items that come from it.
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "kernel/state/pen_word.h"
#include "model/api/api_inquiry.h"
#include "model/api/api_submodels.h"
#include "model/api/api_wrappers.h"
#include "model/geometry/geometry_arcs.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_attributes.h"
#include "model/public/velko_api.h"
#include "model/tests/model_file_fixture.h"

namespace {

// The tests share helpers that place a submodel through addmod, save a file of two known lines and
// read a submodel's file name back. Geometry goes out to a file and returns through a placement,
// so each expected coordinate can be worked out from the origin and scale given.
class ApiFilesTest : public ModelFileTest {
protected:
    // A submodel of the file at the origin, scaled when scale is given.
    static int submodel(const std::string &file, const double origin[3], const double *scale = nullptr,
                        int pen = 1) {
        // The axes are the identity and the box is only a place for output. Unit factors stand in
        // when no scale is given, with the scale flag at 0.
        double one[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, box[6];
        int layer = 1, scale_flag = scale ? 1 : 0, zero = 0, length = int(file.size()), id = 0, second = 0,
            error = 0;
        OutputCapture capture;  // a file that is not there is reported when its box is read
        addmod(origin, &layer, &scale_flag, scale ? scale : one, &zero, axes, &pen, &length, file.c_str(), box, &zero,
               &zero, &zero, &zero, &id, &second, &error);
        // A file that is not there gives no error here, which lets a test place a submodel of a
        // missing file such as gone.mod.
        EXPECT_EQ(error, 0);
        // Of the two ids addmod gives back, the second is the one the tests look the submodel up
        // by.
        return second;
    }
    // A file holding two lines through (1, 0, 0) and (2, 0, 0); the model is
    // emptied again.
    void two_line_file(const std::string &file) {
        double d[3] = {1, 0, 0};
        int layer = 1, pen = 1, id = 0, error = 0;
        for (double x : {1.0, 2.0}) {
            double p[3] = {x, 0, 0};
            addlin(&layer, &pen, 0, p, d, &id, &error);
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on with whatever file there is.
        ASSERT_EQ(save(file), 1);
        // The lines must go, or a later test step could not tell them from the ones that come out
        // of the file.
        int mode = 9, zero = 0;
        dlitem(&mode, &zero, &zero, nullptr, &error);
    }
    static std::string file_of(int id) {
        int length = 0;
        // The name is taken by its length, so nothing here relies on a terminator behind it.
        const char *name = item_file_name(item_find_by_id(id), &length);
        return std::string(name, size_t(length));
    }
};

// The description is the header text up to its first blank, at most 8 characters: "AB CD" gives
// "AB" and "ABCDEFGHIJ" gives "ABCDEFGH". A text that starts with a blank, a missing file and a
// file of another kind all give "**" with result 0.
TEST_F(ApiFilesTest, DescriptionOfAModelFile) {
    // The text is long enough to fill a header, so the file is refused for what it holds and not
    // for being short.
    std::ofstream(path("plain.txt")) << "no model file here, only a few words of text to fill the header\n";
    ASSERT_EQ(save(path("ab.mod"), 1, 0, "AB CD           "), 1);
    ASSERT_EQ(save(path("eight.mod"), 1, 0, "ABCDEFGHIJ      "), 1);
    ASSERT_EQ(save(path("blank.mod"), 1, 0, " ABC            "), 1);
    struct Case {
        std::string file, text;
        int result;
    } cases[] = {{"ab.mod", "AB", 1},        {"eight.mod", "ABCDEFGH", 1}, {"blank.mod", "**", 0},
                 {"missing.mod", "**", 0}, {"plain.txt", "**", 0}};
    for (const Case &c : cases) {
        char text[17];
        // The fill makes an unwritten byte visible, and the 17th byte stands guard behind the 16
        // the routine may write.
        std::memset(text, 'x', sizeof text);
        int length = -1;
        // The file name ends at the comma; the words behind it must not keep the file from being
        // found.
        std::string name = path(c.file) + ",trailing words";
        EXPECT_EQ(model_file_description(name.c_str(), text, &length), c.result) << c.file;
        EXPECT_EQ(std::string(text, size_t(length)), c.text) << c.file;
        // The rest of the 16 bytes is blanks: behind "AB" there must be 14 of them, also when the
        // result is 0 and the text is "**".
        EXPECT_EQ(std::string(text + length, size_t(16 - length)), std::string(size_t(16 - length), ' ')) << c.file;
        EXPECT_EQ(text[16], 'x');  // 16 bytes written, no more
    }
}

TEST_F(ApiFilesTest, SubmodelTextGivesItsFileDescription) {
    const std::string file = path("part.mod");
    ASSERT_EQ(save(file, 1, 0, "PUMP  X         "), 1);
    double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, box[6];
    int layer = 1, zero = 0, pen = 1, length = int(file.size()), id = 0, second = 0, error = 0;
    addmod(origin, &layer, &zero, scale, &zero, axes, &pen, &length, file.c_str(), box, &zero, &zero, &zero, &zero,
           &id, &second, &error);
    ASSERT_EQ(error, 0);
    // A negative selector names one item by its id. Code 4 asks for the text that a submodel takes
    // from its file's description.
    int selector = -second, code = 4, text_length = 0;
    char text[64];
    ASSERT_EQ(item_text_ref(&selector, &code, text, &text_length, &error), 1);
    // The saved text is "PUMP  X", and it is cut at the first blank just as in
    // model_file_description.
    EXPECT_EQ(std::string(text, size_t(text_length)), "PUMP");

    double direction[3] = {1, 0, 0};
    addlin(&layer, &pen, 0, origin, direction, &id, &error);
    selector = -id;  // other types have no file description
    // An item without such a text is no failure: the call still returns 1 and reports a length of
    // 0, replacing the 4 left from "PUMP".
    ASSERT_EQ(item_text_ref(&selector, &code, text, &text_length, &error), 1);
    EXPECT_EQ(text_length, 0);
}

// Submodels a and c share a file name and b has another, so each step shows that only matching
// names change. The steps build on each other: the name first grows, then shrinks to one
// character, and the last step matches nothing.
TEST_F(ApiFilesTest, RenameTheFileOfChosenSubmodels) {
    const double o[3] = {0, 0, 0};
    int a = submodel("a.mod", o), b = submodel("b.mod", o), c = submodel("a.mod", o);
    const int numbers[2] = {5, 6};
    // The attribute gives item c data behind its name, which has to move when the length of the
    // name changes.
    ASSERT_EQ(item_set_attribute(item_find_by_id(c), 6, 2, 2, numbers, 1), 1);
    struct Step {
        std::string from, to;
        std::string a, b, c;
    } steps[] = {
        {"a.mod ", "a_much_longer_name.mod ", "a_much_longer_name.mod", "b.mod", "a_much_longer_name.mod"},
        {"a_much_longer_name.mod", "x", "x", "b.mod", "x"},
        {"nothing.mod", "y", "x", "b.mod", "x"},
    };
    // The names of the first step end in a blank, which counts neither in the comparison nor in
    // the stored name. The routine returns 0 with error 0 even in the step that finds no submodel
    // to rename.
    for (const Step &s : steps) {
        int mode = 2, zero = 0, from = int(s.from.size()), to = int(s.to.size()), error = -1;
        EXPECT_EQ(submodels_rename_file_ref(&mode, &zero, "", s.from.c_str(), &from, s.to.c_str(), &to, &zero, &zero,
                                            &zero, &error),
                  0);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(file_of(a), s.a);
        EXPECT_EQ(file_of(b), s.b);
        EXPECT_EQ(file_of(c), s.c);
    }
    int values[2] = {}, count = 0, kind = 0;  // what follows the name moved with it
    ASSERT_EQ(item_get_attribute(item_find_by_id(c), 6, 2, values, &count, &kind), 1);
    EXPECT_EQ(values[1], 6);
}

// A circle of a submodel scaled 2 and 3 arrives from EXPAND as the series
// along the ellipse of semi-axes 1 and 1.5 in the circle's pen, and the
// bytes its block grew by are the model's: none stay on the counter of
// detached items.
TEST_F(ApiFilesTest, AStretchedCircleExpandsIntoTheSeriesAlongItsEllipse) {
    const std::string file = path("ring.mod");
    {
        // The radius of 0.5 becomes semi-axes of 0.5 x 2 = 1 and 0.5 x 3 = 1.5 under the uneven
        // scale below. The sweep is 2 pi, a full circle.
        const double centre[3] = {0, 0, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1}, radius = 0.5,
                     sweep = 2 * std::acos(-1.0);
        int layer = 1, pen = 7, id = 0, error = 0;
        ASSERT_EQ(addarc(&layer, centre, start, normal, &radius, &sweep, &pen, &id, &error), 1);
        ASSERT_EQ(save(file), 1);
        int mode = 9, zero = 0;
        dlitem(&mode, &zero, &zero, nullptr, &error);
    }
    const double origin[3] = {10, 0, 0}, scale[3] = {2, 3, 1};
    // Scaled evenly the circle stays an arc: its pen word is the one the
    // series must draw with.
    const double even[3] = {2, 2, 1};
    // The names first and last are used again for the stretched submodel further down, so whatever
    // is needed from this arc has to be read before that.
    int round = submodel(file, origin, even), first = 0, last = 0, error = -1, size_flag = 0;
    ASSERT_EQ(submodel_expand_ref(&round, &size_flag, &first, &last, &error), 1);
    ASSERT_EQ(item_find_by_id(first)->type, kArc);
    // The even scale takes the radius from 0.5 to 0.5 x 2 = 1.
    EXPECT_EQ(item_real(item_find_by_id(first), arc_layout::radius), 1.0);
    const int32_t pen_word = item_int(item_find_by_id(first), arc_layout::pen);

    int sub = submodel(file, origin, scale);
    // The counter is read after the submodel is placed and right before the expansion, so a
    // difference can come only from the expansion itself.
    const size_t detached = model_item_bytes_in_use();
    ASSERT_EQ(submodel_expand_ref(&sub, &size_flag, &first, &last, &error), 1);
    EXPECT_EQ(model_item_bytes_in_use(), detached);
    // The whole ellipse is one item, so the range of new ids holds a single id.
    ASSERT_EQ(first, last);
    const ItemRecord *series = item_find_by_id(first);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->type, kVectorSeries);
    // The header word holds more than the count, so the mask is needed to get the number of
    // points.
    const int n = item_int(series, series_layout::header) & series_layout::max_points;
    // 33 points make at least 32 chords around the ellipse.
    ASSERT_GE(n, 33);
    // The item stores the offsets of its two tables: points of three doubles, 24 bytes each, and
    // one 4-byte word for each point.
    const size_t points = size_t(item_int(series, series_layout::points)),
                 words = size_t(item_int(series, series_layout::words));
    double lowest = 0, highest = 0;
    for (int k = 0; k < n; ++k) {
        double p[3];
        item_point(series, points + 24 * size_t(k), p);
        // This is the ellipse about x = 10 with semi-axis 1 along x and 1.5 along y; 2.25 is 1.5
        // squared. It holds only for the points themselves, not for the chords between them.
        EXPECT_NEAR((p[0] - 10) * (p[0] - 10) + p[1] * p[1] / 2.25, 1.0, 1e-9) << p[0] << " " << p[1];
        lowest = std::fmin(lowest, p[1]);
        highest = std::fmax(highest, p[1]);
        // The first point carries 0, as no stroke leads to it; the points after it carry the pen
        // word read from the evenly scaled arc.
        EXPECT_EQ(item_int(series, words + 4 * size_t(k)), k == 0 ? 0 : pen_word) << k;
    }
    // The equation above would also hold for points crowded on one part of the ellipse. Reaching
    // both extremes shows that the series goes round the top and the bottom.
    EXPECT_NEAR(lowest, -1.5, 1e-9);
    EXPECT_NEAR(highest, 1.5, 1e-9);
}

// Expanding puts the items of the file into the model in place of the submodel, while loading puts
// them into chain A and leaves the model's own items alone. Both are checked on the second line of
// the file, at x = 2.
TEST_F(ApiFilesTest, ExpandAndLoadIntoChainA) {
    const std::string file = path("lines.mod");
    two_line_file(file);
    const double origin[3] = {10, 0, 0};
    int sub = submodel(file, origin);
    int first = 0, last = 0, error = -1, size_flag = 0;
    ASSERT_EQ(submodel_expand_ref(&sub, &size_flag, &first, &last, &error), 1);
    EXPECT_EQ(error, 0);
    // Expansion uses the submodel up: its id no longer finds an item.
    EXPECT_EQ(item_find_by_id(sub), nullptr);
    ASSERT_NE(item_find_by_id(last), nullptr);
    // The two lines get ids in sequence, in the order of the file, so last is the line from x = 2
    // and now lies at 10 + 2 = 12.
    EXPECT_EQ(last, first + 1);
    double p[3];
    item_point(item_find_by_id(last), line_layout::point, p);
    EXPECT_EQ(p[0], 12.0);
    {
        OutputCapture capture;
        // An id without an item gives result 0, error 1 and exactly one line of output.
        EXPECT_EQ(submodel_expand_ref(&sub, &size_flag, &first, &last, &error), 0);  // gone now
        EXPECT_EQ(error, 1);
        EXPECT_EQ(capture.lines().size(), 1u);
    }

    const double scale[3] = {2, 2, 2}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int layer = 5, on = 1, zero = 0, length = int(file.size()), count = 0;
    // A load that appended would leave four lines in the chain, which the size check behind the
    // loop would show.
    for (int round = 0; round < 2; ++round) {  // the second load replaces the first
        ASSERT_EQ(submodel_load_aux_ref(origin, scale, axes, &layer, &on, &zero, &zero, &length, file.c_str(), &count,
                                        &error),
                  1);
        EXPECT_EQ(count, 2);
    }
    std::vector<ItemRecord *> aux;
    for (ItemRecord *item = aux_chain_first(1); item; item = item->next) aux.push_back(item);
    ASSERT_EQ(aux.size(), 2u);
    item_point(aux[1], line_layout::point, p);
    // The scale applies before the origin is added: 10 + 2 x 2 = 14.
    EXPECT_EQ(p[0], 14.0);
    // Layers count from 1 in the interface and from 0 in the item, so layer 5 is stored as 4.
    EXPECT_EQ(aux[1]->layer, 4);
    const std::string missing = path("none.mod");
    length = int(missing.size());
    OutputCapture capture;
    EXPECT_EQ(submodel_load_aux_ref(origin, scale, axes, &layer, &on, &zero, &zero, &length, missing.c_str(), &count,
                                    &error),
              1);  // a file that cannot be opened is reported and loads nothing
    EXPECT_EQ(count, 0);
    // The two lines of the earlier load are gone as well: the chain is emptied even when the new
    // file cannot be opened.
    EXPECT_EQ(aux_chain_first(1), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// With flag 0 the submodels of a loaded file stay items of their own; with flag 1 each is replaced
// by the items of its file, level by level. The files cover a nested placement, a missing file and
// a pair that would never end.
TEST_F(ApiFilesTest, NestedSubmodelsAreExpandedInTheirPlaceOnRequest) {
    // inner: two lines at x 1 and 2 in pen 1; outer: inner placed 10 along
    // x in pen 5 and a submodel of a file that is not there; ping and pong
    // place each other.
    const std::string inner = path("inner.mod"), outer = path("outer.mod"), ping = path("ping.mod"),
                      pong = path("pong.mod");
    const int zero_dash = 0;
    two_line_file(inner);
    const double ten[3] = {10, 0, 0}, none[3] = {0, 0, 0};
    int pen5 = 0, five = 5;
    // forpen packs pen, dash and thickness into one word, which is what addmod takes; splpen takes
    // such a word apart again below.
    forpen(&pen5, &five, &zero_dash, &zero_dash);
    submodel(inner, ten, nullptr, pen5);
    submodel(path("gone.mod"), none);
    ASSERT_EQ(save(outer), 1);
    int mode = 9, zero = 0, error = 0;
    // Each round starts from an empty model so that a file holds just its one submodel. ping is
    // saved before pong exists; the reference is only a name and is followed when the file is
    // loaded.
    for (const std::string *file : {&ping, &pong}) {
        dlitem(&mode, &zero, &zero, nullptr, &error);
        submodel(file == &ping ? pong : ping, ten);
        ASSERT_EQ(save(*file), 1);
    }
    dlitem(&mode, &zero, &zero, nullptr, &error);

    const double origin[3] = {100, 0, 0}, scale[3] = {2, 2, 2}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    struct Case {
        const std::string *file;
        int flags;
        std::vector<int> types;
        std::vector<double> x;  // of the lines, in order
        int pen;                // of the lines
    };
    // For the first inner line x is 100 + 2 (10 + 1) = 122. It comes out in pen 5 of the
    // placement, not in pen 1 it was saved with. In the ping case the submodel left at the depth
    // limit is the one item that remains.
    const Case cases[] = {
        {&outer, 0, {kSubmodel, kSubmodel}, {}, 0},
        {&outer, 1, {kLine, kLine}, {122, 124}, 5},  // 100 + 2 (10 + x); the missing file gives none
        {&ping, 1, {kSubmodel}, {}, 0},              // ends after 16 levels
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(*c.file + " " + std::to_string(c.flags));
        int layer = 0, on = 1, length = int(c.file->size()), count = 0;
        OutputCapture capture;  // the missing file is reported
        ASSERT_EQ(submodel_load_aux_ref(origin, scale, axes, &layer, &on, &zero, &c.flags, &length, c.file->c_str(),
                                        &count, &error),
                  1);
        std::vector<int> types;
        std::vector<double> x;
        for (ItemRecord *item = aux_chain_first(1); item; item = item->next) {
            // The sign only tells whether an item is joined to the one before it, so it is dropped
            // for the comparison.
            types.push_back(std::abs(item->type));
            if (std::abs(item->type) != kLine) continue;
            double p[3];
            item_point(item, line_layout::point, p);
            x.push_back(p[0]);
            int word = item_int(item, line_layout::pen), pen = 0, dash = 0, thickness = 0;
            splpen(&word, &pen, &dash, &thickness);
            EXPECT_EQ(pen, c.pen);
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(x, c.x);
        // The count reported must agree with the chain, so the submodels replaced on the way and
        // the missing file do not count.
        EXPECT_EQ(count, int(c.types.size()));
    }
    // The last load would otherwise stay in chain A after the test.
    aux_chain_release_ref();
}

// Two lines are written to a text file and read back as new items. The layer makes the round trip:
// given as 4, it is stored as 3 and must be 3 again after reading.
TEST_F(ApiFilesTest, ItemListTextFilesByReference) {
    double p[3] = {3, 0, 0}, d[3] = {0, 1, 0};
    int layer = 4, pen = 1, id = 0, error = 0;
    addlin(&layer, &pen, 0, p, d, &id, &error);
    addlin(&layer, &pen, 0, p, d, &id, &error);
    const std::string name = path("lines.txt") + " ";  // the routines take one character more than the name
    int mode = 2, zero = 0, length = int(name.size()), first = 1, header = 0;
    ASSERT_EQ(ascii_list_write_ref(&mode, &zero, nullptr, name.c_str(), &length, &first, &zero, &header, "        ",
                                   &error),
              1);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(ascii_list_read_ref(name.c_str(), &length, &error), 1);
    EXPECT_EQ(error, 0);
    // id is the second line written, so the two lines read get id + 1 and id + 2.
    ItemRecord *read = item_find_by_id(id + 2);  // the two lines again, behind the first two
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->layer, 3);
    mode = 11;  // no selection mode of the writer
    EXPECT_EQ(ascii_list_write_ref(&mode, &zero, nullptr, name.c_str(), &length, &first, &zero, &header, "        ",
                                   &error),
              0);
    EXPECT_EQ(error, 1);
}

// The overall scale is returned as the first factor, and the other factors are given relative to
// it. Scale (2, -4, 8) returns 2 with -4 / 2 = -2 and 8 / 2 = 4, so the sign of a mirrored axis
// survives.
TEST_F(ApiFilesTest, SubmodelPlacementForPicking) {
    const double origin[3] = {1, 2, 3}, scale[3] = {2, -4, 8};
    int id = submodel("part.mod", origin, scale);
    char name[32];
    // The flags start at values the call must not leave behind, so an output that is never written
    // fails its check.
    int length = 0, flag = -1, scale_flag = 0, axes_flag = -1;
    double o[3], s[3], axes[9];
    int error = -1;
    EXPECT_EQ(pick_face_data_ref(&id, name, &length, o, &flag, s, &scale_flag, &axes_flag, axes, &error), 2.0);
    EXPECT_EQ(error, 0);
    // One character more than the length is compared: the name is followed by a blank that the
    // length does not count.
    EXPECT_EQ(std::string(name, size_t(length + 1)), "part.mod ");
    EXPECT_EQ(o[2], 3.0);
    EXPECT_EQ(scale_flag, 1);
    EXPECT_EQ(s[1], -2.0);
    EXPECT_EQ(s[2], 4.0);
    // Identity axes are reported as flag 0, yet the matrix is filled in all the same.
    EXPECT_EQ(axes_flag, 0);
    EXPECT_EQ(axes[4], 1.0);

    // The half circle starts at (3, 1), two to the right of its centre (1, 1), and ends at 1 - 2 =
    // -1 in x. The end is computed with sines and cosines, hence the tolerance.
    double centre[3] = {1, 1, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1}, radius = 2, sweep = M_PI;
    int layer = 1, pen = 1, arc = 0;
    addarc(&layer, centre, start, normal, &radius, &sweep, &pen, &arc, &error);
    PickRecord record;
    ASSERT_EQ(pick_edge_data_ref(&arc, &record, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(record.radius, 2.0);
    EXPECT_NEAR(record.end[0], -1.0, 1e-12);
    EXPECT_EQ(pick_arc_bend_record(id, &record), 0);  // a submodel has no pick record

    OutputCapture capture;
    // The arc was the last item made, so the id behind it belongs to no item.
    EXPECT_EQ(inq_submodel_placement(arc + 1, name, &length, o, &flag, s, &scale_flag, &axes_flag, axes), 0.0);
    EXPECT_EQ(pick_arc_bend_record(arc + 1, &record), 0);
    const int gone = arc + 1;
    // The by-reference forms return the same zero as the plain routines and also set error to 1.
    EXPECT_EQ(pick_face_data_ref(&gone, name, &length, o, &flag, s, &scale_flag, &axes_flag, axes, &error), 0.0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(pick_edge_data_ref(&gone, &record, &error), 0);
    EXPECT_EQ(error, 1);
    // Each of the four calls reports the missing item once; a wrapper must not add a second line
    // to that of the routine it calls.
    EXPECT_EQ(capture.lines().size(), 4u);
}

}  // namespace

// Writing the current model as a model file and reading it back through the
// C interface: the header's bytes, the items in order, the name completion,
// and the failures that must leave the old file and the model in place.
#include <cmath>
#include <cstring>
#include <vector>

#include "sample/lib/tests/library_fixture.h"

namespace {

// The bytes are copied out because an offset in the file need not suit the type's alignment; the
// caller makes sure that four bytes follow it.
int32_t word_at(const std::string &bytes, size_t at) {
    int32_t w = 0;
    std::memcpy(&w, bytes.data() + at, 4);
    return w;
}

// As word_at, for eight bytes: the point test reads a real at offset 100, which is no multiple of
// 8.
double real_at(const std::string &bytes, size_t at) {
    double d = 0;
    std::memcpy(&d, bytes.data() + at, 8);
    return d;
}

// Each type is taken from the item itself, since lib_item_next reports only the item it steps to
// and would leave out the first. A null chain gives an empty list.
std::vector<int> chain_types(ItemRecord *first) {
    std::vector<int> types;
    int type = 0;
    for (ItemRecord *item = first; item; item = lib_item_next(item, &type)) types.push_back(lib_item_type(item));
    return types;
}

}  // namespace

TEST_F(LibraryTest, TheSampleModelIsWrittenWithItsHeaderAndReadBackInOrder) {
    int ids[4];
    build_sample_model(ids);
    EXPECT_EQ(ids[0], 101);
    EXPECT_EQ(ids[3], 104);
    Name file = name("newmodel_V12.mod");
    ItemRecord *first = nullptr;
    // Starts non-zero, so that the 0 expected below must come from the call.
    int status = 7;
    EXPECT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 1);
    EXPECT_EQ(status, 0);
    // Writing releases the model.
    int box_status = 0;
    double max[3], min[3];
    lib_model_box(max, min, &box_status);
    EXPECT_EQ(box_status, 1);

    const std::string bytes = file_bytes(path("newmodel_V12.mod"));
    // The head takes 16 bytes, the six box reals run to byte 64, then come a count word and a
    // first record of 28 bytes (a number and three reals): 68 + 28 = 96. The fixed offsets read
    // below need at least that many.
    ASSERT_GE(bytes.size(), 96u);
    // The literal holds zero bytes, so its length is given. It is split before the digits because
    // a zero escape followed by 11 would be read as one octal escape.
    EXPECT_EQ(bytes.substr(0, 16), std::string("\x56\x56\0\0" "11.01\0\0\0" "\x20\0\0\0", 16));
    EXPECT_EQ(word_at(bytes, 64), 1);  // the first record alone: no points
    EXPECT_EQ(word_at(bytes, 68), -1);
    // The 200 in x is that of the vector series; the 220 in y is the annotation's 200 plus its
    // height of 20.
    const double want_min[3] = {0, 0, 0}, want_max[3] = {200, 220, 0};
    // The minimum corner lies at 16, 24 and 32, the maximum at 40, 48 and 56.
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(real_at(bytes, 16 + 8 * c), want_min[c]) << c;
        EXPECT_DOUBLE_EQ(real_at(bytes, 40 + 8 * c), want_max[c]) << c;
    }

    Name again = name("newmodel_V12.mod");
    ASSERT_EQ(lib_model_open(again.text, &again.length, "r", &first, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(chain_types(first), (std::vector<int>{3, 11, 1, 15}));

    ItemRecord *arc = lib_item_next(first, nullptr);
    int layer = 0, pen = 0;
    double centre[3], dir[3], normal[3], end[3], radius = 0, sweep = 0, degrees = 0;
    double start_point[3];
    lib_read_arc(arc, &layer, &pen, &sweep, &degrees, &radius, centre, normal, dir, start_point, end);
    EXPECT_EQ(layer, 15);
    EXPECT_DOUBLE_EQ(radius, 35.5);
    ItemRecord *face = lib_item_next(arc, nullptr);
    int pens[9], count = 0, flags = 0, style = 0, low = 0;
    double points[27];
    lib_read_surface(face, normal, pens, points, &flags, &style, &low, &count);
    // The record counts layers from 0 while the adders and readers count from 1, so layer 5 is
    // held as 4.
    EXPECT_EQ(face->layer + 1, 5);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(style, 2);
    // Edge 1 runs from (100, 0) to the hole's corner (80, 20) and edge 5 runs back, so both must
    // keep the pen -1.
    EXPECT_EQ(pens[1], -1);  // the bridge to the hole
    EXPECT_EQ(pens[5], -1);
    ItemRecord *note = lib_item_next(face, nullptr);
    int occurrence, font_word, font, bit0, bit1, justification, lines, lengths[1];
    char text[8] = {};
    double position[3], angle, height, aspect;
    lib_read_annotation(note, position, &angle, &height, &aspect, &occurrence, &font_word, &font, &bit0, &bit1,
                        &justification, &pen, lengths, &lines, text);
    EXPECT_EQ(note->layer + 1, 5);
    EXPECT_EQ(lines, 1);
    EXPECT_STREQ(text, "Prova");
    // Non-zero beforehand, to show that the end of the chain sets the type to 0 as well as
    // returning null.
    int type = 5;
    EXPECT_EQ(lib_item_next(note, &type), nullptr);
    EXPECT_EQ(type, 0);
}

TEST_F(LibraryTest, NamesAreCompletedWithTheExtensionAndTheTerminator) {
    // Only a dot in the last component counts as an extension: the dots of "../model" belong to
    // the folder part, so ".mod" is still added.
    struct Case {
        const char *given;
        const char *completed;
    } cases[] = {
        {"model", "model.mod,"},
        {"model.old", "model.old,"},
        {"../model", "../model.mod,"},
        {"./model", "./model.mod,"},
        {"dir/part.v2", "dir/part.v2,"},
    };
    for (const Case &c : cases) {
        char text[132] = {};
        std::strcpy(text, c.given);
        int length = int(std::strlen(text)), status = 3;
        ItemRecord *first = nullptr;
        // A mode other than r or w completes the name and opens nothing.
        EXPECT_EQ(lib_model_open(text, &length, "x", &first, &status), 1) << c.given;
        EXPECT_EQ(status, 0);
        // The length leaves out the comma, so one more character is compared: "model" goes from 5
        // to 9, and the ten characters are "model.mod,".
        EXPECT_EQ(std::string(text, size_t(length) + 1), c.completed) << c.given;
    }
}

TEST_F(LibraryTest, ANameTooLongForTheLibraryIsRefusedAndNothingIsWritten) {
    // With a scratch folder of 15 characters the base gets 60: 15 + 1 + 60 is 76, and the
    // extension brings it to 80, the first length refused.
    const std::string base(80 - folder_.size() - 1 - 4, 'n');  // 80 characters with ".mod"
    Name file = name(base);
    const int before = file.length;
    int status = 0;
    ItemRecord *first = nullptr;
    EXPECT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 0);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(file.length, before);
    EXPECT_FALSE(exists(path(base + ".mod")));
    // One character less fits.
    Name shorter = name(base.substr(1));
    // At 79 characters the write succeeds although no item was added: an empty model still makes a
    // file.
    EXPECT_EQ(lib_model_open(shorter.text, &shorter.length, "w", &first, &status), 1);
    EXPECT_TRUE(exists(path(base.substr(1) + ".mod")));
}

TEST_F(LibraryTest, AFileThatCannotBeMadeKeepsTheModelAndReadingNothingSaysSo) {
    int ids[4];
    build_sample_model(ids);
    // The parent of the file is a regular file: no one can create it there.
    std::ofstream(path("plain")) << "x";
    Name file = name("plain/model");
    int status = 0;
    ItemRecord *first = nullptr;
    EXPECT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 0);
    EXPECT_EQ(status, -2);
    // Starts at 1, the value for a model without a box, so that 0 proves the items are still
    // there.
    int box_status = 1;
    double max[3], min[3];
    lib_model_box(max, min, &box_status);
    EXPECT_EQ(box_status, 0) << "the model stays in memory";

    Name missing = name("missing");
    EXPECT_EQ(lib_model_open(missing.text, &missing.length, "r", &first, &status), 0);
    EXPECT_EQ(status, -1);
    // 200 bytes are more than a header of 96, so the file is not refused merely for being shorter
    // than one.
    std::ofstream(path("junk.mod")) << std::string(200, 'j');
    Name junk = name("junk");
    EXPECT_EQ(lib_model_open(junk.text, &junk.length, "r", &first, &status), 0);
    EXPECT_EQ(status, -1);
}

TEST_F(LibraryTest, AnExistingFileIsReplacedAndASecondWriteHoldsTheHeaderOnly) {
    std::ofstream(path("m.mod")) << "old contents";
    int ids[4];
    build_sample_model(ids);
    Name file = name("m");
    int status = 0;
    ItemRecord *first = nullptr;
    ASSERT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 1);
    EXPECT_GT(file_bytes(path("m.mod")).size(), 96u);
    Name again = name("m");
    // The first write released the model, so this one has no items left to write and still
    // replaces the longer file.
    ASSERT_EQ(lib_model_open(again.text, &again.length, "w", &first, &status), 1);
    const std::string bytes = file_bytes(path("m.mod"));
    EXPECT_EQ(bytes.size(), 96u);  // head, count word and the first record
    EXPECT_EQ(real_at(bytes, 40), 0.0);
}

TEST_F(LibraryTest, AModelOfLinesOnlyIsSavedWithAZeroBox) {
    const double p[3] = {1, 2, 3}, d[3] = {1, 0, 0};
    int id = 0;
    // The same line is added twice on purpose: equal items are not merged, and two must come back.
    ASSERT_EQ(lib_add_line(18, 1, p, d, 1, &id), 1);
    ASSERT_EQ(lib_add_line(18, 1, p, d, 1, &id), 1);
    Name file = name("lines");
    int status = 0;
    ItemRecord *first = nullptr;
    ASSERT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 1);
    EXPECT_EQ(status, 0);
    const std::string bytes = file_bytes(path("lines.mod"));
    // A line is stored as a point and a direction without ends, so it gives no box; all six reals
    // from 16 to 56 must then be plain zeros.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(real_at(bytes, 16 + 8 * size_t(k)), 0.0);
    Name back = name("lines");
    ASSERT_EQ(lib_model_open(back.text, &back.length, "r", &first, &status), 1);
    EXPECT_EQ(chain_types(first), (std::vector<int>{18, 18}));
}

TEST_F(LibraryTest, TheHeaderCarriesThePointTableInNumberOrder) {
    const double a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[3] = {7, 8, 9};
    EXPECT_EQ(lib_points_insert(5, a), 1);
    EXPECT_EQ(lib_points_insert(2, b), 1);
    EXPECT_EQ(lib_points_insert(0, c), 1);  // kept, but not a file's point number
    Name file = name("points");
    int status = 0;
    ItemRecord *first = nullptr;
    ASSERT_EQ(lib_model_open(file.text, &file.length, "w", &first, &status), 1);
    const std::string bytes = file_bytes(path("points.mod"));
    // Three records follow the 68 bytes: the first record, point 2 and point 5. Point 0 takes no
    // space.
    ASSERT_EQ(bytes.size(), 68u + 3 * 28);
    EXPECT_EQ(word_at(bytes, 64), 3);
    EXPECT_EQ(word_at(bytes, 68), -1);
    // Records are 28 bytes apart: point 2 begins at 68 + 28 = 96 with its x at 100, point 5 at 124
    // with its z at 124 + 4 + 16 = 144.
    EXPECT_EQ(word_at(bytes, 96), 2);
    EXPECT_DOUBLE_EQ(real_at(bytes, 100), 4.0);
    EXPECT_EQ(word_at(bytes, 124), 5);
    EXPECT_DOUBLE_EQ(real_at(bytes, 144), 3.0);

    // The named-points reader gives them back and fills the table.
    lib_points_clear();
    Name again = name("points");
    int count = 0;
    // From number 3 with no upper bound (high is 0): point 2 is left out and point 5 remains.
    void *records = lib_read_named_points(0, again.text, again.length, 3, 0, &count);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(count, 1);
    int32_t number = 0;
    // The number follows three reals of 8 bytes, hence offset 24 in the record.
    std::memcpy(&number, static_cast<char *>(records) + 24, 4);
    EXPECT_EQ(number, 5);
    lib_array_free(records);
    // The table was emptied before the read, so this one point was put there by the reader.
    EXPECT_EQ(lib_points_count(), 1);
}

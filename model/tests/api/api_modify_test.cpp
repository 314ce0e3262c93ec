// Tests of the by-reference item modifiers: new values in place, the id,
// attributes and indexes kept, the id counter untouched; wrong types and
// invalid values refused without a change.
#include <string>
#include <vector>

#include "model/api/api_modify.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/index/name_index.h"
#include "model/public/velko_api.h"
#include "model/tests/model_fixture.h"

namespace {

// The helpers run an annotation through add or modify and read it back as one line of text. The
// tests compare the state before and after a modifier, including the neighbours in the chain and
// the next id given out.
class ApiModifyTest : public ModelTest {
protected:
    // Without a selector this adds an annotation and returns its id; with one it modifies that
    // item and returns 0, or the error when refused. A caller must not read the second result as
    // an id.
    static int annotation(const double position[3], int layer, double height, const std::vector<int> &lengths,
                          const char *text, const int *selector = nullptr) {
        int occurrence = 1023, pen = 1, font = 1, flags = 0, anchor = 0, lines = int(lengths.size()), id = 0,
            error = 0;
        double angle = 0, width = 0.8;
        if (selector)
            return modif_annot_ref(selector, position, &layer, &occurrence, &angle, &height, &width, &pen, &font,
                                   &flags, &anchor, &lines, lengths.data(), text, &error)
                       ? 0
                       : error;
        addann(position, &layer, &occurrence, &angle, &height, &width, &pen, &font, &flags, &anchor, &lines,
               lengths.data(), text, &id, &error);
        return id;
    }
    // The result is layer, height, number of lines and text, as in "0 2.000000 1 Z";
    // std::to_string gives the height six decimals.
    static std::string text_of(int id) {
        int selector = -id, layer, occurrence, font, flags, anchor, pen, lines, lengths, text, has, error;
        double position[3], angle, height, width;
        inqann(&selector, &layer, position, &angle, &height, &width, &occurrence, &font, &flags, &anchor, &pen, &lines,
               &lengths, &text, &has, &error);
        std::string bytes(size_t(kernel_array_count(text)), ' ');
        // Positions in a kernel array count from 1. With an empty text there is nothing to fetch
        // and the call is left out.
        int first = 1, count = int(bytes.size());
        if (count) maretr(&text, &first, &count, &bytes[0]);
        // inqann hands both arrays to the caller, who has to free them.
        mafree(&lengths);
        mafree(&text);
        return std::to_string(layer) + " " + std::to_string(height) + " " + std::to_string(lines) + " " + bytes;
    }
};

TEST_F(ApiModifyTest, AnnotationGetsNewValuesInPlace) {
    const double p[3] = {0, 0, 0};
    int first = annotation(p, 1, 2.0, {3}, "ABC");
    // The second annotation follows the first in the chain, so damage from the first one growing
    // or losing its place would show here.
    int second = annotation(p, 1, 2.0, {1}, "Z");
    ItemRecord *item = item_find_by_id(first);
    const int numbers[1] = {42};
    ASSERT_EQ(item_set_attribute(item, 6, 2, 1, numbers, 1), 1);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", item, &status), 1);

    int selector = -first;
    // The text grows from 3 to 7 characters, split by the lengths 5 and 2 into HELLO and XY. Layer
    // 3 is stored as 2.
    ASSERT_EQ(annotation(p, 3, 5.0, {5, 2}, "HELLOXY", &selector), 0);
    EXPECT_EQ(text_of(first), "2 5.000000 2 HELLOXY");
    EXPECT_EQ(text_of(second), "0 2.000000 1 Z");
    item = item_find_by_id(first);
    EXPECT_EQ(item->next, item_find_by_id(second));  // same place in the chain
    int values[1] = {}, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(item, 6, 1, values, &count, &kind), 1);
    EXPECT_EQ(values[0], 42);
    // The named index must still find the item after its text has grown.
    EXPECT_GE(index_position_of(index_lookup("GRP", 3, 0), item), 0);
    EXPECT_EQ(annotation(p, 1, 1.0, {1}, "N"), second + 1);  // the modifier used no id

    ASSERT_EQ(annotation(p, 1, 1.0, {}, "", &selector), 0);  // shrinks to no text at all
    EXPECT_EQ(text_of(first), "0 1.000000 0 ");
    // The attribute must also survive when the block shrinks to no text.
    ASSERT_EQ(item_get_attribute(item_find_by_id(first), 6, 1, values, &count, &kind), 1);
}

// Three refusals are tried first, then a valid change on the same surface, which shows that it is
// still usable afterwards.
TEST_F(ApiModifyTest, WrongItemsAndInvalidValuesChangeNothing) {
    const double p[3] = {0, 0, 0};
    int note = annotation(p, 1, 2.0, {3}, "ABC");
    int layer = 1, count = 3, flags = 0, style = 0, display[2] = {0, 0}, error = 0, id = 0;
    double normal[3] = {0, 0, 1};
    int good = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 1, 1});
    // All three vertices are the same point, so they span no plane.
    int flat = vertex_array({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {1, 1, 1});
    ASSERT_EQ(addsur(&layer, &count, &good, normal, &flags, &style, display, &id, &error), 1);
    // The whole block is kept for comparison, so a change to any field of a refused item is
    // noticed, not just to its vertices.
    std::vector<unsigned char> before = block_bytes(item_find_by_id(id));

    int selector = -id;
    EXPECT_EQ(modif_surface_ref(&selector, &layer, &count, &flat, normal, &flags, &style, display, &error), 0);
    EXPECT_EQ(error, 2);  // degenerate, as addsur says
    EXPECT_EQ(block_bytes(item_find_by_id(id)), before);
    selector = -note;  // an annotation is no surface
    EXPECT_EQ(modif_surface_ref(&selector, &layer, &count, &good, normal, &flags, &style, display, &error), 0);
    EXPECT_EQ(error, 1);
    // No item has this id; it gives the same error 1 as an item of the wrong type.
    selector = -999;
    EXPECT_EQ(modif_surface_ref(&selector, &layer, &count, &good, normal, &flags, &style, display, &error), 0);
    EXPECT_EQ(error, 1);

    int big = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {1, 1, 1, 1});
    int four = 4, hatch = 0, out_layer = 0, vertices = 0, has = 0, out_count = 0, out_flags = 0, out_display[2];
    // The selector still names the missing item and has to be set back to the surface.
    selector = -id;
    // The value differs from the 0 the surface was made with, so reading 7 back proves that the
    // display words were replaced.
    display[0] = 7;
    ASSERT_EQ(modif_surface_ref(&selector, &layer, &four, &big, normal, &flags, &style, display, &error), 1);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(inqsur(&selector, &out_layer, normal, &out_count, &vertices, &hatch, &out_flags, out_display, &has,
                     &error),
              1);
    // The outline goes from three vertices to four, so the block has to grow in place.
    EXPECT_EQ(out_count, 4);
    EXPECT_EQ(out_display[0], 7);
    EXPECT_EQ(kernel_array_count(vertices), 4);
    mafree(&vertices);
}

}  // namespace

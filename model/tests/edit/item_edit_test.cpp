// Editing items: pen edits by type, fill and render values, the instance
// mode, placement codes, the selection setters and duplication.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/edit/items_set.h"
#include "model/edit/pen_word_forms.h"
#include "model/tests/model2_fixture.h"

namespace {

// forpen takes its inputs by pointer; this wrapper lets pen, dash and thickness be written as
// plain numbers in the tables below.
int pen(int p, int d, int t) {
    int w;
    forpen(&w, &p, &d, &t);
    return w;
}

// A field of 0 in an edit means "leave as it is", so setting a field back to 0 needs its own clear
// flag. These flags are bits 12, 13 and 14 for pen, dash and thickness.
int edit_word(int p, int d, int t, int clear_p = 0, int clear_d = 0, int clear_t = 0) {
    int w;
    pen_word_pack_flags(&w, p, d, t, clear_p, clear_d, clear_t);
    return w;
}

// The build helpers return a record, so they check with EXPECT: the ASSERT macros can only be used
// in functions that return void.
class ItemEditTest : public Model2Test {
protected:
    static ItemRecord *arc_item(int pen_word) {
        const double c[3] = {0, 0, 0}, u[3] = {1, 0, 0}, n[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_arc_item(1, c, u, n, 1.0, 1.0, pen_word, &id), 1);
        return item_find_by_id(id);
    }
    static ItemRecord *annotation(int pen_word) {
        const double p[3] = {0, 0, 0};
        const int lengths[1] = {2};
        int id = 0;
        EXPECT_EQ(build_annotation_item(p, 1, 1023, 0, 1, 1, pen_word, 0, 0, 0, 1, lengths, "AB", &id), 1);
        return item_find_by_id(id);
    }
    // Built without display values, so slot 3 is absent until a fill or render edit creates it.
    static ItemRecord *pipe_item() {
        const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, v[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_pipe_item(4, 1, a, b, v, 1, 1, 0, 0, pen(1, 0, 0), nullptr, 0, &id), 1);
        return item_find_by_id(id);
    }
    // The pen word starts as 0, so what is read later comes from the edits alone.
    static ItemRecord *submodel() {
        const double o[3] = {0, 0, 0}, s[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double box[6] = {0, 0, 0, 1, 1, 1};
        int id = 0, second = 0;
        EXPECT_EQ(build_submodel_item(o, 1, 1, s, 0, axes, 0, 3, "SUB", box, 0, 0, 0, 0, &id, &second), 1);
        return item_find_by_id(id);
    }
    // Both results are -1 when the item has no slot 3, which keeps a missing slot apart from
    // stored zeros.
    static void slot3(const ItemRecord *item, int *first, int *second) {
        int values[2] = {0, 0}, count = 0, kind = 0;
        *first = *second = -1;
        if (item_get_attribute(item, 3, 2, values, &count, &kind)) {
            *first = values[0];
            *second = values[1];
        }
    }
};

TEST_F(ItemEditTest, PenEditsOfOrdinaryPens) {
    struct Case {
        int stored, edit, expected;
    } cases[] = {
        {pen(3, 2, 1), pen(7, 0, 0), pen(7, 2, 1)},               // pen replaced
        {pen(3, 2, 1), pen(0, 5, 0), pen(3, 5, 1)},               // dash replaced
        {pen(3, 2, 1), edit_word(0, 0, 0, 0, 1, 0), pen(3, 0, 1)},  // bit 13 clears the dash
        {pen(3, 2, 1), pen(0, 0, 4), pen(3, 2, 3)},               // thickness given less 1
        {pen(0, 2, 1), pen(7, 0, 0), pen(0, 2, 1)},               // a stored pen 0 stays
        {pen(3, 2, 1), edit_word(0, 0, 0, 1, 0, 1), pen(3, 2, 1)},  // bits 12 and 14 act on submodels only
    };
    // A fresh arc is built for each row, so no edit builds on another. In the fourth row thickness
    // 4 is stored as 3, while pen 3 and dash 2 stay because their edit fields are 0.
    for (const Case &c : cases) {
        ItemRecord *arc = arc_item(c.stored);
        ASSERT_EQ(item_set_pens(arc, c.edit, 0), 1);
        EXPECT_EQ(item_int(arc, arc_layout::pen), c.expected) << std::hex << c.stored << " " << c.edit;
    }
    // A move (pen word 0) of a vector series stays a move.
    int points = vertex_array({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, pen(1, 0, 0), pen(2, 0, 0)});
    int id = 0;
    ASSERT_EQ(build_vector_series_item(1, 3, points, 0, 0, nullptr, nullptr, &id), 1);
    ItemRecord *series = item_find_by_id(id);
    // The edit reaches the two drawing points but not the first word. A pen there would turn the
    // move into a line.
    item_set_pens(series, pen(9, 0, 0), 0);
    int32_t words[3];
    for (int k = 0; k < 3; ++k) item_vertex_word(series, kFirstWords, k, &words[k]);
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], pen(9, 0, 0));
    EXPECT_EQ(words[2], pen(9, 0, 0));
}

TEST_F(ItemEditTest, TextPensPointsAndSubmodels) {
    ItemRecord *text = annotation(pen(3, 2, 0));
    item_set_pens(text, pen(7, 5, 0), 0);
    EXPECT_EQ(item_int(text, annotation_layout::pen), pen(3, 2, 0));  // texts flag off
    item_set_pens(text, pen(0, 5, 0), 1);
    EXPECT_EQ(item_int(text, annotation_layout::pen), pen(3, 2, 0));  // a dash alone leaves texts
    // With the texts flag on, pen 3 becomes 7 and thickness 2 is stored as 1. The edit's dash 5 is
    // ignored, so the dash stays 2.
    item_set_pens(text, pen(7, 5, 2), 1);
    EXPECT_EQ(item_int(text, annotation_layout::pen), pen(7, 2, 1));  // the dash is kept

    const double at[3] = {0, 0, 0};
    int id = 0;
    ASSERT_EQ(build_point_item(1, 4, 42, at, &id), 1);
    item_set_pens(item_find_by_id(id), pen(9, 3, 0), 0);
    // A point stores a plain pen number, not a packed word: 42 becomes 9 and the dash 3 is lost.
    EXPECT_EQ(item_int(item_find_by_id(id), point_layout::pen), 9);

    // A submodel keeps the edit: set fields replace, flags clear and stay.
    ItemRecord *sub = submodel();
    item_set_pens(sub, pen(7, 5, 0), 0);
    EXPECT_EQ(item_int(sub, placement_layout::pen), edit_word(7, 5, 0));
    // The clear flag removes pen 7 and is itself stored. Dash 5 stays, and thickness 3 is kept as
    // given, not less 1, because the submodel holds an edit and not a finished pen.
    item_set_pens(sub, edit_word(0, 0, 3, 1, 0, 0), 0);
    EXPECT_EQ(item_int(sub, placement_layout::pen), edit_word(0, 5, 3, 1, 0, 0));
    // A new pen takes the place of the stored clear flag, since a word that both sets and clears
    // the pen would contradict itself. Dash 5 and thickness 3 are untouched.
    item_set_pens(sub, pen(2, 0, 0), 0);
    EXPECT_EQ(item_int(sub, placement_layout::pen), edit_word(2, 5, 3, 0, 0, 0));
}

TEST_F(ItemEditTest, FillAndRenderValues) {
    ItemRecord *p = pipe_item();
    int first, second;
    const int fill[2] = {300, 7};
    ASSERT_EQ(edit_fill(p, fill, 1), 1);
    slot3(p, &first, &second);
    EXPECT_EQ(first, 300 % 256);
    EXPECT_EQ(second, 7);
    // 9999 is a signal to keep the fill, not a value. Reduced like 300 it would give 9999 % 256 =
    // 15, but 44 is still there afterwards.
    const int keep[2] = {9999, -1};
    ASSERT_EQ(edit_fill(p, keep, 1), 1);
    slot3(p, &first, &second);
    EXPECT_EQ(first, 44);
    // Render needs a material limit.
    EXPECT_EQ(edit_rend(p, 3, 1), 0);
    set_render_material_limit(4);
    // With limit 4 the values run from 0 to 4, so 7 becomes 2. It goes above the fill in the same
    // number: 2 * 256 + 44 = 556.
    ASSERT_EQ(edit_rend(p, 7, 1), 1);  // 7 modulo 5
    slot3(p, &first, &second);
    EXPECT_EQ(first, 2 * 256 + 44);
    ASSERT_EQ(edit_rend(p, 1, 1), 1);
    slot3(p, &first, &second);
    EXPECT_EQ(first, 256 + 44);
    // Both values 0: the slot goes.
    ASSERT_EQ(edit_rend(p, 0, 1), 1);
    const int clear[2] = {0, 0};
    ASSERT_EQ(edit_fill(p, clear, 1), 1);
    EXPECT_EQ(item_attribute_mask(p), 0);

    // A submodel keeps them doubled in word 42 beside its scale flag.
    ItemRecord *sub = submodel();
    const int sub_fill[2] = {5, 99};
    ASSERT_EQ(edit_fill(sub, sub_fill, 1), 1);
    ASSERT_EQ(edit_rend(sub, 3, 1), 1);
    // Worked out: 3 * 256 + 5 = 773, doubled 1546, plus the flag in bit 0 gives 1547. An edit must
    // carry that lowest bit over.
    EXPECT_EQ(item_int(sub, placement_layout::flags1), 2 * (3 * 256 + 5) + 1);
    // A surface's fill is not reduced modulo 256; a line has none.
    ItemRecord *l = item_find_by_id(line());
    const int line_fill[2] = {3, 3};
    const uint32_t size = l->size;
    // The call still reports success on a line, so the result does not tell whether anything was
    // changed; the unchanged size does.
    ASSERT_EQ(edit_fill(l, line_fill, 1), 1);
    EXPECT_EQ(l->size, size);
}

TEST_F(ItemEditTest, InstanceModeAndCodes) {
    // Instances need a solid modeller to be built. This hook takes its place and reports a unit
    // box for whatever solid it is asked about.
    model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
        for (int k = 0; k < 6; ++k) box[k] = k < 3 ? 0.0 : 1.0;
        return 1;
    };
    const double o[3] = {0, 0, 0}, s[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    int id = 0;
    ASSERT_EQ(build_instance_item(o, 1, 0, s, 1, axes, 32769, 0, 0, 1, "U", box, nullptr, 205, &id), 1);
    ItemRecord *instance = item_find_by_id(id);
    // A negative number names a single item by its id. A line or an unknown id gives 0, as the
    // calls below show.
    ASSERT_EQ(instance_mode_set(-id, 3), 1);
    EXPECT_EQ(item_int(instance, placement_layout::flags2), 3 * 2 + 1);  // bit 0 kept
    EXPECT_EQ(instance_mode_set(-line(), 3), 0);
    EXPECT_EQ(instance_mode_set(-999, 3), 0);
    ItemRecord *sub = submodel();
    items_set_submodel_flag(9, 0, nullptr, 1);
    // The submodel flag is bit 1 of the word, hence the value 2.
    EXPECT_EQ(item_int(sub, placement_layout::flags2), 2);
    items_set_submodel_flag(9, 0, nullptr, 0);
    EXPECT_EQ(item_int(sub, placement_layout::flags2), 0);

    int low = 0, high = 0;
    // The code is split into 16 bit halves: 0x30005 gives 5 below and 3 above.
    code_split(0x30005, &low, &high);
    EXPECT_EQ(low, 5);
    EXPECT_EQ(high, 3);
    code_split(100, &low, &high);
    EXPECT_EQ(high, 0);
    int code = 0x1F2;
    code_set_low_mode(&code, 1);
    // The low byte is replaced as a whole, so F2 becomes 01, and the 1 in the byte above stays.
    EXPECT_EQ(code, 0x101);
    code = 0x1F2;
    code_set_side(&code, 2);
    // The side goes into the second byte. The mode 2 in the lowest digit survives, but the F
    // beside it is dropped.
    EXPECT_EQ(code, 0x202);
    code = 0x12345678;
    code_set_half(&code, 0x9, 2);
    // Half 2 is the upper one: 0x1234 becomes 0x0009 and the lower 0x5678 stays. The next call
    // replaces the lower half in the same way.
    EXPECT_EQ(code, 0x95678);
    code_set_half(&code, 0x1, 1);
    EXPECT_EQ(code, 0x90001);

    struct Case {
        int code, mode, side;
    } cases[] = {{0, 0, 0}, {2, 2, 0}, {257, 1, 1}, {514, 2, 2}, {3, 0, 0}, {259, 0, 0}, {768, 0, 0}};
    // Both setters get the same code and pick their own part: 514 is 2 * 256 + 2, mode 2 and side
    // 2. In 259 = 256 + 3 the mode 3 is out of range, and then the side falls back to 0 too.
    for (const Case &c : cases) {
        set_dim_text_mode(c.code);
        set_dim_text_side(c.code);
        EXPECT_EQ(dim_text_mode(), c.mode) << c.code;
        EXPECT_EQ(dim_text_side(), c.side) << c.code;
    }
}

TEST_F(ItemEditTest, SettersFollowTheLayerMaskAndModes) {
    ASSERT_EQ(partition_on(), 1);
    int shown = line(1), hidden = line(2);
    // Layers are stored counting from 0 but given to the builders and setters counting from 1. The
    // index 1 here therefore hides the line built on layer 2.
    set_layer_shown(1, 0);
    // A setter that changes an item records one change of the model; one
    // that changes nothing records none.
    unsigned changes = model_change_count();
    items_set_layer(3, 0, nullptr, 5);
    EXPECT_EQ(item_find_by_id(shown)->layer, 4);
    EXPECT_EQ(item_find_by_id(hidden)->layer, 1);
    // The counter is compared with its earlier value, as building the lines may already have moved
    // it.
    EXPECT_EQ(model_change_count(), changes + 1);
    items_set_layer(14, hidden, nullptr, 6);  // one id, whatever its layer
    EXPECT_EQ(item_find_by_id(hidden)->layer, 5);
    items_set_layer(3, 0, nullptr, 6);
    changes = model_change_count();
    items_set_layer(3, 0, nullptr, 6);
    EXPECT_EQ(model_change_count(), changes);  // nothing left to change
    // Mode 15 changes nothing, although layer 9 would differ from what both lines now hold.
    items_set_layer(15, 0, nullptr, 9);
    EXPECT_EQ(model_change_count(), changes);

    // Attributes go to every chosen item whatever its layer; mode 14 is no
    // mode of this setter.
    const int value = 42;
    ASSERT_EQ(items_set_attribute(3, 0, nullptr, 4, 2, 1, &value), 1);
    EXPECT_EQ(item_attribute_mask(item_find_by_id(hidden)), 8);
    // The call succeeds but adds nothing: slot 5 would have raised the mask from 8 to 24.
    ASSERT_EQ(items_set_attribute(14, shown, nullptr, 5, 2, 1, &value), 1);
    EXPECT_EQ(item_attribute_mask(item_find_by_id(shown)), 8);
    OutputCapture out;
    ASSERT_EQ(items_set_attribute(3, 0, nullptr, 16, 2, 1, &value), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) invalid attribute values"});
}

TEST_F(ItemEditTest, HatchSeriesFlagAndPenSetters) {
    int quad = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {pen(1, 1, 0), pen(1, 1, 0), pen(1, 1, 0)});
    const double up[3] = {0, 0, 1};
    int surface = 0;
    ASSERT_EQ(build_surface_item(1, 3, quad, up, 5, 2, nullptr, &surface), 1);
    items_set_hatch(9, 0, nullptr, 7);
    // The hatch number sits above the low three bits, so the 5 in them is kept: 5 + 56 = 61.
    EXPECT_EQ(item_int(item_find_by_id(surface), surface_layout::style), 5 + 8 * 7);

    int points = vertex_array({{0, 0, 0}, {1, 0, 0}}, {0, pen(1, 0, 0)});
    int series = 0;
    ASSERT_EQ(build_vector_series_item(1, 2, points, 0, 0, nullptr, nullptr, &series), 1);
    items_set_series_flag(1, 1, nullptr, 1);
    // The flag is stored in units of 4096 above the point count, which stays 2.
    EXPECT_EQ(item_int(item_find_by_id(series), series_layout::header), 2 + 4096);

    // Only the dash of the pen word is applied.
    items_set_pens(14, surface, nullptr, pen(9, 4, 0), 2);
    int32_t word = 0;
    item_vertex_word(item_find_by_id(surface), kFirstWords, 0, &word);
    EXPECT_EQ(word, pen(1, 4, 0));

    EXPECT_EQ(items_set_render(9, 0, nullptr, 2), 0);  // no materials
    set_render_material_limit(3);
    ASSERT_EQ(items_set_render(9, 0, nullptr, 2), 1);
    int values[2], count, kind;
    ASSERT_EQ(item_get_attribute(item_find_by_id(surface), 3, 2, values, &count, &kind), 1);
    // No fill was set, so the slot holds the render value alone: 2 * 256 + 0.
    EXPECT_EQ(values[0], 512);
}

TEST_F(ItemEditTest, TextsOfSubmodelsOnlyWithIncidenceNumbering) {
    ItemRecord *first = submodel();
    line();
    ItemRecord *second = submodel();
    int number = 0;
    ASSERT_EQ(items_set_text(9, 0, nullptr, 4, "NAME", 1, &number), 1);
    // The call above reported success but wrote neither text nor number, so its result alone does
    // not prove a change.
    EXPECT_EQ(item_attribute_mask(first), 0);  // the setting is not defined
    EXPECT_EQ(number, 0);

    // A settings folder of our own with the key defined.
    const char *old_home = std::getenv("VELKO_HOME");
    // The text is copied because the pointer from getenv may no longer be valid after the setenv
    // below.
    const std::string saved = old_home ? old_home : "";
    // mkdtemp writes the final name into this array, so it must be writable and end in the six X
    // characters.
    char folder[] = "/tmp/velko-model-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string ini = std::string(folder) + "/velko.ini";
    std::FILE *f = std::fopen(ini.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[dummy]\nIncidenceNumber=1\n", f);
    std::fclose(f);
    setenv("VELKO_HOME", folder, 1);
    // The settings are dropped after the variable is changed, so that the next lookup reads the
    // new folder.
    settings_reset();
    number = 10;
    EXPECT_EQ(items_set_text(9, 0, nullptr, 4, "NAME", 1, &number), 1);
    // The counter goes up by one for each submodel: 10 becomes 11 for the first and 12 for the
    // second. The line between them is not counted.
    EXPECT_EQ(number, 12);
    int values[1] = {0}, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(second, 2, 1, values, &count, &kind), 1);
    EXPECT_EQ(values[0], 12);
    char name[4];
    ASSERT_EQ(item_get_attribute(first, 1, 1, name, &count, &kind), 1);
    EXPECT_EQ(std::string(name, 4), "NAME");
    // Length 0 and flag 0 remove the two slots again.
    EXPECT_EQ(items_set_text(9, 0, nullptr, 0, nullptr, 0, &number), 1);
    EXPECT_EQ(item_attribute_mask(first), 0);

    // The file has to go first, as rmdir removes only empty folders.
    std::remove(ini.c_str());
    rmdir(folder);
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was not set before is removed again, not left empty.
    if (old_home)
        setenv("VELKO_HOME", saved.c_str(), 1);
    else
        unsetenv("VELKO_HOME");
    settings_reset();
}

TEST_F(ItemEditTest, DuplicatesAreNewItems) {
    std::vector<int> ids = lines(2);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GROUP", item_find_by_id(ids[0]), &status), 1);
    // Switched on after the sources were built, so they stay foreground items and only the copies
    // become members of the partition.
    ASSERT_EQ(partition_on(), 1);
    int first = 0, last = 0;
    ASSERT_EQ(item_duplic(6, 0, nullptr, &first, &last), 1);
    EXPECT_EQ(first, 103);
    EXPECT_EQ(last, 104);
    ItemRecord *copy = item_find_by_id(103), *source = item_find_by_id(ids[0]);
    // Equal sizes are asserted first, so the memcmp below cannot read past the end of a shorter
    // copy.
    ASSERT_EQ(copy->size, source->size);
    EXPECT_EQ(item_membership(copy) & 0xF, kMemberPartition);
    // The comparison stops before the membership word, which differs because the copy belongs to
    // the partition.
    EXPECT_EQ(std::memcmp(copy->data, source->data, source->member_off), 0);
    // The copy carries the source's index name and is entered under it as well, while the
    // partition index below lists the two copies only.
    EXPECT_EQ(members(index_lookup("GROUP", 5, 0)), (std::vector<int>{ids[0], 103}));
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{103, 104}));
}

}  // namespace

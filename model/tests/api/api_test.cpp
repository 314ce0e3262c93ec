// Tests of the by-reference item interface: a plug-in built against the
// public header, creation error flags, traversal through the exports,
// inquiry and values by code, the date text, and the view and drawing hooks.
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kernel/containers/bits.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/api/api_create.h"
#include "model/api/api_draw.h"
#include "model/api/api_hooks.h"
#include "model/api/api_inquiry.h"
#include "model/api/api_settings.h"
#include "model/api/api_utilities.h"
#include "model/api/api_wrappers.h"
#include "model/api/api_selection.h"
#include "model/store/item_attributes.h"
#include "model/build/item_build.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/layer_state.h"
#include "model/index/name_index.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"
#include "model/testing/model_testing.h"
#include "model/tests/model_fixture.h"
#include "model/tests/plugin/api_plugin_report.h"

namespace {

// A fixture on top of ModelTest for state kept outside the test object: hook tables, shown layers,
// program switches, message suppression and the hundredths setting. line and walk serve the tests
// below, which count on the first item of a test getting id 101 and the following ones the next
// numbers.
class ApiTest : public ModelTest {
protected:
    void TearDown() override {
        // Put back before the base class takes its turn, so that no hook of a test, such as a
        // drawing lambda, is still attached then or in the next test.
        api_display_hooks() = ApiDisplayHooks();
        layer_state_reset();
        program_switches_reset();
        settings_display_hooks() = SettingsDisplayHooks();
        set_messages_suppressed(0);
        set_time_hundredths(0);
        advanced_operation_hooks() = AdvancedOperationHooks();
        api_service_hooks() = ApiServiceHooks();
        model_service_hooks() = ModelServiceHooks();
        ModelTest::TearDown();
    }
    // Adds a line with layer 1 and pen 1 and returns its id. The checks are EXPECT because a
    // failing ASSERT returns without a value, which a function returning int does not allow.
    static int line(const double a[3], const double b[3]) {
        int layer = 1, pen = 1, id = 0, error = 0;
        EXPECT_EQ(addlin(&layer, &pen, 0, a, b, &id, &error), 1);
        EXPECT_EQ(error, 0);
        return id;
    }
    // The ids a traversal of slot 1 visits.
    static std::vector<int> walk(int kind, int last_n, int count, int *start_error) {
        int slot = 1, filter = 0, more = 0;
        std::vector<int> ids;
        travin(&slot, &kind, &last_n, &count, nullptr, &filter, &more, start_error);
        // travin says through more whether there is a first item, and travnx hands out one item
        // and says whether another follows, so an empty selection skips the loop. The break on
        // error keeps a failing walk from running on with more still set.
        while (more) {
            int id, type, layer, joined, continues, named, error;
            ItemRecord *item;
            travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
            if (error) break;
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(ApiTest, PluginCreatesReadsAndFailsADegenerateSurface) {
    // RTLD_NOW resolves the plug-in's calls into the exports at load time, so an export that
    // cannot be found fails here with dlerror's text and not in the middle of the run. RTLD_LOCAL
    // keeps the plug-in's own symbols away from libraries loaded later.
    void *plugin = dlopen(VELKO_API_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(plugin, nullptr) << dlerror();
    // dlsym gives an untyped address: the signature in the cast must match plugin_run, as neither
    // compiler nor linker compares them.
    auto run = reinterpret_cast<int (*)(PluginReport *, int)>(dlsym(plugin, "plugin_run"));
    ASSERT_NE(run, nullptr);
    int vertices = vertex_array({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {1, 1, 1});
    PluginReport r{};
    ASSERT_EQ(run(&r, vertices), 1);
    EXPECT_EQ(r.ids[0], 101);
    EXPECT_EQ(r.ids[1], 102);
    EXPECT_EQ(r.errors[0] + r.errors[1], 0);
    EXPECT_EQ(r.inquiry_error, 0);
    EXPECT_EQ(r.layer, 0);
    EXPECT_EQ(r.pen, 1);  // bit 15 of the stored 32769 cleared
    EXPECT_EQ(r.point[0], 2.0);  // a point and the direction, stored as given
    EXPECT_EQ(r.point[1], 3.0);
    EXPECT_EQ(r.direction[0], 1.0);
    EXPECT_EQ(r.direction[1], 0.0);
    EXPECT_EQ(r.has_attributes, 0);
    EXPECT_EQ(r.type_value, 18.0);
    EXPECT_EQ(r.layer_value, 1.0);
    EXPECT_EQ(r.id_value, 101.0);
    EXPECT_EQ(r.surface_error, 2);
    EXPECT_EQ(r.surface_id, 0);
    dlclose(plugin);
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    EXPECT_EQ(line(a, b), 103);  // the degenerate surface used no id
}

TEST_F(ApiTest, TraversalKindsOneToSix) {
    // The order of the steps fixes the ids: 101 lies before the mark, 102 and 103 after it, and
    // 104 is added with partitions on.
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    line(a, b);
    chain_mark();
    line(a, b);
    line(a, b);
    int error = 0;
    ASSERT_EQ(paron(&error), 1);
    ASSERT_EQ(error, 0);
    line(a, b);  // 104 joins PARTITION
    // Kind 1 takes the last count items, and a count of 9 with four items gives the four. Kind 2
    // starts at the mark, kind 3 walks the PARTITION, kind 4 finds nothing here, and kinds 5 and 6
    // walk the items outside the PARTITION; for kind 6 a last_n of 2 keeps the last two, 102 and
    // 103, and 0 keeps the three.
    struct Case {
        int kind, last_n, count;
        std::vector<int> ids;
    } cases[] = {
        {1, 0, 2, {103, 104}},           {1, 0, 9, {101, 102, 103, 104}}, {2, 0, 0, {102, 103, 104}},
        {3, 0, 0, {104}},                {4, 0, 0, {}},                   {5, 0, 0, {101, 102, 103}},
        {6, 0, 0, {101, 102, 103}},      {6, 2, 0, {102, 103}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(walk(c.kind, c.last_n, c.count, &error), c.ids) << "kind " << c.kind;
        EXPECT_EQ(error, 0);
    }
    int slot = 7, kind = 1, zero = 0, more = 0;
    travin(&slot, &kind, &zero, &zero, nullptr, &zero, &more, &error);
    EXPECT_EQ(error, 1);
}

TEST_F(ApiTest, ErrorFlagsOfFailingWrappers) {
    OutputCapture capture;
    int kind = 3, layer = 1, zero = 0, pen = 1, id = 0, error = 0;
    double p[3] = {0, 0, 0}, size = 1.0;
    EXPECT_EQ(addpip(&kind, &layer, p, p, p, &size, &size, &zero, &zero, &pen, nullptr, &zero, &id, &error), 0);
    EXPECT_EQ(error, 1);
    int mode = 99;
    // Cleared here and before inqlin, so that the 1 read afterwards was set by the call itself and
    // not left over.
    error = 0;
    EXPECT_EQ(dlitem(&mode, &zero, &zero, nullptr, &error), 0);
    EXPECT_EQ(error, 1);
    // A selector below zero names an item by its id, here 555, which this model does not hold.
    int selector = -555, layer_out, start_dir, has;
    double q[3], r[3];
    error = 0;
    EXPECT_EQ(inqlin(&selector, &layer_out, &start_dir, q, r, &has, &error), 0);
    EXPECT_EQ(error, 1);
    int word = 0x12345678, layout = 0, swapped = 0;
    EXPECT_EQ(modval(&word, &layout, &swapped, &error), 0);
    EXPECT_EQ(error, 1);
    std::vector<std::string> lines = capture.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "(E) invalid item type");
}

// A full sweep of 2 pi comes back as 360 degrees under code 19, and the radius as 2.5 under code
// 17. Code 2 gives the layer as it was passed, 3, whereas inqext and inq_profile in later tests
// give it one lower.
TEST_F(ApiTest, ValuesByCodeOfAnArc) {
    int layer = 3, pen = 1, id = 0, error = 0;
    double c[3] = {0, 0, 0}, d[3] = {1, 0, 0}, n[3] = {0, 0, 1}, radius = 2.5, sweep = 2 * M_PI;
    ASSERT_EQ(addarc(&layer, c, d, n, &radius, &sweep, &pen, &id, &error), 1);
    int selector = -id, count = 0;
    double values[14];
    struct Case {
        int code;
        double value;
    } cases[] = {{1, 11}, {2, 3}, {3, 4}, {7, 1}, {17, 2.5}, {19, 360.0}, {24, 0}, {28, double(id)}};
    for (const Case &k : cases) {
        ASSERT_EQ(inqvv(&selector, &k.code, values, &count, &error), 1);
        // The table value of a degree is good to eight decimals, which puts 360 about 0.00005 off.
        EXPECT_NEAR(values[0], k.value, 1e-3) << "code " << k.code;
        EXPECT_EQ(count, 1);
    }
    // Code 34 has nothing to say of an arc: the -7 put in beforehand stays, and count keeps the 1
    // of the call before.
    values[0] = -7.0;
    int code = 34;
    inqvv(&selector, &code, values, &count, &error);
    EXPECT_EQ(values[0], -7.0);
    EXPECT_EQ(count, 1);
}

// The angle between a bend's legs (code 19, in degrees) is measured at its
// fourth point, wherever the bend lies.
TEST_F(ApiTest, TheAngleOfABendsLegsAtItsFourthPoint) {
    // Sine and cosine of 45 degrees: with it the second case has legs of length 10 from the
    // corner, (10, 0, 0) and about (7.07, 7.07, 0), and so an angle of 45.
    const double r2 = std::sqrt(0.5);
    // In the last case p4 is (-2, 2, 3), so the legs are (1, 0, 0) and about (1.5, 0.866, 0), with
    // 0.866 / 1.5 = tan 30. Their lengths differ, 1 and 1.73, and the corner is not at the origin,
    // so an angle taken from raw coordinates would miss.
    struct Case {
        double p1[3], p3[3], p4[3];
        double degrees;
    } cases[] = {
        {{20, 10, 0}, {10, 20, 0}, {10, 10, 0}, 90},
        {{15, -3, 7}, {5 + 10 * r2, -3 + 10 * r2, 7}, {5, -3, 7}, 45},
        {{0, 0, 4}, {0, 0, -4}, {0, 0, 0}, 180},
        {{-1, 2, 3}, {-1 + 0.5, 2 + 0.5 * std::sqrt(3.0), 3}, {-1 - 1, 2, 3}, 30},
    };
    for (const Case &c : cases) {
        // Room for seven points. p1, the midpoint of p1 and p4, p3 and p4 fill the first four; the
        // other three stay zero and must not affect the angle.
        double points[21] = {};
        for (int i = 0; i < 3; ++i) {
            points[i] = c.p1[i];
            points[3 + i] = (c.p1[i] + c.p4[i]) / 2;
            points[6 + i] = c.p3[i];
            points[9 + i] = c.p4[i];
        }
        int layer = 1, pen = 1, id = 0, error = 0, display[2] = {0, 0};
        double size1 = 1, size2 = 2;
        ASSERT_EQ(addben(&layer, points, &size1, &size2, &pen, display, &id, &error), 1);
        int selector = -id, code = 19, count = 0;
        double values[14];
        ASSERT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
        // Before the start-up computes them, a degree is the table value
        // 0.01745329 radians: a few millionths of a degree apart.
        EXPECT_NEAR(values[0], c.degrees, 1e-4) << c.p4[0] << "," << c.p4[1] << "," << c.p4[2];
    }
}

TEST_F(ApiTest, DateTextLengths) {
    char text[32];
    // length also goes in as the wanted form: 0 gives the date of ten characters, 2 adds a comma
    // and five more, 16 in all. The length of the text is the return value.
    int length = 0;
    EXPECT_EQ(getdat(text, &length), 10);
    EXPECT_EQ(text[2], '-');
    length = 2;
    EXPECT_EQ(getdat(text, &length), 16);
    EXPECT_EQ(text[10], ',');
}

// The layer change shows which items a mode picked. The setup order matters: 101 comes before the
// mark, 102 is put in the index GRP, 104 and 105 are added with partitions on, and 105 sits on a
// layer that is switched off.
TEST_F(ApiTest, EachSelectionModePicksItsItems) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    line(a, b);  // 101 FOREGROUND
    chain_mark();
    line(a, b);  // 102 FOREGROUND, in index GRP
    line(a, b);  // 103 FOREGROUND
    int error = 0;
    paron(&error);
    line(a, b);  // 104 PARTITION
    int layer = 50, pen = 1, id = 0;
    addlin(&layer, &pen, 0, a, b, &id, &error);  // 105 PARTITION, on a hidden layer
    // The switch counts layers from 0 and addlin from 1, so 49 hides the layer passed as 50.
    set_layer_shown(49, 0);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", item_find_by_id(102), &status), 1);
    // Slot 3's current item (and the model's) becomes 102.
    int slot = 3, kind = 14, zero = 0, id102 = 102, more = 0;
    // Kind 14 takes an id in the place of the count. The walk runs in slot 3, because mode 8 with
    // n = 3 later asks for that slot's current item.
    travin(&slot, &kind, &zero, &id102, nullptr, &zero, &more, &error);
    int got, type, lay, joined, continues, named;
    ItemRecord *item;
    travnx(&slot, &got, &item, &type, &lay, &joined, &continues, &named, &more, &error);
    ASSERT_EQ(got, 102);
    EXPECT_EQ(named, 1);

    // n is a count for mode 1, the length of the name for mode 7, a slot for mode 8 and an id for
    // mode 14. Mode 1 with 2 looks at the last two items, 104 and 105, and changes 104 alone, as
    // 105 is hidden; mode 14 reaches the hidden 105 by its id.
    struct Case {
        int mode, n;
        const char *name;
        std::vector<int> ids;
    } cases[] = {
        {1, 2, nullptr, {104}},           {2, 0, nullptr, {102, 103, 104}},   {3, 0, nullptr, {104}},
        {4, 0, nullptr, {}},              {5, 0, nullptr, {101, 102, 103}},   {6, 0, nullptr, {101, 102, 103}},
        {7, 3, "GRP", {102}},             {8, 3, nullptr, {102}},             {9, 0, nullptr, {101, 102, 103, 104}},
        {10, 0, nullptr, {102, 103, 104}}, {14, 105, nullptr, {105}},         {11, 0, nullptr, {}},
    };
    for (const Case &c : cases) {
        // Undoes the case before: the items go back to layer 1, and 105 to the hidden layer 50,
        // one at a time by mode 14. Without it the changes would add up from mode to mode.
        for (int k = 101; k <= 105; ++k) {
            int mode = 14, base = k == 105 ? 50 : 1;
            set_items_layer_ref(&mode, &k, nullptr, &base);
        }
        // Layer 7 as passed is 6 as stored, the number looked for below.
        int target = 7;
        set_items_layer_ref(&c.mode, &c.n, c.name, &target);
        std::vector<int> changed;
        for (int k = 101; k <= 105; ++k)
            if (item_find_by_id(k)->layer == 6) changed.push_back(k);
        EXPECT_EQ(changed, c.ids) << "mode " << c.mode;
    }
}

TEST_F(ApiTest, SolidAndAnnotationReadBack) {
    int layer = 2, count = 3, edge = 0, pen_mode = 1, style = 5, flag = 1, id = 0, error = 0;
    // 32769 and 32770 are bit 15 (32768) plus 1 and 2; the read-back below shows where that bit is
    // kept and where it is dropped.
    int vertices = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {32769, 32770, 3});
    int32_t pen_words[3] = {32772, 5, 6};
    int pens = 0, size = 4, status = 0, first = 1;
    // Allocates three elements of 4 bytes under the handle pens; positions in mastor and maretr
    // start at 1.
    maallc(&size, &count, &pens, &status);
    mastor(&pens, &first, &count, pen_words);
    double normal[3] = {0, 0, -1}, direction[3] = {0, 0, 1}, depth = 4.0;
    int display[2] = {300, 7};
    ASSERT_EQ(addsol(&layer, &count, normal, &vertices, &edge, &pen_mode, &style, direction, &depth, &flag, &pens,
                     display, &id, &error),
              1);
    int selector = -id, out_layer, n, points, out_pens, out_style, edge_bit, flag_bit, out_display[2], has;
    double out_normal[3], out_direction[3], out_depth;
    // points and out_pens come back as handles of kernel arrays that the caller has to free, done
    // below once they are checked.
    ASSERT_EQ(inqext(&selector, &out_layer, out_normal, out_direction, &out_depth, &n, &points, &out_pens,
                     &out_style, &edge_bit, &flag_bit, out_display, &has, &error),
              1);
    EXPECT_EQ(out_layer, 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(out_style, 5);
    EXPECT_EQ(edge_bit, 1);  // edge flag 0 sets bit 2
    EXPECT_EQ(flag_bit, 1);
    EXPECT_EQ(out_display[0], 300);
    EXPECT_EQ(out_display[1], 7);
    EXPECT_EQ(has, 1);
    EXPECT_EQ(out_depth, 4.0);
    // A vertex record takes 28 bytes, with the pen word at byte 24. The words are copied out with
    // memcpy, as a byte buffer promises no alignment for an int pointer.
    unsigned char records[3 * 28];
    maretr(&points, &first, &count, records);
    int32_t pen0, pen1;
    std::memcpy(&pen0, records + 24, 4);
    std::memcpy(&pen1, records + 28 + 24, 4);
    EXPECT_EQ(pen0, 32769);  // the first vertex pen as stored
    EXPECT_EQ(pen1, 2);      // the others without bit 15
    int32_t further[3];
    // The first further pen went in as 32772, bit 15 plus 4, and comes back as 4.
    maretr(&out_pens, &first, &count, further);
    EXPECT_EQ(further[0], 4);
    mafree(&points);
    mafree(&out_pens);
    int code = 9, values_count = 0;
    double values[14];
    ASSERT_EQ(inqvv(&selector, &code, values, &values_count, &error), 1);
    EXPECT_EQ(values[0], 5.0);
    code = 23;
    inqvv(&selector, &code, values, &values_count, &error);
    EXPECT_EQ(values[0], 7.0);

    double position[3] = {1, 2, 3}, angle = 0.5, height = 2.5, width = 0.8;
    // A negative line length counts by its size: 3 and -2 split ABCDE into ABC and DE, and the
    // sign survives in the stored lengths.
    int occurrence = view_mask_all(), font = 2, text_flags = 1, anchor = 9, lines = 2, lengths[2] = {3, -2};
    ASSERT_EQ(addann(position, &layer, &occurrence, &angle, &height, &width, &pen_words[1], &font, &text_flags,
                     &anchor, &lines, lengths, "ABCDE", &id, &error),
              1);
    selector = -id;
    int out_font, out_flags, out_anchor, out_pen, out_lines, lengths_handle, text_handle, out_occurrence;
    double out_position[3], out_angle, out_height, out_width;
    ASSERT_EQ(inqann(&selector, &out_layer, out_position, &out_angle, &out_height, &out_width, &out_occurrence,
                     &out_font, &out_flags, &out_anchor, &out_pen, &out_lines, &lengths_handle, &text_handle, &has,
                     &error),
              1);
    EXPECT_EQ(out_font, 3);  // 1-based
    EXPECT_EQ(out_flags, 1);
    EXPECT_EQ(out_anchor, 9);
    EXPECT_EQ(out_lines, 2);
    EXPECT_EQ(kernel_array_count(text_handle), 5);
    int out_lengths[2];
    int two = 2;
    maretr(&lengths_handle, &first, &two, out_lengths);
    EXPECT_EQ(out_lengths[1], -2);
    mafree(&lengths_handle);
    mafree(&text_handle);

    char text[64];
    int length = 0;
    // A code below zero asks for that line of the text, so -2 gives DE, and -3, past the two
    // lines, gives an empty text with success. Code 1 is the type name, 2 the anchor 9 as letters,
    // and 5 the occurrences.
    struct TextCase {
        int code;
        std::string text;
    } texts[] = {{-1, "ABC"}, {-2, "DE"}, {-3, ""}, {2, "BL"}, {1, "Annotation"}, {5, "ALL "}};
    for (const TextCase &t : texts) {
        ASSERT_EQ(item_text_ref(&selector, &t.code, text, &length, &error), 1);
        EXPECT_EQ(std::string(text, length), t.text) << "code " << t.code;
    }
    // Some occurrences: their numbers, as an occurrence specification.
    occurrence = view_mask_with(view_mask_with(view_mask_with(0, 1), 3), 10);
    int second = 0;
    ASSERT_EQ(addann(position, &layer, &occurrence, &angle, &height, &width, &pen_words[1], &font, &text_flags,
                     &anchor, &lines, lengths, "ABCDE", &second, &error),
              1);
    const int second_selector = -second, occurrence_code = 5;
    ASSERT_EQ(item_text_ref(&second_selector, &occurrence_code, text, &length, &error), 1);
    EXPECT_EQ(std::string(text, length), "1,3,10");
    // The two texts of code 7 and the shape description of code 8 belong
    // to dimensions and shape-layer items: an annotation has neither.
    for (int other : {7, 8}) {
        length = 5;
        ASSERT_EQ(item_text_ref(&selector, &other, text, &length, &error), 1);
        EXPECT_EQ(length, 0) << other;
    }
}

// Code 2 names every anchor code 0..10 by its two letters; a code past
// them gives the empty text.
TEST_F(ApiTest, AnAnnotationsAnchorLettersForEveryAnchorCode) {
    const char *const names[] = {"M", "LM", "RM", "E3", "TM", "TL", "TR", "E7", "BM", "BL", "BR"};
    double position[3] = {1, 2, 3}, angle = 0, height = 2.5, width = 0.8;
    int layer = 1, pen = 1, occurrence = view_mask_all(), font = 0, text_flags = 0, lines = 1, lengths[1] = {1};
    // Runs one past the last name, so anchor 11 reaches the empty text; the conditional below
    // keeps names[11] from being read.
    for (int anchor = 0; anchor <= 11; ++anchor) {
        int id = 0, error = 0;
        ASSERT_EQ(addann(position, &layer, &occurrence, &angle, &height, &width, &pen, &font, &text_flags, &anchor,
                         &lines, lengths, "A", &id, &error),
                  1);
        const int selector = -id, code = 2;
        char text[16];
        int length = 7;
        ASSERT_EQ(item_text_ref(&selector, &code, text, &length, &error), 1) << anchor;
        EXPECT_EQ(std::string(text, size_t(length)), anchor <= 10 ? names[anchor] : "") << "anchor " << anchor;
    }
}

TEST_F(ApiTest, DimensionTextsAndShapeDescriptionsByCode) {
    int layer = 1, id = 0, error = 0;
    double arrows[2] = {1, 1}, vals[2] = {0, 0}, p3[9] = {0, 0, 0, 2, 0, 0, 1, 1, 0}, p4[12] = {}, tp[3] = {5, 5, 5},
           tv[3] = {};
    int word = 0, flags = 1, pens[3] = {1, 1, 1}, arrow_words[2] = {1, 1}, font = 0, tf = 0, anchor = 0, lines = 3,
        lengths[3] = {4, -3, 2};
    // The lengths 4, -3 and 2 cut the nine characters into 12.5, +.1 and MM.
    ASSERT_EQ(adddim(&layer, arrows, vals, p3, p4, tp, tv, &word, &flags, pens, arrow_words, &font, &tf, &anchor,
                     &lines, lengths, "12.5+.1MM", &id, &error),
              1);
    const int selector = -id;
    // Code 7 writes two lengths where the other codes in these tests write one, so it needs an
    // array here; a single int would be overrun.
    int code = 7, two[2] = {-1, -1};
    char text[64];
    ASSERT_EQ(item_text_ref(&selector, &code, text, two, &error), 1);
    EXPECT_EQ(two[0], 4);
    EXPECT_EQ(two[1], 3);
    // The text holds the first two lines run together, 4 + 3 = 7 characters; MM, the third, has no
    // part in the two lengths.
    EXPECT_EQ(std::string(text, 7), "12.5+.1");

    // A shape-layer curve's description comes from the shape layer; while
    // it is missing the code fails with the service message.
    ItemRecord *curve = item_start(kShapeCurve, 1, shape_layout::fixed);
    ASSERT_NE(curve, nullptr);
    // The shape id is written between item_start and item_commit, while the record is still being
    // built; the commit then hands out the item's id.
    block_set_int(curve->data, shape_layout::shape_id, 17);
    int curve_id = 0;
    ASSERT_EQ(item_commit(curve, nullptr, &curve_id), 1);
    const int curve_selector = -curve_id;
    code = 8;
    int length = 0;
    {
        OutputCapture capture;
        EXPECT_EQ(item_text_ref(&curve_selector, &code, text, &length, &error), 0);
        EXPECT_EQ(error, 1);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("shape layer"), std::string::npos) << capture.lines()[0];
    }
    // The hook receives 17, the shape id stored above, and not the item's id. It limits itself to
    // 64 characters, the size of text.
    api_service_hooks().shape_description_text = [](int shape, char *out, int *n) {
        *n = std::snprintf(out, 64, "circle of shape %d", shape);
        return 1;
    };
    error = 0;
    ASSERT_EQ(item_text_ref(&curve_selector, &code, text, &length, &error), 1);
    api_service_hooks().shape_description_text = nullptr;
    EXPECT_EQ(std::string(text, length), "circle of shape 17");
}

TEST_F(ApiTest, TypeNamesAndSubmodelNames) {
    // full is a whole turn and makes the arc a Circle by name; part, one radian, leaves it an Arc.
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, n[3] = {0, 0, 1}, radius = 1.0, full = 2 * M_PI, part = 1.0;
    int layer = 1, pen = 1, id = 0, error = 0, marker = 42;
    int line_id = line(a, b);
    addarc(&layer, a, b, n, &radius, &full, &pen, &id, &error);
    int circle_id = id;
    addarc(&layer, a, b, n, &radius, &part, &pen, &id, &error);
    int arc_id = id;
    addpoi(&layer, &pen, &marker, a, &id, &error);
    int point_id = id;
    double scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, box[6] = {0, 0, 0, 1, 1, 1};
    // The upper name goes in with nine characters, its trailing blank included; the blank is gone
    // when the name is read.
    int zero = 0, upper_length = 9, lower_length = 8, second = 0;
    addmod(a, &layer, &zero, scale, &zero, axes, &pen, &upper_length, "PART.MOD ", box, &zero, &zero, &zero, &zero,
           &id, &second, &error);
    ASSERT_EQ(error, 0);
    int upper_id = id;
    addmod(a, &layer, &zero, scale, &zero, axes, &pen, &lower_length, "part.mod", box, &zero, &zero, &zero, &zero,
           &id, &second, &error);
    int lower_id = id;
    // With trim set the ending .MOD falls off, so PART.MOD gives PART, while part.mod in small
    // letters keeps its ending.
    struct Case {
        int id, trim;
        std::string name;
    } cases[] = {{line_id, 0, "Line"},   {circle_id, 0, "Circle"}, {arc_id, 0, "Arc"},      {point_id, 0, "Point"},
                 {upper_id, 1, "PART"},  {upper_id, 0, "PART.MOD"}, {lower_id, 1, "part.mod"}};
    for (const Case &c : cases) {
        char text[64];
        int length = 0, selector = -c.id;
        ASSERT_EQ(item_type_name_ref(&selector, &c.trim, text, &length, &error), 1);
        EXPECT_EQ(std::string(text, length), c.name);
    }
    double values[14];
    int count = 0, selector = -upper_id, code = 7;
    ASSERT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
    EXPECT_EQ(values[0], 0.0);  // a submodel's thickness is not raised by one

    // Text code 3: a submodel's name text (its first attribute slot), at
    // most 20 characters of it; nothing for a submodel without one.
    const char name_text[] = "A NAME OF TWENTY-FIVE CHS";
    // The name has 25 characters, five more than text code 3 hands out, so the expected text stops
    // before the E of FIVE.
    ASSERT_EQ(item_set_attribute(item_find_by_id(upper_id), 1, 1, 25, name_text, 1), 1);
    const struct {
        int id;
        std::string text;
    } names[] = {{upper_id, "A NAME OF TWENTY-FIV"}, {lower_id, ""}};
    for (const auto &c : names) {
        char text[64];
        // Starts at -1, so a length that is not written fails the comparison; max keeps such a
        // value from turning into a huge size in the string.
        int length = -1, text_code = 3, name_selector = -c.id;
        ASSERT_EQ(item_text_ref(&name_selector, &text_code, text, &length, &error), 1);
        EXPECT_EQ(std::string(text, size_t(std::max(length, 0))), c.text) << c.id;
        EXPECT_EQ(length, int(c.text.size())) << c.id;
    }
}

ItemRecord *drawn = nullptr;
int highlight_now = 0, highlight_calls = 0;

TEST_F(ApiTest, ViewRotationRowByRowAndDrawingThroughHooks) {
    // The rotation is filled with 0 to 8, so m[1] tells the order: 1 when read row by row, 3 if
    // rows and columns were swapped.
    api_display_hooks().view_values = [](ApiViewValues *v) {
        for (int k = 0; k < 9; ++k) v->rotation[k] = k;
        v->view_angle = 0.5;
        return 1;
    };
    double m[9], angle = 0;
    give_rot(m);
    EXPECT_EQ(m[1], 1.0);
    EXPECT_EQ(*get_view_angle(&angle), 0.5);
    int mask[8];
    EXPECT_EQ(give_ivitr(mask), mask);

    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    int id = line(a, b);
    {
        OutputCapture capture;
        EXPECT_EQ(draw_item_by_id(id), nullptr);  // no item drawing yet: fails visibly
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"(E) item drawing is not available"});
    }

    api_display_hooks().draw_item = [](ItemRecord *item, int *, int *, int *) -> void * {
        drawn = item;
        return item;
    };
    api_display_hooks().set_highlight = [](int on) {
        highlight_now = on;
        ++highlight_calls;
    };
    EXPECT_EQ(draw_item_by_id(id), item_find_by_id(id));
    drawn = nullptr;
    // No item has the id 999. Nothing is drawn, yet by now the highlight switch was called twice
    // and last set to 0, so it is not left on.
    erase_item_by_id(999);
    EXPECT_EQ(drawn, nullptr);
    EXPECT_EQ(highlight_now, 0);
    EXPECT_EQ(highlight_calls, 2);
    erase_item_by_id(id);
    EXPECT_EQ(drawn, item_find_by_id(id));
    EXPECT_EQ(highlight_now, 0);
}

}  // namespace

namespace {

std::vector<int> drawn_ids;

TEST_F(ApiTest, DrawingListsSlotsAndPartitionObjects) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    line(a, b);  // 101 FOREGROUND
    int error = 0;
    paron(&error);
    line(a, b);  // 102 PARTITION
    // A display object number is the item id times 100000 plus a smaller number: 10200003 / 100000
    // gives 102, in the PARTITION, and 10100003 gives 101, which is not. The bare id is accepted
    // too.
    EXPECT_EQ(display_object_in_partition(102), 1);
    EXPECT_EQ(display_object_in_partition(10200003), 1);
    EXPECT_EQ(display_object_in_partition(10200000), 1);
    EXPECT_EQ(display_object_in_partition(101), 0);
    EXPECT_EQ(display_object_in_partition(10100003), 0);
    ItemRecord *first = partition_first_item();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 102);

    // With index 0 the item is looked for in a chain and not behind the pointer; -1, further down,
    // takes the pointer.
    int index = 0, occurrence = 1, only = 0, w1 = 0, w2 = 0;
    ItemRecord *none = nullptr;
    EXPECT_EQ(item_draw_ref(&index, &none, &occurrence, &only, &w1, &w2, &error), 0);
    EXPECT_EQ(error, 1);  // auxiliary chain B is empty

    drawn_ids.clear();
    api_display_hooks().draw_item = [](ItemRecord *item, int *, int *, int *) -> void * {
        drawn_ids.push_back(item->id);
        return item->id == 101 ? nullptr : item;  // 101 is not drawn
    };
    ItemList *list = nullptr;
    liscre(&list);
    ItemRecord *i102 = item_find_by_id(102), *i101 = item_find_by_id(101);
    int position = 0;
    // 102 is added twice: the second time gives back its old position, 1, and the list stays at
    // two entries.
    lisadd(&list, &i102, &position);
    lisadd(&list, &i101, &position);
    lisadd(&list, &i102, &position);
    EXPECT_EQ(position, 1);
    int count = 0;
    EXPECT_EQ(lislen(&list, &count), 2);
    // 0, because the hook reports 101 as not drawn; both items were handed to it, in list order.
    EXPECT_EQ(list_draw(list), 0);
    EXPECT_EQ(drawn_ids, (std::vector<int>{102, 101}));
    lisdel(&list);

    // Drawing by pointer marks the occurrence bit by the outcome.
    index = -1;
    occurrence = 3;
    EXPECT_EQ(item_draw_ref(&index, &i101, &occurrence, &only, &w1, &w2, &error), 0);
    EXPECT_EQ(item_in_occurrence(i101, 3), 0);
    EXPECT_EQ(item_draw_ref(&index, &i102, &occurrence, &only, &w1, &w2, &error), 1);
    EXPECT_EQ(item_in_occurrence(i102, 3), 1);
    // Only if shown: an item not shown in the occurrence is skipped, successfully.
    only = 1;
    drawn_ids.clear();
    // 101 has its bit for occurrence 3 clear since the failed drawing above, so the call succeeds
    // without reaching the hook, which would refuse it again.
    EXPECT_EQ(item_draw_ref(&index, &i101, &occurrence, &only, &w1, &w2, &error), 1);
    EXPECT_TRUE(drawn_ids.empty());
}

}  // namespace

TEST_F(ApiTest, ProfileRecordAndItsFlagOnFailure) {
    int layer = 4, count_word = 6, pen = 3, shape = 77, id = 0, error = 0;
    double box[6] = {-1, -2, -3, 4, 5, 6};
    ASSERT_EQ(profile_add(&layer, &count_word, &pen, box, &shape, &id, &error), 1);
    // -9 is no layer, so it tells a written layer from an untouched one: 3 after the profile (4
    // was passed in), -9 again after the failing call.
    int selector = -id, out_layer = -9, scale_flag, axes_flag, out_shape, out_pen, out_count, has;
    double origin[3], first[3], second[3], scale[3], axes[9];
    ASSERT_EQ(inq_profile(&selector, &out_layer, origin, first, second, &scale_flag, scale, &axes_flag, axes,
                          &out_shape, &out_pen, &out_count, &has, &error),
              1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(out_layer, 3);
    EXPECT_EQ(first[0], 4.0);  // the maximum corner first
    EXPECT_EQ(second[2], -3.0);
    EXPECT_EQ(out_shape, 77);
    EXPECT_EQ(out_count, 6);
    EXPECT_EQ(scale_flag, 0);
    EXPECT_EQ(axes_flag, 0);

    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    selector = -line(a, b);
    out_layer = -9;
    error = 0;
    EXPECT_EQ(inq_profile(&selector, &out_layer, origin, first, second, &scale_flag, scale, &axes_flag, axes,
                          &out_shape, &out_pen, &out_count, &has, &error),
              0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(out_layer, -9);  // nothing else written
    int used = 0, free_bytes = 0, limit = 0;
    // EXPECT_EQ binds limit by reference, so it is compared after the call has filled it, and not
    // with the 0 from the declaration.
    EXPECT_EQ(inqmem(&used, &free_bytes, &limit), limit);
    EXPECT_GT(used, 0);
    EXPECT_EQ(used + free_bytes, limit);
}

int frames_drawn = 0;

TEST_F(ApiTest, OptionSwitchesSuppressionVaneAndPairs) {
    // The steps run in order on the same switches, as value 0 flips what the step before has left:
    // for code 1 from 1 to 0, then back to 1. For codes 1 and 5 the value 2 sets the switch and 1
    // clears it; for codes 2, 3, 8 and 12 it is 1 that sets it.
    struct Step {
        int code, value, stored;
    } steps[] = {
        {1, 1, 0}, {1, 2, 1}, {1, 0, 0}, {1, 0, 1},  // inverted
        {99, 1, 0},                                  // unknown codes mean 1
        {2, 1, 1}, {2, 5, 0}, {2, 0, 1},             // other non-zero values clear
        {3, 7, 0}, {3, 1, 1}, {3, 0, 0},
        {5, 1, 0}, {5, 2, 1},
        {8, 0, 0}, {8, 1, 1}, {9, 2, 0}, {12, 1, 1},
    };
    for (const Step &s : steps) {
        set_option_flag(s.code, s.value);
        // Repeats the rule for codes outside 2..12, which fall to slot 1; 99 therefore turns off
        // the switch that code 1 had left set.
        int code = s.code >= 2 && s.code <= 12 ? s.code : 1;
        EXPECT_EQ(program_switches().option[code], s.stored) << s.code << "," << s.value;
    }
    settings_display_hooks().draw_window_frame = [] { ++frames_drawn; };
    int code = 4, on = 1, off = 2;
    set_option_flag(code, on);
    set_option_flag(code, off);
    EXPECT_EQ(frames_drawn, 1);  // drawn only when the border ends up set

    code = 2;
    suppress_on(code);
    EXPECT_EQ(messages_are_suppressed(), 1);
    suppress_off(code);
    EXPECT_EQ(messages_are_suppressed(), 0);

    double fixed[3] = {1, 2, 3}, freeing[3] = {-1, -2, -3};
    vane_set_position(fixed);
    EXPECT_EQ(program_switches().vane_fixed, 1);
    vane_set_position(freeing);
    EXPECT_EQ(program_switches().vane_fixed, 0);
    vane_set_kind(3);
    EXPECT_EQ(program_switches().vane_kind, 2);

    int first = 0, second = 0;
    pair_from_text("12,7", &first, &second);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 7);
    // A text without a comma still writes the second number, so the 7 of the call before becomes
    // 0.
    pair_from_text("12", &first, &second);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 0);
}

TEST_F(ApiTest, PlanarityAndTheDimensionCode) {
    int layer = 1, count = 4, flags = 0, style = 2, id = 0, error = 0;
    double normal[3] = {0, 0, 1};
    // Both surfaces get the same normal; bent differs in one vertex lifted by 0.5, which takes it
    // out of the plane of the other three.
    int flat = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 1, 1, 1});
    int bent = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 0}}, {1, 1, 1, 1});
    ASSERT_EQ(addsur(&layer, &count, &flat, normal, &flags, &style, nullptr, &id, &error), 1);
    int flat_id = id;
    ASSERT_EQ(addsur(&layer, &count, &bent, normal, &flags, &style, nullptr, &id, &error), 1);
    int bent_id = id;
    double values[14];
    int n = 0, code = 32, selector = -flat_id;
    ASSERT_EQ(inqvv(&selector, &code, values, &n, &error), 1);
    EXPECT_EQ(values[0], 1.0);
    selector = -bent_id;
    ASSERT_EQ(inqvv(&selector, &code, values, &n, &error), 1);
    EXPECT_EQ(values[0], 0.0);

    // The code is packed into one value as k + 256 * m, so 258 gives 2 and 1, while 3 and 768 are
    // read as 0 and 0, like no code at all.
    struct Case {
        double code;
        double k, m;
    } cases[] = {{2 + 256 * 1, 2, 1}, {0, 0, 0}, {3, 0, 0}, {256 * 3, 0, 0}};
    for (const Case &c : cases) {
        double arrows[2] = {1, 2}, vals[2] = {0, c.code}, p3[9] = {}, p4[12] = {}, tp[3] = {}, tv[3] = {};
        int word = 0, dim_flags = 0, pens[3] = {1, 1, 1}, arrow_words[2] = {1, 2}, font = 0, tf = 0, anchor = 0,
            lines = 0;
        ASSERT_EQ(adddim(&layer, arrows, vals, p3, p4, tp, tv, &word, &dim_flags, pens, arrow_words, &font, &tf,
                         &anchor, &lines, nullptr, nullptr, &id, &error),
                  1);
        selector = -id;
        code = 37;
        ASSERT_EQ(inqvv(&selector, &code, values, &n, &error), 1);
        EXPECT_EQ(n, 2);
        EXPECT_EQ(values[0], c.k) << c.code;
        EXPECT_EQ(values[1], c.m) << c.code;
        code = 13;
        inqvv(&selector, &code, values, &n, &error);
        EXPECT_EQ(values[1], 2.0);  // the arrow sizes
    }
}

TEST_F(ApiTest, ModelDatabaseWrappersSetTheirFlags) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    for (int k = 0; k < 4; ++k) line(a, b);  // 101..104 FOREGROUND
    int error = 0, result = 0, empty = 1;
    EXPECT_EQ(reserved_indexes_empty_ref(&empty), 0);
    ASSERT_EQ(foreground_to_partition_ref(&error), 1);
    EXPECT_EQ(error, 0);
    int two = 2;
    ASSERT_EQ(partition_step_ref(&two, &result, &error), 1);  // 101, 102 to FOREGROUND
    EXPECT_EQ(result, 1);
    std::vector<int> foreground;
    // Walked in slot 2 with kind 6, which lists FOREGROUND: the two stepped items, in their old
    // order.
    int slot = 2, kind = 6, zero = 0, more = 0;
    travin(&slot, &kind, &zero, &zero, nullptr, &zero, &more, &error);
    while (more) {
        int id, type, layer, joined, continues, named;
        ItemRecord *item;
        travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
        foreground.push_back(id);
    }
    EXPECT_EQ(foreground, (std::vector<int>{101, 102}));
    int five = 5;
    {
        OutputCapture capture;
        // FOREGROUND holds two: nothing moves, which the result tells, not the flag.
        EXPECT_EQ(partition_step_back_ref(&five, &result, &error), 1);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(result, -1);
    }
    // Cuts the chain at 103, which leaves 102 as its tail, so the next line added gets 103 again.
    int id = 103, lower = 0, tail = 0;
    ASSERT_EQ(chain_truncate_ref(&id, &lower, &tail, &error), 1);
    EXPECT_EQ(tail, 102);
    EXPECT_EQ(line(a, b), 103);  // the id counter went back
    int missing = 999;
    OutputCapture capture;
    EXPECT_EQ(item_delete_ref(&missing, &error), 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"(E) no item with that id"});
}

TEST_F(ApiTest, HeadersNamesAndSizes) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, size1 = 2.0, size2 = 3.0;
    int line_id = line(a, b);
    int status = 1;
    // The index %VISIBLE% is entered first but is skipped when names are counted: number 1 is
    // PUMPS, and number 2 does not exist although the line is in two indexes.
    ASSERT_EQ(GenericIndexAddItem(10, "%VISIBLE%", item_find_by_id(line_id), &status), 1);
    ASSERT_EQ(GenericIndexAddItem(10, "PUMPS", item_find_by_id(line_id), &status), 1);
    int selector = -line_id, n = 1, length = 0, error = 0;
    char name[16];
    ASSERT_EQ(inq_item_index_name_ref(&selector, &n, name, &length, &error), 1);
    EXPECT_EQ(std::string(name, length), "PUMPS");
    n = 2;
    EXPECT_EQ(inq_item_index_name_ref(&selector, &n, name, &length, &error), 0);
    EXPECT_EQ(error, 1);
    // The name's length goes along with it; VALVE has five letters too, so a miss comes from the
    // name and not from the length.
    int five = 5;
    EXPECT_EQ(item_in_named_index_ref(&selector, "PUMPS", &five, &error), 1);
    EXPECT_EQ(item_in_named_index_ref(&selector, "VALVE", &five, &error), 0);

    int kind = 5, layer = 1, zero = 0, pen = 1, id = 0;
    ASSERT_EQ(addpip(&kind, &layer, a, b, b, &size1, &size2, &zero, &zero, &pen, nullptr, &zero, &id, &error), 1);
    double first = 0, second = 0;
    // This wrapper takes the plain id, not the negative selector. The line, which has no piping
    // sizes, answers 0 with success; an unknown id is the failure.
    ASSERT_EQ(inq_piping_sizes_ref(&id, &first, &second, &error), 1);
    EXPECT_EQ(first, 2.0);
    EXPECT_EQ(second, 3.0);
    ASSERT_EQ(inq_piping_sizes_ref(&line_id, &first, &second, &error), 1);
    EXPECT_EQ(first, 0.0);
    int missing = 999;
    EXPECT_EQ(inq_piping_sizes_ref(&missing, &first, &second, &error), 0);
    EXPECT_EQ(error, 1);

    int count = 0, type = 0, last = 0;
    ASSERT_EQ(inq_last_item_ref(&last, &type, &count, &error), 1);
    EXPECT_EQ(last, id);
    EXPECT_EQ(type, 5);

    // A scale of 2 and three different origin values let the box and point checks tell scaling,
    // moving and axis order apart.
    double origin[3] = {5, 6, 7}, scale[3] = {2, 2, 2}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6] = {0, 0, 0, 1, 1, 1};
    int one = 1, name_length = 8, second_id = 0;
    ASSERT_EQ(addmod(origin, &layer, &one, scale, &zero, axes, &pen, &name_length, "PART.MOD", box, &zero, &zero,
                     &zero, &zero, &id, &second_id, &error),
              1);
    char file[16];
    double point[3];
    ASSERT_EQ(inq_item_by_id_ref(&id, &type, &layer, point, file, &length, &error), 1);
    // One character past length is compared, to show that a blank follows the name.
    EXPECT_EQ(std::string(file, length + 1), "PART.MOD ");
    EXPECT_EQ(point[2], 7.0);
    // Eight corners of three numbers; the seventh starts at 6 * 3 = 18. The maximum corner gives 1
    // * 2 + 5 = 7 in x, the minimum 0 * 2 + 5 = 5.
    double corners[24];
    selector = -id;
    ASSERT_EQ(inq_instance_box_ref(&selector, corners, &error), 1);
    // The corner stored second (the maximum, 1, 1, 1) comes first: scaled by 2, moved by the origin.
    EXPECT_EQ(corners[0], 7.0);
    EXPECT_EQ(corners[18], 5.0);  // the seventh corner is the first stored (0, 0, 0)

    int out_layer, out_scale_flag, out_axes_flag, solid, out_pen, integer, flag, display[2], has;
    double out_origin[3], out_scale[3], out_axes[9], out_box[6];
    ASSERT_EQ(inqmuf(&selector, &out_layer, out_origin, &out_scale_flag, out_scale, &out_axes_flag, out_axes,
                     out_box, &solid, &out_pen, &integer, &flag, file, &length, display, &has, &error),
              1);
    EXPECT_EQ(std::string(file), "PART.MOD");
    int name_room = -1;
    ASSERT_EQ(inqmuf_name_length(&selector, &name_room, &error), 1);
    EXPECT_EQ(name_room, 8);
    EXPECT_EQ(out_scale_flag, 1);
    EXPECT_EQ(out_scale[1], 2.0);
    EXPECT_EQ(out_axes_flag, 0);
    EXPECT_EQ(out_axes[4], 1.0);  // the identity without axes
    // A line is the wrong type of item here: both inquiries on submodels must refuse it and raise
    // the flag.
    selector = -line_id;
    EXPECT_EQ(inqmuf(&selector, &out_layer, out_origin, &out_scale_flag, out_scale, &out_axes_flag, out_axes,
                     out_box, &solid, &out_pen, &integer, &flag, file, &length, display, &has, &error),
              0);
    EXPECT_EQ(error, 1);
    error = 0;
    EXPECT_EQ(inqmuf_name_length(&selector, &name_room, &error), 0);
    EXPECT_EQ(error, 1);
}

TEST_F(ApiTest, PointsByKind) {
    int layer = 1, pen = 1, id = 0, error = 0;
    // A quarter circle of radius 2 about (1, 1) from the x direction: it starts at (3, 1), passes
    // about (2.414, 2.414) and ends at (1, 3). The start is the second triple, at points[3], and
    // the y of the end is points[10].
    double c[3] = {1, 1, 0}, d[3] = {1, 0, 0}, n[3] = {0, 0, 1}, radius = 2.0, quarter = M_PI / 2;
    ASSERT_EQ(addarc(&layer, c, d, n, &radius, &quarter, &pen, &id, &error), 1);
    int selector = -id, kind = 1, all = 0, count = 0, second = 7;
    double points[3 * 8];
    ASSERT_EQ(inqvp(&selector, &kind, &all, points, &count, &second, &error), 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(second, 0);
    EXPECT_NEAR(points[3], 3.0, 1e-12);   // start
    EXPECT_NEAR(points[6], 1.0 + std::sqrt(2.0), 1e-12);  // middle at 45 degrees
    EXPECT_NEAR(points[10], 3.0, 1e-12);  // end at (1, 3)

    // The three points (0, 0), (2, 0) and (1, 1) lie at distance 1 from (1, 0), which is the
    // centre expected as the first point. The text position 5, 5, 5 is the fifth, from points[12].
    double arrows[2] = {1, 1}, vals[2] = {0, 0}, p3[9] = {0, 0, 0, 2, 0, 0, 1, 1, 0}, p4[12] = {}, tp[3] = {5, 5, 5},
           tv[3] = {};
    int word = 0, flags = 4 | 1, pens[3] = {1, 1, 1}, arrow_words[2] = {1, 1}, font = 0, tf = 0, anchor = 0,
        lines = 1, lengths[1] = {1};
    ASSERT_EQ(adddim(&layer, arrows, vals, p3, p4, tp, tv, &word, &flags, pens, arrow_words, &font, &tf, &anchor,
                     &lines, lengths, "X", &id, &error),
              1);
    selector = -id;
    ASSERT_EQ(inqvp(&selector, &kind, &all, points, &count, &second, &error), 1);
    ASSERT_EQ(count, 5);  // the centre, the three points and the text position
    EXPECT_NEAR(points[0], 1.0, 1e-12);
    EXPECT_NEAR(points[1], 0.0, 1e-12);
    EXPECT_EQ(points[12], 5.0);
    kind = 2;  // no further points without bit 3
    ASSERT_EQ(inqvp(&selector, &kind, &all, points, &count, &second, &error), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(points[0], 0.0);
}

TEST_F(ApiTest, TimeTextAndAbsentCalculations) {
    char text[32];
    int length = 0;
    // The fourth number is the hundredths: without the switch it is dropped, and with it two
    // digits are appended, so 7 gives 07.
    time_text_of(12, 5, 9, 7, text, &length);
    EXPECT_EQ(std::string(text, length), "12:05:09");
    set_time_hundredths(1);
    time_text_of(12, 5, 9, 7, text, &length);
    EXPECT_EQ(std::string(text, length), "12:05:09:07");
    time_text_of(12, 5, 9, 42, text, &length);
    EXPECT_EQ(std::string(text, length), "12:05:09:42");
    time_text(text, &length);
    // The current time is not known beforehand, so the length alone is checked: eight characters
    // plus three for the hundredths.
    EXPECT_EQ(length, 11);

    int kind = 3, zero = 0, error = 0, found = 0;
    double factor = 1.0, accuracy = 0.01, values[2];
    OutputCapture capture;
    EXPECT_EQ(volu_calc_ref(&kind, &zero, nullptr, &factor, &accuracy, values, &found, &error), 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"(E) this operation needs the solid commands, which are not available"});
    advanced_operation_hooks().volu_calc = [](int, int, const char *, double, double, double v[2], int *f) {
        v[1] = 8.0;
        *f = 1;
        return 1;
    };
    EXPECT_EQ(volu_calc_ref(&kind, &zero, nullptr, &factor, &accuracy, values, &found, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(values[1], 8.0);
}

// The outputs of the g-dimension inquiry in one place, for the long argument list of ask_gdim.
// values and mode1 start at -1, so a test can see when the inquiry leaves them alone; GdimOut o{}
// zeroes the members without an initializer.
struct GdimOut {
    int layer, refs[8], occurrence, kind, pen, mode1 = -1, mode2, pen2, text_pen, font, anchor, zeros[4], text,
        length, error;
    double arrow, gap1, gap2, points[9], values[5] = {-1, -1, -1, -1, -1};
};

// Passes the members' addresses in the order of the export's parameters. Neighbours of the same
// type look alike to the compiler, so a swap in this list would compile and mix up the results.
int ask_gdim(int id, GdimOut *o) {
    int selector = -id;
    return inq_gdim_ref(&selector, &o->layer, &o->arrow, &o->gap1, &o->gap2, o->points, &o->values[0],
                        &o->values[1], &o->values[2], &o->values[3], &o->values[4], &o->refs[0], &o->refs[1],
                        &o->refs[2], &o->refs[3], &o->refs[4], &o->refs[5], &o->refs[6], &o->refs[7],
                        &o->occurrence, &o->kind, &o->pen, &o->mode1, &o->mode2, &o->pen2, &o->text_pen, &o->font,
                        &o->anchor, &o->zeros[0], &o->zeros[1], &o->zeros[2], &o->zeros[3], &o->text, &o->length,
                        &o->error);
}

TEST_F(ApiTest, GenericDimensionInquiry) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    int first = line(a, b), second = line(a, b);
    ItemRecord *refs[4] = {item_find_by_id(first), item_find_by_id(second), nullptr, nullptr};
    int elements[4] = {1, 2, 0, 0}, modes[2] = {3, 4}, id = 0;
    double text_pos[3] = {4, 5, 6}, values[7] = {2.5, 2.0, 0.8, 0.3, 10, 0.1, 0.2};
    // refs pairs with elements: the result is item id and element in turn, so refs[0] and refs[2]
    // are the two lines and refs[3] is the 2 of the second. Kind 5 does not measure and needs no
    // evaluator; kind 2 below does.
    ASSERT_EQ(add_gdim(5, refs, elements, text_pos, values, 2, 1.5, 3, 1023, 7, modes, 2 * 256, 3, "abc", &id), 1);
    GdimOut o{};
    ASSERT_EQ(ask_gdim(id, &o), 1);
    EXPECT_EQ(o.error, 0);
    EXPECT_EQ(o.kind, 5);
    EXPECT_EQ(o.refs[0], first);
    EXPECT_EQ(o.refs[2], second);
    EXPECT_EQ(o.refs[3], 2);
    EXPECT_EQ(o.points[6], 4.0);
    EXPECT_EQ(o.values[0], -1.0);  // the values and the text words only for the measuring kinds
    EXPECT_EQ(o.mode1, -1);
    EXPECT_EQ(o.length, 3);
    EXPECT_EQ(kernel_array_count(o.text), 3);
    mafree(&o.text);

    ASSERT_EQ(add_gdim(2, refs, elements, text_pos, values, 2, 1.5, 3, 1023, 7, modes, 2 * 256, 0, "", &id), 1);
    {
        OutputCapture capture;
        EXPECT_EQ(ask_gdim(id, &o), 0);  // no evaluator yet
        EXPECT_EQ(o.error, 1);
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"(E) generic dimensions cannot be evaluated yet"});
    }
    api_display_hooks().gdim_evaluate = [](ItemRecord *, int, double points[6]) {
        for (int k = 0; k < 6; ++k) points[k] = k + 1;
        return 1;
    };
    ASSERT_EQ(ask_gdim(id, &o), 1);
    EXPECT_EQ(o.points[5], 6.0);
    EXPECT_EQ(o.values[4], 10.0);
    EXPECT_EQ(o.mode1, 3);
    // 2 * 256 went in: the font sits above the low byte and is given as held.
    EXPECT_EQ(o.font, 2);
    EXPECT_EQ(o.text, 0);  // an empty text gives no array
}

namespace {

// Value codes 31 and 38 reach the shape layer: a profile is closed when its
// shape's first and last points meet; without the shape layer they fail.
TEST_F(ApiTest, ShapeValuesThroughTheShapeLayer) {
    int layer = 1, word = 0, pen = 1, shape = 7, id = 0, error = 0;
    double box[6] = {0, 0, 0, 1, 1, 1};
    ASSERT_EQ(profile_add(&layer, &word, &pen, box, &shape, &id, &error), 1);
    int selector = -id, code = 31, count = 0;
    double values[14] = {};
    {
        OutputCapture capture;
        EXPECT_EQ(inqvv(&selector, &code, values, &count, &error), 0);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // static, so that the captureless lambda can read the points the loop puts in.
    static std::vector<double> shape_points;
    model_service_hooks().curve_points = [](int shape_id, std::vector<double> *points) {
        *points = shape_points;
        return shape_id == 7 ? 1 : 0;
    };
    // Closed needs the last point to meet the first: a gap of 0.001 in y leaves the shape open,
    // and so does a single point, although it is its own first and last.
    struct Case {
        std::vector<double> points;
        double closed;
    } cases[] = {{{0, 0, 0, 1, 0, 0, 0, 0, 0}, 1.0}, {{0, 0, 0, 1, 0, 0, 0, 1e-3, 0}, 0.0}, {{0, 0, 0}, 0.0}};
    for (const Case &c : cases) {
        shape_points = c.points;
        values[0] = -1;
        EXPECT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
        EXPECT_EQ(values[0], c.closed);
    }

    code = 38;  // a profile has no description values: nothing, success
    EXPECT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
    int curve = 0;
    // A curve with shape id 9: the hook adds k, so the seventh value is 9 + 6 = 15.
    ASSERT_EQ(build_shape_curve_item(9, &curve, box, box + 3), 1);
    selector = -curve;
    {
        OutputCapture capture;
        EXPECT_EQ(inqvv(&selector, &code, values, &count, &error), 0);
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    api_service_hooks().shape_description_values = [](int shape_id, int, double v[14], int *n) {
        for (int k = 0; k < 7; ++k) v[k] = shape_id + k;
        *n = 7;
        return 1;
    };
    EXPECT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(values[6], 15.0);
}

}  // namespace

namespace {

TEST_F(ApiTest, PensOfItemsAndTheCustomRecord) {
    int layer = 2, count = 3, edge = 0, pen_mode = 1, style = 5, flag = 1, id = 0, error = 0;
    int vertices = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {32769, 32770, 3});
    int32_t pen_words[3] = {32772, 5, 6};
    int pens = 0, size = 4, status = 0, first = 1;
    maallc(&size, &count, &pens, &status);
    mastor(&pens, &first, &count, pen_words);
    double normal[3] = {0, 0, -1}, direction[3] = {0, 0, 1}, depth = 4.0;
    int display[2] = {300, 7};
    ASSERT_EQ(addsol(&layer, &count, normal, &vertices, &edge, &pen_mode, &style, direction, &depth, &flag, &pens,
                     display, &id, &error),
              1);
    const int solid = id;
    double a[3] = {0, 0, 0}, d[3] = {1, 0, 0};
    int pen = 9;
    addlin(&layer, &pen, 0, a, d, &id, &error);
    const int line_id = id;

    // The vertex pens and the further pens come back as two arrays with bit 15 kept, 32769 and
    // 32772, unlike in inqext, which clears it from some of them. The plain line gives its pen and
    // no arrays, and an unknown id gives zeros along with the error.
    struct Case {
        int id, error, pen, hatch, display0;
        std::vector<std::vector<int32_t>> arrays;
    } cases[] = {
        {solid, 0, 32769, 5, 300, {{32769, 32770, 3}, {32772, 5, 6}}},
        {line_id, 0, 9, 0, 0, {}},
        {999, 1, 0, 0, 0, {}},
    };
    for (const Case &c : cases) {
        // font and hatch start at -1 and the checks want 0 or the real value, so the outputs have
        // to be written on failure too, as for 999.
        int selector = -c.id, out_pens[3], font = -1, arrays[3], hatch = -1, out_display[2];
        EXPECT_EQ(inq_item_pens_ref(&selector, out_pens, &font, arrays, &hatch, out_display, &error), 1 - c.error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out_pens[0], c.pen) << c.id;
        EXPECT_EQ(hatch, c.hatch) << c.id;
        EXPECT_EQ(out_display[0], c.display0) << c.id;
        EXPECT_EQ(font, 0);
        for (size_t k = 0; k < 3; ++k) {
            if (k >= c.arrays.size()) {
                EXPECT_EQ(arrays[k], 0) << c.id << " array " << k;
                continue;
            }
            std::vector<int32_t> got(c.arrays[k].size());
            int n = int(got.size());
            ASSERT_EQ(kernel_array_count(arrays[k]), n);
            maretr(&arrays[k], &first, &n, got.data());
            EXPECT_EQ(got, c.arrays[k]) << c.id << " array " << k;
            mafree(&arrays[k]);
        }
    }

    const int user[2] = {11, 12};
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    ASSERT_EQ(add_custom(1, 44, 2, user, lo, hi, &status), 1);
    // Counts on the custom item getting the id right after the line's, as nothing was added in
    // between.
    int selector = -(line_id + 1), custom_type = 0, custom_pen = 0, words[3], scale_flag, axes_flag, has;
    double origin[3], corner1[3], corner2[3], scale[3], axes[9];
    ASSERT_EQ(inq_custom(&selector, &layer, origin, corner1, corner2, &scale_flag, scale, &axes_flag, axes,
                         &custom_type, &custom_pen, words, &has, &error),
              1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(custom_type, 44);
    selector = -line_id;  // a line is no custom item: the flag stays set
    EXPECT_EQ(inq_custom(&selector, &layer, origin, corner1, corner2, &scale_flag, scale, &axes_flag, axes,
                         &custom_type, &custom_pen, words, &has, &error),
              0);
    EXPECT_EQ(error, 1);
}

}  // namespace

namespace {

// A dimension keeps three pens of its own and a font only under bit 0 of
// its flags; a g-dimension's one pen word is all three of its pens.
TEST_F(ApiTest, ThePensAndTheFontOfDimensionsAndGdims) {
    int layer = 1, id = 0, error = 0;
    // want_font is the font plus one, so 0 is left to mean no font: flags 1 with font 2 gives 3,
    // flags 0 gives 0, and flags 3 with font 0 gives 1.
    struct Dimension {
        int pens[3], flags, font;
        int want_font;
    } dimensions[] = {{{3, 4, 5}, 1, 2, 3}, {{6, 7, 8}, 0, 2, 0}, {{9, 10, 11}, 3, 0, 1}};
    for (const Dimension &d : dimensions) {
        double arrows[2] = {1, 1}, vals[2] = {0, 0}, p3[9] = {0, 0, 0, 2, 0, 0, 1, 1, 0}, p4[12] = {},
               tp[3] = {1, 1, 0}, tv[3] = {};
        int word = 0, flags = d.flags, arrow_words[2] = {1, 1}, font = d.font, tf = 0, anchor = 0, lines = 0;
        ASSERT_EQ(adddim(&layer, arrows, vals, p3, p4, tp, tv, &word, &flags, d.pens, arrow_words, &font, &tf,
                         &anchor, &lines, nullptr, nullptr, &id, &error),
                  1);
        int selector = -id, pens[3] = {-1, -1, -1}, got_font = -1, arrays[3], hatch = -1, display[2];
        ASSERT_EQ(inq_item_pens_ref(&selector, pens, &got_font, arrays, &hatch, display, &error), 1);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(pens[k], d.pens[k]) << "dimension pen " << k;
        EXPECT_EQ(got_font, d.want_font) << "flags " << d.flags;
        EXPECT_EQ(arrays[0], 0);
    }

    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    const int first = line(a, b), second = line(a, b);
    ItemRecord *refs[4] = {item_find_by_id(first), item_find_by_id(second), nullptr, nullptr};
    int elements[4] = {1, 2, 0, 0}, modes[2] = {3, 4};
    double text_pos[3] = {4, 5, 6}, values[7] = {2.5, 2.0, 0.8, 0.3, 10, 0.1, 0.2};
    // The second word carries bit 15; it comes back whole in the three pens.
    const int pen_words[] = {7, 32770};
    for (int pen_word : pen_words) {
        ASSERT_EQ(add_gdim(5, refs, elements, text_pos, values, 2, 1.5, 3, 1023, pen_word, modes, 4 * 256, 1, "a",
                           &id),
                  1);
        int selector = -id, pens[3] = {-1, -1, -1}, font = -1, arrays[3], hatch = -1, display[2];
        ASSERT_EQ(inq_item_pens_ref(&selector, pens, &font, arrays, &hatch, display, &error), 1);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(pens[k], pen_word) << "g-dimension pen " << k;
        // 4 * 256 holds font 4, given here as 5; inq_gdim_ref in the earlier test gives the font
        // without the added one.
        EXPECT_EQ(font, 5);
    }
}

TEST_F(ApiTest, ShapeTypesWalkSlotSixAndPartitionFirstType) {
    // -23 is a shape type in spite of its sign, so a negative type must not be turned away.
    struct Type {
        int type, shape;
    } types[] = {{20, 1}, {-23, 1}, {26, 1}, {27, 0}, {21, 0}, {3, 0}};
    for (const Type &t : types) EXPECT_EQ(item_is_shape_type(t.type), t.shape) << t.type;

    int layer = 1, word = 0, pen = 1, shape = 7, profile = 0, error = 0;
    double box[6] = {0, 0, 0, 1, 1, 1}, a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    ASSERT_EQ(profile_add(&layer, &word, &pen, box, &shape, &profile, &error), 1);
    int lone = line(a, b), count = 0, flag = 0, series = 0;
    // The vector comes last and opens a series; the two items before it, profile and line, belong
    // to none.
    addvec(&layer, &count, &count, &pen, &flag, a, b, &series, &error);
    EXPECT_EQ(item_is_shape_by_id(profile), 1);
    EXPECT_EQ(item_is_shape_by_id(lone), 0);
    EXPECT_EQ(item_is_shape_by_id(999), 0);

    int slot = 6, kind = 1, last = 3, zero = 0, more = 0;  // the last three items
    travin(&slot, &kind, &zero, &last, nullptr, &zero, &more, &error);
    ItemRecord *item = nullptr;
    std::vector<int> seen;
    while (more) {
        int id, type, out_layer, joined, continues, named;
        ItemRecord *walked;
        travnx(&slot, &id, &walked, &type, &out_layer, &joined, &continues, &named, &more, &error);
        // Asked after travnx, since the answer concerns the item slot 6 has just reached: 0 and a
        // null item for the profile and the line, the series id for the vector.
        seen.push_back(walk_six_current_series(&item));
        EXPECT_EQ(item ? item->id : 0, seen.back());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, series}));

    EXPECT_EQ(partition_first_type(), 0);  // partitions off
    paron(&error);
    int later = line(a, b);
    // The type is turned negative in the record itself; partition_first_type must hand it out with
    // its sign.
    item_find_by_id(later)->type = -kLine;
    EXPECT_EQ(partition_first_type(), -kLine);

    int slot_number = 2, capacity = 4, values[4], kind_out = 0;
    int selector = -lone;
    error = 0;
    EXPECT_EQ(inq_attrib(&selector, &slot_number, &capacity, values, &count, &kind_out, &error), 0);
    EXPECT_EQ(error, 1);  // no such slot
}

}  // namespace

namespace {

TEST_F(ApiTest, HatchDescriptionOfASurfaceAsTextCodeNine) {
    int layer = 1, count = 4, flags = 0, style = 2, id = 0, error = 0;
    double normal[3] = {0, 0, 1};
    int square = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 1, 1, 1});
    ASSERT_EQ(addsur(&layer, &count, &square, normal, &flags, &style, nullptr, &id, &error), 1);
    const int selector = -id, code = 9;
    char text[1024];
    int length = -1;
    // Without a named hatch the text is empty, and still a success.
    ASSERT_EQ(item_text_ref(&selector, &code, text, &length, &error), 1);
    EXPECT_EQ(length, 0);

    ItemRecord *surface = item_find_by_id(id);
    // The first two reals are printed as whole numbers cut off after the point, 3.9 giving PEN=3
    // and 2.0 giving LINETYPE=2; the other four appear with six decimals, the last two as the
    // origin.
    const double reals[6] = {3.9, 2.0, 45.0, 0.5, 1.25, -2.0};
    ASSERT_EQ(item_set_attribute(surface, 2, 1, 5, "BRICK", 1), 1);
    // The name alone is not a description: the six reals are needed too.
    ASSERT_EQ(item_text_ref(&selector, &code, text, &length, &error), 1);
    EXPECT_EQ(length, 0);
    ASSERT_EQ(item_set_attribute(surface, 4, 3, 6, reals, 1), 1);
    ASSERT_EQ(item_text_ref(&selector, &code, text, &length, &error), 1);
    EXPECT_EQ(std::string(text, size_t(length)),
              "NAME=BRICK, PEN=3, LINETYPE=2, ANGLE=45.000000, SCALE=0.500000, ORIGIN=1.250000,-2.000000");
}

}  // namespace

// The two exported setters: the shown layers come back through give_ivitr
// and decide the layer test of the walks; the message suppression switch
// silences numbered messages until it is cleared again.
TEST_F(ApiTest, SettersOfTheShownLayersAndTheMessageSuppression) {
    // Eight words hold the 256 layers, 32 to a word. The mask found here is put back once the
    // layer checks are done.
    int saved[8];
    give_ivitr(saved);
    // The words of layers 3 and 255 alone, as give_ivitr hands them out.
    for (int layer = 0; layer < 256; ++layer) set_layer_shown(layer, layer == 3 || layer == 255);
    int mask[8];
    give_ivitr(mask);
    // Showing the 256 layers again makes layer 4 visible, so its hiding below is the work of
    // set_ivitr alone.
    for (int layer = 0; layer < 256; ++layer) set_layer_shown(layer, 1);
    EXPECT_TRUE(layer_is_visible(4));
    EXPECT_EQ(set_ivitr(mask), mask);
    int back[8];
    give_ivitr(back);
    EXPECT_EQ(std::memcmp(back, mask, sizeof mask), 0);
    EXPECT_TRUE(layer_is_visible(3));
    EXPECT_FALSE(layer_is_visible(4));
    EXPECT_TRUE(layer_is_visible(255));
    set_ivitr(saved);

    int was = 0, value = 1, read = 0;
    get_supmes(&was);
    EXPECT_EQ(set_supmes(&value), 1);
    EXPECT_EQ(get_supmes(&read), 1);
    {
        OutputCapture capture;
        print_message_by_value(1, 9);
        EXPECT_TRUE(capture.lines().empty());
    }
    value = 0;
    EXPECT_EQ(set_supmes(&value), 0);
    EXPECT_EQ(get_supmes(&read), 0);
    set_supmes(&was);
}

// The selection walk: its sources and their continuation, the layer, type,
// submodel and text tests, the attribute criteria with the partial matches
// of vector series, joined items, counting into a variable and the
// messages; and the text criterion itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <string>
#include <vector>

#include "kernel/containers/bits.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_list.h"
#include "model/model_files/model_file_write.h"
#include "model/index/selection_walk.h"
#include "model/geometry/service_hooks.h"
#include "model/tests/model2_fixture.h"

namespace {

// Packs colour, dash and thickness into one pen word: pen(4, 2) is colour 4, dash 2, thickness 0.
// The result for pen 0 marks a move to a vertex, not a drawn segment.
int pen(int p, int d = 0, int t = 0) {
    int word = 0;
    forpen(&word, &p, &d, &t);
    return word;
}

// Takes what the store_number hook is given. The hook is a lambda without captures, so it can only
// reach a file-wide record. The defaults of -1 differ from every index and count the tests expect,
// so a hook that is not called shows up.
struct Stored {
    std::string name;
    int index = -1;
    double value = -1;
};
Stored stored;

class SelectionWalkTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        // The hooks, tables and flags are shared by the whole process, so they are reset both
        // before and after each test; otherwise a colour admitted in one test would still be
        // admitted in the next.
        model_service_hooks() = ModelServiceHooks();
        selection_tables() = SelectionTables();
        kernel_flags().interp_quiet = 0;
        stored = Stored();
        // Every bit set admits all layers, and every type flag set admits all types. A test then
        // narrows just the condition it is about.
        std::memset(layers_, 0xff, sizeof layers_);
        request_.layer_set = layers_;
        for (int &flag : request_.type_flags) flag = 1;
        // The walk hands its list back through this pointer, so list_ belongs to the fixture and
        // is freed by the next run or by TearDown.
        request_.result = &list_;
        request_.action = 1;
    }
    void TearDown() override {
        kernel_flags().interp_quiet = 0;
        if (list_) list_delete(list_);
        model_service_hooks() = ModelServiceHooks();
        selection_tables() = SelectionTables();
        Model2Test::TearDown();
    }

    // Runs the walk; the ids of the list (empty without one).
    std::vector<int> run() {
        if (list_) list_delete(list_);
        // Cleared before the walk, so that a walk that only counts or finds nothing cannot return
        // the ids of the run before.
        list_ = nullptr;
        selection_walk(&request_);
        std::vector<int> out;
        for (int k = 0; k < list_length(list_); ++k) out.push_back(list_item_at(list_, k)->id);
        return out;
    }
    static int line_with_pen(int layer, int pen_word) {
        const double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        int id = 0;
        EXPECT_EQ(build_line_item(layer, pen_word, 0, p, d, &id), 1);
        return id;
    }
    // Vertex k lies at x = k and takes pens[k], the pen of the segment that ends there. So {0,
    // pen(2), pen(3)} is a move to 0, a segment to 1 in colour 2 and one to 2 in colour 3.
    static int series(const std::vector<int32_t> &pens) {
        std::vector<std::vector<double>> points;
        for (size_t k = 0; k < pens.size(); ++k) points.push_back({double(k), 0, 0});
        const int handle = vertex_array(points, pens);
        int id = 0;
        const double none[3] = {0, 0, 0};
        EXPECT_EQ(build_vector_series_item(1, int(pens.size()), handle, 0, 0, none, none, &id), 1);
        // The vertex array is needed only while the item is built; the tests go on reading the
        // item after it is freed.
        mafree(&handle);
        return id;
    }
    static int submodel_item(const char *file) {
        const double o[3] = {0, 0, 0}, s[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double box[6] = {0, 0, 0, 1, 1, 1};
        int id = 0, second = 0;
        EXPECT_EQ(build_submodel_item(o, 1, 1, s, 0, axes, 0, int(std::strlen(file)), file, box, 0, 0, 0, 0, &id,
                                      &second),
                  1);
        return id;
    }

    unsigned char layers_[33];
    SelectionRequest request_;
    ItemList *list_ = nullptr;
};

TEST_F(SelectionWalkTest, SourcesContinueFromBackgroundThroughForegroundToPartition) {
    line(1, 1);
    line(1, 2);
    ASSERT_EQ(background_append(0), 1);  // 101, 102 in BACKGROUND
    line(1, 3);                          // 103 in FOREGROUND
    ASSERT_EQ(partition_on(), 1);
    line(1, 4);                          // 104 in PARTITION
    // Action 5 leaves PARTITION out: kind 4 then stops after 103, and kind 3, which has no other
    // source, finds nothing. That empty walk sets ifyes to -1 and is the one case that prints a
    // message.
    struct Case {
        int kind, action;
        std::vector<int> ids;
        int if_yes;
    } cases[] = {
        {4, 1, {101, 102, 103, 104}, 1},
        {4, 5, {101, 102, 103}, 1},
        {6, 1, {103, 104}, 1},
        {5, 1, {103, 104}, 1},
        {3, 1, {104}, 1},
        {3, 5, {}, -1},
        {2, 1, {101, 102, 103, 104}, 1},  // another kind: walked alone
    };
    for (const Case &c : cases) {
        request_.source_kind = c.kind;
        request_.action = c.action;
        OutputCapture capture;
        EXPECT_EQ(run(), c.ids) << c.kind << " " << c.action;
        EXPECT_EQ(get_ifyes(), c.if_yes);
        EXPECT_EQ(capture.lines().size(), c.if_yes < 0 ? 1u : 0u);
    }
}

TEST_F(SelectionWalkTest, LayerTypeAndIndexTests) {
    line(2);
    const int b = line(3);
    const double c0[3] = {0, 0, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    int arc = 0;
    ASSERT_EQ(build_arc_item(3, c0, x, z, 1.0, 1.0, pen(1), &arc), 1);
    int status = 0;
    ASSERT_EQ(IndexCreate("GROUP", &status), 1);
    ASSERT_EQ(GenericIndexAddItem(10, "GROUP", item_find_by_id(b), &status), 1);
    request_.source_kind = 6;

    // With only layer 3 admitted the first line, on layer 2, drops out, leaving b and the arc.
    // Type flags are indexed by type less one, so clearing the one for lines then leaves the arc
    // alone.
    std::memset(layers_, 0, sizeof layers_);
    int bit = 3;  // layer number 3 (stored 2)
    mapset(layers_, bit);
    EXPECT_EQ(run(), (std::vector<int>{b, arc}));
    request_.type_flags[kLine - 1] = 0;
    EXPECT_EQ(run(), (std::vector<int>{arc}));
    request_.type_flags[kLine - 1] = 1;
    std::memset(layers_, 0xff, sizeof layers_);

    // The second index as the source, walked alone; as a filter of action 3.
    request_.second_flag = 1;
    request_.second_kind = 7;
    request_.second_name = "GROUP";
    request_.second_length = 5;
    EXPECT_EQ(run(), (std::vector<int>{b}));
    // The first source is still FOREGROUND, and b is listed because it belongs to both that and
    // GROUP.
    request_.action = 3;
    EXPECT_EQ(run(), (std::vector<int>{b}));
    // Action 10 passes over members of the first index.
    request_.second_flag = 0;
    request_.action = 10;
    request_.source_kind = 7;
    request_.source_name = "GROUP";
    request_.source_length = 5;
    OutputCapture capture;
    // GROUP is both the source and the index passed over, and b is its one member, so nothing is
    // left.
    EXPECT_EQ(run(), (std::vector<int>{}));
    EXPECT_EQ(get_ifyes(), -1);
}

TEST_F(SelectionWalkTest, CountingStoresTheCountAndSkipsJoinedItems) {
    pipe7(1, 0);
    pipe7(2, 1);  // joined to the first
    line();
    // The name arrives with a length and is copied by that length, without relying on a
    // terminating zero. Index 0 and index 3 must both arrive unchanged.
    model_service_hooks().store_number = [](const char *name, int length, int index, double value) {
        stored.name.assign(name, size_t(length));
        stored.index = index;
        stored.value = value;
        return 0;
    };
    request_.source_kind = 6;
    request_.action = 2;
    request_.count_name = "N";
    request_.count_name_length = 1;
    struct Case {
        int index;
    } cases[] = {{0}, {3}};
    for (const Case &c : cases) {
        request_.count_index = c.index;
        OutputCapture capture;
        EXPECT_EQ(run(), (std::vector<int>{}));
        EXPECT_EQ(stored.name, "N");
        EXPECT_EQ(stored.index, c.index);
        // Three items pass the tests, but the second pipe is joined to the first and is not
        // counted, so the count is 2. No list is built for this action.
        EXPECT_EQ(stored.value, 2.0);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("2"), std::string::npos);
    }
    // Listing takes the joined pipe with its head; quiet prints nothing.
    request_.action = 1;
    kernel_flags().interp_quiet = 1;
    OutputCapture capture;
    EXPECT_EQ(run(), (std::vector<int>{101, 102, 103}));
    request_.type_flags[kPipeLast - 1] = 0;  // the head rejected: its joined pipe too
    EXPECT_EQ(run(), (std::vector<int>{103}));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SelectionWalkTest, PenCriteriaAndTheirPartialMatches) {
    const int red = line_with_pen(1, pen(2));
    line_with_pen(1, pen(3));
    const int mixed = series({0, pen(2), pen(3), pen(2)});
    const int all_red = series({0, pen(2), pen(2)});
    // Table entry 2 admits colour 2, and word 0 of the criteria turns the colour test on. Entries
    // not set admit nothing, so the line in colour 3 is left out.
    selection_tables().colour[2] = 1;
    request_.source_kind = 6;
    request_.criteria_flag = 1;
    request_.criteria.words[0] = 1;
    // The mixed series is not listed itself: its two red segments are cut
    // out into a new series, which is.
    const std::vector<int> listed = run();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], red);
    EXPECT_EQ(listed[1], all_red);
    const ItemRecord *cut = item_find_by_id(listed[2]);
    ASSERT_NE(cut, nullptr);
    EXPECT_GT(cut->id, all_red);
    EXPECT_EQ(std::abs(cut->type), kVectorSeries);
    // The mixed series has red segments from 0 to 1 and from 2 to 3. Each needs a move and a drawn
    // vertex, which makes four vertices in the new series; the old one keeps a move and the
    // segment in colour 3, two vertices.
    EXPECT_EQ(item_vertex_count(cut), 4);
    EXPECT_EQ(item_vertex_count(item_find_by_id(mixed)), 2);
    EXPECT_EQ(get_ifyes(), 1);
    const PointMatches &bits = selection_point_matches();
    EXPECT_EQ(bits.all_points, 1);  // the last series tested matched in full

    // A series whose last point goes on in a joined series is rejected, and
    // its continuation with it: nothing is found, nothing split.
    MUSTK_resetStacks();
    // The last vertex matches and the one before it does not, so this is a partial match that
    // reaches the end of the series, where the joined one goes on.
    const int partly = series({0, pen(3), pen(2)});
    const int continuation = series({0, pen(2)});
    item_find_by_id(continuation)->type = -kVectorSeries;
    OutputCapture capture;
    EXPECT_EQ(run(), (std::vector<int>{}));
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{partly, continuation}));
}

TEST_F(SelectionWalkTest, PointBitsOfAVectorSeries) {
    series({0, pen(2), pen(3), pen(2), 0, pen(2)});
    selection_tables().colour[2] = 1;
    // The criteria test is called here without selection_walk, so the test turns the colour switch
    // on itself.
    selection_tables().pen_switches[0] = 1;
    int slot = 1, kind = 6, last_n = 0, count = 0, filter = 0, more = 0, error = 0;
    ASSERT_EQ(travin(&slot, &kind, &last_n, &count, nullptr, &filter, &more, &error), 1);
    int id, type, layer, joined, continues, named;
    ItemRecord *item;
    // item_matches_criteria is given a slot and not an item, so travin and travnx must first make
    // the series the current item of slot 1.
    ASSERT_EQ(travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error), 1);
    SelectionCriteria criteria;
    criteria.words[0] = 1;
    // A partial match also returns 1; only all_points tells it from a full one.
    EXPECT_EQ(item_matches_criteria(&slot, &type, &criteria), 1);
    const PointMatches &m = selection_point_matches();
    EXPECT_EQ(m.all_points, 0);
    ASSERT_EQ(m.bits.size(), 1u);
    // Bit k stands for vertex k, counted from zero. Vertices 1, 3 and 5 have colour 2, giving 2 +
    // 8 + 32 = 42; vertex 2 has colour 3 and stays clear.
    EXPECT_EQ(m.bits[0], (1u << 1) | (1u << 3) | (1u << 5));  // moves (pen 0) never match
}

TEST_F(SelectionWalkTest, NonPenCriteriaNeverTakeArcsPointsLinesAndGenericDimensions) {
    const double c0[3] = {0, 0, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    int arc = 0, point = 0;
    ASSERT_EQ(build_arc_item(1, c0, x, z, 1.0, 1.0, pen(1), &arc), 1);
    ASSERT_EQ(build_point_item(1, 1, 43, c0, &point), 1);
    line();
    const int square = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {pen(1), pen(1), pen(1), pen(1)});
    int hatched = 0, plain = 0;
    ASSERT_EQ(build_surface_item(1, 4, square, z, 0, 5, nullptr, &hatched), 1);
    ASSERT_EQ(build_surface_item(1, 4, square, z, 0, 6, nullptr, &plain), 1);
    mafree(&square);
    // The two surfaces differ only in their hatch, 5 and 6, so this entry admits the first and not
    // the second.
    selection_tables().hatch[5] = 1;
    request_.source_kind = 6;
    request_.criteria_flag = 1;
    request_.criteria.words[4] = 1;
    EXPECT_EQ(run(), (std::vector<int>{hatched}));
    // A pen criterion: the point by its pen number, the surfaces by a vertex.
    request_.criteria.words[4] = 0;
    request_.criteria.words[0] = 1;
    selection_tables().colour[1] = 1;
    EXPECT_EQ(run(), (std::vector<int>{arc, point, 103, hatched, plain}));
    // Hatch and pen together.
    request_.criteria.words[4] = 1;
    // The surface with hatch 6 now fails although its pen matches. The arc, the point and the line
    // have no hatch to test: they were refused when hatch was the only criterion, but beside a pen
    // criterion they are judged by their pen.
    EXPECT_EQ(run(), (std::vector<int>{arc, point, 103, hatched}));
}

TEST_F(SelectionWalkTest, DescriptionAndNameCriteriaAdmitSubmodelsOnly) {
    // Two model files with descriptions in their headers.
    char folder[] = "/tmp/velko-selection-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string pump = std::string(folder) + "/pump.mod", valve = std::string(folder) + "/valve.mod";
    for (const auto &[file, description] : {std::pair<std::string, const char *>{pump, "MAINPUMP        "},
                                            {valve, "VALVE           "}}) {
        int unit = 0, status = 0, write = 1, text = 0;
        mfopen((file + ",").c_str(), &write, &text, &unit, &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(model_file_write_items(2, 0, nullptr, int(file.size()), file.c_str(), unit, 1, 0, 5, description,
                                         1, 0),
                  1);
        mf_close(unit, &status);
    }
    line();
    const int first = submodel_item(pump.c_str()), second = submodel_item(valve.c_str());
    // The name is stored in lower case and found by a criterion in upper case. The first submodel
    // is given no name and the plain line cannot match, so only the second is listed.
    ASSERT_EQ(item_set_attribute(item_find_by_id(second), 1, 1, 5, "valve", 1), 1);
    request_.source_kind = 6;
    request_.name.present = 1;
    std::strcpy(request_.name.text, "VALVE");
    request_.name.length = 5;
    EXPECT_EQ(run(), (std::vector<int>{second}));
    request_.name.wildcard = 1;
    std::strcpy(request_.name.text, "V*");
    request_.name.length = 2;
    EXPECT_EQ(run(), (std::vector<int>{second}));

    // File-name patterns alone admit every type, submodels by their name.
    request_.name.present = 0;
    request_.pattern_flag = 1;
    // Two patterns separated by a blank, 6 + 1 + 5 = 12 characters. The pump file matches the
    // second one and the valve file neither; the line passes because it has no file name to test.
    request_.patterns = "X*.MOD */pu*";
    request_.patterns_length = 12;
    EXPECT_EQ(run(), (std::vector<int>{101, first}));

    // The description of the submodel's model file.
    request_.pattern_flag = 0;
    request_.description.present = 1;
    request_.description.wildcard = 1;
    std::strcpy(request_.description.text, "MAIN*");
    request_.description.length = 5;
    EXPECT_EQ(run(), (std::vector<int>{first}));
    request_.description.wildcard = 0;
    // The length stays 5, as the new text is as long as MAIN*. The exact match succeeds although
    // the description in the file is padded with blanks, so the padding must not count.
    std::strcpy(request_.description.text, "VALVE");
    EXPECT_EQ(run(), (std::vector<int>{second}));
    // The files have to exist until the last walk has read their descriptions, and must go before
    // rmdir, which removes only an empty directory.
    std::remove(pump.c_str());
    std::remove(valve.c_str());
    rmdir(folder);
}

TEST(TextCriterionTest, EmptyExactAndWildcardTexts) {
    // An empty criterion matches only an empty text. Without wildcards the whole text must agree,
    // so ABC does not match ABCD. Case is levelled on the side of the text alone: abc becomes ABC,
    // which fits ABC and AB* but not Ab*.
    struct Case {
        const char *criterion, *text;
        int wildcard, result;
    } cases[] = {
        {"", "", 0, 1},        {"", "ABC", 0, 0},        {"ABC", "", 0, 0},
        {"ABC", "abc", 0, 1},  {"ABC", "ABCD", 0, 0},    {"AB*", "abcd", 1, 1},
        {"A?C", "abc", 1, 1},  {"A?C", "abcd", 1, 0},    {"X*", "abc", 1, 0},
        {"Ab*", "abc", 1, 0},  // the criterion is not upper-cased
    };
    for (const Case &c : cases) {
        char text[64];
        std::strcpy(text, c.text);
        const int cl = int(std::strlen(c.criterion)), tl = int(std::strlen(c.text));
        EXPECT_EQ(text_criterion_match(c.criterion, &cl, text, &tl, &c.wildcard), c.result)
            << c.criterion << " " << c.text;
    }
}

TEST(PenCriteriaTest, ZeroPenNeverMatchesAndEachSwitchTestsItsComponent) {
    SelectionTables &t = selection_tables();
    t = SelectionTables();
    t.colour[4] = 1;
    t.dash[2] = 1;
    t.thickness[1] = 1;
    // Each component that is switched on must be admitted by its table, and the others are
    // ignored. With colour and dash on, pen(4, 2) passes and pen(4, 3) fails on dash; with
    // thickness alone, pen(7, 0, 1) passes although colour 7 is not admitted.
    struct Case {
        int switches[3];
        int word, result;
    } cases[] = {
        {{1, 0, 0}, 0, 0},           {{0, 0, 0}, pen(9), 1},        {{1, 0, 0}, pen(4), 1},
        {{1, 0, 0}, pen(5), 0},      {{1, 1, 0}, pen(4, 2), 1},     {{1, 1, 0}, pen(4, 3), 0},
        {{0, 0, 1}, pen(7, 0, 1), 1}, {{0, 0, 1}, pen(7, 0, 0), 0},
    };
    for (const Case &c : cases) {
        std::memcpy(t.pen_switches, c.switches, sizeof t.pen_switches);
        EXPECT_EQ(pen_matches_criteria(&c.word), c.result) << c.word;
    }
    // This test has no fixture to restore the shared tables, so it puts the defaults back itself
    // for the tests that run after it.
    t = SelectionTables();
}

}  // namespace

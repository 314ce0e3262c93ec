// Tests of the split of vector series by marked segments: every drawn
// segment ends up in exactly one of the two series, each run of the new
// series opens with a move, and bad entries are refused.
#include <string>
#include <vector>

#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/public/velko_api.h"
#include "model/index/vector_series_split.h"
#include "model/tests/model_fixture.h"

namespace {

class VectorSeriesSplitTest : public ModelTest {
protected:
    // A series through (0,0), (1,0) ... (n-1,0), drawn from point to point.
    static ItemRecord *series(int n) {
        std::vector<std::vector<double>> points;
        std::vector<int32_t> words;
        for (int k = 0; k < n; ++k) {
            points.push_back({double(k), 0, 0});
            words.push_back(k == 0 ? 0 : 3);
        }
        int layer = 2, count = n, array = vertex_array(points, words), pen = 3, flag = 1, id = 0, error = 0;
        double none[3] = {0, 0, 0};
        addvec(&layer, &count, &array, &pen, &flag, none, none, &id, &error);
        mafree(&array);
        return item_find_by_id(id);
    }
    // The series as "x/word" pairs.
    static std::string shape(const ItemRecord *item) {
        const int n = item_int(item, series_layout::header) % 4096;
        const size_t points = uint32_t(item_int(item, series_layout::points));
        const size_t words = uint32_t(item_int(item, series_layout::words));
        std::string out;
        for (int k = 0; k < n; ++k) {
            double p[3];
            item_point(item, points + 24 * size_t(k), p);
            out += (k ? " " : "") + std::to_string(int(p[0])) + "/" + std::to_string(item_int(item, words + 4 * k));
        }
        return out;
    }
};

TEST_F(VectorSeriesSplitTest, MarkedSegmentsMoveToANewSeries) {
    struct Case {
        int points, bits;
        std::string kept, moved;
    } cases[] = {
        {5, 0b01100, "0/0 1/3 3/0 4/3", "1/0 2/3 3/3"},  // the middle two segments
        {5, 0b10000, "0/0 1/3 2/3 3/3", "3/0 4/3"},      // the last segment
        {5, 0b11110, "0/0", "0/0 1/3 2/3 3/3 4/3"},      // all: the first keeps its first point
        {3, 0, "0/0 1/3 2/3", ""},                       // nothing marked: nothing made
    };
    for (const Case &c : cases) {
        ItemRecord *item = series(c.points);
        const int before = item->id;
        std::vector<int> words = {int(item->handle), 1, c.bits};
        ItemList *list = nullptr;
        ASSERT_EQ(vector_series_split(words.data(), int(words.size()), &list), 1);
        EXPECT_EQ(shape(item_find_by_id(before)), c.kept);
        if (c.moved.empty()) {
            EXPECT_EQ(list_length(list), 0);
        } else {
            ASSERT_EQ(list_length(list), 1);
            ItemRecord *made = list_item_at(list, 0);
            EXPECT_EQ(shape(made), c.moved);
            EXPECT_EQ(made->layer, 1);
            EXPECT_EQ(item_int(made, series_layout::header) / 4096, 1);  // the series flag goes along
        }
        list_delete(list);
    }
}

TEST_F(VectorSeriesSplitTest, BadEntriesAreRefused) {
    ItemRecord *item = series(3);
    int layer = 1, pen = 1, id = 0, error = 0;
    double p[3] = {0, 0, 0};
    addlin(&layer, &pen, 0, p, p, &id, &error);
    const int line = int(item_find_by_id(id)->handle);
    struct Case {
        std::vector<int> words;
        int result;
        std::string message;
    } cases[] = {
        {{line, 0}, 1, ""},                            // an unflagged entry is passed over
        {{line, 1, 1}, 0, "(16,23)"},                  // no vector series
        {{0, 1, 1}, 0, "(16,18)"},                     // no item
        {{int(item->handle), 1}, 0, ""},               // its bit words are missing
    };
    for (const Case &c : cases) {
        OutputCapture capture;
        ItemList *list = nullptr;
        EXPECT_EQ(vector_series_split(c.words.data(), int(c.words.size()), &list), c.result);
        EXPECT_EQ(capture.lines().size(), c.message.empty() ? 0u : 1u) << c.message;
        list_delete(list);
    }
    // By reference from a kernel array.
    std::vector<int> words = {int(item->handle), 1, 0b100};
    int size = 4, count = 3, handle = 0, status = 0, first = 1;
    maallc(&size, &count, &handle, &status);
    mastor(&handle, &first, &count, words.data());
    ItemList *list = nullptr;
    EXPECT_EQ(vector_series_split_ref(&handle, &count, &list, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(list_length(list), 1);
    list_delete(list);
    list = nullptr;
    count = 4;  // more words than the array holds
    EXPECT_EQ(vector_series_split_ref(&handle, &count, &list, &error), 0);
    EXPECT_EQ(error, 1);
    mafree(&handle);
}

}  // namespace

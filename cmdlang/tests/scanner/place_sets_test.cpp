// The table the scanner caches keep their records in: a record is found
// again by its place and key, a full set gives its ways up in turn, and
// the records are taken one after another whatever sets they are filed
// in, so that a short run touches only the memory it fills.
#include <gtest/gtest.h>

#include <vector>

#include "cmdlang/scanner/place_sets.h"

namespace {

struct Entry {
    const char *place = nullptr;
    int key = 0;
    int value = 0;
};

using Table = PlaceSets<Entry, 8, 2>;

// A text whose character i is filed in set i % 8.
alignas(64) char g_text[64];

Entry &store(Table &t, int at, int key, int value) {
    const char *place = g_text + at;
    Entry &e = t.slot_for(place, [&](const Entry &old) { return old.place == place && old.key == key; });
    e.place = place;
    e.key = key;
    e.value = value;
    return e;
}

// The value found for the place and key, or -1.
int found(const Table &t, int at, int key) {
    const char *place = g_text + at;
    const Entry *e = t.find(place, [&](const Entry &r) { return r.place == place && r.key == key; });
    return e ? e->value : -1;
}

TEST(PlaceSetsTest, RecordsOfScatteredSetsAreTakenOneAfterAnother) {
    Table t;
    EXPECT_EQ(found(t, 5, 0), -1);  // nothing made yet
    std::vector<const Entry *> taken;
    // Sets 6, 1, 6 again (another key), 3, 1 again (another place).
    const int stores[][2] = {{6, 0}, {1, 0}, {6, 1}, {3, 0}, {9, 0}};
    for (const auto &at_key : stores) taken.push_back(&store(t, at_key[0], at_key[1], at_key[0]));
    for (size_t i = 1; i < taken.size(); ++i) EXPECT_EQ(taken[i], taken[0] + i) << "record " << i;
    // Storing again at a place and key it holds fills the same record.
    EXPECT_EQ(&store(t, 3, 0, 33), taken[3]);
    EXPECT_EQ(found(t, 3, 0), 33);
}

TEST(PlaceSetsTest, AFullSetGivesItsWaysUpInTurn) {
    struct Case {
        std::vector<int> keys_stored;  // at place 2, in order
        std::vector<int> kept;         // keys still found
        std::vector<int> gone;         // keys no longer found
    };
    const Case cases[] = {
        {{1}, {1}, {2}},
        {{1, 2}, {1, 2}, {3}},
        {{1, 2, 3}, {2, 3}, {1}},
        {{1, 2, 3, 4}, {3, 4}, {1, 2}},
        {{1, 2, 3, 4, 5}, {4, 5}, {1, 2, 3}},
        {{1, 2, 1, 3}, {2, 3}, {1}},  // storing a key again keeps its way and its turn
    };
    for (const Case &c : cases) {
        Table t;
        for (const int key : c.keys_stored) store(t, 2, key, key * 10);
        store(t, 4, 1, 40);   // another set, the same key
        for (const int key : c.kept) EXPECT_EQ(found(t, 2, key), key * 10) << "key " << key;
        for (const int key : c.gone) EXPECT_EQ(found(t, 2, key), -1) << "key " << key;
        EXPECT_EQ(found(t, 4, 1), 40);
    }
}

TEST(PlaceSetsTest, AGivenUpWayReusesItsRecord) {
    Table t;
    const Entry *first = &store(t, 0, 1, 1);
    const Entry *second = &store(t, 0, 2, 2);
    EXPECT_EQ(&store(t, 0, 3, 3), first);
    EXPECT_EQ(&store(t, 0, 4, 4), second);
    // The pool did not grow: the next new way takes the next record.
    EXPECT_EQ(&store(t, 1, 1, 5), second + 1);
    EXPECT_EQ(found(t, 0, 3), 3);
    EXPECT_EQ(found(t, 0, 4), 4);
    EXPECT_EQ(found(t, 1, 1), 5);
}

}  // namespace

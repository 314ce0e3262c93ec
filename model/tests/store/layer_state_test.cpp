// Layer visibility with its special layers and switches, the layer order
// table, the pick filter and the marking of occurrences.
#include <algorithm>

#include "model/testing/model_testing.h"
#include "model/tests/model2_fixture.h"

namespace {

class LayerStateTest : public Model2Test {};

TEST_F(LayerStateTest, LayerVisibility) {
    set_layer_shown(3, 0);
    set_negative_layer_switch(0);
    struct Case {
        int layer, visible;
    } cases[] = {{0, 1}, {3, 0}, {255, 1}, {256, 0}, {995, 1}, {997, 1}, {998, 1}, {996, 0}, {-1, 0}};
    for (const Case &c : cases) EXPECT_EQ(layer_is_visible(c.layer), c.visible) << c.layer;
    set_negative_layer_switch(1);
    EXPECT_EQ(layer_is_visible(-1), 1);
    // The mask is a bit array, most significant bit first.
    unsigned char mask[32];
    get_layer_mask(mask);
    EXPECT_EQ(mask[0], 0xEF);
}

TEST_F(LayerStateTest, LayerOrderTable) {
    int list[257];
    std::fill(list, list + 257, kEmptyLayerEntry);
    list[0] = 5;
    list[1] = 0;  // layer 0 is stored as -1
    list[2] = 5;  // named twice: drawn once, in its first place
    set_layer_order(list);
    const int *order = layer_order_table();
    EXPECT_EQ(order[0], 4);
    EXPECT_EQ(order[1], -1);
    EXPECT_EQ(order[2], 0);
    EXPECT_EQ(order[3], 1);
    EXPECT_EQ(order[6], 5);  // 4 is left out of the ascending rest
    EXPECT_EQ(order[256], 255);
    // Every layer once.
    std::vector<int> sorted(order, order + 257);
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < 257; ++k) EXPECT_EQ(sorted[size_t(k)], k - 1);
}

TEST_F(LayerStateTest, PickFilterAndExcludedLayers) {
    int list[257];
    std::fill(list, list + 257, kEmptyLayerEntry);
    list[0] = 3;
    set_pick_filter(list);
    EXPECT_EQ(pick_filter_skips(2), 1);
    EXPECT_EQ(pick_filter_skips(3), 0);
    EXPECT_EQ(pick_filter_skips(kEmptyLayerEntry), 0);
    clear_pick_filter();
    EXPECT_EQ(pick_filter_skips(2), 0);
    undo_skip_set(list);
    EXPECT_EQ(layer_is_excluded(2), 1);
    EXPECT_EQ(layer_is_excluded(kEmptyLayerEntry), 0);
}

TEST_F(LayerStateTest, Occurrences) {
    std::vector<int> ids = lines(2);
    ItemRecord *item = item_find_by_id(ids[0]);
    EXPECT_EQ(item_in_occurrence(item, 10), 1);
    EXPECT_EQ(item_in_occurrence(item, 11), 0);
    item_mark_occurrence(item, 3, 0);
    EXPECT_EQ(item->occurrence, 1023 & ~4);
    set_keep_occurrence(1, 1);
    item_mark_occurrence(item, 1, 0);
    EXPECT_EQ(item_in_occurrence(item, 1), 1);  // clearing is forbidden
    set_keep_occurrence(1, 0);
    item_mark_occurrence(item, 1, 0);
    EXPECT_EQ(item_in_occurrence(item, 1), 0);
    set_current_occurrence(3);
    item_find_by_id(ids[1])->occurrence = 0;
    chain_set_all_occurrences();
    EXPECT_EQ(item_in_occurrence(item, 3), 1);
    EXPECT_EQ(item_find_by_id(ids[1])->occurrence, 4);
    set_current_occurrence(11);
    EXPECT_EQ(get_current_occurrence(), 3);
}

}  // namespace

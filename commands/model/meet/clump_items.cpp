// The clump worker of CLUMP and CONFLICT: the items to test (partition or
// all shown items, kept or left by the region), their boxes, the clumps of
// touching boxes and the clashes of overlapping ones, and the report.
#include "commands/model/meet/clump_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/model/selection/region_params.h"
#include "commands/model/selection/region_select.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

namespace {

// Gaps and overlaps up to this length count as touching. It is an absolute length and does not
// grow with the size of the items.
const double kTolerance = 1e-6;

// One thing to test: a single item or a whole joined group. The pointer refers to the record in
// the model store and is not owned here.
struct Boxed {
    ItemRecord *item;  // the head of a joined group
    double min[3], max[3];
};

// The items to test with their boxes (a joined group as one, its boxes
// united); items without a box are left out.
std::vector<Boxed> boxed_items(const RegionParams &r, bool *had_items) {
    ModelStack *stack = active_stack();
    std::vector<ItemRecord *> items, more;
    // With the partition flag set and partitions off, neither traversal runs and the list stays
    // empty, which the caller reports as nothing to test.
    if (stack && stack->partitions_on) traversal_items(stack, 3, 0, 0, nullptr, &items);
    if (stack && !r.partition) {
        traversal_items(stack, 6, 0, 0, nullptr, &more);
        items.insert(items.end(), more.begin(), more.end());
    }
    *had_items = !items.empty();
    std::vector<Boxed> out;
    std::vector<bool> boxed;  // whether a member of the group had a box
    for (ItemRecord *item : items) {
        // A positive type opens a new entry, and any other type widens the entry opened last. This
        // relies on the traversal giving the members of a group right after their head.
        if (item->type > 0) {
            // The box starts inside out, so the first real box replaces it whole. Members spanning
            // 2 to 5 and 4 to 9 in x end as 2 to 9.
            out.push_back(Boxed{item, {HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}});
            boxed.push_back(false);
        }
        double mx[3], mn[3];
        // item_bbox takes the maximum corner before the minimum one. A member that comes before
        // any head has no entry to widen and is passed over.
        if (out.empty() || !item_bbox(item, mx, mn)) continue;
        for (int k = 0; k < 3; ++k) {
            out.back().min[k] = std::min(out.back().min[k], mn[k]);
            out.back().max[k] = std::max(out.back().max[k], mx[k]);
        }
        boxed.back() = true;
    }
    // An entry that got no box still holds infinite bounds. Kept, it would be counted as an item
    // and form a clump of its own.
    std::vector<Boxed> kept;
    for (size_t k = 0; k < out.size(); ++k)
        if (boxed[k]) kept.push_back(out[k]);
    return kept;
}

// Where an item lies against the region: 2 wholly in it, 1 it meets it, 0
// outside.
int region_place(const RegionTest &test, const ItemRecord *item) {
    int whole = 1;
    // The first query must both pick the item and leave whole set. Otherwise the second query
    // decides between meeting the region and lying outside it.
    if (region_picks(item, test, 0, &whole) && whole) return 2;
    return region_picks(item, test, 1, nullptr) ? 1 : 0;
}

// Overlap of two intervals on one axis: 2 a clash (overlap longer than the
// tolerance, or a flat side within the other), 1 a contact, 0 apart.
int axis_overlap(double a0, double a1, double b0, double b1) {
    // A negative value is the gap between the intervals. Against 0 to 10, the interval 8 to 20
    // gives 2 (a clash), 10 to 20 gives 0 (a contact) and 12 to 20 gives -2 (apart).
    const double overlap = std::min(a1, b1) - std::max(a0, b0);
    if (overlap < -kTolerance) return 0;
    if (overlap > kTolerance) return 2;
    // A side without thickness can never overlap by a length. Without this case a flat item at 5
    // inside 0 to 10, with overlap 0, would pass for a mere contact.
    const bool flat = std::min(a1 - a0, b1 - b0) <= kTolerance;
    return flat && std::max(a0, b0) >= std::min(a0, b0) - kTolerance ? 2 : 1;
}

int box_contact(const Boxed &a, const Boxed &b) {
    // The weakest axis decides. Boxes that overlap in x and y but only touch in z give 1, and one
    // axis apart gives 0 whatever the others say.
    int worst = 2;
    for (int k = 0; k < 3; ++k) worst = std::min(worst, axis_overlap(a.min[k], a.max[k], b.min[k], b.max[k]));
    return worst;
}

std::string message_text(int number) {
    char text[96] = "";
    // Trailing blanks are cut below because the callers put their own single space after the text.
    get_message_text_by_value(13, number, text);
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string box_text(const double mn[3], const double mx[3]) {
    char text[160];
    std::snprintf(text, sizeof text, " (%g,%g,%g) (%g,%g,%g)", mn[0], mn[1], mn[2], mx[0], mx[1], mx[2]);
    return text;
}

// Returns the root that stands for the clump of k. Each step also points k at its grandparent,
// which shortens later searches without changing any root.
int find(std::vector<int> &parent, int k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
}

}  // namespace

// Returns 0 only when the region cannot be set up or there is nothing to test. Finding no clump or
// clash is a normal result, told by the IfYes flag.
extern "C" int clump_items(int mode) {
    const RegionParams &r = region_params();
    const bool has_region = region_given(r);
    RegionTest region;
    if (has_region && !region_select_setup(r, &region)) {
        cmd_set_iferr_failed();
        return 0;
    }
    bool had_items = false;
    std::vector<Boxed> all = boxed_items(r, &had_items);
    // This looks at the items before boxes and region are applied. If those leave none, the worker
    // goes on, reports counts of 0 and returns 1.
    if (!had_items) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
        return 0;
    }
    std::vector<Boxed> items;
    for (const Boxed &b : all) {
        // Without a region every item is tested, whatever the sign.
        const int where = has_region ? region_place(region, b.item) : 1;
        // For places 2, 1 and 0, sign + keeps only 2, sign - keeps only 0, and no sign keeps 2 and
        // 1.
        const bool keep = !has_region || (r.sign > 0 ? where == 2 : r.sign < 0 ? where == 0 : where != 0);
        if (keep) items.push_back(b);
    }
    const int n = static_cast<int>(items.size());
    const bool quiet = kernel_flags().messages_suppressed != 0;
    std::vector<ItemRecord *> marked;
    if (mode == 1) {
        std::vector<int> parent(n);
        std::iota(parent.begin(), parent.end(), 0);
        // Touching carries over: if A touches B and B touches C, all three share a clump even when
        // A and C are apart.
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (box_contact(items[i], items[j]) > 0) parent[find(parent, i)] = find(parent, j);
        std::vector<std::vector<int>> clumps;
        // Indexed by root, -1 until the clump is opened, so clumps are numbered by their first
        // item. With items 0 and 2 joined under root 2, item 0 opens clump 0, item 1 opens clump 1
        // and item 2 goes to clump 0.
        std::vector<int> clump_of(n, -1);
        for (int i = 0; i < n; ++i) {
            const int root = find(parent, i);
            if (clump_of[root] < 0) {
                clump_of[root] = static_cast<int>(clumps.size());
                clumps.emplace_back();
            }
            clumps[clump_of[root]].push_back(i);
        }
        bool grouped = false;
        for (const auto &c : clumps) {
            // A lone item counts in the printed number of clumps but neither sets the IfYes flag
            // nor is highlighted.
            if (c.size() < 2) continue;
            grouped = true;
            for (int i : c) marked.push_back(items[i].item);
        }
        // Suppressed messages silence only the report; the flag and the highlighting follow all
        // the same.
        if (!quiet) {
            vel_printf("%s %d, %s %d\n", message_text(60).c_str(), int(clumps.size()), message_text(61).c_str(), n);
            for (size_t k = 0; r.text && k < clumps.size(); ++k) {
                std::string line = message_text(62) + " " + std::to_string(k + 1) + ":";
                double mn[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, mx[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
                for (int i : clumps[k]) {
                    line += " " + std::to_string(items[i].item->id);
                    for (int a = 0; a < 3; ++a) mn[a] = std::min(mn[a], items[i].min[a]), mx[a] = std::max(mx[a], items[i].max[a]);
                }
                if (r.box) line += box_text(mn, mx);
                vel_printf("%s\n", line.c_str());
            }
        }
        set_ifyes(grouped ? 1 : 0);
    } else {
        int clashes = 0;
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                // Boxes that only touch are left out here, though mode 1 would join them.
                if (box_contact(items[i], items[j]) != 2) continue;
                ++clashes;
                // An item may clash with several others, but it goes into the list to draw once.
                for (int k : {i, j})
                    if (std::find(marked.begin(), marked.end(), items[k].item) == marked.end()) marked.push_back(items[k].item);
                std::string line = message_text(64) + " " + std::to_string(items[i].item->id) + " " +
                                   std::to_string(items[j].item->id);
                if (r.box) {
                    // The box printed for a clash is the part common to both: sides 0 to 10 and 8
                    // to 20 give 8 to 10.
                    double mn[3], mx[3];
                    for (int a = 0; a < 3; ++a)
                        mn[a] = std::max(items[i].min[a], items[j].min[a]), mx[a] = std::min(items[i].max[a], items[j].max[a]);
                    line += box_text(mn, mx);
                }
                lines.push_back(line);
            }
        if (!quiet) {
            vel_printf("%s %d, %s %d\n", message_text(63).c_str(), clashes, message_text(61).c_str(), n);
            for (size_t k = 0; r.text && k < lines.size(); ++k) vel_printf("%s\n", lines[k].c_str());
        }
        set_ifyes(clashes ? 1 : 0);
    }
    if (r.highlight && !marked.empty()) {
        const int count = static_cast<int>(marked.size()), on = 1;
        draw_item_list(marked.data(), count, on);
    }
    return 1;
}

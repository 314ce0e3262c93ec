// The selection walk of the partition statements (model/index/selection_walk.h).
#include "model/index/selection_walk.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/containers/bits.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/text/wildcards.h"
#include "model/api/api_draw.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/geometry/region_tests.h"
#include "model/geometry/service_hooks.h"
#include "model/index/traversal.h"
#include "model/index/undo.h"
#include "model/index/vector_series_split.h"

namespace {

// Collects the items that a partition statement selects. SourceWalk delivers them from one index
// or a chain of indexes, and selection_walk puts each head item through the layer, type,
// membership, text, attribute and region filters in that order. Joined items are not tested but
// share the verdict on their head. Survivors go to the result list, or are just counted for action
// 2; vector series picked in part are gathered separately and split after the walk. The criteria
// and region tests share one point result, so the order in which it is copied and combined
// matters.
const int kWalkSlot = 6;
// Bits 0 to 256: bit 0 is for items with a negative layer, and layer n has bit n + 1.
const int kLayerSetBits = 257;

struct Walked {
    int id = 0;
    ItemRecord *item = nullptr;
    int type = 0;
    int layer = 0;
    // Not zero when the item continues the one before it.
    int joined = 0;
};

// The traversal of slot 6 over the request's sources, with one item of
// read-ahead.
class SourceWalk {
public:
    // Kind 5 is turned into 6, the other code for FOREGROUND, so that next() needs to know one
    // code for the chain. The name is not copied and must outlive the walk.
    SourceWalk(int kind, const char *name, int length, int action, bool alone)
        : kind_(kind == 5 ? 6 : kind), name_(name), length_(length), action_(action), alone_(alone) {
        start();
    }
    bool next(Walked *out) {
        if (pending_) {
            *out = held_;
            pending_ = false;
            return true;
        }
        // Loops because a source may turn out empty: BACKGROUND without members leads straight on
        // to FOREGROUND, and so on.
        while (!failed_) {
            if (more_) {
                int continues = 0, named = 0, error = 0;
                if (!traversal_next_in_slot(kWalkSlot, &out->id, &out->item, &out->type, &out->layer, &out->joined,
                                            &continues, &named, &more_, &error)) {
                    failed_ = true;
                    return false;
                }
                return true;
            }
            // Exhausted: BACKGROUND goes on with FOREGROUND, FOREGROUND with
            // PARTITION; other sources end here.
            if (alone_ || (kind_ != 4 && kind_ != 6)) return false;
            // Kind 4 leads to 6 and 6 to 3; kind 3 has no successor, so the chain ends there.
            kind_ = kind_ == 4 ? 6 : 3;
            start();
        }
        return false;
    }
    // Reads the next item ahead; it is what next() gives again.
    bool peek(Walked *out) {
        // next() fills held_ itself here, and a second peek before the following next() gives the
        // same item.
        if (!pending_ && !next(&held_)) return false;
        pending_ = true;
        *out = held_;
        return true;
    }
    bool has_more() const { return pending_ || more_; }

private:
    void start() {
        // Cleared first, so a source that is skipped or fails to start reads as empty.
        more_ = 0;
        if (kind_ == 3 && action_ == 5) return;  // action 5 never takes PARTITION
        int error = 0;
        // The name length is passed on for a named index alone; the other kinds get 0.
        const int count = kind_ == 7 ? length_ : 0;
        if (!traversal_start_slot(kWalkSlot, kind_, 0, count, name_, 0, &more_, &error)) failed_ = true;
    }
    int kind_;
    const char *name_;
    int length_;
    int action_;
    bool alone_;
    int more_ = 0;
    bool failed_ = false;
    bool pending_ = false;
    Walked held_;
};

// Membership of an index given as a traversal kind (and name for kind 7).
bool in_index(const ItemRecord *item, int kind, const char *name, int length) {
    const int32_t word = item_membership(item);
    switch (kind) {
    case 3: return word & kMemberPartition;
    case 4: return word & kMemberBackground;
    case 5: case 6: return word & kMemberForeground;
    case 7: {
        char stored[kIndexNameBytes];
        // The name is brought into its stored form first, since that is what the item's index
        // names are looked up by.
        index_name_store(name, length, stored);
        return item_name_position(item, stored) >= 0;
    }
    default: return false;
    }
}

// An attribute text of the item (empty when absent or not a text); the
// buffer keeps one byte behind the text for the wildcard match's blank.
int attribute_text(const ItemRecord *item, int slot, char text[257]) {
    int count = 0, kind = 0;
    if (!item_get_attribute(item, slot, 64, text, &count, &kind) || kind != 1) return 0;
    // The cap of 256 leaves text[256] free for the blank.
    return std::min(count, 256);
}

bool text_matches(const TextCriterion &c, char *text, int length) {
    return text_criterion_match(c.text, &c.length, text, &length, &c.wildcard) == 1;
}

// The submodel tests: file-name patterns, description and name text.
bool submodel_matches(const SelectionRequest &r, const ItemRecord *item) {
    int name_length = 0;
    const char *file = item_file_name(item, &name_length);
    std::string file_name(file ? file : "", file ? size_t(name_length) : 0);
    // This blank serves the pattern match and is cut off again before the description is looked
    // up.
    file_name += ' ';
    if (r.pattern_flag) {
        // A pattern names the whole file name or the name without its
        // folder; file names compare in upper case.
        std::string upper = file_name;
        for (char &c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        const size_t slash = upper.find_last_of("/\\:");
        // For "/LIB/VALVE" the candidates are the whole name and "VALVE"; a name without a folder
        // is simply tried twice.
        const std::string names[2] = {upper, slash == std::string::npos ? upper : upper.substr(slash + 1)};
        const std::string list(r.patterns ? r.patterns : "", r.patterns ? size_t(r.patterns_length) : 0);
        bool any = false;
        for (size_t at = 0; at < list.size() && !any;) {
            // The list is separated by blanks; the last pattern ends at the end of the list, and
            // doubled blanks give empty pieces that are skipped.
            const size_t end = std::min(list.find(' ', at), list.size());
            if (end > at) {
                std::string pattern = list.substr(at, end - at) + " ";
                for (char &c : pattern) c = char(std::toupper(static_cast<unsigned char>(c)));
                for (const std::string &name : names) {
                    // Both strings carry a blank that is not counted: pattern "V*" against "VALVE"
                    // is compared over 5 characters.
                    const int longer = int(std::max(pattern.size(), name.size())) - 1;
                    any = any || text_to_key(pattern.c_str(), name.c_str(), &longer) == 1;
                }
            }
            at = end + 1;
        }
        if (!any) return false;
    }
    if (r.description.present) {
        // A file without a description reads as "**".
        char text[17] = {};
        int length = 0;
        const std::string name = file_name.substr(0, file_name.size() - 1) + ",";
        model_file_description(name.c_str(), text, &length);
        // At most 16 characters are used, so the blank still fits into the 17 bytes.
        if (!text_matches(r.description, text, std::min(length, 16))) return false;
    }
    if (r.name.present) {
        char text[257];
        // An item without a name text has length 0 and so meets just an empty criterion.
        if (!text_matches(r.name, text, attribute_text(item, 1, text))) return false;
    }
    return true;
}

bool store_count(const SelectionRequest &r, int count) {
    // With no variable named there is nothing to store, which counts as success.
    if (!r.count_name || r.count_name_length <= 0) return true;
    ModelServiceHooks &h = model_service_hooks();
    if (!h.store_number) {
        service_missing("variables");
        return false;
    }
    return h.store_number(r.count_name, r.count_name_length, r.count_index, double(count)) == 0;
}

bool messages_on() { return !kernel_flags().interp_quiet && !messages_are_suppressed(); }

}  // namespace

extern "C" {

void selection_walk(SelectionRequest *request) {
    SelectionRequest &r = *request;
    // Starts as null and the list is made when the first item is added, so the caller must expect
    // null when nothing was listed.
    set_model_error_code(0);
    *r.result = nullptr;
    if (r.description.present) r.description.length = std::min(r.description.length, 8);
    if (r.name.present) r.name.length = std::min(r.name.length, 16);
    // The tests read the switches from the shared tables, so they must be copied there before the
    // walk starts.
    if (r.criteria_flag)
        for (int k = 0; k < 3; ++k) selection_tables().pen_switches[k] = r.criteria.words[k];
    // The old BUFFER items are deleted before the walk, so that it cannot pick them up.
    if ((r.action == 6 || r.action == 7) && !r.keep_buffer && !index3_purge()) return;

    const bool counting = r.action == 2 || r.action == 3;
    // A second index has two roles: for actions 2 and 3 it filters the items of the source, for
    // the others it replaces the source and is read alone, without the chain.
    const bool second_is_source = r.second_flag && !counting;
    const bool member_filter = r.second_flag && counting;
    SourceWalk walk(second_is_source ? r.second_kind : r.source_kind,
                    second_is_source ? r.second_name : r.source_name,
                    second_is_source ? r.second_length : r.source_length, r.action, second_is_source);

    int count = 0;
    bool found = false, head_rejected = false;
    std::vector<int> partial;  // per series: its handle, 1, its point bits
    Walked w;
    while (walk.next(&w)) {
        if (w.joined) {
            // Action 2 counts heads, so joined items add nothing to it.
            if (head_rejected || r.action == 2) continue;
            if (list_add_item(*r.result ? *r.result : (*r.result = list_create()), w.item) < 0) {
                set_model_error_code(1);
                break;
            }
            continue;
        }
        // Assumed rejected until all filters are passed: each continue below thereby drops the
        // joined items that follow as well.
        head_rejected = true;
        // Layer -1 gives number 0, layer 0 gives 1 and layer 255 gives 256, the last one the set
        // can hold. Without a layer set no head passes.
        const int layer_number = w.layer < 0 ? 0 : w.layer + 1;
        if (!r.layer_set || layer_number >= kLayerSetBits || !ibtest(r.layer_set, layer_number)) continue;
        if (w.type < 1 || w.type > 27 || !r.type_flags[w.type - 1]) continue;
        // Description and name belong to submodels, so asking for either rules out all other
        // types.
        if (w.type != kSubmodel && (r.description.present || r.name.present)) continue;
        if (member_filter && !in_index(w.item, r.second_kind, r.second_name, r.second_length)) continue;
        // Action 10 passes over heads already in the index of the source fields, leaving those
        // that are new to it.
        if (r.action == 10 && in_index(w.item, r.source_kind, r.source_name, r.source_length)) continue;
        if (w.type == kSubmodel && !submodel_matches(r, w.item)) continue;
        if (r.extra_text_flag) {
            bool ok = true;
            for (int k = 0; k < 10 && ok; ++k) {
                if (!r.extra_texts[k].present) continue;
                char text[257];
                // Extra text k is attribute 6 + k, so attributes 6 to 15 are covered; all texts
                // present must match.
                ok = text_matches(r.extra_texts[k], text, attribute_text(w.item, 6 + k, text));
            }
            if (!ok) continue;
        }
        bool partial_match = false;
        if (r.criteria_flag) {
            int slot = kWalkSlot;
            if (!item_matches_criteria(&slot, &w.type, &r.criteria)) continue;
            if (w.type == kVectorSeries && selection_point_matches().all_points != 1) {
                Walked ahead;
                // A partly matched series with joined items is not split but dropped. The item
                // peeked at comes back from next() and is dropped too, as its head stays rejected.
                if (r.action != 2 && walk.peek(&ahead) && ahead.joined) continue;
                partial_match = true;
            }
        }
        if (r.region_flag) {
            // Copied before the region test, which may overwrite the shared point result.
            const PointMatches criteria_points = selection_point_matches();
            int picked = 0, whole = 1, selector = -w.id;
            item_region_test(&selector, &w.type, &w.id, &r.region_crossing, r.region_corners, r.region_centre,
                             &picked, &whole);
            if (!picked) continue;
            if (!whole) {
                // Both tests may pick points of a series: it keeps those
                // that both picked.
                PointMatches &m = selection_point_matches();
                // Criteria bits 0111 and region bits 0110 leave 0110.
                if (partial_match)
                    for (size_t k = 0; k < m.bits.size() && k < criteria_points.bits.size(); ++k)
                        m.bits[k] &= criteria_points.bits[k];
                Walked ahead;
                // If the criteria had already matched in part, the look ahead was done there and
                // need not be repeated.
                if (!partial_match && r.action != 2 && walk.peek(&ahead) && ahead.joined) continue;
                partial_match = true;
            } else if (partial_match) {
                // The region holds the whole series, so the criteria alone decide and their bits
                // are put back.
                selection_point_matches() = criteria_points;
            }
        }
        found = true;
        head_rejected = false;
        if (r.action == 2) {
            ++count;
        } else if (partial_match) {
            const PointMatches &m = selection_point_matches();
            // Each record is the handle, a 1 and the bit words; three bit words make a record of
            // five numbers.
            partial.push_back(int(w.item->handle));
            partial.push_back(1);
            for (uint32_t bits : m.bits) partial.push_back(int(bits));
        } else {
            if (!*r.result) *r.result = list_create();
            // Error code 1 ends the walk here, but the items listed so far stay in the result.
            if (!*r.result || list_add_item(*r.result, w.item) < 0) {
                set_model_error_code(1);
                break;
            }
        }
    }

    if (r.action == 2) {
        // Stored and printed before the test for an empty selection, so a count of 0 is reported
        // as well.
        store_count(r, count);
        if (messages_on()) {
            message_flush();
            print_integer(count);
            print_message_cont_by_value(3, 43);
            message_flush();
        }
    }
    if (!found) {
        set_ifyes(0);
        if (messages_on()) {
            print_message_by_value(1, 47);
            message_flush();
        }
        return;
    }
    set_ifyes(1);
    // Marks the model as modified and notes the change for undo for the two actions that take
    // items out of the model or off the screen.
    if (r.action == 1 || r.action == 7) {
        model_mark_modified();
        undo_note_change(1);
        ModelServiceHooks &h = model_service_hooks();
        if (*r.result && h.display_lists_stale && h.display_lists_stale()) list_invalidate_display(*r.result);
    }
    // Runs after the walk, so splitting does not disturb the traversal. A failure takes back the
    // IfYes flag set above.
    if (!partial.empty() && !vector_series_split(partial.data(), int(partial.size()), r.result)) set_ifyes(0);
}
}

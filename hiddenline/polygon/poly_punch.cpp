// Punching planar items: one surface, solid or irregular solid at a time
// (its profile minus the punch polygons, the largest piece kept), and the
// walk over the visible items of an index with its three result lists. An
// irregular solid's two profiles are punched apart and their pieces paired
// again by the source ids of their vertices.
#include <cfloat>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/clip_engine.h"
#include "kernel/messages/output.h"
#include "hiddenline/polygon/poly_internal.h"
#include "kernel/state/flags.h"
#include "model/store/item_list.h"
#include "model/store/layer_state.h"
#include "model/index/name_index.h"

namespace {

// The range is half open: source_first 5 with source_second 2 covers ids 5 and 6, not 7. A vertex
// covers more than one id after poly_contour_add_point has merged close points into it.
bool in_range(const ClipVertex *v, int id) { return id >= v->source_first && id < v->source_first + v->source_second; }

// The region of the list with the largest area / perimeter ratio (the first
// of equals), and the region of the second list at the same place.
int best_index(const ClipRegion *list) {
    // An empty list gives -1. Starting from -DBL_MAX lets even a region with ratio 0 be chosen, so
    // a list with regions normally yields a valid place.
    int best = -1, k = 0;
    double best_ratio = -DBL_MAX;
    for (; list; list = list->next, ++k) {
        double perimeter = 0.0, area = clip_region_area(list, &perimeter);
        // The ratio favours compact pieces over long thin ones: a 10 by 10 square gives 100 / 40 =
        // 2.5, while a 2 by 100 strip, though larger in area, gives 200 / 204 = 0.98. A zero
        // perimeter counts as ratio 0 instead of dividing by it.
        double ratio = perimeter > 0.0 ? area / perimeter : 0.0;
        if (ratio > best_ratio) {
            best_ratio = ratio;
            best = k;
        }
    }
    return best;
}

// Detaches the region at position k of *list; the others are released.
ClipRegion *keep_only(ClipRegion **list, int k) {
    // The list is consumed whatever k is; a k that matches no position, such as -1, releases every
    // region and returns null. The caller owns the region returned.
    ClipRegion *kept = nullptr;
    int i = 0;
    for (ClipRegion *r = *list; r; ++i) {
        // The link is read before the region is cut loose, because r may be released below.
        ClipRegion *next = r->next;
        r->next = nullptr;
        if (i == k) kept = r;
        else clip_region_release(r);
        r = next;
    }
    *list = nullptr;
    return kept;
}

bool add_to(ItemList **list, ItemRecord *item) {
    // Lists are created on first use, so a list pointer that is still null means that nothing of
    // that kind was recorded.
    if (!*list && !(*list = list_create())) return false;
    return list_add_item(*list, item) >= 0;
}

// One profile of the item punched: its region minus the punch region.
struct PunchedProfile {
    ItemProfile profile;
    // Each profile has its own frame, since the second profile of an irregular solid has its own
    // normal and points.
    PolyFrame frame;
    // Null until the boolean has run, so that release_all can be called from an exit taken before
    // each profile was punched.
    ClipRegion *result = nullptr;
    int reached = 0;
};

void release_all(PunchedProfile *p, int n) {
    for (int i = 0; i < n; ++i) {
        clip_region_list_release(p[i].result);
        p[i].result = nullptr;
    }
}

}  // namespace

// Walks c1 once round while following it in c2. Several vertices of c1 may fall on one vertex of
// c2, but no vertex of c2 may be passed over. With c1 ids 1, 2, 3, 4 and c2 ranges 1-2, 3, 4, id 2
// stays on the first vertex, 3 and 4 each step on, and 1 steps back to the start.
int poly_contours_match(const ClipContour *c1, ClipContour *c2) {
    const ClipVertex *v1 = c1->first;
    const int id = v1->source_first;
    ClipVertex *found = c2->first;
    do {
        if (in_range(found, id)) break;
        found = found->next;
    } while (found != c2->first);
    if (!in_range(found, id)) return 0;
    ClipVertex *current = found;
    const ClipVertex *w = v1;
    do {
        w = w->next;
        // In a do-while, continue goes to the loop test, so the walk still ends once w is back at
        // v1.
        if (in_range(current, w->source_first)) continue;
        if (!in_range(current->next, w->source_first)) return 0;
        current = current->next;
    } while (w != v1);
    if (current != found && current != found->next) return 0;
    // The ring is only restarted after a full match; a failed one leaves c2 as it was.
    c2->first = found;
    return 1;
}

// Takes over both input lists and leaves them null. The paired lists have equal length and
// matching order, so one position names both halves of a piece.
void poly_pair_regions(ClipRegion **first, ClipRegion **second, ClipRegion **paired_first,
                       ClipRegion **paired_second) {
    ClipRegion **tail1 = paired_first, **tail2 = paired_second;
    *paired_first = *paired_second = nullptr;
    while (*first) {
        ClipRegion *r = *first;
        *first = r->next;
        r->next = nullptr;
        // The slot is the pointer that leads to S, so S can be unlinked in the same way at the
        // head and in the middle of the list.
        ClipRegion **slot = second;
        for (; *slot; slot = &(*slot)->next) {
            ClipRegion *s = *slot;
            if (!poly_contours_match(r->first, s->first)) continue;
            // Each hole of S must match one of R's holes, in R's order.
            ClipContour *ordered = nullptr, **otail = &ordered;
            bool all = true;
            for (ClipContour *rh = r->first->next; rh && all; rh = rh->next) {
                ClipContour **sh = &s->first->next;
                while (*sh && !poly_contours_match(rh, *sh)) sh = &(*sh)->next;
                if (!*sh) {
                    all = false;
                    break;
                }
                ClipContour *h = *sh;
                *sh = h->next;
                h->next = nullptr;
                *otail = h;
                otail = &h->next;
            }
            *otail = s->first->next;  // holes of S left over stay behind
            // The holes are chained up again before the outcome is tested, so a rejected S still
            // has all of them, matched ones first, and can be tried against a later R.
            s->first->next = ordered;
            if (!all) continue;
            *slot = s->next;
            s->next = nullptr;
            *tail1 = r;
            tail1 = &r->next;
            *tail2 = s;
            tail2 = &s->next;
            // R now belongs to the paired list; clearing r keeps the release after the loop from
            // freeing it. An R without a partner is released there.
            r = nullptr;
            break;
        }
        clip_region_release(r);
    }
    clip_region_list_release(*second);
    *second = nullptr;
}

// Returns 1 without touching a list when the item stays unchanged. Both profiles are read and
// given frames first, because the engine tolerance is set once from a box covering both, before
// any region is built.
int poly_punch_item(ItemRecord *item, int handle, int count, int side_flag, int side_value, ItemList **replaced,
                    ItemList **made, ItemList **removed) {
    const int type = item->type < 0 ? -item->type : item->type;
    if (type != kSurface && type != kSolid && type != kIrregular) return 1;
    const int profiles = type == kIrregular ? 2 : 1;
    PunchedProfile p[2];
    // The box starts inside out, minimum above maximum, so that the first widening sets both
    // corners.
    double box[6] = {DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (int i = 0; i < profiles; ++i) {
        if (!poly_read_profile(item, i, &p[i].profile) || p[i].profile.count < 1) return 1;
        poly_plane_rotation(p[i].profile.normal, p[i].profile.points.data(), &p[i].frame);
        poly_widen_box(item, p[i].frame, box);
    }
    clip_set_tolerance_box(box, box + 3);
    const ItemProfile &first = p[0].profile;
    // Without side_flag, an item that has side values still gets them written again. New edges
    // then take its first positive value, or 0 when there is none: sides 0, 0, 5, 7 give 5.
    if (!side_flag && !first.sides.empty()) {
        side_value = 0;
        for (int s : first.sides)
            if (s > 0) {
                side_value = s;
                break;
            }
        side_flag = 1;
    }
    // Contour ends (-1) and zero words are skipped. The pen found in the first profile serves both
    // profiles, as the default pen of the punch and as the fallback side value.
    int first_pen = 0;
    for (int pen : first.pens)
        if (pen > 0) {
            first_pen = pen;
            break;
        }
    for (int i = 0; i < profiles; ++i) {
        const ItemProfile &pr = p[i].profile;
        ClipRegion *region = nullptr, *tools = nullptr;
        // Item entries get ids 1 to count and punch entries start at count + 1: with four points,
        // 1 to 4 and from 5. side_value_of relies on this split, and the equal numbering of both
        // profiles lets poly_pair_regions match their pieces.
        if (!poly_profile_to_region(p[i].frame, pr.normal, pr.points.data(), pr.pens.data(), pr.count, 1, &region)) {
            release_all(p, profiles);
            return 0;
        }
        if (region && !poly_tools_to_region(p[i].frame, handle, count, first_pen, pr.count + 1, &tools)) {
            clip_region_release(region);
            release_all(p, profiles);
            return 0;
        }
        if (!region || !tools) {
            // Seen edge-on: the item is left as it is.
            clip_region_release(region);
            clip_region_release(tools);
            release_all(p, profiles);
            return 1;
        }
        int ok = poly_boolean_regions(region, tools, kClipDifference, &p[i].result, &p[i].reached);
        // The boolean leaves its operands to the caller, so both go here whether it succeeded or
        // not.
        clip_region_release(region);
        clip_region_release(tools);
        if (!ok) {
            release_all(p, profiles);
            return 0;
        }
    }
    bool any_result = p[0].result || (profiles == 2 && p[1].result);
    bool all_results = p[0].result && (profiles == 1 || p[1].result);
    bool any_reached = p[0].reached || (profiles == 2 && p[1].reached);
    bool all_reached = p[0].reached && (profiles == 1 || p[1].reached);
    // The order of these tests matters: nothing left in any profile means removed, then one empty
    // profile or an untouched item means unchanged, and only then does a punch that reached just
    // one profile count as failure. The last case needs two profiles.
    if (!any_result) {
        release_all(p, profiles);
        return add_to(removed, item) ? 1 : 0;
    }
    if (!all_results || !any_reached) {
        release_all(p, profiles);
        return 1;
    }
    if (!all_reached) {
        release_all(p, profiles);
        return 0;
    }
    ClipRegion *kept[2] = {nullptr, nullptr};
    // A punch that cuts the item apart keeps one item in its place (callers
    // replace the items one for one): the largest piece stays, and the user
    // is told that the others are gone.
    if (p[0].result && p[0].result->next && !messages_are_suppressed())
        vel_printf("(W) The punch cut item %d into pieces: only the largest one is kept\n", int(item->id));
    if (profiles == 2) {
        ClipRegion *paired1 = nullptr, *paired2 = nullptr;
        poly_pair_regions(&p[0].result, &p[1].result, &paired1, &paired2);
        // Pairing has already emptied both result lists, so there is nothing to release here.
        if (!paired1) return 1;
        // The choice is made on the first profile's pieces alone, and the same position is then
        // kept in both lists.
        int k = best_index(paired1);
        kept[0] = keep_only(&paired1, k);
        kept[1] = keep_only(&paired2, k);
    } else {
        kept[0] = keep_only(&p[0].result, best_index(p[0].result));
    }
    ItemRecord *made_item = nullptr;
    int built = 0;
    if (type == kSurface) built = poly_make_surface(item, kept[0], p[0].frame, &made_item);
    else if (type == kSolid)
        built = poly_make_solid(item, kept[0], p[0].frame, side_flag, first_pen, side_value, &made_item);
    else
        built = poly_make_irregular(item, kept[0], kept[1], p[0].frame, p[1].frame, side_flag, first_pen, side_value,
                                    &made_item);
    // The new item holds its own copy of the contours, so the regions are released even when
    // building failed.
    clip_region_release(kept[0]);
    clip_region_release(kept[1]);
    if (!built) return 0;
    // A record that did not get into the list is released here; once listed, it is left to give_up
    // if the walk fails later.
    if (!add_to(made, made_item)) {
        item_record_release(made_item, 0);
        return 0;
    }
    return add_to(replaced, item) ? 1 : 0;
}

namespace {

void give_up(ItemList **replaced, ItemList **made, ItemList **removed) {
    // Only the made records are released, since they are in no workspace; the other two lists name
    // items that already existed.
    for (int k = 0; k < list_length(*made); ++k) item_record_release(list_item_at(*made, k), 0);
    for (ItemList **l : {replaced, made, removed}) {
        list_delete(*l);
        *l = nullptr;
    }
}

// The punch of the items of one index from the start position; 1 done, 0
// failed, 2 broken off by the user.
int punch_walk(IndexHeader *index, int start, int handle, int count, int side_flag, int side_value,
               ItemList **replaced, ItemList **made, ItemList **removed) {
    // A null index counts as done, which covers both an index that was not found and the unused
    // second slot.
    if (!index) return 1;
    for (ItemRecord *item = index_first_item(index, 7, start); item; item = index_next_item(7)) {
        // Tested before each item, so a break takes effect between two punches and not within one.
        if (end_of_command_reset()) return 2;
        const int type = item->type < 0 ? -item->type : item->type;
        if (type != kSurface && type != kSolid && type != kIrregular) continue;
        if (!layer_is_visible(item->layer)) continue;
        if (!poly_punch_item(item, handle, count, side_flag, side_value, replaced, made, removed)) return 0;
    }
    return 1;
}

}  // namespace

int poly_punch_index(int kind, int start, int name_length, const char *name, int handle, int count,
                     int side_flag, int side_value, ItemList **replaced, ItemList **made, ItemList **removed) {
    *replaced = *made = *removed = nullptr;
    IndexHeader *indexes[2] = {nullptr, nullptr};
    switch (kind) {
    case 3: indexes[0] = index_lookup("PARTITION", 9, 0); break;
    case 4: indexes[0] = index_lookup("BACKGROUND", 10, 0); break;
    case 5:
        indexes[0] = index_lookup("FOREGROUND", 10, 0);
        indexes[1] = index_lookup("PARTITION", 9, 0);
        break;
    case 6: indexes[0] = index_lookup("FOREGROUND", 10, 0); break;
    case 7:
        if (name && name_length > 0) indexes[0] = index_lookup(name, name_length, 0);
        break;
    default: return 1;
    }
    int result = 1;
    for (IndexHeader *index : indexes) {
        // For kind 5 the same start position applies to each of the two indexes, and all results
        // gather in the same three lists.
        result = punch_walk(index, start, handle, count, side_flag, side_value, replaced, made, removed);
        if (result != 1) break;
    }
    // The pools can go on every outcome, because new items keep their data in blocks from
    // model_malloc_item.
    clip_pools_free();
    hl_pools_free();
    if (result == 1) return 1;
    // The command is all or nothing: after a break or failure the items made so far are dropped
    // and the three lists return null.
    give_up(replaced, made, removed);
    return result == 2 ? 1 : 0;
}

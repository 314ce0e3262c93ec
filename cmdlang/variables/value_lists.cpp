// Value lists over numbered variables and array elements: loading and
// storing lists of values, and saving, restoring and copying the values of
// procedure arguments.
#include <cstring>
#include <new>
#include <string>

#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"

namespace {

// A walk over numbered names (index 0) or over the elements of one array,
// starting at a slot.
struct SlotWalk {
    char letter;
    // A private copy that a name walk rewrites at each step, so the caller's name still marks the
    // first slot.
    char name[32];
    int index;
    // 0 sets no bound, and the caller must then end the walk by a count or by a failed read.
    int last;

    SlotWalk(char l, const std::string &n, int i, int end) : letter(l), index(i), last(end) {
        std::strncpy(name, n.c_str(), sizeof name - 1);
        // strncpy writes no ending zero when it fills the buffer, so a name longer than 31
        // characters is cut here.
        name[sizeof name - 1] = 0;
    }
    // false when the walk ends here.
    bool step() {
        // The index decides what moves: from V9 with index 0 the name becomes V10, while with
        // index 9 the name stays and the index becomes 10.
        switch (letter) {
            case 'V': return var_next_v_name(name, &index, last) == 0;
            case 'S': return var_next_s_name(name, &index, last) == 0;
            default: return var_next_p_name(name, &index, last) == 0;
        }
    }
};

char letter_of_kind(int kind) { return kind == 7 || kind == 10 ? 'V' : kind == 8 || kind == 11 ? 'S' : 'P'; }

// Reads the slot of the walk into the list.
void save_slot(VarValueList &list, int kind, const SlotWalk &walk) {
    if (kind == 7 || kind == 10) {
        double value = 0;
        // The status is not looked at because a failed read gives 0, an empty text or the origin.
        // An entry is added even for a missing slot, so entry i keeps belonging to slot i.
        hst_get_num(walk.name, walk.index, &value);
        list.numbers.push_back(value);
    } else if (kind == 8 || kind == 11) {
        char text[kVarTextMax + 1];
        hst_get_str(walk.name, walk.index, text);
        list.texts.push_back(text);
    } else {
        std::array<double, 3> point{};
        hst_get_pnt(walk.name, walk.index, point.data());
        list.points.push_back(point);
    }
}

void restore_slot(const VarValueList &list, int kind, int i, const SlotWalk &walk) {
    if (kind == 7 || kind == 10) hst_set_num(walk.name, walk.index, list.numbers[size_t(i)]);
    else if (kind == 8 || kind == 11) hst_set_str(walk.name, walk.index, list.texts[size_t(i)].c_str());
    else hst_set_pnt(walk.name, walk.index, list.points[size_t(i)].data());
}

// The number of slots the list covers: 1 for a single value, the range's
// length for a range, 0 for any other kind.
int slots_of(const VarValueList &list) {
    if (list.kind >= 7 && list.kind <= 9) return 1;
    if (list.kind < 10 || list.kind > 12) return 0;
    // V3 with last 9 gives 9 - 3 + 1 = 7 slots, and index 2 with last 5 gives 4. A name walk with
    // last 0 takes first as 0 and so covers one slot.
    const int first = list.index != 0 ? list.index : (list.last != 0 ? var_name_number(list.name.c_str()) : 0);
    const int count = list.last - first + 1;
    return count > 0 ? count : 0;
}

}  // namespace

extern "C" {

int var_load_num_list(const char *name, int index, int n, double *values) {
    SlotWalk walk('V', name, index, 0);
    for (int i = 0; i < n; ++i) {
        // The slot passed in is the first one used, so the walk steps only from the second value
        // on.
        if (i > 0 && !walk.step()) break;
        if (hst_get_num(walk.name, walk.index, &values[i]) != 0) break;
    }
    return n;
}

int var_store_num_list(const char *name, int index, int n, const double *values) {
    SlotWalk walk('V', name, index, 0);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !walk.step()) return 1;
        const int status = hst_set_num(walk.name, walk.index, values[i]);
        // With V4 missing, a list stored from V3 drops its second value and the third still goes
        // to V5. For an array the failure ends the list.
        if (status != 0 && index != 0) return status;  // a missing V variable is passed over
    }
    return 0;
}

int var_store_pnt_list(const char *name, int index, int n, const double (*points)[3]) {
    SlotWalk walk('P', name, index, 0);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !walk.step()) return 1;
        const int status = hst_set_pnt(walk.name, walk.index, points[i]);
        if (status != 0 && index != 0) return status;
    }
    return 0;
}

}  // extern "C"

void var_save_values(VarValueList &list) {
    list.numbers.clear();
    list.texts.clear();
    list.points.clear();
    list.count = 0;
    // Only the old values are cleared above; kind, name, index and last describe the slots and
    // must stay unchanged until the restore, which walks from them again.
    const int count = slots_of(list);
    if (count == 0) return;
    const int kind = list.kind;
    try {
        if (kind == 7 || kind == 10) list.numbers.reserve(size_t(count));
        else if (kind == 8 || kind == 11) list.texts.reserve(size_t(count));
        else list.points.reserve(size_t(count));
        SlotWalk walk(letter_of_kind(kind), list.name, list.index, list.last);
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !walk.step()) break;
            save_slot(list, kind, walk);
            // Counted after the entry is added, so a walk that ends early leaves count equal to
            // the number of values held.
            list.count = i + 1;
        }
    } catch (const std::bad_alloc &) {
        // When memory runs out no partial list is kept: with count 0 a later restore writes
        // nothing back.
        list.numbers.clear();
        list.texts.clear();
        list.points.clear();
        list.count = 0;
    }
}

void var_restore_values(VarValueList &list) {
    SlotWalk walk(letter_of_kind(list.kind), list.name, list.index, list.last);
    // Bounded by the saved count and not by the range, so the values are never indexed past their
    // end.
    for (int i = 0; i < list.count; ++i) {
        if (i > 0 && !walk.step()) break;
        restore_slot(list, list.kind, i, walk);
    }
    list.numbers.clear();
    list.texts.clear();
    list.points.clear();
    // A second restore of the same list therefore does nothing until values are saved again.
    list.count = 0;
}

int var_copy_values(int kind, const VarSlot &source, const VarSlot &destination, const VarValue &value) {
    const char *to = destination.name.c_str();
    switch (kind) {
        case 1: return hst_set_num(to, destination.index, value.number);
        case 2: return hst_set_str(to, destination.index, value.text.c_str());
        case 3: return hst_set_pnt(to, destination.index, value.point);
        default: break;
    }
    // An unknown kind is refused with 1 before any variable is touched.
    if (kind < 4 || kind > 6) return 1;
    const char letter = kind == 4 ? 'V' : kind == 5 ? 'S' : 'P';
    SlotWalk from(letter, source.name, source.index, source.last);
    SlotWalk into(letter, destination.name, destination.index, destination.last);
    for (;;) {
        int status = 0;
        if (kind == 4) {
            double v = 0;
            if ((status = hst_get_num(from.name, from.index, &v)) != 0) return status;
            if ((status = hst_set_num(into.name, into.index, v)) != 0) return status;
        } else if (kind == 5) {
            char text[kVarTextMax + 1];
            if ((status = hst_get_str(from.name, from.index, text)) != 0) return status;
            if ((status = hst_set_str(into.name, into.index, text)) != 0) return status;
        } else {
            double p[3];
            const int read = hst_get_pnt(from.name, from.index, p);
            // A read status of 2 means the source point exists but is undefined, so an unbounded
            // walk goes on past it; 1 means there is no such point or element. With P1 defined, P2
            // undefined and P3 missing, the second and third destination slots are undefined and
            // the copy ends there.
            if (read != 0) var_undefine_pnt_or_element(into.name, into.index, &status);
            else status = hst_set_pnt(into.name, into.index, p);
            // An unbounded source walk would never end: it ends at the
            // first source slot that does not exist.
            if (read == 1 && from.last == 0) return status;
        }
        // The shorter side sets the length: V1 to V3 copied into V11 to V12 stores two values and
        // returns 0, as the step to V13 passes the bound.
        if (!from.step() || !into.step()) return 0;
    }
}

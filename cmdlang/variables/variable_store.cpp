// The variable store's tables: kind tests, creation and re-creation at a
// level (saving the outer value), resizing, undefining and deleting.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "cmdlang/variables/variable_nodes.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/store/model_memory.h"

// Creates, resizes, undefines and deletes the variables of six kinds, each kind in its own table.
// Creators pass a function that builds the value to create_at_level, which refuses a name held by
// another kind and then either replaces the value of an existing node, saving the outer one on a
// restore stack, or adds a node and notes it on the creation stack. Arrays first pass the memory
// checks, which compare the running total of ArrayBooking with variable_memory_limit. Outcomes are
// reported through status, and running out of memory is caught here and not thrown to the caller.
size_t variable_memory_limit() {
    // Zero means not worked out yet. After the first call the figure is fixed, so a later change
    // of the setting has no effect.
    static size_t limit = 0;
    if (limit == 0) {
        // Half of the machine's memory, unless the setting names a number of
        // megabytes.
        char *v = vel_getenv("VARIABLE_MEMORY_LIMIT");
        // An unset, empty, non-numeric or negative setting falls through to the machine's memory.
        // A setting of 256 gives 256 << 20 = 268435456 bytes.
        const long long mb = v && *v ? std::atoll(v) : 0;
        std::free(v);
        if (mb > 0) {
            limit = size_t(mb) << 20;
        } else {
            const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
            // sysconf gives -1 when it can't tell, in which case the limit is 2 GB. The factors
            // are widened before they are multiplied.
            limit = pages > 0 && page > 0 ? size_t(pages) * size_t(page) / 2 : size_t(1) << 31;
        }
    }
    return limit;
}

VariableStore &variable_store() {
    static VariableStore store;
    return store;
}

// Copies until the first of three ends: length, 131 characters or a zero byte. A text of 200
// characters with length 200 is cut to 131; a null text gives an empty string.
std::string var_cut_text(const char *text, int length) {
    std::string out;
    for (int i = 0; text && i < length && i < kVarTextMax && text[i]; ++i) out += text[i];
    return out;
}

namespace {

// The name normalised for a kind whose names hold at most name_max
// characters; false for an invalid or too long name.
bool name_for(const char *text, int length, int name_max, std::string &out) {
    // The length is measured after normalising, so blanks don't count towards it: "a b 1" becomes
    // AB1 and counts as 3.
    return var_normalized(text, length, out) && int(out.size()) <= name_max;
}

// Memory ran out while pushing an entry: the entry is skipped and one line
// names the stack.
void report_insert_failure(const char *label) { vel_printf("\n INSERT_%s ERROR in MALLOC ....\n", label); }

// The common steps of every creation at a level. make builds the new value
// (it may throw std::bad_alloc before anything has changed).
template <class V, class Make>
VarNode<V> *create_at_level(const char *text, int length, int level, Make make, int *status) {
    *status = 0;
    std::string name;
    if (!name_for(text, length, VarKindOf<V>::name_max, name)) {
        *status = 1;
        return nullptr;
    }
    // This check keeps a name within one kind. It comes before anything is built, so a refusal
    // with status 2 changes nothing.
    const int kind = var_type_of(name.c_str());
    if (kind != kVarNone && kind != VarKindOf<V>::code) {
        *status = 2;
        return nullptr;
    }
    try {
        V value = make();
        VarNode<V> *node = var_find<V>(name);
        if (node) {
            // Only a change of level saves the old value. A variable holding 5 at level 1 and
            // re-created with 7 at level 2 saves 5 with levels 1 and 2; creating it again at level
            // 2 just overwrites 7, and 5 remains the value to put back.
            if (node->level != level) {
                try {
                    var_saved<V>().push_back(RestoreEntry<V>{name, node->level, level, node->value});
                } catch (const std::bad_alloc &) {
                    // The re-creation still goes ahead when the entry can't be saved, but the
                    // outer value is then lost to the restore.
                    report_insert_failure(VarKindOf<V>::label);
                }
            }
            // The value is replaced inside the existing node, so handles given out earlier still
            // point to this variable.
            node->value = std::move(value);
            node->level = level;
            return node;
        }
        // The node is filled completely before the table takes ownership of it. If memory runs out
        // up to that point, the outer handler reports status 1 and no half-made variable is in the
        // table.
        auto fresh = std::make_unique<VarNode<V>>();
        fresh->name = name;
        fresh->level = level;
        fresh->value = std::move(value);
        node = var_table<V>().add(std::move(fresh));
        try {
            // Only new variables get a creation entry. A re-created one has none for the inner
            // level, so closing that level restores it and doesn't delete it.
            variable_store().creation.push_back(CreationEntry{level, VarKindOf<V>::code, name});
        } catch (const std::bad_alloc &) {
            report_insert_failure("LEVEL");
        }
        return node;
    } catch (const std::bad_alloc &) {
        *status = 1;
        return nullptr;
    }
}

// The bytes one element of each array kind takes.
size_t element_bytes(const NumArrayValue *) { return sizeof(double); }
// Counts the string objects alone; memory that longer texts allocate separately is not part of the
// figure.
size_t element_bytes(const StrArrayValue *) { return sizeof(std::string); }
// A point element takes its coordinates plus its entry in the separate list of defined flags.
size_t element_bytes(const PntArrayValue *) { return sizeof(Point3) + sizeof(int); }

template <class V>
size_t array_bytes(int count) {
    // The null pointer only selects the overload and is never followed. count is widened first so
    // that the product isn't formed in int: 1000 numbers give 8000 bytes.
    return size_t(count) * element_bytes(static_cast<const V *>(nullptr));
}

// The elements are allocated before the booking is made, as braces evaluate from left to right; if
// the allocation throws, nothing has been booked.
NumArrayValue num_array_of(int count) {
    return NumArrayValue{std::vector<double>(size_t(count), 0.0), ArrayBooking(array_bytes<NumArrayValue>(count))};
}

// The query flag is held once for the whole array: 0 for plain texts, 1 for query strings.
StrArrayValue str_array_of(int count, int query) {
    return StrArrayValue{std::vector<std::string>(size_t(count)), query,
                         ArrayBooking(array_bytes<StrArrayValue>(count))};
}

PntArrayValue pnt_array_of(int count) {
    return PntArrayValue{std::vector<Point3>(size_t(count), Point3{}), std::vector<int>(size_t(count), 0),
                         ArrayBooking(array_bytes<PntArrayValue>(count))};
}

void report_no_memory(int count) { vel_printf("(E) Not enough memory for an array of %d elements\n", count); }

// Arrays are sized by typed lines and files: one larger than the model
// memory limit, or one that would take what all arrays hold past the
// variables' own limit, is refused with its message before anything is
// allocated. held is what the array being resized holds now (0 for a new
// one).
template <class V>
bool within_memory_limit(int count, int *status, size_t held = 0) {
    const size_t bytes = array_bytes<V>(count);
    if (!model_memory_admits(bytes)) {
        *status = kVarOverLimit;
        return false;
    }
    const size_t limit = variable_memory_limit();
    // The array's present size is taken out of the total, since the new size replaces it. With a
    // limit of 100 MB, 80 MB booked and 30 MB of that in this array, it may grow to 50 MB.
    const size_t others = ArrayBooking::total() - held;
    // The first test guarantees that limit - bytes can't wrap below zero, and subtracting avoids a
    // sum that could overflow.
    if (bytes > limit || others > limit - bytes) {
        vel_printf("(E) Not enough memory for an array of %d elements: the variables may hold at most %zu MB\n",
                   count, limit >> 20);
        *status = kVarOverLimit;
        return false;
    }
    return true;
}

template <class V, class Make>
VarHandle create_array(const char *name, int length, int level, int count, Make make, int *status) {
    if (count < 1) {
        *status = 1;
        return nullptr;
    }
    if (!within_memory_limit<V>(count, status)) return nullptr;
    // The elements are made here, so that memory running out is reported as
    // such and not as a bad name.
    std::unique_ptr<V> value;
    try {
        value = std::make_unique<V>(make());
    } catch (const std::bad_alloc &) {
        report_no_memory(count);
        *status = kVarOverLimit;
        return nullptr;
    }
    // Moving out of *value is allowed because create_at_level calls make at most once. If the name
    // is refused, the elements are released with value on return.
    return create_at_level<V>(name, length, level, [&] { return std::move(*value); }, status);
}

int array_size(const NumArrayValue &v) { return int(v.values.size()); }
int array_size(const StrArrayValue &v) { return int(v.elements.size()); }
int array_size(const PntArrayValue &v) { return int(v.points.size()); }

// Shrinking drops the elements at the end and growing appends zeros: 1, 2, 3 resized to 5 becomes
// 1, 2, 3, 0, 0.
void resize_value(NumArrayValue &v, int count) { v.values.resize(size_t(count), 0.0); }
void resize_value(StrArrayValue &v, int count) { v.elements.resize(size_t(count)); }
void resize_value(PntArrayValue &v, int count) {
    v.points.resize(size_t(count), Point3{});
    // points and defined run in parallel and must keep the same length; a new element starts with
    // flag 0, undefined.
    v.defined.resize(size_t(count), 0);
}

// Changes the current value in place: the level stays, and nothing goes onto the restore or
// creation stack, so closing a level doesn't bring back the old size by itself. Status starts at
// 1, which covers an invalid name, a missing array and a count below 1, and is replaced by 2 or
// kVarOverLimit for the other refusals.
template <class V>
int resize_array(const char *text, int length, int count, int *status) {
    std::string name;
    *status = 1;
    if (!name_for(text, length, VarKindOf<V>::name_max, name)) return 0;
    const int kind = var_type_of(name.c_str());
    if (kind != kVarNone && kind != VarKindOf<V>::code) {
        *status = 2;
        return 0;
    }
    VarNode<V> *node = var_find<V>(name);
    // The order matters: the node is tested before its size is read, and the memory check, which
    // may print a message, runs only for a real array and a valid count.
    if (!node || count < 1 || !within_memory_limit<V>(count, status, array_bytes<V>(array_size(node->value))))
        return 0;
    try {
        resize_value(node->value, count);
    } catch (const std::bad_alloc &) {
        report_no_memory(count);
        *status = kVarOverLimit;
        return 0;
    }
    // The booking follows only after the resize has succeeded, so a failed one leaves the total as
    // it was.
    node->value.booked.set(array_bytes<V>(count));
    *status = 0;
    return count;
}

// A null name is looked up as an empty text, because a std::string can't be made from a null
// pointer.
template <class V>
void delete_named(const char *name, int *status) {
    *status = var_table<V>().remove(name ? name : "") ? 0 : 1;
}

}  // namespace

extern "C" {

int var_is_num(const char *name) { return var_find<double>(name) != nullptr; }
int var_is_str(const char *name) { return var_find<StrValue>(name) != nullptr; }
int var_is_pnt(const char *name) { return var_find<PntValue>(name) != nullptr; }
int var_is_num_array(const char *name) { return var_find<NumArrayValue>(name) != nullptr; }
int var_is_str_array(const char *name) { return var_find<StrArrayValue>(name) != nullptr; }
int var_is_pnt_array(const char *name) { return var_find<PntArrayValue>(name) != nullptr; }

// The first match is the whole answer, since creation refuses a name that another kind holds. The
// name must already be normalised, as the tables are searched with it unchanged.
int var_type_of(const char *name) {
    if (!name) return kVarNone;
    if (var_is_num(name)) return kVarNum;
    if (var_is_str(name)) return kVarStr;
    if (var_is_pnt(name)) return kVarPnt;
    if (var_is_num_array(name)) return kVarNumArray;
    if (var_is_str_array(name)) return kVarStrArray;
    if (var_is_pnt_array(name)) return kVarPntArray;
    return kVarNone;
}

VarHandle var_set_num_at_level(const char *name, int length, int level, double value, int *status) {
    return create_at_level<double>(name, length, level, [&] { return value; }, status);
}

VarHandle var_set_str_at_level(const char *name, int length, int level, const char *text, int text_length,
                               int *status) {
    return create_at_level<StrValue>(
        name, length, level, [&] { return StrValue{var_cut_text(text, text_length), 0}; }, status);
}

VarHandle var_set_query_str_at_level(const char *name, int length, int level, const char *text, int text_length,
                                     int *status) {
    return create_at_level<StrValue>(
        name, length, level, [&] { return StrValue{var_cut_text(text, text_length), 1}; }, status);
}

VarHandle var_set_pnt_at_level(const char *name, int length, int level, const double point[3], int *status) {
    return create_at_level<PntValue>(
        name, length, level, [&] { return PntValue{Point3{point[0], point[1], point[2]}, 0}; }, status);
}

VarHandle var_decl_num_array(const char *name, int length, int level, int count, int *status) {
    return create_array<NumArrayValue>(name, length, level, count, [&] { return num_array_of(count); }, status);
}

VarHandle var_decl_str_array(const char *name, int length, int level, int count, int *status) {
    return create_array<StrArrayValue>(name, length, level, count, [&] { return str_array_of(count, 0); }, status);
}

VarHandle var_decl_query_str_array(const char *name, int length, int level, int count, int *status) {
    return create_array<StrArrayValue>(name, length, level, count, [&] { return str_array_of(count, 1); }, status);
}

VarHandle var_decl_pnt_array(const char *name, int length, int level, int count, int *status) {
    return create_array<PntArrayValue>(name, length, level, count, [&] { return pnt_array_of(count); }, status);
}

// The elements of a created array are left for the caller to fill; they
// start cleared all the same, so that nothing unspecified is ever read.
VarHandle var_create_num_array(const char *name, int length, int level, int count, int *status) {
    return var_decl_num_array(name, length, level, count, status);
}

VarHandle var_create_str_array(const char *name, int length, int level, int count, int *status) {
    return var_decl_str_array(name, length, level, count, status);
}

VarHandle var_create_pnt_array(const char *name, int length, int level, int count, int *status) {
    return var_decl_pnt_array(name, length, level, count, status);
}

int var_resize_num_array(const char *name, int length, int count, int *status) {
    return resize_array<NumArrayValue>(name, length, count, status);
}

int var_resize_str_array(const char *name, int length, int count, int *status) {
    return resize_array<StrArrayValue>(name, length, count, status);
}

int var_resize_pnt_array(const char *name, int length, int count, int *status) {
    return resize_array<PntArrayValue>(name, length, count, status);
}

void var_undefine_pnt(const char *text, int length, int *status) {
    std::string name;
    // A name that can't be normalised and one that isn't found both end as a null node, and so as
    // status 1.
    PntVarNode *node = var_normalized(text, length, name) ? var_find_pnt(name) : nullptr;
    *status = node ? 0 : 1;
    // Only the flag is cleared; the coordinates stay in the node, and so do any outer values saved
    // for this name.
    if (node) node->value.defined = 0;
}

void var_undefine_pnt_element(const char *text, int length, int index, int *status) {
    std::string name;
    PntArrayVarNode *node = var_normalized(text, length, name) ? var_find_pnt_array(name) : nullptr;
    // The node is tested first because the size is read through it. Indexes count from 1, so for
    // an array of 3 elements 0 and 4 are refused, and index 3 clears defined[2].
    if (!node || index < 1 || index > var_count(node->value)) {
        *status = 1;
        return;
    }
    node->value.defined[size_t(index - 1)] = 0;
    *status = 0;
}

// In each of these the type argument picks the table, so a name held by another kind is left alone
// and gives status 1.
void var_delete_num(const char *name, int *status) { delete_named<double>(name, status); }
void var_delete_str(const char *name, int *status) { delete_named<StrValue>(name, status); }
void var_delete_pnt(const char *name, int *status) { delete_named<PntValue>(name, status); }
void var_delete_num_array(const char *name, int *status) { delete_named<NumArrayValue>(name, status); }
void var_delete_str_array(const char *name, int *status) { delete_named<StrArrayValue>(name, status); }
void var_delete_pnt_array(const char *name, int *status) { delete_named<PntArrayValue>(name, status); }

}  // extern "C"

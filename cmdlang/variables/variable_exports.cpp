// The access exports of the variable store: reads copy values out, query
// strings are evaluated on reading, and every modify runs the variable's
// traces around the change. A trace text may delete or re-create the very
// variable being changed, so no node survives a trace: the variable is
// looked up again after the before-trace.
#include "cmdlang/variables/variable_exports.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/variables/query_strings.h"
#include "cmdlang/statements/trace_table.h"
#include "cmdlang/variables/variable_hooks.h"
#include "cmdlang/variables/variable_nodes.h"
#include "cmdlang/variables/variable_slots.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/state/variable_state.h"

namespace {

bool normalized(const char *name, const int *length, std::string &out) {
    return var_normalized(name, length ? *length : 0, out);
}

// The names looked up last, kind by kind. A loop reads and writes the same
// few variables on every turn, and normalising and hashing each name again
// cost more than the rest of the access. An entry keeps the name as the
// caller spelled it, its normalised form and its node. Every change of a
// name table moves the classifier's generation (name_table.h), and the
// entries of an older generation are never used: a node found here is
// still in its table.
constexpr int kRecentSpelling = 16;
constexpr int kRecentWays = 4;

// A spelling of at most 16 characters as two words, zero-padded.
struct Spelling {
    uint64_t words[2] = {0, 0};
    int length = -1;  // -1: longer, or an entry that holds none
    bool operator==(const Spelling &o) const {
        return words[0] == o.words[0] && words[1] == o.words[1] && length == o.length;
    }
};

// The spelling of the text as normalisation reads it: up to length
// characters, stopping at a zero byte; length -1 when it is longer than a
// spelling holds.
Spelling spelling_of(const char *text, const int *length) {
    Spelling s;
    const int max = text && length ? *length : 0;
    if (max <= 0) {
        s.length = 0;
        return s;
    }
    // One character past what a spelling holds tells a longer text. The
    // names are a few characters long: copied byte by byte, where calls of
    // the library's string routines would cost more than the copy.
    const size_t limit = std::min(size_t(max), size_t(kRecentSpelling) + 1);
    char bytes[kRecentSpelling] = {};
    size_t n = 0;
    for (; n < limit && text[n]; ++n) {
        if (n == size_t(kRecentSpelling)) return s;
        bytes[n] = text[n];
    }
    std::memcpy(s.words, bytes, sizeof s.words);
    s.length = int(n);
    return s;
}

template <class V>
struct RecentNames {
    struct Entry {
        Spelling spelling;
        std::string name;
        VarNode<V> *node = nullptr;
    };
    uint64_t generation = 0;
    Entry entries[kRecentWays];
    unsigned next = 0;
};

// Asked on every read and store of a variable: inline, so a call costs the
// test of the initialisation guard only.
template <class V>
[[gnu::always_inline]] inline RecentNames<V> &recent_names() {
    static RecentNames<V> recent;
    return recent;
}

// The node of the variable of kind V that the text names, with its
// normalised name in *name (when name is not null); null when the name is
// invalid or no variable of that kind has it.
template <class V>
VarNode<V> *lookup(const char *text, const int *length, std::string *name) {
    RecentNames<V> &recent = recent_names<V>();
    const uint64_t generation = classify_generation();
    const Spelling spelling = spelling_of(text, length);
    const bool cacheable = spelling.length > 0;
    if (recent.generation == generation && cacheable) {
        for (const auto &e : recent.entries)
            if (e.spelling == spelling) {
                if (name) *name = e.name;
                return e.node;
            }
    }
    std::string own;
    std::string &normal = name ? *name : own;
    if (!normalized(text, length, normal)) return nullptr;
    VarNode<V> *node = var_find<V>(normal);
    if (!node || !cacheable) return node;
    if (recent.generation != generation) {
        for (auto &e : recent.entries) e.spelling = Spelling{};
        recent.generation = generation;
    }
    auto &e = recent.entries[recent.next];
    recent.next = (recent.next + 1) % kRecentWays;
    e.spelling = spelling;
    e.name = normal;
    e.node = node;
    return node;
}

// The node the names looked up last hold for a whole name (NUL-ended) in
// the present generation, or null: the readings and stores of a loop's
// variables find it without measuring the name and without the layers of
// the general look-up, which remembers the names (lookup above).
template <class V>
VarNode<V> *recent_node(const char *text) {
    const RecentNames<V> &recent = recent_names<V>();
    if (recent.generation != classify_generation_now()) return nullptr;
    char bytes[kRecentSpelling] = {};
    size_t n = 0;
    for (; text[n]; ++n) {
        if (n == size_t(kRecentSpelling)) return nullptr;
        bytes[n] = text[n];
    }
    if (n == 0) return nullptr;
    Spelling spelling;
    std::memcpy(spelling.words, bytes, sizeof spelling.words);
    spelling.length = int(n);
    for (const auto &e : recent.entries)
        if (e.spelling == spelling) return e.node;
    return nullptr;
}

// The node itself for a variable (index 0), the array when it holds
// element index; else null.
template <class V>
VarNode<V> *slot_of(VarNode<V> *node, int index) {
    if constexpr (std::is_same_v<V, double> || std::is_same_v<V, StrValue> || std::is_same_v<V, PntValue>) {
        (void)index;
        return node;
    } else {
        return node && index >= 1 && index <= var_count(node->value) ? node : nullptr;
    }
}

// The node of a variable (index 0) or of the array holding element index.
template <class V>
VarNode<V> *find_slot(const std::string &name, int index) {
    return slot_of<V>(var_find<V>(name), index);
}

// The modify steps: before-trace, look-up again, store, after-trace.
// Returns the status. The look-up after the trace is made only when a
// name table changed meanwhile: else the node is the one found before.
template <class V, class Store>
int modify(const char *text, const int *length, int index, Store store) {
    // With traces off nothing runs between the look-up and the store, and
    // the name is not needed.
    if (!trace_switch_get()) {
        VarNode<V> *node = slot_of<V>(lookup<V>(text, length, nullptr), index);
        if (!node) return 1;
        store(*node);
        return 0;
    }
    std::string name;
    VarNode<V> *node = slot_of<V>(lookup<V>(text, length, &name), index);
    if (!node) return 1;
    const uint64_t generation = classify_generation();
    trace_hook(0, name.c_str(), index);
    node = generation == classify_generation() ? slot_of<V>(node, index) : find_slot<V>(name, index);
    if (!node) return 1;
    store(*node);
    trace_hook(1, name.c_str(), index);
    return 0;
}

// The label of a changed point is drawn highlighted at the old place and
// plainly at the new one while point variables are shown.
void refresh_point_label(const std::string &name, int index, const Point3 &old_point, const double *new_point) {
    if (!point_variables_shown()) return;
    char label[40];
    if (index != 0) std::snprintf(label, sizeof label, "%s[%d]", name.c_str(), index);
    else std::snprintf(label, sizeof label, "%s", name.c_str());
    const int length = int(std::strlen(label));
    vhook_set_label_redraw(1);
    vhook_cursor_off();
    vhook_set_highlight_word(1);
    vhook_draw_point_label(old_point.data(), label, length);
    vhook_set_highlight_word(0);
    vhook_draw_point_label(new_point, label, length);
    vhook_set_label_redraw(0);
}

// Lowers a text length above 131 (written back) and ends the caller's text
// there.
int text_length_for_store(char *text, int *text_length) {
    int n = *text_length < 0 ? 0 : *text_length;
    if (n > kVarTextMax) n = kVarTextMax;
    *text_length = n;
    text[n] = 0;
    return n;
}

}  // namespace

extern "C" {

void kepval(const char *text, const int *length, double *value, int *status) {
    const NumVarNode *node = lookup<double>(text, length, nullptr);
    *status = node ? 0 : 1;
    if (node) *value = node->value;
}

void kepnar(const char *text, const int *length, const int *index, double *value, int *level, int *count,
            int *status) {
    std::string name;
    const NumArrayVarNode *node = normalized(text, length, name) ? var_find_num_array(name) : nullptr;
    if (!node) {
        *status = 1;
        return;
    }
    if (*index < 1 || *index > var_count(node->value)) {
        *status = -1;
        return;
    }
    *value = node->value.values[size_t(*index - 1)];
    *level = node->level;
    *count = var_count(node->value);
    *status = 0;
}

void keppar(const char *text, const int *length, const int *index, double point[3], int *level, int *count,
            int *status) {
    std::string name;
    const PntArrayVarNode *node = normalized(text, length, name) ? var_find_pnt_array(name) : nullptr;
    if (!node || *index < 1 || *index > var_count(node->value)) {
        *status = 1;
        return;
    }
    *level = node->level;
    *count = var_count(node->value);
    if (!node->value.defined[size_t(*index - 1)]) {
        *status = 2;
        return;
    }
    std::memcpy(point, node->value.points[size_t(*index - 1)].data(), sizeof(double) * 3);
    *status = 0;
}

void keppts(const char *text, const int *length, double point[3], int *level, int *status) {
    std::string name;
    const PntVarNode *node = lookup<PntValue>(text, length, &name);
    if (name == "P0") {
        point[0] = point[1] = point[2] = 0.0;
        *level = 0;
        *status = 0;
        return;
    }
    if (!node) {
        *status = 1;
        return;
    }
    *level = node->level;
    if (!node->value.defined) {
        *status = 2;
        return;
    }
    std::memcpy(point, node->value.point.data(), sizeof(double) * 3);
    *status = 0;
}

void kepstr(const char *text, const int *length, char *out, int *out_length, int *level, int *status) {
    std::string name;
    const StrVarNode *node = lookup<StrValue>(text, length, &name);
    if (!node) {
        *status = 1;
        return;
    }
    if (!node->value.query) {
        table_text_out(node->value.text, out, out_length);
        *level = node->level;
        *status = 0;
        return;
    }
    trace_hook(0, name.c_str(), 0);
    node = var_find_str(name);
    if (!node) {
        *status = 1;
        return;
    }
    const std::string statement = node->value.text;
    const int node_level = node->level;
    char result[kVarTextMax + 1];
    query_eval(result, statement.c_str(), 0);
    trace_hook(1, name.c_str(), 0);
    table_text_out(result, out, out_length);
    *level = node_level;
    *status = 0;
}

void kepsar(const char *text, const int *length, const int *index, char *out, int *out_length, int *level,
            int *count, int *status) {
    std::string name;
    const StrArrayVarNode *node = normalized(text, length, name) ? var_find_str_array(name) : nullptr;
    if (!node) {
        *status = 1;
        return;
    }
    const int i = *index;
    if (i < 1 || i > var_count(node->value)) {
        *status = -1;
        return;
    }
    if (!node->value.query) {
        table_text_out(node->value.elements[size_t(i - 1)], out, out_length);
        *level = node->level;
        *count = var_count(node->value);
        *status = 0;
        return;
    }
    trace_hook(0, name.c_str(), i);
    node = find_slot<StrArrayValue>(name, i);
    if (!node) {
        *status = 1;
        return;
    }
    const std::string statement = node->value.elements[0];
    const int node_level = node->level, node_count = var_count(node->value);
    char result[kVarTextMax + 1];
    query_eval(result, statement.c_str(), i);
    trace_hook(1, name.c_str(), i);
    table_text_out(result, out, out_length);
    *level = node_level;
    *count = node_count;
    *status = 0;
}

void modnva(const char *name, int length, double value, int *status) {
    *status = modify<double>(name, &length, 0, [&](NumVarNode &n) { n.value = value; });
}

void modnar(const char *name, int length, int index, double value, int *status) {
    *status = modify<NumArrayValue>(name, &length, index,
                                    [&](NumArrayVarNode &n) { n.value.values[size_t(index - 1)] = value; });
}

void modpva(const char *name, const int *length, const double point[3], int *status) {
    const Point3 p{point[0], point[1], point[2]};
    Point3 old{};
    std::string stored;
    *status = modify<PntValue>(name, length, 0, [&](PntVarNode &n) {
        old = n.value.point;
        stored = n.name;
        n.value.point = p;
        n.value.defined = 1;
    });
    if (*status == 0) refresh_point_label(stored, 0, old, p.data());
}

void modpaa(const char *name, const int *length, const int *index, const double point[3], int *status) {
    const int i = *index;
    const Point3 p{point[0], point[1], point[2]};
    Point3 old{};
    std::string stored;
    *status = modify<PntArrayValue>(name, length, i, [&](PntArrayVarNode &n) {
        old = n.value.points[size_t(i - 1)];
        stored = n.name;
        n.value.points[size_t(i - 1)] = p;
        n.value.defined[size_t(i - 1)] = 1;
    });
    if (*status == 0) refresh_point_label(stored, i, old, p.data());
}

void modsva(const char *name, const int *length, char *text, int *text_length, int *status) {
    const std::string value(text, size_t(text_length_for_store(text, text_length)));
    *status = modify<StrValue>(name, length, 0, [&](StrVarNode &n) { n.value.text = var_cut_text(value.c_str(), kVarTextMax); });
}

void modsar(const char *name, const int *length, const int *index, char *text, int *text_length, int *status) {
    const int i = *index;
    const std::string value(text, size_t(text_length_for_store(text, text_length)));
    *status = modify<StrArrayValue>(name, length, i, [&](StrArrayVarNode &n) {
        n.value.elements[size_t(i - 1)] = var_cut_text(value.c_str(), kVarTextMax);
    });
}

int hst_get_num(const char *name, int index, double *value) {
    if (index == 0)
        if (const NumVarNode *node = recent_node<double>(name)) {
            *value = node->value;
            return 0;
        }
    *value = 0.0;
    const int length = int(std::strlen(name));
    int status = 0, level = 0, count = 0;
    if (index == 0) kepval(name, &length, value, &status);
    else kepnar(name, &length, &index, value, &level, &count, &status);
    return status;
}

int hst_get_pnt(const char *name, int index, double point[3]) {
    // A defined point found again (keppts); the name P0 stands for the
    // origin whatever it holds, and keeps the general way.
    if (index == 0)
        if (const PntVarNode *node = recent_node<PntValue>(name))
            if (node->value.defined && node->name != "P0") {
                std::memcpy(point, node->value.point.data(), sizeof(double) * 3);
                return 0;
            }
    point[0] = point[1] = point[2] = 0.0;
    const int length = int(std::strlen(name));
    int status = 0, level = 0, count = 0;
    if (index == 0) keppts(name, &length, point, &level, &status);
    else keppar(name, &length, &index, point, &level, &count, &status);
    return status;
}

int hst_get_str(const char *name, int index, char *text) {
    // A plain text found again (kepstr); a query string is evaluated on
    // every reading and keeps the general way.
    if (index == 0)
        if (const StrVarNode *node = recent_node<StrValue>(name))
            if (!node->value.query) {
                std::memcpy(text, node->value.text.c_str(), node->value.text.size() + 1);
                return 0;
            }
    char own[kVarTextMax + 1] = "";
    const int length = int(std::strlen(name));
    int status = 0, level = 0, count = 0, text_length = 0;
    if (index == 0) kepstr(name, &length, own, &text_length, &level, &status);
    else kepsar(name, &length, &index, own, &text_length, &level, &count, &status);
    if (status != 0) own[0] = 0;
    std::strcpy(text, own);
    return status;
}

int hst_set_num(const char *name, int index, double value) {
    // A store with traces off is the node's value set (modify above).
    if (index == 0 && !trace_switch_get() && !point_variables_shown())
        if (NumVarNode *node = recent_node<double>(name)) {
            node->value = value;
            return 0;
        }
    const int length = int(std::strlen(name));
    int status = 0;
    if (index == 0) modnva(name, length, value, &status);
    else modnar(name, length, index, value, &status);
    return status;
}

int hst_set_pnt(const char *name, int index, const double point[3]) {
    // With traces off and no point labels shown a store is the node's
    // point set and marked defined (modpva).
    if (index == 0 && !trace_switch_get() && !point_variables_shown())
        if (PntVarNode *node = recent_node<PntValue>(name)) {
            node->value.point = Point3{point[0], point[1], point[2]};
            node->value.defined = 1;
            return 0;
        }
    const int length = int(std::strlen(name));
    int status = 0;
    if (index == 0) modpva(name, &length, point, &status);
    else modpaa(name, &length, &index, point, &status);
    return status;
}

int hst_set_str(const char *name, int index, const char *text) {
    // With traces off a store is the node's text set, cut as modsva cuts it.
    if (index == 0 && !trace_switch_get())
        if (StrVarNode *node = recent_node<StrValue>(name)) {
            const char *t = text ? text : "";
            node->value.text.assign(t, strnlen(t, size_t(kVarTextMax)));  // var_cut_text's cut
            return 0;
        }
    char own[256];
    std::strncpy(own, text ? text : "", sizeof own - 1);
    own[sizeof own - 1] = 0;
    const int length = int(std::strlen(name));
    int text_length = int(std::strlen(own)), status = 0;
    if (index == 0) modsva(name, &length, own, &text_length, &status);
    else modsar(name, &length, &index, own, &text_length, &status);
    return status;
}

int var_kind(const char *name) { return var_type_of(name); }

int var_is_pnt_name(const char *name) {
    const std::string upper = upper_copy(std::string(name ? name : "").substr(0, 16).c_str());
    return var_is_pnt(upper.c_str()) || var_is_pnt_array(upper.c_str());
}

void var_undefine_pnt_or_element(const char *name, int index, int *status) {
    const int length = int(std::strlen(name));
    if (index == 0) var_undefine_pnt(name, length, status);
    else var_undefine_pnt_element(name, length, index, status);
}

// The one-case forms and the table walkers that plug-ins call by name: each
// forwards to the routine that does the work.

int hst_get_num_value(const char *name, double *value) { return hst_get_num(name, 0, value); }
int hst_get_num_element(const char *name, int index, double *value) { return hst_get_num(name, index, value); }
int hst_get_pnt_value(const char *name, double point[3]) { return hst_get_pnt(name, 0, point); }
int hst_get_pnt_element(const char *name, int index, double point[3]) { return hst_get_pnt(name, index, point); }
int hst_get_str_value(const char *name, char *text) { return hst_get_str(name, 0, text); }
int hst_get_str_element(const char *name, int index, char *text) { return hst_get_str(name, index, text); }
int hst_set_num_value(const char *name, double value) { return hst_set_num(name, 0, value); }
int hst_set_num_element(const char *name, int index, double value) { return hst_set_num(name, index, value); }
int hst_set_pnt_value(const char *name, const double point[3]) { return hst_set_pnt(name, 0, point); }
int hst_set_pnt_element(const char *name, int index, const double point[3]) {
    return hst_set_pnt(name, index, point);
}
int hst_set_str_value(const char *name, const char *text) { return hst_set_str(name, 0, text); }
int hst_set_str_element(const char *name, int index, const char *text) { return hst_set_str(name, index, text); }

int var_iter_num(char *name, int *name_length, double *value, int *level) {
    int status = 1;
    var_next_num(name, name_length, value, level, &status);
    return status;
}

int var_iter_str(char *name, int *name_length, char *text, int *text_length, int *level) {
    int status = 1;
    var_next_str(name, name_length, text, text_length, level, &status);
    return status;
}

int var_iter_pnt(char *name, int *name_length, double point[3], int *level) {
    int status = 1;
    var_next_pnt(name, name_length, point, level, &status);
    return status;
}

int var_iter_num_array(char *name, int *name_length, int *count, int *level) {
    int status = 1;
    var_next_num_array(name, name_length, count, level, &status);
    return status;
}

int var_iter_str_array(char *name, int *name_length, int *count, int *level) {
    int status = 1;
    var_next_str_array(name, name_length, count, level, &status);
    return status;
}

int var_iter_pnt_array(char *name, int *name_length, int *count, int *level) {
    int status = 1;
    var_next_pnt_array(name, name_length, count, level, &status);
    return status;
}

}  // extern "C"

// --- slots (variable_slots.h) ---

extern "C" {

double *var_num_slot(const char *name) {
    const int length = int(std::strlen(name));
    NumVarNode *node = lookup<double>(name, &length, nullptr);
    return node ? &node->value : nullptr;
}

void *var_str_slot(const char *name) {
    const int length = int(std::strlen(name));
    StrVarNode *node = lookup<StrValue>(name, &length, nullptr);
    return node ? &node->value : nullptr;
}

void *var_pnt_slot(const char *name) {
    const int length = int(std::strlen(name));
    PntVarNode *node = lookup<PntValue>(name, &length, nullptr);
    return node ? &node->value : nullptr;
}

int var_str_slot_read(const void *slot, char *text) {
    const StrValue &value = *static_cast<const StrValue *>(slot);
    if (value.query) return 0;
    std::memcpy(text, value.text.c_str(), value.text.size() + 1);
    return 1;
}

void var_pnt_slot_write(void *slot, const double point[3]) {
    PntValue &value = *static_cast<PntValue *>(slot);
    value.point = Point3{point[0], point[1], point[2]};
    value.defined = 1;
}

int var_pnt_slot_read(const void *slot, double point[3]) {
    const PntValue &value = *static_cast<const PntValue *>(slot);
    if (!value.defined) return 0;
    std::memcpy(point, value.point.data(), sizeof(double) * 3);
    return 1;
}

}  // extern "C"

// Inside the variable store: the node of each kind of variable, the saved
// outer values and the creation entries, and VariableStore, the one record
// that holds the six tables, the stacks and the creation level. Only the
// store, the access exports and the numbered-variable routines of the
// command language include this; everything else goes through
// variable_store.h and variable_exports.h.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "cmdlang/variables/name_table.h"
#include "cmdlang/variables/variable_store.h"

using Point3 = std::array<double, 3>;

// The bytes the elements of one array value take, booked on the running
// total of every array value (variables and the saved outer values alike):
// a copy books again, a move hands the booking over, the end of a value
// gives it back.
class ArrayBooking {
public:
    ArrayBooking() = default;
    explicit ArrayBooking(size_t bytes) { set(bytes); }
    ArrayBooking(const ArrayBooking &other) { set(other.bytes_); }
    ArrayBooking(ArrayBooking &&other) noexcept : bytes_(other.bytes_) { other.bytes_ = 0; }
    ArrayBooking &operator=(const ArrayBooking &other) {
        set(other.bytes_);
        return *this;
    }
    ArrayBooking &operator=(ArrayBooking &&other) noexcept {
        if (this != &other) {
            set(0);
            bytes_ = other.bytes_;
            other.bytes_ = 0;
        }
        return *this;
    }
    ~ArrayBooking() { set(0); }
    void set(size_t bytes) {
        total() += bytes;
        total() -= bytes_;
        bytes_ = bytes;
    }
    // What all array values take now.
    static size_t &total() {
        static size_t bytes = 0;
        return bytes;
    }

private:
    size_t bytes_ = 0;
};

// The value part of each kind; a saved outer value is a copy of it.
struct StrValue {
    std::string text;  // at most kVarTextMax characters
    int query = 0;     // 1: the text is a database statement
};
struct PntValue {
    Point3 point{};
    int defined = 0;
};
struct NumArrayValue {
    std::vector<double> values;
    ArrayBooking booked;
};
struct StrArrayValue {
    std::vector<std::string> elements;  // each at most kVarTextMax characters
    int query = 0;
    ArrayBooking booked;
};
struct PntArrayValue {
    std::vector<Point3> points;
    std::vector<int> defined;
    ArrayBooking booked;
};

template <class V>
struct VarNode {
    std::unique_ptr<VarNode> next;
    std::string name;
    int level = 0;  // creation level of the current value
    V value{};
};

using NumVarNode = VarNode<double>;
using StrVarNode = VarNode<StrValue>;
using PntVarNode = VarNode<PntValue>;
using NumArrayVarNode = VarNode<NumArrayValue>;
using StrArrayVarNode = VarNode<StrArrayValue>;
using PntArrayVarNode = VarNode<PntArrayValue>;

// An outer value waiting for its level to close.
template <class V>
struct RestoreEntry {
    std::string name;
    int saved_level = 0;  // the level the variable had
    int level = 0;        // the level whose closing restores it
    V value{};
};

// One newly created variable.
struct CreationEntry {
    int level = 0;
    int kind = 0;
    std::string name;
};

struct VariableStore {
    NameTable<NumVarNode> num;
    NameTable<StrVarNode> str;
    NameTable<PntVarNode> pnt;
    NameTable<NumArrayVarNode> num_array;
    NameTable<StrArrayVarNode> str_array;
    NameTable<PntArrayVarNode> pnt_array;
    std::vector<RestoreEntry<double>> num_saved;
    std::vector<RestoreEntry<StrValue>> str_saved;
    std::vector<RestoreEntry<PntValue>> pnt_saved;
    std::vector<RestoreEntry<NumArrayValue>> num_array_saved;
    std::vector<RestoreEntry<StrArrayValue>> str_array_saved;
    std::vector<RestoreEntry<PntArrayValue>> pnt_array_saved;
    std::vector<CreationEntry> creation;  // newest at the back
    int level = 1;
    std::vector<char> declared;  // declaration flag per level
};

VariableStore &variable_store();

// The table, the restore stack and the fixed facts of each kind.
template <class V>
struct VarKindOf;
template <>
struct VarKindOf<double> {
    static constexpr int code = kVarNum, name_max = 19;
    static constexpr const char *label = "NUM";
};
template <>
struct VarKindOf<StrValue> {
    static constexpr int code = kVarStr, name_max = 15;
    static constexpr const char *label = "STR";
};
template <>
struct VarKindOf<PntValue> {
    static constexpr int code = kVarPnt, name_max = 19;
    static constexpr const char *label = "PNT";
};
template <>
struct VarKindOf<NumArrayValue> {
    static constexpr int code = kVarNumArray, name_max = 15;
    static constexpr const char *label = "NUM_ARRAY";
};
template <>
struct VarKindOf<StrArrayValue> {
    static constexpr int code = kVarStrArray, name_max = 15;
    static constexpr const char *label = "STR_ARRAY";
};
template <>
struct VarKindOf<PntArrayValue> {
    static constexpr int code = kVarPntArray, name_max = 15;
    static constexpr const char *label = "PNT_ARRAY";
};

template <class V>
NameTable<VarNode<V>> &var_table() {
    VariableStore &s = variable_store();
    if constexpr (std::is_same_v<V, double>) return s.num;
    else if constexpr (std::is_same_v<V, StrValue>) return s.str;
    else if constexpr (std::is_same_v<V, PntValue>) return s.pnt;
    else if constexpr (std::is_same_v<V, NumArrayValue>) return s.num_array;
    else if constexpr (std::is_same_v<V, StrArrayValue>) return s.str_array;
    else return s.pnt_array;
}

template <class V>
std::vector<RestoreEntry<V>> &var_saved() {
    VariableStore &s = variable_store();
    if constexpr (std::is_same_v<V, double>) return s.num_saved;
    else if constexpr (std::is_same_v<V, StrValue>) return s.str_saved;
    else if constexpr (std::is_same_v<V, PntValue>) return s.pnt_saved;
    else if constexpr (std::is_same_v<V, NumArrayValue>) return s.num_array_saved;
    else if constexpr (std::is_same_v<V, StrArrayValue>) return s.str_array_saved;
    else return s.pnt_array_saved;
}

// Lookup by normalised name; null when that kind has no such variable.
template <class V>
VarNode<V> *var_find(const std::string &name) {
    return var_table<V>().find(name);
}
inline NumVarNode *var_find_num(const std::string &n) { return var_find<double>(n); }
inline StrVarNode *var_find_str(const std::string &n) { return var_find<StrValue>(n); }
inline PntVarNode *var_find_pnt(const std::string &n) { return var_find<PntValue>(n); }
inline NumArrayVarNode *var_find_num_array(const std::string &n) { return var_find<NumArrayValue>(n); }
inline StrArrayVarNode *var_find_str_array(const std::string &n) { return var_find<StrArrayValue>(n); }
inline PntArrayVarNode *var_find_pnt_array(const std::string &n) { return var_find<PntArrayValue>(n); }

// Element counts of the array kinds.
inline int var_count(const NumArrayValue &v) { return int(v.values.size()); }
inline int var_count(const StrArrayValue &v) { return int(v.elements.size()); }
inline int var_count(const PntArrayValue &v) { return int(v.points.size()); }

// Copies at most kVarTextMax characters of text (stopping at a zero byte
// before length).
std::string var_cut_text(const char *text, int length);

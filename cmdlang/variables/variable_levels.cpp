// Creation levels of the variable store: opening and closing levels, the
// declaration flag of each level, putting back the outer values saved for a
// level and deleting the variables created in it.
#include "cmdlang/variables/variable_nodes.h"

namespace {

char &declared_flag(int level) {
    std::vector<char> &flags = variable_store().declared;
    const size_t index = level < 0 ? 0 : size_t(level);
    if (flags.size() <= index) flags.resize(index + 1, 0);
    return flags[index];
}

// Hands the saved values of the level back, newest first; false when a
// saved variable no longer exists (that entry and the older ones stay).
template <class V>
bool restore_kind(int level) {
    std::vector<RestoreEntry<V>> &saved = var_saved<V>();
    while (!saved.empty() && saved.back().level == level) {
        RestoreEntry<V> &entry = saved.back();
        VarNode<V> *node = var_find<V>(entry.name);
        if (!node) return false;
        node->value = std::move(entry.value);
        node->level = entry.saved_level;
        saved.pop_back();
    }
    return true;
}

void delete_of_kind(int kind, const std::string &name) {
    int status = 0;
    switch (kind) {
        case kVarNum: var_delete_num(name.c_str(), &status); break;
        case kVarStr: var_delete_str(name.c_str(), &status); break;
        case kVarPnt: var_delete_pnt(name.c_str(), &status); break;
        case kVarNumArray: var_delete_num_array(name.c_str(), &status); break;
        case kVarStrArray: var_delete_str_array(name.c_str(), &status); break;
        case kVarPntArray: var_delete_pnt_array(name.c_str(), &status); break;
        default: break;
    }
}

// One level closes: a level that declared variables puts back its saved
// values and deletes its variables first.
void close_current_level() {
    VariableStore &s = variable_store();
    if (declared_flag(s.level)) {
        int status = 0;
        var_restore_level(s.level, &status);
        var_delete_level(s.level);
    }
    --s.level;
}

}  // namespace

extern "C" {

int var_push_level(void) {
    VariableStore &s = variable_store();
    ++s.level;
    declared_flag(s.level) = 0;
    return s.level;
}

int var_pop_level(void) {
    VariableStore &s = variable_store();
    if (s.level > 1) close_current_level();
    return s.level;
}

void var_pop_to_level(int n) {
    VariableStore &s = variable_store();
    while (s.level > 1 && s.level > n + 1) close_current_level();
}

void var_close_all_levels(void) {
    VariableStore &s = variable_store();
    while (s.level >= 1) {
        const int level = s.level;
        close_current_level();
        declared_flag(level) = 0;
    }
    s.level = 1;
}

int var_get_creation_level(void) { return variable_store().level; }

void var_set_creation_level(int level) { variable_store().level = level; }

void var_mark_level_declared(void) { declared_flag(variable_store().level) = 1; }

void var_restore_level(int level, int *status) {
    const bool done = restore_kind<double>(level) && restore_kind<StrValue>(level) && restore_kind<PntValue>(level) &&
                      restore_kind<NumArrayValue>(level) && restore_kind<StrArrayValue>(level) &&
                      restore_kind<PntArrayValue>(level);
    *status = done ? 0 : 1;
}

void var_delete_level(int level) {
    std::vector<CreationEntry> &created = variable_store().creation;
    while (!created.empty() && created.back().level == level) {
        const CreationEntry entry = created.back();
        created.pop_back();
        delete_of_kind(entry.kind, entry.name);
    }
}

void var_clear_restore_stacks(void) {
    VariableStore &s = variable_store();
    s.num_saved.clear();
    s.str_saved.clear();
    s.pnt_saved.clear();
    s.num_array_saved.clear();
    s.str_array_saved.clear();
    s.pnt_array_saved.clear();
    s.creation.clear();
}

}  // extern "C"

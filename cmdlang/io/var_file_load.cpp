// Loading one record of a variable file into the variable store: plain
// update of an existing variable or element, or a copy at the current
// creation level whose outer value comes back when the level closes, with
// the arrays made level copies element by element.
#include <string>
#include <vector>

#include "cmdlang/io/var_file_records.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"

namespace {

int len(const std::string &s) { return int(s.size()); }

// Plain update: only a variable or element of that name and kind changes.
void plain_update(const VarFileRecord &r) {
    const int n = len(r.name);
    int status = 0;
    std::string text = r.text;
    text.resize(size_t(kVarTextMax132) + 1);
    int text_length = len(r.text);
    switch (r.kind) {
    case 1: modnva(r.name.c_str(), n, r.value[0], &status); break;
    case 4: modnar(r.name.c_str(), n, r.index, r.value[0], &status); break;
    case 2: modsva(r.name.c_str(), &n, &text[0], &text_length, &status); break;
    case 5: modsar(r.name.c_str(), &n, &r.index, &text[0], &text_length, &status); break;
    case 3: modpva(r.name.c_str(), &n, r.value, &status); break;
    case 6: modpaa(r.name.c_str(), &n, &r.index, r.value, &status); break;
    default: break;
    }
}

// The whole of an array, so that it can be re-created at a level with its
// elements kept.
struct ArrayCopy {
    int count = 0, level = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    std::vector<std::vector<double>> points;  // empty: undefined
};

// Reads the array of the record's kind; 0 when there is none, or (unless
// create) when element 1 of a point array is undefined.
int read_array(const VarFileRecord &r, ArrayCopy &a, int create) {
    const int n = len(r.name);
    int one = 1, status = 0;
    double v[3] = {0, 0, 0};
    char text[133] = {};
    int tl = 0;
    if (r.kind == 4) kepnar(r.name.c_str(), &n, &one, v, &a.level, &a.count, &status);
    if (r.kind == 5) kepsar(r.name.c_str(), &n, &one, text, &tl, &a.level, &a.count, &status);
    if (r.kind == 6) keppar(r.name.c_str(), &n, &one, v, &a.level, &a.count, &status);
    if ((status != 0 && status != 2) || a.count < 1) return 0;
    if (status == 2 && !create) return 0;
    for (int i = 1; i <= a.count; ++i) {
        int lv = 0, cnt = 0, st = 0;
        if (r.kind == 4) {
            kepnar(r.name.c_str(), &n, &i, v, &lv, &cnt, &st);
            a.numbers.push_back(v[0]);
        } else if (r.kind == 5) {
            kepsar(r.name.c_str(), &n, &i, text, &tl, &lv, &cnt, &st);
            a.texts.emplace_back(text, size_t(tl < 0 ? 0 : tl));
        } else {
            keppar(r.name.c_str(), &n, &i, v, &lv, &cnt, &st);
            a.points.push_back(st == 0 ? std::vector<double>{v[0], v[1], v[2]} : std::vector<double>{});
        }
    }
    return 1;
}

// Makes the array a variable of the level (unless it is one already),
// keeping its elements; count grows to at least want.
int array_at_level(const VarFileRecord &r, ArrayCopy &a, int level, int want) {
    const int n = len(r.name);
    const int count = want > a.count ? want : a.count;
    int status = 0;
    if (a.level == level) {
        if (count > a.count) {
            if (r.kind == 4) var_resize_num_array(r.name.c_str(), n, count, &status);
            if (r.kind == 5) var_resize_str_array(r.name.c_str(), n, count, &status);
            if (r.kind == 6) var_resize_pnt_array(r.name.c_str(), n, count, &status);
        }
        return status == 0;
    }
    VarHandle h = nullptr;
    if (r.kind == 4) h = var_create_num_array(r.name.c_str(), n, level, count, &status);
    if (r.kind == 5) h = var_create_str_array(r.name.c_str(), n, level, count, &status);
    if (r.kind == 6) h = var_create_pnt_array(r.name.c_str(), n, level, count, &status);
    if (!h) return 0;
    for (int i = 1; i <= a.count; ++i) {
        const std::string &nm = r.name;
        if (r.kind == 4) hst_set_num(nm.c_str(), i, a.numbers[size_t(i - 1)]);
        if (r.kind == 5) hst_set_str(nm.c_str(), i, a.texts[size_t(i - 1)].c_str());
        if (r.kind == 6 && !a.points[size_t(i - 1)].empty()) hst_set_pnt(nm.c_str(), i, a.points[size_t(i - 1)].data());
    }
    return 1;
}

// A copy at the current level. create (the collect step) makes a missing
// or too short array hold the element.
void level_copy(const VarFileRecord &r, int create) {
    const int level = var_get_creation_level();
    const int n = len(r.name);
    int status = 0;
    switch (r.kind) {
    case 1: var_set_num_at_level(r.name.c_str(), n, level, r.value[0], &status); return;
    case 2: var_set_str_at_level(r.name.c_str(), n, level, r.text.c_str(), len(r.text), &status); return;
    case 3:
        if (var_set_pnt_at_level(r.name.c_str(), n, level, r.value, &status)) modpva(r.name.c_str(), &n, r.value, &status);
        return;
    default: break;
    }
    ArrayCopy a;
    if (!read_array(r, a, create)) {
        if (!create) return;
        VarHandle h = nullptr;
        if (r.kind == 4) h = var_create_num_array(r.name.c_str(), n, level, r.index, &status);
        if (r.kind == 5) h = var_create_str_array(r.name.c_str(), n, level, r.index, &status);
        if (r.kind == 6) h = var_create_pnt_array(r.name.c_str(), n, level, r.index, &status);
        if (!h) return;
        a.count = r.index;
        a.level = level;
    } else if (!create && r.kind == 4 && r.index > a.count) {
        return;  // a numeric element is copied only when it can be read
    }
    if (!array_at_level(r, a, level, create ? r.index : 0)) return;
    if (r.index > (create && r.index > a.count ? r.index : a.count)) return;
    if (r.kind == 4) hst_set_num(r.name.c_str(), r.index, r.value[0]);
    if (r.kind == 5) hst_set_str(r.name.c_str(), r.index, r.text.c_str());
    if (r.kind == 6) hst_set_pnt(r.name.c_str(), r.index, r.value);
}

}  // namespace

void var_load_record(const VarFileRecord &r, int all, int level_copy_flag, int collect) {
    const std::string label = var_record_label(r);
    auto selected = [&] {
        return var_is_selected(label.c_str(), len(label), r.name.c_str(), len(r.name)) != 0;
    };
    if (level_copy_flag && collect && !selected()) {
        level_copy(r, 1);
        int status = 0;
        var_select_add(r.kind >= 4, r.index, r.name.c_str(), len(r.name), &status);
    }
    bool load = false;
    if (!all) load = selected();
    else if (!level_copy_flag) load = true;
    else load = !selected();
    if (!load) return;
    if (level_copy_flag) level_copy(r, 0);
    else plain_update(r);
}

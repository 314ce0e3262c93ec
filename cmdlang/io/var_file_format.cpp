// The current layout of the variable files: writing the selected variables
// in blocks of 256 words, one kind a block, in the kind order 1, 4, 2, 5,
// 3, 6; reading such a file back record by record, in either byte order;
// and looking one variable up in it. Every field read is checked to lie
// within the words its block says are used.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/io/var_file_records.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/file_layer/word_files.h"

int var_legacy_find(const int *unit, const std::string &name, int group, VarFileRecord *found);

namespace {

// ---------------------------------------------------------------- writing

struct BlockWriter {
    const int *unit = nullptr;
    int words[kVarBlockWords] = {};
    int next = 4;        // next free word
    int first = 1;       // the block is the file's first
    int kind = 0;
    int records = 0;
    int status = 0;

    // Writes the block with its header and starts a later one.
    void flush(int more) {
        if (first) {
            words[0] = kVarFileMark;
            words[1] = kind;
            words[2] = next;
            words[3] = more;
        } else {
            words[0] = kind;
            words[1] = next;
            words[2] = more;
        }
        const int count = kVarBlockWords;
        int s = 0;
        mf_write_words(*unit, words, count, &s);
        if (s && !status) status = s;
        std::memset(words, 0, sizeof words);
        first = 0;
        next = 3;
        records = 0;
    }

    void put_word(int w) { words[next++] = w; }
    void put_real(double d) {
        std::memcpy(&words[next], &d, sizeof d);
        next += 2;
    }
    // A name or text field: one word a character, the characters in its
    // first bytes, the rest zero.
    void put_chars(const std::string &s) {
        const int n = int(s.size());
        std::memcpy(&words[next], s.data(), size_t(n));
        next += n;
    }

    void add(const VarFileRecord &r) {
        if (records > 0 && kind != r.kind) flush(1);  // a kind never shares a block
        if (next + var_record_max_words(r.kind) >= kVarBlockWords) flush(1);
        kind = r.kind;
        put_word(int(r.name.size()));
        put_chars(r.name);
        if (r.kind >= 4) put_word(r.index);
        switch (r.kind) {
        case 1: case 4: put_real(r.value[0]); break;
        case 3: case 6: for (double d : r.value) put_real(d); break;
        default:
            put_word(int(r.text.size()));
            put_chars(r.text);
        }
        ++records;
    }
};

bool chosen(const std::string &label, const std::string &plain, int level, int all, int from_current_level) {
    if (var_is_selected(label.c_str(), int(label.size()), plain.c_str(), int(plain.size()))) return true;
    return all && (!from_current_level || level >= var_get_creation_level());
}

// The records of one kind, in the store's iteration order.
void write_kind(BlockWriter &out, int kind, int all, int from_current_level) {
    char name[32] = {};
    int name_length = 0, level = 0, status = 0, count = 0;
    for (;;) {
        VarFileRecord r;
        r.kind = kind;
        if (kind == kVarNum) {
            var_next_num(name, &name_length, &r.value[0], &level, &status);
        } else if (kind == kVarStr) {
            char text[133] = {};
            int text_length = 0;
            var_next_str(name, &name_length, text, &text_length, &level, &status);
            r.text.assign(text, size_t(text_length > kVarTextMax132 ? kVarTextMax132 : text_length));
        } else if (kind == kVarPnt) {
            var_next_pnt(name, &name_length, r.value, &level, &status);
        } else if (kind == kVarNumArray) {
            var_next_num_array(name, &name_length, &count, &level, &status);
        } else if (kind == kVarStrArray) {
            var_next_str_array(name, &name_length, &count, &level, &status);
        } else {
            var_next_pnt_array(name, &name_length, &count, &level, &status);
        }
        if (status != 0) return;
        if (name_length < 1 || name_length > kVarNameMax) continue;
        r.name.assign(name, size_t(name_length));
        if (kind <= 3) {
            if (chosen(r.name, r.name, level, all, from_current_level)) out.add(r);
            continue;
        }
        for (int i = 1; i <= count; ++i) {
            r.index = i;
            int st = 0, lv = 0, cnt = 0;
            if (kind == kVarNumArray) {
                kepnar(name, &name_length, &i, &r.value[0], &lv, &cnt, &st);
            } else if (kind == kVarStrArray) {
                char text[133] = {};
                int text_length = 0;
                kepsar(name, &name_length, &i, text, &text_length, &lv, &cnt, &st);
                r.text.assign(text, size_t(text_length > kVarTextMax132 ? kVarTextMax132 : text_length));
            } else {
                keppar(name, &name_length, &i, r.value, &lv, &cnt, &st);
            }
            if (st != 0) continue;  // undefined elements are left out
            if (chosen(var_record_label(r), r.name, level, all, from_current_level)) out.add(r);
        }
    }
}

// ---------------------------------------------------------------- reading

// Walks the records of a file whose first block is in the buffer. visit
// returns false to stop. Returns 1 when the walk ended normally, 0 after a
// damaged or unreadable block (reported).
template <class Visit>
int walk_records(const int *unit, const std::string &file_name, Visit visit) {
    int first = 1;
    int group = 0;
    for (;;) {
        const int head = first ? 1 : 0;
        const int kind = var_buffer_word(head);
        const int used = var_buffer_word(head + 1);
        const int more = var_buffer_word(head + 2);
        const int header = head + 3;
        const int g = var_kind_group(kind);
        if (g == 0 || used < header || used > kVarBlockWords || (more != 0 && more != 1)) {
            var_file_message(2, 16, file_name.c_str(), 1);
            return 0;
        }
        if (g < group) return 1;  // a kind of an earlier group ends the reading
        group = g;
        const int max_words = var_record_max_words(kind);
        int w = header;
        while (w < used && w + max_words < kVarBlockWords) {
            VarFileRecord r;
            r.kind = kind;
            // Each field must end within the used words of the block.
            auto fits = [&](int n) { return n >= 0 && w + n <= used; };
            if (!fits(1)) break;
            const int name_length = var_buffer_word(w++);
            if (name_length < 1 || name_length > kVarNameMax || !fits(name_length)) {
                var_file_message(2, 16, file_name.c_str(), 1);
                return 0;
            }
            const char *bytes = reinterpret_cast<const char *>(&var_file_buffer().words[w]);
            r.name.assign(bytes, size_t(name_length));
            for (char &c : r.name) c = char(std::toupper(static_cast<unsigned char>(c)));
            w += name_length;
            bool ok = true;
            if (kind >= 4) {
                ok = fits(1);
                if (ok) r.index = var_buffer_word(w++);
                ok = ok && r.index >= 1 && r.index <= kVarFileIndexMax;
            }
            if (ok && (kind == 1 || kind == 4)) {
                ok = fits(2);
                if (ok) r.value[0] = var_buffer_real(w, 2), w += 2;
            } else if (ok && (kind == 3 || kind == 6)) {
                ok = fits(6);
                for (int i = 0; ok && i < 3; ++i) r.value[i] = var_buffer_real(w, 2), w += 2;
            } else if (ok) {
                ok = fits(1);
                const int text_length = ok ? var_buffer_word(w++) : 0;
                ok = ok && text_length >= 0 && text_length <= kVarTextMax132 && fits(text_length);
                if (ok) {
                    const char *t = reinterpret_cast<const char *>(&var_file_buffer().words[w]);
                    r.text.assign(t, size_t(text_length));
                    w += text_length;
                }
            }
            if (!ok) {
                var_file_message(2, 16, file_name.c_str(), 1);
                return 0;
            }
            if (!visit(r)) return 1;
        }
        if (more != 1) return 1;
        first = 0;
        if (!var_read_block(unit)) {
            var_file_message(2, 16, file_name.c_str(), 1);
            return 0;
        }
    }
}

// The lookup shared by the three finders: in the current layout the first
// record of the wanted group whose label equals the name, in the fixed
// layout the slot of the name.
int find_record(const int *unit, const char *name, int length, int group, VarFileRecord *found) {
    kernel_flags().global_status = 1;
    std::string wanted(name ? name : "", size_t(length > 32 ? 32 : (length > 0 ? length : 0)));
    for (char &c : wanted) c = char(std::toupper(static_cast<unsigned char>(c)));
    const int mark = var_read_first_block(unit, "", 0);
    if (mark == 0) return 0;
    int hit = 0;
    if (mark != kVarFileMark) {
        hit = var_legacy_find(unit, wanted, group, found);
    } else {
        walk_records(unit, "", [&](const VarFileRecord &r) {
            if (var_kind_group(r.kind) != group || var_record_label(r) != wanted) return true;
            *found = r;
            hit = 1;
            return false;
        });
    }
    if (hit) kernel_flags().global_status = 0;
    return hit;
}

}  // namespace

extern "C" {

int var_file_write(const int *unit, int all, int from_current_level) {
    var_rewind_all();
    BlockWriter out;
    out.unit = unit;
    static const int order[6] = {kVarNum, kVarNumArray, kVarStr, kVarStrArray, kVarPnt, kVarPntArray};
    for (int kind : order) write_kind(out, kind, all, from_current_level);
    if (out.records > 0) out.flush(0);
    int status = 0;
    if (out.status) {
        mf_close(*unit, &status);
        return out.status;
    }
    mf_commit_close(unit, &status);
    return status;
}

void var_file_read(const int *unit, const char *file_name, int name_length, int all, int level_copy,
                   int collect) {
    const std::string name(file_name ? file_name : "", size_t(name_length > 0 ? name_length : 0));
    const int mark = var_read_first_block(unit, name.c_str(), int(name.size()));
    if (mark == 0) return;
    if (mark != kVarFileMark) {
        var_file_read_legacy(unit, name.c_str(), int(name.size()), all, level_copy);
        return;
    }
    walk_records(unit, name, [&](const VarFileRecord &r) {
        var_load_record(r, all, level_copy, collect);
        return true;
    });
}

void var_file_find_num(const int *unit, const char *name, int length, double *value) {
    VarFileRecord r;
    if (find_record(unit, name, length, 1, &r))
        *value = r.value[0];
}

void var_file_find_pnt(const int *unit, const char *name, int length, double point[3]) {
    VarFileRecord r;
    if (find_record(unit, name, length, 3, &r))
        for (int i = 0; i < 3; ++i) point[i] = r.value[i];
}

void var_file_find_str(const int *unit, const char *name, int length, char *text, int *text_length) {
    VarFileRecord r;
    if (find_record(unit, name, length, 2, &r)) {
        std::memcpy(text, r.text.data(), r.text.size());
        text[r.text.size()] = '\0';
        *text_length = int(r.text.size());
    }
}
}

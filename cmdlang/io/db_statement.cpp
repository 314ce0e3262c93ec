// The DB statement: joining continued lines in DbStatementBuffer, the
// control words and the connection text of "database".
#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/db_statement_state.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/io/io_units.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

DbStatementBuffer &db_statement_buffer() {
    static DbStatementBuffer state;
    return state;
}

namespace {

DbStatementBuffer &buffer() { return db_statement_buffer(); }

bool blank(char c) { return c == ' ' || c == '\t'; }

// A setting's value ("" when unset); *set tells whether it is set at all.
std::string setting(const char *name, int *set) {
    char *value = vel_getenv(name);
    *set = value != nullptr;
    std::string s = value ? value : "";
    std::free(value);
    return s;
}

}  // namespace

extern "C" {

void db_statement_line(const char *text) {
    DbStatementBuffer &b = buffer();
    std::string line = text ? text : "";
    int continued = 0;
    while (!line.empty() && blank(line.back())) line.pop_back();
    if (!line.empty() && line.back() == '\\') {
        line.pop_back();
        continued = 1;
    }
    if (b.continued) b.text += line;
    else b.text = line;
    b.continued = continued;
    if (int(b.text.size()) > kDbStatementMax) {
        // The joined text has no room; it is dropped whole so that no cut
        // statement reaches the database.
        vel_printf("(E) The database statement is longer than %d characters and is not run\n", kDbStatementMax);
        set_iferr(3);
        b.text.clear();
        b.continued = 0;
        return;
    }
    if (b.continued || b.text.empty()) return;
    size_t first = 0, last = b.text.size();
    while (first < last && blank(b.text[first])) ++first;
    while (last > first && blank(b.text[last - 1])) --last;
    const std::string statement = b.text.substr(first, last - first);
    if (statement.empty()) return;
    if (db_control_word(statement.c_str())) return;
    int length = int(statement.size()), status = 0;
    odbc_statement(statement.c_str(), &length, &status);
    if (status != 0) {
        kernel_flags().global_status = 1;
        set_iferr(3);
    }
}

int db_control_word(const char *text) {
    std::string copy(text, std::strlen(text) > 132 ? 132 : std::strlen(text));
    for (char &c : copy) c = char(std::tolower(static_cast<unsigned char>(c)));
    size_t p = 0;
    while (p < copy.size() && blank(copy[p])) ++p;
    size_t end = p;
    while (end < copy.size() && !blank(copy[end])) ++end;
    const std::string word = copy.substr(p, end - p);
    if (word == "initiate") {
        odbc_load_driver_manager();
    } else if (word == "terminate") {
        odbc_terminate();
    } else if (word == "database") {
        if (!db_connect_statement(copy.c_str() + end)) print_syntax_error_text(text, int(std::strlen(text)));
    } else {
        return 0;
    }
    return 1;
}

int db_connect_statement(const char *rest) {
    std::string r = rest ? rest : "";
    size_t p = 0;
    while (p < r.size() && blank(r[p])) ++p;
    if (p == r.size()) {
        odbc_connect("", "");
        return 1;
    }
    size_t end = p;
    while (end < r.size() && !blank(r[end])) ++end;
    std::string name = r.substr(p, end - p);
    std::string dsn;
    if (end < r.size()) {
        const std::string quoted = r.substr(end + 1);
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return 0;
        dsn = quoted.substr(1, quoted.size() - 2);
    }
    int set = 0;
    setting("PATCH3240", &set);
    if (!set) {
        char completed[kFileNameMax + 1] = {};
        efname(completed, name.c_str(), ".mdb");
        name = completed;
    }
    // The path is kept as written: on this system "/" separates folders
    // and a dot belongs to the name. The driver gets the host path that the
    // file layer would open, so that an existing file is found whatever the
    // case of its name.
    char path[kFullPathBuffer] = {};
    int path_length = 0;
    mf_full_path(name.c_str(), path, &path_length);
    std::string database = path_length > 0 ? std::string(path, size_t(path_length)) : name;
    const std::string extra = setting("SQL_CONNECT", &set);
    if (set && !extra.empty()) database += ";" + extra;
    odbc_connect(database.c_str(), dsn.c_str());
    return 1;
}


void db_statement_attach(void) {
    odbc_channel_attach();
    db_query_link_attach();
}
}

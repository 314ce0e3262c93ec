// Reading and checking tree definition lines.
#include "gwin/trees/tree_definitions.h"

#include <cstdio>
#include <cstdlib>

#include "gwin/startup/panel_settings.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"

namespace {

// The fields of a line: runs of commas are one separator.
std::vector<std::string> split_fields(const std::string &line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ',') ++i;
        if (i >= line.size()) break;
        const size_t end = line.find(',', i);
        out.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? line.size() : end;
    }
    return out;
}

std::string trimmed(const std::string &s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A file field: "-" is none; else completed with the default extension and
// path-expanded, cut to most characters.
std::string file_field(const std::string &value, const char *extension, size_t most) {
    const std::string v = trimmed(value);
    if (v.empty() || v == "-") return std::string();
    char name[kFileNameMax + 1];
    efname(name, v.c_str(), extension);
    char expanded[kFullPathBuffer];
    const char *path = envchar_expand_path(name, expanded);
    std::string out = path ? path : name;
    if (out.size() > most) out.resize(most);
    return out;
}

void report(const char *what, int line_number) {
    if (line_number >= 0) vel_printf("%s at line %d.\n", what, line_number);
    else vel_printf("%s\n", what);
}

}  // namespace

TreeLineFields tree_line_fields() {
    const PanelSettings &s = panel_settings();
    TreeLineFields f;
    f.menu = s.tree_right_click;
    f.icon = s.tree_icons;
    f.drag_drop = s.tree_drag_drop;
    f.uid = s.tree_uid;
    return f;
}

int parse_tree_line(const std::string &line, const TreeLineFields &fields, int line_number, TreeNodeRecord *node) {
    const std::vector<std::string> f = split_fields(line);
    if (f.size() < 4) {
        report("Error in creating the tree structure; possible wrong definition", line_number);
        return 0;
    }
    TreeNodeRecord n;
    n.number = std::atoi(f[0].c_str());
    n.parent = std::atoi(f[1].c_str());
    if (!f[2].empty() && f[2][0] != '-') n.label = f[2].substr(0, size_t(kTreeLabelMax));
    n.command = file_field(f[3], "", size_t(kTreeCommandMax));
    size_t next = 4;
    // Each optional field the settings switch on must be there, in order.
    struct Optional {
        int on;
        const char *missing;
    } const optional[] = {
        {fields.menu, "Error missing context menu in tree definition"},
        {fields.icon, "Error missing icon name in tree definition"},
        {fields.drag_drop, "Error missing drag 'n drop callback in tree definition"},
        {fields.uid, "Error missing node UID in tree definition"},
    };
    for (int k = 0; k < 4; ++k) {
        if (!optional[k].on) continue;
        if (next >= f.size()) {
            report(optional[k].missing, line_number);
            return 0;
        }
        const std::string &v = f[next++];
        switch (k) {
        case 0: n.menu = file_field(v, "", size_t(kTreeMenuMax)); break;
        case 1: n.icon = file_field(v, ".bmp", size_t(kTreeIconMax)); break;
        case 2: {
            const std::string file = file_field(v, ".cmd", size_t(kTreeDragDropMax) - 1);
            if (!file.empty()) n.drag_drop = "!" + file;
            break;
        }
        default: {
            const std::string uid = trimmed(v);
            if (!uid.empty() && uid[0] != '-') n.uid = uid.substr(0, size_t(kTreeUidMax));
        }
        }
    }
    *node = n;
    return 1;
}

void GUI_read_definition_lines(const std::string &file, std::vector<std::string> *lines, int block, int *growths,
                               int *status) {
    *status = 0;
    *growths = 0;
    lines->clear();
    std::FILE *f = std::fopen(velko::layer_host_path(file).c_str(), "rb");
    if (!f) {
        vel_printf("\n Error in opening %s\n", file.c_str());
        *status = -1;
        return;
    }
    lines->reserve(size_t(block));
    std::string line;
    bool any = false;
    int c;
    auto take = [&] {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.size() > size_t(kDefinitionLineMax)) line.resize(size_t(kDefinitionLineMax));
        if (lines->size() == lines->capacity()) {
            lines->reserve(lines->size() + size_t(block));
            ++*growths;
        }
        lines->push_back(line);
        line.clear();
        any = false;
    };
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') take();
        else if (line.size() <= size_t(kDefinitionLineMax)) line += char(c);  // the rest of a long line is dropped
    }
    if (any) take();
    std::fclose(f);
}

int GUI_parse_tree_lines(const std::vector<std::string> &lines, std::vector<TreeNodeRecord> *nodes) {
    const TreeLineFields fields = tree_line_fields();
    nodes->assign(lines.size(), TreeNodeRecord());
    for (size_t i = 0; i < lines.size(); ++i)
        if (!parse_tree_line(lines[i], fields, int(i), &(*nodes)[i])) {
            nodes->clear();
            return 0;
        }
    return 1;
}

std::string tree_file_name(const std::string &name) {
    char completed[kFileNameMax + 1];
    efname(completed, name.c_str(), ".dat");
    char expanded[kFullPathBuffer];
    const char *path = envchar_expand_path(completed, expanded);
    return path ? path : completed;
}

// Fuzz target: a tree definition file read and checked as a tree view loads
// it, with every optional field off and then on, and the nodes of a file
// that parses given to the tree control's bookkeeping and searched.
#include "fuzz/fuzz_program.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/trees/tree_definitions.h"
#include "gwin/trees/tree_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.dat", "");
    std::vector<std::string> lines;
    int growths = 0, status = 0;
    GUI_read_definition_lines(tree_file_name("fz"), &lines, kTreeLinesBlock, &growths, &status);
    for (int on = 0; on <= 1; ++on) {
        PanelSettings &s = panel_settings();
        s.tree_icons = s.tree_right_click = s.tree_drag_drop = s.tree_uid = on;
        std::vector<TreeNodeRecord> nodes;
        if (!GUI_parse_tree_lines(lines, &nodes)) continue;
        TreeModel tree;
        for (const TreeNodeRecord &n : nodes) tree.add(n);
        if (!lines.empty()) tree.find(kTreeByPath, lines[0], "/");
        if (!nodes.empty()) tree.remove(nodes[0].number);
    }
    return 0;
}

// Trees in the running program: a panel definition whose entry of kind 300
// names a tree definition file builds that tree view with its nodes on the
// headless panel shell that start-up installs, with the optional fields
// the start-up settings chose (none by default).
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_definition.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/panel_workers.h"
#include "gwin/startup/panel_settings.h"
#include "kernel/messages/output.h"

namespace {

TEST(TreePanel, ADefinitionEntryOfKind300BuildsItsTree) {
    start_program_in_test();
    const ScopedWorkingFolder cwd("velko-trees");
    ASSERT_FALSE(cwd.path().empty());
    auto *shell = dynamic_cast<HeadlessPanelShell *>(&gwin_panel_shell());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(panel_settings().tree_icons, 0);
    std::ofstream("parts.dat") << "5,0,Top,-\n6,5,Sub,-\n";
    std::ofstream("tree.tab") << "1,1,1,8,2,0,1,1,'Run':do run\n3,1,4,20,20,0,1,300,'parts':\n";
    PanelStatementValues v;
    v.panel = 2;
    v.kind = -3;
    v.unit = 10;
    v.columns = 40;
    v.rows = 30;
    v.title = "Parts";
    ASSERT_EQ(GUI_define_panel(v), 1);
    OutputCapture out;
    ASSERT_EQ(GUI_load_panel_definition(2, "tree", ""), 1);
    const WindowHandle w = GUI_get_button_window(2, 3);
    ASSERT_NE(w, kNoWindow);
    const TreeModel *tree = shell->tree(w);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->size(), 2);
    EXPECT_EQ(tree->find(kTreeByPath, "Top/Sub", "/"), 6);
    EXPECT_TRUE(out.lines().empty());
    GUI_delete_panel(2);
}

}  // namespace

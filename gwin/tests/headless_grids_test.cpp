// The text-only shell's grids read back as the windowed ones do: a row's
// and a column's cells joined by the cell separator, rows by the line
// separator.
#include <gtest/gtest.h>

#include "gwin/panels/headless_panels.h"

namespace {

TEST(HeadlessGrids, RowsColumnsAndTheWholeGridReadBackWithTheirSeparators) {
    HeadlessPanelShell shell;
    GridRequest r;
    r.id = 1;
    r.panel = 6;
    shell.create_grid(r);
    shell.grid_add_column(1, 1, "A", 1, 0, 0, 0);
    shell.grid_add_column(1, 2, "B", 1, 0, 0, 0);
    shell.grid_add_row(1, 1, "r1", 0, 0);
    shell.grid_add_row(1, 2, "r2", 0, 0);
    const char *cells[2][2] = {{"a", "b"}, {"c", "d"}};
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 2; ++column)
            shell.grid_set_cell(1, column, row, cells[row - 1][column - 1], {});
    EXPECT_EQ(shell.grid_cell(1, -1, -1, ',', ';'), "a,b;c,d");
    EXPECT_EQ(shell.grid_cell(1, -1, 2, ',', ';'), "c,d");
    EXPECT_EQ(shell.grid_cell(1, 2, -1, ',', ';'), "b,d");
    EXPECT_EQ(shell.grid_cell(1, 2, 1, ',', ';'), "b");
}

}  // namespace

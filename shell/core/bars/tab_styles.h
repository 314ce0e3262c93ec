// The look of a tab bar from its tab style number (PANEL ..., tabstyle=n):
// the style modulo 4 picks the family of tab drawing, the style divided by
// 4 the side the tabs sit on. A number outside 0..15 gives the plain
// family with the tabs at the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TabFamily { kFlat = 0, kRounded = 1, kNotebook = 2, kPlain = 3 };
enum class TabEdge { kTop, kBottom, kLeft, kRight };

struct TabStyleLook {
    TabFamily family = TabFamily::kPlain;
    TabEdge edge = TabEdge::kTop;
};

TabStyleLook tab_style_look(int style);

// A page's colours on a notebook-family tab (PANEL ..., col1=, col2=):
// light at the top of its tab, dark at the bottom, as 0xRRGGBB.
struct TabPageColours {
    bool given = false;
    uint32_t light = 0, dark = 0;
};
// The colours of a page from the statement's packed percentages (red,
// green, blue 0..100 from the high byte down; 0 when none were given).
TabPageColours tab_page_colours(unsigned packed_light, unsigned packed_dark);

// The style sheet a tab bar's tabs are drawn with in their family: flat
// tabs without frames, the chosen one underlined in the accent colour;
// rounded tabs with a shaded face; notebook tabs each shaded in its
// page's colours, in page order (a page without colours in the accent);
// nothing for the plain family, which keeps the desktop's own tabs. The
// first tab is the first_tab-th node of its row (nodes such as scroll
// arrows may come before it).
std::string tab_family_css(TabFamily family, uint32_t accent, const std::vector<TabPageColours> &pages,
                           int first_tab = 1);

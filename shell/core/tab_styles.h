// The look of a tab bar from its tab style number (PANEL ..., tabstyle=n):
// the style modulo 4 picks the family of tab drawing, the style divided by
// 4 the side the tabs sit on. A number outside 0..15 gives the plain
// family with the tabs at the top.
#pragma once

enum class TabFamily { kFlat = 0, kRounded = 1, kNotebook = 2, kPlain = 3 };
enum class TabEdge { kTop, kBottom, kLeft, kRight };

struct TabStyleLook {
    TabFamily family = TabFamily::kPlain;
    TabEdge edge = TabEdge::kTop;
};

TabStyleLook tab_style_look(int style);

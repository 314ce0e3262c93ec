#include "shell/core/tab_styles.h"

TabStyleLook tab_style_look(int style) {
    TabStyleLook look;
    if (style < 0 || style > 15) return look;
    look.family = TabFamily(style % 4);
    // Rows of four styles: top, left, bottom, right.
    static const TabEdge kEdges[4] = {TabEdge::kTop, TabEdge::kLeft, TabEdge::kBottom, TabEdge::kRight};
    look.edge = kEdges[style / 4];
    return look;
}

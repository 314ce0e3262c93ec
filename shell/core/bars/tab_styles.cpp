/*
 * Turns a tab style number into a drawing family and an edge, and writes the style sheet for that
 * family. The functions keep no state between calls: tab_family_css takes a family such as
 * tab_style_look yields and page colours in the form tab_page_colours makes from packed
 * percentages. The edge has no part in the sheet, so it has to be applied to the tab bar
 * separately.
 */
#include "shell/core/bars/tab_styles.h"

#include <algorithm>
#include <cstdio>

TabStyleLook tab_style_look(int style) {
    TabStyleLook look;
    if (style < 0 || style > 15) return look;
    // The cast relies on the TabFamily values being 0 to 3. Style 6 gives 6 % 4 = 2, the notebook
    // family, and 6 / 4 = 1, the left edge.
    look.family = TabFamily(style % 4);
    // Rows of four styles: top, left, bottom, right.
    static const TabEdge kEdges[4] = {TabEdge::kTop, TabEdge::kLeft, TabEdge::kBottom, TabEdge::kRight};
    // TabEdge lists bottom before left, so a plain cast of the quotient would swap those two; the
    // table keeps the order of the style numbers.
    look.edge = kEdges[style / 4];
    return look;
}

namespace {

// Each byte is capped at 100 and scaled to 0..255, with the added 50 rounding to the nearest
// value. 0x643200 (100, 50, 0 percent) becomes 0xFF8000.
uint32_t from_percentages(unsigned packed) {
    uint32_t rgb = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const unsigned percent = std::min(100u, (packed >> shift) & 0xFF);
        rgb = rgb << 8 | (percent * 255 + 50) / 100;
    }
    return rgb;
}

// The buffer fits exactly "#", six digits and the terminator; the mask keeps the number to six
// digits.
std::string hex(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(rgb & 0xFFFFFF));
    return text;
}

}  // namespace

TabPageColours tab_page_colours(unsigned packed_light, unsigned packed_dark) {
    TabPageColours c;
    if (packed_light == 0 && packed_dark == 0) return c;
    c.given = true;
    c.light = from_percentages(packed_light);
    // With only the light colour given, both ends of the gradient are the same and the tab is
    // evenly filled.
    c.dark = from_percentages(packed_dark == 0 ? packed_light : packed_dark);
    return c;
}

std::string tab_family_css(TabFamily family, uint32_t accent, const std::vector<TabPageColours> &pages,
                           int first_tab) {
    const std::string tab = "notebook > header > tabs > tab";
    switch (family) {
    case TabFamily::kFlat:
        return tab + " { background: none; border: none; box-shadow: none; border-radius: 0; padding: 3px 10px; }\n" +
               tab + ":checked { border-bottom: 3px solid " + hex(accent) + "; }\n";
    case TabFamily::kRounded:
        return tab + " { border: 1px solid #8C8C8C; border-radius: 7px 7px 0 0; padding: 3px 10px; "
                     "background-image: linear-gradient(to bottom, #FFFFFF, #D6D6D6); }\n" +
               tab + ":checked { background-image: linear-gradient(to bottom, #FFFFFF, " + hex(accent) + "); }\n";
    case TabFamily::kNotebook: {
        // This rule covers all tabs. The nth-child rules below are more specific and replace only
        // the background image, so border and padding still come from here.
        std::string css = tab + " { border: 1px solid #707070; border-radius: 4px 12px 0 0; padding: 3px 10px; "
                                "background-image: linear-gradient(to bottom, #FFFFFF, " + hex(accent) + "); }\n";
        // Pages count from 0 but nth-child from 1, so with first_tab 2 page 0 is addressed as node
        // 2.
        for (size_t k = 0; k < pages.size(); ++k)
            if (pages[k].given)
                css += tab + ":nth-child(" + std::to_string(int(k) + first_tab) + ") { background-image: linear-gradient(to bottom, " +
                       hex(pages[k].light) + ", " + hex(pages[k].dark) + "); }\n";
        return css;
    }
    case TabFamily::kPlain: break;
    }
    return std::string();
}

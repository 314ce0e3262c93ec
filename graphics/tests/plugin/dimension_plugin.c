/* A plug-in built only against the public header: its command DIMLAYOUTS
 * makes dimensions whose layout comes from their placement code and their
 * terminator codes (values the item lists do not carry), draws each and
 * prints the screen extent the program recorded while drawing it; an
 * angular dimension of three points on one line shows where the program
 * moved its third point. */
#include "velko_api.h"

/* A linear dimension from (100, 100) to (400, 100), or the angular one over
 * the upper half of the circle of radius 150 about (250, 100), with
 * terminators of size 10 and, when text is given, that text 20 high at
 * (250, 120) left-aligned; prints the extent under the name. */
static void dimension(const char *name, int angular, double placement, int code1, int code2, const char *text) {
    const double arrows[2] = {10, 10}, values[2] = {0, placement};
    const double linear[9] = {100, 100, 0, 400, 100, 0, 0, 0, 0}, arc[9] = {400, 100, 0, 250, 250, 0, 100, 100, 0};
    const double points4[12] = {0}, text_pos[3] = {250, 120, 0}, text_values[3] = {0, 20, 1};
    const int layer = 1, word = -1, pens[3] = {32770, 32770, 32771}, arrow_words[2] = {code1, code2};
    const int font = 0, text_flags = 0, anchor = 1, lines = text ? 1 : 0;
    int length = 0, flags = (angular ? 4 : 0) | (text ? 1 : 0), id = 0, error = 0, selector, slot = 5, capacity = 8;
    int extent[2] = {0, 0}, count = 0, kind = 0;
    while (text && text[length]) ++length;
    if (!adddim(&layer, arrows, values, angular ? arc : linear, points4, text_pos, text_values, &word, &flags, pens,
                arrow_words, &font, &text_flags, &anchor, &lines, &length, text ? text : "", &id, &error)) {
        vel_printf("%s: not made\n", name);
        return;
    }
    draw_item_by_id(id);
    selector = -id;
    if (!inq_attrib_ref(&selector, &slot, &capacity, extent, &count, &kind, &error) || count < 2) {
        vel_printf("%s: no extent\n", name);
        return;
    }
    vel_printf("%s: x %d..%d, y %d..%d\n", name, extent[0] >> 16, extent[1] >> 16, extent[0] & 0xFFFF,
               extent[1] & 0xFFFF);
}

/* An angular dimension whose three points lie on one line: the program
 * moves the third point 0.01 off the line (in the plane of the view) when
 * the dimension is made, so that an arc passes through them; prints the
 * stored third point and whether it was drawn (the box of an arc of that
 * radius reaches far beyond the window). */
static void collinear_points(void) {
    const double arrows[2] = {10, 10}, values[2] = {0, 0}, points3[9] = {400, 100, 0, 250, 100, 0, 100, 100, 0};
    const double points4[12] = {0}, text_pos[3] = {250, 120, 0}, text_values[3] = {0, 20, 1};
    const int layer = 1, word = -1, pens[3] = {32770, 32770, 32771}, arrow_words[2] = {1, 1};
    const int font = 0, text_flags = 0, anchor = 1, lines = 0, flags = 4;
    double got_arrows[2], got_values[2], got3[9], got4[12], got_text[3], got_text_values[3];
    int id = 0, error = 0, selector, got_word, got_flags, got_pens[3], got_arrow_words[2], got_font, got_text_flags;
    int got_layer, got_anchor, got_lines, got_lengths[4], got_chars[4], has_attributes;
    if (!adddim(&layer, arrows, values, points3, points4, text_pos, text_values, &word, &flags, pens, arrow_words,
                &font, &text_flags, &anchor, &lines, &lines, "", &id, &error)) {
        vel_printf("collinear arc: not made\n");
        return;
    }
    selector = -id;
    if (!inqdim(&selector, &got_layer, got_arrows, got_values, got3, got4, got_text, got_text_values, &got_word,
                &got_flags, got_pens, got_arrow_words, &got_font, &got_text_flags, &got_anchor, &got_lines,
                got_lengths, got_chars, &has_attributes, &error)) {
        vel_printf("collinear arc: not read back\n");
        return;
    }
    vel_printf("collinear arc: third point %.2f %.2f %.2f\n", got3[6], got3[7], got3[8]);
    vel_printf("collinear arc: %s\n", draw_item_by_id(id) ? "drawn" : "not drawn");
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "DIMLAYOUTS dimension_layouts 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

/* The start-up window shows about 0.727 pixels to the unit. A text beside
 * the line moves past that end (the extent then reaches 460 or 40), ends
 * drawn outside get strokes 20 long beyond them and no line or arc
 * between them (the outside arc's extent is only those strokes). */
void dimension_layouts(char *text) {
    (void)text;
    dimension("text over the line", 0, 0, 1, 1, "AB");
    dimension("text beyond the second end", 0, 512, 1, 1, "AB");
    dimension("text beyond the first end", 0, 256, 1, 1, "AB");
    dimension("arrowheads inside", 0, 0, 1, 1, 0);
    dimension("arrowheads outside", 0, 0, 3, 3, 0);
    dimension("arc with arrowheads", 1, 0, 1, 1, 0);
    dimension("arc with arrowheads outside", 1, 0, 3, 3, 0);
    collinear_points();
}

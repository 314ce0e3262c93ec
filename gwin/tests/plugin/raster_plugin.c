/* A plug-in built only against the public headers that reaches the graphics
 * windows' raster and font services from the running program: GRABBACK
 * grabs part of the window as 8 bits, shows it back elsewhere and grabs that
 * again; BMPSHOW shows the test BMP file; FONTS makes and describes the
 * graphics font and asks for the font dialog. Each prints what it saw. */
#include <stdlib.h>
#include <string.h>

#include "velko_api.h"
#include "velko_gwin.h"

void Cus_ct_load(int *count, char *list) {
    const char *rows = "GRABBACK grab_back 0 BMPSHOW bmp_show 0 FONTS fonts 0 ";
    strcpy(list, rows);
    *count = 3;
}

/* GRABBACK: 200 x 120 pixels at the lower left of the window, where the
 * transcript's line starts, shown back at (500, 100) with SRCCOPY on the
 * window and its off-screen picture; both
 * grabs compared by their colours. */
void grab_back(char *text) {
    int bits = 0, count = 0, bits2 = 0, count2 = 0, differ = 0, used = 0, i;
    unsigned short *map = NULL, *map2 = NULL;
    const int w = 200, h = 120;
    unsigned char *a = GIF2_grab_area(0, 0, 640, w, h, &bits, &count, &map);
    char seen[256] = {0};
    int part[6] = {w, h, 0, 0, w, h};
    unsigned char *b;
    (void)text;
    if (!a) {
        vel_printf("grab failed\n");
        return;
    }
    if (!GIF2_make_dib(a, part, bits, count, map, map + 256, map + 512)) vel_printf("make_dib failed\n");
    /* Shown as images are: on the window and on its off-screen picture. */
    GIF2_show_dib(0, 11, 500, 100, w, h, 0, 0);
    GIF2_show_dib(-2, 11, 500, 100, w, h, 0, 0);
    GIF2_delete_dib();
    b = GIF2_grab_area(0, 500, 100, w, h, &bits2, &count2, &map2);
    if (!b) {
        vel_printf("second grab failed\n");
        return;
    }
    for (i = 0; i < w * h; ++i) {
        const int j = a[i], k = b[i];
        if (map[j] != map2[k] || map[256 + j] != map2[256 + k] || map[512 + j] != map2[512 + k]) ++differ;
        if (!seen[j]) ++used;
        seen[j] = 1;
    }
    vel_printf("grab of %d bits, %d colours, %d used; shown back: %d pixels differ\n", bits, count, used, differ);
    free(a);
    free(b);
    free(map);
    free(map2);
}

/* BMPSHOW: the BMP file of the test data centred on (200, 200), and once
 * more entirely outside the area (0..10, 0..10) placed at (500, 500). */
void bmp_show(char *text) {
    const int area[4] = {0, 10, 0, 10};
    (void)text;
    vel_printf("shown %d, outside %d, missing %d\n", GIF_fileDisplay(0, "data/four_by_two.bmp", 200, 200, NULL),
               GIF_fileDisplay(0, "data/four_by_two.bmp", 500, 500, area),
               GIF_fileDisplay(0, "data/no_such_file.bmp", 200, 200, NULL));
}

/* FONTS: a bold 20-pixel font made current and described, the font dialog
 * asked for (there is none in the text-only mode, so the font stays). */
void fonts(char *text) {
    char face[64];
    int height = 0, bold = 0, italic = 0, underline = 0, w = 0, h = 0;
    (void)text;
    vel_printf("create %d\n", GIF2_create_font("DejaVu Sans", 20, 1, 0, 0));
    GIF2_font_info(face, &height, &bold, &italic, &underline);
    vel_printf("font %s %d bold %d\n", face, height, bold);
    GIF2_choose_font(&w, &h, 1);
    GIF2_font_info(face, &height, &bold, &italic, &underline);
    vel_printf("after the dialog %s %d bold %d\n", face, height, bold);
}

/* A plug-in that reads back what the program drew: ROWRUNS y x0 x1 grabs
 * one row of window pixels (window-layer pixels, y from the top) and
 * prints the runs of equal colour along it, each as a letter for its
 * colour (a for the first colour seen, b for the next ...) and its length,
 * so that a transcript sees dash lengths and hatch spacings. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "velko_api.h"
#include "velko_gwin.h"

void Cus_ct_load(int *count, char *list) {
    strcpy(list, "ROWRUNS row_runs 0 ");
    *count = 1;
}

void row_runs(char *text) {
    int y = 0, x0 = 0, x1 = 0, bits = 0, count = 0, i, n = 0, shown = 0, colours = 0;
    long seen[26];
    unsigned short *map = NULL;
    unsigned char *row;
    char line[512] = "";
    if (sscanf(text, "%d %d %d", &y, &x0, &x1) != 3 || x1 <= x0) {
        vel_printf("ROWRUNS y x0 x1\n");
        return;
    }
    row = GIF2_grab_area(0, x0, y, x1 - x0, 1, &bits, &count, &map);
    if (!row) {
        vel_printf("grab failed\n");
        return;
    }
    for (i = 0; i <= x1 - x0; ++i) {
        const int end = i == x1 - x0;
        if (!end && (i == 0 || row[i] == row[i - 1])) {
            ++n;
            continue;
        }
        {
            const int j = row[i - 1];
            const long rgb = (long)map[j] << 32 | (long)map[256 + j] << 16 | map[512 + j];
            int k = 0;
            char run[16];
            while (k < colours && seen[k] != rgb) ++k;
            if (k == colours && colours < 26) seen[colours++] = rgb;
            snprintf(run, sizeof run, "%s%c%d", shown ? " " : "", k < 26 ? 'a' + k : '?', n);
            if (strlen(line) + strlen(run) < sizeof line - 4) strcat(line, run);
            ++shown;
        }
        n = 1;
    }
    vel_printf("row %d: %s\n", y, line);
    free(row);
    free(map);
}

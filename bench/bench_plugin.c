/* A plug-in for the benchmarks: BENCHLINES n adds n line items through the
 * public interface, and BENCHCLOCK label prints the label and the seconds of
 * a monotonic clock, so that a script can time the statements between two
 * clock lines inside one run of the program. */
#define _POSIX_C_SOURCE 199309L
#include <stdlib.h>
#include <time.h>

#include "velko_api.h"

void Cus_ct_load(int *count, char *list) {
    const char *rows = "BENCHLINES bench_lines 0 BENCHCLOCK bench_clock 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 2;
}

/* BENCHLINES n: n lines on layer 1, each through its own point; prints how
 * many were refused (0 when all were added). */
void bench_lines(char *text) {
    long n = strtol(text, NULL, 10), i, refused = 0;
    int layer = 1, pen = 1;
    double direction[3] = {1, 0, 0};
    for (i = 0; i < n; ++i) {
        double point[3] = {(double)(i % 1000), (double)(i / 1000), 0};
        int id = 0, error = 0;
        addlin(&layer, &pen, 0, point, direction, &id, &error);
        if (error) ++refused;
    }
    vel_printf("BENCHLINES %ld refused %ld\n", n, refused);
}

/* BENCHCLOCK label: "CLOCK label wall-seconds cpu-seconds", the second the
 * processor time of the program so far (less disturbed by a busy machine). */
void bench_clock(char *text) {
    struct timespec wall, cpu;
    clock_gettime(CLOCK_MONOTONIC, &wall);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    while (*text == ' ') ++text;
    vel_printf("CLOCK %s %.6f %.6f\n", text, (double)wall.tv_sec + (double)wall.tv_nsec * 1e-9,
               (double)cpu.tv_sec + (double)cpu.tv_nsec * 1e-9);
}

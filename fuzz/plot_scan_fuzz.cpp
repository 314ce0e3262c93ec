// Fuzz target: the plotting utility's scan of a nominated plot file, with
// every record listed, in a folder of its own.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static std::string file;
    static char folder[] = "/tmp/plot_scan_fuzz_XXXXXX";
    if (file.empty()) {
        if (!mkdtemp(folder)) std::abort();
        std::atexit([] { rmdir(folder); });
        file = std::string(folder) + "/fz.plo";
        // The listing goes nowhere: only the reading is tried.
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    }
    FILE *out = std::fopen(file.c_str(), "wb");
    if (!out) std::abort();
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);
    plot_settings().message_level = 4;
    nominated_files_reset();
    nominated_files().count = 1;
    if (plot_words_open(file)) plot_file_scan();
    plot_words_close();
    unlink(file.c_str());
    return 0;
}

// Fuzz target: the plotting utility's scan of a nominated plot file, with
// every record listed. Each input is written into a folder of its own that
// goes again as soon as the input has been read, so no run leaves one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool quiet = false;
    if (!quiet) {
        quiet = true;
        // The listing goes nowhere: only the reading is tried.
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    }
    const char *temporary = std::getenv("TMPDIR");
    std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/plot_scan_fuzz_XXXXXX";
    if (!mkdtemp(&folder[0])) std::abort();
    const std::string file = folder + "/fz.plo";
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
    rmdir(folder.c_str());
    return 0;
}

// Compiles the text sources of the numbered messages into the message file.
// Usage: velko-msgc OUTPUT SOURCE...
// A message number given in two sources is an error.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "kernel/messages/message_catalog.h"

// Reads and parses the sources in argument order, gathering their entries in one list, and opens
// the output only after the last source has passed, so a bad source leaves an existing output file
// untouched.
int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velko-msgc OUTPUT SOURCE...\n");
        return 2;
    }
    std::vector<velko::MessageSourceEntry> entries;
    // Keyed by group and number together, so 3 7 and 4 7 can coexist; it outlives the loop to
    // catch repeats across sources as well as within one.
    std::set<std::pair<int, int>> seen;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "velko-msgc: cannot read %s\n", argv[i]);
            return 1;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        std::string error;
        auto part = velko::parse_message_source(ss.str(), &error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
            return 1;
        }
        for (const auto &e : part) {
            if (!seen.insert({e.group, e.number}).second) {
                std::fprintf(stderr, "%s: message %d %d is defined twice\n", argv[i], e.group, e.number);
                return 1;
            }
            entries.push_back(e);
        }
    }
    auto bytes = velko::build_message_file(entries);
    // Binary mode matters here: in text mode Windows would write a byte 10 as 13 10 and shift all
    // that follows.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return out.good() ? 0 : 1;
}

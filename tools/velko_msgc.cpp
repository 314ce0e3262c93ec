// Compiles the text source of the numbered messages into the message file.
// Usage: velko-msgc SOURCE OUTPUT
#include <cstdio>
#include <fstream>
#include <sstream>

#include "kernel/message_catalog.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velko-msgc SOURCE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "velko-msgc: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto entries = velko::parse_message_source(ss.str(), &error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s:%s\n", argv[1], error.c_str());
        return 1;
    }
    auto bytes = velko::build_message_file(entries);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return out.good() ? 0 : 1;
}

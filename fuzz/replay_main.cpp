// Replays fuzz inputs through a target in the normal build: every file
// named, and every file of every folder named, in name order. Each input
// must end within the time bound; the run fails on the first that does
// not, naming it. The sanitizer build reports any fault on the way.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// Generous beside the second an input may take: sanitizer builds and a busy
// machine are slower.
constexpr double kBoundSeconds = 10.0;

std::vector<std::string> inputs_of(int argc, char **argv) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (int k = 1; k < argc; ++k) {
        // Absolute: the program may change its working folder.
        const fs::path path = fs::absolute(argv[k]);
        if (fs::is_directory(path)) {
            std::vector<std::string> here;
            for (const auto &entry : fs::directory_iterator(path))
                if (entry.is_regular_file()) here.push_back(entry.path().string());
            std::sort(here.begin(), here.end());
            files.insert(files.end(), here.begin(), here.end());
        } else if (fs::is_regular_file(path)) {
            files.push_back(path.string());
        }
    }
    return files;
}

}  // namespace

int main(int argc, char **argv) {
    const std::vector<std::string> files = inputs_of(argc, argv);
    for (const std::string &name : files) {
        std::ifstream in(name, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replaying %s\n", name.c_str());
        const auto begin = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (took > kBoundSeconds) {
            std::fprintf(stderr, "%s took %.1f s\n", name.c_str(), took);
            return 1;
        }
    }
    std::fprintf(stderr, "%zu inputs replayed\n", files.size());
    return files.empty() ? 1 : 0;
}

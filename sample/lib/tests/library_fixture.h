// The state every test of the library starts from and leaves behind: no
// model, an empty point table and name lists, the cache off, the message
// file of the build, and a scratch folder of its own for files (short, so
// that names stay below the library's 80 characters).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "kernel/messages/messages.h"
#include "model/store/item_record.h"
#include "model/store/model_memory.h"
#include "sample/lib/velkomodel.h"

class LibraryTest : public ::testing::Test {
public:
    // A name in the scratch folder, in a buffer with room for completion.
    struct Name {
        char text[132] = {};
        int length = 0;
    };

protected:
    void SetUp() override {
        int status = 0;
        message_file_reopen(VELKO_MSG_FILE, &status);
        char pattern[] = "/tmp/vlibXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        lib_model_release();
    }
    void TearDown() override {
        lib_model_release();
        lib_points_clear();
        lib_names_clear();
        lib_cache_set_capacity(0);
        lib_cache_set_size_limit(0);
        lib_cache_init();
        lib_cache_disable();
        model_clear_out_of_memory();
        std::string command = "rm -rf " + folder_;
        (void)std::system(command.c_str());
    }
    Name name(const std::string &base) const {
        Name n;
        std::string full = folder_ + "/" + base;
        std::memcpy(n.text, full.c_str(), full.size());
        n.length = int(full.size());
        return n;
    }
    std::string path(const std::string &base) const { return folder_ + "/" + base; }
    static std::string file_bytes(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }
    std::string folder_;
};

// The model velko-sample builds: a vector series, an arc, a face with a
// hole and an annotation; their ids in ids[4].
inline void build_sample_model(int ids[4]) {
    const double series[6] = {200, 0, 0, 200, 100, 0};
    int word = 0;
    const int series_pens[2] = {0, lib_pen_pack(&word, 43, 4, 0)};
    ASSERT_EQ(lib_add_vector(3, 3, 2, series, series_pens, 1, &ids[0]), 1);
    const double centre[3] = {100, 0, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    ASSERT_EQ(lib_add_arc(11, 15, centre, start, normal, 35.5, lib_deg_to_rad(90), lib_pen_pack(&word, 135, 0, 0),
                          &ids[1]),
              1);
    const double outline[27] = {0, 0, 0,  100, 0,  0, 80,  20, 0, 20,  20,  0, 50, 80,
                                0, 80, 20, 0,  100, 0, 0,  100, 100, 0, 0,  100, 0};
    const int pens[9] = {1, -1, 1, lib_pen_pack(&word, 32, 2, 0), 1, -1, 1, 1, 1};
    const int display[2] = {198, 32};
    ASSERT_EQ(lib_add_surface(1, normal, 5, 9, outline, pens, 2, 0, display, &ids[2]), 1);
    const double position[3] = {0, 200, 0};
    const int lengths[1] = {5};
    ASSERT_EQ(lib_add_annotation(15, 5, position, 0.0, 20.0, 1.0, 2, 2, 0, 2, 0, 1, lengths, "Prova", &ids[3]), 1);
}

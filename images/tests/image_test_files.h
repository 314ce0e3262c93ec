// Helpers of the image library's tests: a private folder, its files, the
// records compared pixel for pixel, and python3 with PIL for files written
// and read by another program.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "images/image_record.h"

class ImageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velko-images-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const std::string &name) const { return dir_ + "/" + name; }
    void write(const std::string &name, const std::string &bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string &name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs python3 with PIL on the script (the folder is its working
    // folder); its standard output. False when PIL is not there.
    static bool have_pil() { return std::system("/usr/bin/python3 -c 'import PIL' 2>/dev/null") == 0; }
    std::string python(const std::string &script) const {
        write("script.py", script);
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 script.py 2>&1";
        std::string out;
        if (FILE *p = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            pclose(p);
        }
        return out;
    }
    std::string dir_;
};

// Every pixel of the record as 0x00RRGGBB, rows from the top, as text.
inline std::string image_pixels_text(const ImageRecord *image) {
    std::string out;
    char word[16];
    for (unsigned y = 0; y < image->height; ++y)
        for (unsigned x = 0; x < image->width; ++x) {
            std::snprintf(word, sizeof word, "%06x ", unsigned(image_pixel_rgb(image, x, y)));
            out += word;
        }
    return out;
}

// Frees the record at the end of a scope.
struct ImageHolder {
    ImageRecord *image;
    explicit ImageHolder(ImageRecord *i = nullptr) : image(i) {}
    ~ImageHolder() { image_free(image); }
    ImageHolder(const ImageHolder &) = delete;
    ImageHolder &operator=(const ImageHolder &) = delete;
    ImageRecord *operator->() const { return image; }
    ImageRecord *get() const { return image; }
    void reset(ImageRecord *i) {
        image_free(image);
        image = i;
    }
};

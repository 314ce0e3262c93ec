// PICTURE's files as another program reads them: velko-occ -alpha draws a
// line, writes the page as BMP, TIFF and JPEG, and PIL (python3) opens
// each at the size PIXEL gives for the page, with the line where it was
// drawn and the same pixels in the lossless files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/velko_picture_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir_ = t;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    static bool have_pil() { return std::system("/usr/bin/python3 -c 'import PIL' 2>/dev/null") == 0; }
    std::string read(const std::string &name) const {
        std::ifstream in(dir_ + "/" + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string &name, const std::string &text) const { std::ofstream(dir_ + "/" + name) << text; }
    std::string run(const std::string &command) const {
        std::string out;
        if (FILE *p = popen(("cd '" + dir_ + "' && " + command + " 2>&1").c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            pclose(p);
        }
        return out;
    }
    std::string dir_;
};

// PIL's view of the three files: size against the page's PIXEL extent,
// whether the lit pixels run as the line does (from the lower left of
// their extent to its upper right), and how far the files differ.
const char kLook[] =
    "import sys\n"
    "from PIL import Image\n"
    "w, h = int(sys.argv[1]) + 1, int(sys.argv[2]) + 1\n"
    "ims = {n: Image.open('p.' + n).convert('RGB') for n in ('bmp', 'tif', 'jpg')}\n"
    "x0, y0, x1, y1 = ims['bmp'].point(lambda v: 255 if v > 80 else 0).getbbox()\n"
    "for n, im in ims.items():\n"
    "    def lit(x, y):\n"
    "        return any(sum(im.getpixel((min(w - 1, max(0, x + d)), min(h - 1, max(0, y + e))))) > 200\n"
    "                   for d in (-2, -1, 0, 1, 2) for e in (-2, -1, 0, 1, 2))\n"
    "    on = sum(lit(x0 + k * (x1 - 1 - x0) // 20, (y1 - 1) - k * (y1 - 1 - y0) // 20) for k in range(21))\n"
    "    across = sum(lit(x0 + k * (x1 - 1 - x0) // 20, y0 + k * (y1 - 1 - y0) // 20) for k in range(21) if k != 10)\n"
    "    print(n, im.size == (w, h), 'on the line', on, 'on the other diagonal', across)\n"
    "same = list(ims['bmp'].getdata()) == list(ims['tif'].getdata())\n"
    "mean = sum(abs(a - b) for p, q in zip(ims['bmp'].getdata(), ims['jpg'].getdata()) for a, b in zip(p, q))\n"
    "print('line long', x1 - x0 > w // 2, 'bmp and tif the same', same, 'jpg close', mean / (3 * w * h) < 2)\n";

TEST_F(PictureFiles, PilOpensEachFileAtThePagesSizeWithTheLineWhereItWasDrawn) {
    if (!have_pil()) GTEST_SKIP() << "python3 has no PIL";
    write("velko.ini", "[config]\n");
    write("draw.cmd",
          "NUMERICS W, H\nPIXEL W, H\nTELL W, H\nLINES;(0,0,0),(400,300,0);;\nFIT\n"
          "PICTURE p.bmp\nPICTURE p.tif\nPICTURE p.jpg\nEND\n");
    const std::string said = run("VELKO_HOME=. '" VELKO_BIN_DIR "/velko-occ' -alpha < draw.cmd");
    int w = 0, h = 0;
    ASSERT_EQ(std::sscanf(said.c_str(), "%d %d", &w, &h), 2) << said;
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);
    EXPECT_NE(said.find("\nPicture written to file p.bmp\nPicture written to file p.tif\n"
                        "Picture written to file p.jpg\n"),
              std::string::npos)
        << said;
    write("look.py", kLook);
    EXPECT_EQ(run("/usr/bin/python3 look.py " + std::to_string(w) + " " + std::to_string(h)),
              "bmp True on the line 21 on the other diagonal 0\n"
              "tif True on the line 21 on the other diagonal 0\n"
              "jpg True on the line 21 on the other diagonal 0\n"
              "line long True bmp and tif the same True jpg close True\n");
}

}  // namespace

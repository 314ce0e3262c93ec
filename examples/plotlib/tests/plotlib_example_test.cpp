// The HP-GL/2 library example: two copies run at once in one folder both
// write whole, equal files; the file holds the star filled band by band,
// the rectangle, the wedge and the ellipse as their instructions; hp2xx
// (when installed) draws the star's middle dark and its surroundings light.
#include <gtest/gtest.h>

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plotutil/tests/drivers/hpgl2/hpgl2_polygons.h"

extern char **environ;

namespace {

std::vector<std::string> entries(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PlotlibExample : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velko-plotlib-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        work_ = dir_ + "/work";
        temp_ = dir_ + "/tmp";
        ASSERT_EQ(mkdir(work_.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    // Starts the program in the work folder, its scratch files going to
    // the private temporary folder.
    pid_t start(const char *program, std::vector<std::string> args) {
        args.insert(args.begin(), program);
        std::vector<char *> argv;
        for (auto &a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env_text = {"TMPDIR=" + temp_};
        for (char **e = environ; *e; ++e)
            if (std::string(*e).rfind("TMPDIR=", 0) != 0) env_text.push_back(*e);
        std::vector<char *> env;
        for (auto &e : env_text) env.push_back(e.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, work_.c_str());
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program, &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        return failed ? -1 : pid;
    }
    static int finish(pid_t pid) {
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string dir_, work_, temp_;
};

// Plotter units of a point in centimetres.
constexpr double kUnits = 400;

TEST_F(PlotlibExample, TwoCopiesAtOnceWriteTheDrawing) {
    const pid_t a = start(VELKO_PLOTLIB_EXAMPLE, {"a.plt"}), b = start(VELKO_PLOTLIB_EXAMPLE, {"b.plt"});
    ASSERT_EQ(finish(a), 0);
    ASSERT_EQ(finish(b), 0);
    EXPECT_EQ(entries(work_), (std::vector<std::string>{"a.plt", "b.plt"})) << "no scratch file in the folder";
    EXPECT_TRUE(entries(temp_).empty()) << "the scratch folders are removed";
    const std::string out = slurp(work_ + "/a.plt");
    ASSERT_GT(out.size(), 10000u);
    EXPECT_EQ(slurp(work_ + "/b.plt"), out) << "neither copy disturbed the other";
    EXPECT_EQ(out.substr(out.size() - 8), "PUSP0PG;") << "the page ends";

    const Hpgl2Reading r = hpgl2_read(out);
    ASSERT_GT(r.polygons.size(), 20u) << "the star band by band";
    for (const Hpgl2Polygon &p : r.polygons) {
        EXPECT_TRUE(p.filled);
        size_t points = 0;
        for (const auto &ring : p.rings) points += ring.size();
        EXPECT_LE(points, 512u) << "every definition fits the device's buffer";
    }
    // The middle of the star is wound round three times (filled by the
    // odd-even rule), its tips once; between the tips and off it, nothing.
    const double c = 12 * kUnits, R = 10 * kUnits, a225 = M_PI / 8;
    EXPECT_TRUE(hpgl2_filled_at(r, c + 0.5, c + 0.5));
    EXPECT_TRUE(hpgl2_filled_at(r, c + 0.8 * R, c + 0.5));
    EXPECT_FALSE(hpgl2_filled_at(r, c + 0.9 * R * std::cos(a225), c + 0.9 * R * std::sin(a225)));
    EXPECT_FALSE(hpgl2_filled_at(r, 1 * kUnits, 1 * kUnits));

    const std::vector<std::string> &in = r.instructions;
    auto has = [&](const std::string &instruction) { return std::find(in.begin(), in.end(), instruction) != in.end(); };
    EXPECT_TRUE(has("RA12800,2800")) << "the rectangle's opposite corner";
    EXPECT_TRUE(has("WG1600,30,270")) << "the wedge: radius, start, sweep";
    // The ellipse: one definition of its 145 or so points, filled and edged.
    const Hpgl2Polygon &ellipse = r.polygons.back();
    ASSERT_EQ(ellipse.rings.size(), 1u);
    EXPECT_GE(ellipse.rings[0].size(), 144u);
    const size_t edge = size_t(std::find(in.rbegin(), in.rend(), "EP") - in.rbegin());
    ASSERT_LT(edge, in.size());
    EXPECT_EQ(std::vector<std::string>(in.end() - long(edge) - 4, in.end() - long(edge)),
              (std::vector<std::string>{"PM2", "PU", "FP", "EP"}));
    EXPECT_TRUE(hpgl2_covers(ellipse, 28 * kUnits, 23 * kUnits)) << "round the ellipse's centre";
}

// hp2xx's rendering: the star's middle and a tip dark, the space between
// two tips and beside the star light. (hp2xx takes the move that starts a
// subpolygon as an edge, so it adds thin lines along some band borders;
// the points looked at lie away from them.)
TEST_F(PlotlibExample, Hp2xxDrawsTheStarFilled) {
    const std::string hp2xx = VELKO_HP2XX;
    if (hp2xx.empty() || hp2xx.find("NOTFOUND") != std::string::npos) GTEST_SKIP() << "hp2xx is not installed";
    ASSERT_EQ(finish(start(VELKO_PLOTLIB_EXAMPLE, {"star.plt", "200"})), 0);
    ASSERT_EQ(finish(start(hp2xx.c_str(), {"-q", "-m", "pbm", "-d", "75", "-s", work_ + "/hp2xx.swp", "-f",
                                           work_ + "/star.pbm", work_ + "/star.plt"})),
              0);
    // The portable bitmap: "P4", width, height, then rows of bits, 1 black.
    const std::string pbm = slurp(work_ + "/star.pbm");
    std::istringstream head(pbm);
    std::string magic;
    int width = 0, height = 0;
    head >> magic >> width >> height;
    ASSERT_EQ(magic, "P4");
    ASSERT_GT(width, 100);
    const size_t bits = size_t(head.tellg()) + 1, row = size_t(width + 7) / 8;
    ASSERT_EQ(pbm.size(), bits + row * size_t(height));
    auto black = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < width && py < height &&
               (static_cast<unsigned char>(pbm[bits + size_t(py) * row + size_t(px) / 8]) >> (7 - px % 8) & 1);
    };
    // The drawing runs from 2 cm (the star's left tip) to 32 cm (the
    // rectangle's right side); its lowest points lie at 2 cm.
    int left = width, right = -1, bottom = -1;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (black(px, py)) left = std::min(left, px), right = std::max(right, px), bottom = std::max(bottom, py);
    ASSERT_GT(right - left, 100);
    const double scale = double(right - left) / 30.0;  // pixels per centimetre
    auto dark = [&](double x_cm, double y_cm) {
        const int px = int(std::lround(left + (x_cm - 2) * scale)), py = int(std::lround(bottom - (y_cm - 2) * scale));
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) n += black(px + dx, py + dy);
        return n;
    };
    const double a = M_PI / 8;
    EXPECT_EQ(dark(12, 12), 9) << "the middle";
    EXPECT_EQ(dark(12 + 8, 12), 9) << "the right tip";
    EXPECT_EQ(dark(12 + 9 * std::cos(a), 12 + 9 * std::sin(a)), 0) << "between two tips";
    EXPECT_EQ(dark(23.5, 12), 0) << "beside the star";
}

}  // namespace

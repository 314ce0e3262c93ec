// The running program in a folder of its own: typed lines in, printed
// lines out, and the solid files it wrote read back through the modeller.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "modeller/brep_check.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/containment/brep_loop_walk.h"
#include "modeller/explore/solid_measure.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

using Bytes = std::string;

class SolidProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/velko-solids-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string &name) const { return dir_ + "/" + name; }
    Bytes bytes(const std::string &name) const {
        std::ifstream f(path(name), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool exists(const std::string &name) const { return std::filesystem::exists(path(name)); }

    // Runs the typed lines through velko-occ -alpha in the test's folder;
    // what it printed.
    std::string run(const std::string &input) {
        {
            std::ofstream in(path("typed.txt"), std::ios::binary);
            in << input;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(126);
            setenv("VELKO_HOME", dir_.c_str(), 1);
            const int in = open("typed.txt", O_RDONLY);
            const int out = open("printed.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
            execl(VELKO_PROGRAM, "velko-occ", "-alpha", static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << input;
        return bytes("printed.txt");
    }

    // The counts of a solid file's solid (brep_check passing is expected).
    BrepCounts counts_of(const std::string &name) {
        BrepCounts counts;
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        if (id == 0) return counts;
        UfoInstance *inst = nullptr;
        if (ufo_find_instance(id, &inst) && inst) {
            std::string report;
            EXPECT_EQ(brep_check(inst->def, &counts, &report), 1) << report;
        }
        ufo_kill(id);
        return counts;
    }

    // The faces of a solid file whose stored plane normal does not point
    // the way their outer boundary turns (out of the solid), or -1 when
    // the file cannot be read.
    int faces_facing_in(const std::string &name) {
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        UfoInstance *inst = nullptr;
        if (id == 0 || !ufo_find_instance(id, &inst) || !inst) return -1;
        int wrong = 0;
        brep_for_each_live<BrepFace>(inst->def, [&](BrepFace &f) {
            const BrepLoop *l = brep_find_loop(inst->def, f.first_loop);
            const double *stored = f.normal > 0 ? brep_point(inst->def, f.normal) : nullptr;
            double n[3] = {0, 0, 0};
            if (l && stored)
                brep_walk_loop_sides(inst->def, l, [&](const double *a, const double *b) {
                    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
                    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
                    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
                    return true;
                });
            const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (!stored || len == 0.0 || (n[0] * stored[0] + n[1] * stored[1] + n[2] * stored[2]) / len < 0.999)
                ++wrong;
        });
        ufo_kill(id);
        return wrong;
    }

    // The shells of a solid file, read back through the modeller.
    int shells_of(const std::string &name) {
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        if (id == 0) return -1;
        UfoInstance *inst = nullptr;
        int shells = -1;
        if (ufo_find_instance(id, &inst) && inst) {
            BrepCounts counts;
            std::string report;
            EXPECT_EQ(brep_check(inst->def, &counts, &report), 1) << report;
            shells = counts.shells;
        }
        ufo_kill(id);
        return shells;
    }

    // The volume of a solid file's solid, read back through the modeller.
    double volume_of(const std::string &name) {
        const int32_t id = ufo_file_read(path(name).c_str(), 0);
        if (id == 0) return -1.0;
        const double scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origin[3] = {0, 0, 0};
        MeasureFlags flags;
        flags.volume = 1;
        MassSums sums;
        const int done = ufo_measure_solid(id, scale, axes, origin, 1.0, flags, &sums);
        ufo_kill(id);
        return done ? sums.volume3 / 3.0 : -1.0;
    }

    std::string dir_;
};

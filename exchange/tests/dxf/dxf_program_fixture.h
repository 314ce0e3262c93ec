// The DXF import as a user reaches it: drawings written by ezdxf (python3)
// or dxflib in a scratch folder, read by IMPORT in velko-occ -alpha, the
// model looked at through its item list (M2ASCII).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>


// One item of the list: its type, the values of its header and body in
// their order (integers and reals alike), its points.
struct ListedItem {
    int type = 0;
    std::vector<double> values;
};

// A scratch folder with velko-occ -alpha run in it on typed lines, for the
// DXF import and export tests.
class DxfProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/velko_dxf_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir_ = t;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    static bool have_ezdxf() { return std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") == 0; }

    std::string read(const std::string &name) const {
        std::ifstream in(dir_ + "/" + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string &name, const std::string &text) const { std::ofstream(dir_ + "/" + name) << text; }
    std::string run_program(const std::string &lines) const {
        write("input.cmd", lines);
        write("velko.ini", "[config]\n");
        const std::string command = "cd '" + dir_ + "' && VELKO_HOME='" + dir_ +
                                    "' '" VELKO_BIN_DIR "/velko-occ' -alpha < input.cmd > out.txt 2> err.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read("out.txt");
    }
    std::string dir_;
};

class DxfImportProgram : public DxfProgramFolder {
protected:
    void python(const std::string &script) const {
        write("make.py", script);
        const std::string command = "cd '" + dir_ + "' && /usr/bin/python3 make.py";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // The items of an item list the program wrote: each is its type ("I3"),
    // "H", the numbers of its "I" and "R" lines, and "H"; attribute lines
    // ("X") and the list's frame ("E", "S") come between items.
    std::vector<ListedItem> items(const std::string &name) const {
        std::vector<ListedItem> list;
        std::istringstream in(read(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        for (size_t k = 0; k + 1 < lines.size(); ++k) {
            if (lines[k].empty() || lines[k][0] != 'I' || lines[k + 1] != "H") continue;
            ListedItem item;
            item.type = std::atoi(lines[k].c_str() + 1);
            for (k += 2; k < lines.size() && lines[k] != "H"; ++k)
                if (!lines[k].empty() && (lines[k][0] == 'I' || lines[k][0] == 'R'))
                    item.values.push_back(std::strtod(lines[k].c_str() + 1, nullptr));
            list.push_back(item);
        }
        return list;
    }
    static std::map<int, int> by_type(const std::vector<ListedItem> &list) {
        std::map<int, int> counts;
        for (const ListedItem &i : list) ++counts[i.type];
        return counts;
    }
};

// The user guide cannot drift from the program: every page of docs/ has
// its heading and help line, every typed example (a ```transcript block)
// is followed by the ```output block velko-occ -alpha prints for it, line
// for line, every plotting session (a ```vanto block, or ```vanto FAMILY
// for another driver family) by the ```output block vanto-console prints
// for it from its first prompt, and HELP finds
// each page by its name and by every help word it lists.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string read_file(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The typed lines run through velko-occ -alpha in a fresh folder that is
// both the working folder and VELKO_HOME; what it printed.
std::string run_program(const std::string &typed) {
    char templ[] = "/tmp/velko-guide-XXXXXX";
    if (!mkdtemp(templ)) return "(mkdtemp failed)";
    const std::string dir = templ;
    std::ofstream(dir + "/typed.txt", std::ios::binary) << typed;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("VELKO_HOME", dir.c_str(), 1);
        const int in = open("typed.txt", O_RDONLY);
        const int out = open("printed.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        execl(VELKO_PROGRAM, "velko-occ", "-alpha", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::string printed = read_file(dir + "/printed.txt");
    std::filesystem::remove_all(dir);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) printed += "(exit status " + std::to_string(status) + ")\n";
    return printed;
}

// The typed lines run through vanto-console in a fresh folder holding a
// settings file that names a plotter of the family ("hpgl2" unless the
// fence names "hpgl", "daro" or "duz") writing to files; what it printed
// from its first prompt on (the banner before it names the build).
std::string run_vanto(const std::string &typed, const std::string &family) {
    char templ[] = "/tmp/velko-guide-XXXXXX";
    if (!mkdtemp(templ)) return "(mkdtemp failed)";
    const std::string dir = templ;
    std::string driver, entry = "*DESIGNJET\nCLA=PLO MOD=7600 VER=A TYP=HP\n";
    if (family == "hpgl") {
        driver = "PLOT_DRIVER=HPGL\n";
        entry = "*PENPLOT\nCLA=PLO MOD=7585B VER=A TYP=HP\nPLOTOPTIONS: STEPS=400 HANDSHAKE=NONE\n";
    } else if (family == "daro") {
        driver = "PLOT_DRIVER=DARO\n";
        entry = "*DAROPLOT\nCLA=PLO MOD=1043A VER=A TYP=CALCOMP\nPLOTOPTIONS: STEPS=800\n";
    } else if (family == "duz") {
        driver = "PLOT_DRIVER=DUZ\n";
        entry = "*DUZPLOT\nCLA=PLO MOD=1234 VER=A TYP=OCE\nPLOTOPTIONS: STEPS=100\n";
    }
    std::ofstream(dir + "/typed.txt", std::ios::binary) << typed;
    std::ofstream(dir + "/velko.ini", std::ios::binary) << "[plotting]\ndriverconfigfile=plot.dcf\n" << driver;
    std::ofstream(dir + "/plot.dcf", std::ios::binary) << entry;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("VELKO_HOME", dir.c_str(), 1);
        const int in = open("typed.txt", O_RDONLY);
        const int out = open("printed.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        execl(VELKO_VANTO_CONSOLE, "vanto-console", "-ini=velko.ini", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::string printed = read_file(dir + "/printed.txt");
    std::filesystem::remove_all(dir);
    const size_t prompt = printed.compare(0, 5, "Plot>") == 0 ? 0 : printed.find("\nPlot>");
    printed = prompt == std::string::npos ? printed : printed.substr(prompt == 0 ? 0 : prompt + 1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) printed += "(exit status " + std::to_string(status) + ")\n";
    return printed;
}

struct Fence {
    std::string info;
    std::vector<std::string> lines;
    size_t line_number = 0;  // of the opening fence, from 1
};

std::vector<Fence> fences_of(const std::vector<std::string> &page) {
    std::vector<Fence> fences;
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i].compare(0, 3, "```") != 0) continue;
        Fence f;
        f.info = page[i].substr(3);
        f.line_number = i + 1;
        for (++i; i < page.size() && page[i].compare(0, 3, "```") != 0; ++i) f.lines.push_back(page[i]);
        fences.push_back(f);
    }
    return fences;
}

// The help words of the second line "<!-- help: a b c -->".
std::vector<std::string> help_words(const std::string &line) {
    std::vector<std::string> words;
    const size_t start = line.find("help:");
    const size_t end = line.rfind("-->");
    if (line.compare(0, 4, "<!--") != 0 || start == std::string::npos || end == std::string::npos) return words;
    std::istringstream in(line.substr(start + 5, end - start - 5));
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(UserGuide, ExamplesPrintWhatThePagesSayAndHelpFindsEveryPage) {
    std::vector<std::filesystem::path> pages;
    for (const auto &e : std::filesystem::directory_iterator(VELKO_DOCS_DIR))
        if (e.path().extension() == ".md") pages.push_back(e.path());
    ASSERT_FALSE(pages.empty()) << "no pages in " << VELKO_DOCS_DIR;
    size_t examples = 0;
    for (const auto &path : pages) {
        const std::string name = path.filename().string();
        const std::vector<std::string> page = lines_of(read_file(path));
        ASSERT_GE(page.size(), 2u) << name;
        ASSERT_EQ(page[0].compare(0, 2, "# "), 0) << name << " does not start with a level-1 heading";
        const std::vector<std::string> words = help_words(page[1]);
        EXPECT_FALSE(words.empty()) << name << ": line 2 is not <!-- help: word ... -->";

        const std::vector<Fence> fences = fences_of(page);
        for (size_t i = 0; i < fences.size(); ++i) {
            const bool vanto = fences[i].info.compare(0, 5, "vanto") == 0;
            const std::string family = vanto && fences[i].info.size() > 6 ? fences[i].info.substr(6) : "hpgl2";
            if (fences[i].info != "transcript" && !vanto) continue;
            if (i + 1 >= fences.size() || fences[i + 1].info != "output") {
                ADD_FAILURE() << name << ":" << fences[i].line_number << ": an example without its output block";
                continue;
            }
            ++examples;
            std::string typed;
            for (const std::string &l : fences[i].lines) typed += l + "\n";
            const std::vector<std::string> got = lines_of(vanto ? run_vanto(typed, family) : run_program(typed));
            const std::vector<std::string> &want = fences[i + 1].lines;
            for (size_t k = 0; k < std::max(got.size(), want.size()); ++k) {
                const std::string w = k < want.size() ? want[k] : "(no line)";
                const std::string g = k < got.size() ? got[k] : "(no line)";
                if (w != g) {
                    ADD_FAILURE() << name << ":" << fences[i + 1].line_number + 1 + k << ": expected \"" << w
                                  << "\", " << (vanto ? "vanto-console" : "velko-occ -alpha") << " printed \"" << g
                                  << "\"";
                    break;
                }
            }
        }

        // HELP NAME and HELP word show this page: its heading, underlined,
        // once for each.
        std::vector<std::string> topics = words;
        topics.insert(topics.begin(), path.stem().string());
        std::string typed;
        for (const std::string &t : topics) typed += "HELP " + t + "\n";
        const std::string title = page[0].substr(2);
        const std::string heading = title + "\n" + std::string(title.size(), '=') + "\n";
        const std::string printed = run_program(typed);
        EXPECT_EQ(count_of(printed, heading), topics.size())
            << name << ": not every one of HELP " << typed << " shows this page; printed:\n" << printed;
    }
    std::cout << pages.size() << " pages, " << examples << " examples\n";
}

}  // namespace

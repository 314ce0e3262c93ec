// velko-reach PLAN: prints the functions of production sources that no
// production program reaches, one a line: source, tab, the function,
// tab, "tests" when only test programs reach it or "nothing".
//
// The plan (scripts/test-only-functions.sh writes it from the build) says,
// one a line:
//   object PATH SOURCE prod|test   an object file and its source ("-": generated)
//   archive NAME PATH...           an archive's member objects
//   program prod|test exe|shared OUTPUT o:PATH|a:NAME|w:NAME...
//                                  a link: own objects, archives searched,
//                                  archives linked whole
//   interface NAME                 a name of the published interface
// With --why NAME it prints instead how NAME (a symbol or a demangled
// name) is reached: a chain of nodes from the function back to an entry.
// Status 0 when the plan was read, 2 with a message when it was not.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include "tools/reach/reach_graph.h"

namespace {

int refuse(const std::string &why) {
    std::fprintf(stderr, "velko-reach: %s\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--why"))
        return refuse("usage: velko-reach PLAN [--why NAME]");
    std::ifstream plan(argv[1]);
    if (!plan) return refuse(std::string("cannot read ") + argv[1]);
    reach::ReachGraph graph;
    std::unordered_map<std::string, int> objects, archives;
    std::string line;
    int number = 0;
    while (std::getline(plan, line)) {
        ++number;
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        const std::string where = std::string(argv[1]) + ":" + std::to_string(number) + ": ";
        if (word == "object") {
            reach::ObjectFile of;
            std::string source, kind;
            if (!(in >> of.path >> source >> kind)) return refuse(where + "object needs a path, a source and a kind");
            if (source != "-") of.source = source;
            of.test_source = kind == "test";
            std::string error;
            if (!reach::read_elf_object(of.path, &of.elf, &error)) return refuse(where + error);
            const std::string path = of.path;
            objects[path] = graph.add_object(std::move(of));
        } else if (word == "archive") {
            std::string name, path;
            if (!(in >> name)) return refuse(where + "archive needs a name");
            std::vector<int> members;
            while (in >> path) {
                auto it = objects.find(path);
                if (it == objects.end()) return refuse(where + "no object " + path);
                members.push_back(it->second);
            }
            archives[name] = graph.add_archive(std::move(members));
        } else if (word == "program") {
            reach::LinkedProgram p;
            std::string kind, type, item;
            if (!(in >> kind >> type >> p.output)) return refuse(where + "program needs a kind, a type and an output");
            p.production = kind == "prod";
            p.shared = type == "shared";
            while (in >> item) {
                const std::string rest = item.size() > 2 ? item.substr(2) : std::string();
                if (item.rfind("o:", 0) == 0) {
                    auto it = objects.find(rest);
                    if (it == objects.end()) return refuse(where + "no object " + rest);
                    p.objects.push_back(it->second);
                } else if (item.rfind("a:", 0) == 0 || item.rfind("w:", 0) == 0) {
                    auto it = archives.find(rest);
                    if (it == archives.end()) return refuse(where + "no archive " + rest);
                    p.archives.emplace_back(it->second, item[0] == 'w');
                } else {
                    return refuse(where + "unknown input " + item);
                }
            }
            graph.add_program(std::move(p));
        } else if (word == "interface") {
            std::string name;
            while (in >> name) graph.add_interface_name(name);
        } else {
            return refuse(where + "unknown line kind " + word);
        }
    }
    if (argc == 4) {
        const std::vector<std::string> chain = graph.why(argv[3]);
        if (chain.empty()) std::printf("nothing reaches %s\n", argv[3]);
        for (const std::string &line : chain) std::printf("%s\n", line.c_str());
        return 0;
    }
    for (const reach::UnreachedFunction &f : graph.unreached_functions())
        std::printf("%s\t%s\t%s\n", f.source.c_str(), f.name.c_str(), f.tests_reach ? "tests" : "nothing");
    return 0;
}

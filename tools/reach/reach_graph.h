// The reference graph of a set of linked programs, built from their
// objects' relocations: which functions the programs can reach from their
// entry points, and which defined functions nothing reached calls.
//
// A node is a symbol's byte range in its section (functions and data
// alike), or the rest of a section that no symbol covers (jump tables,
// string literals, the constructor list). Each relocation inside a node is
// an edge: to a local symbol or section place of the same object, or to a
// global name, which every definition of that name answers. The objects
// are compiled with one section per function, so that a call between two
// functions of one file is a relocation too.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/reach/elf_object.h"

namespace reach {

struct ObjectFile {
    std::string path;
    std::string source;  // the source file it was compiled from; empty when generated
    bool test_source = false;
    ElfObject elf;
};

// One program or shared library as it is linked: its own objects, and the
// archives it searches (whole: every member linked).
struct LinkedProgram {
    std::string output;
    bool production = false;
    bool shared = false;
    std::vector<int> objects;
    std::vector<std::pair<int, bool>> archives;  // archive index, whole
};

struct UnreachedFunction {
    std::string source;
    std::string name;        // demangled
    bool tests_reach = false;  // a test program reaches it
};

class ReachGraph {
public:
    // Objects first, then archives (lists of object indices), then programs.
    int add_object(ObjectFile object);
    int add_archive(std::vector<int> members);
    void add_program(LinkedProgram program);
    // A name of the published interface: reached whenever it is defined.
    void add_interface_name(const std::string &name);

    // The functions of production sources that no production program
    // reaches, with whether the test programs reach them.
    std::vector<UnreachedFunction> unreached_functions();

    // How the production programs (else the test programs) reach the
    // function of that symbol or demangled name: one chain from an entry,
    // one node a line; empty when nothing reaches it.
    std::vector<std::string> why(const std::string &name);

private:
    struct Node {
        int object = 0;
        uint32_t section = 0;
        uint64_t start = 0, end = 0;
        std::vector<uint32_t> symbols;
        std::vector<int> targets;  // >= 0 a node; < 0 the global name -(t + 1)
    };
    struct SectionNodes {
        std::vector<int> by_start;  // nodes of symbols, by start
        int rest = -1;              // the part no symbol covers
        // Code of several functions in one section (an object compiled
        // without a section per function, or its start-up code): a call
        // from one to another can leave no relocation, so they are taken
        // together.
        bool joined = false;
    };
    struct World {
        bool production_only = false;
        std::vector<char> member;   // objects that belong to it
        std::vector<char> reached;  // nodes
        std::vector<char> active;   // objects whose start-up sections run
        std::vector<int> parent;    // per node: the node it was reached from (-1: an entry)
    };

    void build_nodes(int object);
    void build_edges(int object);
    int owner(int object, uint32_t section, uint64_t offset) const;
    int locate(int object, uint32_t section, uint64_t address, bool pc_relative) const;
    int name_id(const std::string &name);
    std::vector<int> loaded_objects(const LinkedProgram &program) const;
    void reach_all(World *world);
    void activate(World *world, int object, std::vector<std::pair<int, int>> *work, int from);
    void build();
    void prepare(World *production, World *everything);
    std::string describe(int node) const;

    std::vector<ObjectFile> objects_;
    std::vector<std::vector<SectionNodes>> sections_;  // per object, per section
    std::vector<Node> nodes_;
    std::vector<std::vector<int>> archives_;
    std::vector<int> archive_of_;  // per object: the archive holding it, or -1
    std::vector<LinkedProgram> programs_;
    std::unordered_map<std::string, int> names_;
    std::vector<std::vector<int>> definitions_;    // per name: nodes defining it
    std::vector<std::vector<int>> defining_objects_;  // per name: objects defining it
    std::vector<std::vector<int>> undefined_names_;   // per object
    std::vector<int> interface_names_;
    // The names of defined functions a published C++ header declares.
    std::vector<int> mangled_interface_names() const;
    bool built_ = false;
};

}  // namespace reach

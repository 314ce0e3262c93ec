// Building the reference graph and walking it from the programs' entries.
#include "tools/reach/reach_graph.h"

#include <cxxabi.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <unordered_set>

namespace reach {

namespace {

// Turns the objects' symbols and relocations into a graph and walks it from the programs' entries,
// startup sections and interface names. A node is a symbol's range or the rest of a section; an
// edge is a node index when it is not negative, else a name id stored as -(id + 1), which is
// resolved during the walk among the objects that belong to that walk. Objects, archives, programs
// and names must all be added before the first query, because the graph is built once. Each query
// walks twice, over production programs and over all programs, and compares the results.
bool names_code_or_data(const ElfSymbol &s) {
    return s.type == STT_FUNC || s.type == STT_OBJECT || s.type == STT_TLS || s.type == STT_GNU_IFUNC;
}

// A compiler's copy of a function (f.cold, f.part.0, f.constprop.0,
// f.isra.0, f.localalias) is reached for the function it came from.
std::string base_name(const std::string &name) { return name.substr(0, name.find('.')); }

// What the compiler writes of its own: the static constructors and
// destructors of a file, run whenever the file is linked in.
bool compiler_made(const std::string &name) {
    // rfind from position 0 can match only at the start, so this is a prefix test.
    for (const char *prefix : {"_GLOBAL__", "__static_initialization_and_destruction", "__tcf_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string demangled(const std::string &name);

// The function whose static a symbol is ("f(int)" for "f(int)::x" and its
// guard variable), else empty.
std::string static_owner(const std::string &name) {
    // In the C++ ABI's mangling, _ZZ begins an entity local to a function and _ZGVZ the guard
    // variable of one; other names have no owning function.
    if (name.rfind("_ZZ", 0) != 0 && name.rfind("_ZGVZ", 0) != 0) return std::string();
    std::string text = demangled(base_name(name));
    const std::string guard = "guard variable for ";
    if (text.rfind(guard, 0) == 0) text = text.substr(guard.size());
    // The last separator is the one before the static's own name. In "f(int)::x" plain is 5, so
    // "f(int)" is returned.
    const size_t plain = text.rfind(")::"), constant = text.rfind(") const::");
    if (plain == std::string::npos && constant == std::string::npos) return std::string();
    // The later separator belongs to the innermost function. "A::g() const::x" has constant at 5,
    // and 5 + 7 characters give "A::g() const".
    if (constant != std::string::npos && (plain == std::string::npos || constant > plain))
        return text.substr(0, constant + 7);
    return text.substr(0, plain + 1);
}

std::string demangled(const std::string &name) {
    // A name the demangler rejects, such as "main", comes back unchanged, so callers can pass C
    // names too. The buffer comes from malloc and must be freed here.
    int status = 0;
    char *text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !text) return name;
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

int ReachGraph::add_object(ObjectFile object) {
    objects_.push_back(std::move(object));
    // Grows in step with objects_, so one index serves both; -1 marks an object in no archive.
    archive_of_.push_back(-1);
    return int(objects_.size()) - 1;
}

int ReachGraph::add_archive(std::vector<int> members) {
    // Runs before the push, while archives_.size() is still the index that the new archive will
    // get.
    for (int m : members) archive_of_[size_t(m)] = int(archives_.size());
    archives_.push_back(std::move(members));
    return int(archives_.size()) - 1;
}

void ReachGraph::add_program(LinkedProgram program) { programs_.push_back(std::move(program)); }

// The id is handed out before any node exists; build_nodes later adds the definitions under the
// same id.
void ReachGraph::add_interface_name(const std::string &name) { interface_names_.push_back(name_id(name)); }

// The name a declaration gives a function the objects hold mangled: its
// demangled name without parameters, template arguments and qualifiers
// ("Reader::open" and "ns::open(int)" both give "open").
static std::string declared_name(const std::string &symbol) {
    std::string text = demangled(base_name(symbol));
    const size_t open = text.find('(');
    // No parameter list means data or a plain C name, which has no mangled form to match.
    if (open == std::string::npos) return std::string();
    text.erase(open);
    // Counts brackets from the right to drop the whole argument list: "void ns::f<A<int> >" is cut
    // at the first '<', leaving "void ns::f" and in the end "f". Without a matching '<' the scan
    // runs down to 0 and empties the text, which ends the loop.
    while (!text.empty() && text.back() == '>') {
        int depth = 0;
        size_t k = text.size();
        while (k > 0) {
            --k;
            if (text[k] == '>') ++depth;
            if (text[k] == '<' && --depth == 0) break;
        }
        text.erase(k);
    }
    const size_t colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

// Matches by the last component alone: a published "open" selects "_ZN6Reader4openEi" and every
// other defined function or method called open, whatever its class or namespace.
std::vector<int> ReachGraph::mangled_interface_names() const {
    // A published C++ header declares a function (or a class's method) by
    // its plain name; the objects define it under a mangled one.
    const std::unordered_set<int> published(interface_names_.begin(), interface_names_.end());
    std::unordered_set<std::string> plain;
    for (const auto &[name, id] : names_)
        if (published.count(id)) plain.insert(name);
    std::vector<int> out;
    // The prefix and definition tests come first, so only names that can qualify are demangled.
    for (const auto &[name, id] : names_)
        if (name.rfind("_Z", 0) == 0 && !definitions_[size_t(id)].empty() && plain.count(declared_name(name)))
            out.push_back(id);
    return out;
}

int ReachGraph::name_id(const std::string &name) {
    // The size is read before the insertion, so ids run 0, 1, 2 without gaps. The two vectors
    // below must grow with each new name, since an id indexes both; a name that is only referred
    // to keeps empty entries.
    auto [it, added] = names_.emplace(name, int(names_.size()));
    if (added) {
        definitions_.emplace_back();
        defining_objects_.emplace_back();
    }
    return it->second;
}

void ReachGraph::build_nodes(int object) {
    const ElfObject &elf = objects_[size_t(object)].elf;
    std::vector<SectionNodes> &sections = sections_[size_t(object)];
    sections.assign(elf.sections.size(), SectionNodes{});
    // Symbols of one range (a constructor's two names, say) share a node.
    std::map<std::tuple<uint32_t, uint64_t, uint64_t>, int> ranges;
    for (uint32_t i = 0; i < elf.symbols.size(); ++i) {
        const ElfSymbol &s = elf.symbols[i];
        // The range test also drops reserved section numbers such as SHN_ABS, which defined() lets
        // through.
        if (!s.defined() || s.section >= elf.sections.size() || !elf.sections[s.section].allocated) continue;
        // A symbol of size zero covers no byte, so owner() could never return its node.
        if (!names_code_or_data(s) || s.size == 0) continue;
        // Two constructor names at value 0x40 with size 0x20 both give the range 0x40 to 0x60 and
        // end up as two symbols of one node.
        auto key = std::make_tuple(uint32_t(s.section), s.value, s.value + s.size);
        auto found = ranges.find(key);
        int node;
        if (found == ranges.end()) {
            node = int(nodes_.size());
            Node n;
            n.object = object;
            n.section = s.section;
            n.start = s.value;
            n.end = s.value + s.size;
            nodes_.push_back(n);
            ranges.emplace(key, node);
            sections[s.section].by_start.push_back(node);
        } else {
            node = found->second;
        }
        nodes_[size_t(node)].symbols.push_back(i);
        // Local names stay out of the name tables: two files may each have their own static
        // helper, and a reference by name must not join them.
        if (!s.local()) {
            const int id = name_id(s.name);
            // A name may have several definitions, as weak functions do in many objects; the walk
            // follows each one that belongs to it.
            definitions_[size_t(id)].push_back(node);
            defining_objects_[size_t(id)].push_back(object);
        }
    }
    for (uint32_t k = 0; k < sections.size(); ++k) {
        if (!elf.sections[k].allocated) continue;
        // Counts nodes, not symbols: the break below keeps aliases of one function from making a
        // section look shared.
        int functions = 0;
        for (int node : sections[k].by_start)
            for (uint32_t sym : nodes_[size_t(node)].symbols)
                if (elf.symbols[sym].type == STT_FUNC) {
                    ++functions;
                    break;
                }
        // A call between functions of one section can be settled by the assembler and leave no
        // relocation. Such functions can't be told apart by their references, so the walk reaches
        // them all together.
        sections[k].joined = (elf.sections[k].flags & SHF_EXECINSTR) && functions > 1;
        // owner() does a binary search over this order.
        std::sort(sections[k].by_start.begin(), sections[k].by_start.end(),
                  [&](int a, int b) { return nodes_[size_t(a)].start < nodes_[size_t(b)].start; });
        // Stands for the bytes that no symbol covers, such as unnamed constants, and holds the
        // edges that start there. It has no symbols and is not in by_start. Only allocated
        // sections get one, which is what the rest >= 0 tests elsewhere rely on.
        Node rest;
        rest.object = object;
        rest.section = k;
        sections[k].rest = int(nodes_.size());
        nodes_.push_back(rest);
    }
    std::vector<int> &undefined = undefined_names_[size_t(object)];
    // A common symbol is not defined() either, so the section is compared as well to take only
    // true undefined references.
    for (const ElfSymbol &s : elf.symbols)
        if (!s.defined() && !s.name.empty() && s.section == SHN_UNDEF) undefined.push_back(name_id(s.name));
}

int ReachGraph::owner(int object, uint32_t section, uint64_t offset) const {
    const SectionNodes &sn = sections_[size_t(object)][section];
    // Finds the first node that starts past the offset; the one before it is the only candidate.
    // With ranges 0-16 and 32-48, offset 40 gives the second, while 20 lies past the end of the
    // first and falls to the rest node.
    auto it = std::upper_bound(sn.by_start.begin(), sn.by_start.end(), offset,
                               [&](uint64_t off, int node) { return off < nodes_[size_t(node)].start; });
    if (it != sn.by_start.begin()) {
        const Node &n = nodes_[size_t(*(it - 1))];
        if (offset < n.end) return *(it - 1);
    }
    return sn.rest;
}

int ReachGraph::locate(int object, uint32_t section, uint64_t address, bool pc_relative) const {
    const int at = owner(object, section, address);
    if (at != sections_[size_t(object)][section].rest || !pc_relative) return at;
    // A place-relative field followed by an immediate stops further short
    // of its target: take a symbol that starts a few bytes on.
    const SectionNodes &sn = sections_[size_t(object)][section];
    // For an instruction with a one-byte immediate after the field, a target at 0x20 has addend
    // 0x1b; the caller's 4 makes it 0x1f, and the node starting at 0x20 is taken. Nodes come in
    // order of start, so the nearest wins.
    for (int node : sn.by_start) {
        const Node &n = nodes_[size_t(node)];
        if (n.start > address && n.start <= address + 8) return node;
    }
    return at;
}

void ReachGraph::build_edges(int object) {
    const ElfObject &elf = objects_[size_t(object)].elf;
    const std::vector<SectionNodes> &sections = sections_[size_t(object)];
    // A class's type information names its bases' (a derived class's
    // vtable reaches it): the bases' vtables, and so their virtual
    // functions, count as reached with it.
    // The same goes for their destructors: a base's vtable leaves its
    // destructor's slots empty when the class is abstract, and an empty
    // one is not called from the derived class's destructor.
    // A call inlined into a function is a reference from it, though its
    // code left no relocation.
    std::unordered_map<std::string, int> functions, local_functions;
    // These maps serve inlined calls, which name functions and not symbol indexes. emplace keeps
    // the first function of a name.
    for (const ElfSymbol &s : elf.symbols)
        if (s.defined() && s.type == STT_FUNC && s.size > 0 && s.section < sections.size() &&
            sections[s.section].rest >= 0) {
            const int node = locate(object, s.section, s.value, false);
            functions.emplace(s.name, node);
            if (s.local()) local_functions.emplace(s.name, node);
        }
    for (const InlinedCall &call : elf.inlined_calls) {
        int from = -1;
        // The address is preferred to the name because it picks out one exact piece of code.
        if (call.section && call.section < sections.size() && sections[call.section].rest >= 0) {
            from = locate(object, call.section, call.address, false);
        } else {
            auto named = functions.find(call.caller);
            if (named != functions.end()) from = named->second;
        }
        // The caller has no code in this object, so there is no node for the edge to start from.
        if (from < 0) continue;
        // A local callee is bound within this object. Any other goes by name as -(id + 1), so id 0
        // becomes -1 and can't be confused with node 0.
        auto local = local_functions.find(call.callee);
        nodes_[size_t(from)].targets.push_back(local != local_functions.end() ? local->second
                                                                              : -(name_id(call.callee) + 1));
    }
    // Classes in an unnamed namespace have local vtables and destructors, which the name tables
    // don't hold.
    std::unordered_map<std::string, int> locals;
    for (const ElfSymbol &s : elf.symbols)
        if (s.defined() && s.local() && s.name.rfind("_Z", 0) == 0 && s.section < sections.size() &&
            sections[s.section].rest >= 0)
            locals[s.name] = locate(object, s.section, s.value, false);
    for (const ElfSymbol &s : elf.symbols) {
        if (!s.defined() || s.name.rfind("_ZTI", 0) != 0) continue;
        if (s.section >= sections.size() || sections[s.section].rest < 0) continue;
        const int from = locate(object, s.section, s.value, false);
        // "_ZTIN2ns4BaseE" gives type "N2ns4BaseE" and scope "2ns4Base", hence "_ZTVN2ns4BaseE"
        // and "_ZN2ns4BaseD1Ev". An unnested "4Base" serves as both.
        const std::string type = s.name.substr(4);
        const bool nested = type.size() > 2 && type.front() == 'N' && type.back() == 'E';
        const std::string scope = nested ? type.substr(1, type.size() - 2) : type;
        for (const std::string &name : {"_ZTV" + type, "_ZN" + scope + "D0Ev", "_ZN" + scope + "D1Ev",
                                        "_ZN" + scope + "D2Ev"}) {
            auto local = locals.find(name);
            // A variant that no object defines gets an id without definitions, and its edge leads
            // nowhere.
            nodes_[size_t(from)].targets.push_back(local != locals.end() ? local->second : -(name_id(name) + 1));
        }
    }
    for (const ElfRelocation &r : elf.relocations) {
        if (r.section >= sections.size() || sections[r.section].rest < 0) continue;
        const int from = owner(object, r.section, r.offset);
        const ElfSymbol &s = elf.symbols[r.symbol];
        int target;
        // A section symbol says only which section is meant; the place within it has to be worked
        // out from the addend.
        if (s.type == STT_SECTION) {
            if (s.section >= sections.size() || sections[s.section].rest < 0) continue;
            const bool relative = pc_relative(r.type);
            // A relative field of four bytes is measured from its end, so a target at 0x20 has
            // addend 0x1c. The result can still be negative when an immediate follows and the
            // target is at the section's start, hence the clamp to 0 below.
            const int64_t address = r.addend + (relative ? 4 : 0);
            target = locate(object, s.section, uint64_t(std::max<int64_t>(address, 0)), relative);
        } else if (s.local()) {
            if (!s.defined() || s.section >= sections.size() || sections[s.section].rest < 0) continue;
            target = locate(object, s.section, s.value, false);
        } else if (!s.name.empty()) {
            // Goes by name even when this object defines the symbol, because the linker may choose
            // another object's definition.
            target = -(name_id(s.name) + 1);
        } else {
            continue;
        }
        nodes_[size_t(from)].targets.push_back(target);
    }
}

std::vector<int> ReachGraph::loaded_objects(const LinkedProgram &program) const {
    std::vector<int> loaded;
    // Holds the same objects as loaded, for quick tests; the two must be changed together.
    std::unordered_set<int> in(program.objects.begin(), program.objects.end());
    std::unordered_set<int> searched;
    loaded.assign(program.objects.begin(), program.objects.end());
    for (auto [archive, whole] : program.archives) {
        searched.insert(archive);
        if (!whole) continue;
        for (int m : archives_[size_t(archive)])
            if (in.insert(m).second) loaded.push_back(m);
    }
    // The linker takes an archive member in when it defines a name that the
    // objects taken so far use and none of them defines; the member's
    // static constructors then run, whether or not its code is called.
    std::unordered_set<int> defined;
    std::deque<int> pending;
    // Records what an object defines and queues what it needs. Names without an id are passed
    // over: every undefined name got one in build_nodes, so nobody is waiting for them.
    auto take = [&](int object) {
        const ElfObject &elf = objects_[size_t(object)].elf;
        for (const ElfSymbol &s : elf.symbols)
            if (s.defined() && !s.local() && !s.name.empty()) {
                auto it = names_.find(s.name);
                if (it != names_.end()) defined.insert(it->second);
            }
        for (int name : undefined_names_[size_t(object)]) pending.push_back(name);
    };
    for (int o : loaded) take(o);
    while (!pending.empty()) {
        const int name = pending.front();
        pending.pop_front();
        // Checked when the name is taken from the queue, since an object loaded in the meantime
        // may have defined it.
        if (defined.count(name)) continue;
        // The first candidate in the order the objects were added is taken. It must be a member of
        // an archive this program lists and not be loaded yet; its own undefined names then join
        // the queue, so one member can draw in others.
        for (int o : defining_objects_[size_t(name)]) {
            const int archive = archive_of_[size_t(o)];
            if (archive < 0 || !searched.count(archive) || in.count(o)) continue;
            in.insert(o);
            loaded.push_back(o);
            take(o);
            break;
        }
    }
    return loaded;
}

void ReachGraph::activate(World *world, int object, std::vector<std::pair<int, int>> *work, int from) {
    // Startup code is queued once per object and walk, however many programs load the object.
    if (world->active[size_t(object)]) return;
    world->active[size_t(object)] = 1;
    const std::vector<SectionNodes> &sections = sections_[size_t(object)];
    const ElfObject &elf = objects_[size_t(object)].elf;
    for (uint32_t k = 0; k < sections.size(); ++k) {
        if (!elf.sections[k].startup || sections[k].rest < 0) continue;
        // The rest node is needed too: the pointers in .init_array usually have no symbol over
        // them, so their edges start there.
        work->emplace_back(sections[k].rest, from);
        for (int node : sections[k].by_start) work->emplace_back(node, from);
    }
}

void ReachGraph::reach_all(World *world) {
    world->reached.assign(nodes_.size(), 0);
    world->active.assign(objects_.size(), 0);
    world->parent.assign(nodes_.size(), -1);
    std::vector<std::pair<int, int>> work;  // node, reached from
    auto push_name = [&](int name, int from) {
        // Definitions in objects outside this world are ignored, so a function in a test-only
        // object is not reached in the production walk by a name it shares.
        for (int node : definitions_[size_t(name)])
            if (world->member[size_t(nodes_[size_t(node)].object)]) work.emplace_back(node, from);
    };
    for (const LinkedProgram &p : programs_) {
        if (world->production_only && !p.production) continue;
        // A parent of -1 marks an entry, where the chain printed by why() ends.
        for (int o : loaded_objects(p)) activate(world, o, &work, -1);
        // Entries: a program's main; every global function of a shared
        // library's own objects (what its loader looks up by name).
        for (int o : p.objects) {
            const ElfObject &elf = objects_[size_t(o)].elf;
            for (uint32_t i = 0; i < elf.symbols.size(); ++i) {
                const ElfSymbol &s = elf.symbols[i];
                if (!s.defined() || s.local() || s.type != STT_FUNC) continue;
                if (p.shared || s.name == "main") work.emplace_back(locate(o, s.section, s.value, false), -1);
            }
        }
    }
    for (int name : interface_names_) push_name(name, -1);
    for (int name : mangled_interface_names()) push_name(name, -1);
    while (!work.empty()) {
        // Copies the pair, because pop_back destroys the element.
        const auto [node, from] = work.back();
        work.pop_back();
        // The first arrival settles the parent. The work list is a stack, so a recorded chain is
        // one valid path but need not be the shortest.
        if (node < 0 || world->reached[size_t(node)]) continue;
        world->reached[size_t(node)] = 1;
        world->parent[size_t(node)] = from;
        const Node &n = nodes_[size_t(node)];
        // Code can be reached by name in an object that loaded_objects did not pick; its startup
        // sections then count from here on.
        activate(world, n.object, &work, node);
        const SectionNodes &sn = sections_[size_t(n.object)][n.section];
        if (sn.joined) {
            work.emplace_back(sn.rest, node);
            for (int other : sn.by_start) work.emplace_back(other, node);
        }
        // Undoes the encoding from build_edges: -5 stands for name id 4.
        for (int t : n.targets) {
            if (t >= 0)
                work.emplace_back(t, node);
            else
                push_name(-(t + 1), node);
        }
    }
}

void ReachGraph::build() {
    // A second build would append every node and definition again.
    if (built_) return;
    sections_.resize(objects_.size());
    undefined_names_.resize(objects_.size());
    // An object's edges look up its own nodes by section and offset, so these must exist first.
    // References between objects are kept as names, so the order of the objects doesn't matter for
    // them.
    for (int o = 0; o < int(objects_.size()); ++o) build_nodes(o);
    for (int o = 0; o < int(objects_.size()); ++o) build_edges(o);
    built_ = true;
}

void ReachGraph::prepare(World *production, World *everything) {
    build();
    production->production_only = true;
    // Membership has to be complete before the walks, which read it in push_name.
    production->member.assign(objects_.size(), 0);
    everything->member.assign(objects_.size(), 1);
    for (const LinkedProgram &p : programs_) {
        if (!p.production) continue;
        for (int o : p.objects) production->member[size_t(o)] = 1;
        // Counts every member of a listed archive, whether or not the linker would take it in, so
        // a name reference can reach it.
        for (auto [a, whole] : p.archives)
            for (int m : archives_[size_t(a)]) production->member[size_t(m)] = 1;
    }
    reach_all(production);
    reach_all(everything);
}

std::string ReachGraph::describe(int node) const {
    const Node &n = nodes_[size_t(node)];
    const ObjectFile &of = objects_[size_t(n.object)];
    // A rest node has no symbol and is shown by its section, as in "(.data)". Generated objects
    // have no source and show their path.
    std::string what = n.symbols.empty() ? "(" + of.elf.sections[n.section].name + ")"
                                         : demangled(of.elf.symbols[n.symbols[0]].name);
    return what + "  [" + (of.source.empty() ? of.path : of.source) + "]";
}

std::vector<std::string> ReachGraph::why(const std::string &name) {
    World production, everything;
    prepare(&production, &everything);
    // Production is searched first, so the test heading appears only when no production program
    // reaches a match.
    for (const World *w : {&production, &everything}) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (!w->reached[i]) continue;
            const ObjectFile &of = objects_[size_t(nodes_[i].object)];
            bool match = false;
            for (uint32_t k : nodes_[i].symbols) {
                const std::string &s = of.elf.symbols[k].name;
                // Accepts the raw symbol, the symbol without its compiler suffix, or the full
                // demangled form with parameters.
                match = match || s == name || base_name(s) == name || demangled(s) == name;
            }
            if (!match) continue;
            std::vector<std::string> chain;
            chain.push_back(w == &production ? "production programs:" : "test programs only:");
            // Walks from the function back to its entry. A parent is always reached before its
            // child, so this can't loop.
            for (int at = int(i); at >= 0; at = w->parent[size_t(at)]) chain.push_back("  " + describe(at));
            return chain;
        }
    }
    return {};
}

std::vector<UnreachedFunction> ReachGraph::unreached_functions() {
    World production, everything;
    prepare(&production, &everything);

    // What is reached, by demangled name (a constructor's or destructor's
    // variants are one function): a global name anywhere, a local one
    // within its source file (one file can be compiled into several
    // programs).
    auto reached_names = [&](const World &w, std::unordered_set<std::string> *global,
                             std::unordered_set<std::string> *local) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (!w.reached[i]) continue;
            const ObjectFile &of = objects_[size_t(nodes_[i].object)];
            for (uint32_t k : nodes_[i].symbols) {
                const ElfSymbol &s = of.elf.symbols[k];
                const std::string base = base_name(s.name);
                const std::string name = demangled(base);
                // A compiler's copy such as f.cold is local even when f is global, so its base
                // name is recorded as global too.
                if (!s.local() || base != s.name) global->insert(name);
                // The newline keeps the source and the name apart in the key.
                if (s.local()) local->insert((of.source.empty() ? of.path : of.source) + '\n' + name);
                // A function's own static (f()::x, or its guard) used from
                // elsewhere: f was inlined there, where it left no other
                // trace when it had no code of its own (an accessor).
                const std::string owner = static_owner(s.name);
                // Recorded in both sets, because the static's binding does not tell whether its
                // function is global or local.
                if (!owner.empty()) {
                    global->insert(owner);
                    local->insert((of.source.empty() ? of.path : of.source) + '\n' + owner);
                }
            }
        }
    };
    std::unordered_set<std::string> prod_global, prod_local, test_global, test_local;
    reached_names(production, &prod_global, &prod_local);
    reached_names(everything, &test_global, &test_local);

    std::set<std::pair<std::string, std::string>> seen;
    std::vector<UnreachedFunction> out;
    for (const ObjectFile &of : objects_) {
        // Generated objects and test sources are not reported on, though their references took
        // part in the walks.
        if (of.source.empty() || of.test_source) continue;
        for (const ElfSymbol &s : of.elf.symbols) {
            // A dot marks a compiler's copy, which is accounted for under the name it came from.
            if (s.type != STT_FUNC || !s.defined() || s.size == 0 || s.name.find('.') != std::string::npos) continue;
            if (compiler_made(s.name)) continue;
            if (s.section >= of.elf.sections.size() || !of.elf.sections[s.section].allocated) continue;
            // Inline and template copies are compiled only where something
            // uses them: the functions that use them are the ones to find.
            if (of.elf.sections[s.section].in_group) continue;
            UnreachedFunction f;
            f.source = of.source;
            f.name = demangled(s.name);
            const std::string local_key = of.source + '\n' + f.name;
            const bool reached = s.local() ? prod_local.count(local_key) > 0 : prod_global.count(f.name) > 0;
            // The insertion drops repeats, such as one source compiled into two objects or two
            // variants of a constructor with the same demangled name.
            if (reached || !seen.insert({f.source, f.name}).second) continue;
            // A lambda goes with the function it is written in.
            if (f.name.find("::{lambda(") != std::string::npos) continue;
            // Production has already been ruled out, so a hit in the walk over all programs can
            // come only from tests.
            f.tests_reach = s.local() ? test_local.count(local_key) > 0 : test_global.count(f.name) > 0;
            out.push_back(f);
        }
    }
    // No source and name pair occurs twice, so this order is complete and the output doesn't
    // depend on the order of the plan.
    std::sort(out.begin(), out.end(), [](const UnreachedFunction &a, const UnreachedFunction &b) {
        return a.source != b.source ? a.source < b.source : a.name < b.name;
    });
    return out;
}

}  // namespace reach

// Shared libraries the program calls directly but loads only when it first
// needs them, so that a run that never uses them does not pay for mapping
// and binding them (and everything they pull in) at start.
//
// The calls themselves stay ordinary function calls: a file of forwarders
// defines each entry point the program uses with the library's own
// prototype (VELKO_LAZY_ENTRY), and the first call of each looks up the
// real one.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

class LazyLibrary {
public:
    // The libraries by file name (soname), loaded in this order, each with
    // its symbols made global so that a later one binds to an earlier one.
    LazyLibrary(std::initializer_list<const char *> names);

    // Loads them once (later calls give the first result); true when all
    // loaded. On failure *error (when given) names the library and the
    // loader's reason.
    bool load(std::string *error = nullptr);

    // The address of an entry point, searched in the libraries in their
    // order (and what each pulls in), loading them first. The forwarders
    // are only reached after a successful load(), so a failure here is a
    // broken installation: it is reported on stderr and the program stops
    // rather than call nothing.
    void *symbol(const char *name);

private:
    std::vector<const char *> names_;
    std::vector<void *> handles_;
    std::string error_;
    std::once_flag once_;
};

// Defines the entry point `name` with the prototype the library's headers
// give it (`ret name params`), forwarding `args` to the library's own.
#define VELKO_LAZY_ENTRY(library, ret, name, params, args)                     \
    extern "C" ret name params {                                               \
        using Entry = ret(*) params;                                           \
        static const Entry entry = reinterpret_cast<Entry>((library).symbol(#name)); \
        return entry args;                                                     \
    }

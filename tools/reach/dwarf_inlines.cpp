// Walking .debug_info for inlined subroutines. Only what the walk needs is
// decoded: the abbreviations, the size of every attribute form, and the
// name, linkage name, completed declaration and abstract origin of each entry;
// string and cross-unit offsets are taken from the relocations of the
// object's .debug_info, as the linker would fill them in.
#include "tools/reach/dwarf_inlines.h"

#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>

namespace reach {

namespace {

constexpr uint64_t kTagSubprogram = 0x2e, kTagInlined = 0x1d;
constexpr uint64_t kAtName = 0x03, kAtLowPc = 0x11, kAtAbstractOrigin = 0x31, kAtCompletes = 0x47,
                   kAtRanges = 0x55, kAtLinkageName = 0x6e, kAtMipsLinkageName = 0x2007;

// The layout shared by the entries of one code. An entry stores just the code and the values, so
// specs must stay in table order for the values to be read correctly.
struct Abbrev {
    uint64_t tag = 0;
    bool children = false;
    std::vector<std::pair<uint64_t, uint64_t>> specs;  // attribute, form
};

// What is kept of an entry once the walk has passed it, looked up by its offset in .debug_info.
struct Die {
    std::string name, linkage;
    // .debug_info offsets of the declaration it completes and of the entry
    // it is an instance of (0: none).
    uint64_t completes = 0, origin = 0;
    // Where a function's own code begins (its low_pc, by the section the
    // relocation names): a function of the file's own (static, or in an
    // anonymous namespace) has no linkage name here, only its place.
    uint32_t section = 0;
    // Has a meaning only when section is not 0.
    uint64_t address = 0;
};

// A bounded reader over one section's bytes.
struct Cursor {
    const unsigned char *data;
    size_t size, at = 0;
    bool ok = true;
    // Nothing sets ok back to true, so after the first read past the end every later one fails
    // too. Callers can therefore read several fields and test ok once.
    bool need(size_t n) {
        if (at + n > size) ok = false;
        return ok;
    }
    // Little-endian: the bytes 34 12 give 0x1234. On failure the result is 0 and the position
    // stays.
    uint64_t fixed(size_t n) {
        if (!need(n)) return 0;
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= uint64_t(data[at + i]) << (8 * i);
        at += n;
        return v;
    }
    // Seven bits a byte, lowest first, with the top bit set on all but the last: 85 02 gives 5 +
    // (2 << 7) = 261. Bits from 64 up are dropped, as shifting that far is undefined, but their
    // bytes are still consumed so that the next field is found.
    uint64_t uleb() {
        uint64_t v = 0;
        for (int shift = 0; need(1); shift += 7) {
            const unsigned char b = data[at++];
            if (shift < 64) v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        return v;
    }
    void skip(size_t n) {
        if (need(n)) at += n;
    }
    // Without a closing zero the text runs to the end of the section, and ok is then false.
    std::string cstr() {
        const size_t start = at;
        while (need(1) && data[at]) ++at;
        std::string s(reinterpret_cast<const char *>(data + start), at - start);
        skip(1);
        return s;
    }
};

// Reads one table, from offset to the code 0 that closes it. Codes have a meaning only within
// their table, so each unit needs the one its header names.
std::map<uint64_t, Abbrev> read_abbrevs(const unsigned char *data, size_t size, uint64_t offset) {
    std::map<uint64_t, Abbrev> out;
    Cursor c{data, size, size_t(offset)};
    while (c.ok) {
        const uint64_t code = c.uleb();
        if (code == 0 || !c.ok) break;
        Abbrev a;
        a.tag = c.uleb();
        a.children = c.fixed(1) != 0;
        for (;;) {
            // The two reads must stay in this order; a pair of zeros ends the list.
            const uint64_t at = c.uleb(), form = c.uleb();
            if (!c.ok || (at == 0 && form == 0)) break;
            if (form == 0x21) c.uleb();  // implicit_const: the value is here, nothing in the entry
            a.specs.emplace_back(at, form);
        }
        out[code] = a;
    }
    return out;
}

}  // namespace

// The headers and object.sections must be in the same order, as an index found in one is used in
// the other.
void read_inlined_calls(const unsigned char *file, size_t size, const std::vector<Elf64_Shdr> &headers,
                        const ElfObject &object, std::vector<InlinedCall> *calls) {
    int info = -1, abbrev = -1, str = -1;
    for (size_t i = 0; i < object.sections.size(); ++i) {
        const std::string &n = object.sections[i].name;
        if (n == ".debug_info") info = int(i);
        if (n == ".debug_abbrev") abbrev = int(i);
        if (n == ".debug_str") str = int(i);
    }
    // Without these two there is nothing to walk. A missing .debug_str is accepted: names stored
    // there then come out empty.
    if (info < 0 || abbrev < 0) return;
    auto bytes = [&](int k) { return file + headers[size_t(k)].sh_offset; };
    for (int k : {info, abbrev, str})
        if (k >= 0 && (headers[size_t(k)].sh_type == SHT_NOBITS ||
                       headers[size_t(k)].sh_offset + headers[size_t(k)].sh_size > size))
            return;
    // The addends of the relocations of .debug_info, by the offset they patch.
    std::unordered_map<uint64_t, int64_t> patched;
    std::unordered_map<uint64_t, uint32_t> patched_section;  // the section of the place a relocation names
    for (const Elf64_Shdr &h : headers) {
        // In a relocation section sh_info is the index of the section it patches.
        if (h.sh_type != SHT_RELA || h.sh_info != uint32_t(info) || h.sh_offset + h.sh_size > size) continue;
        for (size_t k = 0; k < h.sh_size / sizeof(Elf64_Rela); ++k) {
            Elf64_Rela r;
            // Copied out because the file's bytes need not be aligned for the struct.
            std::memcpy(&r, file + h.sh_offset + k * sizeof r, sizeof r);
            const uint32_t sym = uint32_t(ELF64_R_SYM(r.r_info));
            // With a section symbol the addend alone is the offset within that section. With
            // another symbol its value is added: value 0x40 and addend 4 give 0x44.
            const int64_t base = sym < object.symbols.size() && object.symbols[sym].type != STT_SECTION
                                     ? int64_t(object.symbols[sym].value)
                                     : 0;
            patched[r.r_offset] = base + r.r_addend;
            if (sym < object.symbols.size() && object.symbols[sym].defined())
                patched_section[r.r_offset] = object.symbols[sym].section;
        }
    }
    // The offset is that of the field itself, so callers must note the position before they read
    // the raw value, which serves only where no relocation patches the field.
    auto value_at = [&](uint64_t offset, uint64_t raw) {
        auto it = patched.find(offset);
        return it == patched.end() ? raw : uint64_t(it->second);
    };
    const unsigned char *strings = str >= 0 ? bytes(str) : nullptr;
    const size_t strings_size = str >= 0 ? headers[size_t(str)].sh_size : 0;
    auto string_at = [&](uint64_t offset) {
        if (!strings || offset >= strings_size) return std::string();
        const char *s = reinterpret_cast<const char *>(strings + offset);
        // The length is bounded by the section, in case the last string has no closing zero.
        return std::string(s, strnlen(s, strings_size - offset));
    };

    std::unordered_map<uint64_t, Die> dies;
    std::vector<std::pair<uint64_t, uint64_t>> found;  // concrete function entry, inlined origin
    Cursor c{bytes(info), headers[size_t(info)].sh_size};
    while (c.ok && c.at < c.size) {
        const uint64_t unit = c.at;
        const uint64_t length = c.fixed(4);
        if (length >= 0xfffffff0 || !c.ok) return;  // 64-bit DWARF: not produced here
        // The length does not count its own four bytes: a unit at 0 with length 0x60 ends at 0x64.
        const size_t end = c.at + size_t(length);
        const uint64_t version = c.fixed(2);
        uint64_t abbrev_offset = 0, address_size = 8;
        // From version 5 the address size comes before the abbreviation offset, in earlier
        // versions after it.
        if (version >= 5) {
            c.fixed(1);  // unit type
            address_size = c.fixed(1);
            const uint64_t at = c.at;
            abbrev_offset = value_at(at, c.fixed(4));
        } else if (version >= 2) {
            const uint64_t at = c.at;
            abbrev_offset = value_at(at, c.fixed(4));
            address_size = c.fixed(1);
        } else {
            return;
        }
        if (end > c.size) return;
        const std::map<uint64_t, Abbrev> abbrevs =
            read_abbrevs(bytes(abbrev), headers[size_t(abbrev)].sh_size, abbrev_offset);
        // The nearest enclosing entry that is a function's own code.
        std::vector<uint64_t> functions;  // per depth: the enclosing concrete function or 0
        // The bottom element stands for the unit level and is never popped, so back() is valid
        // throughout the walk.
        functions.push_back(0);
        while (c.ok && c.at < end) {
            const uint64_t offset = c.at;
            const uint64_t code = c.uleb();
            // A zero code closes a list of children and brings back the parent's level.
            if (code == 0) {
                if (functions.size() > 1) functions.pop_back();
                continue;
            }
            auto a = abbrevs.find(code);
            if (a == abbrevs.end()) return;
            Die die;
            bool concrete = false;
            // The pair is a copy, so form can be replaced below without changing the abbreviation
            // for later entries. Values that are not needed must still be stepped over exactly, or
            // the next attribute would be read from the wrong place.
            for (auto [attribute, form] : a->second.specs) {
                const uint64_t at = c.at;
                uint64_t v = 0;
                std::string text;
                bool is_ref = false, is_text = false;
                for (bool again = true; again;) {
                    again = false;
                    switch (form) {
                    case 0x01: v = c.fixed(size_t(address_size)); break;
                    case 0x03: c.skip(size_t(c.fixed(2))); break;
                    case 0x04: c.skip(size_t(c.fixed(4))); break;
                    case 0x05: v = c.fixed(2); break;
                    case 0x06: v = c.fixed(4); break;
                    case 0x07: v = c.fixed(8); break;
                    case 0x08: text = c.cstr(); is_text = true; break;
                    case 0x09: c.skip(size_t(c.uleb())); break;
                    case 0x0a: c.skip(size_t(c.fixed(1))); break;
                    case 0x0b: v = c.fixed(1); break;
                    case 0x0c: v = c.fixed(1); break;
                    case 0x0d: v = c.uleb(); break;
                    case 0x0e: text = string_at(value_at(at, c.fixed(4))); is_text = true; break;
                    case 0x0f: v = c.uleb(); break;
                    case 0x10: v = value_at(at, c.fixed(4)); is_ref = true; break;
                    // These references count from the start of the unit: 0x34 in a unit at 0x200
                    // means 0x234. The form above counts from the start of the section.
                    case 0x11: v = unit + c.fixed(1); is_ref = true; break;
                    case 0x12: v = unit + c.fixed(2); is_ref = true; break;
                    case 0x13: v = unit + c.fixed(4); is_ref = true; break;
                    case 0x14: v = unit + c.fixed(8); is_ref = true; break;
                    case 0x15: v = unit + c.uleb(); is_ref = true; break;
                    // The actual form stands in the entry itself, so the switch runs again with
                    // it.
                    case 0x16: form = c.uleb(); again = true; break;
                    case 0x17: case 0x1c: case 0x1d: case 0x1f: case 0x1f20: case 0x1f21: c.skip(4); break;
                    case 0x18: c.skip(size_t(c.uleb())); break;
                    case 0x19: case 0x21: v = 1; break;
                    // Indexes are consumed but not looked up; a name given this way stays empty.
                    case 0x1a: case 0x1b: case 0x22: case 0x23: case 0x1f01: case 0x1f02: c.uleb(); break;
                    case 0x1e: c.skip(16); break;
                    case 0x20: case 0x24: c.skip(8); break;
                    case 0x25: case 0x29: c.skip(1); break;
                    case 0x26: case 0x2a: c.skip(2); break;
                    case 0x27: case 0x2b: c.skip(3); break;
                    case 0x28: case 0x2c: c.skip(4); break;
                    default: return;  // a form this reader does not know: no inline information
                    }
                }
                if (attribute == kAtName && is_text) die.name = text;
                if ((attribute == kAtLinkageName || attribute == kAtMipsLinkageName) && is_text) die.linkage = text;
                if (attribute == kAtCompletes && is_ref) die.completes = v;
                if (attribute == kAtAbstractOrigin && is_ref) die.origin = v;
                // Code in several pieces has ranges instead of a single start, so either attribute
                // marks a function with code of its own.
                if (attribute == kAtLowPc || attribute == kAtRanges) concrete = true;
                if (attribute == kAtLowPc && form == 0x01) {
                    // Looked up by the position of the field, since the relocation tells which
                    // section the address belongs to.
                    auto placed = patched_section.find(at);
                    if (placed != patched_section.end()) {
                        die.section = placed->second;
                        die.address = value_at(at, v);
                    }
                }
            }
            const uint64_t tag = a->second.tag;
            // An inlined entry outside any concrete function, as in the abstract copy of a
            // function, is not counted.
            if (tag == kTagInlined && die.origin && functions.back()) found.emplace_back(functions.back(), die.origin);
            const bool keep = tag == kTagSubprogram || die.origin || !die.linkage.empty() || die.section;
            // Blocks and inlined entries pass the enclosing function on. With a function at 0x50,
            // a call inlined within another inlined call is still recorded under 0x50.
            const uint64_t enclosing = tag == kTagSubprogram && concrete ? offset : functions.back();
            if (keep) dies[offset] = std::move(die);
            if (a->second.children) functions.push_back(enclosing);
        }
        c.at = end;
    }
    // An entry's name: its linkage name, else that of the declaration it
    // completes or the entry it is an instance of, else its plain name.
    std::function<std::string(uint64_t, int)> name_of = [&](uint64_t offset, int depth) -> std::string {
        // The depth limit ends a chain of references that leads back to itself.
        auto it = dies.find(offset);
        if (it == dies.end() || depth > 8) return std::string();
        const Die &d = it->second;
        if (!d.linkage.empty()) return d.linkage;
        // For example, an inlined copy leads to its abstract entry, and that to the declaration
        // holding the linkage name.
        for (uint64_t next : {d.completes, d.origin})
            if (next) {
                std::string n = name_of(next, depth + 1);
                if (!n.empty()) return n;
            }
        return d.name;
    };
    for (auto [function, origin] : found) {
        InlinedCall call;
        call.caller = name_of(function, 0);
        call.callee = name_of(origin, 0);
        // The entry exists, because the walk keeps every subprogram.
        const Die &f = dies[function];
        call.section = f.section;
        call.address = f.address;
        // A caller without a name is still reported when its section is known, so that it can be
        // identified by place. A callee has only its name, and a function inlined into itself adds
        // nothing.
        if ((!call.caller.empty() || call.section) && !call.callee.empty() && call.caller != call.callee)
            calls->push_back(std::move(call));
    }
}

}  // namespace reach

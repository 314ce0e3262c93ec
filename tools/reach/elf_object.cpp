// Reading a relocatable ELF object through a mapping of the whole file.
#include "tools/reach/elf_object.h"

#include "tools/reach/dwarf_inlines.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace reach {

// Maps the whole file, checks the header and section table against its size, and copies sections,
// symbols and relocations into the caller's ElfObject before the mapping goes. The steps depend on
// one another: section symbols borrow names from the sections, and relocations are kept only when
// their symbol index falls within the symbols already read. Vector positions equal the file's own
// section and symbol numbers, so those numbers serve as indexes later.
bool ElfSymbol::defined() const { return section != SHN_UNDEF && section != SHN_COMMON; }
bool ElfSymbol::local() const { return bind == STB_LOCAL; }

bool pc_relative(uint32_t type) {
    switch (type) {
    case R_X86_64_PC32:
    case R_X86_64_PLT32:
    case R_X86_64_GOTPCREL:
    case R_X86_64_GOTPCRELX:
    case R_X86_64_REX_GOTPCRELX:
    case R_X86_64_PC64:
        return true;
    // Types not listed, such as R_X86_64_64, count as absolute: their addend is the target offset
    // itself.
    default:
        return false;
    }
}

namespace {

// The mapping of one file, unmapped when it goes.
struct Mapping {
    const unsigned char *data = nullptr;
    size_t size = 0;
    ~Mapping() {
        // data stays null until mmap has succeeded, so a failed map_file leaves nothing to unmap.
        if (data) munmap(const_cast<unsigned char *>(data), size);
    }
};

bool map_file(const std::string &path, Mapping *m, std::string *error) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        *error = "cannot open " + path;
        return false;
    }
    struct stat st {};
    // The minimum size lets the header be copied without a further check, and keeps a length of
    // zero, which mmap refuses, from getting there.
    if (fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr))) {
        close(fd);
        *error = path + " is too short for an ELF object";
        return false;
    }
    void *p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping outlives the descriptor, so it can be closed on both outcomes at once.
    close(fd);
    if (p == MAP_FAILED) {
        *error = "cannot map " + path;
        return false;
    }
    m->data = static_cast<const unsigned char *>(p);
    m->size = size_t(st.st_size);
    return true;
}

bool startup_section(const Elf64_Shdr &s, const std::string &name) {
    if (s.sh_type == SHT_INIT_ARRAY || s.sh_type == SHT_FINI_ARRAY || s.sh_type == SHT_PREINIT_ARRAY) return true;
    // The linker keeps a section with this flag even when nothing refers to it, so it is treated
    // as an entry of its own.
    if (s.sh_flags & SHF_GNU_RETAIN) return true;
    // The added dot demands a whole component: ".init_array.100" matches ".init_array", while
    // ".initial" matches nothing here.
    for (const char *prefix : {".ctors", ".dtors", ".init_array", ".fini_array", ".preinit_array", ".init", ".fini"})
        if (name == prefix || name.rfind(std::string(prefix) + ".", 0) == 0) return true;
    return false;
}

}  // namespace

bool read_elf_object(const std::string &path, ElfObject *object, std::string *error) {
    Mapping m;
    if (!map_file(path, &m, error)) return false;
    Elf64_Ehdr eh;
    // Copied, not cast, as are the symbols and relocations below: offsets taken from the file
    // promise no alignment.
    std::memcpy(&eh, m.data, sizeof eh);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_type != ET_REL ||
        eh.e_machine != EM_X86_64) {
        *error = path + " is not a relocatable x86-64 ELF object";
        return false;
    }
    // With e_shnum at zero the second test holds for every e_shstrndx, so headers is never empty
    // past this point.
    if (eh.e_shoff + uint64_t(eh.e_shnum) * sizeof(Elf64_Shdr) > m.size || eh.e_shstrndx >= eh.e_shnum) {
        *error = path + " has a broken section table";
        return false;
    }
    std::vector<Elf64_Shdr> headers(eh.e_shnum);
    std::memcpy(headers.data(), m.data + eh.e_shoff, headers.size() * sizeof(Elf64_Shdr));
    // SHT_NOBITS sections take no room in the file, so their offset and size say nothing about its
    // length.
    auto in_file = [&](const Elf64_Shdr &s) { return s.sh_type == SHT_NOBITS || s.sh_offset + s.sh_size <= m.size; };
    for (const Elf64_Shdr &s : headers)
        if (!in_file(s)) {
            *error = path + " has a section past its end";
            return false;
        }
    auto text_at = [&](const Elf64_Shdr &table, uint32_t offset) -> std::string {
        // An offset outside the table gives an empty name; strnlen below stops at the table's end
        // when the terminator is lacking.
        if (offset >= table.sh_size) return std::string();
        const char *start = reinterpret_cast<const char *>(m.data + table.sh_offset + offset);
        return std::string(start, strnlen(start, table.sh_size - offset));
    };
    const Elf64_Shdr &names = headers[eh.e_shstrndx];
    object->sections.assign(headers.size(), ElfSection{});
    for (size_t i = 0; i < headers.size(); ++i) {
        ElfSection &s = object->sections[i];
        s.name = text_at(names, headers[i].sh_name);
        s.type = headers[i].sh_type;
        s.flags = headers[i].sh_flags;
        s.size = headers[i].sh_size;
        s.allocated = (headers[i].sh_flags & SHF_ALLOC) != 0;
        s.in_group = (headers[i].sh_flags & SHF_GROUP) != 0;
        s.startup = s.allocated && startup_section(headers[i], s.name);
    }
    for (size_t i = 0; i < headers.size(); ++i) {
        if (headers[i].sh_type != SHT_SYMTAB) continue;
        // A broken string table link leaves the object without symbols, and then the test at the
        // end of the relocation loop drops every relocation.
        if (headers[i].sh_link >= headers.size()) break;
        const Elf64_Shdr &strings = headers[headers[i].sh_link];
        const size_t count = headers[i].sh_size / sizeof(Elf64_Sym);
        object->symbols.resize(count);
        for (size_t k = 0; k < count; ++k) {
            Elf64_Sym raw;
            std::memcpy(&raw, m.data + headers[i].sh_offset + k * sizeof raw, sizeof raw);
            ElfSymbol &sym = object->symbols[k];
            sym.value = raw.st_value;
            sym.size = raw.st_size;
            sym.section = raw.st_shndx;
            sym.type = ELF64_ST_TYPE(raw.st_info);
            sym.bind = ELF64_ST_BIND(raw.st_info);
            sym.name = text_at(strings, raw.st_name);
            // Section symbols usually carry no name of their own.
            if (sym.type == STT_SECTION && sym.section < object->sections.size())
                sym.name = object->sections[sym.section].name;
        }
        break;
    }
    read_inlined_calls(m.data, m.size, headers, *object, &object->inlined_calls);
    for (const Elf64_Shdr &h : headers) {
        // For SHT_RELA, sh_info is the number of the section being patched.
        if (h.sh_type != SHT_RELA || h.sh_info >= headers.size()) continue;
        const ElfSection &target = object->sections[h.sh_info];
        // .eh_frame is an allocated section, so the flag alone would let it through.
        if (!target.allocated || target.name == ".eh_frame") continue;
        const size_t count = h.sh_size / sizeof(Elf64_Rela);
        for (size_t k = 0; k < count; ++k) {
            Elf64_Rela raw;
            std::memcpy(&raw, m.data + h.sh_offset + k * sizeof raw, sizeof raw);
            ElfRelocation r;
            r.section = h.sh_info;
            r.offset = raw.r_offset;
            r.symbol = uint32_t(ELF64_R_SYM(raw.r_info));
            r.type = uint32_t(ELF64_R_TYPE(raw.r_info));
            r.addend = raw.r_addend;
            // This lets the graph index symbols by r.symbol without a test.
            if (r.symbol < object->symbols.size()) object->relocations.push_back(r);
        }
    }
    return true;
}

}  // namespace reach

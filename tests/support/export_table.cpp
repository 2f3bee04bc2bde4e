/*
 * Reads a built library's bytes and collects the machine it is for and the names it exports.
 * ReadLibrary loads the whole file, picks ReadElf or ReadPe by the leading bytes, and returns that
 * parser's result. Both parsers fetch fixed-size fields through ReadAt, at offsets counted from
 * the start of the file, and put names in a set, so duplicates collapse and the order is
 * alphabetical. Failure shows only in the error string, which is not cleared here, so a caller
 * passes an empty one.
 */
#include "support/export_table.h"

#include <cstdint>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vt {
namespace {

template <typename T>
bool ReadAt(const std::vector<char>& file, std::size_t offset, T& out) {
    // Subtracting instead of adding keeps a huge offset from wrapping round past the check. On
    // failure out keeps its old value, which is why callers set their fields to zero first.
    if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
    // The field may lie at an unaligned offset, so it is copied rather than read through a cast
    // pointer.
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}

// The machine field's value as the architecture's usual name (both formats
// use the same names for the two machines the module is built for).
std::string MachineName(std::uint16_t field, std::uint16_t i386, std::uint16_t x86_64) {
    if (field == i386) return "i386";
    if (field == x86_64) return "x86-64";
    char hex[8];
    // Eight characters are ample, since a 16-bit field has at most four hex digits: 0xAA64 gives
    // "machine 0xaa64".
    return "machine 0x" + std::string(hex, std::to_chars(hex, hex + sizeof hex, field, 16).ptr);
}

// ELF64, little endian: the machine and the dynamic symbol table.
LibraryFile ReadElf(const std::vector<char>& f, std::string& error) {
    LibraryFile out;
    std::set<std::string>& names = out.exports;
    std::uint64_t shoff = 0;
    std::uint16_t machine = 0, shentsize = 0, shnum = 0;
    // The ELF64 header is 64 bytes long and its byte 4 is the class, where 2 means 64-bit.
    // ReadLibrary has already matched the magic.
    if (f.size() < 64 || f[4] != 2 || !ReadAt(f, 0x12, machine) || !ReadAt(f, 0x28, shoff) ||
        !ReadAt(f, 0x3A, shentsize) || !ReadAt(f, 0x3C, shnum)) {
        error = "not a 64-bit ELF file";
        return out;
    }
    out.machine = MachineName(machine, 3 /* EM_386 */, 62 /* EM_X86_64 */);
    for (std::uint16_t i = 0; i < shnum; ++i) {
        const std::size_t sh = shoff + std::size_t(i) * shentsize;
        std::uint32_t type = 0, link = 0;
        std::uint64_t offset = 0, size = 0, entsize = 0;
        if (!ReadAt(f, sh + 4, type) || type != 11 /* SHT_DYNSYM */) continue;
        ReadAt(f, sh + 0x18, offset);
        ReadAt(f, sh + 0x20, size);
        ReadAt(f, sh + 0x28, link);
        ReadAt(f, sh + 0x38, entsize);
        std::uint64_t strtab = 0;
        // The symbol table's link field is the index of the section holding its strings. With
        // 64-byte headers and link 5, that section's file offset is read at shoff + 320 + 24.
        ReadAt(f, shoff + std::size_t(link) * shentsize + 0x18, strtab);
        // Entry 0 is the reserved null symbol, so the walk starts at the second entry: size 72
        // with entsize 24 visits 24 and 48. The test for a zero entsize prevents an endless loop.
        for (std::uint64_t s = entsize; entsize != 0 && s + entsize <= size; s += entsize) {
            std::uint32_t name = 0;
            unsigned char info = 0;
            std::uint16_t shndx = 0;
            ReadAt(f, offset + s, name);
            ReadAt(f, offset + s + 4, info);
            ReadAt(f, offset + s + 6, shndx);
            // The high four bits are the binding and the low four the type: 0x12 is a global (1)
            // function (2). Weak symbols (2) and data objects (1) count too, while section index 0
            // marks an import.
            const int bind = info >> 4, kind = info & 0xF;
            if (shndx == 0 || (bind != 1 && bind != 2) || (kind != 1 && kind != 2)) continue;  // defined globals
            const std::size_t at = strtab + name;
            // The length is capped at the end of the file, so a name without its terminating null
            // cannot run past the buffer.
            if (at < f.size()) names.insert(std::string(f.data() + at, strnlen(f.data() + at, f.size() - at)));
        }
    }
    return out;
}

// PE32 or PE32+ (Windows DLL): the machine and the names of the export directory.
LibraryFile ReadPe(const std::vector<char>& f, std::string& error) {
    LibraryFile out;
    std::set<std::string>& names = out.exports;
    std::uint32_t pe = 0, signature = 0;
    std::uint16_t machine = 0, nsections = 0, optsize = 0, magic = 0;
    if (!ReadAt(f, 0x3C, pe) || !ReadAt(f, pe, signature) || signature != 0x00004550 /* "PE\0\0" */ ||
        !ReadAt(f, std::size_t(pe) + 4, machine) || !ReadAt(f, std::size_t(pe) + 6, nsections) ||
        !ReadAt(f, std::size_t(pe) + 20, optsize) || !ReadAt(f, std::size_t(pe) + 24, magic) ||
        (magic != 0x10B && magic != 0x20B)) {
        error = "not a PE file";
        return out;
    }
    out.machine = MachineName(machine, 0x14C /* IMAGE_FILE_MACHINE_I386 */, 0x8664 /* IMAGE_FILE_MACHINE_AMD64 */);
    // The optional header's form must agree: PE32 for i386, PE32+ for x86-64.
    if ((magic == 0x20B) != (out.machine == "x86-64")) out.machine += magic == 0x20B ? " in PE32+" : " in PE32";
    const std::size_t opt = std::size_t(pe) + 24;
    std::uint32_t export_rva = 0, export_size = 0;
    // The directories start later in PE32+ because several of the fields before them are wider.
    const std::size_t dir = opt + (magic == 0x10B ? 96 : 112);  // data directory 0: exports
    if (!ReadAt(f, dir, export_rva) || !ReadAt(f, dir + 4, export_size)) {
        error = "truncated PE optional header";
        return out;
    }
    // This is not an error: the machine is returned with an empty set.
    if (export_rva == 0 || export_size == 0) return out;  // exports nothing

    // Maps an address of the loaded image to its offset in the file; 0 when no section holds it.
    const std::size_t sections = opt + optsize;
    // A section with vaddr 0x1000 and rawptr 0x400 maps address 0x1234 to offset 0x634. Zero can
    // mean "not found" because the file's own header lies at offset 0.
    auto file_offset = [&](std::uint32_t rva) -> std::size_t {
        for (std::uint16_t i = 0; i < nsections; ++i) {
            const std::size_t sh = sections + std::size_t(i) * 40;
            std::uint32_t vsize = 0, vaddr = 0, rawsize = 0, rawptr = 0;
            if (!ReadAt(f, sh + 8, vsize) || !ReadAt(f, sh + 12, vaddr) || !ReadAt(f, sh + 16, rawsize) ||
                !ReadAt(f, sh + 20, rawptr))
                return 0;
            const std::uint32_t span = vsize > rawsize ? vsize : rawsize;
            if (rva >= vaddr && rva - vaddr < span) return std::size_t(rawptr) + (rva - vaddr);
        }
        return 0;
    };

    const std::size_t exports = file_offset(export_rva);
    std::uint32_t count = 0, names_rva = 0;
    // Offset 24 holds the number of names, not of functions, so exports known only by ordinal do
    // not appear.
    if (exports == 0 || !ReadAt(f, exports + 24, count) || !ReadAt(f, exports + 32, names_rva)) {
        error = "export directory outside the file";
        return out;
    }
    const std::size_t table = file_offset(names_rva);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t name_rva = 0;
        // Zero covers three failures alike: no name table, an unreadable entry, or a name address
        // in no section.
        const std::size_t at =
            table == 0 || !ReadAt(f, table + std::size_t(i) * 4, name_rva) ? 0 : file_offset(name_rva);
        if (at == 0 || at >= f.size()) {
            error = "export name outside the file";
            // One bad name discards the machine and the names gathered so far, so no partial list
            // is returned.
            return {};
        }
        names.insert(std::string(f.data() + at, strnlen(f.data() + at, f.size() - at)));
    }
    return out;
}

}  // namespace

LibraryFile ReadLibrary(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return {};
    }
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The literal is split because E is a hex digit and would otherwise be taken into the \x7f
    // escape.
    if (file.size() >= 4 &&
        std::memcmp(file.data(),
                    "\x7f"
                    "ELF",
                    4) == 0)
        return ReadElf(file, error);
    if (file.size() >= 2 && file[0] == 'M' && file[1] == 'Z') return ReadPe(file, error);
    error = path + ": unknown library format";
    return {};
}

}  // namespace vt

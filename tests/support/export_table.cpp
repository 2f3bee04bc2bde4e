#include "support/export_table.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vt {
namespace {

template <typename T>
bool ReadAt(const std::vector<char>& file, std::size_t offset, T& out) {
    if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}

// ELF64, little endian: the dynamic symbol table.
std::set<std::string> ElfExports(const std::vector<char>& f, std::string& error) {
    std::set<std::string> names;
    std::uint64_t shoff = 0;
    std::uint16_t shentsize = 0, shnum = 0;
    if (f.size() < 64 || f[4] != 2 || !ReadAt(f, 0x28, shoff) || !ReadAt(f, 0x3A, shentsize) ||
        !ReadAt(f, 0x3C, shnum)) {
        error = "not a 64-bit ELF file";
        return names;
    }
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
        ReadAt(f, shoff + std::size_t(link) * shentsize + 0x18, strtab);
        for (std::uint64_t s = entsize; entsize != 0 && s + entsize <= size; s += entsize) {
            std::uint32_t name = 0;
            unsigned char info = 0;
            std::uint16_t shndx = 0;
            ReadAt(f, offset + s, name);
            ReadAt(f, offset + s + 4, info);
            ReadAt(f, offset + s + 6, shndx);
            const int bind = info >> 4, kind = info & 0xF;
            if (shndx == 0 || (bind != 1 && bind != 2) || (kind != 1 && kind != 2)) continue;  // defined globals
            const std::size_t at = strtab + name;
            if (at < f.size()) names.insert(std::string(f.data() + at, strnlen(f.data() + at, f.size() - at)));
        }
    }
    return names;
}

}  // namespace

std::set<std::string> ExportedNames(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return {};
    }
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() >= 4 && std::memcmp(file.data(), "\x7f" "ELF", 4) == 0) return ElfExports(file, error);
    error = path + ": unknown library format";
    return {};
}

}  // namespace vt

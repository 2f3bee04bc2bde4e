#include "sim/world/module_image.h"

#include "sim/text/native_path.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sim {
namespace {

// A little-endian field (every target here is) of the given width [bytes].
std::uint64_t Read(const std::vector<unsigned char>& b, std::size_t at, std::size_t bytes) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
    return v;
}

// Whether length bytes from offset lie in a file of size bytes (without
// overflowing on a damaged header's values).
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

}  // namespace

bool ModuleImageWhole(const std::string& path, std::string& why) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in) return true;  // the loader says why it cannot open it
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::uint64_t size = b.size();
    if (size < 16 ||
        std::memcmp(b.data(),
                    "\x7f"
                    "ELF",
                    4) != 0 ||
        b[5] != 1 /* little-endian */)
        return true;
    // The header's layout, 64-bit or 32-bit (ELFCLASS64 or ELFCLASS32).
    const bool wide = b[4] == 2;
    const std::uint64_t header = wide ? 64 : 52;
    const auto cut = [&](std::uint64_t need, const char* what) {
        why = "the file is cut short: " + std::to_string(size) + " bytes, and its " + what + " reach to byte " +
            std::to_string(need);
        return false;
    };
    if (size < header) return cut(header, "header would");
    // e_phoff, e_shoff, e_phentsize, e_phnum, e_shentsize, e_shnum.
    const std::uint64_t phoff = wide ? Read(b, 32, 8) : Read(b, 28, 4);
    const std::uint64_t shoff = wide ? Read(b, 40, 8) : Read(b, 32, 4);
    const std::size_t tail = wide ? 54 : 42;
    const std::uint64_t phentsize = Read(b, tail, 2), phnum = Read(b, tail + 2, 2);
    const std::uint64_t shentsize = Read(b, tail + 4, 2), shnum = Read(b, tail + 6, 2);
    if (!Within(phoff, phentsize * phnum, size)) return cut(phoff + phentsize * phnum, "program headers");
    if (phnum != 0 && phentsize < (wide ? 56u : 32u)) return true;  // not an object the loader takes
    for (std::uint64_t i = 0; i < phnum; ++i) {
        const std::size_t p = static_cast<std::size_t>(phoff + i * phentsize);
        // p_offset and p_filesz.
        const std::uint64_t offset = wide ? Read(b, p + 8, 8) : Read(b, p + 4, 4);
        const std::uint64_t filesz = wide ? Read(b, p + 32, 8) : Read(b, p + 16, 4);
        if (!Within(offset, filesz, size)) return cut(offset + filesz, "segments");
    }
    if (shoff != 0 && !Within(shoff, shentsize * shnum, size)) return cut(shoff + shentsize * shnum, "section headers");
    return true;
}

}  // namespace sim

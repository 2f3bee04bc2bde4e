#include "sim/text/native_path.h"

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>
#endif

namespace sim {
namespace fs = std::filesystem;

#if defined(_WIN32)
namespace {

// The longest path the classic calls take, its terminator included.
constexpr std::size_t kClassicPathLimit = MAX_PATH;
constexpr std::size_t kTemporaryTag = 16;  // ".XXXXXXXX.tmp" and the terminator
const std::wstring kExtended = L"\\\\?\\";

std::string Utf8Of(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<std::size_t>(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

fs::path NativePath(const std::string& utf8) {
    fs::path p = fs::u8path(utf8);
    if (p.native().rfind(kExtended, 0) == 0) return p;
    // The extended form takes a whole path with backslashes, which the
    // system no longer normalises: made absolute and normal here. Taken with
    // room for a save's temporary name beside the file.
    std::error_code ec;
    const fs::path whole = fs::absolute(p, ec);
    if (ec || whole.native().size() + kTemporaryTag < kClassicPathLimit) return p;
    std::wstring text = whole.lexically_normal().make_preferred().native();
    if (text.rfind(L"\\\\", 0) == 0) return fs::path(kExtended + L"UNC\\" + text.substr(2));  // a share
    return fs::path(kExtended + text);
}

std::string Utf8Path(const fs::path& path) {
    const std::wstring& text = path.native();
    if (text.rfind(kExtended + L"UNC\\", 0) == 0) return "\\\\" + Utf8Of(text.c_str() + 8);
    if (text.rfind(kExtended, 0) == 0) return Utf8Of(text.c_str() + 4);
    return Utf8Of(text.c_str());
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int n = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> out;
    if (wide == nullptr || n != argc) {
        for (int i = 0; i < argc; ++i) out.emplace_back(argv[i]);
    } else {
        for (int i = 0; i < n; ++i) out.push_back(Utf8Of(wide[i]));
    }
    if (wide != nullptr) LocalFree(wide);
    return out;
}
#else
fs::path NativePath(const std::string& utf8) { return fs::path(utf8); }

std::string Utf8Path(const fs::path& path) { return path.string(); }

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }
#endif

}  // namespace sim

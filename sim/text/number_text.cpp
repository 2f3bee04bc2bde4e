#include "sim/text/number_text.h"

#include <charconv>

namespace sim {

std::string FormatShortest(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatG17(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
    // Room for the 309 digits of the largest double, its sign, its point and the decimals.
    char buf[320 + 32];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

std::string FormatInt(long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

namespace {
// The whole token as a number of the type, an optional "+" before it.
template <typename T>
bool ParseWhole(std::string_view token, T& value) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty()) return false;
    auto r = std::from_chars(token.data(), token.data() + token.size(), value);
    return r.ec == std::errc() && r.ptr == token.data() + token.size();
}
}  // namespace

bool ParseDouble(std::string_view token, double& value) { return ParseWhole(token, value); }
bool ParseInt(std::string_view token, int& value) { return ParseWhole(token, value); }
bool ParseUnsigned(std::string_view token, std::uint32_t& value) { return ParseWhole(token, value); }

}  // namespace sim

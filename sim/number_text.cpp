/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale. The buffers are longer than the longest text a value can give.
 */
#include "sim/number_text.h"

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

std::string FormatInt(long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

bool ParseDouble(std::string_view token, double& value) {
    // std::from_chars takes no leading '+', so it is dropped first.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty()) return false;
    auto r = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be used up: "1.5x" stops at the x and fails. "inf" and "nan" do pass,
    // so a caller that needs a finite number must test for it.
    return r.ec == std::errc() && r.ptr == token.data() + token.size();
}

bool ParseInt(std::string_view token, int& value) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty()) return false;
    auto r = std::from_chars(token.data(), token.data() + token.size(), value);
    // "2.5" stops at the point and fails, as does a value outside the range of int.
    return r.ec == std::errc() && r.ptr == token.data() + token.size();
}

}  // namespace sim

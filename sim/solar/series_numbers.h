// The numbers of an ephemeris data file, read one at a time as the simulator
// reads them (whitespace between, nothing else). A file may end with a stray
// "}" after its last number, which the simulator's reader never reaches.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sim {

class SeriesNumbers {
public:
    explicit SeriesNumbers(std::string_view text) : text_(text) {
        std::size_t end = text_.find_last_not_of(" \t\r\n");
        if (end != std::string_view::npos && text_[end] == '}') text_ = text_.substr(0, end);
    }
    bool next(double& value) {
        pos_ = text_.find_first_not_of(" \t\r\n", pos_);
        if (pos_ == std::string_view::npos) {
            pos_ = text_.size();
            return false;
        }
        const std::string word(text_.substr(pos_, text_.find_first_of(" \t\r\n", pos_) - pos_));
        pos_ += word.size();
        char* end = nullptr;
        value = std::strtod(word.c_str(), &end);
        return end == word.c_str() + word.size() && std::isfinite(value);
    }
    // A count or a multiplier: a whole number within [lowest, 1e6].
    bool whole(int& n, double lowest = 0) {
        double v = 0;
        if (!next(v) || v < lowest || v != std::floor(v) || v > 1e6) return false;
        n = static_cast<int>(v);
        return true;
    }
    bool count(int& n) { return whole(n, 0); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace sim

// The host's warnings: each printed on standard error as it comes, and kept
// for tests to read.
#pragma once

#include <string>
#include <vector>

#include "host/api_export.h"

namespace sim {

class OAPIFUNC Warnings {
public:
    void add(const std::string& message);
    // Called before each warning is printed (a program's progress line
    // erases itself there); null for none.
    void set_before_print(void (*before)()) { before_print_ = before; }
    const std::vector<std::string>& all() const { return all_; }
    void clear() { all_.clear(); }

private:
    std::vector<std::string> all_;
    void (*before_print_)() = nullptr;
};

}  // namespace sim

#include "sim/world/warnings.h"

#include <cstdio>

#include "sim/text/text_lines.h"

namespace sim {

void Warnings::add(const std::string& message) {
    all_.push_back(message);
    if (before_print_ != nullptr) before_print_();
    std::fprintf(stderr, "warning: %s\n", Printable(message).c_str());  // no control bytes to the terminal
}

}  // namespace sim

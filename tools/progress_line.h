// A long flight's progress on a terminal's standard error: one line redrawn
// in place, and erased before anything else reaches the terminal (the
// flight's output, a warning, a message), so that no output line starts
// behind it.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace vantrelsim {

class ProgressLine {
public:
    explicit ProgressLine(std::ostream& terminal) : terminal_(terminal) {}
    void show(const std::string& text);
    void erase();

private:
    std::ostream& terminal_;
    std::size_t shown_ = 0;  // the characters standing on the terminal, 0 for none
};

// Passes every write on to `target`, erasing the progress line first.
class ErasingBuffer : public std::streambuf {
public:
    ErasingBuffer(std::streambuf* target, ProgressLine& line) : target_(target), line_(line) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override { return target_->pubsync(); }

private:
    std::streambuf* target_;
    ProgressLine& line_;
};

}  // namespace vantrelsim

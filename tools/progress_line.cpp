/*
 * Redraws one terminal line in place using carriage returns, and blanks it before a wrapped buffer
 * forwards characters.
 */
#include "tools/progress_line.h"

namespace vantrelsim {

void ProgressLine::show(const std::string& text) {
    // Going from 10 characters to 7 adds 3 blanks, then rewrites the text so the cursor ends right
    // behind it.
    terminal_ << '\r' << text;
    // A shorter line than the last leaves none of the last's end.
    if (text.size() < shown_) terminal_ << std::string(shown_ - text.size(), ' ') << '\r' << text;
    terminal_ << std::flush;
    shown_ = text.size();
}

void ProgressLine::erase() {
    if (shown_ == 0) return;
    terminal_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}

ErasingBuffer::int_type ErasingBuffer::overflow(int_type c) {
    // An eof argument carries no character, so the line stays and not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    line_.erase();
    return target_->sputc(traits_type::to_char_type(c));
}

std::streamsize ErasingBuffer::xsputn(const char* s, std::streamsize n) {
    if (n > 0) line_.erase();
    return target_->sputn(s, n);
}

}  // namespace vantrelsim

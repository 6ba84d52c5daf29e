// One line of a clip file, split into words and options that its reader takes one by one.
#pragma once

#include "platform/clips/ClipDef.h"

#include <deque>

namespace wok {

class ClipLine {
public:
    ClipLine(std::string where, std::string_view text);

    bool blank() const { return words_.empty() && options_.empty(); }
    int indent() const { return indent_; }
    const std::string& where() const { return where_; }
    [[noreturn]] void fail(const std::string& what) const { throw AssetError(where_ + ": " + what); }

    bool hasWord() const { return !words_.empty(); }
    std::string takeWord(const std::string& what);
    bool takeFlag(std::string_view flag);
    std::optional<std::string> take(std::string_view option);
    /// A comma-separated list of `least` to `most` numbers; empty if the option is absent.
    std::vector<double> takeNumbers(std::string_view option, std::size_t least, std::size_t most);
    std::optional<double> takeNumber(std::string_view option);
    /// The options whose names begin with "$".
    Variables takeVariables();
    /// Fails on whatever nobody took.
    void finish() const;

    double number(std::string_view text) const;
    int frame(std::string_view text) const;
    Rgb color(std::string_view text) const;

private:
    std::string where_;
    int indent_ = 0;
    std::deque<std::string> words_;
    Variables options_;
};

} // namespace wok

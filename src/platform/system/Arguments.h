// A command line, from which a program takes its options one by one. Faults are thrown as std::runtime_error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wok {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Arguments {
public:
    Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

    bool flag(std::string_view name);
    std::optional<std::string> text(std::string_view name);
    std::optional<int> number(std::string_view name, int least, int most);
    /// As in "1280x720".
    std::optional<PixelSize> size(std::string_view name);
    /// The words that are left; fails if one looks like an option.
    std::vector<std::string> rest() const;
    /// Fails if anything is left.
    void finish() const;

private:
    std::vector<std::string> words_;
};

} // namespace wok

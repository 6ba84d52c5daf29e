// The game's lines in the trace: diagnostics under their class's name, and the analytics log of milestones.
#pragma once

#include "platform/Runtime.h"

#include <sstream>

namespace wok {

/// The class's name, without the namespace.
std::string classNameOf(const std::type_info& type);

/// Joins values, and the members of lists, with commas.
template <class... Values> std::string joined(const Values&... values) {
    std::ostringstream out;
    const char* separator = "";
    [[maybe_unused]] const auto write = [&](const auto& value) {
        if constexpr (requires { out << value; }) {
            out << std::exchange(separator, ",") << std::boolalpha << value;
        } else {
            for (const auto& member : value) out << std::exchange(separator, ",") << member;
        }
    };
    (write(values), ...);
    return out.str();
}

template <class T, class... Values>
requires std::is_class_v<T>
void log(const T& object, const Values&... values) {
    trace("[" + classNameOf(typeid(object)) + "]  " + joined(values...));
}

class LogApp : public Service<LogApp> {
public:
    void logEvent(const std::string& name) const { trace("[LOG]" + name); }
};

} // namespace wok

#include "Log.h"

#include "platform/core/Releaser.h"

#include <cxxabi.h>

namespace wok {

std::string classNameOf(const std::type_info& type) {
    const std::unique_ptr<char, Releaser<std::free>> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

} // namespace wok

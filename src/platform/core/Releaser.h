// Lets a std::unique_ptr own a C library's object.
#pragma once

namespace wok {

template <auto Release> struct Releaser {
    template <class T> void operator()(T* object) const { Release(object); }
};

} // namespace wok

// Loaded into the program as a disk that takes 2 s for each sync and rename under the folder $SLOW_FOLDER.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void slowUnder(const std::filesystem::path& file) {
    const char* folder = std::getenv("SLOW_FOLDER");
    if (folder && *folder && file.string().starts_with(folder)) std::this_thread::sleep_for(std::chrono::seconds(2));
}

template <typename Call> Call real(const char* name) { return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name)); }

} // namespace

extern "C" int fsync(int descriptor) {
    static const auto call = real<int (*)(int)>("fsync");
    std::error_code error;
    slowUnder(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error));
    return call(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto call = real<int (*)(const char*, const char*)>("rename");
    slowUnder(to);
    return call(from, to);
}

#include "support/Disk.h"

#include "platform/core/Files.h"

#include <dlfcn.h>

#include <cerrno>
#include <thread>

namespace wok::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::atomic<Disk*> watched = nullptr;
/// The calls that may be using the one watched.
std::atomic<int> passing = 0;

} // namespace

Disk::Disk(const fs::path& folder) : folder_(fs::canonical(folder)) { watched = this; }

Disk::~Disk() {
    watched = nullptr;
    release();
    while (passing > 0) std::this_thread::sleep_for(1ms);
}

bool Disk::waitUntilHeld() const {
    for (int tries = 0; tries < 10'000 && holding_ == 0; ++tries) std::this_thread::sleep_for(1ms);
    return holding_ > 0;
}

std::vector<std::string> Disk::seen() const {
    const std::lock_guard lock(mutex_);
    return seen_;
}

fs::path Disk::lastTemporary() const {
    const std::lock_guard lock(mutex_);
    return lastTemporary_;
}

bool Disk::pass(const char* what, const fs::path& named) {
    ++passing;
    bool passed = true;
    if (Disk* disk = watched) {
        std::error_code error;
        const fs::path file = fs::weakly_canonical(named, error);
        const bool inside = file.parent_path() == disk->folder_;
        if (file == disk->folder_) disk->note("sync folder");
        if (inside && what == std::string_view("sync") && isTemporaryFile(file)) passed = disk->syncNew(file);
        if (inside && what == std::string_view("put")) disk->note("put " + file.stem().string());
    }
    --passing;
    return passed;
}

bool Disk::syncNew(const fs::path& file) {
    const std::string name = file.filename().string();
    {
        const std::lock_guard lock(mutex_);
        lastTemporary_ = file;
    }
    note("sync " + name.substr(0, name.find(".json.")));
    std::this_thread::sleep_for(slowness_.load());
    ++holding_;
    while (held_) std::this_thread::sleep_for(1ms);
    --holding_;
    return !failing_;
}

void Disk::note(std::string line) {
    const std::lock_guard lock(mutex_);
    seen_.push_back(std::move(line));
}

} // namespace wok::test

// The calls through which the program reaches the disk, in place of the C library's own.
extern "C" int fsync(int descriptor) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    std::error_code error;
    if (wok::test::Disk::pass("sync",
                              std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error)))
        return real(descriptor);
    errno = EIO;
    return -1;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    const int renamed = real(from, to);
    if (renamed == 0) wok::test::Disk::pass("put", to);
    return renamed;
}

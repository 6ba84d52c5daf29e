#include "support/Painters.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace wok::test {

std::string endlessPicture() {
    return R"-(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><filter id="f">
        <feTurbulence baseFrequency="0.1" numOctaves="100000"/></filter><rect width="100" height="100" filter="url(#f)"/>
        </svg>)-";
}

std::vector<pid_t> livePainters() {
    std::vector<pid_t> painters;
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(process.path() / "stat");
        pid_t pid = 0;
        std::string name;
        std::string state;
        pid_t parent = 0;
        if (stat >> pid >> name >> state >> parent && parent == getpid() && name.starts_with("(picture-painte"))
            painters.push_back(pid);
    }
    return painters;
}

} // namespace wok::test

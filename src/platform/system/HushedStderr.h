// Silences stderr while it lives: the sound and display libraries complain about every device that they try in vain.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace wok {

class HushedStderr {
public:
    HushedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedStderr(const HushedStderr&) = delete;
    HushedStderr& operator=(const HushedStderr&) = delete;
    ~HushedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace wok

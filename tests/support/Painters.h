// What tests of the painters of pictures from outside share.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace wok::test {

/// A picture that no check would let through, which takes a painter minutes of work for each pixel.
std::string endlessPicture();
/// The painters that this process has started and not yet reaped.
std::vector<pid_t> livePainters();

} // namespace wok::test

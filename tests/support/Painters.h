// What tests of the painters of pictures from outside share.
#pragma once

#include <string>

namespace wok::test {

/// A picture that no check would let through, which takes a painter minutes of work for each pixel.
std::string endlessPicture();
/// The painters that this process has started and not yet reaped.
int livePainters();

} // namespace wok::test

// A fresh self-signed certificate for the loopback address.
#pragma once

#include <filesystem>

namespace wok::test {

/// Writes both as PEM files.
void makeCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

} // namespace wok::test

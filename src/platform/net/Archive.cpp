#include "platform/net/Archive.h"

#include "platform/core/Releaser.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace wok {

namespace {

constexpr std::size_t kMostFiles = 1000;
constexpr std::size_t kMostBytes = 32 << 20;

} // namespace

std::map<std::string, std::string> readArchive(std::string_view bytes) {
    const std::unique_ptr<archive, Releaser<archive_read_free>> reader(archive_read_new());
    const auto damaged = [&] {
        const char* reason = archive_error_string(reader.get());
        return std::runtime_error(std::string("damaged archive: ") + (reason ? reason : "unreadable"));
    };
    // Reading from the directory at the end notices a file that was cut short.
    archive_read_support_format_zip_seekable(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) throw damaged();

    std::map<std::string, std::string> files;
    std::size_t unpacked = 0;
    archive_entry* entry = nullptr;
    while (true) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) return files;
        if (status < ARCHIVE_WARN) throw damaged();
        const char* name = archive_entry_pathname(entry);
        if (!name || archive_entry_filetype(entry) != AE_IFREG) continue;

        std::string content;
        std::array<char, 1 << 16> block{};
        while (const la_ssize_t count = archive_read_data(reader.get(), block.data(), block.size())) {
            if (count < 0) throw damaged();
            unpacked += count;
            if (unpacked > kMostBytes) throw std::runtime_error("the archive unpacks to too much");
            content.append(block.data(), count);
        }
        files[name] = std::move(content);
        if (files.size() > kMostFiles) throw std::runtime_error("the archive holds too many files");
    }
}

} // namespace wok

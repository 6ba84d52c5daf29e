/*
 * Packs named contents into a zip archive in memory, with libarchive handing its output to a
 * callback that appends to a string, and reads a folder into a map that can be packed the same
 * way.
 */
#include "platform/core/Files.h"
#include "platform/core/Releaser.h"
#include "support/host/StandInHost.h"

#include <archive.h>
#include <archive_entry.h>

namespace wok::test {

std::string zipOf(const std::map<std::string, std::string>& files) {
    // Declared before the writer so that it outlives it: the writer keeps its address and appends
    // through it.
    std::string zip;
    const auto append = [](archive*, void* out, const void* bytes, std::size_t count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
        return static_cast<la_ssize_t>(count);
    };
    const std::unique_ptr<archive, Releaser<archive_write_free>> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    // A last block of one byte means no padding, so the string ends where the archive does.
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    archive_write_open(writer.get(), &zip, nullptr, append, nullptr);
    for (const auto& [name, content] : files) {
        const std::unique_ptr<archive_entry, Releaser<archive_entry_free>> entry(archive_entry_new());
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_size(entry.get(), std::ssize(content));
        archive_write_header(writer.get(), entry.get());
        archive_write_data(writer.get(), content.data(), content.size());
    }
    // Closing writes the zip's directory and flushes what is left, so the string is complete only
    // after this.
    if (archive_write_close(writer.get()) != ARCHIVE_OK) throw std::runtime_error("cannot make a zip archive");
    return zip;
}

std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders get no entry of their own; the file `folder/a/b.txt` has the key `a/b.txt`.
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = readFile(entry.path()).value();
    }
    return files;
}

} // namespace wok::test

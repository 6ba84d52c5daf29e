// Named records that outlive the run, one JSON file each.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace wok {

using Json = nlohmann::json;

class Store {
public:
    explicit Store(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// Writes what is pending.
    ~Store();

    /// The record, or null if there is none. One that is not a JSON object, or that `isSound` rejects or throws on, is
    /// set aside as `<name>.json.damaged` and counts as absent.
    Json read(const std::string& name, const std::function<bool(const Json&)>& isSound);
    /// A write that fails leaves the old file whole, and is tried again at exit.
    void write(const std::string& name, const Json& record);
    /// Keeps the record for the exit, unless a `write` comes first.
    void writeLater(const std::string& name, const Json& record);

private:
    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".json"); }

    std::filesystem::path folder_;
    std::map<std::string, std::string> pending_;
};

} // namespace wok

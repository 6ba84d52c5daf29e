#include "platform/system/Store.h"

#include "platform/Runtime.h"
#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

namespace wok {

Store::~Store() {
    for (const auto& [name, text] : pending_) replaceFile(fileOf(name), text);
}

Json Store::read(const std::string& name, const std::function<bool(const Json&)>& isSound) {
    const std::optional<std::string> text = readFile(fileOf(name));
    if (!text) return nullptr;
    std::string reason = "impossible values";
    try {
        Json record = Json::parse(*text);
        if (record.is_object() && isSound(record)) return record;
    } catch (const Json::exception& error) {
        reason = error.what();
    }
    trace("damaged record " + name + ": " + reason);
    std::error_code ignored;
    std::filesystem::rename(fileOf(name), fileOf(name).string() + ".damaged", ignored);
    return nullptr;
}

void Store::write(const std::string& name, const Json& record) {
    writeLater(name, record);
    if (replaceFile(fileOf(name), pending_[name])) pending_.erase(name);
    else trace("cannot write record " + name);
}

void Store::writeLater(const std::string& name, const Json& record) {
    pending_[name] = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace wok

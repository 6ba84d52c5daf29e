// Reads JSON that comes from outside, where any value may be missing or of the wrong kind.
#pragma once

#include "platform/system/Store.h"

#include <nlohmann/json.hpp>

namespace wok::remote {

/// Throws std::exception for a text that is not JSON, or is too deep or too long to be handled safely.
Json parse(std::string_view text);
/// Null unless `object` is an object with this key.
const Json& field(const Json& object, const std::string& key);
/// Empty unless the field is a text.
std::string text(const Json& object, const std::string& key);
/// 0 unless the field is a number that an int holds.
int integer(const Json& object, const std::string& key);
/// Empty unless the field is an array.
const Json::array_t& list(const Json& object, const std::string& key);

} // namespace wok::remote

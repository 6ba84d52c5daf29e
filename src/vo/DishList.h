// Checks the lists of dish ids in stored records.
#pragma once

#include "vo/Constant.h"

#include <nlohmann/json.hpp>

#include <set>

namespace wok {

/// Whether it is a list of dish ids, none of them twice.
inline bool isDishList(const nlohmann::json& list) {
    std::set<int> seen;
    return list.is_array() && std::ranges::all_of(list, [&](const nlohmann::json& id) {
               return id.is_number_unsigned() && id >= 1 && id <= Constant::kDishCount &&
                      seen.insert(id.get<int>()).second;
           });
}

} // namespace wok

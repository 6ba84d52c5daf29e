// Asks for a rating in the store, and remembers the answer in the record "rate".
#pragma once

#include "platform/system/Alert.h"

namespace wok {

class RateController : public Service<RateController> {
public:
    void init(std::int64_t storeId, const std::string& packageId);
    /// Asks, unless this version has been rated or the question was put off less than two days ago. It returns at once,
    /// and does nothing before `init`.
    void show();

private:
    void onAnswer(bool rates) const;

    std::string rateURL_;
    std::optional<AlertTexts> texts_;
};

} // namespace wok

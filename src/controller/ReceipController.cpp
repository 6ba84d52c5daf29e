#include "controller/ReceipController.h"

#include "Log.h"
#include "platform/system/Store.h"
#include "vo/DishList.h"

#include <numeric>

namespace wok {

namespace {

constexpr const char* kOrderQueueRecord = "receip_index_data_brambleton1";
constexpr const char* kVersion = "4";

bool isCurrent(const Json& record) { return record.contains("version") && record.at("version") == kVersion; }

Json recordOf(const std::vector<int>& list) { return {{"version", kVersion}, {"list", list}}; }

} // namespace

void ReceipController::init() {
    const Json record = runtime().store().read(
        kOrderQueueRecord, [](const Json& stored) { return !isCurrent(stored) || isDishList(stored.at("list")); });
    if (isCurrent(record)) record.at("list").get_to(list_);
    if (list_.empty()) deal();
}

int ReceipController::getReceipId() {
    log(*this, "current list", list_);
    if (list_.empty()) deal();
    const int id = list_.front();
    list_.erase(list_.begin());
    runtime().store().write(kOrderQueueRecord, recordOf(list_));
    return id;
}

void ReceipController::removeFoodIdx(int dishId) {
    if (std::erase(list_, dishId) > 0) runtime().store().writeLater(kOrderQueueRecord, recordOf(list_));
}

void ReceipController::deal() {
    list_.resize(Constant::kDishCount);
    std::iota(list_.begin(), list_.end(), 1);
    runtime().random().shuffle(list_);
    runtime().store().write(kOrderQueueRecord, recordOf(list_));
}

} // namespace wok

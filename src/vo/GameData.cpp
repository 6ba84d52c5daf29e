#include "vo/GameData.h"

#include "ads/GDTController.h"
#include "controller/ReceipController.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/system/Store.h"
#include "vo/DishList.h"

namespace wok {

namespace {

constexpr const char* kRecipeBookRecord = "fern_quay_collection";
constexpr const char* kCarrotRecord = "bramble_ton_huluobo";
constexpr int kTapsPerInterstitial = 3;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool isSoundRecipeBook(const Json& record) {
    if (!record.contains("got")) return true;
    if (!record.at("got").is_array() || !record.at("ungot").is_array()) return false;
    Json all = record.at("got");
    all.insert(all.end(), record.at("ungot").begin(), record.at("ungot").end());
    return isDishList(all) && all.size() == Constant::kDishCount;
}

bool isSoundCarrotPile(const Json& record) {
    constexpr int kMostCarrots = 1'000'000'000;
    if (!record.contains("version")) return true;
    const Json& count = record.at("count");
    const Json& detail = record.at("detail");
    return count.is_number_unsigned() && count <= kMostCarrots && detail.is_array() &&
           detail.size() <= GameData::huLuoBoDetail.size() && std::ranges::all_of(detail, &Json::is_boolean);
}

void loadRecipeBook() {
    GameData::gotRecipes = {};
    GameData::ungotRecipes = {1, 2, 3, 5, 6, 7, 8, 4, 9, 10};
    const Json record = runtime().store().read(kRecipeBookRecord, isSoundRecipeBook);
    if (record.contains("got")) {
        record.at("got").get_to(GameData::gotRecipes);
        record.at("ungot").get_to(GameData::ungotRecipes);
    }
    GameData::collectionIdx = static_cast<int>(GameData::gotRecipes.size());
}

void loadCarrotPile() {
    GameData::huLuoBoCount = 0;
    GameData::huLuoBoDetail = {};
    const Json record = runtime().store().read(kCarrotRecord, isSoundCarrotPile);
    if (!record.contains("version")) return GameData::saveHuLuoBo();
    GameData::huLuoBoCount = record.at("count");
    std::ranges::copy(record.at("detail").get<std::vector<bool>>(), GameData::huLuoBoDetail.begin());
}

} // namespace

void GameData::init() {
    std::string language = runtime().device().language;
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    lang = contains(language, "zh-cn") ? kChinese : kEnglish;
    runtime().clips().setVariable("lang", lang == kChinese ? "zh" : "en");

    foodIdx = customerIdx = tapCount = 0;
    isFirst = true;
    jiaoZiType = 1;
    initTiaoLiao();
    customerIdxs = {1, 2, 3, 4, 5, 6};
    runtime().random().shuffle(customerIdxs);
    loadRecipeBook();
    loadCarrotPile();
    ReceipController::getInstance().init();
}

void GameData::setTiaoLiao(bool& flag) {
    initTiaoLiao();
    flag = true;
}

void GameData::initTiaoLiao() { tooMuchLaJiao = tooMuchCu = tooMuchHuaJiao = tooMuchYan = false; }

void GameData::drawCustomer(int lastId) {
    if (customerIdxs.empty()) {
        customerIdx = runtime().random().between(1, lastId);
        return;
    }
    customerIdx = customerIdxs.back();
    customerIdxs.pop_back();
}

void GameData::onRecipeGot(int id) {
    if (std::erase(ungotRecipes, id) == 0) return;
    gotRecipes.insert(gotRecipes.begin(), id);
    runtime().store().write(kRecipeBookRecord, {{"got", gotRecipes}, {"ungot", ungotRecipes}, {"version", "1"}});
}

void GameData::saveHuLuoBo() {
    // The pile's places and the count can drift apart; a negative count would make the record unreadable.
    huLuoBoCount = std::max(0, huLuoBoCount);
    runtime().store().write(kCarrotRecord, {{"version", "1"}, {"count", huLuoBoCount}, {"detail", huLuoBoDetail}});
}

void GameData::onTapCount(const std::function<void()>& callback) {
    tapCount = (tapCount + 1) % kTapsPerInterstitial;
    const bool isDue = tapCount == 0;
    if (callback) callback();
    if (isDue) GDTController::getInstance().showInterstitial();
}

bool GameData::isIOS() {
    const Device& device = runtime().device();
    return contains(device.manufacturer, "iOS") && !contains(device.os, "x86_64") && !contains(device.os, "i386");
}

bool GameData::isAndroid() { return contains(runtime().device().manufacturer, "Android"); }

} // namespace wok

#include "services/RateController.h"

#include "platform/system/Outside.h"

#include <nlohmann/json.hpp>

namespace wok {

namespace {

constexpr const char* kRecord = "rate";
constexpr int kRemindAfterSeconds = 2 * 24 * 3600;
constexpr int kUntilNextVersion = -1;

bool mentions(std::string text, std::string_view lowerCaseWord) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(lowerCaseWord) != std::string::npos;
}

/// Chinese puts no space between words, and a line may break inside one. Given the words apart, this joins the
/// characters of each by a word joiner, which is not seen, so that each word stays on one line.
std::string keptWhole(std::string_view words) {
    std::string text;
    bool inWord = false;
    for (const char c : words) {
        const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (c != ' ' && startsCharacter && inWord) text += "\u2060";
        if (c != ' ') text += c;
        inWord = c != ' ';
    }
    return text;
}

AlertTexts textsFor(const std::string& language) {
    if (mentions(language, "zh-cn")) {
        return {
            "请给个好评吧",
            keptWhole("有了 大家 的 支持 我们 会 更加 努力 的 做出 更多 的 精品 游戏， 动动 小手 给个 好评 吧， 谢谢"),
            "给好评", "稍后提醒"};
    }
    if (mentions(language, "zh-tw")) {
        return {
            "請給個好評吧",
            keptWhole("有了 大家 的 支持 我們 會 更加 努力 的 做出 更多 的 精品 遊戲， 動動 小手 給個 好評 吧， 謝謝"),
            "給好評", "稍後提醒"};
    }
    return {"Rate this game", "Rate this game please! We appreciate your comments as they mean a lot to us!",
            "Rate it Now", "Remind Me Later"};
}

bool isSound(const Json& record) {
    return !record.contains("stamp") ||
           (record.at("stamp").is_number() && record.at("times").is_number() && record.at("version").is_string());
}

} // namespace

void RateController::init(std::int64_t storeId, const std::string& packageId) {
    const Device& device = runtime().device();
    rateURL_ = mentions(device.os, "iphone") ? "itms-apps://" + runtime().settings().storeHost + "/us/app/id" +
                                                   std::to_string(storeId) + "?mt=8&action=write-review"
                                             : "market://details?id=" + packageId + "&showAllReviews=true";
    texts_ = textsFor(device.language);
    record_ = runtime().store().read(kRecord, isSound);
}

void RateController::show() {
    if (texts_ && isDue()) Alert::getInstance().show(*texts_, [this](bool rates) { onAnswer(rates); });
}

bool RateController::isDue() const {
    if (!record_.contains("stamp")) return true;
    if (record_["times"] == kUntilNextVersion) return record_["version"] != runtime().descriptor().versionNumber;
    return runtime().outside().secondsSince1970() - record_["stamp"].get<double>() > record_["times"].get<double>();
}

void RateController::onAnswer(bool rates) {
    record_ = {{"stamp", static_cast<std::int64_t>(runtime().outside().secondsSince1970())},
               {"times", rates ? kUntilNextVersion : kRemindAfterSeconds},
               {"version", runtime().descriptor().versionNumber}};
    runtime().store().write(kRecord, record_);
    if (rates) openOutside(rateURL_);
}

} // namespace wok

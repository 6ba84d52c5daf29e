#include "ads/GDTConfig.h"

#include "Log.h"
#include "platform/net/Http.h"
#include "platform/net/RemoteJson.h"
#include "services/WebHost.h"

namespace wok {

namespace {

constexpr std::int64_t kTimeoutMs = 10000;

} // namespace

void GDTConfig::init(Outcome callback, bool test) {
    callback_ = std::move(callback);
    if (!webHost::exists()) return conclude(nullptr);
    const std::string query =
        "?id=" + runtime().descriptor().id + "&_r=" + webHost::cacheValue() + (test ? "&test=true" : "");
    Http::getInstance().getText(*this, webHost::address("/getConfig.php" + query),
                                {.onDone = [this](const std::string& text) { onAnswer(text); },
                                 .onError = [this](const std::string& reason) { fail(reason); }});
    times_ = 0;
    Ticker::getInstance().addListener(&GDTConfig::onTick, *this);
}

bool GDTConfig::isConfiguration(const Json& outcome) {
    if (outcome.is_string()) return !outcome.get_ref<const std::string&>().empty();
    return !outcome.is_null() && outcome != false && outcome != 0;
}

void GDTConfig::onTick(const TickInfo& tick) {
    times_ += tick.dt;
    if (times_ >= kTimeoutMs) fail("no answer in time");
}

void GDTConfig::onAnswer(const std::string& text) {
    Json config;
    try {
        config = remote::parse(text);
    } catch (const std::exception& fault) {
        return fail(fault.what());
    }
    conclude(config);
}

void GDTConfig::fail(const std::string& reason) {
    log(*this, "no configuration", reason);
    conclude(nullptr);
}

void GDTConfig::conclude(const Json& config) {
    // Ends both the request and the count, so there is no second outcome.
    cancelPending();
    std::exchange(callback_, {})(config);
}

} // namespace wok

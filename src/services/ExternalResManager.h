// Fetches, once per run, the remote app information and then the promotion library that it names.
#pragma once

#include "platform/Runtime.h"
#include "services/AppInfoConfig.h"

namespace wok {

class LinkPage;

class ExternalResManager : public Owner, public Service<ExternalResManager> {
public:
    /// The promotion library has loaded and the thumbs carry their pictures.
    bool isResReady = false;
    /// The application's id without the packager's prefix.
    std::string curAppId;

    /// Adds a layer with the network gate on top of `container`, and waits for the gate to report the network.
    void init(Node& container);

    /// The next window of `count` thumbs, which wraps around; empty if there are none.
    std::vector<CrossPromoThumb> getCrossPromoConfig(int count = 5);
    // These are null or empty until the information has arrived.
    const Json& getMoviesConfig() const { return config_.movies; }
    const Json& getMovieSetting() const { return config_.movieSetting; }
    const std::vector<AppInfoConfig::Cover>& getCoversConfig() const { return config_.covers; }
    const std::vector<AppInfoConfig::App>& getAppsConfig() const { return config_.apps; }
    const std::map<std::string, std::string>& getParentMessageConfig() const { return config_.parentMessage; }
    const std::string& getRateURL() const { return config_.rate; }

    // Each opens its page through the parental gate, or shows the network gate while the library is not in.
    void showParentCenter() const;
    void showMoreApps() const;

private:
    void request(LinkPage& page) const;
    void loadInformation();
    void onInformation(const std::string& text);
    void loadLibrary();
    void onLibrary(ClipLibrary& library);
    void retry(void (ExternalResManager::*step)(), const std::string& reason);

    /// Lacks only its cache value.
    std::string configURL_;
    AppInfoConfig config_;
    std::size_t cpCount_ = 0;
};

} // namespace wok

// Stands in for the maker's web host: HTTPS on loopback under a certificate made on the spot. It serves the sample
// site beside this file, and any further path or fault that a test gives it. Range requests are honoured.
#pragma once

#include "support/Rig.h"

namespace wok::test {

struct Reply {
    std::string body;
    std::string type = "application/octet-stream";
    /// If not empty, the answer is a redirection to this address.
    std::string redirect;
};

enum class Fault {
    None,
    /// No answer until the fault is lifted.
    Hang,
    /// Half of the body, and the rest once the fault is lifted.
    Stall,
    /// Half of the body, then the connection closes.
    CutOff,
    ServerError,
    /// A body of no stated length that never ends.
    Endless
};

struct HostOptions {
    /// 0 takes any free one.
    int port = 0;
    /// False serves plain HTTP.
    bool secure = true;
};

class StandInHost {
public:
    static constexpr const char* kAdConfigPath = "/getConfig.php";
    static constexpr const char* kAppInfoPath = "/appinfo/getinfo/";
    static constexpr const char* kLibraryPath = "/appresource/promo.zip";
    static constexpr const char* kParentsPath = "/appresource/pages/forparents.html";

    explicit StandInHost(HostOptions options = {});
    ~StandInHost();

    /// Of a path that begins with a slash, or the base address.
    std::string address(const std::string& path = "") const;
    /// They point the game here and make it trust the certificate.
    Settings settings() const;

    void serve(const std::string& path, Reply reply);
    /// Serves the promotion library with this picture in place of the first thumb's.
    void serveFirstThumb(const std::string& picture);
    /// Small pictures that would take the game's memory or time if they were painted as their size says, by name.
    static std::map<std::string, std::string> hostilePictures();
    /// Lays these fields over the app information; a null takes one out.
    void patchAppInfo(const Json& patch);
    /// For the path's requests from now on; `Fault::None` lifts it.
    void inject(const std::string& path, Fault fault);
    /// The path's requests so far, each with its query.
    std::vector<std::string> requests(const std::string& path) const;

    /// Refuses connections until `start`, which listens on the same port again.
    void stop();
    void start();

private:
    struct Server;
    void serveSampleSite();

    TempFolder folder_;
    std::unique_ptr<Server> server_;
};

/// A zip archive of these files, by name.
std::string zipOf(const std::map<std::string, std::string>& files);
/// The files under a folder, by their path below it.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder);

} // namespace wok::test

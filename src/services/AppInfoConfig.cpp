/*
 * Turns the text of the app information into typed lists in one pass, copying what it keeps out of
 * the parsed JSON.
 */
#include "services/AppInfoConfig.h"

namespace wok {

AppInfoConfig AppInfoConfig::parse(std::string_view text) {
    const Json json = remote::parse(text);
    if (!json.is_object()) throw std::runtime_error("the app information is not an object");

    AppInfoConfig config{.rate = remote::text(json, "rate"),
                         .resURL = remote::text(json, "resURL"),
                         .movieSetting = remote::field(json, "movieSetting"),
                         .movies = remote::field(json, "movies")};
    for (const Json& thumb : remote::list(json, "thumbs")) {
        const std::string id = remote::text(thumb, "id");
        // The links stand apart from the thumbs, keyed by id: a thumb with the id "a" takes its
        // link from info.a.link.
        const Json& info = remote::field(remote::field(json, "info"), id);
        config.thumbs.push_back({.id = id, .view = remote::text(thumb, "view"), .link = remote::text(info, "link")});
    }
    for (const Json& cover : remote::list(json, "covers")) {
        config.covers.push_back({remote::integer(cover, "frame"), remote::text(cover, "link")});
    }
    for (const Json& app : remote::list(json, "apps")) {
        config.apps.push_back({remote::text(app, "name"), remote::text(app, "link")});
    }
    const Json& links = remote::field(json, "parentMessage");
    for (const auto& link : links.items()) {
        // items() walks an array too, with its indices as names, and a value that is no string
        // would throw on assignment, so both are passed over.
        if (links.is_object() && link.value().is_string()) config.parentMessage[link.key()] = link.value();
    }
    return config;
}

} // namespace wok

#include "support/Rig.h"

#include "MainApplication.h"
#include "MouseTouch.h"
#include "controller/HintController.h"
#include "controller/ScreenSolution.h"
#include "controller/SoundHintController.h"
#include "platform/core/Files.h"
#include "platform/display/DrawList.h"
#include "platform/system/Folders.h"
#include "ui/ClipClasses.h"
#include "vo/GameData.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <thread>

namespace wok::test {

namespace fs = std::filesystem;

namespace {

Node* findShowing(Node& node, std::string_view wanted) {
    if (!node.visible || node.alpha <= 0) return nullptr;
    if (node.name == wanted) return &node;
    if (node.children().empty()) return nullptr;
    if (const auto* clip = node.asClip(); clip && clip->symbol() == wanted) return &node;
    for (const Ref<Node>& child : node.children()) {
        if (Node* found = findShowing(*child, wanted)) return found;
    }
    return nullptr;
}

} // namespace

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "little-wok-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

Device desktop() { return {}; }
Device touchScreen() { return {.hasTouch = true}; }
Device androidPhone() { return {.os = "Linux 5.10", .manufacturer = "Android Linux", .dpi = 320, .hasTouch = true}; }
Device iPad() { return {.os = "iPhone OS 17.1 iPad13,1", .manufacturer = "Apple iOS", .dpi = 264, .hasTouch = true}; }

std::optional<double> SoundRecord::volumeOf(std::string_view name) const {
    for (const auto& [id, sound] : live_) {
        if (sound.first == name) return sound.second.volume;
    }
    return std::nullopt;
}

std::set<std::string> SoundRecord::loops() const {
    std::set<std::string> names;
    for (const auto& [id, sound] : live_) {
        if (sound.second.plays == 0 && !sound.second.isMusic) names.insert(sound.first);
    }
    return names;
}

void SoundRecord::play(SoundId id, const fs::path& file, const PlayOptions& options) {
    started.push_back(file.stem());
    live_[id] = {started.back(), options};
}

Rig::Rig(const RigOptions& options) : runtime_(prepare(options)) {
    Store& store = runtime_.store();
    if (!options.orders.empty())
        store.write("receip_index_data_brambleton1", {{"version", "4"}, {"list", options.orders}});
    if (options.collected.empty()) return;
    std::vector<int> others{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const int dish : options.collected) std::erase(others, dish);
    store.write("fern_quay_collection", {{"got", options.collected}, {"ungot", others}});
}

Environment Rig::prepare(const RigOptions& options) {
    Environment environment{.assetFolder = folders::assets(),
                            .dataFolder = options.dataFolder.empty() ? ownFolder_.path() : options.dataFolder,
                            .device = options.device,
                            .settings = options.settings,
                            .width = options.width,
                            .height = options.height,
                            .seed = options.seed,
                            .audioOutput = options.loudspeaker ? options.loudspeaker : &sounds,
                            .outside = outside};
    environment.device.language = options.language;
    environment.trace = [this, print = options.printTrace](std::string_view line) {
        traced.emplace_back(line);
        if (print) std::cerr << line << '\n';
    };
    return environment;
}

void Rig::launch() { launchGame(); }

Node& Rig::startServices() {
    bindClipClasses(runtime_.clips());
    GameData::init();
    MouseTouch::init();
    Ticker::getInstance().init();
    auto& screen = ScreenSolution::getInstance();
    screen.init(1920, 1080);
    screen.update(stage().width(), stage().height());
    Node& scenes = stage().add();
    Node& hints = stage().add();
    hints.touchable = false;
    screen.fit(scenes);
    screen.fit(hints);
    HintController::getInstance().init(hints);
    SoundHintController::getInstance().init();
    return scenes;
}

void Rig::timed(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    busy += std::chrono::steady_clock::now() - start;
}

void Rig::frame(double ms) {
    timed([&] { runtime_.step(ms); });
    if (afterFrame) afterFrame();
}

void Rig::run(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Rig::runUntil(const std::function<bool()>& done, double seconds) {
    for (auto frames = std::lround(seconds * 1000 / Runtime::kFrameMs); !done(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

bool Rig::waitFor(const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!done()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        frame(0);
    }
    return true;
}

Point Rig::toStage(Point design) {
    const auto& screen = ScreenSolution::getInstance();
    return design * screen.scale + Point{screen.xOffset, screen.yOffset};
}

void Rig::press(Point p, int finger) {
    fingersDown_.insert(finger);
    timed([&] { stage().touchDown(finger, p); });
}

void Rig::move(Point p, int finger) {
    timed([&] { stage().touchMove(finger, p); });
}

void Rig::release(Point p, int finger) {
    fingersDown_.erase(finger);
    timed([&] { stage().touchUp(finger, p); });
}

void Rig::tap(Point p, int finger) {
    press(p, finger);
    release(p, finger);
    frame();
}

void Rig::tap(const Node& node) {
    const std::optional<Point> spot = spotOn(node);
    if (!spot) throw std::runtime_error("no touch reaches " + node.path());
    tap(*spot);
}

void Rig::glide(Point from, Point to, int frames, int finger) {
    for (int i = 1; i <= frames; ++i) {
        move(from + (to - from) * (1.0 * i / frames), finger);
        frame();
    }
}

void Rig::drag(Point from, Point to, int frames, int finger) {
    press(from, finger);
    glide(from, to, frames, finger);
    release(to, finger);
    frame();
}

bool Rig::shows(const Node& node) {
    return node.visible && node.alpha > 0 && (node.parent() ? shows(*node.parent()) : node.onStage());
}

Node* Rig::showing(std::string_view symbolOrName) { return findShowing(stage(), symbolOrName); }

std::optional<Point> Rig::spotOn(const Node& node) {
    if (!shows(node)) return std::nullopt;
    const Rect box = node.globalBounds().intersection(stage().area());
    if (box.empty()) return std::nullopt;
    // From the middle outward.
    for (const double down : {0.5, 0.35, 0.65, 0.15, 0.85}) {
        for (const double across : {0.5, 0.35, 0.65, 0.15, 0.85}) {
            const Point p{box.x + box.width * across, box.y + box.height * down};
            if (node.contains(stage().targetAt(p))) return p;
        }
    }
    return std::nullopt;
}

Pixels Rig::screenshot() { return drawToPixels(stage(), stage().area()); }

int Rig::countTraced(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        traced, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

Json Rig::stored(const std::string& recordName) {
    runtime_.store().flush();
    const auto text = readFile(runtime_.environment().dataFolder / (recordName + ".json"));
    return text ? Json::parse(*text) : Json();
}

} // namespace wok::test

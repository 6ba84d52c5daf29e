// The program: it hands the real window, loudspeaker and folders to the game.
#include "MainApplication.h"
#include "platform/Runtime.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Files.h"
#include "platform/system/FolderLock.h"
#include "platform/system/Folders.h"
#include "platform/system/Summons.h"
#include "platform/system/Tethered.h"
#include "platform/window/Window.h"

#include <future>
#include <iostream>
#include <random>

#include <unistd.h>

namespace {

using namespace wok;

constexpr const char* kUsage = R"(Usage: little-wok [options]
A cooking game for children of three to six. It speaks Mandarin where the locale is zh_CN, and English elsewhere.
  --fullscreen     fills the screen
  --size WxH       the window's size (default 1280x720)
  --settings FILE  instead of $XDG_CONFIG_HOME/little-wok/settings.json
  --trace          writes the game's trace to stderr
  --version
  --help
)";

Settings loadSettings(const std::optional<std::string>& chosen) {
    const std::filesystem::path usual = folders::config() / "settings.json";
    if (chosen) return Settings::load(*chosen);
    return std::filesystem::exists(usual) ? Settings::load(usual) : Settings{};
}

Pixels loadIcon() {
    constexpr double kSide = 128;
    const Art icon = art::svg("icon", readFile(folders::assets() / "icon.svg").value_or(""));
    return icon->rasterise(kSide / icon->bounds().width).pixels;
}

/// As the desktop entry names the game.
std::string titleIn(std::string language) {
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language.starts_with("zh-cn") ? "小炒锅" : "Little Wok";
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return 0;
    }
    if (arguments.flag("--version")) {
        std::cout << "Little Wok " << AppDescriptor::load(folders::assets()).versionNumber << '\n';
        return 0;
    }
    WindowOptions windowOptions{.title = titleIn(systemLanguage()), .fullscreen = arguments.flag("--fullscreen")};
    windowOptions.size = arguments.size("--size").value_or(windowOptions.size);
    const std::optional<std::string> settingsFile = arguments.text("--settings");
    const bool tracing = arguments.flag("--trace");
    arguments.finish();

    Environment environment{.assetFolder = folders::assets(),
                            .dataFolder = folders::data(),
                            .settings = loadSettings(settingsFile),
                            .seed = std::random_device()()};
    const char* paintWhole = std::getenv("LITTLE_WOK_PAINT_WHOLE");
    windowOptions.paintWhole =
        environment.settings.paintWhole || (paintWhole && *paintWhole && std::string_view(paintWhole) != "0");
    if (const std::optional<bool> swapWhole = environment.settings.swapWhole)
        windowOptions.presenting = *swapWhole ? Presenting::wholeFrames : Presenting::changesOnly;
    // Two copies would serve the same orders and each overwrite what the other stored. A second start calls this one
    // to the front, as soon as it holds the records.
    summons::listen();
    std::optional<FolderLock> onlyCopy;
    try {
        onlyCopy.emplace(environment.dataFolder);
    } catch (const FolderLock::Unusable& unusable) {
        // A read-only home, say: the child plays all the same.
        environment.keepRecords = false;
        std::cerr << "little-wok: " << unusable.what() << "; the game plays, but keeps no progress\n";
    }
    std::future<Pixels> icon = std::async(std::launch::async, loadIcon);
    Window window(windowOptions);
    window.setIcon(icon.get());
    const std::unique_ptr<AudioOutput> mixer = openMixer();
    environment.device = window.device();
    environment.width = window.size().width;
    environment.height = window.size().height;
    environment.audioOutput = mixer.get();
    if (tracing) environment.trace = [](std::string_view line) { std::cerr << line << '\n'; };

    const Runtime running(std::move(environment));
    if (!mixer) trace("no sound device: the game plays in silence");
    launchGame();
    window.run();
    return 0;
} catch (const FolderLock::Taken& taken) {
    // The copy that runs comes to the front: this one only says why it ends.
    std::cerr << "little-wok: " << taken.what() << '\n';
    summons::send(taken.holder);
    return 1;
} catch (const std::exception& error) {
    std::cerr << "little-wok: " << error.what() << '\n';
    // Started from a menu, where nobody sees standard error.
    if (isatty(STDERR_FILENO) == 0) runTethered([&] { showFaultBox(titleIn(systemLanguage()), error.what()); });
    return 1;
}

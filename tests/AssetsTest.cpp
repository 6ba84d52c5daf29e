#include "platform/clips/ClipLibrary.h"
#include "platform/core/Files.h"
#include "platform/system/Folders.h"
#include "support/Rig.h"
#include "vo/Constant.h"

#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <fstream>

namespace wok::test {
namespace {

namespace fs = std::filesystem;

struct Decoded {
    /// The loudest sample, of full scale.
    float peak = 0;
    double lengthMs = 0;
};

/// Silence if the file does not decode to its end.
Decoded decode(const fs::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return {};
    Decoded sound{.lengthMs = ov_time_total(&ogg, -1) * 1000};
    float** samples = nullptr;
    long count = 0;
    while ((count = ov_read_float(&ogg, &samples, 4096, nullptr)) > 0) {
        for (long i = 0; i < count; ++i) sound.peak = std::max(sound.peak, std::abs(samples[0][i]));
    }
    ov_clear(&ogg);
    return count == 0 ? sound : Decoded{};
}

TEST(AssetsTest, EverySoundDecodesAndIsNeitherSilentNorClipped) {
    Audio audio(folders::assets() / "sounds", nullptr);
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folders::assets() / "sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        const auto [peak, lengthMs] = decode(entry.path());
        EXPECT_NEAR(audio.lengthMs(entry.path().stem()).value_or(-1), lengthMs, 0.01) << entry.path();
        EXPECT_TRUE(peak > 0.05 && peak < 1) << entry.path() << " peaks at " << peak;
        bytes += entry.file_size();
    }
    EXPECT_GT(bytes, 0);
    EXPECT_LT(bytes, 12'000'000);
}

TEST(AssetsTest, EveryLineIsRecordedInBothLanguages) {
    Rig rig;
    rig.startServices();
    std::ifstream table(fs::canonical(folders::assets()).parent_path() / "tools/sounds/lines.tsv");
    std::string row;
    ASSERT_TRUE(std::getline(table, row));
    while (std::getline(table, row)) {
        const std::string id = row.substr(0, row.find('\t'));
        EXPECT_TRUE(runtime().audio().lengthMs(id)) << id;
        EXPECT_TRUE(runtime().audio().lengthMs(Constant::getSoudId(id))) << id << " in English";
    }
}

TEST(AssetsTest, EveryPicturePaintsSomethingAndFindsItsPieces) {
    const Rig rig;
    const fs::path pictures = folders::assets() / "pictures";
    for (const auto& entry : fs::recursive_directory_iterator(pictures)) {
        if (entry.path().extension() != ".svg") continue;
        const Art picture = runtime().clips().picture(entry.path().lexically_relative(pictures).replace_extension());
        const Pixels pixels = picture->rasterise(32 / picture->bounds().width).pixels;
        EXPECT_GT(std::ranges::max(pixels.data), 0) << entry.path();
        // A background reaches the edges of a 2.4:1 screen and of a 4:3 one, and hides what lies behind it.
        if (picture->backdrop()) {
            const Rect reach{-336, -180, 2592, 1440};
            EXPECT_EQ(picture->bounds().united(reach), picture->bounds()) << entry.path();
            EXPECT_TRUE(picture->opaque()) << entry.path();
        }

        const std::string source = readFile(entry.path()).value_or("");
        constexpr std::string_view kLink = "href=\"";
        for (auto at = source.find(kLink); at != std::string::npos; at = source.find(kLink, at)) {
            at += kLink.size();
            const std::string link = source.substr(at, source.find('"', at) - at);
            const std::string file = link.substr(0, link.find('#'));
            const std::string holder = file.empty() ? source : readFile(entry.path().parent_path() / file).value_or("");
            const std::string wanted = file == link ? "<svg" : "id=\"" + link.substr(file.size() + 1) + "\"";
            EXPECT_NE(holder.find(wanted), std::string::npos) << entry.path() << " lacks " << link;
        }
    }
}

} // namespace
} // namespace wok::test

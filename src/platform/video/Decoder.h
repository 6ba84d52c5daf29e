// What the platform asks of the decoding module. The module is a library of its own that is loaded with the first
// stream, because the codecs that it links would slow the game's start and fill its memory.
#pragma once

#include "platform/display/Pixels.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>

namespace wok {

struct VideoSource {
    std::string url;
    /// The certificate to trust; if empty, those of the system.
    std::string caFile;
    /// Disregards a proxy that the environment names.
    bool isDirect = false;
};

struct VideoMetadata {
    /// Seconds; 0 if the stream does not say.
    double duration = 0;
    /// As it is shown, so with square pixels.
    int width = 0;
    int height = 0;
};

struct VideoFrame {
    double seconds = 0;
    Pixels pixels;
};

/// In the format of a Soundtrack.
struct VideoSamples {
    double seconds = 0;
    std::vector<std::int16_t> samples;
};

/// Every call may wait for the network, and throws std::runtime_error when the stream fails.
class Decoder {
public:
    using Piece = std::variant<VideoFrame, VideoSamples>;

    virtual ~Decoder() = default;

    /// A request to stop makes this call, and all later ones, fail soon.
    virtual VideoMetadata open(const VideoSource& source, std::stop_token stop) = 0;
    /// Pictures and sound, roughly in order of time; nothing at the stream's end.
    virtual std::optional<Piece> next() = 0;
    /// `next` goes on with the picture that shows at that time.
    virtual void seek(double seconds) = 0;
};

/// The module's one entry, which is looked up by this name.
extern "C" [[gnu::visibility("default")]] void wokMakeDecoder(std::unique_ptr<Decoder>& decoder);

} // namespace wok

// Turns decoded frames into the platform's pixels and samples.
#pragma once

#include "platform/core/Releaser.h"
#include "platform/display/Pixels.h"
#include "platform/video/ffmpeg/Track.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace wok::ffmpeg {

class Converter {
public:
    /// The pixels need not be square: whoever shows them stretches them to the video's shape.
    Pixels pixelsOf(const AVFrame& frame);
    std::vector<std::int16_t> samplesOf(const AVFrame& frame);

private:
    std::unique_ptr<SwsContext, Releaser<sws_freeContext>> scaler_;
    std::unique_ptr<SwrContext, Freer<swr_free>> resampler_{swr_alloc()};
};

} // namespace wok::ffmpeg

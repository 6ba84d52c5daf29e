/*
 * Scales pictures to 32-bit RGB of bounded size and resamples sound to the soundtrack's format.
 * The scaler and the resampler are kept from frame to frame and set up anew when the stream
 * changes its format.
 */
#include "platform/video/ffmpeg/Converter.h"

#include "platform/audio/Soundtrack.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace wok::ffmpeg {

namespace {

constexpr int kWidest = 1920;
constexpr int kTallest = 1080;
/// The fast colour conversions write this many pixels at a time.
constexpr int kPixelRun = 16;
constexpr int kTallestStandardDefinition = 576;
/// 1.0 in the scaler's fixed point.
constexpr int kUnchanged = 1 << 16;

// A stream that names no colour space is judged by its height: 576 lines count as standard
// definition, 720 as high.
int colorSpaceOf(const AVFrame& frame) {
    if (frame.colorspace != AVCOL_SPC_UNSPECIFIED) return frame.colorspace;
    return frame.height > kTallestStandardDefinition ? SWS_CS_ITU709 : SWS_CS_ITU601;
}

} // namespace

Pixels Converter::pixelsOf(const AVFrame& frame) {
    // The width is rounded up, so 1366 becomes 1376; 1920 is itself a multiple of 16, so the limit
    // holds.
    Pixels pixels(FFALIGN(std::min(frame.width, kWidest), kPixelRun), std::min(frame.height, kTallest));
    // The call reuses the old context or frees it, so ownership is released to it first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), pixels.width, pixels.height,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw std::runtime_error("unsupported picture format");
    const int* colors = sws_getCoefficients(colorSpaceOf(frame));
    sws_setColorspaceDetails(scaler_.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0, kUnchanged,
                             kUnchanged);
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(pixels.data.data())};
    const std::array<int, 4> strides{pixels.width * static_cast<int>(sizeof(std::uint32_t))};
    check(sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
    return pixels;
}

std::vector<std::int16_t> Converter::samplesOf(const AVFrame& frame) {
    const Frame out(av_frame_alloc());
    av_channel_layout_default(&out->ch_layout, Soundtrack::kChannels);
    out->sample_rate = Soundtrack::kRate;
    out->format = AV_SAMPLE_FMT_S16;
    // A resampler that is not yet set up takes its formats from the two frames, and the call
    // allocates the output's samples.
    if (swr_convert_frame(resampler_.get(), out.get(), &frame) < 0) {
        // The stream has changed its format; a closed resampler takes on that of its next frame.
        swr_close(resampler_.get());
        check(swr_convert_frame(resampler_.get(), out.get(), &frame));
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(out->data[0]);
    // `nb_samples` counts per channel, hence the factor; the samples are copied before `out` frees
    // them.
    return {samples, samples + std::ptrdiff_t{out->nb_samples} * Soundtrack::kChannels};
}

} // namespace wok::ffmpeg

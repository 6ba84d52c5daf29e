// Easing curves, shared by tweens and key frames.
#pragma once

namespace wok {

struct Ease {
    enum class Curve { QuadOut, QuadIn, Linear, InOut, BackOut, BackIn, ElasticOut, BounceOut, Hold };
    static constexpr double kUsualOvershoot = 1.70158;

    Curve curve = Curve::QuadOut;
    double overshoot = kUsualOvershoot;

    /// Maps progress 0 to 1 onto the share of the way travelled.
    double operator()(double t) const;
};

namespace ease {
inline constexpr Ease quadOut{};
inline constexpr Ease linear{Ease::Curve::Linear};
/// Amplitude 1, period 0.3.
inline constexpr Ease elasticOut{Ease::Curve::ElasticOut};
constexpr Ease backOut(double overshoot = Ease::kUsualOvershoot) { return {Ease::Curve::BackOut, overshoot}; }
constexpr Ease backIn(double overshoot = Ease::kUsualOvershoot) { return {Ease::Curve::BackIn, overshoot}; }
} // namespace ease

} // namespace wok

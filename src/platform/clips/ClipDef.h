// A clip as its file describes it (docs/art.md has the format), and the reader of such files.
#pragma once

#include "platform/core/Ease.h"
#include "platform/display/Artwork.h"

#include <array>
#include <bitset>
#include <map>

namespace wok {

struct ClipDef;

enum PoseField { kX, kY, kScaleX, kScaleY, kRotation, kAlpha, kPoseFields };
using Pose = std::array<double, kPoseFields>;
using Variables = std::map<std::string, std::string, std::less<>>;

struct KeyFrame {
    int frame = 1;
    Pose pose{0, 0, 1, 1, 0, 1};
    /// Shapes the way to this key.
    Ease ease{Ease::Curve::InOut};
};

/// One child of a clip, over the frames that hold it.
struct Placement {
    enum class Kind { Symbol, Group, Text, Box, Include };
    static constexpr int kLastFrame = 100000;

    Kind kind = Kind::Symbol;
    /// "file:line", for messages.
    std::string where;
    std::string symbol;
    std::shared_ptr<ClipDef> group;
    std::string text;
    std::string chineseText;
    TextStyle style;
    Art box;

    std::string name;
    int from = 1;
    int to = kLastFrame;
    /// In order of frames; the first is the placement's own pose.
    std::vector<KeyFrame> keys{1};
    /// The timeline writes only these after creation; the others are the code's.
    std::bitset<kPoseFields> animated;
    /// A frame number or a label of the nested clip; empty for its first frame.
    std::string startFrame;
    bool startsStopped = false;
    bool fit = false;
    Variables variables;
    std::string mask;
    Rgb tint = kWhite;
    double blur = 0;
    bool hidden = false;
    bool touchable = true;

    bool holds(int frame) const { return frame >= from && frame <= to; }
    Pose poseAt(double time) const;
};

struct ClipDef {
    std::string name;
    std::string where;
    std::string className;
    int frames = 1;
    /// See `Node::aliveRate`.
    int aliveRate = 0;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<int> stops;
    std::vector<Placement> placements;
};

/// Throws AssetError naming the file and the line.
std::vector<ClipDef> parseClips(const std::string& fileName, std::string_view source);

} // namespace wok

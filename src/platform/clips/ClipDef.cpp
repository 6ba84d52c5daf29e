/*
 * Turns indented text into clip definitions and works out poses between their key frames. The
 * parser first splits the source into lines, then descends by indentation: a clip reads its
 * labels, stops and placements, and a placement reads its keys. Groups are clips inside a
 * placement, read by the same method. Mistakes are reported through the line they are on, which
 * knows its file and number.
 */
#include "platform/clips/ClipDef.h"

#include "platform/clips/ClipLine.h"

namespace wok {

namespace {

using Kind = Placement::Kind;

// Relies on `fail` not returning, since no value follows it.
template <class T>
T choose(const ClipLine& line, const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    line.fail("unknown word '" + word + "'");
}

/// Returns the fields that the line gives.
std::bitset<kPoseFields> readPose(ClipLine& line, Pose& pose) {
    std::bitset<kPoseFields> given;
    const auto read = [&](std::string_view option, PoseField first, PoseField last, std::size_t least) {
        // One number fills both fields of a pair, as front and back are then the same: `scale=2`
        // sets both scales to 2. An absent option leaves the pose as it was.
        const std::vector<double> numbers = line.takeNumbers(option, least, last - first + 1);
        if (numbers.empty()) return;
        pose[first] = numbers.front();
        pose[last] = numbers.back();
        given.set(first).set(last);
    };
    read("at", kX, kY, 2);
    // Read after `at`, so a separate `x` or `y` overrides it.
    read("x", kX, kX, 1);
    read("y", kY, kY, 1);
    read("scale", kScaleX, kScaleY, 1);
    read("rot", kRotation, kRotation, 1);
    read("alpha", kAlpha, kAlpha, 1);
    return given;
}

void readKey(ClipLine& line, Placement& placement) {
    using enum Ease::Curve;
    // Starts from the previous key's pose, so a key needs to name only what changes.
    KeyFrame key{.frame = line.frame(line.takeWord("a frame number")), .pose = placement.keys.back().pose};
    // `poseAt` searches the keys by frame and needs them sorted. Equal frames are allowed and make
    // a jump: the later key applies from that frame on.
    if (key.frame < placement.keys.back().frame) line.fail("keys must come in the order of their frames");
    // Only fields named in a key count as animated, even if the value stays the same.
    placement.animated |= readPose(line, key.pose);
    if (const auto ease = line.take("ease")) {
        key.ease.curve = choose<Ease::Curve>(line, *ease,
                                             {{"inOut", InOut},
                                              {"linear", Linear},
                                              {"in", QuadIn},
                                              {"out", QuadOut},
                                              {"back", BackOut},
                                              {"backIn", BackIn},
                                              {"elastic", ElasticOut},
                                              {"bounce", BounceOut},
                                              {"hold", Hold}});
    }
    placement.keys.push_back(key);
}

void readText(ClipLine& line, Placement& placement) {
    constexpr double kLargestSize = 1000;
    placement.text = line.takeWord("a text");
    // Without a `zh` option, the first text serves for both.
    placement.chineseText = line.take("zh").value_or(placement.text);
    TextStyle& style = placement.style;
    style.size = std::clamp(line.takeNumber("size").value_or(style.size), 1.0, kLargestSize);
    style.width = line.takeNumber("width").value_or(0);
    if (const auto color = line.take("color")) style.color = line.color(*color);
    if (const auto outline = line.take("outline")) {
        const auto comma = outline->find(',');
        style.outlineColor = line.color(outline->substr(0, comma));
        style.outlineWidth = line.number(outline->substr(comma + 1));
    }
    if (const auto align = line.take("align")) {
        style.align =
            choose<Align>(line, *align, {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    }
}

Art readBox(ClipLine& line) {
    const std::vector<double> r = line.takeNumbers("rect", 4, 4);
    if (r.empty()) line.fail("a box needs rect=X,Y,W,H");
    const std::optional<std::string> color = line.take("color");
    const double round = line.takeNumber("round").value_or(0);
    // A box without a colour is still a rectangle, but with alpha 0.
    if (!color) return art::rectangle({r[0], r[1], r[2], r[3]}, {.alpha = 0});
    return art::rectangle({r[0], r[1], r[2], r[3]}, {line.color(*color)}, round);
}

void readOptions(ClipLine& line, Placement& placement) {
    placement.name = line.take("name").value_or("");
    if (const auto frames = line.take("in")) {
        // `in=5..12` gives 5 and 12, and `in=5` gives that one frame. Without the option, the
        // placement's defaults stay.
        const auto dots = frames->find("..");
        placement.from = line.frame(frames->substr(0, dots));
        placement.to = dots == std::string::npos ? placement.from : line.frame(frames->substr(dots + 2));
        if (placement.to < placement.from) line.fail("the frames end before they begin");
    }
    // The first key sits on the first frame, so `readKey` rejects any key before it. This must
    // therefore be set before nested lines are read.
    placement.keys[0].frame = placement.from;
    // The returned fields are ignored on purpose of the rule above: a starting pose alone animates
    // nothing.
    readPose(line, placement.keys[0].pose);
    const std::optional<std::string> stoppedAt = line.take("frame");
    placement.startsStopped = stoppedAt.has_value();
    // `frame` wins over `start`. Both name where the nested clip begins, but only `frame` makes it
    // stand still there.
    placement.startFrame = stoppedAt ? *stoppedAt : line.take("start").value_or("");
    placement.fit = line.takeFlag("fit");
    placement.variables = line.takeVariables();
    placement.mask = line.take("mask").value_or("");
    if (const auto tint = line.take("tint")) placement.tint = line.color(*tint);
    placement.blur = std::clamp(line.takeNumber("blur").value_or(0), 0.0, 100.0);
    placement.hidden = line.takeFlag("hidden");
    placement.touchable = !line.takeFlag("notouch");
}

int lastMentionedFrame(const ClipDef& def) {
    int last = 1;
    for (const auto& [label, frame] : def.labels) last = std::max(last, frame);
    for (const int frame : def.stops) last = std::max(last, frame);
    for (const Placement& p : def.placements) {
        // A placement without an end counts by its first frame, because the marker value would
        // otherwise become the clip's length. With a label on 8, keys up to 20 and an open
        // placement from 5, the result is 20.
        last = std::max({last, p.keys.back().frame, p.to == Placement::kLastFrame ? p.from : p.to});
    }
    return last;
}

class Parser {
public:
    Parser(const std::string& fileName, std::string_view source) {
        int number = 0;
        for (std::size_t start = 0; start < source.size();) {
            // The last line may lack a newline: `find` then gives `npos`, which is cut to the
            // source's size.
            const std::size_t end = std::min(source.find('\n', start), source.size());
            ClipLine line(fileName + ":" + std::to_string(++number), source.substr(start, end - start));
            // Blank lines are dropped only after being numbered, so reported positions match the
            // file.
            if (!line.blank()) lines_.push_back(std::move(line));
            start = end + 1;
        }
    }

    std::vector<ClipDef> readFile() {
        std::vector<ClipDef> clips;
        while (ClipLine* line = nextUnder(-1)) {
            if (line->takeWord("'clip'") != "clip") line->fail("expected 'clip'");
            ClipDef& def = clips.emplace_back();
            def.name = line->takeWord("the clip's name");
            readClip(*line, def, nullptr, 0);
        }
        return clips;
    }

private:
    // Hands out the next line only if it is indented deeper than `indent`; otherwise the line
    // stays for a caller further out, which is how a block ends. With indents 0, 2, 4, 2, the
    // third line belongs to the second and the fourth to the first. The pointers stay valid
    // because `lines_` does not change after construction.
    ClipLine* nextUnder(int indent) {
        return next_ < lines_.size() && lines_[next_].indent() > indent ? &lines_[next_++] : nullptr;
    }

    /// `placement` is set for a group, whose nested keys move the group itself.
    void readClip(ClipLine& head, ClipDef& def, Placement* placement, int depth) {
        constexpr int kDeepest = 32;
        // Bounds the recursion: 32 groups inside one another are accepted, a 33rd is not.
        if (depth > kDeepest) head.fail("groups are nested too deeply");
        def.where = head.where();
        def.className = head.take("class").value_or(def.name);
        const std::optional<std::string> frames = head.take("frames");
        if (const std::optional<std::string> rate = head.take("alive")) def.aliveRate = head.frame(*rate);
        head.finish();
        while (ClipLine* line = nextUnder(head.indent())) {
            const std::string word = line->takeWord("a keyword");
            if (word == "key" && placement) {
                // In a clip that is not a group, `key` falls through to `readPlacement`, which
                // rejects it as an unknown word.
                readKey(*line, *placement);
            } else if (word == "label") {
                const std::string label = line->takeWord("the label's name");
                def.labels.emplace_back(label, line->frame(line->takeWord("a frame number")));
            } else if (word == "stop") {
                while (line->hasWord()) def.stops.push_back(line->frame(line->takeWord("a frame number")));
            } else {
                def.placements.push_back(readPlacement(*line, word, depth));
            }
            line->finish();
        }
        // Comes after the nested lines, since without `frames` the length depends on all of them.
        def.frames = frames ? head.frame(*frames) : lastMentionedFrame(def);
    }

    Placement readPlacement(ClipLine& head, const std::string& word, int depth) {
        Placement placement{.kind = choose<Kind>(head, word,
                                                 {{"put", Kind::Symbol},
                                                  {"group", Kind::Group},
                                                  {"text", Kind::Text},
                                                  {"box", Kind::Box},
                                                  {"include", Kind::Include}}),
                            .where = head.where()};
        switch (placement.kind) {
        case Kind::Include:
            placement.symbol = head.takeWord("a clip's name");
            placement.variables = head.takeVariables();
            return placement;
        case Kind::Group:
            // Must come before `readClip`, which finishes the head line and adds keys after the
            // first one set here.
            readOptions(head, placement);
            placement.group = std::make_shared<ClipDef>();
            readClip(head, *placement.group, &placement, depth + 1);
            return placement;
        case Kind::Symbol: placement.symbol = head.takeWord("a symbol"); break;
        case Kind::Text: readText(head, placement); break;
        case Kind::Box: placement.box = readBox(head); break;
        }
        readOptions(head, placement);
        while (ClipLine* line = nextUnder(head.indent())) {
            if (line->takeWord("'key'") != "key") line->fail("only keys can be nested here; use a group");
            readKey(*line, placement);
            line->finish();
        }
        return placement;
    }

    std::vector<ClipLine> lines_;
    std::size_t next_ = 0;
};

} // namespace

// Holds the first pose before the first key and the last pose after the last one. Between keys at
// 10 with x 0 and 20 with x 100, time 15 is halfway, so linear easing gives x 50.
Pose Placement::poseAt(double time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, [](const KeyFrame& key) { return 1.0 * key.frame; });
    if (next == keys.begin()) return next->pose;
    const KeyFrame& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    // The ease is that of the key being approached. The divisor cannot be zero: `upper_bound` puts
    // `next` after `time` and `last` at or before it.
    const double progress = next->ease((time - last.frame) / (next->frame - last.frame));
    Pose pose;
    for (int field = 0; field < kPoseFields; ++field)
        pose[field] = std::lerp(last.pose[field], next->pose[field], progress);
    return pose;
}

std::vector<ClipDef> parseClips(const std::string& fileName, std::string_view source) {
    return Parser(fileName, source).readFile();
}

} // namespace wok

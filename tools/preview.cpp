// Draws pictures and clips into a PNG file, for whoever works on the art.
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/DrawList.h"
#include "platform/display/TextField.h"
#include "platform/system/Arguments.h"
#include "platform/system/Folders.h"

#include <iostream>

namespace {

using namespace wok;

constexpr const char* kUsage = R"(Usage: preview SYMBOL... --out FILE.png [options]
Draws pictures (kitchen/wok) and clips (Hall). Several symbols or frames make a sheet. No game code runs.
  SYMBOL@FRAME      stands at this frame or label
  SYMBOL+SYMBOL     draws one over the other, as in kitchen/counter+MPDFStep2
  --sheet N         N frames of each clip, evenly spread (every frame, if it has fewer)
  --from A --to B   the frames that the sheet spans
  --run N           lets nested clips play for N frames first
  --go CHILD@FRAME  moves a named child (tools@3, productView.fish@2); may be repeated
  --hide A,B.C      hides named children
  --canvas          shows the 1920x1080 canvas as the game fits it, not the symbol's bounds
  --size WxH        of each cell (default: 1920x1080 for one, smaller for a sheet)
  --lang en|zh      --set VARIABLE=VALUE      --assets FOLDER
)";

// A cell of the default single size shows this view at scale 1, as both measure 1920x1080.
constexpr Rect kCanvas{0, 0, 1920, 1080};
constexpr Rgb kBackground = 0xB9CED6;

// One picture of the sheet. The node is a holder with the layers as its children, and the view is
// the part of it to show, which stays empty until Sheet::add has built all cells of the symbol.
struct Cell {
    std::string caption;
    Ref<Node> node;
    Rect view;
};

// The list starts with one empty part, so callers may take the first and the last part unchecked,
// even of an empty text. Empty parts are kept: "a,,b" gives three. The cast to void gives both
// branches of the conditional the same type.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) c == separator ? void(parts.emplace_back()) : parts.back().push_back(c);
    return parts;
}

// The first character decides: a digit means a frame number, anything else a label. A node that is
// not a clip or an empty frame throws, which main reports.
void goTo(Node& node, const std::string& frame) {
    auto& clip = dynamic_cast<Clip&>(node);
    std::isdigit(frame.at(0)) ? clip.gotoAndStop(std::stoi(frame)) : clip.gotoAndStop(frame);
}

// Turns symbols into one picture. The constructor takes the options, add builds the cells of one
// symbol, and draw lays out the cells of all symbols in the order they were added.
class Sheet {
public:
    explicit Sheet(Arguments& arguments)
        : count_(arguments.number("--sheet", 1, 200)), from_(arguments.number("--from", 1, 99999)),
          to_(arguments.number("--to", 1, 99999)), run_(arguments.number("--run", 0, 99999).value_or(0)),
          canvas_(arguments.flag("--canvas")), size_(arguments.size("--size")) {
        while (const auto move = arguments.text("--go")) moves_.push_back(split(*move, '@'));
        if (const auto names = arguments.text("--hide")) hidden_ = split(*names, ',');
    }

    // The symbol is built once just to look at its top layer, the last one named. Only a clip
    // there can be spread over frames; a plain picture gives a single cell even with --sheet.
    void add(const std::string& layers) {
        const std::size_t first = cells_.size();
        const auto top = std::dynamic_pointer_cast<Clip>(build(layers).node->children().back());
        if (count_ && top) {
            const int from = from_.value_or(1);
            // The span counts steps, so frames 1 to 10 have a span of 9 but hold 10 frames. That
            // is why the count is capped at span + 1: --sheet 30 then shows each of the 10 once.
            const int span = to_.value_or(top->totalFrames()) - from;
            const int count = std::min(*count_, span + 1);
            for (int i = 0; i < count; ++i) {
                // The frame is added at the end of the text and so applies to the top layer, where
                // it wins over a frame given there, because build takes the last part. With frames
                // 1 to 10 and four cells this gives 1, 4, 7 and 10. The max avoids a division by
                // zero for one cell.
                cells_.push_back(build(layers + "@" + std::to_string(from + span * i / std::max(1, count - 1))));
            }
        } else {
            cells_.push_back(build(layers));
        }
        // The frames of one clip share a view, so that motion shows.
        Rect view;
        for (std::size_t i = first; i < cells_.size(); ++i) view = view.united(cells_[i].node->bounds());
        for (std::size_t i = first; i < cells_.size(); ++i) cells_[i].view = canvas_ ? kCanvas : view.grown(10);
    }

    // Needs at least one cell, as it divides by the column count. Five cells give 3 columns and 2
    // rows. Though const, it scales and moves the cells' nodes, which are held by pointer.
    Pixels draw() const {
        const int columns = static_cast<int>(std::ceil(std::sqrt(cells_.size())));
        const int rows = (static_cast<int>(cells_.size()) + columns - 1) / columns;
        // Dividing both sides by the columns keeps the sheet about 1920 wide. Four cells measure
        // 960x750 each, or 960x540 with --canvas.
        const PixelSize size =
            size_.value_or(PixelSize{1920 / columns, (canvas_ || rows == 1 ? 1080 : 1500) / columns});
        const Rect box{0, 0, 1.0 * size.width, 1.0 * size.height};
        Node sheet;
        for (int i = 0; const Cell& cell : cells_) {
            Node& frame = sheet.add(art::rectangle(box.grown(cells_.size() > 1 ? -1 : 0), {kBackground}));
            frame.setPosition({box.width * (i % columns), box.height * std::floor(1.0 * i / columns)});
            frame.scrollRect = box;
            // The smaller ratio fits the whole view without distortion, and small art is enlarged
            // at most three times: a 100x100 view in a 960x750 cell gets 3, not 7.5.
            cell.node->setScale(std::min({box.width / cell.view.width, box.height / cell.view.height, 3.0}));
            // Puts the centre of the view on the centre of the cell. It reads the scale, so it
            // must follow the line above: centre 50,50 at scale 3 in a 960x750 cell gives position
            // 330,225.
            cell.node->setPosition(box.center() - cell.view.center() * cell.node->scaleX);
            frame.addChild(cell.node);
            const TextStyle style{.size = 18, .outlineWidth = 2, .align = Align::Left};
            if (cells_.size() > 1) frame.add<TextField>(cell.caption, style).setPosition({6, 14});
            ++i;
        }
        return drawToPixels(sheet, {0, 0, box.width * columns, box.height * rows});
    }

private:
    // Makes new nodes on each call, so cells of the same clip can stand at different frames.
    Cell build(const std::string& layers) const {
        const auto holder = std::make_shared<Node>();
        for (const std::string& layer : split(layers, '+')) {
            const std::vector<std::string> parts = split(layer, '@');
            holder->addChild(runtime().clips().make(parts[0]));
            if (parts.size() > 1) goTo(*holder->children().back(), parts.back());
        }
        // The moves and the hiding apply to the top layer alone, while --run advances the whole
        // holder, after them. A move without an @ throws at its missing second part.
        const Node& top = *holder->children().back();
        for (const auto& move : moves_) goTo(top.child(move[0]), move.at(1));
        for (const std::string& name : hidden_) top.child(name).visible = false;
        for (int i = 0; i < run_; ++i) Clip::advanceAll(*holder);
        return {layers, holder, {}};
    }

    std::optional<int> count_, from_, to_;
    int run_;
    bool canvas_;
    std::optional<PixelSize> size_;
    std::vector<std::vector<std::string>> moves_;
    std::vector<std::string> hidden_;
    std::vector<Cell> cells_;
};

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return 0;
    }
    const std::optional<std::string> out = arguments.text("--out");
    // Must exist before the first symbol is added, since Sheet::build gets its clips through it.
    // The variables are likewise set before any clip is made.
    Runtime running({.assetFolder = arguments.text("--assets").value_or(folders::assets())});
    running.clips().setVariable("lang", arguments.text("--lang").value_or("en"));
    while (const auto setting = arguments.text("--set")) {
        const std::vector<std::string> parts = split(*setting, '=');
        running.clips().setVariable(parts[0], parts.back());
    }
    // Takes its options out of the arguments, so it comes before rest, which is left with the
    // symbols.
    Sheet sheet(arguments);
    const std::vector<std::string> symbols = arguments.rest();
    if (!out || symbols.empty()) throw std::runtime_error("name a symbol and --out FILE.png; try --help");
    for (const std::string& symbol : symbols) sheet.add(symbol);
    if (!sheet.draw().savePng(*out)) throw std::runtime_error("cannot write " + *out);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return 1;
}

// Keeps each artwork as a texture at about the scale at which it is shown. What the tree holds, or is about to, is
// rasterised ahead and off the game thread; what it no longer holds is let go. A picture from outside is shown once it
// is ready, at the size that it is shown however small, and given up if its painter fails or it takes too long from
// when its painting began; one that found no painter free in time is asked for again, a few times at most.
#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/window/Sdl.h"
#include "platform/window/Workers.h"

#include <list>
#include <set>

namespace wok {

class TextureCache {
public:
    struct Entry {
        double scale = 1;
        /// From the picture's pixels to the artwork's units.
        Matrix toUnits;
        std::vector<Strip> strips;
        /// One for each strip, once the job is done.
        std::vector<Texture> textures;
        /// These three are set until the last texture is made.
        std::shared_ptr<Workers::Job> job;
        std::future<Workers::Result> result;
        Pixels pixels;
        std::int64_t lastWantedMs = 0;

        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        /// What is being painted from outside for it is given up.
        ~Entry() {
            if (job) job->painting.giveUp("it is no longer shown");
        }
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Once a frame, drawn or not. True if a sharper texture has arrived for something on screen.
    bool update(const Stage& stage, const DrawList& list);
    /// Waits if the artwork has no texture at any scale yet, unless it came from outside: that has none until ready.
    const Entry& textureFor(const DrawOp& op);
    bool isRasterising() const { return workers_.isBusy(); }

private:
    struct Versions {
        Art art;
        /// What the entries hold of it.
        Rect part;
        std::list<Entry> entries;
    };

    Versions& versionsOf(const Art& art, double blur);
    /// Goes over to the whole picture if more of it shows than was kept.
    void uncropFor(const DrawOp& op);
    /// Null for a picture that was given up.
    Entry* want(const Art& art, double scale, double blur);
    static Entry* nearestReady(Versions& versions, double scale);
    void lookAhead(const Node& node, double scale, double blur);
    void uploadStrip(Entry& entry);
    bool uploadFinished();
    /// Gives the paintings from outside the game's time, and leaves out those that failed.
    void lookAtPicturesFromOutside();
    bool isGivenUp(const Art& art) const {
        const auto found = outside_.find(art);
        return found != outside_.end() && found->second.leftOut;
    }

    SDL_Renderer& renderer_;
    const Entry nothing_;
    Workers workers_;
    std::map<std::pair<const Artwork*, double>, Versions> cache_;
    /// What became of pictures from outside that failed, for as long as anybody else holds them.
    struct Fate {
        int tries = 0;
        bool leftOut = false;
    };
    std::map<Art, Fate> outside_;
    Point screen_;
    double artScale_ = 1;
    std::int64_t nextSweepMs_ = 1;
};

} // namespace wok

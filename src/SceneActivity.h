// The base of the activities that are themselves clips: the scenes and the dish tasks.
#pragma once

#include "IActivity.h"
#include "platform/clips/Clip.h"

namespace wok {

class SceneActivity : public Clip, public IActivity {
public:
    using Clip::Clip;
};

/// Stops every clip at or under the container, except those whose name begins with "exclude" and all under them.
void stopAllClips(Node& container);
/// Sets moving again what `stopAllClips` stopped there.
void resumeAllClips(Node& container);
/// Removes the scene's siblings, such as what an unfinished fade has left, and shows the scene.
void showAlone(Node& scene);
/// Ends every voice, effect, idle prompt and gesture hint; the music goes on.
void silenceScene();

} // namespace wok

// Says which class drives which clip of the art, for the clips that a timeline places.
#pragma once

namespace wok {

class ClipLibrary;

void bindClipClasses(ClipLibrary& clips);

} // namespace wok

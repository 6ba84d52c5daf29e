// The clips of the six customers: each stops at the end of an action and reports it in a bubbling "CustomerEvent".
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

inline constexpr std::string_view kCustomerEvent = "CustomerEvent";

class CustomerClip : public Clip {
public:
    /// The actions in the order in which every customer's timeline lays them out; the last two are the two leaves.
    static constexpr std::array kActions{"prepare4order",   "EatComplete",   "HappyComplete",
                                         "LaJiaoComplete",  "CuComplete",    "YanComplete",
                                         "HuaJiaoComplete", "LeaveComplete", "LeaveComplete"};
    using EndFrames = std::array<int, kActions.size()>;

    CustomerClip(ClipSource source, const EndFrames& endFrames);
};

template <int... endFrames> struct CustomerClipEndingAt : CustomerClip {
    explicit CustomerClipEndingAt(ClipSource source) : CustomerClip(std::move(source), {endFrames...}) {}
};

using BirdCustomerClip = CustomerClipEndingAt<69, 209, 263, 359, 427, 532, 609, 642, 700>;
using PandaCustomerClip = CustomerClipEndingAt<103, 266, 320, 421, 485, 590, 666, 757, 853>;
using MonkeyCustomerClip = CustomerClipEndingAt<108, 251, 305, 401, 461, 565, 642, 732, 828>;
using DogCustomerClip = CustomerClipEndingAt<102, 245, 299, 395, 460, 564, 641, 731, 827>;
using LionCustomerClip = CustomerClipEndingAt<123, 264, 318, 414, 480, 571, 648, 738, 834>;
using CatCustomerClip = CustomerClipEndingAt<108, 251, 305, 401, 468, 589, 666, 756, 852>;

} // namespace wok

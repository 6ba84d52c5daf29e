// The state that the whole game shares during a run. The recipe collection and the carrot pile outlive it.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace wok {

class GameData {
public:
    static constexpr int kEnglish = 1;
    static constexpr int kChinese = 2;
    /// The cooking steps multiply most of their tween durations by it.
    static constexpr double timeMulti = 2;

    /// Also the frame of the clips that differ by language.
    static inline int lang = kEnglish;
    /// The current dish, 1 to 10.
    static inline int foodIdx = 0;
    /// The current customer: 1 bird, 2 panda, 3 monkey, 4 dog, 5 lion, 6 cat.
    static inline int customerIdx = 0;
    /// The customers still to come before they are drawn at random, taken from the end.
    static inline std::vector<int> customerIdxs;

    // Over-seasoning: chili, vinegar, Sichuan pepper, salt. At most one is set.
    static inline bool tooMuchLaJiao = false;
    static inline bool tooMuchCu = false;
    static inline bool tooMuchHuaJiao = false;
    static inline bool tooMuchYan = false;

    /// Newest first. Every dish is in exactly one of the two lists.
    static inline std::vector<int> gotRecipes;
    static inline std::vector<int> ungotRecipes;
    /// How many pendants the tree shows.
    static inline int collectionIdx = 0;
    /// Carrots owned, which may be more than the pile's seven places.
    static inline int huLuoBoCount = 0;
    static inline std::array<bool, 7> huLuoBoDetail{};

    /// Until the hall first starts in this run.
    static inline bool isFirst = true;
    /// The wrapper colour of the dumplings boiled last, 1 to 4.
    static inline int jiaoZiType = 1;
    static inline int tapCount = 0;

    /// Starts a run: sets every field, reads the records and sets up the order queue.
    static void init();
    /// As in `setTiaoLiao(GameData::tooMuchCu)`; clears the other flags.
    static void setTiaoLiao(bool& flag);
    static void initTiaoLiao();
    /// Sets `customerIdx` to the next customer still to come, or after those to a random one from 1 to `lastId`.
    static void drawCustomer(int lastId);
    static void onRecipeGot(int id);
    static void saveHuLuoBo();
    /// Counts a tap on the home or recipe-book button; every third also requests an interstitial.
    static void onTapCount(const std::function<void()>& callback = {});
    static bool isIOS();
    static bool isAndroid();
};

} // namespace wok

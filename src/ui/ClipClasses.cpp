#include "ui/ClipClasses.h"

#include "media/VideoButton.h"
#include "platform/clips/ClipLibrary.h"
#include "ui/ClickToPlay.h"
#include "ui/CustomerClip.h"
#include "ui/FollowedEyes.h"
#include "ui/LaunchScreen.h"
#include "ui/LoadingLogoClip.h"
#include "ui/MusicSymbolGame.h"
#include "ui/PlayButton.h"
#include "ui/RabbitClip.h"
#include "ui/ScriptedClips.h"
#include "ui/WechatInfo.h"
#include "ui/base/JiaoZiZhiTools.h"
#include "ui/base/TiaoWeiJi.h"

namespace wok {

void bindClipClasses(ClipLibrary& clips) {
    // The opening screens and the hall.
    clips.bind<ClickToPlay>("dianjifuguizhu");
    clips.bind<LaunchScreen>("LaunchScreen");
    clips.bind<LoadingLogoClip>("LoadingLogoClip");
    clips.bind<PlayButton>("PlayButton");
    clips.bind<VideoButton>("VideoButton");
    clips.bind<FollowedEyes>("FollowedEyes");
    clips.bind<RabbitClip>("RabbitClip");
    clips.bind<BirdCustomerClip>("BirdCustomerClip");
    clips.bind<PandaCustomerClip>("PandaCustomerClip");
    clips.bind<MonkeyCustomerClip>("MonkeyCustomerClip");
    clips.bind<DogCustomerClip>("DogCustomerClip");
    clips.bind<LionCustomerClip>("LionCustomerClip");
    clips.bind<CatCustomerClip>("CatCustomerClip");

    // What sets itself up from the global state, wherever it is placed.
    clips.bind<FoodHintClip>("FoodHintClip");
    clips.bind<MenuRecipeCard>("MenuRecipeCard");
    clips.bind<DishNameClip>("DishNameClip");
    clips.bind<DishClip>("DishClip");
    clips.bind<ServedDumplingClip>("ServedDumplingClip");
    clips.bind<ParentsButtonArt>("ParentsButtonArt");
    clips.bind<NetworkTextArt>("NetworkTextArt");
    clips.bind<SelfHidingClip>("SelfHidingClip");
    clips.bind<IosOnlyClip>("IosOnlyClip");
    clips.bind<NoTouchDecorClip>("NoTouchDecorClip");

    // The overlays.
    clips.bind<ButtonWechat>("ButtonWechat");

    // The kitchen.
    clips.bind<EggCrackClip>("EggCrackClip");
    clips.bind<MusicSymbolGame>("MusicSymbolGame");
    clips.bind<JiaoZiZhiTools>("JiaoZiZhiTools");
    clips.bind<TiaoWeiJi>("TiaoWeiJi");
}

} // namespace wok

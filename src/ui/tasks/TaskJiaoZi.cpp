/*
 * Sets up the dumpling dish as eight steps: cutting, three at the bowl, seasoning, the bowl once
 * more, wok and serving.
 */
#include "steps/bowl/jiaozi/JiaoZiStep2.h"
#include "steps/bowl/jiaozi/JiaoZiStep3.h"
#include "steps/bowl/jiaozi/JiaoZiStep4.h"
#include "steps/bowl/jiaozi/JiaoZiStep6.h"
#include "steps/cutting/jiaozi/JiaoZiStep1.h"
#include "steps/seasoning/jiaozi/JiaoZiStep5.h"
#include "steps/serving/jiaozi/JiaoZiStep8.h"
#include "steps/wok/jiaozi/JiaoZiStep7.h"
#include "ui/tasks/Tasks.h"

namespace wok {

// With eight entries, the clip needs frames 1 to 8 holding step1 to step8.
TaskJiaoZi::TaskJiaoZi()
    : TaskBase("TaskJiaoZi", steps<JiaoZiStep1, JiaoZiStep2, JiaoZiStep3, JiaoZiStep4, JiaoZiStep5, JiaoZiStep6,
                                   JiaoZiStep7, JiaoZiStep8>()) {}

} // namespace wok

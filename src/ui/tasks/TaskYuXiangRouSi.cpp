/*
 * Sets up fish-fragrant pork as six steps, with the cutting between two bowl steps: bowl, cutting,
 * bowl, wok, seasoning, serving.
 */
#include "steps/bowl/yxrs/YXRSStep1.h"
#include "steps/bowl/yxrs/YXRSStep3.h"
#include "steps/cutting/yxrs/YXRSStep2.h"
#include "steps/seasoning/yxrs/YXRSStep5.h"
#include "steps/serving/yxrs/YXRSStep6.h"
#include "steps/wok/yxrs/YXRSStep4.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskYuXiangRouSi::TaskYuXiangRouSi()
    : TaskBase("TaskYuXiangRouSi", steps<YXRSStep1, YXRSStep2, YXRSStep3, YXRSStep4, YXRSStep5, YXRSStep6>()) {}

} // namespace wok

/*
 * Sets up Yangzhou fried rice as six steps, two of them in a row at the wok: cutting, bowl, wok,
 * wok, seasoning, serving.
 */
#include "steps/bowl/yzcf/YZCFStep2.h"
#include "steps/cutting/yzcf/YZCFStep1.h"
#include "steps/seasoning/yzcf/YZCFStep5.h"
#include "steps/serving/yzcf/YZCFStep6.h"
#include "steps/wok/yzcf/YZCFStep3.h"
#include "steps/wok/yzcf/YZCFStep4.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskYangZhouChaoFan::TaskYangZhouChaoFan()
    : TaskBase("TaskYangZhouChaoFan", steps<YZCFStep1, YZCFStep2, YZCFStep3, YZCFStep4, YZCFStep5, YZCFStep6>()) {}

} // namespace wok

/*
 * Sets up braised prawns as four steps, with no cutting: bowl, wok, seasoning and serving.
 */
#include "steps/bowl/ymdx/YMDXStep1.h"
#include "steps/seasoning/ymdx/YMDXStep3.h"
#include "steps/serving/ymdx/YMDXStep4.h"
#include "steps/wok/ymdx/YMDXStep2.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskYouMenDaXia::TaskYouMenDaXia() : TaskBase("TaskYouMenDaXia", steps<YMDXStep1, YMDXStep2, YMDXStep3, YMDXStep4>()) {}

} // namespace wok

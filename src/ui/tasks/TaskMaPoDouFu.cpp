/*
 * Sets up mapo tofu as four steps, with no bowl step: cutting, wok, seasoning and serving.
 */
#include "steps/cutting/mapodoufu/MPDFStep1.h"
#include "steps/seasoning/mapodoufu/MPDFStep3.h"
#include "steps/serving/mapodoufu/MPDFStep4.h"
#include "steps/wok/mapodoufu/MPDFStep2.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskMaPoDouFu::TaskMaPoDouFu() : TaskBase("TaskMaPoDouFu", steps<MPDFStep1, MPDFStep2, MPDFStep3, MPDFStep4>()) {}

} // namespace wok

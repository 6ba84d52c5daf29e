/*
 * Sets up the spring-roll dish as seven steps: cutting, bowl, wok, seasoning, then bowl and wok
 * again, and serving.
 */
#include "steps/bowl/chunjuan/ChunJuanStep2.h"
#include "steps/bowl/chunjuan/ChunJuanStep5.h"
#include "steps/cutting/chunjuan/ChunJuanStep1.h"
#include "steps/seasoning/chunjuan/ChunJuanStep4.h"
#include "steps/serving/chunjuan/ChunJuanStep7.h"
#include "steps/wok/chunjuan/ChunJuanStep3.h"
#include "steps/wok/chunjuan/ChunJuanStep6.h"
#include "ui/tasks/Tasks.h"

namespace wok {

// A step's place in this list, not its class name, decides its frame and view.
TaskChunJuan::TaskChunJuan()
    : TaskBase("TaskChunJuan", steps<ChunJuanStep1, ChunJuanStep2, ChunJuanStep3, ChunJuanStep4, ChunJuanStep5,
                                     ChunJuanStep6, ChunJuanStep7>()) {}

} // namespace wok

#include "EvaluateModule.h"

EvaluateModule* EvaluateModule::getInstance() {
    static EvaluateModule module;
    return &module;
}

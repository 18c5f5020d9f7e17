#include "components/GameUI/AlertEffect.h"


AlertEffect* AlertEffect::loadFromCCBI(const std::string& name) {
    return dynamic_cast<AlertEffect*>(readScreenWith(name, {{"AlertEffect", AlertEffectLoader::create()}}));
}

#pragma once
// What the aiming and bank-shot lessons build alike: a touch listener that
// lets every touch through to the shooter, and the text panel they stand on.
#include <functional>

#include "engine/2d/Layer.h"

class QCoreLayer;
namespace engine {
class EventListenerTouchOneByOne;
}  // namespace engine

namespace GuideLessonParts {

// A one-by-one listener that does not swallow, bound to the lesson's own
// touch handlers and registered at its place in the scene graph.
engine::EventListenerTouchOneByOne* listenToTouches(engine::Layer& lesson);
// The panel read from file, added to the lesson, its "controlNode" scaled to
// the screen height and its "in" played; none when the file does not read.
QCoreLayer* addPanel(engine::Layer& lesson, const char* file);
// Runs callback, if set, once: it is cleared before it runs, so it may set another.
void runOnce(std::function<void()>& callback);

}  // namespace GuideLessonParts

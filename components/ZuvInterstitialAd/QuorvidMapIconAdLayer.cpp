/*
 * Reads the icon layer from its file, picks up its button and icon node by name while the file is
 * read, and on leaving the scene removes the event listener if one is set.
 */
#include "components/ZuvInterstitialAd/QuorvidMapIconAdLayer.h"

#include <new>

#include "QuorvidAd/house/HouseAdFileReader.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/ControlButton.h"

QuorvidMapIconAdLayer* QuorvidMapIconAdLayer::createNode() {
    auto* layer = new (std::nothrow) QuorvidMapIconAdLayer();
    if (!layer) return nullptr;
    return engine::finishCreate(layer, layer->init());
}

QuorvidMapIconAdLayer* QuorvidMapIconAdLayer::Layer() {
    HouseAdFileReader reader(
        kClassName, [] { return createNode(); }, true);
    auto* layer = reader.read<QuorvidMapIconAdLayer>(kFile);
    if (!layer) return nullptr;
    HouseAdFileReader::reportMissingNodes({{"btnOpen", layer->_btnOpen}, {"nodeIconAd", layer->_nodeIconAd}});
    layer->setContent();
    return layer;
}

QuorvidMapIconAdLayer::~QuorvidMapIconAdLayer() = default;

bool QuorvidMapIconAdLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                          engine::Node* node) {
    if (target != this) return false;
    if (name == "btnOpen") {
        // The cast gives null for a node of another type, so _btnOpen never points at something
        // that is not a button. The name still counts as handled: the mismatch is logged here, and
        // Layer then passes the null to reportMissingNodes as well.
        _btnOpen = dynamic_cast<engine::ControlButton*>(node);
        if (!_btnOpen) engine::log("assertion: \"btnOpen\" of %s is not a control button", kFile);
        return true;
    }
    if (name == "nodeIconAd") {
        _nodeIconAd = node;
        return true;
    }
    return false;
}

void QuorvidMapIconAdLayer::onExit() {
    HouseAdNode::onExit();
    // The pointer is cleared after the removal, so leaving the scene again does not remove the
    // same listener twice.
    if (_listener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener = nullptr;
    }
}

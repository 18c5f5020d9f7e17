#pragma once
// Every animation manager made during one read, keyed by the root node of its
// file. Holds both sides retained; shared by the readers of one read and by
// whoever keeps it afterwards.
#include <map>
#include <memory>
#include <vector>

#include "engine/2d/Node.h"
#include "uifile/ZUVAnimationManager.h"

namespace zuvream {

class ZUVAnimationManagerMap {
public:
    ZUVAnimationManagerMap() = default;
    ZUVAnimationManagerMap(const ZUVAnimationManagerMap&) = delete;
    ZUVAnimationManagerMap& operator=(const ZUVAnimationManagerMap&) = delete;
    ~ZUVAnimationManagerMap() { truncate(0); }

    // Replaces an entry for the same node.
    void set(engine::Node* node, ZUVAnimationManager* manager) {
        if (!node || !manager) return;
        manager->retain();
        auto it = _managers.find(node);
        if (it != _managers.end()) {
            it->second->release();
            it->second = manager;
            return;
        }
        node->retain();
        _managers.emplace(node, manager);
        _order.push_back(node);
    }
    ZUVAnimationManager* find(const engine::Node* node) const {
        auto it = _managers.find(const_cast<engine::Node*>(node));
        return it == _managers.end() ? nullptr : it->second;
    }
    size_t size() const { return _order.size(); }
    // Nodes in the order they joined.
    const std::vector<engine::Node*>& nodes() const { return _order; }
    // Drops the entries that joined after the first count.
    void truncate(size_t count) {
        while (_order.size() > count) {
            engine::Node* node = _order.back();
            _order.pop_back();
            auto it = _managers.find(node);
            it->second->release();
            _managers.erase(it);
            node->release();
        }
    }

private:
    std::map<engine::Node*, ZUVAnimationManager*> _managers;
    std::vector<engine::Node*> _order;
};

using ZUVAnimationManagerMapPtr = std::shared_ptr<ZUVAnimationManagerMap>;

}  // namespace zuvream

#pragma once
// The busy overlay ("ui_loading"): shown while at least one request is open,
// with the text of the oldest open request (ids below kTextIdBound). Requests are numbered from 1 in
// the order they open; closing one that is not open changes nothing. One
// shared instance; its container is retained, so it survives leaving a scene.
#include <cstdint>
#include <map>
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class BustlingUI {
public:
    // Ids from this one on never have their text shown again by a close.
    static constexpr int32_t kTextIdBound = 999999;

    static BustlingUI* getInstance();
    static void resetForTest();
    // The id the last request took (tests: reaching the bound).
    static void setRequestCounterForTest(int32_t last);

    // Opens a request with text and answers its id.
    int32_t show(const std::string& text);
    // Ends the request id; the last one's end takes the overlay away.
    void close(int32_t id);

    bool isBusy() const { return !_requests.empty(); }
    size_t getOpenCount() const { return _requests.size(); }
    engine::Node* getContainer() const { return _container; }
    QCoreLayer* getScreen() const { return _screen.get(); }
    // The text shown, "" without the screen.
    std::string getShownText() const;

    ~BustlingUI();

private:
    BustlingUI();

    std::map<int32_t, std::string> _requests;
    engine::Node* _container = nullptr;
    engine::WeakRef<QCoreLayer> _screen;
    engine::WeakRef<engine::Label> _label;
    static int32_t s_counter;
};

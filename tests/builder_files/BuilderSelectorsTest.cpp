// Button selectors of builder-format files: a control's "ccControl" and a
// menu item's "block" resolved on the file's root or on the read's owner, run
// on the control events the file names, and a name neither knows logged and
// left unwired.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "BuilderFilesTestSupport.h"
#include "engine/2d/Layer.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"

using engine::builder::BuilderButtonCallback;
using engine::builder::BuilderNodeLoader;
using engine::builder::BuilderNodeLoaderLibrary;
using engine::builder::BuilderReader;

namespace {

// Each press, by the selector's name.
std::vector<std::string>& presses() {
    // Lives for the whole process, so presses from one test would still be there in the next;
    // SetUp empties it.
    static std::vector<std::string> heard;
    return heard;
}

// The name is captured by value, so the callback stays usable after the string it was made from is
// gone. The sender is ignored: what a press records is the selector's name, not which button was
// pressed.
BuilderButtonCallback recording(const std::string& name) {
    return [name](engine::Ref*) { presses().push_back(name); };
}

// Resolves one control and one menu selector name, each only on itself.
template <class Base>
class Resolving : public Base, public engine::builder::BuilderSelectorResolver {
public:
    Resolving(std::string control, std::string menu) : _control(std::move(control)), _menu(std::move(menu)) {}
    std::function<void(engine::Node*)> onResolveBuilderCallFuncSelector(engine::Ref*,
                                                                        const std::string&) override {
        // An empty function: neither resolver here answers call-function selectors.
        return nullptr;
    }
    BuilderButtonCallback onResolveBuilderControlSelector(engine::Ref* target,
                                                          const std::string& name) override {
        // Both the target and the name must match. The target test keeps the root from answering
        // for the owner and the reverse, so a recorded name also tells which of the two resolved
        // it. A mismatch yields an empty callback.
        return target == this && name == _control ? recording(name) : nullptr;
    }
    BuilderButtonCallback onResolveBuilderMenuItemSelector(engine::Ref* target,
                                                           const std::string& name) override {
        // Matches against the menu name alone, so a control's name asked for here finds nothing.
        return target == this && name == _menu ? recording(name) : nullptr;
    }

private:
    std::string _control, _menu;
};

// The file's root.
class ButtonOwner : public Resolving<engine::Layer> {
public:
    static ButtonOwner* createNode() {
        // A failed allocation gives null here instead of an exception, hence the test before
        // init() is called.
        auto* node = new (std::nothrow) ButtonOwner();
        return node ? engine::finishCreate(node, node->init()) : nullptr;
    }

private:
    // These names differ from the owner's in both kinds, so no press in the list can have come
    // from either side.
    ButtonOwner() : Resolving("onPress", "onRootMenu") {}
};

// The owner of a read.
class OwnerResolver : public Resolving<engine::Ref> {
public:
    OwnerResolver() : Resolving("onOwnerPress", "onMenu") {}
};

class BuilderSelectorsTest : public buildertest::BuilderFilesTest {
protected:
    void SetUp() override {
        BuilderFilesTest::SetUp();
        presses().clear();
    }
    engine::Node* read(engine::Ref* owner) {
        BuilderNodeLoaderLibrary* library = BuilderNodeLoaderLibrary::newDefaultLibrary();
        // The registered names are the class names the file's nodes are looked up by, so they have
        // to be in the library before the reader runs.
        library->registerNodeLoader("ButtonOwner",
                                    BuilderNodeLoader::create([] { return ButtonOwner::createNode(); }));
        library->registerNodeLoader(
            "ControlButton", BuilderNodeLoader::create([] { return engine::ControlButton::create(); }));
        library->registerNodeLoader("MenuItem",
                                    BuilderNodeLoader::create([] { return engine::MenuItem::create(); }));
        BuilderReader* reader = BuilderReader::create(library);
        engine::Node* root = reader->readNodeGraphFromFile("bf_buttons", owner);
        // The scene holds the root from here on; a failed read is passed on as null for the test
        // to assert.
        if (root) scene()->addChild(root);
        return root;
    }
    // Null when no direct child has the tag or the child is of another class.
    static engine::Control* control(engine::Node* root, int tag) {
        return dynamic_cast<engine::Control*>(root->getChildByTag(tag));
    }
    static engine::MenuItem* item(engine::Node* root, int tag) {
        return dynamic_cast<engine::MenuItem*>(root->getChildByTag(tag));
    }
};

TEST_F(BuilderSelectorsTest, ControlAndMenuSelectorsRunOnTheRootOrTheOwnerThatResolvesThem) {
    OwnerResolver owner;
    // Opened before the read, so that messages logged while the selectors are being resolved are
    // caught as well.
    engine::LogCapture log;
    engine::Node* root = read(&owner);
    ASSERT_NE(root, nullptr);
    using Event = engine::Control::EventType;

    control(root, 1)->sendActionsForControlEvents(Event::TOUCH_DOWN);
    EXPECT_TRUE(presses().empty()) << "the file names the release inside, not the touch";
    control(root, 1)->sendActionsForControlEvents(Event::TOUCH_UP_INSIDE);
    control(root, 2)->sendActionsForControlEvents(Event::TOUCH_UP_INSIDE);
    control(root, 3)->sendActionsForControlEvents(Event::TOUCH_DOWN);
    // Enabled by hand, so that the outcome rests on the wiring and not on the enabled state the
    // item has after the read.
    item(root, 4)->setEnabled(true);
    item(root, 4)->activate();
    item(root, 5)->setEnabled(true);
    item(root, 5)->activate();
    // Five triggers follow the touch on control 1, but four names are expected: one of controls 2
    // and 3 has a selector that resolves to nothing. The list also fixes the order of the presses.
    EXPECT_EQ(presses(), (std::vector<std::string>{"onPress", "onOwnerPress", "onMenu", "onRootMenu"}));
    EXPECT_TRUE(log.contains("control selector \"onNothing\" resolves to nothing"));
}

TEST_F(BuilderSelectorsTest, WithoutAnOwnerTheOwnersSelectorsStayUnwired) {
    engine::Node* root = read(nullptr);
    ASSERT_NE(root, nullptr);
    control(root, 3)->sendActionsForControlEvents(engine::Control::EventType::TOUCH_DOWN);
    // With the item enabled, its silence can be put down to the selector that found no owner.
    item(root, 4)->setEnabled(true);
    item(root, 4)->activate();
    // Pressed last as a counter-check: the root still resolves its own selector without an owner,
    // so the silence before it isn't a recorder that has stopped working.
    control(root, 1)->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(presses(), std::vector<std::string>{"onPress"});
}

}  // namespace

/*
 * Loads the native ad card, fills it from a JSON answer and reports what happens to it under a
 * fixed ad position. Layer() reads the screen, during which the members are bound and
 * onNodeLoaded() reports it shown and installs the touch listener; setContent() then puts in texts
 * and pictures. Content that is missing or unreadable leaves the card's own labels and
 * placeholders as they are. Closing runs from the button to the "out" animation, whose end hands
 * the card to the controller and resumes the music. The destructor sends the last report.
 */
#include "components/PromptBox/LoadingAdsLayer.h"

#include <algorithm>
#include <filesystem>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "GetText.h"
#include "Sound.h"
#include "common/json11/json11.h"
#include "components/PromptBox/AdChoices.h"
#include "components/PromptBox/MemberAssert.h"
#include "components/PromptBox/PromptBoxController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kSource = "components/PromptBox/kvLoadingAdsLayer";
constexpr const char* kLoadingText = "1110";

// A missing key reads as a JSON null, so it gives "" just like a number or an object would;
// setContent() and placePicture() take "" as nothing to show.
std::string textOf(const json11::Json& content, const char* key) {
    const json11::Json& value = content[key];
    return value.is_string() ? value.string_value() : std::string();
}
}  // namespace

LoadingAdsLayer* LoadingAdsLayer::Layer() {
    auto* card = dynamic_cast<LoadingAdsLayer*>(readScreenWith(
        std::string(kFileName) + ".zuvream",
        {{"AdChoices", AdChoicesLoader::create()}, {kFileName, LoadingAdsLayerLoader::create()}}));
    if (!card) {
        engine::log("native ad card: its screen %s did not read", kFileName);
        return nullptr;
    }
    // Has to follow the read, because the labels and nodes it fills are bound while the file is
    // being read.
    card->setContent();
    return card;
}

// Reported when the object is destroyed, not when it leaves the scene, so an extra reference held
// elsewhere delays it.
LoadingAdsLayer::~LoadingAdsLayer() {
    report(Report_Gone);
}

void LoadingAdsLayer::report(int code) const {
    callFacebookAdPos(code, 0, kAdPosition);
}

void LoadingAdsLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (engine::Node* panel = _controlNode1.get()) CoreFunc::smartScaleHeightNoContentSize(panel);
    if (engine::Node* panel = _controlNode2.get()) CoreFunc::smartScaleHeightNoContentSize(panel);
    // Sent as soon as the file is loaded, before setContent() asks for the ad and before the card
    // has been added to a scene.
    report(Report_Shown);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    if (engine::Label* loading = _loadLabel.get())
        loading->setString(GetText::shared()->getStr(kLoadingText));
}

bool LoadingAdsLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The three areas are joined by "or", so a tap where two of them overlap is still reported
    // once.
    if (CoreFunc::isTouch(touch, _iconNode.get()) || CoreFunc::isTouch(touch, _topNode.get()) ||
        CoreFunc::isTouch(touch, _touchNode.get()))
        report(Report_Clicked);
    // Claims every touch, hit or not; with swallowing on, this keeps touches from listeners behind
    // the card.
    return true;
}

void LoadingAdsLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

// Resolves ".." and symbolic links in both paths, then compares them part by part. With the folder
// /data/cache, the path /data/cache/../x.png becomes /data/x.png and fails at "x.png" against
// "cache". A plain text prefix test would also accept /data/cache2/x.png, which fails here. An
// empty path, an unknown folder or a file system error answers false.
bool LoadingAdsLayer::isInCacheFolder(const std::string& path) {
    const std::string cache = GetCacheDir();
    if (cache.empty() || path.empty()) return false;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(cache, error);
    if (error) return false;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    // A path that stays relative after resolving has no fixed place to compare, so it is refused.
    if (error || !file.is_absolute()) return false;
    auto f = file.begin();
    for (auto c = folder.begin(); c != folder.end(); ++c, ++f) {
        if (c->empty()) continue;  // a trailing separator of the folder
        if (f == file.end() || *f != *c) return false;
    }
    // The path must go on beyond the folder; the folder itself does not count as inside.
    return f != file.end();
}

float LoadingAdsLayer::scaleForNode(const engine::Node* container, const engine::Node* picture) {
    const engine::Size box = container->getContentSize();
    const engine::Size size = picture->getContentSize();
    // An empty picture would divide by zero, so it keeps its natural scale.
    if (size.width <= 0.f || size.height <= 0.f) return 1.f;
    // The smaller ratio wins so that both sides fit: a 400 x 200 picture in a 100 x 100 box has
    // ratios 0.25 and 0.5, and at 0.25 it shows as 100 x 50.
    return std::min(box.width / size.width, box.height / size.height);
}

void LoadingAdsLayer::placePicture(const std::string& path, engine::Node* container,
                                   engine::Node* placeholder) {
    // Each early return from here on leaves the placeholder visible; it is hidden at the end, once
    // a picture really stands in its place.
    if (path.empty() || !container) return;
    if (!isInCacheFolder(path)) {
        engine::log("native ad card: the picture %s lies outside the app's cache folder, not shown",
                    path.c_str());
        return;
    }
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) return;
    container->addChild(picture);
    picture->setScale(scaleForNode(container, picture));
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size box = container->getContentSize();
    picture->setPosition(engine::Vec2(box.width / 2, box.height / 2));
    if (placeholder) placeholder->setVisible(false);
}

void LoadingAdsLayer::setContent() {
    const std::string answer = getFacebookGameAdContent(kAdPosition);
    // Done before the empty check, so the badge is set up even when there is no ad content.
    if (AdChoices* badge = _adChoices.get()) badge->initWithAdPos(kAdPosition);
    if (answer.empty()) return;
    std::string error;
    const json11::Json content = json11::Json::parse(answer, error);
    if (!error.empty() || !content.is_object())
        engine::log("native ad card: the ad content is no JSON object (%s)", error.c_str());
    // Both tests are needed: a text such as [1] parses without an error but is no object. When
    // either fails, every text below comes out empty and nothing on the card is replaced.
    const bool read = error.empty() && content.is_object();
    auto text = [&](const char* key) { return read ? textOf(content, key) : std::string(); };
    placePicture(text("iconFile"), _iconNode.get(), _iconPlaceholder.get());
    placePicture(text("coverFile"), _topNode.get(), _coverPlaceholder.get());
    struct Field {
        engine::Label* label;
        std::string value;
    };
    // An empty value is skipped, so the label keeps the text from the UI file instead of going
    // blank.
    for (const Field& f : {Field{_titleLabel.get(), text("title")}, Field{_descLabel.get(), text("body")},
                           Field{_actionLabel.get(), text("action")}})
        if (f.label && !f.value.empty()) f.label->setString(f.value);
}

void LoadingAdsLayer::playCloseAnim() {
    // Removal waits for the end of this animation, which arrives in
    // completedAnimationSequenceNamed().
    playAnim("out");
}

void LoadingAdsLayer::onCloseClick(engine::Ref*, engine::Control::EventType) {
    playCloseAnim();
}

void LoadingAdsLayer::onDownLoadClick(engine::Ref*, engine::Control::EventType) {
    // The button sends the same code as a tap on the ad's areas.
    report(Report_Clicked);
}

void LoadingAdsLayer::completedAnimationSequenceNamed(const std::string& name) {
    retain();  // the finish removes the card
    QCoreLayer::completedAnimationSequenceNamed(name);
    // Other animations end here too, so the name decides; only the end of "out" removes the card
    // and brings the music back.
    if (name == "out") {
        PromptBoxController::getController()->closeLoadingAdsLayerFinish();
        Sound::shared()->resumeBackgroundMusic();
    }
    release();
}

void LoadingAdsLayer::onExit() {
    // Tells the controller whenever the card leaves the scene, including when it is removed
    // without playing "out".
    PromptBoxController::popupLeft(this);
    QCoreLayer::onExit();
}

zuvream::ControlHandler LoadingAdsLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this) {
        using H = zuvream::ControlHandler;
        if (name == "onCloseClick") return static_cast<H>(&LoadingAdsLayer::onCloseClick);
        if (name == "onDownLoadClick") return static_cast<H>(&LoadingAdsLayer::onDownLoadClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

zuvream::MenuHandler LoadingAdsLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool LoadingAdsLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                                engine::Node* node) {
    if (target == this) {
        if (name == "closeBtn") MemberAssert::bind(_closeButton, node, kSource, __LINE__);
        if (name == "downLoadBtn") MemberAssert::bind(_downloadButton, node, kSource, __LINE__);
        if (name == "titleTxt") MemberAssert::bind(_titleLabel, node, kSource, __LINE__);
        if (name == "descTxt") MemberAssert::bind(_descLabel, node, kSource, __LINE__);
        if (name == "lbDec") MemberAssert::bind(_actionLabel, node, kSource, __LINE__);
        if (name == "lbLoad") MemberAssert::bind(_loadLabel, node, kSource, __LINE__);
        if (name == "mIconNode") _iconNode = node;
        if (name == "mTopNode") _topNode = node;
        if (name == "nodeTouch") _touchNode = node;
        if (name == "controlNode1") _controlNode1 = node;
        if (name == "controlNode2") _controlNode2 = node;
        if (name == "m_pLyWrapper") MemberAssert::bind(_wrapper, node, kSource, __LINE__);
        // The numbers run against the order of the pictures: controlSp2 stands in for the icon and
        // controlSp1 for the cover.
        if (name == "controlSp2") MemberAssert::bind(_iconPlaceholder, node, kSource, __LINE__);
        if (name == "controlSp1") MemberAssert::bind(_coverPlaceholder, node, kSource, __LINE__);
        if (name == "ccbAdChoices") MemberAssert::bind(_adChoices, node, kSource, __LINE__);
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

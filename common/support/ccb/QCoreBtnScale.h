#pragma once
// A screen whose whole area is a one-shot button: an invisible QCoreButton over
// it shrinks the screen to 0.95 while pressed and fires the click callback
// once until resetButton. Base of the shortcut buttons.
#include "ccb/QCoreButton.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class QCoreBtnScale : public QCoreLayer {
public:
    QCoreBtnScale() = default;
    ~QCoreBtnScale() override;

    virtual void resetButton();
    virtual void setClickCallBack(const QCoreButton::ClickCallback& callback);
    // None before loading, or once the button has been removed and deleted.
    QCoreButton* getQCoreButton() const { return coreButton.get(); }
    // A disabled button ignores touches.
    void setEnabled(bool enabled);

    // Lays the button over the screen once the file's nodes are bound.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

protected:
    // A child, owned by the scene graph; none until loaded.
    engine::WeakRef<QCoreButton> coreButton;
};

QCORE_SCREEN_LOADER(QCoreBtnScaleLoader, QCoreBtnScale);

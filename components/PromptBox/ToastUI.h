#pragma once
// The one-line toast: one shared instance, kept for the program's life, that each
// show moves into the prompt layer of the current scene and fills with a text.
// Its screen is the UI file "ui_pop_tips" (label "lbl", timeline "1").
#include <string>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class ToastUI : public engine::Node {
public:
    static ToastUI* getInstance();
    static void resetForTest();

    // Shows text centred at 40 % of the window's height; a toast still showing
    // takes the new text and starts over.
    void show(const std::string& text);
    // A toast screen of its own for text, in the prompt layer at the same place,
    // left there; none (logged) when the UI file is missing. Nothing calls it.
    QCoreLayer* showMutable(const std::string& text);
    // The toast's screen; none when its UI file is missing.
    QCoreLayer* getScreen() const { return _screen.get(); }

    bool init() override;

private:
    // Centres text in the screen's label and plays its timeline; false without the label.
    static bool fill(QCoreLayer& screen, const std::string& text);

    engine::WeakRef<QCoreLayer> _screen;
};

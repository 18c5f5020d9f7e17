#pragma once
// What the home shortcut buttons offer the home page beside their button.
class HomeBtnProtocol {
public:
    virtual ~HomeBtnProtocol() = default;
};

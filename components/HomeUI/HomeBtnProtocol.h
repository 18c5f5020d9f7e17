#pragma once
// What every home shortcut button tells the home page: whether it is to be
// shown now, from its own feature's state.
class HomeBtnProtocol {
public:
    virtual ~HomeBtnProtocol() = default;
    virtual bool isShow() = 0;
};

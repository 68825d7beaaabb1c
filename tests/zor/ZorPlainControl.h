#pragma once
// A control of a test that answers every member of TControl with nothing
// in particular: tests derive from it and keep what they look at.
#include <string>

#include "zor/ZorControls.h"

template <class Base>
class TZorPlainControl : public Base {
public:
    using Base::Base;
    int Bound(TZorBound) const override { return 0; }
    void SetBound(TZorBound, int) override {}
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    std::string Hint() const override { return {}; }
    void SetHint(const std::string&) override {}
    void BringToFront() override {}
    bool Focused() const override { return false; }
    void SetFocus() override {}
    void Repaint() override {}
};

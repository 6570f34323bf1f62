// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// One control of the lesson window as the program sees it: every property exactly as
// last written (positions in single-precision twips, never snapped to pixels). The
// screen is a separate view that rounds to the nearest pixel when it draws.

enum class ControlKind { Form, Button, CheckBox, TextBox, Label, Line, Image };

enum class Property {
    Left,
    Top,
    Width,
    Height,
    X1,
    Y1,
    X2,
    Y2,
    Caption,
    Text,
    Value,
    Enabled,
    Visible,
};

class Control;

// Told of every write that changes a property, after the new value is stored.
class ControlObserver {
  public:
    virtual void ControlChanged(const Control& control, Property property) = 0;

  protected:
    ~ControlObserver() = default;
};

struct ControlDesign;

class Control {
  public:
    explicit Control(const ControlDesign& design);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    std::int16_t Index() const { return index_; }  // -1 outside a control array
    const ControlDesign& Design() const { return design_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    const QString& Caption() const { return caption_; }
    const QString& Text() const { return text_; }
    std::int16_t Value() const { return value_; }
    bool Enabled() const { return enabled_; }
    bool Visible() const { return visible_; }

    void SetLeft(float v) { Store(left_, v, Property::Left); }
    void SetTop(float v) { Store(top_, v, Property::Top); }
    void SetWidth(float v) { Store(width_, v, Property::Width); }
    void SetHeight(float v) { Store(height_, v, Property::Height); }
    void SetX1(float v) { Store(x1_, v, Property::X1); }
    void SetY1(float v) { Store(y1_, v, Property::Y1); }
    void SetX2(float v) { Store(x2_, v, Property::X2); }
    void SetY2(float v) { Store(y2_, v, Property::Y2); }
    void SetCaption(const QString& v) { Store(caption_, v, Property::Caption); }
    void SetText(const QString& v) { Store(text_, v, Property::Text); }
    void SetEnabled(bool v) { Store(enabled_, v, Property::Enabled); }
    void SetVisible(bool v) { Store(visible_, v, Property::Visible); }

    // A change of Value runs the click handler before this returns, whether the learner
    // toggled the box or code wrote it; a write that leaves the value as it was is silent.
    void SetValue(std::int16_t v);

    void SetObserver(ControlObserver* observer) { observer_ = observer; }
    void SetClickHandler(std::function<void(std::int16_t index)> handler) {
        click_ = std::move(handler);
    }

  private:
    template <typename T>
    void Store(T& field, const T& v, Property property) {
        if (field == v) {
            return;
        }
        field = v;
        if (observer_ != nullptr) {
            observer_->ControlChanged(*this, property);
        }
    }

    const ControlDesign& design_;
    QString name_;
    ControlKind kind_;
    std::int16_t index_;
    float left_, top_, width_, height_;
    float x1_, y1_, x2_, y2_;
    QString caption_;
    QString text_;
    std::int16_t value_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    ControlObserver* observer_ = nullptr;
    std::function<void(std::int16_t)> click_;
};

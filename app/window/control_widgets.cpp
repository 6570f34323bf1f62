// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "control_widgets.h"

#include "controls_in_order.h"
#include "design_colour.h"
#include "face_button.h"
#include "focus_keeper.h"
#include "lesson_fonts.h"
#include "number_box.h"
#include "twips.h"
#include "window_description.h"
#include "window_model.h"

#include <QCheckBox>
#include <QWidget>

namespace {

QWidget* MakeWidget(QWidget& window, const Control& control) {
    const ControlDesign& design = control.Design();
    const QColor colour = DesignColour(design.colour);
    QWidget* widget = nullptr;
    if (design.kind == ControlKind::Button) {
        auto* button = new FaceButton(colour, &window);
        button->setText(control.Caption());
        widget = button;
    } else if (design.kind == ControlKind::CheckBox) {
        auto* box = new QCheckBox(control.Caption(), &window);
        box->setAutoFillBackground(true);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Window, colour);
        colours.setColor(QPalette::Button, colour);  // the role a button fills with
        box->setPalette(colours);
        box->setChecked(control.Value() == 1);
        widget = box;
    } else {
        auto* box = new NumberBox(colour, &window);
        box->ShowProgramText(control.Text());
        widget = box;
    }
    widget->setObjectName(window_description::ObjectName(design));
    if (design.kind == ControlKind::TextBox) {
        // Buttons and check boxes are known by their captions; a number box by its first text.
        widget->setAccessibleName(control.Text());
    }
    widget->setFont(LessonFont(design.font));
    widget->setGeometry(
        PixelRect(control.Left(), control.Top(), control.Width(), control.Height()));
    widget->setEnabled(control.Enabled());
    widget->setVisible(control.Visible());
    return widget;
}

}  // namespace

ControlWidgets::ControlWidgets(QWidget& window, WindowModel& form) {
    // Made back to front: a later sibling lies above an earlier one.
    for (Control* control : ControlsInOrder(form, window_description::StackOrder())) {
        widgets_[control] = MakeWidget(window, *control);
    }
    QWidget* previous = nullptr;
    for (Control* control : ControlsInOrder(form, window_description::TabOrder())) {
        QWidget* widget = widgets_.at(control);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    focus_ = std::make_unique<FocusKeeper>(window, *widgets_.at(&form.nextButton));
}

ControlWidgets::~ControlWidgets() = default;

QWidget* ControlWidgets::WidgetFor(const Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void ControlWidgets::ReflectProperty(const Control& control, Property property) {
    QWidget* widget = widgets_.at(&control);
    switch (property) {
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height:
            widget->setGeometry(
                PixelRect(control.Left(), control.Top(), control.Width(), control.Height()));
            break;
        case Property::Caption:
            static_cast<QAbstractButton*>(widget)->setText(control.Caption());
            break;
        case Property::Text:
            static_cast<NumberBox*>(widget)->ShowProgramText(control.Text());
            break;
        case Property::Value:
            static_cast<QCheckBox*>(widget)->setChecked(control.Value() == 1);
            break;
        case Property::Enabled:
            if (!control.Enabled()) {
                focus_->BeforeLeaving(*widget);
            }
            widget->setEnabled(control.Enabled());
            focus_->AfterReturning(*widget);
            break;
        case Property::Visible:
            if (!control.Visible()) {
                focus_->BeforeLeaving(*widget);
            }
            widget->setVisible(control.Visible());
            focus_->AfterReturning(*widget);
            break;
        default:
            break;
    }
}

// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "painted_text_accessible.h"

#include "control.h"
#include "lesson_window.h"
#include "painted_text.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace {

QList<PaintedText*> TextsOf(QWidget* window) {
    return window->findChildren<PaintedText*>(Qt::FindDirectChildrenOnly);
}

// One painted label as a static text: its caption as name, its painted area as place.
class PaintedTextAccessible final : public QAccessibleObject {
  public:
    explicit PaintedTextAccessible(PaintedText* text) : QAccessibleObject(text), text_(text) {}

    QWindow* window() const override { return Text().Window().windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&Text().Window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Text().Label().Caption() : QString();
    }
    QRect rect() const override {
        const LessonWindow& window = Text().Window();
        const QRect area = window.Footprint(Text().Label());
        return QRect(window.mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Text().Label().Visible() || !Text().Window().isVisible();
        state.readOnly = true;
        return state;
    }

  private:
    const PaintedText& Text() const { return *text_; }
    QPointer<PaintedText> text_;
};

// The window: its widgets as Qt gives them, then the painted texts.
class LessonWindowAccessible final : public QAccessibleWidget {
  public:
    explicit LessonWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(TextsOf(widget()).size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        const QList<PaintedText*> texts = TextsOf(widget());
        return index - widgets < texts.size()
                   ? QAccessible::queryAccessibleInterface(texts.at(index - widgets))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (auto* text = child != nullptr ? qobject_cast<PaintedText*>(child->object()) : nullptr) {
            const auto at = TextsOf(widget()).indexOf(text);
            return at < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(at);
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* found = QAccessibleWidget::childAt(x, y)) {
            return found;
        }
        for (PaintedText* text : TextsOf(widget())) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
            if (iface->rect().contains(x, y)) {
                return iface;
            }
        }
        return nullptr;
    }
};

QAccessibleInterface* LessonFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("LessonWindow") && object->isWidgetType()) {
        return new LessonWindowAccessible(static_cast<QWidget*>(object));
    }
    if (key == QLatin1String("PaintedText")) {
        return new PaintedTextAccessible(static_cast<PaintedText*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallLessonAccessibility() {
    QAccessible::installFactory(LessonFactory);  // installing it again changes nothing
}

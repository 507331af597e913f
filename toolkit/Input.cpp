#include "Input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tk {

Input::Input(QWidget* window) : QObject(window), window_(window)
{
    // The application's filter sees a key whichever control of the window has the focus.
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) {
                    if (s != Qt::ApplicationActive)
                        ReleaseAll(); // a key let go elsewhere must not stay held
                });
}

Input::~Input()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Input::Update()
{
    button1_ = false;
    for (int key : button1Keys_)
        if (held_.contains(key) || pressed_.contains(key))
            button1_ = true;
    pressed_.clear();
}

bool Input::InWindow(QObject* receiver) const
{
    if (!window_ || !receiver || !receiver->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(receiver);
    return w == window_ || window_->isAncestorOf(w);
}

bool Input::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->isAutoRepeat())
            break;
        if (event->type() == QEvent::KeyPress) {
            if (InWindow(watched))
                Press(k->key());
        } else {
            held_.remove(k->key()); // wherever it is let go
        }
        break;
    }
    case QEvent::WindowDeactivate:
        if (watched == window_)
            ReleaseAll(); // its keys are let go in the window that takes over
        break;
    default:
        break;
    }
    return false;
}

} // namespace tk

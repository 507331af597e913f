#include "Input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace tk {

Input::Input(QObject* parent) : QObject(parent)
{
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
        if (held_.contains(key))
            button1_ = true;
}

bool Input::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                held_.insert(k->key());
            else
                held_.remove(k->key());
        }
    }
    return false;
}

} // namespace tk

#include "TouchMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

namespace tk {

TouchMouse::TouchMouse(QWidget* window) : QObject(window), window_(window)
{
    window->setAttribute(Qt::WA_AcceptTouchEvents);
    window->installEventFilter(this);
    hold_.setSingleShot(true);
    hold_.setInterval(kLongPressMs);
    connect(&hold_, &QTimer::timeout, this, [this] { LongPress(); });
}

QWidget* TouchMouse::Under(QPointF pos) const
{
    QWidget* w = window_->childAt(pos.toPoint());
    return w ? w : window_;
}

void TouchMouse::Send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* target = grab_ ? grab_.data() : Under(pos);
    const QPointF local = target->mapFrom(window_, pos);
    QMouseEvent e(type, local, pos, window_->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

void TouchMouse::LongPress()
{
    hold_.stop();
    if (phase_ != Phase::Resting)
        return;
    phase_ = Phase::Held;
    Send(QEvent::MouseButtonPress, start_, Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, start_, Qt::RightButton, Qt::NoButton);
}

bool TouchMouse::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (watched != window_ || (t != QEvent::TouchBegin && t != QEvent::TouchUpdate &&
                               t != QEvent::TouchEnd && t != QEvent::TouchCancel))
        return false;
    auto* te = static_cast<QTouchEvent*>(event);
    te->accept();
    if (t == QEvent::TouchCancel) {
        hold_.stop();
        if (phase_ == Phase::Dragging)
            Send(QEvent::MouseButtonRelease, last_, Qt::LeftButton, Qt::NoButton);
        grab_ = nullptr;
        phase_ = Phase::Idle;
        return true;
    }
    // One finger drives the pointer; more fingers are ignored.
    const QEventPoint* point = nullptr;
    for (const QEventPoint& p : te->points())
        if (pointId_ < 0 || p.id() == pointId_)
            point = &p;
    if (!point)
        return true;
    const QPointF pos = window_->mapFromGlobal(point->globalPosition());
    switch (point->state()) {
    case QEventPoint::Pressed:
        if (phase_ != Phase::Idle)
            break;
        pointId_ = point->id();
        start_ = last_ = pos;
        phase_ = Phase::Resting;
        grab_ = nullptr;
        Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        hold_.start();
        break;
    case QEventPoint::Updated:
    case QEventPoint::Stationary:
        if (point->id() != pointId_)
            break;
        last_ = pos;
        if (phase_ == Phase::Resting && (pos - start_).manhattanLength() >=
                                            QGuiApplication::styleHints()->startDragDistance()) {
            hold_.stop();
            phase_ = Phase::Dragging;
            Send(QEvent::MouseButtonPress, start_, Qt::LeftButton, Qt::LeftButton);
            grab_ = Under(start_);
        }
        if (phase_ == Phase::Dragging)
            Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
        else if (phase_ == Phase::Resting)
            Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        break;
    case QEventPoint::Released:
        if (point->id() != pointId_)
            break;
        hold_.stop();
        if (phase_ == Phase::Resting) {
            Send(QEvent::MouseButtonPress, start_, Qt::LeftButton, Qt::LeftButton);
            grab_ = Under(start_);
            Send(QEvent::MouseButtonRelease, start_, Qt::LeftButton, Qt::NoButton);
        } else if (phase_ == Phase::Dragging) {
            Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        }
        grab_ = nullptr;
        phase_ = Phase::Idle;
        pointId_ = -1;
        break;
    default:
        break;
    }
    return true;
}

} // namespace tk

/*
 * Turns one finger's touches on a window into mouse events sent straight to its widgets. The event
 * filter reads touches from the native window and moves a phase along: Resting from touch-down,
 * Dragging once the finger travels far enough or Held once the hold timer fires, and Idle again on
 * lift or cancel. The phase decides which button events go out, and Send() delivers them to the
 * grabbed widget or, without one, to the widget under the point.
 */
#include "TouchMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

namespace tk {

namespace {
const QPointF kAway(-1, -1); // outside the window, over no control
} // namespace

TouchMouse::TouchMouse(QWidget* window) : QObject(window), window_(window)
{
    window->setAttribute(Qt::WA_AcceptTouchEvents);
    // Touches are taken where they reach the window, before any child sees them: children
    // that keep their mouse events to themselves would keep the touches too.
    window->installEventFilter(this);
    // A window that has no native handle yet gets its touch filter later, on the Show or
    // WinIdChange that eventFilter() watches for.
    Attach();
    hold_.setSingleShot(true);
    hold_.setInterval(kLongPressMs);
    connect(&hold_, &QTimer::timeout, this, [this] { LongPress(); });
}

void TouchMouse::Attach()
{
    QWindow* handle = window_->windowHandle();
    if (handle == handle_)
        return;
    if (handle_)
        handle_->removeEventFilter(this);
    handle_ = handle;
    if (handle_)
        handle_->installEventFilter(this);
}

QWidget* TouchMouse::Under(QPointF pos) const
{
    QWidget* w = window_->childAt(pos.toPoint());
    return w ? w : window_;
}

// pos is in window coordinates; the target gets it in its own. While grab_ is set, the target
// stays the same even with the finger outside it; if that widget is deleted, the QPointer goes
// null and the widget under pos is used.
void TouchMouse::Send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* target = grab_ ? grab_.data() : Under(pos);
    const QPointF local = target->mapFrom(window_, pos);
    QMouseEvent e(type, local, pos, window_->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

void TouchMouse::Move(QPointF pos)
{
    last_ = pos;
    // With a drag distance of 10, a finger going from (100, 100) to (106, 104) has moved 6 + 4 =
    // 10 and starts a drag. The press goes out at start_, where the finger landed, and the move to
    // pos follows in the same call.
    if (phase_ == Phase::Resting &&
        (pos - start_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
        hold_.stop();
        phase_ = Phase::Dragging;
        Send(QEvent::MouseButtonPress, start_, Qt::LeftButton, Qt::LeftButton);
        grab_ = Under(start_);
    }
    if (phase_ == Phase::Dragging)
        Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    else if (phase_ == Phase::Resting)
        Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

void TouchMouse::Lift()
{
    // The finger leaves: so does the pointer, and the hover feedback with it.
    grab_ = nullptr;
    phase_ = Phase::Idle;
    pointId_ = -1;
    Send(QEvent::MouseMove, kAway, Qt::NoButton, Qt::NoButton);
}

void TouchMouse::LongPress()
{
    hold_.stop();
    if (phase_ != Phase::Resting)
        return;
    // Set before sending, so that the finger's later moves and its release send no left-button
    // events.
    phase_ = Phase::Held;
    Send(QEvent::MouseButtonPress, start_, Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, start_, Qt::RightButton, Qt::NoButton);
}

bool TouchMouse::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (watched == window_ && (t == QEvent::Show || t == QEvent::WinIdChange)) {
        Attach();
        return false;
    }
    if (watched != handle_ || (t != QEvent::TouchBegin && t != QEvent::TouchUpdate &&
                               t != QEvent::TouchEnd && t != QEvent::TouchCancel))
        return false;
    auto* te = static_cast<QTouchEvent*>(event);
    te->accept();
    if (t == QEvent::TouchCancel) {
        hold_.stop();
        // A cancel in mid-drag still releases the button, at the last known point; a resting
        // finger ends without a click.
        if (phase_ == Phase::Dragging)
            Send(QEvent::MouseButtonRelease, last_, Qt::LeftButton, Qt::NoButton);
        Lift();
        return true;
    }
    // One finger drives the pointer; more fingers are ignored.
    const QEventPoint* point = nullptr;
    // While no finger is followed, the last point in the list is taken; afterwards only the one
    // with the stored id.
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
        if (point->id() == pointId_)
            Move(pos);
        break;
    case QEventPoint::Released:
        if (point->id() != pointId_)
            break;
        if (pos != last_)
            Move(pos); // a finger lifted far from where it was last seen has dragged
        hold_.stop();
        // Still resting at lift means a tap: the whole click goes out now, at start_. After a long
        // press neither branch runs.
        if (phase_ == Phase::Resting) {
            Send(QEvent::MouseButtonPress, start_, Qt::LeftButton, Qt::LeftButton);
            grab_ = Under(start_);
            Send(QEvent::MouseButtonRelease, start_, Qt::LeftButton, Qt::NoButton);
        } else if (phase_ == Phase::Dragging) {
            Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        }
        Lift();
        break;
    default:
        break;
    }
    return true;
}

} // namespace tk

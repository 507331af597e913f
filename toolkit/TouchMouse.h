#pragma once
// Touch as the mouse: a tap is a left click, a long press without moving a right click, a drag
// with one finger a drag with the left button; while the finger touches, the window sees the
// pointer moving under it, so hover feedback shows. One per window.

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class QWidget;
class QWindow;

namespace tk {

class TouchMouse : public QObject {
    Q_OBJECT
public:
    explicit TouchMouse(QWidget* window);

    // How long a finger rests for a right click.
    static constexpr int kLongPressMs = 500;
    // The hold timer's expiry (tests call it rather than wait).
    void LongPress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Idle, Resting, Dragging, Held };
    void Attach();
    QWidget* Under(QPointF windowPos) const;
    void Move(QPointF windowPos);
    void Lift();
    void Send(QEvent::Type type, QPointF windowPos, Qt::MouseButton button, Qt::MouseButtons held);
    QWidget* window_;
    QPointer<QWindow> handle_;
    QPointer<QWidget> grab_; // where a press went, as the mouse's implicit grab
    Phase phase_ = Phase::Idle;
    int pointId_ = -1;
    QPointF start_, last_;
    QTimer hold_;
};

} // namespace tk

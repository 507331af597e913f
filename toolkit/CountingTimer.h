#pragma once
// A periodic timer whose ticks only count (a drop clock): while nothing needs them on time, it
// does not wake the program, but keeps the count of the periods that passed and fires them all
// when asked (CatchUp), as the running timer would have, in the same phase. While Needed()
// says they are wanted on time, it runs as a precise timer does.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tk {

class CountingTimer : public QObject {
    Q_OBJECT
public:
    explicit CountingTimer(int periodMs, QObject* parent = nullptr);

    std::function<void()> OnTick;
    // Whether the ticks must come on time; none: never.
    std::function<bool()> Needed;

    void start();
    void stop();
    bool isActive() const { return active_; }
    int interval() const { return periodMs_; }
    // Fires the periods that passed since the last tick, then wakes for the next one if it is
    // needed on time (ask again whenever Needed may have changed).
    void CatchUp();

private:
    void Arm();
    int periodMs_;
    bool active_ = false;
    QElapsedTimer clock_;
    qint64 fired_ = 0; // periods fired since start
    QTimer wake_;
};

} // namespace tk

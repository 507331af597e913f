#pragma once
// Key states, sampled once a frame. A window binds keys to its action button; tests may
// press and release keys directly. Only keys typed into the window (or a control on it) count:
// a key typed in another window of the program is that window's. A key pressed since the last
// frame counts at the next one even if it was let go before it, once. This platform offers
// no joystick.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <vector>

class QWidget;

namespace tk {

class Input : public QObject {
    Q_OBJECT
public:
    // Reads the keys of `window`, which owns it.
    explicit Input(QWidget* window);
    ~Input() override;

    void BindButton1(std::vector<int> keys) { button1Keys_ = std::move(keys); }
    // Samples the keys held now or pressed since the last sample into the states.
    void Update();
    bool Button1() const { return button1_; }

    void Press(int key)
    {
        held_.insert(key);
        pressed_.insert(key);
    }
    void Release(int key) { held_.remove(key); }
    // Keys let go elsewhere: none held, and a press not yet sampled is dropped with them.
    void ReleaseAll()
    {
        held_.clear();
        pressed_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* receiver) const;
    QPointer<QWidget> window_;
    std::vector<int> button1Keys_;
    QSet<int> held_;
    QSet<int> pressed_; // since the last Update
    bool button1_ = false;
};

} // namespace tk

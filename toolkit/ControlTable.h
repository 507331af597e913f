#pragma once
// A window's controls described as data: where each one is, what it is called, what it does.
// From that one table the window gets a keyboard focus that Tab moves in reading order, the
// keys that act on the focused control, a focus mark drawn once the keyboard has been used,
// and accessible objects for controls that are only drawn, so a screen reader finds them.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QAccessibleInterface;
class QPainter;

namespace tk {

class Announcer;
class Canvas;
class ReadoutTable;

enum class ControlRole { Button, CheckBox, RadioButton, Slider, StaticText, Graphic };

struct ControlDesc {
    QString id;
    ControlRole role = ControlRole::Button;
    QString name;                    // a fixed name, or
    std::function<QString()> nameOf; // one that changes (readouts)
    QRect rect;                      // design rectangle, or
    std::function<QRect()> rectOf;   // one that moves
    // A real widget takes the focus itself, and its own accessible object stands in the tree.
    QWidget* widget = nullptr;
    bool focusable = true;
    std::function<bool()> visible, enabled, checked;
    std::function<void()> activate;  // Enter and Return; the press action
    std::function<void()> secondary; // what the right button does
    // Sliders: Left and Right a step, Page Up and Page Down a page, Home and End the ends.
    std::function<double()> value;
    std::function<void(double)> setValue;
    double minimum = 0, maximum = 0, step = 0, page = 0;
    std::function<QString()> valueText;
    // The window draws this control's mark in its own frames (DrawMark); otherwise a
    // transparent layer over the window shows it.
    bool drawsOwnMark = false;
    // Further keys while focused (for a widget, before the widget sees them); returns
    // whether it took the key.
    std::function<bool(int key, Qt::KeyboardModifiers mods)> keys;
};

class ControlTable : public QObject {
    Q_OBJECT
public:
    // Design rectangles to the window's widget pixels.
    using ToWindow = std::function<QRectF(const QRectF&)>;
    ControlTable(QWidget* window, ToWindow toWindow);
    ~ControlTable() override;

    // Reading order is the order of adding.
    void Add(ControlDesc control);
    // The readouts defined in `readouts` so far, as read-only texts whose name, place and
    // visibility are read from the table (which must outlive this one).
    // `spoken`, when given, turns a readout's text into what is read (asked only when a
    // screen reader asks for the name, so it costs nothing otherwise).
    void AddReadouts(const ReadoutTable& readouts,
                     std::function<QString(const QString&)> spoken = {});
    // A key of the whole window, whatever has the focus.
    void BindKey(int key, std::function<void()> action);

    int Count() const { return int(controls_.size()); }
    const ControlDesc& At(int index) const { return controls_[std::size_t(index)]; }
    int IndexOf(const QString& id) const;
    int Focused() const { return focused_; }
    QString FocusedId() const;
    bool IsFocused(const QString& id) const { return FocusedId() == id && !id.isEmpty(); }
    void SetFocus(int index); // as the keyboard moves it
    // The first control that can take the focus, as a window opens: no mark until a key is used.
    void FocusFirst();
    bool KeyboardUsed() const { return keyboardUsed_; }

    bool Shown(int index) const;
    bool Enabled(int index) const;
    QString Name(int index) const;
    QString ValueText(int index) const;
    QRect DesignRect(int index) const;
    QRect WindowRect(int index) const;

    // Acts as a left click, a right click, or sets a slider (clamped to its range).
    void Activate(int index);
    void Secondary(int index);
    void SetValue(int index, double value);
    void ActivateFocused();

    // Takes a key meant for the window; returns whether it was used. Enter acts on the
    // focused control, and so does Space once the mark is shown; Tab moves the focus.
    bool HandleKey(int key, Qt::KeyboardModifiers mods);

    // Where the focus mark stands now (design pixels), empty when none is to be drawn.
    QRect MarkRect() const;
    // Draws the mark of a drawn control in design pixels (windows that draw their own frames).
    void DrawMark(Canvas& canvas) const;

    // Sends the screen reader what changed since the last call (names, values, states).
    void Refresh();
    // Sends the announcements to a listener of the caller's instead of a screen reader (tests).
    static void SetAnnouncer(void (*listener)(QAccessibleEvent*));
    // Says a sentence to a screen reader (see Announcer); nothing when none listens.
    // A newer sentence of the same topic replaces one not yet said.
    void Say(const QString& sentence, const QString& topic = {});
    // Each time the window is shown and then active: this sentence said, and (unless asked
    // not to) the focus on its first control when nothing has it.
    void SayOnOpen(const QString& sentence, bool focusFirst = true);
    // The sentence said last, as the object that stands for it.
    QAccessibleInterface* Said() const;

    // Called after the focus moved (windows light what the pointer would light).
    std::function<void()> OnFocusChanged;

    QWidget* Window() const { return window_; }
    QAccessibleInterface* Accessible(int index);
    int IndexOfAccessible(const QAccessibleInterface* iface) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetFocus(int index, Qt::FocusReason reason);
    void MoveFocus(bool forward);
    bool Focusable(int index) const;
    void UpdateMark();
    void Announce(int index, int event);
    struct Seen {
        QString name, value;
        bool shown = true, enabled = true, checked = false;
        bool known = false;
    };
    QPointer<QWidget> window_;
    ToWindow toWindow_;
    std::vector<ControlDesc> controls_;
    std::vector<QAccessibleInterface*> accessible_;
    std::vector<Seen> seen_;
    std::vector<std::pair<int, std::function<void()>>> keys_;
    int focused_ = -1;
    bool keyboardUsed_ = false;
    bool markBeforeKey_ = true; // whether the mark showed before the key being handled
    QWidget* overlay_ = nullptr;
    Announcer* announcer_ = nullptr;
    QString onOpen_;
    bool opened_ = false, focusOnOpen_ = true;
};

} // namespace tk

/*
 * Keeps a window's controls, painted and real, in one ordered list and gives them a common
 * keyboard focus, focus mark, activation and value change. A control is known by its position, and
 * parallel lists hold its accessible object and last announced state. An event filter on the
 * application passes key presses to HandleKey, which moves the focus, works the focused control or
 * runs a key bound to the window; a used key ends in Refresh, which posts what changed. Screen
 * reader actions enter through the same activation and value methods, so both ways meet the same
 * tests.
 */
#include "ControlTable.h"

#include "Announcer.h"
#include "Canvas.h"
#include "ControlAccess.h"
#include "FocusMark.h"
#include "ReadoutTable.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace tk {

ControlTable::ControlTable(QWidget* window, ToWindow toWindow)
    : QObject(window), window_(window), toWindow_(std::move(toWindow))
{
    access::Attach(window, this);
    // Installed on the application because keys and focus events sent to child widgets would not
    // pass a filter on the window alone. The application object must therefore exist before a
    // table does.
    QCoreApplication::instance()->installEventFilter(this);
}

ControlTable::~ControlTable()
{
    // At shutdown the application object may already be gone.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // Detached before the objects are deleted, so the factory no longer finds this table while it
    // is taken apart.
    access::Detach(this);
    for (QAccessibleInterface* a : accessible_) // the drawn controls' objects are ours
        if (a)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
}

void ControlTable::SetAnnouncer(void (*listener)(QAccessibleEvent*))
{
    Announcer::SetListener(listener);
}

void ControlTable::Say(const QString& sentence, const QString& topic)
{
    if (!Announcer::Listening())
        return;
    // Made for the first sentence that has a listener. Until then Said() is null and the window
    // has no extra child.
    if (!announcer_)
        announcer_ = new Announcer(window_);
    announcer_->Say(sentence, topic);
}

void ControlTable::SayOnOpen(const QString& sentence, bool focusFirst)
{
    onOpen_ = sentence;
    focusOnOpen_ = focusFirst;
    // If the window is already active, its activation has passed and the sentence is said at once.
    // Otherwise opened_ stays false and eventFilter says it at the next activation.
    opened_ = window_ && window_->isActiveWindow() ? (Say(sentence), true) : false;
}

QAccessibleInterface* ControlTable::Said() const
{
    return announcer_ ? announcer_->Current() : nullptr;
}

void ControlTable::Add(ControlDesc control)
{
    // The three lists grow together, so one index fits them all. The entry is stored before Renew,
    // whose query lets the factory search the table for it.
    controls_.push_back(std::move(control));
    accessible_.push_back(nullptr);
    seen_.push_back({}); // what was last said is taken at the first refresh
    if (access::StandsIn(controls_.back()))
        access::Renew(this, Count() - 1);
}

void ControlTable::AddReadouts(const ReadoutTable& readouts,
                               std::function<QString(const QString&)> spoken)
{
    // The callbacks look the readout up by id at each call instead of keeping a pointer to it; one
    // that is no longer found has no name, an empty rectangle and counts as hidden. The readout
    // table itself is held by pointer and must outlive these controls.
    for (const Readout& r : readouts.All()) {
        ControlDesc d;
        d.id = r.id;
        d.role = ControlRole::StaticText;
        d.focusable = false;
        const QString id = r.id;
        const ReadoutTable* table = &readouts;
        d.nameOf = [table, id, spoken] {
            const Readout* e = table->Find(id);
            if (!e)
                return QString();
            return spoken ? spoken(e->Spoken()) : e->Spoken();
        };
        d.rectOf = [table, id] {
            const Readout* e = table->Find(id);
            return e ? e->place : QRect();
        };
        d.visible = [table, id] {
            const Readout* e = table->Find(id);
            return e && e->shown;
        };
        Add(d);
    }
}

void ControlTable::BindKey(int key, std::function<void()> action)
{
    // If a key is bound twice the first binding wins, as HandleKey stops at the first match.
    keys_.emplace_back(key, std::move(action));
}

int ControlTable::IndexOf(const QString& id) const
{
    for (int k = 0; k < Count(); ++k)
        if (At(k).id == id)
            return k;
    return -1;
}

QString ControlTable::FocusedId() const
{
    return focused_ >= 0 ? At(focused_).id : QString();
}

bool ControlTable::Shown(int k) const
{
    const ControlDesc& d = At(k);
    // isVisibleTo() ignores whether the window itself is showing, so controls count as shown
    // before it opens.
    if (d.widget && !d.widget->isVisibleTo(window_))
        return false;
    return !d.visible || d.visible();
}

bool ControlTable::Enabled(int k) const
{
    const ControlDesc& d = At(k);
    if (d.widget && !d.widget->isEnabled())
        return false;
    return !d.enabled || d.enabled();
}

QString ControlTable::Name(int k) const
{
    const ControlDesc& d = At(k);
    return d.nameOf ? d.nameOf() : d.name;
}

QString ControlTable::ValueText(int k) const
{
    const ControlDesc& d = At(k);
    return d.valueText ? d.valueText() : QString();
}

QRect ControlTable::DesignRect(int k) const
{
    const ControlDesc& d = At(k);
    return d.rectOf ? d.rectOf() : d.rect;
}

QRect ControlTable::WindowRect(int k) const
{
    const ControlDesc& d = At(k);
    if (d.widget && window_)
        return QRect(d.widget->mapTo(window_, QPoint(0, 0)), d.widget->size());
    // Rounded outwards to whole pixels so that nothing is cut off: x 10.4 with width 20 covers
    // 10.4 to 30.4 and becomes x 10 with width 21.
    return toWindow_(QRectF(DesignRect(k))).toAlignedRect();
}

bool ControlTable::Focusable(int k) const
{
    return At(k).focusable && Shown(k) && Enabled(k);
}

void ControlTable::SetFocus(int index)
{
    SetFocus(index, Qt::TabFocusReason);
}

void ControlTable::FocusFirst()
{
    // Not as the keyboard would: a widget shows no focus frame of its own until it is used.
    for (int k = 0; k < Count(); ++k)
        if (Focusable(k)) {
            SetFocus(k, Qt::OtherFocusReason);
            return;
        }
}

void ControlTable::SetFocus(int index, Qt::FocusReason reason)
{
    // Any index out of range means no focus.
    if (index < 0 || index >= Count())
        index = -1;
    const int before = focused_;
    // Set before the widget gets Qt's focus: the FocusIn that follows passes eventFilter, which
    // then finds the index already right and does not report the change a second time.
    focused_ = index;
    if (index >= 0 && At(index).widget)
        At(index).widget->setFocus(reason);
    else if (window_ && window_->focusWidget() && window_->focusWidget() != window_)
        window_->setFocus(reason); // keys come to the window again
    // Qt announces focus on real widgets itself; for a drawn control nobody else would.
    if (index >= 0 && !At(index).widget && Announcer::Listening()) {
        QAccessibleEvent e(Accessible(index), QAccessible::Focus);
        Announcer::Post(&e);
    }
    UpdateMark();
    if (OnFocusChanged && before != focused_)
        OnFocusChanged();
}

void ControlTable::MoveFocus(bool forward)
{
    const int n = Count();
    if (n == 0)
        return;
    // Going back adds n - 1 before the remainder, so it never turns negative: with 5 controls,
    // index 0 goes to 4. With no focus yet it starts at the first or last control. After n tries
    // every control has been looked at, and if none can take the focus it stays where it was.
    int k = focused_;
    for (int tries = 0; tries < n; ++tries) {
        if (k < 0)
            k = forward ? 0 : n - 1;
        else
            k = (k + (forward ? 1 : n - 1)) % n;
        if (Focusable(k)) {
            SetFocus(k);
            return;
        }
    }
}

void ControlTable::Activate(int k)
{
    if (k >= 0 && k < Count() && Shown(k) && Enabled(k) && At(k).activate)
        At(k).activate();
}

void ControlTable::Secondary(int k)
{
    if (k >= 0 && k < Count() && Shown(k) && Enabled(k) && At(k).secondary)
        At(k).secondary();
}

void ControlTable::SetValue(int k, double value)
{
    if (k < 0 || k >= Count() || !Shown(k) || !Enabled(k) || !At(k).setValue)
        return;
    const ControlDesc& d = At(k);
    // std::clamp requires minimum <= maximum, so a control with a setter must have its range in
    // order.
    At(k).setValue(std::clamp(value, d.minimum, d.maximum));
}

void ControlTable::ActivateFocused()
{
    Activate(focused_);
}

bool ControlTable::HandleKey(int key, Qt::KeyboardModifiers mods)
{
    // Qt usually reports Shift+Tab as Backtab, but Tab with Shift held is accepted too. The key
    // counts as used even if the focus cannot move.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        MoveFocus(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    }
    if (focused_ >= 0 && Shown(focused_)) {
        const ControlDesc& d = At(focused_);
        if (d.keys && Enabled(focused_) && d.keys(key, mods))
            return true;
        // Space as well once the mark shows where it acts (before, it is the window's); a
        // focused control without a press takes it too, so it starts nothing behind the pupil.
        if (key == Qt::Key_Return || key == Qt::Key_Enter ||
            (key == Qt::Key_Space && markBeforeKey_)) {
            Activate(focused_);
            return true;
        }
        if (d.setValue && d.value) {
            // With value 40, step 5 and page 20, Left asks for 35 and PageUp for 60; SetValue does
            // the clamping.
            const double v = d.value();
            double to = v;
            switch (key) {
            case Qt::Key_Left:
            case Qt::Key_Down:
                to = v - d.step;
                break;
            case Qt::Key_Right:
            case Qt::Key_Up:
                to = v + d.step;
                break;
            case Qt::Key_PageUp:
                to = v + d.page;
                break;
            case Qt::Key_PageDown:
                to = v - d.page;
                break;
            case Qt::Key_Home:
                to = d.minimum;
                break;
            case Qt::Key_End:
                to = d.maximum;
                break;
            default:
                break;
            }
            // An unchanged value normally means the key was not a value key. Home and End are
            // named because at the end of the range they change nothing, yet must not fall through
            // to the window's keys.
            if (to != v || key == Qt::Key_Home || key == Qt::Key_End) {
                SetValue(focused_, to);
                return true;
            }
        }
    }
    for (const auto& [k, action] : keys_)
        if (k == key) {
            action();
            return true;
        }
    return false;
}

QRect ControlTable::MarkRect() const
{
    if (!keyboardUsed_ || focused_ < 0 || !Shown(focused_))
        return {};
    return DesignRect(focused_);
}

void ControlTable::DrawMark(Canvas& canvas) const
{
    const QRect r = MarkRect();
    // The exact opposite of the `layer` condition in UpdateMark, so a mark is drawn either here or
    // on the overlay, not on both.
    if (r.isEmpty() || At(focused_).widget || !At(focused_).drawsOwnMark)
        return;
    // Canvas calls only: a drawing surface records them to compose what changed.
    for (const MarkPiece& piece : MarkPieces(r))
        canvas.FillRect(piece.rect, piece.colour);
}

void ControlTable::UpdateMark()
{
    if (!window_)
        return;
    const bool layer = focused_ >= 0 && (!At(focused_).drawsOwnMark || At(focused_).widget);
    // The layer is made when first needed. Its callback asks for the rectangle anew, so it follows
    // a control that moves or hides.
    if (layer && keyboardUsed_ && !overlay_)
        overlay_ = new MarkLayer(window_, [this] {
            const int f = focused_;
            return f >= 0 && keyboardUsed_ && Shown(f) ? WindowRect(f) : QRect();
        });
    if (overlay_) {
        overlay_->setGeometry(window_->rect());
        overlay_->setVisible(layer && keyboardUsed_);
        // Raised each time, since widgets created after the layer would otherwise lie above it.
        overlay_->raise();
        overlay_->update();
    }
    window_->update();
}

bool ControlTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == window_ && overlay_)
        overlay_->setGeometry(window_->rect());
    // Each showing of the window lets the opening sentence be said again; merely switching back to
    // the window does not.
    if (event->type() == QEvent::Show && watched == window_)
        opened_ = false;
    if (event->type() == QEvent::WindowActivate && watched == window_ && !opened_ &&
        !onOpen_.isEmpty()) {
        opened_ = true;
        if (focused_ < 0 && focusOnOpen_)
            FocusFirst();
        Say(onOpen_);
    }
    // The application's filter also sees objects that are not widgets, and the cast below is valid
    // only for widgets.
    if (!watched->isWidgetType() || !window_)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && w != window_) {
        // A click into a field brings the table's focus along.
        for (int k = 0; k < Count(); ++k)
            if (At(k).widget == w && focused_ != k) {
                // Assigned directly, because the widget already has Qt's focus and SetFocus would
                // request it again.
                focused_ = k;
                UpdateMark();
                if (OnFocusChanged)
                    OnFocusChanged();
            }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Each table's filter sees the keys of the whole application, so this one takes only those of
    // its window or of widgets it lists.
    const bool mine =
        w == window_ || std::any_of(controls_.begin(), controls_.end(),
                                    [w](const ControlDesc& d) { return d.widget == w; });
    if (!mine || w->window() != window_)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    // Remembers whether the mark was there before this key. A first Space makes the mark appear
    // but does not press the control.
    markBeforeKey_ = keyboardUsed_;
    if (!keyboardUsed_ && k->key() != Qt::Key_Shift && k->key() != Qt::Key_Control &&
        k->key() != Qt::Key_Alt) {
        keyboardUsed_ = true;
        UpdateMark();
    }
    if (w != window_ && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
        // A focused widget keeps every key but the ones that move the focus and those its
        // entry takes first.
        for (const ControlDesc& d : controls_)
            if (d.widget == w && d.keys && d.keys(k->key(), k->modifiers())) {
                Refresh();
                return true;
            }
        // The widget handles the key itself.
        return false;
    }
    const bool used = HandleKey(k->key(), k->modifiers());
    // Set back so that a later direct call of HandleKey lets Space press the focused control.
    markBeforeKey_ = true;
    if (used)
        Refresh();
    // True stops the event here, so a used key does not reach the window as well.
    return used;
}

} // namespace tk

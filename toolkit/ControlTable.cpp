#include "ControlTable.h"

#include "Announcer.h"
#include "Canvas.h"
#include "ReadoutTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// The mark: a ring in a strong colour with a white rim inside, so it reads on pale and on dark
// backgrounds alike.
const QColor kMarkColour(230, 90, 0);
constexpr double kMarkWidth = 2;
constexpr double kMarkGap = 2; // around the control

bool Listening()
{
    return Announcer::Listening();
}

void Post(QAccessibleEvent* e)
{
    Announcer::Post(e);
}

QHash<const QObject*, ControlTable*>& Tables()
{
    static QHash<const QObject*, ControlTable*> tables;
    return tables;
}

QAccessible::Role RoleOf(ControlRole r)
{
    switch (r) {
    case ControlRole::Button:
        return QAccessible::Button;
    case ControlRole::CheckBox:
        return QAccessible::CheckBox;
    case ControlRole::RadioButton:
        return QAccessible::RadioButton;
    case ControlRole::Slider:
        return QAccessible::Slider;
    case ControlRole::StaticText:
        return QAccessible::StaticText;
    case ControlRole::Graphic:
        break;
    }
    return QAccessible::Graphic;
}

// A control that is only drawn: an accessible object of its own under the window's.
class DrawnControl : public QAccessibleInterface,
                     public QAccessibleActionInterface,
                     public QAccessibleValueInterface {
public:
    DrawnControl(ControlTable* table, int index) : table_(table), index_(index) {}

    bool isValid() const override { return table_ && table_->Window(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return isValid() ? table_->Window()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(table_->Window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return table_->Name(index_);
        if (t == QAccessible::Value)
            return table_->ValueText(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = table_->WindowRect(index_);
        return QRect(table_->Window()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return isValid() ? RoleOf(Desc().role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const ControlDesc& d = Desc();
        s.invisible = !table_->Shown(index_);
        s.disabled = !table_->Enabled(index_);
        s.focusable = d.focusable;
        s.focused = table_->Focused() == index_;
        if (d.role == ControlRole::CheckBox || d.role == ControlRole::RadioButton) {
            s.checkable = true;
            s.checked = d.checked && d.checked();
        }
        if (d.role == ControlRole::StaticText)
            s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (!isValid())
            return nullptr;
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::ValueInterface && Desc().role == ControlRole::Slider)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // Actions.
    QStringList actionNames() const override
    {
        QStringList names;
        if (!isValid())
            return names;
        const ControlDesc& d = Desc();
        if (d.focusable)
            names << setFocusAction();
        if (d.activate)
            names << pressAction();
        if (d.secondary)
            names << showMenuAction();
        if (d.setValue)
            names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (!isValid() || !table_->Shown(index_))
            return;
        const ControlDesc& d = Desc();
        if (name == setFocusAction())
            table_->SetFocus(index_);
        else if (name == pressAction())
            table_->Activate(index_);
        else if (name == showMenuAction())
            table_->Secondary(index_);
        else if (name == increaseAction() && d.value)
            table_->SetValue(index_, d.value() + d.step);
        else if (name == decreaseAction() && d.value)
            table_->SetValue(index_, d.value() - d.step);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Value (sliders).
    QVariant currentValue() const override
    {
        return isValid() && Desc().value ? QVariant(Desc().value()) : QVariant();
    }
    void setCurrentValue(const QVariant& v) override
    {
        if (isValid())
            table_->SetValue(index_, v.toDouble());
    }
    QVariant maximumValue() const override { return isValid() ? Desc().maximum : QVariant(); }
    QVariant minimumValue() const override { return isValid() ? Desc().minimum : QVariant(); }
    QVariant minimumStepSize() const override { return isValid() ? Desc().step : QVariant(); }

private:
    const ControlDesc& Desc() const { return table_->At(index_); }
    QPointer<ControlTable> table_;
    int index_;
};

// The window's own object, whose children are the table's controls in reading order.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* w, ControlTable* table)
        : QAccessibleWidget(w, QAccessible::Window), table_(table)
    {
    }
    // The controls in reading order, then the sentence said last.
    int childCount() const override
    {
        return table_ ? table_->Count() + (table_->Said() ? 1 : 0) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        if (!table_ || index < 0)
            return nullptr;
        if (index < table_->Count())
            return table_->Accessible(index);
        return index == table_->Count() ? table_->Said() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!table_)
            return -1;
        if (child && child == table_->Said())
            return table_->Count();
        return table_->IndexOfAccessible(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!table_)
            return nullptr;
        for (int k = table_->Count() - 1; k >= 0; --k) {
            QAccessibleInterface* c = table_->Accessible(k);
            if (c && table_->Shown(k) && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!table_ || table_->Focused() < 0)
            return nullptr;
        return table_->Accessible(table_->Focused());
    }

private:
    QPointer<ControlTable> table_;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (ControlTable* t = Tables().value(object, nullptr); t && w)
        return new WindowAccessible(w, t);
    return nullptr;
}

// The layer over a window that shows the mark of a focused control.
class MarkLayer : public QWidget {
public:
    MarkLayer(QWidget* window, const ControlTable* table) : QWidget(window), table_(table)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const int f = table_->Focused();
        if (f < 0 || !table_->KeyboardUsed() || !table_->Shown(f))
            return;
        QPainter p(this);
        ControlTable::PaintMark(p, QRectF(table_->WindowRect(f)));
    }

private:
    const ControlTable* table_;
};

} // namespace

ControlTable::ControlTable(QWidget* window, ToWindow toWindow)
    : QObject(window), window_(window), toWindow_(std::move(toWindow))
{
    static const bool factory = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)factory;
    Tables().insert(window, this);
    // An object made for the window before the table existed would hide the controls.
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(window);
    if (old && !dynamic_cast<WindowAccessible*>(old))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QCoreApplication::instance()->installEventFilter(this);
}

ControlTable::~ControlTable()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    for (auto it = Tables().begin(); it != Tables().end();)
        it = it.value() == this ? Tables().erase(it) : std::next(it);
    for (QAccessibleInterface* a : accessible_) // the drawn controls' objects are ours
        if (a)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
}

void ControlTable::SetAnnouncer(void (*listener)(QAccessibleEvent*))
{
    Announcer::SetListener(listener);
}

void ControlTable::Say(const QString& sentence)
{
    if (!Announcer::Listening())
        return;
    if (!announcer_)
        announcer_ = new Announcer(window_);
    announcer_->Say(sentence);
}

QAccessibleInterface* ControlTable::Said() const
{
    return announcer_ ? announcer_->Current() : nullptr;
}

void ControlTable::Add(ControlDesc control)
{
    controls_.push_back(std::move(control));
    accessible_.push_back(nullptr);
    seen_.push_back({}); // what was last said is taken at the first refresh
}

void ControlTable::AddReadouts(const ReadoutTable& readouts)
{
    for (const Readout& r : readouts.All()) {
        ControlDesc d;
        d.id = r.id;
        d.role = ControlRole::StaticText;
        d.focusable = false;
        const QString id = r.id;
        const ReadoutTable* table = &readouts;
        d.nameOf = [table, id] {
            const Readout* e = table->Find(id);
            return e ? e->Spoken() : QString();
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
    return toWindow_(QRectF(DesignRect(k))).toAlignedRect();
}

bool ControlTable::Focusable(int k) const
{
    return At(k).focusable && Shown(k) && Enabled(k);
}

void ControlTable::SetFocus(int index)
{
    if (index < 0 || index >= Count())
        index = -1;
    const int before = focused_;
    focused_ = index;
    if (index >= 0 && At(index).widget)
        At(index).widget->setFocus(Qt::TabFocusReason);
    else if (window_ && window_->focusWidget() && window_->focusWidget() != window_)
        window_->setFocus(Qt::TabFocusReason); // keys come to the window again
    if (index >= 0 && !At(index).widget && Listening()) {
        QAccessibleEvent e(Accessible(index), QAccessible::Focus);
        Post(&e);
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
    At(k).setValue(std::clamp(value, d.minimum, d.maximum));
}

void ControlTable::ActivateFocused()
{
    Activate(focused_);
}

bool ControlTable::HandleKey(int key, Qt::KeyboardModifiers mods)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        MoveFocus(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    }
    if (focused_ >= 0 && Shown(focused_)) {
        const ControlDesc& d = At(focused_);
        if (d.keys && Enabled(focused_) && d.keys(key, mods))
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Activate(focused_);
            return true;
        }
        if (d.setValue && d.value) {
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

void ControlTable::PaintMark(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QRectF outer = r.adjusted(-kMarkGap - kMarkWidth / 2, -kMarkGap - kMarkWidth / 2,
                                    kMarkGap + kMarkWidth / 2, kMarkGap + kMarkWidth / 2);
    p.setPen(QPen(kMarkColour, kMarkWidth));
    p.drawRect(outer);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(outer.adjusted(kMarkWidth / 2 + 0.5, kMarkWidth / 2 + 0.5, -kMarkWidth / 2 - 0.5,
                              -kMarkWidth / 2 - 0.5));
    p.restore();
}

void ControlTable::DrawMark(Canvas& canvas) const
{
    const QRect r = MarkRect();
    if (r.isEmpty() || At(focused_).widget || !At(focused_).drawsOwnMark)
        return;
    // Canvas calls only: a drawing surface records them to compose what changed.
    const auto frame = [&canvas](const QRect& outer, int width, const QColor& colour) {
        const int inner = outer.height() - 2 * width;
        canvas.FillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
        canvas.FillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width),
                        colour);
        canvas.FillRect(QRect(outer.left(), outer.top() + width, width, inner), colour);
        canvas.FillRect(QRect(outer.right() - width + 1, outer.top() + width, width, inner),
                        colour);
    };
    const int gap = int(kMarkGap), width = int(kMarkWidth);
    frame(r.adjusted(-gap - width, -gap - width, gap + width, gap + width), width, kMarkColour);
    frame(r.adjusted(-gap, -gap, gap, gap), 1, Qt::white);
}

void ControlTable::UpdateMark()
{
    if (!window_)
        return;
    const bool layer = focused_ >= 0 && (!At(focused_).drawsOwnMark || At(focused_).widget);
    if (layer && keyboardUsed_ && !overlay_)
        overlay_ = new MarkLayer(window_, this);
    if (overlay_) {
        overlay_->setGeometry(window_->rect());
        overlay_->setVisible(layer && keyboardUsed_);
        overlay_->raise();
        overlay_->update();
    }
    window_->update();
}

QAccessibleInterface* ControlTable::Accessible(int k)
{
    if (k < 0 || k >= Count())
        return nullptr;
    if (QWidget* w = At(k).widget)
        return QAccessible::queryAccessibleInterface(w);
    QAccessibleInterface*& a = accessible_[std::size_t(k)];
    if (!a) {
        a = new DrawnControl(this, k);
        QAccessible::registerAccessibleInterface(a);
    }
    return a;
}

int ControlTable::IndexOfAccessible(const QAccessibleInterface* iface) const
{
    for (int k = 0; k < Count(); ++k) {
        if (accessible_[std::size_t(k)] == iface && iface)
            return k;
        if (At(k).widget && iface && iface->object() == At(k).widget)
            return k;
    }
    return -1;
}

void ControlTable::Refresh()
{
    if (!Listening())
        return;
    for (int k = 0; k < Count(); ++k) {
        if (At(k).widget)
            continue; // widgets speak for themselves
        Seen now{
            Name(k), ValueText(k), Shown(k), Enabled(k), At(k).checked ? At(k).checked() : false,
            true};
        Seen& was = seen_[std::size_t(k)];
        if (!was.known) {
            was = now;
            continue;
        }
        QAccessibleInterface* a = Accessible(k);
        if (now.name != was.name) {
            QAccessibleEvent e(a, QAccessible::NameChanged);
            Post(&e);
        }
        if (now.value != was.value) {
            if (At(k).value) {
                QAccessibleValueChangeEvent e(a, At(k).value());
                Post(&e);
            } else {
                QAccessibleEvent e(a, QAccessible::ValueChanged);
                Post(&e);
            }
        }
        QAccessible::State changed;
        changed.invisible = now.shown != was.shown;
        changed.disabled = now.enabled != was.enabled;
        changed.checked = now.checked != was.checked;
        if (changed.invisible) {
            // What a screen reader keeps of "showing" follows these, not the state change.
            QAccessibleEvent e(a, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            Post(&e);
        }
        if (changed.invisible || changed.disabled || changed.checked) {
            QAccessibleStateChangeEvent e(a, changed);
            Post(&e);
        }
        was = now;
    }
}

bool ControlTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == window_ && overlay_)
        overlay_->setGeometry(window_->rect());
    if (!watched->isWidgetType() || !window_)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && w != window_) {
        // A click into a field brings the table's focus along.
        for (int k = 0; k < Count(); ++k)
            if (At(k).widget == w && focused_ != k) {
                focused_ = k;
                UpdateMark();
                if (OnFocusChanged)
                    OnFocusChanged();
            }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const bool mine =
        w == window_ || std::any_of(controls_.begin(), controls_.end(),
                                    [w](const ControlDesc& d) { return d.widget == w; });
    if (!mine || w->window() != window_)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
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
        return false;
    }
    if (HandleKey(k->key(), k->modifiers())) {
        Refresh();
        return true;
    }
    return false;
}

} // namespace tk

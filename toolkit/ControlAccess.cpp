/*
 * Presents a window's control table to screen readers as a tree of accessible objects, whether a
 * control is painted or a real widget. Attach maps the window to its table and installs the
 * factory through which Qt asks for objects; the objects keep a table pointer and an index, so
 * names and values are read from the table when asked. Actions and new values go back through the
 * table's SetFocus, Activate, Secondary and SetValue, then wake the window's frames. In the other
 * direction, Refresh compares each drawn control with its last snapshot and posts events for the
 * differences.
 */
#include "ControlAccess.h"

#include "Announcer.h"
#include "ControlTable.h"
#include "FrameTimer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHash>
#include <QRadioButton>
#include <QWindow>

namespace tk {

namespace {

// Which table speaks for which window. Entries are raw pointers, so a table must call Detach
// before it dies; its destructor does.
QHash<const QObject*, ControlTable*>& Tables()
{
    static QHash<const QObject*, ControlTable*> tables;
    return tables;
}

QAccessible::Role RoleOf(ControlRole r)
{
    // There is no default label, so a compiler that checks enum switches can point out a role
    // added later. Graphic shares the final return with any value outside the enum.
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

// What an action or a new value does to a control of the table, drawn or real: what the mouse or
// the key does, the state it leaves included; then the window's frames wake, since no input
// event told the window.
void DoAction(ControlTable& table, int index, const QString& name)
{
    using A = QAccessibleActionInterface;
    // Increase and decrease are relative, so they need the getter as well. With value 95, step 10
    // and maximum 100, an increase asks for 105 and SetValue clamps it to 100. A name that matches
    // no branch changes nothing.
    const ControlDesc& d = table.At(index);
    if (name == A::setFocusAction())
        table.SetFocus(index);
    else if (name == A::pressAction() || name == A::toggleAction())
        table.Activate(index);
    else if (name == A::showMenuAction())
        table.Secondary(index);
    else if (name == A::increaseAction() && d.value)
        table.SetValue(index, d.value() + d.step);
    else if (name == A::decreaseAction() && d.value)
        table.SetValue(index, d.value() - d.step);
    FrameTimer::WakeFor(table.Window());
}

// The value is absolute and in the control's own units. The table clamps it and ignores it for a
// control that is hidden, disabled or without a setter.
void SetValueOf(ControlTable& table, int index, double value)
{
    table.SetValue(index, value);
    FrameTimer::WakeFor(table.Window());
}

// A control that is only drawn: an accessible object of its own under the window's.
class DrawnControl : public QAccessibleInterface,
                     public QAccessibleActionInterface,
                     public QAccessibleValueInterface {
public:
    // Made on demand by ControlTable::Accessible and deleted by the table's destructor. The index
    // is fixed for life, which holds because Add only appends.
    DrawnControl(ControlTable* table, int index) : table_(table), index_(index) {}

    // The QPointer turns null when the table is destroyed, while a screen reader may still hold
    // this object. The methods that reach into the table test this first.
    bool isValid() const override { return table_ && table_->Window(); }
    // No QObject stands behind a painted control, so IndexOfAccessible has to recognise this
    // object by its address, and events for it are built from the interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        // The handle belongs to the top-level window and is null until that window has a native
        // one.
        return isValid() ? table_->Window()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // This query leads to the window's own object, whose child() returns this one, so the tree
        // agrees in both directions.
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
        // Accessibility works in screen coordinates. Only the corner is mapped, since the size
        // stays the same: with the window at (200, 100), a control at (10, 20) sized 80 by 24 is
        // reported at (210, 120), still 80 by 24.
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
        // A hidden control stays in the tree and is marked invisible. Dropping it would shift the
        // child indexes of the controls after it.
        s.invisible = !table_->Shown(index_);
        s.disabled = !table_->Enabled(index_);
        s.focusable = d.focusable;
        s.focused = table_->Focused() == index_;
        if (d.role == ControlRole::CheckBox || d.role == ControlRole::RadioButton) {
            s.checkable = true;
            // A control without a `checked` callback reads as unchecked.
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
        // The casts matter: each base interface sits at its own address inside the object, and the
        // void pointer returned must already point at the one asked for. Only the slider role
        // offers a value, so other controls are not presented as adjustable.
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
        // The actions offered follow from the callbacks the control has. Press and toggle both end
        // in Activate; toggle is added for check boxes and radio buttons because screen readers
        // look for it there.
        const ControlDesc& d = Desc();
        if (d.focusable)
            names << setFocusAction();
        if (d.activate) {
            names << pressAction();
            if (d.role == ControlRole::CheckBox || d.role == ControlRole::RadioButton)
                names << toggleAction();
        }
        if (d.secondary)
            names << showMenuAction();
        if (d.setValue)
            names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        // Visibility is tested here because SetFocus accepts any index in range, shown or not.
        // Activate, Secondary and SetValue make their own tests.
        if (!isValid() || !table_->Shown(index_))
            return;
        DoAction(*table_, index_, name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Value (sliders).
    QVariant currentValue() const override
    {
        // An invalid QVariant says there is no value, which is different from a value of 0.
        return isValid() && Desc().value ? QVariant(Desc().value()) : QVariant();
    }
    void setCurrentValue(const QVariant& v) override
    {
        if (!isValid())
            return;
        SetValueOf(*table_, index_, v.toDouble());
    }
    QVariant maximumValue() const override { return isValid() ? Desc().maximum : QVariant(); }
    QVariant minimumValue() const override { return isValid() ? Desc().minimum : QVariant(); }
    QVariant minimumStepSize() const override { return isValid() ? Desc().step : QVariant(); }

private:
    // Dereferences the table without a test, so callers check isValid() first.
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
        // Hidden controls count too. With 5 controls the sentence is child 5 and the count is 6;
        // before anything has been said the count is 5.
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
        // The null test comes first because Said() is null until something has been said, and a
        // null child would then match it.
        if (child && child == table_->Said())
            return table_->Count();
        return table_->IndexOfAccessible(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!table_)
            return nullptr;
        // Runs backwards, so where controls overlap the one added last wins. The point and rect()
        // are both in screen coordinates; hidden controls are passed over.
        for (int k = table_->Count() - 1; k >= 0; --k) {
            QAccessibleInterface* c = table_->Accessible(k);
            if (c && table_->Shown(k) && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // A drawn control never holds Qt's focus, so the table's own focus index decides the
        // answer.
        if (!table_ || table_->Focused() < 0)
            return nullptr;
        return table_->Accessible(table_->Focused());
    }

private:
    QPointer<ControlTable> table_;
};

// A button or slider that is a real widget: its own states, but every action and value goes
// through the table, so a screen reader's Toggle does what a click does (a toggled "Pauza"
// pauses) and a slider's value is in the control's own units.
class WidgetControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The role is worked out once, here, and handed to the base. Making the button checkable or
    // moving it to another group later does not change it.
    WidgetControl(QWidget* w, ControlTable* table, int index)
        : QAccessibleWidget(w, RoleOf(w, table->At(index))), table_(table), index_(index)
    {
    }

    static QAccessible::Role RoleOf(QWidget* w, const ControlDesc& d)
    {
        // The order decides. A getter for a value makes it a slider whatever the widget is. Radio
        // comes before check box because a radio button is checkable as well: three checkable push
        // buttons in an exclusive group are radio buttons, and the same buttons without a group
        // are check boxes.
        if (d.value)
            return QAccessible::Slider;
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (qobject_cast<QRadioButton*>(w) ||
            (b && b->isCheckable() && b->group() && b->group()->exclusive()))
            return QAccessible::RadioButton;
        if (qobject_cast<QCheckBox*>(w) || (b && b->isCheckable()))
            return QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!Valid())
            return {};
        if (t == QAccessible::Name) {
            // The widget's own accessible name wins, then a button's label without its mnemonic
            // mark ("&Start" is read as "Start"), then the table's name.
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto* b = qobject_cast<QAbstractButton*>(widget()))
                return QString(b->text()).remove(QLatin1Char('&'));
            return table_->Name(index_);
        }
        if (t == QAccessible::Value)
            return table_->ValueText(index_);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The general widget base does not report check marks, so they are added here from the
        // button itself.
        if (auto* b = qobject_cast<QAbstractButton*>(widget()); b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (!Valid())
            return nullptr;
        // The value interface is offered only with a getter behind it. Other requests go to the
        // base, which hands out this object's action interface, so the overrides below are the
        // ones called.
        if (t == QAccessible::ValueInterface && Desc().value)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (!Valid())
            return names;
        const ControlDesc& d = Desc();
        if (d.focusable)
            names << setFocusAction();
        // Toggle depends on the real button being checkable, not on the role in the table's entry.
        if (d.activate) {
            names << pressAction();
            if (auto* b = qobject_cast<QAbstractButton*>(widget()); b && b->isCheckable())
                names << toggleAction();
        }
        if (d.setValue)
            names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (!Valid())
            return;
        DoAction(*table_, index_, name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override
    {
        return Valid() && Desc().value ? QVariant(Desc().value()) : QVariant();
    }
    void setCurrentValue(const QVariant& v) override
    {
        if (!Valid())
            return;
        SetValueOf(*table_, index_, v.toDouble());
    }
    QVariant maximumValue() const override { return Valid() ? Desc().maximum : QVariant(); }
    QVariant minimumValue() const override { return Valid() ? Desc().minimum : QVariant(); }
    QVariant minimumStepSize() const override { return Valid() ? Desc().step : QVariant(); }

private:
    // Stricter than the base's test: the index must still lead to this very widget. Desc() relies
    // on it, as it checks neither the table nor the index.
    bool Valid() const
    {
        return isValid() && table_ && index_ < table_->Count() &&
               table_->At(index_).widget == widget();
    }
    const ControlDesc& Desc() const { return table_->At(index_); }
    QPointer<ControlTable> table_;
    int index_;
};

// Qt calls this when an object has no accessible interface yet. Returning null leaves the object
// to Qt's other factories, so widgets outside the tables keep their standard objects. The window
// is looked up first, then the controls of each table.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (ControlTable* t = Tables().value(object, nullptr))
        return new WindowAccessible(w, t);
    for (ControlTable* t : Tables())
        for (int k = 0; k < t->Count(); ++k)
            if (t->At(k).widget == w && access::StandsIn(t->At(k)))
                return new WidgetControl(w, t, k);
    return nullptr;
}

} // namespace

namespace access {

void Attach(QWidget* window, ControlTable* table)
{
    // A local static runs the installation once per process, however many windows attach.
    static const bool factory = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)factory;
    // The entry must be in place before the query below, which may itself call the factory.
    Tables().insert(window, table);
    // An object made for the window before the table existed would hide the controls.
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(window);
    // An object the factory has just made is kept. Another kind is deleted, so that the next query
    // makes the right one.
    if (old && !dynamic_cast<WindowAccessible*>(old))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void Detach(ControlTable* table)
{
    // Searched by value, since the caller gives only the table. erase() returns the next position,
    // so the iterator is advanced only past entries that stay.
    for (auto it = Tables().begin(); it != Tables().end();)
        it = it.value() == table ? Tables().erase(it) : std::next(it);
}

bool StandsIn(const ControlDesc& d)
{
    // True for a widget with a value getter, or for a real button with a press. A text field with
    // neither keeps Qt's own object and its editing support.
    return d.widget && (d.value || (d.activate && qobject_cast<QAbstractButton*>(d.widget)));
}

void Renew(ControlTable* table, int index)
{
    // The table's object replaces any made for the widget before (Qt makes them early).
    QWidget* w = table->At(index).widget;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w);
        old && !dynamic_cast<WidgetControl*>(old))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    // After the deletion this query normally builds the object through the factory, which finds
    // the control because Add stores it before calling here. The explicit registration covers a
    // query that yields something else.
    if (!dynamic_cast<WidgetControl*>(QAccessible::queryAccessibleInterface(w)))
        QAccessible::registerAccessibleInterface(new WidgetControl(w, table, index));
}

} // namespace access

QAccessibleInterface* ControlTable::Accessible(int k)
{
    if (k < 0 || k >= Count())
        return nullptr;
    // Objects of widgets are kept by Qt, so their slot in accessible_ stays null and the
    // destructor passes over them.
    if (QWidget* w = At(k).widget)
        return QAccessible::queryAccessibleInterface(w);
    // A reference to the slot, so the new object is remembered in place. Registering gives it the
    // id by which the destructor deletes it.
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
        // The slot of a drawn control nobody has asked for is null, so a null argument must not
        // count as a match.
        if (accessible_[std::size_t(k)] == iface && iface)
            return k;
        if (At(k).widget && iface && iface->object() == At(k).widget)
            return k;
    }
    return -1;
}

void ControlTable::Refresh()
{
    // Snapshots stand still while nobody listens; a change made meanwhile to a control already
    // seen is posted at the next refresh with a listener.
    if (!Announcer::Listening())
        return;
    for (int k = 0; k < Count(); ++k) {
        if (At(k).widget)
            continue; // widgets speak for themselves
        Seen now{
            Name(k), ValueText(k), Shown(k), Enabled(k), At(k).checked ? At(k).checked() : false,
            true};
        Seen& was = seen_[std::size_t(k)];
        // The first sight of a control only records it. Otherwise a window of 30 controls would
        // announce them all on opening.
        if (!was.known) {
            was = now;
            continue;
        }
        QAccessibleInterface* a = Accessible(k);
        if (now.name != was.name) {
            QAccessibleEvent e(a, QAccessible::NameChanged);
            Announcer::Post(&e);
        }
        if (now.value != was.value) {
            // A control with a getter sends the number itself; one that has only a text sends a
            // plain event, and the listener asks for the text.
            if (At(k).value) {
                QAccessibleValueChangeEvent e(a, At(k).value());
                Announcer::Post(&e);
            } else {
                QAccessibleEvent e(a, QAccessible::ValueChanged);
                Announcer::Post(&e);
            }
        }
        // These flags say which states changed, not what they are now: both disabling and enabling
        // a control set `disabled`. The new state is read from state().
        QAccessible::State changed;
        changed.invisible = now.shown != was.shown;
        changed.disabled = now.enabled != was.enabled;
        changed.checked = now.checked != was.checked;
        if (changed.invisible) {
            // What a screen reader keeps of "showing" follows these, not the state change.
            QAccessibleEvent e(a, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            Announcer::Post(&e);
        }
        if (changed.invisible || changed.disabled || changed.checked) {
            QAccessibleStateChangeEvent e(a, changed);
            Announcer::Post(&e);
        }
        was = now;
    }
}

} // namespace tk

/*
 * Gathers sentences and sends them out as accessibility objects of their own. Say files each
 * sentence in a waiting list and starts a single-shot timer; when that fires, Flush joins the list
 * into one text, wraps it in a Notice, registers that with Qt and sends a show event through Post.
 * Flush also notes the time and text of what it sent, which Say uses to space sentences out and to
 * drop repeats.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QStringList>

#include <algorithm>

namespace tk {

namespace {

// One pointer for the whole process, so setting it redirects the events of every Announcer; null
// hands them back to Qt.
void (*listener)(QAccessibleEvent*) = nullptr;
constexpr std::size_t kNotesKept = 4;

// One sentence, as a notification under the window.
class Notice : public QAccessibleInterface {
public:
    Notice(QWidget* window, QString text) : window_(window), text_(std::move(text)) {}

    bool isValid() const override { return window_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return window_ ? window_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A sliver along the window's top edge: on screen, so it counts as showing, and nothing
    // a pointer would land on.
    QRect rect() const override
    {
        if (!window_)
            return {};
        return QRect(window_->mapToGlobal(QPoint(0, 0)), QSize(window_->width(), 1));
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    // Goes null by itself when the widget is destroyed; isValid, window, parent and rect all test
    // it.
    QPointer<QWidget> window_;
    QString text_;
};

} // namespace

Announcer::Announcer(QWidget* window) : QObject(window), window_(window)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Announcer::Flush);
}

Announcer::~Announcer()
{
    // Registering handed the objects to Qt's accessibility cache, so they are deleted through it
    // by id; a plain delete would leave a dangling entry there.
    for (QAccessibleInterface* n : notes_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(n));
}

bool Announcer::Listening()
{
    return listener || QAccessible::isActive();
}

void Announcer::Post(QAccessibleEvent* event)
{
    if (listener)
        listener(event);
    else
        QAccessible::updateAccessibility(event);
}

void Announcer::SetListener(void (*l)(QAccessibleEvent*))
{
    listener = l;
}

void Announcer::Say(const QString& sentence, const QString& topic)
{
    if (!Listening() || sentence.isEmpty() || !window_)
        return;
    const QString key = topic.isEmpty() ? sentence : topic;
    // Repeats are dropped only while nothing waits. If "On" was said and "Off" is waiting under
    // the same topic, a new "On" must still replace it, or the outdated "Off" would be spoken.
    if (pending_.empty() && sentence == last_ && sinceLast_.isValid() &&
        sinceLast_.elapsed() < kRepeatMs)
        return;
    auto same = std::find_if(pending_.begin(), pending_.end(),
                             [&key](const auto& p) { return p.first == key; });
    if (same != pending_.end())
        same->second = sentence;
    else
        pending_.emplace_back(key, sentence);
    // A running timer is left alone, so a steady stream of sentences cannot put Flush off. If the
    // last one went out 100 ms ago the wait is 150 ms; with none before it is 0, which still lets
    // the current event handler add more.
    if (!timer_.isActive()) {
        const qint64 wait = sinceLast_.isValid() ? kGapMs - sinceLast_.elapsed() : 0;
        timer_.start(int(std::max<qint64>(wait, 0)));
    }
}

QAccessibleInterface* Announcer::Current() const
{
    return notes_.empty() ? nullptr : notes_.back();
}

void Announcer::Flush()
{
    // Sentences for a hidden window are dropped, not saved until it shows again.
    if (pending_.empty() || !window_ || !window_->isVisible()) {
        pending_.clear();
        return;
    }
    QStringList sentences;
    for (const auto& p : pending_) {
        QString text = p.second.trimmed();
        if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('?')) &&
            !text.endsWith(QLatin1Char('!')))
            text += QLatin1Char('.');
        sentences << text;
    }
    const QString text = sentences.join(QLatin1Char(' '));
    auto* note = new Notice(window_, text);
    QAccessible::registerAccessibleInterface(note);
    notes_.push_back(note);
    // A lone sentence is remembered as the caller gave it, without the added full stop, because
    // Say compares it with the caller's raw text.
    last_ = sentences.size() == 1 ? pending_.front().second : text;
    pending_.clear();
    sinceLast_.start();
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    Post(&shown);
    while (notes_.size() > kNotesKept) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notes_.front()));
        notes_.pop_front();
    }
}

} // namespace tk

#pragma once
// Sentences for a screen reader: what changed, said once, in short sentences.
//
// Each sentence goes out as a fresh notification object under the window that is "shown"; that
// is what Orca 43 over Qt 6.4 speaks without the focus moving. (It ignores name changes of
// objects other than the focused one, and Qt 6.4 sends them without the new name.) A fresh
// object each time also keeps a screen reader's cache from reading an older sentence.
// Nothing is made or sent while no screen reader listens.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <utility>
#include <vector>

class QAccessibleEvent;
class QAccessibleInterface;

namespace tk {

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    // Says a sentence. Sentences asked for close together go out as one, where a newer one of
    // the same topic (by default the sentence itself) replaces the older; the same sentence
    // again within a moment is said once.
    void Say(const QString& sentence, const QString& topic = {});
    // What was said last (the notification that stands under the window now), or null.
    QAccessibleInterface* Current() const;
    QWidget* Window() const { return window_; }

    // Whether anyone listens: a screen reader, or a test's listener.
    static bool Listening();
    // Sends an event to the screen reader, or to the test's listener when one is set.
    static void Post(QAccessibleEvent* event);
    // Hands every event to a listener of the caller's instead of a screen reader (tests).
    static void SetListener(void (*listener)(QAccessibleEvent*));

    // Shortest time between two sentences, and how long the same sentence is not said again.
    static constexpr int kGapMs = 250;
    static constexpr int kRepeatMs = 1500;

private:
    void Flush();
    QPointer<QWidget> window_;
    std::vector<std::pair<QString, QString>> pending_; // topic, sentence
    QString last_;
    QElapsedTimer sinceLast_;
    QTimer timer_;
    // The last few notifications stay valid while a screen reader may still ask about them.
    std::deque<QAccessibleInterface*> notes_;
};

} // namespace tk

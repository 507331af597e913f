#include "Screenshots.h"

#include "Platform.h"
#include "Random.h"
#include "Testerek2_modul3Unit1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>

namespace quiz {

namespace {

constexpr QSize kWindow(610, 440);
constexpr QSize kScreen(800, 600);
const QColor kDesk(96, 96, 96);
constexpr int kLongestQuestion = 11;

// The window at its own size, and on an 800 x 600 screen, centred.
void Save(TTesterekForm1& form, const QString& folder, const QString& name)
{
    form.LayoutFor(kWindow);
    form.Timer1Timer();
    QApplication::processEvents();
    const QImage shot = form.grab(QRect(QPoint(0, 0), kWindow)).toImage();
    shot.save(QDir(folder).filePath(name + QStringLiteral("-window.png")));
    QImage screen(kScreen, QImage::Format_RGB32);
    screen.fill(kDesk);
    QPainter p(&screen);
    p.drawImage(
        QPoint((kScreen.width() - kWindow.width()) / 2, (kScreen.height() - kWindow.height()) / 2),
        shot);
    p.end();
    screen.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Position of the question with this Id in the test shown.
int PositionOf(const TTesterekForm1& form, int id)
{
    for (int p = 1; p <= form.QuestionCount; ++p)
        if (form.Order[p - 1].QuestionId == id)
            return p;
    return 1;
}

void GoTo(TTesterekForm1& form, int position)
{
    while (form.Current < position)
        form.NextQuestion();
    while (form.Current > position)
        form.PreviousQuestion();
}

// Hovers over and presses the lit record of answer slot s, then moves the mouse away.
void Choose(TTesterekForm1& form, int slot)
{
    const TPrzycisk& b = form.AnswerButtonLit(slot);
    form.FormMouseMove(Qt::NoButton, b.X + 10, b.Y + 10);
    form.FormMouseDown(Qt::LeftButton, Qt::LeftButton, b.X + 10, b.Y + 10);
    form.FormMouseMove(Qt::NoButton, 300, 420);
}

} // namespace

void Screenshots(const QString& folder)
{
    QDir().mkpath(folder);
    tk::Random::SetSeed(2024);
    TTesterekForm1 form;
    Save(form, folder, QStringLiteral("quiz-first-question"));

    GoTo(form, PositionOf(form, 4));
    form.Edit1->setText(QStringLiteral("6"));
    Save(form, folder, QStringLiteral("quiz-typed-field"));

    // The longest question: nine lines in the box.
    GoTo(form, PositionOf(form, kLongestQuestion));
    Save(form, folder, QStringLiteral("quiz-long-question"));

    // Answer the first two questions after the first that have three choices or more.
    int answered = 0;
    for (int p = 2; p <= form.QuestionCount && answered < 2; ++p) {
        if (ChoiceCount(form.Bank()[form.Order[p - 1].QuestionId]) < 3)
            continue;
        GoTo(form, p);
        Choose(form, 2 + answered++);
    }
    form.FormMouseMove(Qt::NoButton, 510, 220); // the pointer over b while c is chosen
    Save(form, folder, QStringLiteral("quiz-answered"));

    // Grade with every right choice but one.
    for (int p = 1; p <= form.QuestionCount; ++p) {
        GoTo(form, p);
        const int s = SetSlot(form.Order[p - 1].CorrectSlot);
        if (s > 0 && p != 5)
            Choose(form, s);
    }
    tk::FakePlatform confirm; // answers OK to the grading question
    tk::ScopedPlatform scope(confirm);
    form.FormMouseMove(Qt::NoButton, 100, 400);
    form.GradeTest();
    Save(form, folder, QStringLiteral("quiz-graded"));
}

} // namespace quiz

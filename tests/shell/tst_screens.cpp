// The whole lesson on one real (offscreen) screen, given by CTest: its device size and the
// desktop's scale. The menu and the test window follow the scale as far as it fits, drawn at
// device resolution; the experiments fill the screen at its device resolution.
#include "Application.h"
#include "DXDraw.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Testerek2_modul3Unit1.h"
#include "TextFits.h"
#include "Translations.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(tk::Language)

namespace {

// The real screen, with message boxes recorded instead of shown.
class RealScreen : public tk::FakePlatform {
public:
    QSize ScreenSize() override { return tk::Platform::ScreenSize(); }
    double ScreenScale() override { return tk::Platform::ScreenScale(); }
};

QSize EnvSize(const char* name)
{
    const QList<QByteArray> wh = qgetenv(name).split('x');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

// What CTest says the screen is, and how many device pixels a design pixel of the menu gets.
QSize Device()
{
    return EnvSize("PED_EXPECT_DEVICE");
}
double DesktopScale()
{
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1 : f.toDouble();
}
double MenuScale()
{
    return qgetenv("PED_EXPECT_MENU_SCALE").toDouble();
}
bool Refused()
{
    return MenuScale() == 0;
}

// A window's rectangle in device pixels.
QRectF DeviceRect(const QRect& r)
{
    return {QPointF(r.topLeft()) * DesktopScale(), QSizeF(r.size()) * DesktopScale()};
}

bool OnScreen(const QRect& windowRect)
{
    return QRectF(QPointF(0, 0), QSizeF(Device())).contains(DeviceRect(windowRect));
}

QSize Times(QSize design, double k)
{
    return {int(std::lround(design.width() * k)), int(std::lround(design.height() * k))};
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::SetLessonTranslationsFolder(QStringLiteral(PED_TRANSLATIONS_DIR));
        tk::InitApplication(*qApp);
        tk::FrameTimer::SetFrozen(true);
        QVERIFY2(Device().isValid(), "PED_EXPECT_DEVICE=WxH names the screen");
    }

    void cleanup()
    {
        delete PedDosForm1;
        delete PedForm1;
        delete TesterekForm1;
        delete modul1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void screenIsMeasuredInDevicePixels()
    {
        QCOMPARE(tk::platform().ScreenSize(), Device());
        QCOMPARE(tk::platform().ScreenScale(), DesktopScale());
    }

    void menuAndTestFollowTheScaleAsFarAsTheyFit()
    {
        RealScreen real;
        tk::ScopedPlatform seam(real);
        modul1 = new Tmodul1;
        QCOMPARE(modul1->Terminated(), Refused());
        QCOMPARE(real.boxes.size(), std::size_t(Refused() ? 1 : 0));
        if (Refused())
            return;
        modul1->show();
        QVERIFY(QTest::qWaitForWindowExposed(modul1));
        QCOMPARE(modul1->devicePixelRatioF(), DesktopScale());
        QVERIFY(std::abs(modul1->WindowScale() * DesktopScale() - MenuScale()) < 1e-9);
        QVERIFY(OnScreen(modul1->frameGeometry()));
        // Crisp: the background is drawn at one layer pixel per device pixel.
        modul1->RepaintLayerNow();
        QCOMPARE(modul1->LayerImage().size(), Times(QSize(800, 600), MenuScale()));

        TesterekForm1 = new TTesterekForm1;
        modul1->Image7Click();
        QTRY_COMPARE(TesterekForm1->height(), qRound(440 * modul1->WindowScale()));
        QVERIFY(OnScreen(TesterekForm1->frameGeometry()));
        QVERIFY(modul1->frameGeometry().contains(TesterekForm1->frameGeometry()));
        TesterekForm1->RepaintLayerNow();
        QCOMPARE(TesterekForm1->LayerImage().size(), Times(QSize(610, 440), MenuScale()));
    }

    // Every text of the menu and the test fits its box on this screen, in every language, the
    // language switched with both windows open.
    void textsFitInEveryLanguage_data()
    {
        QTest::addColumn<tk::Language>("language");
        for (tk::Language language : tk::kLanguages)
            QTest::newRow(tk::LanguageCode(language).data()) << language;
    }
    void textsFitInEveryLanguage()
    {
        if (Refused())
            QSKIP("the lesson does not start on this screen");
        QFETCH(tk::Language, language);
        RealScreen real;
        tk::ScopedPlatform seam(real);
        modul1 = new Tmodul1;
        modul1->show();
        QVERIFY(QTest::qWaitForWindowExposed(modul1));
        TesterekForm1 = new TTesterekForm1;
        modul1->Image7Click();
        QTRY_COMPARE(TesterekForm1->height(), qRound(440 * modul1->WindowScale()));
        tk::SwitchLanguage(language);
        QStringList faults;
        for (int k = 0; k < 3; ++k) {
            modul1->LeaveTopics();
            (k == 0   ? modul1->Image5MouseMove()
             : k == 1 ? modul1->Image6MouseMove()
                      : modul1->Image7MouseMove());
            faults << fits::Faults(modul1);
        }
        for (int p = 1; p <= TesterekForm1->QuestionCount; ++p) {
            while (TesterekForm1->Current < p)
                TesterekForm1->NextQuestion();
            faults << fits::Faults(TesterekForm1);
        }
        tk::SwitchLanguage(tk::Language::Polish);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void experimentsFillTheScreen_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("recoil") << 1;
        QTest::newRow("collision") << 2;
    }
    void experimentsFillTheScreen()
    {
        if (Refused())
            QSKIP("the lesson does not start on this screen");
        QFETCH(int, topic);
        RealScreen real;
        tk::ScopedPlatform seam(real);
        tk::Form* form = nullptr;
        tk::DXDraw* surface = nullptr;
        if (topic == 1) {
            PedDosForm1 = new TPedDosForm1;
            form = PedDosForm1;
            surface = PedDosForm1->DXDraw1;
        } else {
            PedForm1 = new TPedForm1;
            form = PedForm1;
            surface = PedForm1->DXDraw1;
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->geometry(), form->screen()->geometry());
        // The design fills the screen's height or width, one buffer pixel per device pixel,
        // not a column more or less.
        const double fit = std::min(Device().width() / 800.0, Device().height() / 600.0);
        QTRY_VERIFY(!surface->FrontBuffer().isNull());
        QVERIFY2(std::abs(surface->FrontBuffer().width() - 800 * fit) < 1,
                 qPrintable(QString::number(surface->FrontBuffer().width())));
        // On screen, with a drawing that reaches every edge: the black bars beside it are as
        // wide as each other, as far as the screen's width allows (an odd number of device
        // pixels left over leaves one more on one side).
        surface->Fill(Qt::white);
        surface->Flip();
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int row = int((form->Origin().y() + 100 * form->Scale()) * DesktopScale());
        int left = 0, right = 0;
        while (left < Device().width() && QColor(shot.pixel(left, row)) == Qt::black)
            ++left;
        while (right < Device().width() &&
               QColor(shot.pixel(Device().width() - 1 - right, row)) == Qt::black)
            ++right;
        const int drawn = Device().width() - left - right;
        const QString bars =
            QStringLiteral("bars %1 and %2, %3 drawn between them").arg(left).arg(right).arg(drawn);
        QVERIFY2(std::abs(drawn - 800 * fit) < 1, qPrintable(bars));
        QVERIFY2(std::abs(left - right) == (Device().width() - drawn) % 2, qPrintable(bars));
        for (int x = left; x < left + drawn; ++x)
            QVERIFY2(QColor(shot.pixel(x, row)) == Qt::white,
                     qPrintable(bars + QStringLiteral(", black at %1").arg(x)));
    }

    // The recoil window's radio items lie inside their group's frame as the style draws it,
    // clear of its lines, at every scale.
    void recoilRadioItemsInsideTheirFrame()
    {
        if (Refused())
            QSKIP("the lesson does not start on this screen");
        RealScreen real;
        tk::ScopedPlatform seam(real);
        PedDosForm1 = new TPedDosForm1;
        PedDosForm1->show();
        QVERIFY(QTest::qWaitForWindowExposed(PedDosForm1));
        for (const band::TRadioGroup* g : {&PedDosForm1->RadioGroup2, &PedDosForm1->RadioGroup1}) {
            QGroupBox* box = g->Box;
            // The box alone (the items are the form's children): title and frame.
            const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const double dpr = shot.devicePixelRatio();
            const QRgb ground = shot.pixel(shot.width() / 2, shot.height() / 2);
            // A column right of the title and clear of the frame's rounded corners.
            const int x = shot.width() - int(std::lround(8 * dpr));
            int top = 0, bottom = shot.height() - 1;
            while (top < shot.height() && shot.pixel(x, top) == ground)
                ++top;
            while (top < shot.height() && shot.pixel(x, top) != ground) // the top line
                ++top;
            while (bottom > top && shot.pixel(x, bottom) == ground)
                --bottom;
            while (bottom > top && shot.pixel(x, bottom) != ground) // the bottom line
                --bottom;
            for (QRadioButton* item : g->Items) {
                const QRect r = item->geometry().translated(-box->pos());
                QVERIFY2(r.top() * dpr >= top && (r.bottom() + 1) * dpr <= bottom + 1,
                         qPrintable(QStringLiteral("%1: item %2..%3 px, inside the frame %4..%5")
                                        .arg(item->text())
                                        .arg(r.top() * dpr)
                                        .arg((r.bottom() + 1) * dpr)
                                        .arg(top)
                                        .arg(bottom + 1)));
            }
        }
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

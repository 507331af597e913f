#include "Screenshots.h"

#include "PedDosUnit1.h"
#include "Screenshot.h"
#include "TLinijka.h"
#include "TObiekt.h"
#include "TSpeedButton.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <QApplication>

namespace band {

namespace {

constexpr int kFrameMs = 16;

// Plays `ms` of the experiment: frames of 16 ms, the 100 ms timer while it runs.
void Play(TPedDosForm1& w, int ms)
{
    static int sinceTick = 0;
    for (int t = 0; t < ms; t += kFrameMs) {
        w.DXTimer1Timer(kFrameMs);
        sinceTick += kFrameMs;
        while (sinceTick >= 100) {
            sinceTick -= 100;
            if (w.Timer1Enabled())
                w.Timer1Timer();
        }
    }
}

void Shoot(TPedDosForm1& w, const QString& folder, const QString& name)
{
    // Only Play drives the drop clocks: the real timer must not tick while pictures render.
    w.Timer1.stop();
    for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        w.LayoutFor(size);
        QApplication::processEvents();
        w.Redraw();
        const QString suffix = size.width() == 800 ? QString() : QStringLiteral("-1920");
        tk::SaveScreenshot(&w, size, folder, QStringLiteral("band-") + name + suffix);
    }
    if (w.Timer1Enabled())
        w.Timer1.start();
}

// Puts the match on the string so the next frame burns it.
void Burn(TPedDosForm1& w)
{
    w.Match->X = 355;
    w.Match->Y = 100;
    Play(w, kFrameMs);
}

} // namespace

void Screenshots(const QString& folder)
{
    {
        auto* w = new TPedDosForm1;
        w->Timer1.stop();
        for (int i = 0; i < 12; ++i)
            w->Timer1Timer(); // the window has been open for a while
        Play(*w, 400);
        Shoot(*w, folder, QStringLiteral("open"));

        w->ResetExperiment();
        Play(*w, 200);
        Shoot(*w, folder, QStringLiteral("setup"));

        w->RadioGroup1.SetItemIndex(1);
        w->RadioGroup1Click();
        w->SpeedButtons[4]->setChecked(true);
        w->SpeedButtonClick(5); // right sled 400 g
        w->DropClockP = 600;    // the right sled's drops out of step with the left one's
        Burn(*w);
        Play(*w, 1520);
        Shoot(*w, folder, QStringLiteral("running"));

        Play(*w, 6000);
        // the ruler's zero on the leftmost red blot, its edge through the blots' centres
        w->Ruler->X = w->BlotsL[w->BlotCountL]->X - 2;
        w->Ruler->Y = 270;
        Play(*w, 100);
        Shoot(*w, folder, QStringLiteral("finished"));
        w->close();
        delete w;
    }
    {
        auto* w = new TPedDosForm1;
        w->Timer1.stop();
        w->RadioGroup2.SetItemIndex(0);
        w->RadioGroup2Click();
        Play(*w, 100);
        Shoot(*w, folder, QStringLiteral("onecart-setup"));
        Burn(*w);
        Play(*w, 100);
        Shoot(*w, folder, QStringLiteral("onecart-burnt"));
        w->close();
        delete w;
    }
}

} // namespace band

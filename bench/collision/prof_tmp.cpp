/*
 * Times the collision window's frame and its separate drawing parts at two screen sizes, printing
 * the mean milliseconds of 200 calls. The frame timer is frozen, so the window steps when main
 * calls its timer handler.
 */
#include "Application.h"
#include "FrameTimer.h"
#include "PedUnit1.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
extern double g_t[8];
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    tk::FrameTimer::SetFrozen(true);
    auto* w = new TPedForm1;
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 400, 300);
    w->DXTimer1Timer(16);
    w->DXDraw1MouseMove(Qt::NoButton, 391, 44);
    for (QSize s : {QSize(800,600), QSize(1920,1080)}) {
    w->LayoutFor(s);
    QApplication::processEvents();
    w->DXTimer1Timer(16);
    QElapsedTimer t;
    const int N = 200;
    auto run = [&](const char* name, auto fn) {
        t.start();
        for (int i = 0; i < N; ++i) { fn(); }
        std::printf("%s %.3f ms\n", name, t.nsecsElapsed() / 1e6 / N);
    };
    // Cleared for each size, so the values printed below cover only this size's frame run.
    for (double& x : g_t) x = 0;
    run("frame", [&] { w->DXTimer1Timer(1); });
    for (double x : g_t) std::printf("  %.3f", x / 1e6 / N);
    std::printf("\n");
    run("flip", [&] { w->DXDraw1->Flip(); });
    run("drawframe", [&] { w->DrawFrame(); });
    run("graphs", [&] { w->DrawGraphs(); });
    run("texts", [&] { w->DrawTexts(); });
    run("hints", [&] { w->DrawCheckHints(); w->DrawWeightHint(); w->DrawLitButtons(); });
    const auto& order = w->DXSpriteEngine1.DrawOrder();
    run("dyn sprites", [&] { for (std::size_t i = 13; i < order.size(); ++i) order[i]->Render(*w->DXDraw1); });
    w->DXDraw1->Flip();
    }
    // _Exit runs no destructors and need not flush stdio, so the output is flushed by hand first.
    std::fflush(stdout);
    std::_Exit(0);
}

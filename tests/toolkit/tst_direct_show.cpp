// Frames shown straight on an X11 window: what the window shows is the frame, where nothing lies
// over it, and stays so when the window is exposed again (Qt then shows its backing store).
// Runs on an X server (tests/on-x starts one); elsewhere it skips.
#include "Application.h"
#include "DXDraw.h"
#include "FocusMark.h"
#include "Form.h"
#include "FrameTimer.h"
#include "ImageList.h"
#include "SpriteEngine.h"
#include "WindowHints.h"

#include <QBackingStore>
#include <QPainter>
#include <QtTest>
#include <qpa/qplatformbackingstore.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace tk;

namespace {

const QSize kFormSize(200, 150);
const QRect kSurfacePlace(20, 10, 100, 80);
const QRect kOverPlace(70, 40, 40, 30); // a widget over the surface's right half
const QColor kOverColour(200, 30, 40);

// A 20 x 10 sheet of two 10 x 10 patterns: a checker of two greens, a blue.
Picture Sheet()
{
    QImage img(20, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            img.setPixelColor(x, y,
                              x >= 10            ? QColor(20, 40, 230)
                              : (x + y) % 2 == 0 ? QColor(10, 160, 20)
                                                 : QColor(120, 230, 90));
    return Picture(img);
}

// A window with a surface: a tiled background and a sprite that moves.
class SurfaceForm : public Form {
public:
    SurfaceForm() : Form(kFormSize)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        EnableCanvasLayer(Qt::white);
        surface = new DXDraw(kSurfacePlace.size(), this);
        Place(surface, kSurfacePlace);
        surface->Initialize();
        ImageItem& tiles = list.Add(QStringLiteral("sheet"), Sheet(), 10, 10);
        auto* bg = engine.Create<BackgroundSprite>();
        bg->SetImage(&tiles);
        bg->SetMapSize(1, 1);
        bg->SetCell(0, 0, 0);
        bg->Tile = true;
        bg->SetZ(-1);
        sprite = engine.Create<ImageSprite>();
        sprite->SetImage(&tiles);
        sprite->AnimPos = 1;
        sprite->X = 10;
        sprite->Y = 10;
    }
    void Frame()
    {
        engine.Dead();
        engine.Draw(*surface);
        surface->Flip();
    }
    ImageList list;
    DXDraw* surface = nullptr;
    SpriteEngine engine;
    ImageSprite* sprite = nullptr;
};

xcb_connection_t* Connection()
{
    return X11Connection();
}

// The window's pixels in `r` (device pixels of the window), as the X server holds them.
QImage OnScreen(const QWidget* window, const QRect& r)
{
    xcb_connection_t* c = Connection();
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          xcb_window_t(window->winId()), std::int16_t(r.x()),
                                          std::int16_t(r.y()), std::uint16_t(r.width()),
                                          std::uint16_t(r.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply)
        return {};
    const QImage view(xcb_get_image_data(reply.get()), r.width(), r.height(), r.width() * 4,
                      QImage::Format_RGB32);
    return view.copy();
}

// Device pixels of the window where the surface's frame lies.
QRect FrameOnWindow(const SurfaceForm& form)
{
    const double dpr = form.devicePixelRatioF();
    const QPoint at = (QPointF(form.surface->pos()) * dpr).toPoint();
    return {at, form.surface->FrontBuffer().size()};
}

// Pixels of `a` and `b` that differ, in `within` (pixels of both).
int Differing(const QImage& a, const QImage& b, const QRect& within)
{
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    return n;
}

// Runs Qt's pending paints and flushes, and waits for the server to have done what it was sent.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    xcb_connection_t* c = Connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// An X window of its own laid over `window` and taken away again: the server exposes what it
// covered, and what shows there next is what Qt flushes from its backing store.
void CoverAndUncover(const QWidget* window)
{
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t cover = xcb_generate_id(c);
    const QRect g = window->geometry();
    const double dpr = window->devicePixelRatioF();
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, screen->root, std::int16_t(g.x() * dpr),
                      std::int16_t(g.y() * dpr), std::uint16_t(g.width() * dpr),
                      std::uint16_t(g.height() * dpr), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, cover);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QTest::qWait(50);
    xcb_destroy_window(c, cover);
    xcb_flush(c);
    Settle();
}

} // namespace

class TestDirectShow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!Connection())
            QSKIP("needs an X server (tests/on-x)");
        InitApplication(*qApp);
        FrameTimer::SetFrozen(true);
        qInfo("desktop scale %.2f", qApp->devicePixelRatio());
    }
    void cleanup() { DirectShow::SetEnabled(true); }

    void windowShowsEachFrame_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("over");
        for (const bool direct : {true, false}) {
            const QByteArray how = direct ? "straight" : "through Qt";
            QTest::newRow(how) << direct << QString();
            QTest::newRow(how + ", a widget over it") << direct << QStringLiteral("widget");
            // A layer over the whole window that paints only a focus ring.
            QTest::newRow(how + ", a focus ring over it") << direct << QStringLiteral("ring");
        }
    }
    // The sprite moves frame after frame: the window shows each frame (the widget over it where
    // it lies), straight where it can; after an expose it still shows the last one.
    void windowShowsEachFrame()
    {
        QFETCH(bool, direct);
        QFETCH(QString, over);
        DirectShow::SetEnabled(direct);
        SurfaceForm form;
        QRect overPlace; // form pixels that something lies over
        if (over == QLatin1String("widget")) {
            auto* cover = new QWidget(&form);
            cover->setAutoFillBackground(true);
            QPalette p = cover->palette();
            p.setColor(QPalette::Window, kOverColour);
            cover->setPalette(p);
            form.Place(cover, kOverPlace);
            overPlace = kOverPlace;
        } else if (over == QLatin1String("ring")) {
            auto* layer = new MarkLayer(&form, [] { return kOverPlace; });
            layer->show();
            overPlace = layer->PaintedPart();
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Frame();
        Settle();
        const double dpr = form.devicePixelRatioF();
        const QRect frame = FrameOnWindow(form);
        // The frame in its own pixels, less what the widget covers.
        const QRect covered =
            QRectF(QPointF(overPlace.topLeft()) * dpr, QSizeF(overPlace.size()) * dpr)
                .toAlignedRect()
                .translated(-frame.topLeft())
                .intersected(QRect(QPoint(), frame.size()));
        const auto check = [&](const char* when) {
            const QImage shown = OnScreen(&form, frame);
            QVERIFY2(!shown.isNull(), when);
            const QImage& f = form.surface->FrontBuffer();
            QRegion free(f.rect());
            free -= covered;
            int wrong = 0;
            for (const QRect& r : free)
                wrong += Differing(shown, f, r);
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 pixels differ from the frame")
                                                .arg(QLatin1String(when))
                                                .arg(wrong)));
            if (over == QLatin1String("widget"))
                QCOMPARE(QColor(shown.pixel(covered.center())), kOverColour);
            if (over == QLatin1String("ring")) {
                // The ring's left side, over the surface, is still the ring's colour.
                const MarkPiece left = MarkPieces(kOverPlace)[2];
                const QPoint at = (QPointF(left.rect.center()) * dpr).toPoint() - frame.topLeft();
                QCOMPARE(QColor(shown.pixel(at)), left.colour);
            }
        };
        check("first frame");
        for (int step = 0; step < 6; ++step) {
            form.sprite->X += 11;
            form.sprite->Y += 7;
            form.Frame();
            QVERIFY(!form.surface->LastComposed().isEmpty());
            // Straight to the window: all that was composed, but what lies under the widget.
            const QRegion straight = form.surface->LastShownDirectly();
            QCOMPARE(straight, direct ? form.surface->LastComposed() - covered : QRegion());
            Settle();
            check("moved");
        }
        // The backing store holds the last frame too: an expose shows it, not an older one.
        CoverAndUncover(&form);
        check("exposed");
    }

    // A frame not in the window's own pixels (a surface drawn at another scale) goes through Qt.
    void scaledFrameThroughQt()
    {
        SurfaceForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.surface->SetBufferScale(form.devicePixelRatioF() * 2);
        form.Frame();
        QVERIFY(!form.surface->LastComposed().isEmpty());
        QVERIFY(form.surface->LastShownDirectly().isEmpty());
        form.sprite->X += 5;
        form.Frame();
        QVERIFY(form.surface->LastShownDirectly().isEmpty());
    }
};

QTEST_MAIN(TestDirectShow)
#include "tst_direct_show.moc"

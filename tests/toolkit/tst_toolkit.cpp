// The Qt side of the toolkit: image lists, the surface, scaled forms, canvas state.
#include "Application.h"
#include "Controls.h"
#include "DXDraw.h"
#include "Form.h"
#include "FrameSteps.h"
#include "FrameTimer.h"
#include "ImageList.h"
#include "Platform.h"
#include "SpriteEngine.h"
#include "WindowHints.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

using namespace tk;

Q_DECLARE_METATYPE(tk::SizeHintWords)

namespace {

// WM_NORMAL_HINTS flags as Qt writes them on a scaled desktop (user position and size, minimum,
// maximum, steps, base size, gravity), on an unscaled one (no steps, no base), and others.
constexpr std::uint32_t kQtFlags = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x100 | 0x200;
constexpr std::uint32_t kQtUnscaledFlags = 0x1 | 0x2 | 0x10 | 0x20 | 0x200;
constexpr std::uint32_t kMin = 0x10;
constexpr std::uint32_t kMinMaxSteps = 0x10 | 0x20 | 0x40;
constexpr std::uint32_t kStaticGravity = 10;

SizeHintWords Hints(std::uint32_t flags, QPoint position, QSize size, QSize min, QSize max,
                    QSize steps)
{
    const auto u = [](int v) { return std::uint32_t(std::max(0, v)); }; // none given: 0
    SizeHintWords w{};
    w[0] = flags;
    w[1] = u(position.x());
    w[2] = u(position.y());
    w[3] = u(size.width());
    w[4] = u(size.height());
    w[5] = u(min.width());
    w[6] = u(min.height());
    w[7] = u(max.width());
    w[8] = u(max.height());
    w[9] = u(steps.width());
    w[10] = u(steps.height());
    w[17] = flags & 0x200 ? kStaticGravity : 0;
    return w;
}

// A 30 x 20 sheet of six 10 x 10 patterns, each its own colour.
const QColor kSheetColours[6] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};

Picture Sheet()
{
    QImage img(30, 20, QImage::Format_ARGB32);
    for (int k = 0; k < 6; ++k)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                img.setPixelColor((k % 3) * 10 + x, (k / 3) * 10 + y, kSheetColours[k]);
    return Picture(img);
}

// A 40 x 20 picture with hard edges on design pixels: black up to x = 16, then white with a
// black bar from x = 24 to 28 and a black band from y = 12 down.
QString EdgesSvg(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("edges.svg"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                "<rect width='40' height='20' fill='#fff'/><rect width='16' height='20'/>"
                "<rect x='24' width='4' height='20'/><rect y='12' width='40' height='8'/>"
                "</svg>");
    return path;
}

// A 61 x 40 sheet of six 10 x 40 patterns and a spare column, as a match's: in each the same
// slanted stick, and above it a flame of its own height.
QString MatchSheetSvg(const QTemporaryDir& dir)
{
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='61' height='40'>");
    for (int k = 0; k < 6; ++k)
        svg += QStringLiteral("<path d='M%1 39.5 L%2 14 L%3 14.5 L%4 39.8 Z' fill='#c9a468' "
                              "stroke='#8a6530' stroke-width='0.7'/>"
                              "<ellipse cx='%5' cy='%6' rx='2.5' ry='%7' fill='#ff8c1a'/>")
                   .arg(10 * k + 2.5)
                   .arg(10 * k + 6.3)
                   .arg(10 * k + 7.9)
                   .arg(10 * k + 4.1)
                   .arg(10 * k + 6.6)
                   .arg(8 - 0.4 * k)
                   .arg(3 + 0.5 * k);
    const QString path = dir.filePath(QStringLiteral("match.svg"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write((svg + QStringLiteral("</svg>")).toUtf8());
    return path;
}

// Device pixels that are neither black nor white: what resampling a picture leaves.
int GreyPixels(const QImage& image)
{
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int v = qGray(image.pixel(x, y));
            grey += v > 8 && v < 247;
        }
    return grey;
}

// A full-screen form with a drawing surface over the top of its design, the rest its own
// background; it records what reaches the handlers of each.
class BarsForm : public Form {
public:
    BarsForm() : Form(QSize(800, 600))
    {
        surface = new DXDraw(QSize(800, 387), this);
        Place(surface, QRect(0, 0, 800, 387));
        RouteBarsTo(surface);
        surface->OnMouseMove = [this](Qt::MouseButton, Qt::MouseButtons, int x, int y) {
            seen << QStringLiteral("surface move %1,%2").arg(x).arg(y);
        };
        surface->OnMouseDown = [this](Qt::MouseButton, Qt::MouseButtons, int x, int y) {
            seen << QStringLiteral("surface down %1,%2").arg(x).arg(y);
        };
        surface->OnMouseUp = [this](Qt::MouseButton, Qt::MouseButtons, int x, int y) {
            seen << QStringLiteral("surface up %1,%2").arg(x).arg(y);
        };
        EnterFullScreen();
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(this, &e);
    }
    DXDraw* surface;
    QStringList seen;

protected:
    void FormMouseMove(Qt::MouseButtons, int x, int y) override
    {
        seen << QStringLiteral("form move %1,%2").arg(x).arg(y);
    }
    void FormMouseDown(Qt::MouseButton, Qt::MouseButtons, int x, int y) override
    {
        seen << QStringLiteral("form down %1,%2").arg(x).arg(y);
    }
    void FormMouseUp(Qt::MouseButton, Qt::MouseButtons, int x, int y) override
    {
        seen << QStringLiteral("form up %1,%2").arg(x).arg(y);
    }
};

// One frame's drawing on the surface's canvas, with a sheet of patterns at hand.
using Drawing = std::function<void(Canvas&, const ImageItem&)>;

// A 100 x 80 surface with a sprite over a tiled background, drawn frame after frame.
struct SurfaceFixture {
    explicit SurfaceFixture(double scale) : surface(QSize(100, 80))
    {
        ImageItem& tiles = list.Add(QStringLiteral("sheet"), Sheet(), 10, 10);
        surface.SetBufferScale(scale);
        surface.Initialize();
        auto* bg = engine.Create<BackgroundSprite>();
        bg->SetImage(&tiles);
        bg->SetMapSize(1, 1);
        bg->SetCell(0, 0, 4);
        bg->Tile = true;
        bg->SetZ(-1);
        sprite = engine.Create<ImageSprite>();
        sprite->SetImage(&tiles);
        sprite->X = 40;
        sprite->Y = 30;
        sprite->AnimPos = 1;
    }
    void Frame(const Drawing& drawing = {})
    {
        engine.Dead();
        engine.Draw(surface);
        Canvas& c = surface.Surface();
        c.Font = PixelFont(kSansFace, 11);
        c.BrushClear = true;
        if (drawing)
            drawing(c, *list.Items(0));
        surface.Flip();
    }
    // Whether the last flip composed the device pixels of design pixel (x, y).
    bool Composed(int x, int y) const
    {
        const double k = surface.BufferScale();
        return surface.LastComposed().contains(QPoint(int((x + 0.5) * k), int((y + 0.5) * k)));
    }
    ImageList list;
    DXDraw surface;
    SpriteEngine engine;
    ImageSprite* sprite = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Drawing)

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitApplication(*qApp);
        FrameTimer::SetFrozen(true);
    }

    void imageListLookup()
    {
        ImageList list;
        list.Add(QStringLiteral("tlo"), Sheet(), 10, 10);
        list.Add(QStringLiteral("DolnyPanel"), Sheet());
        QCOMPARE(list.Find(QStringLiteral("dolnypanel")), list.Items(1));
        QCOMPARE(list.Find(QStringLiteral("TLO")), list.Items(0));
        // A name it lacks warns: tst_missing_pictures.
        QVERIFY(!list.Items(2));
        QCOMPARE(list.Items(0)->PatternCount(), 6);
        // 0 x 0 pattern: the whole picture is one pattern.
        QCOMPARE(list.Items(1)->PatternCount(), 1);
        QCOMPARE(list.Items(1)->PatternWidth(), 30);
    }

    // A window sized in whole scaled pixels gets qRound(n * scale) device pixels, and the
    // window manager keeps to steps of qRound(scale) of them: the size asked in device pixels
    // is met where those allow, else the nearest below it.
    void scaledSizeReachesTheDevicePixels_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("reached");
        QTest::newRow("100 %") << 798 << 1.0 << 798;
        QTest::newRow("125 %, 5n + 1") << 996 << 1.25 << 996;
        QTest::newRow("125 %, 5n + 2: below") << 727 << 1.25 << 726;
        QTest::newRow("150 %, even 3n + 2") << 1022 << 1.5 << 1022;
        QTest::newRow("150 %, odd: below") << 741 << 1.5 << 740;
        QTest::newRow("150 %, even 3n + 1: below") << 1198 << 1.5 << 1196;
        QTest::newRow("200 %, even") << 1438 << 2.0 << 1438;
        QTest::newRow("200 %, odd: below") << 1047 << 2.0 << 1046;
    }
    void scaledSizeReachesTheDevicePixels()
    {
        QFETCH(int, device);
        QFETCH(double, scale);
        QFETCH(int, reached);
        const QSize n = ScaledSizeWithin(QSize(device, device), scale);
        QCOMPARE(qRound(n.width() * scale), reached);
        QCOMPARE(n.width(), n.height());
    }

    // On X11 the window manager is told the device size itself: minimum and maximum at it,
    // steps of one pixel, where the window is placed from and its gravity kept as Qt wrote them.
    void hintsHoldTheDeviceSize_data()
    {
        QTest::addColumn<SizeHintWords>("hints");
        QTest::addColumn<QSize>("device");
        QTest::addColumn<SizeHintWords>("held"); // all zero: the hints hold it already
        const SizeHintWords unchanged{};
        QTest::newRow("150 %: Qt's steps of two, one short")
            << Hints(kQtFlags, {1, 26}, {1022, 740}, {1022, 740}, {1022, 740}, {2, 2})
            << QSize(1022, 741)
            << Hints(kQtFlags, {1, 26}, {1022, 741}, {1022, 741}, {1022, 741}, {1, 1});
        QTest::newRow("125 %: a size whole scaled pixels never give")
            << Hints(kQtFlags, {13, 31}, {998, 726}, {998, 726}, {998, 726}, {1, 1})
            << QSize(998, 727)
            << Hints(kQtFlags, {13, 31}, {998, 727}, {998, 727}, {998, 727}, {1, 1});
        QTest::newRow("200 %: both sides")
            << Hints(kQtFlags, {241, 32}, {1438, 1046}, {1438, 1046}, {1438, 1046}, {2, 2})
            << QSize(1439, 1047)
            << Hints(kQtFlags, {241, 32}, {1439, 1047}, {1439, 1047}, {1439, 1047}, {1, 1});
        QTest::newRow("100 %: Qt's hints hold it, no steps given")
            << Hints(kQtUnscaledFlags, {113, 104}, {798, 579}, {798, 579}, {798, 579}, {})
            << QSize(798, 579) << unchanged;
        QTest::newRow("held already")
            << Hints(kQtFlags, {1, 26}, {1022, 741}, {1022, 741}, {1022, 741}, {1, 1})
            << QSize(1022, 741) << unchanged;
        QTest::newRow("right size but steps of two")
            << Hints(kQtFlags, {1, 26}, {1022, 740}, {1022, 740}, {1022, 740}, {2, 2})
            << QSize(1022, 740)
            << Hints(kQtFlags, {1, 26}, {1022, 740}, {1022, 740}, {1022, 740}, {1, 1});
        QTest::newRow("no hints yet")
            << unchanged << QSize(640, 480)
            << Hints(kMinMaxSteps, {}, {}, {640, 480}, {640, 480}, {1, 1});
        QTest::newRow("a resizable window: only a minimum")
            << Hints(kMin, {}, {}, {100, 80}, {}, {}) << QSize(640, 480)
            << Hints(kMinMaxSteps, {}, {}, {640, 480}, {640, 480}, {1, 1});
    }
    void hintsHoldTheDeviceSize()
    {
        QFETCH(SizeHintWords, hints);
        QFETCH(QSize, device);
        QFETCH(SizeHintWords, held);
        const std::optional<SizeHintWords> out = HintsHolding(hints, device);
        if (held == SizeHintWords{}) {
            QVERIFY(!out);
            return;
        }
        QVERIFY(out);
        for (std::size_t k = 0; k < held.size(); ++k)
            QVERIFY2(
                (*out)[k] == held[k],
                qPrintable(
                    QStringLiteral("word %1: %2, expected %3").arg(k).arg((*out)[k]).arg(held[k])));
        QVERIFY(!HintsHolding(*out, device)); // and they hold it from then on
    }

    // The window Qt keeps in whole scaled pixels for a device size paints all of it (its backing
    // store, qRound(n * scale), reaches the last row and column); where it would not, the device
    // size is taken one down.
    void windowPaintsItsWholeDeviceSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("modulus"); // sizes of this remainder...
        QTest::addColumn<int>("shortBy"); // ...are held this much smaller
        QTest::newRow("100 %: every size") << 1.0 << 1 << 0;
        QTest::newRow("125 %: every size") << 1.25 << 1 << 0;
        QTest::newRow("150 %: every size") << 1.5 << 1 << 0;
        QTest::newRow("200 %: every size") << 2.0 << 1 << 0;
        QTest::newRow("175 %: 7n + 6 one down") << 1.75 << 7 << 1;
    }
    void windowPaintsItsWholeDeviceSize()
    {
        QFETCH(double, scale);
        QFETCH(int, modulus);
        QFETCH(int, shortBy);
        for (int px = 400; px <= 2200; ++px) {
            const QSize painted = PaintedSizeWithin(QSize(px, 600), scale);
            const int expected = modulus > 1 && px % modulus == modulus - 1 ? px - shortBy : px;
            QCOMPARE(painted.width(), expected);
            const QSize scaled = ScaledSizeOf(painted, scale);
            QVERIFY(qRound(scaled.width() * scale) >= painted.width());
            // Qt's own rounding of the device size gives the same scaled size back.
            QCOMPARE(qRound(painted.width() / scale), scaled.width());
        }
    }

    void patternsLeftToRightThenDown_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<double>("scale");
        for (int k = 0; k < 6; ++k) {
            QTest::addRow("pattern %d at 1x", k) << k << 1.0;
            QTest::addRow("pattern %d at 2.4x", k) << k << 2.4;
        }
    }
    void patternsLeftToRightThenDown()
    {
        QFETCH(int, pattern);
        QFETCH(double, scale);
        ImageList list;
        ImageItem& item = list.Add(QStringLiteral("sheet"), Sheet(), 10, 10);
        DXDraw surface(QSize(40, 40));
        surface.SetBufferScale(scale);
        surface.Initialize();
        surface.Fill(Qt::black);
        surface.Surface().DrawPattern(item, pattern, 5, 5);
        surface.Surface().DrawPattern(item, 6, 20, 20); // outside: nothing
        surface.Flip();
        QCOMPARE(surface.Pixel(5, 5), kSheetColours[pattern]);
        QCOMPARE(surface.Pixel(14, 14), kSheetColours[pattern]);
        QCOMPARE(surface.Pixel(15, 15), QColor(Qt::black));
        QCOMPARE(surface.Pixel(25, 25), QColor(Qt::black));
    }

    // Scales of common screens where a pattern is not a whole number of device pixels.
    void patternsMeetOnWholeDevicePixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1024 x 768") << 1024 / 800.0;
        QTest::newRow("1280 x 800") << 800 / 600.0;
        QTest::newRow("1366 x 768") << 1366 / 800.0;
        QTest::newRow("1920 x 1080") << 1.8;
        QTest::newRow("2.4x") << 2.4;
    }
    void patternsMeetOnWholeDevicePixels()
    {
        QFETCH(double, scale);
        ImageList list;
        // Plain tiles of each colour, and two rows of different colours, like a piece of track.
        QImage piece(10, 2, QImage::Format_RGB32);
        piece.fill(QColor(0x4e, 0x4e, 0x4e));
        for (int x = 0; x < 10; ++x)
            piece.setPixelColor(x, 1, QColor(0x8e, 0x8e, 0x8a));
        ImageItem& track = list.Add(QStringLiteral("track"), Picture(piece));
        DXDraw surface(QSize(97, 63));
        surface.SetBufferScale(scale);
        surface.Initialize();
        SpriteEngine engine;
        auto* tiles = engine.Create<BackgroundSprite>();
        tiles->SetMapSize(1, 1);
        tiles->Tile = true;
        auto* pieces = engine.Create<BackgroundSprite>();
        pieces->SetImage(&track);
        pieces->SetMapSize(10, 1);
        pieces->X = 0;
        pieces->Y = 33;
        pieces->SetZ(1); // over the tiles
        for (int k = 0; k < 6; ++k) {
            QImage plain(10, 10, QImage::Format_RGB32);
            plain.fill(kSheetColours[k]);
            tiles->SetImage(&list.Add(QStringLiteral("tile"), Picture(plain)));
            tiles->X = k; // the grid anchored off the device pixel grid too
            tiles->Y = 2 * k;
            surface.Fill(Qt::black);
            for (Sprite* s : engine.DrawOrder())
                s->Render(surface);
            surface.Flip();
            const QImage& shown = surface.FrontBuffer();
            const QRgb tile = kSheetColours[k].rgb();
            const int top = int(std::lround(33 * scale)), bottom = int(std::lround(35 * scale));
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    // The tiles one colour; every piece of track alike, column for column (a
                    // piece a pixel wider or narrower may round its shades one step apart).
                    const bool onTrack =
                        y >= top && y < bottom && x < int(std::lround(100 * scale));
                    const QRgb want = onTrack ? shown.pixel(0, y) : tile;
                    const QRgb got = shown.pixel(x, y);
                    const int slack = onTrack ? 2 : 0;
                    if (std::abs(qRed(got) - qRed(want)) > slack ||
                        std::abs(qGreen(got) - qGreen(want)) > slack ||
                        std::abs(qBlue(got) - qBlue(want)) > slack)
                        QFAIL(qPrintable(QStringLiteral("tile %1: device pixel %2,%3 is %4")
                                             .arg(k)
                                             .arg(x)
                                             .arg(y)
                                             .arg(QColor(shown.pixel(x, y)).name())));
                }
            QCOMPARE(QColor(shown.pixel(0, top)), QColor(0x4e, 0x4e, 0x4e));
            QCOMPARE(QColor(shown.pixel(0, bottom - 1)), QColor(0x8e, 0x8e, 0x8a));
        }
    }

    // A picture is rasterised at the device pixels it covers, whatever part of the scale is
    // the painter's and whatever the device's pixel ratio (the desktop's scale): its edges
    // stay hard, as at 100 %.
    void picturesCoverTheirDevicePixels_data()
    {
        QTest::addColumn<double>("ratio"); // device pixels per painter pixel of the device
        QTest::addColumn<double>("scale"); // the painter's own scale
        QTest::newRow("100 %") << 1.0 << 1.0;
        QTest::newRow("125 %") << 1.25 << 1.0;
        QTest::newRow("150 %") << 1.5 << 1.0;
        QTest::newRow("200 %") << 2.0 << 1.0;
        QTest::newRow("150 %, a window scaled by 0.8") << 1.5 << 0.8;
        QTest::newRow("200 %, a window scaled by 1.25") << 2.0 << 1.25;
    }
    void picturesCoverTheirDevicePixels()
    {
        QFETCH(double, ratio);
        QFETCH(double, scale);
        QTemporaryDir dir;
        const Picture picture(EdgesSvg(dir));
        QCOMPARE(picture.Size(), QSize(40, 20));
        const double k = ratio * scale;
        const QSize device(int(std::lround(40 * k)), int(std::lround(20 * k)));
        QImage shown(device, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::red);
        {
            QPainter p(&shown);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(scale, scale);
            picture.Paint(p, QRectF(0, 0, 40, 20));
        }
        // Every device pixel shows the picture rasterised at exactly that size.
        QImage expected = picture.AtSize(device).convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, expected);
        // Edges on whole device pixels are hard.
        if (std::abs(16 * k - std::round(16 * k)) < 1e-9 &&
            std::abs(12 * k - std::round(12 * k)) < 1e-9)
            QCOMPARE(GreyPixels(shown), 0);
        // Stretched into a box of another shape: the box's device pixels, all of them.
        QImage box(QSize(90, 30), QImage::Format_RGB32);
        box.setDevicePixelRatio(ratio);
        box.fill(Qt::red);
        {
            QPainter p(&box);
            picture.Paint(p, QRectF(0, 0, 90 / ratio, 30 / ratio));
        }
        box.setDevicePixelRatio(1);
        QCOMPARE(box, picture.AtSize(QSize(90, 30)).convertToFormat(QImage::Format_RGB32));
    }

    // A raster with a picture of twice its pixels beside it: the larger one serves a larger
    // scale; the design size is the plain one's.
    void rasterWithLargerPicture()
    {
        QTemporaryDir dir;
        QImage plain(10, 5, QImage::Format_RGB32), larger(20, 10, QImage::Format_RGB32);
        plain.fill(Qt::red);
        larger.fill(Qt::green);
        QVERIFY(plain.save(dir.filePath(QStringLiteral("p.png"))));
        QVERIFY(larger.save(dir.filePath(QStringLiteral("p@2x.png"))));
        const Picture picture(dir.filePath(QStringLiteral("p.png")));
        QCOMPARE(picture.Size(), QSize(10, 5));
        QCOMPARE(picture.At(1).size(), QSize(10, 5));
        QCOMPARE(QColor(picture.At(1).pixel(5, 2)), QColor(Qt::red));
        QCOMPARE(picture.At(1.5).size(), QSize(15, 8));
        QCOMPARE(QColor(picture.At(1.5).pixel(7, 4)), QColor(Qt::green));
        QCOMPARE(QColor(picture.At(2).pixel(19, 9)), QColor(Qt::green));
    }

    // What a frame composes: the areas where it differs from the last one, drawn this frame
    // or the last; every composed frame is what a redraw from scratch shows.
    void surfaceComposesWhatChanged_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<Drawing>("before");
        QTest::addColumn<Drawing>("after");
        QTest::addColumn<QPoint>("composed");
        QTest::addColumn<QPoint>("untouched");
        const Drawing none;
        const Drawing text = [](Canvas& c, const ImageItem&) {
            c.TextOut(10, 10, QStringLiteral("Ąb"));
        };
        const Drawing otherText = [](Canvas& c, const ImageItem&) {
            c.TextOut(10, 10, QStringLiteral("Ąc"));
        };
        const Drawing line = [](Canvas& c, const ImageItem&) {
            c.PenWidth = 2;
            c.MoveTo(10, 60);
            c.LineTo(30, 60);
        };
        const Drawing redBox = [](Canvas& c, const ImageItem&) {
            c.FillRect(QRect(70, 60, 10, 10), Qt::red);
        };
        const Drawing blueBox = [](Canvas& c, const ImageItem&) {
            c.FillRect(QRect(70, 60, 10, 10), Qt::blue);
        };
        const Drawing mark = [](Canvas& c, const ImageItem& sheet) {
            c.DrawPattern(sheet, 2, 80, 10);
        };
        for (double scale : {1.0, 1.28, 1.8}) {
            const QByteArray at = " at " + QByteArray::number(scale);
            QTest::newRow("a text appears" + at)
                << scale << none << text << QPoint(12, 15) << QPoint(90, 70);
            QTest::newRow("a text goes" + at)
                << scale << text << none << QPoint(12, 15) << QPoint(45, 35);
            QTest::newRow("a text changes" + at)
                << scale << text << otherText << QPoint(20, 15) << QPoint(90, 70);
            QTest::newRow("a line appears" + at)
                << scale << redBox << line << QPoint(20, 60) << QPoint(12, 15);
            QTest::newRow("a colour changes" + at)
                << scale << redBox << blueBox << QPoint(75, 65) << QPoint(20, 60);
            QTest::newRow("a pattern appears" + at)
                << scale << text << mark << QPoint(85, 15) << QPoint(50, 70);
            QTest::newRow("the same drawing" + at)
                << scale << text << text << QPoint(-1, -1) << QPoint(12, 15);
        }
    }
    void surfaceComposesWhatChanged()
    {
        QFETCH(double, scale);
        QFETCH(Drawing, before);
        QFETCH(Drawing, after);
        QFETCH(QPoint, composed);
        QFETCH(QPoint, untouched);
        SurfaceFixture f(scale);
        f.Frame(before);
        QVERIFY(f.Composed(0, 0)); // the first frame composes everything
        f.Frame(before);
        QVERIFY(f.surface.LastComposed().isEmpty()); // a frame that changes nothing
        QVERIFY(f.surface.LastShown().isEmpty());
        f.Frame(after);
        if (composed.x() >= 0)
            QVERIFY(f.Composed(composed.x(), composed.y()));
        else
            QVERIFY(f.surface.LastComposed().isEmpty());
        QVERIFY(!f.Composed(untouched.x(), untouched.y()));
        QCOMPARE(f.surface.LastShown().isEmpty(), f.surface.LastComposed().isEmpty());
        QCOMPARE(f.surface.FrontBuffer(), f.surface.FullRedraw());
        f.Frame(after);
        QVERIFY(f.surface.LastComposed().isEmpty());
    }

    // A map is one drawing of the frame: composed whole or in part, over a moving sprite or
    // under it, it shows what its cells drawn one by one show.
    void mapShowsItsCells()
    {
        for (double scale : {1.0, 1.28, 1.8}) {
            for (bool seamless : {true, false}) {
                SurfaceFixture one(scale), cells(scale);
                auto* map = one.engine.Create<BackgroundSprite>();
                map->SetImage(one.list.Items(0));
                map->SetMapSize(7, 3);
                for (int k = 0; k < 7 * 3; ++k)
                    map->SetCell(k % 7, k / 7, k % 6);
                map->X = 33; // reaching off the surface on the right
                map->Y = 5;
                map->Seamless = seamless;
                map->SetZ(-1);
                for (int k = 0; k < 7 * 3; ++k) {
                    auto* cell = cells.engine.Create<ImageSprite>();
                    cell->SetImage(cells.list.Items(0));
                    cell->X = 33 + 10 * (k % 7);
                    cell->Y = 5 + 10 * (k / 7);
                    cell->AnimPos = k % 6;
                    cell->Seamless = seamless;
                    cell->SetZ(-1);
                }
                for (SurfaceFixture* f : {&one, &cells}) {
                    f->sprite->SetZ(0);
                    f->surface.SetPatternsAtOwnSize(true);
                    f->Frame();
                }
                QCOMPARE(one.surface.FrontBuffer(), cells.surface.FrontBuffer());
                for (int x : {38, 51, 64}) {
                    for (SurfaceFixture* f : {&one, &cells}) {
                        f->sprite->X = x;
                        f->Frame();
                    }
                    QCOMPARE(one.surface.FrontBuffer(), cells.surface.FrontBuffer());
                    QCOMPARE(one.surface.FrontBuffer(), one.surface.FullRedraw());
                }
                map->SetCell(4, 1, 0);
                one.Frame();
                QVERIFY(one.Composed(75, 20));
                QVERIFY(!one.Composed(10, 70));
                QCOMPARE(one.surface.FrontBuffer(), one.surface.FullRedraw());
            }
        }
    }

    // A flicker: two 20 x 20 patterns alike but for a 4 x 4 square at (8, 6), red in one and blue
    // in the other. A sprite that flips between them has only around that square composed (a
    // pixel more for what smoothing carries), and frame after frame shows what a whole redraw
    // shows, also when what lies under it changes between two flips (the strips copied from earlier
    // frames must not outlive what they showed).
    void animationComposesWhereItsPatternsDiffer()
    {
        QImage flicker(40, 20, QImage::Format_ARGB32);
        flicker.fill(QColor(90, 90, 90, 160)); // see-through, so what lies under it shows
        for (int k = 0; k < 2; ++k)
            for (int y = 6; y < 10; ++y)
                for (int x = 8; x < 12; ++x)
                    flicker.setPixelColor(20 * k + x, y, k == 0 ? Qt::red : Qt::blue);
        for (double scale : {1.0, 1.28, 1.8, 2.0}) {
            for (bool ownSize : {true, false}) {
                SurfaceFixture f(scale);
                f.surface.SetPatternsAtOwnSize(ownSize);
                ImageItem& item = f.list.Add(QStringLiteral("flicker"), Picture(flicker), 20, 20);
                f.sprite->SetImage(&item);
                f.sprite->X = 30;
                f.sprite->Y = 20;
                f.sprite->AnimPos = 0;
                QColor under = Qt::white;
                const Drawing fill = [&under](Canvas& c, const ImageItem&) {
                    c.FillRect(QRect(35, 25, 10, 10), under);
                };
                f.Frame(fill);
                for (int frame = 0; frame < 12; ++frame) {
                    f.sprite->AnimPos = frame % 2 == 0 ? 1 : 0;
                    if (frame == 7)
                        under = Qt::yellow; // under the square: composed anew, not copied
                    // A copy of the last frame held meanwhile (as a paint may) keeps its pixels.
                    const QImage held = frame % 4 == 3 ? f.surface.FrontBuffer() : QImage();
                    const QImage heldPixels = held.copy();
                    f.Frame(fill);
                    QVERIFY(held == heldPixels);
                    const QString at =
                        QStringLiteral("scale %1, frame %2%3")
                            .arg(scale)
                            .arg(frame)
                            .arg(ownSize ? QStringLiteral(", patterns at own size") : QString());
                    QVERIFY2(f.surface.FrontBuffer() == f.surface.FullRedraw(), qPrintable(at));
                    QVERIFY2(f.Composed(39, 28), qPrintable(at)); // the square
                    // Where the patterns lie on whole device pixels, only around the square; at
                    // 1.28 they are cut at different fractions of a pixel, so all of them differ.
                    if (std::floor(20 * scale) != 20 * scale || frame == 7)
                        continue;
                    QVERIFY2(!f.Composed(32, 22) && !f.Composed(47, 37), qPrintable(at));
                    // Copied pixel for pixel, only the pixels that differ: the square and what
                    // the picture's smoothing spreads of it, a device pixel on each side.
                    const QRect composed = f.surface.LastComposed().boundingRect();
                    const int most = int(std::ceil(4 * scale)) + (scale == 1 ? 0 : 2);
                    QVERIFY2(composed.width() <= most && composed.height() <= most,
                             qPrintable(at + QStringLiteral(": %1 x %2")
                                                 .arg(composed.width())
                                                 .arg(composed.height())));
                }
            }
        }
    }

    // A vector sheet whose patterns are one drawing shifted by whole patterns is rasterised
    // alike in each, at scales where the patterns fall at fractions of a device pixel: an
    // animation of its flame composes the flame, not the still stick under it.
    void sheetPatternsRasterisedAlike_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1024 x 768") << 1024 / 800.0;
        QTest::newRow("1366 x 768") << 1366 / 800.0;
        QTest::newRow("1920 x 1080") << 1.8;
        QTest::newRow("2.4x") << 2.4;
        QTest::newRow("3840 x 2160") << 3.6;
    }
    void sheetPatternsRasterisedAlike()
    {
        QFETCH(double, scale);
        QTemporaryDir dir;
        SurfaceFixture f(scale);
        ImageItem& match = f.list.Add(QStringLiteral("match"), MatchSheetSvg(dir), 10, 40, true);
        f.sprite->SetImage(&match);
        f.sprite->X = 30;
        f.sprite->Y = 20;
        f.sprite->AnimPos = 0;
        f.Frame();
        // The flame reaches down to design row 12 of the pattern; the stick, from row 14, is the
        // same picture in every pattern.
        const int stickTop = int(std::ceil((f.sprite->Y + 13) * scale));
        const QImage& raster = match.Picture_().At(scale);
        for (int k = 1; k < 12; ++k) {
            f.sprite->AnimPos = k % 6;
            f.Frame();
            const QString at = QStringLiteral("pattern %1").arg(k % 6);
            QVERIFY2(f.surface.FrontBuffer() == f.surface.FullRedraw(), qPrintable(at));
            // Patterns cut a device pixel wider or narrower than the one before (at 1.28, 13 and
            // 12 pixels) are not the same pixels.
            if (match.PatternIn(raster, k % 6).size() !=
                match.PatternIn(raster, (k - 1) % 6).size())
                continue;
            const QRect composed = f.surface.LastComposed().boundingRect();
            QVERIFY2(!composed.isEmpty(), qPrintable(at));
            QVERIFY2(composed.bottom() < stickTop,
                     qPrintable(at + QStringLiteral(": composed down to device row %1, the "
                                                    "stick starts at %2")
                                         .arg(composed.bottom())
                                         .arg(stickTop)));
        }
    }

    void surfaceComposesMovedSpritesAndExposedAreas()
    {
        for (double scale : {1.0, 1.28, 1.8}) {
            SurfaceFixture f(scale);
            f.Frame();
            f.sprite->X = 70;
            f.Frame();
            QVERIFY(f.Composed(45, 35)); // where it was
            QVERIFY(f.Composed(75, 35)); // where it is
            QVERIFY(!f.Composed(20, 70));
            QCOMPARE(f.surface.Pixel(45, 35), kSheetColours[4]); // the background again
            QCOMPARE(f.surface.FrontBuffer(), f.surface.FullRedraw());
            f.Frame();
            QVERIFY(f.surface.LastComposed().isEmpty());
            // An exposed area is composed although nothing in it changed.
            f.surface.Expose(QRect(5, 60, 10, 10));
            f.Frame();
            QVERIFY(f.Composed(10, 65));
            QVERIFY(!f.Composed(50, 20));
            f.surface.Expose();
            f.Frame();
            QVERIFY(f.Composed(50, 20) && f.Composed(99, 79));
        }
    }

    void surfaceMouseInSurfacePixels()
    {
        DXDraw surface(QSize(800, 600));
        surface.resize(1600, 1200);
        QPoint seen;
        surface.OnMouseDown = [&](Qt::MouseButton, Qt::MouseButtons, int x, int y) {
            seen = {x, y};
        };
        QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(761, 61));
        QCOMPARE(seen, QPoint(380, 30));
    }

    // A form's pictures are rendered as soon as it is shown, before its first paint and at the
    // pixels that paint draws them at; a form hidden or gone by then renders nothing.
    void formRendersPicturesWhenShown_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("left shown") << QString();
        QTest::newRow("hidden at once") << QStringLiteral("hide");
        QTest::newRow("deleted at once") << QStringLiteral("delete");
    }
    void formRendersPicturesWhenShown()
    {
        QFETCH(QString, then);
        QTemporaryDir dir;
        auto* form = new Form(QSize(200, 100));
        auto* image = new TImage(form);
        image->SetDesignSize(QSize(40, 20));
        image->Stretch = true;
        form->Place(image, QRect(10, 10, 80, 40));
        image->SetPicture(Picture(EdgesSvg(dir)));
        const auto held = [image] {
            std::vector<Picture::Wanted> wanted;
            image->PicturesShown(wanted);
            return wanted.size() == 1 && wanted[0].picture->Holds(wanted[0].pixels);
        };
        struct FirstPaint : QObject {
            std::function<bool()> held;
            bool seen = false, heldThen = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && !seen) {
                    seen = true;
                    heldThen = held();
                }
                return false;
            }
        } first;
        first.held = held;
        form->installEventFilter(&first);
        QVERIFY(!held());
        form->show();
        if (then == QLatin1String("hide")) {
            form->hide();
        } else if (then == QLatin1String("delete")) {
            delete form;
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            return;
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (then.isEmpty()) {
            QTRY_VERIFY(first.seen);
            QVERIFY(first.heldThen);
        } else {
            QVERIFY(!held());
            QVERIFY(!first.seen);
        }
        delete form;
    }

    // Work put off until a window is on the screen runs once, after its first paint, and not
    // for a window gone before then, nor in a loop asked to end at that paint.
    void afterFirstPaintRunsOnceWhenShown()
    {
        struct Painted : QObject {
            bool seen = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                seen = seen || e->type() == QEvent::Paint;
                return false;
            }
        } painted;
        QWidget w;
        w.resize(100, 100);
        w.installEventFilter(&painted);
        int runs = 0;
        bool paintedBefore = false;
        AfterFirstPaint(&w, [&] {
            ++runs;
            paintedBefore = painted.seen;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintedBefore);
        for (int i = 0; i < 3; ++i) {
            w.repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(runs, 1);

        int gone = 0;
        auto* early = new QWidget;
        AfterFirstPaint(early, [&] { ++gone; });
        early->show();
        early->repaint();
        delete early;
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(gone, 0);

        // A program that ends at its first paint ends without it.
        struct QuitAtPaint : QObject {
            QEventLoop loop;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    QTimer::singleShot(0, &loop, &QEventLoop::quit);
                return false;
            }
        } quit;
        int ended = 0;
        QWidget last;
        last.resize(100, 100);
        AfterFirstPaint(&last, [&] { ++ended; });
        last.installEventFilter(&quit);
        last.show();
        quit.loop.exec();
        QCOMPARE(ended, 0);
    }

    void scaledFormPlacesAndMapsBack()
    {
        Form form(QSize(800, 600));
        auto* label = new QLabel(QStringLiteral("Ąż"), &form);
        label->setFont(PixelFont(kSansFace, 11));
        form.Place(label, QRect(100, 400, 200, 20));
        form.EnterFullScreen();
        form.LayoutFor(QSize(1920, 1080));
        QCOMPARE(form.Scale(), 1.8);
        QCOMPARE(form.Origin(), QPointF(240, 0));
        QCOMPARE(label->geometry(), QRect(420, 720, 360, 36));
        QCOMPARE(label->font().pixelSize(), 19); // 19.8 rounded down: never past its box
        QCOMPARE(form.ToDesign(QPointF(240 + 1.8 * 380 + 0.9, 1.8 * 30)), QPoint(380, 30));
        // Back at design size nothing is scaled.
        form.LayoutFor(QSize(800, 600));
        QCOMPARE(label->geometry(), QRect(100, 400, 200, 20));
        QCOMPARE(label->font().pixelSize(), 11);
    }

    void blackBarsAreSurfaceOutsideEveryArea()
    {
        BarsForm form;
        const auto seen = [&] {
            const QStringList s = form.seen;
            form.seen.clear();
            return s;
        };
        const Qt::MouseButton none = Qt::NoButton, left = Qt::LeftButton;
        // Wider than 4 : 3: bars left and right of the design, 240 px each at 1.8.
        form.LayoutFor(QSize(1920, 1080));
        // Beside the surface: the surface's, at its position off the surface.
        form.Send(QEvent::MouseMove, {100, 180}, none, none);
        QCOMPARE(seen(), QStringList{"surface move -78,100"});
        form.Send(QEvent::MouseMove, {1800, 180}, none, none);
        QCOMPARE(seen(), QStringList{"surface move 866,100"});
        // Beside the form's own background: the form's, as before.
        form.Send(QEvent::MouseMove, {100, 900}, none, none);
        QCOMPARE(seen(), QStringList{"form move -78,500"});
        form.Send(QEvent::MouseButtonPress, {100, 900}, left, left);
        form.Send(QEvent::MouseMove, {100, 180}, none, left);
        form.Send(QEvent::MouseButtonRelease, {100, 180}, left, none);
        QCOMPARE(seen(),
                 (QStringList{"form down -78,500", "form move -78,100", "form up -78,100"}));
        // A press in a bar beside the surface, and the drag and release that follow it, even
        // over the design.
        form.Send(QEvent::MouseButtonPress, {100, 180}, left, left);
        form.Send(QEvent::MouseMove, {240 + 1.8 * 40, 180}, none, left);
        form.Send(QEvent::MouseButtonRelease, {240 + 1.8 * 40, 900}, left, none);
        form.Send(QEvent::MouseMove, {100, 900}, none, none);
        QCOMPARE(seen(), (QStringList{"surface down -78,100", "surface move 40,100",
                                      "surface up 40,500", "form move -78,500"}));
        form.Send(QEvent::MouseButtonDblClick, {100, 180}, left, left);
        form.Send(QEvent::MouseButtonRelease, {100, 180}, left, none);
        QCOMPARE(seen(), (QStringList{"surface down -78,100", "surface up -78,100"}));
        // Taller than 4 : 3: bars above and below, 32 px each at 1.6.
        form.LayoutFor(QSize(1280, 1024));
        form.Send(QEvent::MouseMove, {640, 10}, none, none);
        form.Send(QEvent::MouseButtonPress, {640, 10}, Qt::RightButton, Qt::RightButton);
        form.Send(QEvent::MouseButtonRelease, {640, 10}, Qt::RightButton, none);
        form.Send(QEvent::MouseMove, {640, 1020}, none, none);
        QCOMPARE(seen(), (QStringList{"surface move 400,-14", "surface down 400,-14",
                                      "surface up 400,-14", "form move 400,617"}));
    }

    void canvasStateOutlivesPaintPass()
    {
        QImage img(100, 50, QImage::Format_RGB32);
        img.fill(Qt::white);
        Canvas c;
        c.Bind(&img, 1);
        c.Font = PixelFont(kSerifFace, 17, Bold);
        c.FontColor = Qt::red;
        c.BrushClear = true;
        c.Release();
        c.MoveTo(0, 40);
        c.PenColor = Qt::blue;
        c.LineTo(99, 40);
        c.TextOut(2, 2, QStringLiteral("Wóz"));
        c.Release();
        QCOMPARE(c.Font.pixelSize(), 17);
        QCOMPARE(img.pixelColor(50, 40), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(50, 41), QColor(Qt::white));
        bool red = false;
        for (int y = 2; y < 22 && !red; ++y)
            for (int x = 2; x < 40 && !red; ++x)
                red = img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80;
        QVERIFY(red);
    }

    // A real frame timer for about a second: its lags add up to the time that passed.
    void frameTimerLagsKeepRealTime()
    {
        FrameTimer::SetFrozen(false);
        FrameTimer::SetIgnoreActivation(true);
        QWidget window;
        FrameTimer timer(&window);
        QElapsedTimer real;
        qint64 lags = 0, worstNs = 0, lastNs = 0, firstNs = 0;
        int frames = 0, shortest = kMaxFrameLagMs;
        timer.OnTimer = [&](int lag) {
            const qint64 now = real.nsecsElapsed();
            shortest = std::min(shortest, lag);
            // Counted from the first frame: how late a busy machine starts the timer is no lag.
            if (frames++ == 0) {
                firstNs = now;
                return Due::EveryFrame();
            }
            lastNs = now - firstNs;
            lags += lag;
            worstNs = std::max(worstNs, std::abs(lastNs - lags * 1'000'000));
            return Due::EveryFrame();
        };
        real.start();
        timer.SetEnabled(true);
        QTest::qWait(1000);
        timer.SetEnabled(false);
        FrameTimer::SetIgnoreActivation(false);
        FrameTimer::SetFrozen(true);
        QVERIFY(frames > 20);
        QVERIFY(shortest >= 1);
        // Within a millisecond or two at every frame, not a few per cent behind.
        QVERIFY2(worstNs <= 2'000'000, qPrintable(QStringLiteral("%1 frames, lags %2 ms, real %3 "
                                                                 "ns, worst gap %4 ns")
                                                      .arg(frames)
                                                      .arg(lags)
                                                      .arg(lastNs)
                                                      .arg(worstNs)));
    }

    // A window whose scene says when it next changes gets frames only then; a still one gets
    // none until input to one of its controls or a wake, which bring one at once; the lags
    // still keep real time while the changes are due.
    void frameTimerWakesWhenDue()
    {
        FrameTimer::SetFrozen(false);
        FrameTimer::SetIgnoreActivation(true);
        QWidget window;
        QWidget child(&window);
        FrameTimer timer(&window);
        Due due = Due::In(100);
        int frames = 0;
        qint64 lags = 0;
        timer.OnTimer = [&](int lag) {
            ++frames;
            lags += lag;
            return due;
        };
        QElapsedTimer real;
        real.start();
        timer.SetEnabled(true);
        QTest::qWait(1000);
        const int timedFrames = frames;
        const qint64 timedLags = lags, timedMs = real.elapsed();
        // Still: no frames at all.
        due = Due::Never();
        QTest::qWait(150);
        frames = 0;
        QTest::qWait(300);
        const int stillFrames = frames;
        const bool asleep = timer.Asleep();
        // A key typed into a control of the window brings a frame.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(&child, &key);
        const bool keyWoke = QTest::qWaitFor([&] { return frames == 1; }, 200);
        QTest::qWait(100);
        const int afterKey = frames;
        // And so does a wake.
        timer.Wake();
        const bool woke = QTest::qWaitFor([&] { return frames == afterKey + 1; }, 200);
        timer.SetEnabled(false);
        FrameTimer::SetIgnoreActivation(false);
        FrameTimer::SetFrozen(true);
        // Frames only when due, not at the display's pace; a busy machine may make them late.
        QVERIFY2(timedFrames >= 3 && timedFrames <= 12, qPrintable(QString::number(timedFrames)));
        QVERIFY2(std::abs(timedLags - timedMs) <= 100 + 5,
                 qPrintable(QStringLiteral("%1 ms of lags in %2 ms").arg(timedLags).arg(timedMs)));
        QCOMPARE(stillFrames, 0);
        QVERIFY(asleep);
        QVERIFY(keyWoke);
        QCOMPARE(afterKey, 1); // one frame for the key, then asleep again
        QVERIFY(woke);
    }

    // Asleep (nothing due), a window is woken by a key typed into it or one of its controls,
    // pressed or let go, and its next frame comes at once; a key to another window leaves it
    // asleep.
    void frameTimerWokenByKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("target"); // 0 the window, 1 its control, 2 another window
        QTest::addColumn<bool>("wakes");
        QTest::newRow("press on the window") << int(QEvent::KeyPress) << 0 << true;
        QTest::newRow("press on a control") << int(QEvent::KeyPress) << 1 << true;
        QTest::newRow("release on a control") << int(QEvent::KeyRelease) << 1 << true;
        QTest::newRow("press on another window") << int(QEvent::KeyPress) << 2 << false;
    }
    void frameTimerWokenByKeys()
    {
        QFETCH(int, type);
        QFETCH(int, target);
        QFETCH(bool, wakes);
        FrameTimer::SetFrozen(false);
        FrameTimer::SetIgnoreActivation(true);
        const auto restore = qScopeGuard([] {
            FrameTimer::SetIgnoreActivation(false);
            FrameTimer::SetFrozen(true);
        });
        QWidget window, other;
        QWidget child(&window);
        FrameTimer timer(&window);
        std::vector<int> lags;
        timer.OnTimer = [&](int lag) {
            lags.push_back(lag);
            return Due::Never();
        };
        timer.SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(timer.Asleep(), 3000);
        QCOMPARE(lags.size(), std::size_t(1)); // the first frame, then nothing is due
        QWidget* const targets[] = {&window, &child, &other};
        QKeyEvent key(QEvent::Type(type), Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
        QCoreApplication::sendEvent(targets[target], &key);
        QCOMPARE(!timer.Asleep(), wakes);
        if (wakes) {
            // One frame for the key, with no lag for the time asleep, then asleep again.
            QTRY_VERIFY_WITH_TIMEOUT(lags.size() == 2, 1000);
            QVERIFY2(lags[1] < 50, qPrintable(QString::number(lags[1])));
        }
        QTest::qWait(300);
        QCOMPARE(lags.size(), std::size_t(wakes ? 2 : 1));
        QVERIFY(timer.Asleep());
        timer.SetEnabled(false);
    }

    void polishStandardButtons()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    }

    // The fonts and Qt's Polish texts are read from the system at run time: the faces the
    // windows name are the files', and a missing file is named with the package that holds it.
    void runTimeFilesFromTheSystem()
    {
        QCOMPARE(MissingRunTimeFiles(), QString());
        QCOMPARE(QFontInfo(PixelFont(kSansFace, 20, Bold)).family(), kSansFace);
        QCOMPARE(QFontInfo(PixelFont(kSerifFace, 20, Italic)).family(), kSerifFace);

        QTemporaryDir empty;
        const QString none = MissingRunTimeFiles(empty.path(), empty.path());
        for (const char* part : {"LiberationSans-Regular.ttf", "LiberationSerif-BoldItalic.ttf",
                                 "qtbase_pl.qm", "fonts-liberation2 qt6-translations-l10n"})
            QVERIFY2(none.contains(QLatin1String(part)), qPrintable(none));
        QVERIFY(none.startsWith(QStringLiteral("Lekcja nie może się uruchomić")));

        const QString fonts = MissingRunTimeFiles(empty.path(), QtTranslationsFolder());
        QVERIFY2(fonts.contains(QLatin1String("apt install fonts-liberation2)")),
                 qPrintable(fonts));
        QVERIFY(!fonts.contains(QLatin1String("qtbase_pl.qm")));
        const QString texts = MissingRunTimeFiles(FontFolder(), empty.path());
        QVERIFY2(texts.contains(QLatin1String("apt install qt6-translations-l10n)")),
                 qPrintable(texts));
        QVERIFY(!texts.contains(QLatin1String(".ttf")));
    }
};

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"

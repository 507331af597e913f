// The Qt side of the toolkit: image lists, the surface, scaled forms, canvas state.
#include "Application.h"
#include "DXDraw.h"
#include "Form.h"
#include "FrameTimer.h"
#include "ImageList.h"

#include <QLabel>
#include <QtTest>

using namespace tk;

namespace {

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

} // namespace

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
        QVERIFY(!list.Find(QStringLiteral("brak")));
        QVERIFY(!list.Items(2));
        QCOMPARE(list.Items(0)->PatternCount(), 6);
        // 0 x 0 pattern: the whole picture is one pattern.
        QCOMPARE(list.Items(1)->PatternCount(), 1);
        QCOMPARE(list.Items(1)->PatternWidth(), 30);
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
        QCOMPARE(label->font().pixelSize(), 20);
        QCOMPARE(form.ToDesign(QPointF(240 + 1.8 * 380 + 0.9, 1.8 * 30)), QPoint(380, 30));
        // Back at design size nothing is scaled.
        form.LayoutFor(QSize(800, 600));
        QCOMPARE(label->geometry(), QRect(100, 400, 200, 20));
        QCOMPARE(label->font().pixelSize(), 11);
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

    void polishStandardButtons()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    }
};

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"

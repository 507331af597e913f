// Real controls on a scaled form: the style's sizes follow the scale, so a slider's groove and
// handle and a table's scroll bar are whole and in proportion at any scale.
#include "Application.h"
#include "ScaledStyle.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <cmath>

using namespace tk;

namespace {

// A slider of the laboratory's design size, 80 x 23, with its ticks below.
struct Slider : QSlider {
    // The value sits at the top of the range, so the handle lies at the far end of the groove,
    // where one scaled too large would first leave the control. The size is rounded like the
    // laboratory's: at 0.64 the design's 80 x 23 becomes 51 x 15 (51.2 and 14.72).
    explicit Slider(double scale) : QSlider(Qt::Horizontal)
    {
        setRange(0, 10);
        setValue(10);
        setTickPosition(TicksBelow);
        setStyle(ScaledStyleFor(scale));
        resize(int(std::lround(80 * scale)), int(std::lround(23 * scale)));
    }
    // initStyleOption is protected in QSlider, which is why this helper lives in a subclass. The
    // option is filled anew at each call from the widget's present size, range and value, and the
    // rectangle comes back in the widget's own coordinates.
    QRect Part(QStyle::SubControl part)
    {
        QStyleOptionSlider o;
        initStyleOption(&o);
        return style()->subControlRect(QStyle::CC_Slider, &o, part, this);
    }
};

} // namespace

class TestScaledStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitApplication(*qApp); }

    void designScaleIsTheBaseStyle()
    {
        const QStyle* base = QApplication::style();
        ScaledStyle* one = ScaledStyleFor(1);
        for (int m = 0; m < int(QStyle::PM_CustomBase); ++m) {
            const auto metric = QStyle::PixelMetric(m);
            QCOMPARE(one->pixelMetric(metric), base->pixelMetric(metric));
        }
        // Compares pointers, not metrics: two scales this close must share one style object. The
        // later checks on the table's children rely on the same identity.
        QCOMPARE(ScaledStyleFor(1.00001), one); // one style for a scale
        Slider scaled(1);
        QSlider plain(Qt::Horizontal);
        plain.setRange(0, 10);
        plain.setValue(10);
        plain.setTickPosition(QSlider::TicksBelow);
        plain.resize(scaled.size());
        QStyleOptionSlider o;
        // initFrom copies what any widget has, such as state, direction and palette, and knows
        // nothing of sliders. The slider's fields below must repeat what plain was given, or the
        // two rectangles would differ for reasons other than the style.
        o.initFrom(&plain);
        o.rect = plain.rect();
        o.orientation = Qt::Horizontal;
        o.maximum = 10;
        o.sliderPosition = o.sliderValue = 10;
        o.tickPosition = QSlider::TicksBelow;
        o.subControls = QStyle::SC_All;
        QCOMPARE(scaled.Part(QStyle::SC_SliderGroove),
                 base->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, &plain));
        QCOMPARE(scaled.Part(QStyle::SC_SliderHandle),
                 base->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, &plain));
    }

    void sizesFollowTheScale_data()
    {
        // Scales below 1 are the hard ones for thin parts: a one-pixel frame at 0.5 could round
        // away to nothing, which the lower bound near the end of the test body guards against.
        QTest::addColumn<double>("scale");
        // 800 x 600 at 200 %, 1024 x 768, 1366 x 768 at 200 %... 1920 x 1080, 3840 x 2160.
        for (double s : {0.5, 0.64, 1.0, 1.28, 1.8, 2.0, 3.6})
            QTest::addRow("%.2f", s) << s;
    }

    void sizesFollowTheScale()
    {
        QFETCH(double, scale);
        // The reference is measured through the same ScaledStyle at scale 1, not written down as
        // numbers, so the test holds for whatever base style is in use.
        Slider design(1);
        Slider slider(scale);
        const QRect groove = slider.Part(QStyle::SC_SliderGroove);
        const QRect handle = slider.Part(QStyle::SC_SliderHandle);
        // Whole: inside the control.
        QVERIFY2(slider.rect().contains(groove), qPrintable(QString("groove %1,%2 %3x%4")
                                                                .arg(groove.x())
                                                                .arg(groove.y())
                                                                .arg(groove.width())
                                                                .arg(groove.height())));
        QVERIFY2(slider.rect().contains(handle), qPrintable(QString("handle %1,%2 %3x%4")
                                                                .arg(handle.x())
                                                                .arg(handle.y())
                                                                .arg(handle.width())
                                                                .arg(handle.height())));
        // In proportion: the design's sizes times the scale, to a pixel.
        const auto near = [scale](int px, int designPx) {
            // The bound includes a full pixel either way. A design size of 11 at 1.28 is 14.08, so
            // 14 and 15 pass while 13, off by 1.08, fails.
            return std::abs(px - designPx * scale) <= 1.0;
        };
        const QRect g1 = design.Part(QStyle::SC_SliderGroove),
                    h1 = design.Part(QStyle::SC_SliderHandle);
        QVERIFY2(near(groove.height(), g1.height()), qPrintable(QString::number(groove.height())));
        QVERIFY(near(handle.width(), h1.width()));
        QVERIFY(near(handle.height(), h1.height()));
        // The tops are compared as well as the sizes, so a part of the right height at the wrong
        // place in the control fails too.
        QVERIFY(near(handle.top(), h1.top()));
        QVERIFY(near(groove.top(), g1.top()));

        // A table and everything in it, scroll bars and headers too.
        QTableWidget table(3, 3);
        // QWidget::setStyle does not reach child widgets, so the scroll bar and the header have to
        // be given the style themselves; the two comparisons below check that they were.
        ApplyScaledStyle(&table, scale);
        QCOMPARE(table.verticalScrollBar()->style(), ScaledStyleFor(scale));
        QCOMPARE(table.horizontalHeader()->style(), ScaledStyleFor(scale));
        const QStyle* base = QApplication::style();
        for (auto metric : {QStyle::PM_ScrollBarExtent, QStyle::PM_DefaultFrameWidth,
                            QStyle::PM_HeaderMargin, QStyle::PM_SliderLength}) {
            const int b = base->pixelMetric(metric);
            QVERIFY(near(table.verticalScrollBar()->style()->pixelMetric(metric), b));
            // The tolerance above would let a base metric of 1 become 0 at scale 0.5, since that
            // is half a pixel off. Hence the separate demand: what is positive in the base stays
            // at least 1.
            QVERIFY(table.verticalScrollBar()->style()->pixelMetric(metric) >= (b > 0 ? 1 : 0));
        }
        // A QFrame takes its width from its own style's metric, so this looks at the table itself
        // where the checks above look at its children.
        QVERIFY(near(table.frameWidth(), base->pixelMetric(QStyle::PM_DefaultFrameWidth)));
    }
};

QTEST_MAIN(TestScaledStyle)
#include "tst_scaled_style.moc"

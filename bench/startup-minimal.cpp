// Start-up probe for comparison: the smallest Qt window, ended at its first paint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(800, 600);
    FirstPaint probe;
    w.installEventFilter(&probe);
    w.show();
    return app.exec();
}

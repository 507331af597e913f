#include "Lesson.h"

#include "Application.h"
#include "CommandLine.h"
#include "Form.h"
#include "MenuTexts.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Testerek2_modul3Unit1.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <memory>

namespace shell {

namespace {
// The program's SVG icon drawn as Qt's SVG icon plugin draws it (fitted to the size asked for,
// on transparent), without loading the plugin before the menu is shown.
class SvgIcon : public QIconEngine {
public:
    explicit SvgIcon(const QString& path) : path_(path) {}
    QIconEngine* clone() const override { return new SvgIcon(path_); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        Renderer().render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = Renderer().defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter p(&image);
        Renderer().render(&p);
        p.end();
        return QPixmap::fromImage(image);
    }

private:
    QSvgRenderer& Renderer()
    {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }
    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
};
} // namespace

void IconAfterFirstPaint(QWidget* menu)
{
    tk::AfterFirstPaint(menu, [] {
        QApplication::setWindowIcon(QIcon(new SvgIcon(QStringLiteral(":/shell/icon.svg"))));
    });
}

int RunLesson(int argc, char** argv, const std::function<void(QWidget*)>& menuShown)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Named before the application exists: the settings (the remembered language) go by them.
    QCoreApplication::setOrganizationName(QStringLiteral(PED_PROGRAM));
    QCoreApplication::setApplicationName(QStringLiteral(PED_PROGRAM));
    const std::optional<tk::Language> remembered = tk::RememberedLanguage();
    const CommandLine line = ReadCommandLine(arguments, QLocale::system(), remembered);
    for (const CommandLine& answer :
         {line, CheckDisplay(arguments, QProcessEnvironment::systemEnvironment(), QLocale::system(),
                             remembered)}) {
        if (!answer.run) {
            std::fputs(answer.out.toLocal8Bit().constData(), stdout);
            std::fputs(answer.err.toLocal8Bit().constData(), stderr);
            return answer.status;
        }
    }
    // The language asked for on the command line, else the remembered one, else the desktop's.
    tk::SetCurrentLanguage(tk::StartLanguage(line.language));

    tk::ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    tk::RegisterFontsAhead();
    tk::ConnectSessionBusAhead();
    Tmodul1::ReadPicturesAhead();
    app.setApplicationVersion(QStringLiteral(PED_VERSION));
    // Ties the windows to the desktop entry, for the task bar's icon and name.
    app.setDesktopFileName(QStringLiteral(PED_APP_ID));
    // The fonts and Qt's Polish texts come from other packages; without them, say so and stop.
    if (const QString missing = tk::MissingRunTimeFiles(); !missing.isEmpty()) {
        std::fputs((missing + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        tk::platform().MessageBox(nullptr, MenuText(kLessonTitle), missing, tk::MsgButtons::Ok,
                                  tk::MsgIcon::None);
        return 1;
    }
    tk::InitApplication(app);
    Tmodul1::TranslatePicturesAhead();
    app.setQuitOnLastWindowClosed(false);

    modul1 = new Tmodul1;
    if (modul1->Terminated()) {
        delete modul1;
        return 1;
    }
    modul1->show();
    IconAfterFirstPaint(modul1);
    if (menuShown)
        menuShown(modul1);
    const int status = app.exec();
    tk::EndWithoutTeardown(status);
    delete PedDosForm1;
    delete PedForm1;
    delete TesterekForm1;
    delete modul1;
    return status;
}

} // namespace shell

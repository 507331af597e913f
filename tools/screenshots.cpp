// Renders named states of every window to PNG files: screenshots FOLDER.
#include "band/Screenshots.h"
#include "Application.h"
#include "FrameTimer.h"
#include "Translations.h"
#include "collision/Screenshots.h"
#include "quiz/Screenshots.h"
#include "shell/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    tk::FrameTimer::SetFrozen(true); // every state is reached by driving the handlers
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    if (argc > 2 && std::strcmp(argv[2], "--desktop-scale") == 0) {
        collision::DesktopScaleScreenshots(folder);
        return 0;
    }
    // Polish where it always was, the other languages in their own subfolders (uk/, en/).
    tk::SetLessonTranslationsFolder(QStringLiteral(PED_TRANSLATIONS_DIR));
    for (tk::Language language : tk::kLanguages) {
        tk::SwitchLanguage(language);
        const QString code = QString::fromLatin1(tk::LanguageCode(language).data());
        const QString into = language == tk::kSourceLanguage ? folder : QDir(folder).filePath(code);
        QDir().mkpath(into);
        shell::Screenshots(into);
        band::Screenshots(into);
        collision::Screenshots(into);
        quiz::Screenshots(into);
    }
    tk::SwitchLanguage(tk::kSourceLanguage);
    // The desktop's scale is fixed when a program starts: a second run at 200 %.
    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    scaled.setProcessEnvironment(env);
    scaled.setProcessChannelMode(QProcess::ForwardedChannels);
    scaled.start(QCoreApplication::applicationFilePath(),
                 {folder, QStringLiteral("--desktop-scale")});
    if (!scaled.waitForFinished(-1) || scaled.exitStatus() != QProcess::NormalExit ||
        scaled.exitCode() != 0)
        return 1;
    return 0;
}

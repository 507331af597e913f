// A program that starts as the lesson does, its fonts registered ahead on a worker or not (with
// "--here"), for tst_fonts_ahead: it asks for each face and style at once on this thread and
// prints what it got, the face's name, weight, slant and a sample's width.
#include "Application.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <cstdio>

int main(int argc, char** argv)
{
    tk::ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    if (!QCoreApplication::arguments().contains(QStringLiteral("--here")))
        tk::RegisterFontsAhead();
    const QString sample = QStringLiteral("Zasada zachowania pędu – Імпульс");
    for (const QString& face : {tk::kSansFace, tk::kSerifFace})
        for (int style : {int(tk::Plain), int(tk::Bold), int(tk::Italic), tk::Bold | tk::Italic})
            for (int px : {11, 17}) {
                const QFont font = tk::PixelFont(face, px, style);
                const QFontInfo info(font);
                std::printf("%s %d %d %d %d %d\n", info.family().toUtf8().constData(), px,
                            info.bold(), info.italic(), info.pixelSize(),
                            QFontMetrics(font).horizontalAdvance(sample));
            }
    return 0;
}

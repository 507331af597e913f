// The words drawn inside the pictures follow the language: every word has its translation, the
// translations fit the room the Polish words had, Polish is drawn as it always was, and a picture
// already shown draws itself again in the new words.
#include "Application.h"
#include "DXDraw.h"
#include "ImageList.h"
#include "Language.h"
#include "Picture.h"
#include "PictureWords.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

// Checks that the words drawn in the pictures appear in the lesson's current language. Helpers
// read the SVG assets, render them to images of one pixel format and find the pixels that differ;
// the tests then compare the word runs tk::PictureWords reports, the source tk::TranslatedSvg
// writes and the pixels tk::Picture draws. The language and the installed translators are shared
// by the whole program, so tests change them through InLanguage, which puts them back when its
// scope ends. Reference images in Polish are drawn outside a translated scope, because a Picture
// draws in the language of the moment.
Q_DECLARE_METATYPE(tk::Language)

namespace {

const QString kAssets = QStringLiteral(PED_ASSETS_DIR);

QString Code(tk::Language language)
{
    return QString::fromLatin1(tk::LanguageCode(language).data(),
                               qsizetype(tk::LanguageCode(language).size()));
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Svgs()
{
    QStringList all;
    for (QDirIterator it(kAssets, {QStringLiteral("*.svg")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        all.append(it.next());
    // The iterator promises no order, so the paths are sorted to keep the test rows and the
    // failure lists the same from run to run.
    all.sort();
    return all;
}

QString Short(const QString& path)
{
    return QDir(kAssets).relativeFilePath(path);
}

// The image is the SVG's default size times the scale: 200 by 40 at scale 4 gives 800 by 160
// pixels. Tests compare it exactly with what tk::Picture draws, so the size, format and hints here
// must stay in step with it.
QImage Render(QSvgRenderer& svg, double scale)
{
    QImage out(svg.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this, the parts a picture leaves bare would
    // differ by chance.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(out.size())));
    return out;
}

// Qt treats images of different formats as unequal, and Differing reads each pixel as one 32-bit
// value, so a Picture's image is brought to the format Render uses.
QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The lesson in one language, with the translations the program ships, for one test.
class InLanguage {
public:
    // Remembers the old language before changing anything, and installs the translator before the
    // switch, so the new language is not current without its words. Polish, the language of the
    // sources, gets no translator. If the file does not load, a warning is printed and the
    // language still switches.
    explicit InLanguage(tk::Language language) : before_(tk::CurrentLanguage())
    {
        if (language != tk::Language::Polish) {
            translator_ = std::make_unique<QTranslator>();
            if (translator_->load(QStringLiteral("toolkit_test_") + Code(language),
                                  QStringLiteral(PED_TEST_QM_DIR)))
                QCoreApplication::installTranslator(translator_.get());
            else
                qWarning("no translations for %s", qUtf8Printable(Code(language)));
        }
        tk::SetCurrentLanguage(language);
    }
    // The translator is removed here, while it still exists: the unique_ptr member is destroyed
    // only after this body ends. Nested objects must end in the reverse of the order they began,
    // as each restores the language it found.
    ~InLanguage()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        tk::SetCurrentLanguage(before_);
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    tk::Language before_;
    std::unique_ptr<QTranslator> translator_;
};

// Where the pixels of two pictures of one size differ.
QRegion Differing(const QImage& a, const QImage& b)
{
    // Both images must have the same size and a 32-bit format, since the rows of b are read by a's
    // width and height.
    QRegion region;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int from = -1;
        // x goes one step past the last column, where differs is false without reading a pixel, so
        // a run that reaches the right edge is closed too. In a row 6 wide that differs at 3, 4
        // and 5, from becomes 3, and at x 6 the rectangle added starts at 3 and is 3 wide.
        for (int x = 0; x <= a.width(); ++x) {
            const bool differs = x < a.width() && la[x] != lb[x];
            if (differs && from < 0)
                from = x;
            else if (!differs && from >= 0) {
                region += QRect(from, y, x - from, 1);
                from = -1;
            }
        }
    }
    return region;
}

// The two runs cover the middle and end anchors, where a change of width also moves the left edge.
// The first takes size 12 from its group, the second sets its own 10 and holds an escaped
// ampersand, which the reported words must show as a plain one.
const char* const kShrinks =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='40'>\n"
    "  <g font-family='Liberation Sans' font-size='12'>\n"
    "    <text x='100' y='15' text-anchor='middle'>Koniec</text>\n"
    "    <text x='190' y='32' text-anchor='end' font-size='10'>Lewy &amp; prawy</text>\n"
    "  </g>\n"
    "</svg>";

// The declared room of 120 counts instead of the Polish word's width, so a translation somewhat
// longer than Kliknij can keep its size.
const char* const kRoom = "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='20'>\n"
                          "  <text x='10' y='15' font-family='Liberation Sans' font-size='12' "
                          "data-room='120'>Kliknij</text>\n"
                          "</svg>";

// The words sit in a tspan, while their position and size are set on the text element around it,
// so both must be carried down to the run.
const char* const kUnits =
    "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='20'>\n"
    "  <text x='2' y='15' font-family='Liberation Sans' font-size='8'><tspan>+200g</tspan></text>\n"
    "</svg>";

// A row for each picture with words to translate, in each language but Polish.
void EveryPictureWithWords()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<tk::Language>("language");
    // The words are read without a translator, as only the translatable flag matters here. A
    // picture holding nothing but numbers or answer letters gets no row; one with words gets two,
    // one for each language.
    for (const QString& path : Svgs()) {
        const auto words = tk::PictureWords(Read(path));
        if (std::none_of(words.begin(), words.end(),
                         [](const tk::PictureWord& w) { return w.translatable; }))
            continue;
        for (const tk::Language language : {tk::Language::Ukrainian, tk::Language::English})
            QTest::addRow("%s %s", qPrintable(Short(path)), qPrintable(Code(language)))
                << path << language;
    }
}

} // namespace

class TestPictureWords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!Svgs().isEmpty()); }

    // Every run of words some picture draws has its translation in each language.
    void everyWordTranslated_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::newRow("uk") << tk::Language::Ukrainian;
        QTest::newRow("en") << tk::Language::English;
    }
    void everyWordTranslated()
    {
        QFETCH(tk::Language, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("toolkit_test_") + Code(language),
                                QStringLiteral(PED_TEST_QM_DIR)));
        QStringList missing;
        int words = 0;
        for (const QString& path : Svgs())
            for (const tk::PictureWord& w : tk::PictureWords(Read(path)))
                if (w.translatable) {
                    ++words;
                    // QTranslator returns an empty string for words it does not know in this
                    // context, so a missing translation and an empty one both count.
                    if (translator.translate(tk::kPictureContext, w.words.toUtf8()).isEmpty())
                        missing.append(Short(path) + QStringLiteral(": \"") + w.words +
                                       QLatin1Char('"'));
                }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no translation (run tools/picture-words and "
                                           "translate):\n") +
                            missing.join(QLatin1Char('\n'))));
        // Finding no words at all would leave the missing list empty too; this keeps that from
        // passing.
        QVERIFY(words > 0);
    }

    // Which runs are words: numbers, the answers' letters and signs are not.
    void needsTranslation_data()
    {
        // The rows mark the border: a lone A is an answer and stays, but the lone g in +200g is a
        // unit and needs translating, and so does cm, though it has just two letters.
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("needs");
        QTest::newRow("word") << "Koniec" << true;
        QTest::newRow("unit after a number") << "+200g" << true;
        QTest::newRow("unit after a space") << "m = 200 g" << true;
        QTest::newRow("two letters") << "cm" << true;
        QTest::newRow("number") << "120" << false;
        QTest::newRow("answer letter") << "A" << false;
        QTest::newRow("sign") << "?" << false;
    }
    void needsTranslation()
    {
        QFETCH(QString, words);
        QFETCH(bool, needs);
        QCOMPARE(tk::NeedsTranslation(words), needs);
    }

    // A longer translation is drawn smaller, within the Polish words' width or the room the
    // element declares; the rest of the source stays as it is.
    void fitsItsRoom_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("middle, longer: smaller") << QByteArray(kShrinks) << "Koniec"
                                                 << "Zakończ ćwiczenie teraz" << true;
        QTest::newRow("middle, shorter: same size") << QByteArray(kShrinks) << "Koniec"
                                                    << "Exit" << false;
        QTest::newRow("end anchor, entity in the words") << QByteArray(kShrinks) << "Lewy & prawy"
                                                         << "Left-hand & right-hand carts" << true;
        QTest::newRow("declared room: room enough") << QByteArray(kRoom) << "Kliknij"
                                                    << "Click here please" << false;
        QTest::newRow("declared room: too long")
            << QByteArray(kRoom) << "Kliknij"
            << "Click with the left mouse button here, please" << true;
        QTest::newRow("unit in a tspan") << QByteArray(kUnits) << "+200g"
                                         << "+200 грамів" << true;
    }
    void fitsItsRoom()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QString, polish);
        QFETCH(QString, shown);
        QFETCH(bool, smaller);
        // Changes only the run under test and hands the others back as they are, so the pixels
        // found to differ below belong to that run.
        const auto translate = [&](const QString& w) { return w == polish ? shown : w; };
        const auto runs = tk::PictureWords(svg, translate);
        const auto run = std::find_if(runs.begin(), runs.end(),
                                      [&](const tk::PictureWord& w) { return w.words == polish; });
        QVERIFY(run != runs.end());
        QCOMPARE(run->shown, shown);
        QCOMPARE(run->shownSize < run->fontSize, smaller);
        QVERIFY2(run->roomBox.adjusted(-0.01, -0.01, 0.01, 0.01).contains(run->shownBox),
                 qPrintable(QStringLiteral("room %1 wide, words %2")
                                .arg(run->room)
                                .arg(run->shownBox.width())));
        const QByteArray out = tk::TranslatedSvg(svg, translate);
        QVERIFY(out.contains(shown.toHtmlEscaped().toUtf8()));
        QVERIFY(!out.contains(polish.toHtmlEscaped().toUtf8()));
        QSvgRenderer renderer(out);
        QVERIFY(renderer.isValid());
        // Measured as drawn: the new words' pixels stay in their room.
        QSvgRenderer before(svg);
        const double k = 4;
        const QRegion changed = Differing(Render(before, k), Render(renderer, k));
        // An empty difference would fit into any room, so a translation that was not drawn at all
        // has to fail here first.
        QVERIFY(!changed.isEmpty());
        // The Polish pixels vanish and the new ones appear, so both boxes may change. A box that
        // starts at 10 and is 120 wide covers pixels 40 to 520 at scale 4; the margin of 2 pixels
        // for antialiased edges takes that to 38 to 522.
        const QRectF room = run->roomBox.united(run->box);
        const QRect allowed =
            QRectF(room.x() * k, room.y() * k, room.width() * k, room.height() * k)
                .toAlignedRect()
                .adjusted(-2, -2, 2, 2);
        QVERIFY2(allowed.contains(changed.boundingRect()),
                 qPrintable(QStringLiteral("changed %1,%2 %3x%4, room %5,%6 %7x%8")
                                .arg(changed.boundingRect().x())
                                .arg(changed.boundingRect().y())
                                .arg(changed.boundingRect().width())
                                .arg(changed.boundingRect().height())
                                .arg(allowed.x())
                                .arg(allowed.y())
                                .arg(allowed.width())
                                .arg(allowed.height())));
        // Nothing but the words changed in the source.
        QCOMPARE(tk::TranslatedSvg(svg, [](const QString& w) { return w; }), svg);
    }

    // Each picture with words, in each language: its translated words are drawn, inside their
    // room and inside the picture, and nothing else of the picture changes.
    void picturesInEachLanguage_data() { EveryPictureWithWords(); }
    void picturesInEachLanguage()
    {
        QFETCH(QString, path);
        QFETCH(tk::Language, language);
        const QByteArray source = Read(path);
        const tk::Picture polish(path);
        const double k = 3;
        // Drawn now, before the switch: the same Picture drawn later would show the new words.
        const QImage polishImage = Argb(polish.At(k));
        const InLanguage in(language);
        const auto runs = tk::PictureWords(source, tk::TranslatePictureWords);
        const QRectF picture(QPointF(0, 0), QSizeF(polish.Size()));
        QRegion allowed;
        for (const tk::PictureWord& w : runs) {
            if (!w.translatable)
                continue;
            QVERIFY2(w.roomBox.adjusted(-0.01, -0.01, 0.01, 0.01).contains(w.shownBox),
                     qPrintable(w.words + QStringLiteral(" leaves its room")));
            // Words the picture shows (not those of patterns laid out of sight) stay in it.
            if (picture.contains(w.box))
                QVERIFY2(picture.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.shownBox),
                         qPrintable(w.shown + QStringLiteral(" leaves the picture")));
            // The drawn pixels may spread by the outlines' stroke and the shadows' offset.
            const QRectF r = w.roomBox.united(w.box).adjusted(-3, -3, 3, 3);
            // At scale 3 a box that starts at 10 and is 30 wide is first widened to start at 7 and
            // be 36 wide, then covers pixels 21 to 129. toAlignedRect rounds outwards, so partly
            // covered pixels are included.
            allowed += QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k).toAlignedRect();
        }
        const tk::Picture translated(path);
        const QImage image = Argb(translated.At(k));
        QCOMPARE(image.size(), polishImage.size());
        const QRegion changed = Differing(polishImage, image);
        const bool anyTranslated =
            std::any_of(runs.begin(), runs.end(), [](const tk::PictureWord& w) {
                return w.translatable && w.shown != w.words;
            });
        // A translation may equal the Polish words, and if they all do, no pixel may change; if
        // one differs, the picture must change too.
        QCOMPARE(!changed.isEmpty(), anyTranslated);
        QVERIFY2(allowed.contains(changed.boundingRect()) || changed.subtracted(allowed).isEmpty(),
                 qPrintable(QStringLiteral("pixels changed outside the words' rooms")));
        // Set PED_PICTURE_WORDS_OUT to a folder to look at them.
        const QString out = qEnvironmentVariable("PED_PICTURE_WORDS_OUT");
        if (!out.isEmpty()) {
            const QString name = Short(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            image.save(out + QLatin1Char('/') + name + QLatin1Char('_') + Code(language) +
                       QStringLiteral(".png"));
            polishImage.save(out + QLatin1Char('/') + name + QStringLiteral("_pl.png"));
        }
    }

    // Words translated ahead on a worker thread are drawn as those translated here; and
    // measuring them there leaves the letters this thread draws as they were.
    void translatedAheadAsHere_data() { EveryPictureWithWords(); }
    // The order matters: the Polish source is drawn first, then the words are translated ahead,
    // and only then is the Picture made and drawn. The expected image comes from TranslatedSvg
    // called on this thread.
    void translatedAheadAsHere()
    {
        QFETCH(QString, path);
        QFETCH(tk::Language, language);
        const double k = 3;
        QSvgRenderer polish(path);
        const QImage polishBefore = Render(polish, k);
        const InLanguage in(language);
        tk::Picture::TranslateAhead({path});
        const QImage ahead = Argb(tk::Picture(path).At(k));
        const QByteArray source = Read(path);
        const QByteArray here = tk::TranslatedSvg(source, tk::TranslatePictureWords);
        QSvgRenderer translated(here);
        QCOMPARE(ahead, Render(translated, k));
        QCOMPARE(Render(polish, k), polishBefore);
    }

    // Several pictures translated ahead at once, as the menu asks for its own: each is drawn as
    // translated here, none left waiting for its words.
    void severalTranslatedAheadAsHere_data()
    {
        QTest::addColumn<tk::Language>("language");
        for (const tk::Language language : {tk::Language::Ukrainian, tk::Language::English})
            QTest::addRow("%s", qPrintable(Code(language))) << language;
    }
    void severalTranslatedAheadAsHere()
    {
        QFETCH(tk::Language, language);
        const double k = 3;
        QStringList withWords;
        for (const QString& path : Svgs())
            if (Read(path).contains("<text"))
                withWords.append(path);
        QVERIFY(withWords.size() > 1);
        const InLanguage in(language);
        tk::Picture::TranslateAhead(withWords);
        for (const QString& path : withWords) {
            QSvgRenderer here(tk::TranslatedSvg(Read(path), tk::TranslatePictureWords));
            // The test does not wait for the worker between asking and drawing, so At itself must
            // deliver the final words. The plain comparison lets the message name the picture.
            QVERIFY2(Argb(tk::Picture(path).At(k)) == Render(here, k), qPrintable(Short(path)));
        }
    }

    // In Polish every picture is drawn from its source, as it always was, translators or not.
    void polishAsItWas()
    {
        const InLanguage uk(tk::Language::Ukrainian); // translations installed ...
        tk::SetCurrentLanguage(tk::Language::Polish); // ... but the lesson in Polish
        for (const QString& path : Svgs()) {
            const QByteArray source = Read(path);
            if (source.contains("data-words")) // outlined words: drawn from their outlines
                continue;
            QCOMPARE(tk::TranslatedSvg(source, {}), source);
            QSvgRenderer svg(path);
            QVERIFY2(Argb(tk::Picture(path).At(2)) == Render(svg, 2), qPrintable(Short(path)));
        }
    }

    // Words drawn as outlines look as text would, with the outline's fill and stroke.
    void outlinedWordsFollow()
    {
        const QString path = kAssets + QStringLiteral("/quiz/Image7.svg");
        const QByteArray source = Read(path);
        QVERIFY(source.contains("data-words=\"outline\""));
        // With no translation given, the words must still come from their outline: the path is
        // there and no text element is.
        const QByteArray drawn = tk::TranslatedSvg(source, {});
        QVERIFY(drawn.contains("<path id=\"word\""));
        QVERIFY(!drawn.contains("<text"));
        QImage polish;
        {
            const InLanguage pl(tk::Language::Polish);
            polish = Argb(tk::Picture(path).At(2));
        }
        const InLanguage uk(tk::Language::Ukrainian);
        QVERIFY(tk::TranslatedSvg(source, tk::TranslatePictureWords) != drawn);
        QVERIFY(Argb(tk::Picture(path).At(2)) != polish);
    }

    // A picture already made follows a change of language at its next drawing, copies too.
    void followsTheLanguage()
    {
        const QString path = kAssets + QStringLiteral("/collision/Koniec.svg");
        // Reference images, from pictures made fresh in each language. The picture tested below is
        // made once, in Polish, and must match each of them after a switch.
        QImage pl, uk, en;
        {
            pl = Argb(tk::Picture(path).At(2));
        }
        {
            const InLanguage in(tk::Language::Ukrainian);
            uk = Argb(tk::Picture(path).At(2));
        }
        {
            const InLanguage in(tk::Language::English);
            en = Argb(tk::Picture(path).At(2));
        }
        QVERIFY(pl != uk);
        QVERIFY(pl != en);
        tk::ImageList list;
        const tk::Picture shown(path);
        tk::ImageItem& item = list.Add(QStringLiteral("Koniec"), shown);
        // The stamp must differ in Ukrainian and return to this same value once the lesson is
        // Polish again, so a plain count of language changes would not do.
        const int polishStamp = shown.WordsStamp();
        QCOMPARE(Argb(shown.At(2)), pl);
        {
            const InLanguage in(tk::Language::Ukrainian);
            QVERIFY(shown.WordsStamp() != polishStamp);
            QCOMPARE(Argb(shown.At(2)), uk);
            QCOMPARE(Argb(item.Picture_().At(2)), uk);
        }
        {
            const InLanguage in(tk::Language::English);
            // The return to Polish between the two scopes passes without a drawing, so this
            // picture goes from Ukrainian words straight to English ones.
            QCOMPARE(Argb(shown.At(2)), en);
        }
        QCOMPARE(Argb(shown.At(2)), pl);
        QCOMPARE(shown.WordsStamp(), polishStamp);
    }

    // A raster picture is shown in its language's file where there is one.
    void rasterInItsLanguage()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, QColor colour) {
            // PNG keeps colours exactly, so one pixel, at 1, 1 in an image 8 by 4, is enough to
            // tell which file was shown.
            QImage image(8, 4, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(dir.filePath(name)));
        };
        write(QStringLiteral("preview.png"), Qt::red);
        write(QStringLiteral("preview_uk.png"), Qt::blue);
        const tk::Picture picture(dir.filePath(QStringLiteral("preview.png")));
        QCOMPARE(picture.At(1).pixelColor(1, 1), QColor(Qt::red));
        {
            const InLanguage in(tk::Language::Ukrainian);
            QCOMPARE(picture.At(1).pixelColor(1, 1), QColor(Qt::blue));
        }
        {
            const InLanguage in(tk::Language::English); // none of its own: the Polish one
            QCOMPARE(picture.At(1).pixelColor(1, 1), QColor(Qt::red));
        }
        QCOMPARE(picture.At(1).pixelColor(1, 1), QColor(Qt::red));
    }

    // A sprite surface shown before the change composes its next frame whole, in the new words,
    // whichever hears of the change first, the window or the surface.
    void surfaceRecomposes()
    {
        tk::ImageList list;
        tk::ImageItem& item =
            list.Add(QStringLiteral("Start"), kAssets + QStringLiteral("/collision/Start.svg"));
        tk::DXDraw surface(QSize(60, 30));
        surface.Initialize();
        // Draws the same frame each time: white ground, the item at 5, 5, then the flip. The front
        // buffer is copied so that a later frame cannot alter an image kept for comparison.
        const auto frame = [&] {
            surface.Fill(Qt::white);
            surface.DrawPattern(item, 0, 5, 5);
            surface.Flip();
            return surface.FrontBuffer().copy();
        };
        const QImage polish = frame();
        QCOMPARE(frame(), polish);
        // Nothing tells the surface: the same drawings, in other words.
        const InLanguage in(tk::Language::Ukrainian);
        const QImage uk = frame();
        QVERIFY(uk != polish);
        // A frame that kept some old pieces could still differ from the Polish one; matching a
        // full redraw shows that no old words are left.
        QCOMPARE(uk, surface.FullRedraw());
    }

    // The toolkit's own message, in each language.
    void missingFilesMessage_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::addColumn<QString>("begins");
        QTest::newRow("pl") << tk::Language::Polish
                            << QStringLiteral("Lekcja nie może się uruchomić, bo brakuje plików:");
        QTest::newRow("uk") << tk::Language::Ukrainian
                            << QStringLiteral("Урок не може запуститися, бо бракує файлів:");
        QTest::newRow("en") << tk::Language::English
                            << QStringLiteral(
                                   "The lesson cannot start because these files are missing:");
    }
    void missingFilesMessage()
    {
        QFETCH(tk::Language, language);
        QFETCH(QString, begins);
        const InLanguage in(language);
        // Neither folder exists, so the result does not depend on what is installed. The opening
        // sentence changes with the language, while the font path and the install command are
        // expected unchanged.
        const QString text = tk::MissingRunTimeFiles(QStringLiteral("/nonexistent/fonts"),
                                                     QStringLiteral("/nonexistent/qt"));
        QVERIFY2(text.startsWith(begins), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("/nonexistent/fonts/LiberationSans-Regular.ttf")));
        QVERIFY(
            text.contains(QStringLiteral("apt install fonts-liberation2 qt6-translations-l10n")));
    }
};

// Written out instead of using QTEST_MAIN, so that tk::InitApplication runs after the application
// is made and before the first test.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    TestPictureWords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture_words.moc"

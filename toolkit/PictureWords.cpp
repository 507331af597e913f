#include "PictureWords.h"

#include "Application.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

namespace tk {

namespace {

// Measured at a large size and scaled, so that hinting at a picture's small sizes does not
// decide the fit.
constexpr int kMeasurePx = 100;
// A translation that must be made smaller is made this much smaller again, so that rounding in
// the renderer never takes it past its room.
constexpr double kFitMargin = 0.98;

bool IsWordsElement(QStringView name)
{
    return name == u"text" || name == u"tspan";
}

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    qint64 tagBegin = 0, tagEnd = 0; // the start tag in the source's characters
    QTransform transform;            // to the picture's units, the element's own included
};

std::optional<QString> Inherited(const std::vector<Element>& stack, QLatin1String name)
{
    for (auto e = stack.rbegin(); e != stack.rend(); ++e)
        if (e->attributes.hasAttribute(name))
            return e->attributes.value(name).toString();
    return std::nullopt;
}

double Number(const QString& text, double otherwise)
{
    // "12", "12px", "3 4 5" (a list of positions: the first one)
    static const QRegularExpression number(
        QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)"));
    const auto m = number.match(text);
    bool ok = false;
    const double v = m.hasMatch() ? m.captured(1).toDouble(&ok) : 0;
    return ok ? v : otherwise;
}

// The transforms the pictures use: translate, scale and matrix (anything else counts as none).
QTransform ParseTransform(const QString& text)
{
    QTransform t;
    // Most elements have none of them: no expression to compile and run for those.
    if (!text.contains(QLatin1String("translate")) && !text.contains(QLatin1String("scale")) &&
        !text.contains(QLatin1String("matrix")))
        return t;
    static const QRegularExpression step(
        QStringLiteral("(translate|scale|matrix)\\s*\\(([^)]*)\\)"));
    for (auto it = step.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QList<double> v;
        for (const QString& part :
             m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            v.append(part.toDouble());
        QTransform s;
        if (m.captured(1) == u"translate" && !v.isEmpty())
            s.translate(v[0], v.size() > 1 ? v[1] : 0);
        else if (m.captured(1) == u"scale" && !v.isEmpty())
            s.scale(v[0], v.size() > 1 ? v[1] : v[0]);
        else if (m.captured(1) == u"matrix" && v.size() == 6)
            s = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        t = s * t;
    }
    return t;
}

// The font a run of words is drawn in, at kMeasurePx, and the size the picture gives it.
struct RunFont {
    QFont font;
    double size = 12;
};

RunFont FontOf(const std::vector<Element>& stack)
{
    RunFont f;
    f.size = Number(Inherited(stack, QLatin1String("font-size")).value_or(QString()), 12);
    QString family = Inherited(stack, QLatin1String("font-family")).value_or(kSansFace);
    family = family.section(QLatin1Char(','), 0, 0).trimmed();
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    const QString weight = Inherited(stack, QLatin1String("font-weight")).value_or(QString());
    const bool bold = weight == u"bold" || weight == u"bolder" || Number(weight, 400) >= 600;
    const QString style = Inherited(stack, QLatin1String("font-style")).value_or(QString());
    const bool italic = style == u"italic" || style == u"oblique";
    f.font = PixelFont(family, kMeasurePx, (bold ? Bold : Plain) | (italic ? Italic : Plain));
    const double spacing =
        Number(Inherited(stack, QLatin1String("letter-spacing")).value_or(QString()), 0);
    if (spacing != 0)
        f.font.setLetterSpacing(QFont::AbsoluteSpacing, spacing * kMeasurePx / f.size);
    return f;
}

// The box of `words` in `font` at `size`, placed at (x, y) by its anchor.
QRectF WordsBox(const QString& words, const RunFont& f, double size, double x, double y,
                QStringView anchor)
{
    const QFontMetricsF m(f.font);
    const double k = size / kMeasurePx;
    const double w = m.horizontalAdvance(words) * k;
    const double left = anchor == u"middle" ? x - w / 2 : anchor == u"end" ? x - w : x;
    return {left, y - m.ascent() * k, w, (m.ascent() + m.descent()) * k};
}

// Where the run's words may stand: the Polish words' own width, or the element's declared room.
QRectF RoomBox(const QRectF& polish, double room, QStringView anchor)
{
    if (room <= polish.width())
        return polish;
    const double x = anchor == u"middle" ? polish.center().x() - room / 2
                     : anchor == u"end"  ? polish.right() - room
                                         : polish.left();
    return {x, polish.top(), room, polish.height()};
}

struct Run {
    PictureWord word;
    qint64 begin = 0, end = 0;       // the words' characters in the source
    qint64 tagBegin = 0, tagEnd = 0; // the start tag of the element that holds them
    bool ownSize = false;            // whether that tag names its font-size itself
    int outline = -1;                // the outlined text element it is drawn in, if any
    RunFont font;
    double x = 0, y = 0;
    QString anchor;
};

// A <text data-words="outline"> element, drawn as the outlines of its letters: the renderer
// then gives it whatever a path may have (gradients, strokes, letter spacing) exactly.
struct Outline {
    qint64 begin = 0, end = 0; // the whole element
    QXmlStreamAttributes attributes;
};

struct Parsed {
    std::vector<Run> runs;
    std::vector<Outline> outlines;
};

bool IsOutlined(const Element& e)
{
    return e.name == u"text" && e.attributes.value(QLatin1String("data-words")) == u"outline";
}

Parsed Parse(const QString& source, const WordTranslator& translate)
{
    Parsed parsed;
    std::vector<Run>& runs = parsed.runs;
    std::vector<Element> stack;
    int outlineOpen = -1;
    QXmlStreamReader reader(source);
    qint64 before = 0;
    // A run of words may come in several character tokens (an entity splits them): one run.
    std::optional<Run> open;
    QString openText;
    const auto close = [&] {
        if (!open)
            return;
        Run run = *open;
        open.reset();
        const QString words = openText.simplified();
        if (words.isEmpty())
            return;
        const RunFont f = FontOf(stack);
        const QString anchor =
            Inherited(stack, QLatin1String("text-anchor")).value_or(QStringLiteral("start"));
        // The position is the innermost element's that has one (a tspan may have none).
        double x = 0, y = 0;
        for (auto e = stack.rbegin(); e != stack.rend(); ++e)
            if (e->attributes.hasAttribute(QLatin1String("x")) ||
                e->attributes.hasAttribute(QLatin1String("y"))) {
                x = Number(e->attributes.value(QLatin1String("x")).toString(), 0);
                y = Number(e->attributes.value(QLatin1String("y")).toString(), 0);
                break;
            }
        PictureWord& w = run.word;
        w.words = words;
        w.translatable = NeedsTranslation(words);
        w.shown = w.translatable && translate ? translate(words) : words;
        if (w.shown.isEmpty())
            w.shown = words;
        w.fontSize = w.shownSize = f.size;
        const QTransform& t = stack.back().transform;
        const QRectF polish = WordsBox(words, f, f.size, x, y, anchor);
        w.room =
            std::max(polish.width(),
                     Number(Inherited(stack, QLatin1String("data-room")).value_or(QString()), 0));
        QRectF shown = WordsBox(w.shown, f, f.size, x, y, anchor);
        if (shown.width() > w.room) {
            w.shownSize = f.size * w.room / shown.width() * kFitMargin;
            shown = WordsBox(w.shown, f, w.shownSize, x, y, anchor);
        }
        w.box = t.mapRect(polish);
        w.roomBox = t.mapRect(RoomBox(polish, w.room, anchor));
        w.shownBox = t.mapRect(shown);
        run.outline = outlineOpen;
        run.font = f;
        run.x = shown.left();
        run.y = y;
        run.anchor = anchor;
        runs.push_back(run);
    };
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The reader has looked at the '<' that ends a run of characters.
        qint64 after = reader.characterOffset();
        if (token == QXmlStreamReader::Characters && after > 0 &&
            source.at(after - 1) == QLatin1Char('<'))
            --after;
        if (token == QXmlStreamReader::Characters && !stack.empty() &&
            IsWordsElement(stack.back().name)) {
            if (!open) {
                open = Run{};
                open->begin = before;
                open->tagBegin = stack.back().tagBegin;
                open->tagEnd = stack.back().tagEnd;
                open->ownSize = stack.back().attributes.hasAttribute(QLatin1String("font-size"));
                openText.clear();
            }
            open->end = after;
            openText += reader.text();
        } else if (token != QXmlStreamReader::EntityReference) {
            close();
        }
        if (token == QXmlStreamReader::StartElement) {
            Element e;
            e.name = reader.name().toString();
            e.attributes = reader.attributes();
            // No '<' inside a tag: its own is the last one before its end.
            e.tagBegin = source.lastIndexOf(QLatin1Char('<'), after - 1);
            e.tagEnd = after;
            const QTransform parent = stack.empty() ? QTransform() : stack.back().transform;
            e.transform =
                ParseTransform(e.attributes.value(QLatin1String("transform")).toString()) * parent;
            if (IsOutlined(e)) {
                outlineOpen = int(parsed.outlines.size());
                parsed.outlines.push_back({e.tagBegin, after, e.attributes});
            }
            stack.push_back(std::move(e));
        } else if (token == QXmlStreamReader::EndElement && !stack.empty()) {
            if (IsOutlined(stack.back())) {
                parsed.outlines[outlineOpen].end = after;
                outlineOpen = -1;
            }
            stack.pop_back();
        }
        before = after;
    }
    if (reader.hasError())
        qWarning("Picture words: the source cannot be read: %s",
                 qUtf8Printable(reader.errorString()));
    return parsed;
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString Coordinate(double v)
{
    return QString::number(v, 'f', 2);
}

// The outlines of a run's words, where the text would have stood, as SVG path data.
QString OutlineData(const Run& run)
{
    QPainterPath letters;
    letters.addText(0, 0, run.font.font, run.word.shown);
    const double k = run.word.shownSize / kMeasurePx;
    const QPainterPath path = QTransform(k, 0, 0, k, run.x, run.y).map(letters);
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement)
            d += QLatin1Char('M');
        else if (e.type == QPainterPath::LineToElement)
            d += QLatin1Char('L');
        else if (e.type == QPainterPath::CurveToElement)
            d += QLatin1Char('C');
        else
            d += QLatin1Char(' ');
        d += Coordinate(e.x) + QLatin1Char(',') + Coordinate(e.y);
    }
    return d;
}

QString OutlineElement(const Outline& o, const Run& run)
{
    static const QStringList dropped = {QStringLiteral("x"),
                                        QStringLiteral("y"),
                                        QStringLiteral("dx"),
                                        QStringLiteral("dy"),
                                        QStringLiteral("font-family"),
                                        QStringLiteral("font-size"),
                                        QStringLiteral("font-weight"),
                                        QStringLiteral("font-style"),
                                        QStringLiteral("letter-spacing"),
                                        QStringLiteral("text-anchor"),
                                        QStringLiteral("textLength"),
                                        QStringLiteral("lengthAdjust"),
                                        QStringLiteral("data-words"),
                                        QStringLiteral("data-room")};
    QString path = QStringLiteral("<path");
    for (const QXmlStreamAttribute& a : o.attributes)
        if (!dropped.contains(a.qualifiedName().toString()))
            path += QLatin1Char(' ') + a.qualifiedName().toString() + QStringLiteral("=\"") +
                    Escaped(a.value().toString()) + QLatin1Char('"');
    return path + QStringLiteral(" d=\"") + OutlineData(run) + QStringLiteral("\"/>");
}

} // namespace

bool NeedsTranslation(const QString& words)
{
    int letters = 0;
    QChar before;
    for (const QChar c : words) {
        letters = c.isLetter() ? letters + 1 : 0;
        if (letters >= 2 || (c.isLetter() && before.isDigit()))
            return true;
        if (c != QLatin1Char(' '))
            before = c;
    }
    return false;
}

std::vector<PictureWord> PictureWords(const QByteArray& svg, const WordTranslator& translate)
{
    std::vector<PictureWord> words;
    for (Run& run : Parse(QString::fromUtf8(svg), translate).runs)
        words.push_back(std::move(run.word));
    return words;
}

QByteArray TranslatedSvg(const QByteArray& svg, const WordTranslator& translate)
{
    QString source = QString::fromUtf8(svg);
    // Not worth parsing: no words to translate, none to outline.
    if (!translate && !source.contains(QLatin1String("data-words")))
        return svg;
    const Parsed parsed = Parse(source, translate);
    struct Edit {
        qint64 begin, end;
        QString text;
    };
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < parsed.outlines.size(); ++i)
        for (const Run& run : parsed.runs)
            if (run.outline == int(i)) { // an outlined element draws its first run of words
                edits.push_back({parsed.outlines[i].begin, parsed.outlines[i].end,
                                 OutlineElement(parsed.outlines[i], run)});
                break;
            }
    for (const Run& r : parsed.runs) {
        if (r.outline >= 0 || r.word.shown == r.word.words)
            continue;
        edits.push_back({r.begin, r.end, Escaped(r.word.shown)});
        if (r.word.shownSize == r.word.fontSize)
            continue;
        const QString size = QString::number(r.word.shownSize, 'g', 6);
        QString tag = source.mid(r.tagBegin, r.tagEnd - r.tagBegin);
        if (r.ownSize) {
            static const QRegularExpression own(
                QStringLiteral("(\\sfont-size\\s*=\\s*)([\"'])[^\"']*\\2"));
            tag.replace(own, QStringLiteral("\\1\\2") + size + QStringLiteral("\\2"));
        } else {
            tag.insert(tag.lastIndexOf(QLatin1Char('>')),
                       QStringLiteral(" font-size=\"") + size + QLatin1Char('"'));
        }
        const bool sameTag = std::any_of(edits.begin(), edits.end(), [&](const Edit& e) {
            return e.begin == r.tagBegin && e.end == r.tagEnd;
        });
        if (!sameTag)
            edits.push_back({r.tagBegin, r.tagEnd, tag});
    }
    if (edits.empty())
        return svg;
    // From the end, so that the places of the edits before stay where they were.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    for (const Edit& e : edits)
        source.replace(e.begin, e.end - e.begin, e.text);
    return source.toUtf8();
}

QString TranslatePictureWords(const QString& words)
{
    return QCoreApplication::translate(kPictureContext, words.toUtf8().constData());
}

} // namespace tk

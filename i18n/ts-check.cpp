// Checks the translation files: ts-check --lupdate PATH --i18n DIR --sources DIR
//   --areas "shell quiz ..." --languages "uk en" [--pending "band ..."]
// Fails (exit status 1, each fault on standard error) when a file has an unfinished or obsolete
// entry, when an area's sources mark a text its file lacks or its file keeps a text the
// sources no longer have, or when an area marks texts and has no file for a language (unless
// the area is pending: its files are on their way from elsewhere, and only noted as missing;
// once there, they are checked like any other), and when one Polish text (without a comment
// telling its uses apart) is translated two ways in one language: what the screen shows and
// what the screen reader says of it must be the same words.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

struct Entry {
    QString context, source, comment, translation;
    bool unfinished = false, obsolete = false;
    // The separator U+001F is not allowed in XML 1.0 text, so the joined parts cannot run into
    // each other: context "ab" with source "c" and context "a" with source "bc" give different
    // keys.
    QString Key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
};

// The messages of a .ts file; false when it cannot be read.
bool Read(const QString& path, QList<Entry>& entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                entry = Entry{context, {}, {}, {}, false, false};
            } else if (inMessage && name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                entry.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                entry.unfinished = type == QLatin1String("unfinished");
                entry.obsolete =
                    type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                const QString text =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                entry.translation = text;
                if (text.isEmpty())
                    entry.unfinished = true;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            entries.append(entry);
        }
    }
    return !xml.hasError();
}

QString Quoted(const Entry& e)
{
    return e.context + QStringLiteral(": \"") + e.source + QLatin1Char('"');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString lupdate, i18n, sources;
    QStringList areas, languages, pending;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& option = args[i];
        const QString& value = args[i + 1];
        if (option == QLatin1String("--lupdate"))
            lupdate = value;
        else if (option == QLatin1String("--i18n"))
            i18n = value;
        else if (option == QLatin1String("--sources"))
            sources = value;
        else if (option == QLatin1String("--areas"))
            areas = value.split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
        else if (option == QLatin1String("--pending"))
            pending = value.split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
        else if (option == QLatin1String("--languages"))
            languages = value.split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
    }
    QTextStream err(stderr);
    if (lupdate.isEmpty() || i18n.isEmpty() || languages.isEmpty()) {
        err << "usage: ts-check --lupdate PATH --i18n DIR --sources DIR --areas LIST "
               "--languages LIST\n";
        return 2;
    }
    int faults = 0;
    auto fault = [&](const QString& line) {
        err << line << '\n';
        ++faults;
    };

    // Every file of every language: nothing unfinished, nothing obsolete.
    QHash<QString, QList<Entry>> files;
    for (const QString& lang : languages) {
        const QStringList names = QDir(i18n).entryList(
            {QStringLiteral("*_") + lang + QStringLiteral(".ts")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            QList<Entry> entries;
            if (!Read(QDir(i18n).filePath(name), entries)) {
                fault(name + QStringLiteral(": cannot be read as a translation file"));
                continue;
            }
            for (const Entry& e : entries) {
                if (e.obsolete)
                    fault(name + QStringLiteral(": obsolete (no longer in the sources): ") +
                          Quoted(e));
                else if (e.unfinished)
                    fault(name + QStringLiteral(": unfinished: ") + Quoted(e));
            }
            files.insert(name, entries);
        }
    }

    // One text, one translation in each language, across the areas.
    for (const QString& lang : languages) {
        QHash<QString, const Entry*> first;
        QHash<QString, QString> firstFile;
        for (auto f = files.cbegin(); f != files.cend(); ++f) {
            if (!f.key().endsWith(QLatin1Char('_') + lang + QStringLiteral(".ts")))
                continue;
            for (const Entry& e : f.value()) {
                if (e.obsolete || e.unfinished || !e.comment.isEmpty())
                    continue;
                const Entry* seen = first.value(e.source);
                if (!seen) {
                    first.insert(e.source, &e);
                    firstFile.insert(e.source, f.key());
                } else if (seen->translation != e.translation) {
                    fault(QStringLiteral("%1 and %2: \"%3\" translated two ways: \"%4\" (%5), "
                                         "\"%6\" (%7)")
                              .arg(firstFile.value(e.source), f.key(), e.source, seen->translation,
                                   seen->context, e.translation, e.context));
                }
            }
        }
    }

    // Every area's marked texts, as lupdate finds them now, against its files.
    QTemporaryDir scratch;
    for (const QString& area : areas) {
        const QString folder = QDir(sources).filePath(area);
        if (!QDir(folder).exists())
            continue;
        const QString fresh = scratch.filePath(area + QStringLiteral(".ts"));
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"),
                            QStringLiteral("none"), folder, QStringLiteral("-ts"), fresh});
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit ||
            run.exitCode() != 0) {
            fault(QStringLiteral("lupdate failed over ") + folder);
            continue;
        }
        QList<Entry> marked;
        if (!Read(fresh, marked)) {
            if (QFile::exists(fresh))
                fault(QStringLiteral("cannot read what lupdate found in ") + folder);
            continue;
        }
        QSet<QString> keys;
        for (const Entry& e : marked)
            keys.insert(e.Key());
        for (const QString& lang : languages) {
            const QString name = area + QLatin1Char('_') + lang + QStringLiteral(".ts");
            if (!files.contains(name)) {
                if (!marked.isEmpty() && pending.contains(area))
                    QTextStream(stdout) << name << ": not here yet (pending), while " << area
                                        << "/ marks " << marked.size() << " texts\n";
                else if (!marked.isEmpty())
                    fault(QStringLiteral("%1: missing, while %2/ marks %3 texts")
                              .arg(name, area)
                              .arg(marked.size()));
                continue;
            }
            QSet<QString> have;
            for (const Entry& e : files[name]) {
                have.insert(e.Key());
                if (!keys.contains(e.Key()) && !e.obsolete)
                    fault(name + QStringLiteral(": no longer in the sources: ") + Quoted(e));
            }
            for (const Entry& e : marked)
                if (!have.contains(e.Key()))
                    fault(name + QStringLiteral(": missing a marked text: ") + Quoted(e));
        }
    }
    if (faults > 0) {
        err << faults
            << " fault(s); `make translations-update` brings the files up to date with "
               "the sources, then translate what it marks unfinished\n";
        return 1;
    }
    return 0;
}

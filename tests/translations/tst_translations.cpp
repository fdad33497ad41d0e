// The catalogues keep up with the code, in every language of i18n/languages.txt but the game's
// own: lupdate, run over each catalogue's files as scripts/translations.sh runs it, finds no text
// without a finished translation, and each translation has the placeholders of its Finnish wording.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts catalogue: its context's name, the Finnish source, the translation and the
// translation's type attribute, which is empty when it is finished.
struct Message
{
    QString context, source, translation, type;
};

// Walks the XML start elements in order and collects one Message per translation element. `error`
// must point to a string, and it is set only on failure.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages, so each message read after it takes this
        // context.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A new message starts with empty fields, so nothing carries over from the one before.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            // A message is listed once its translation is read, so one without a translation
            // element is left out.
            out << m;
        }
    }
    // On a parse error the messages read up to that point are still returned.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

// The files a line of i18n/catalogues.txt names: folders searched for .cpp and .h, "-file" left out.
QStringList filesOf(const QString &root, const QStringList &paths)
{
    // Left-out files are removed only after every path is expanded, so "-a/x.cpp" drops that file
    // even when a folder listed after it brings it in.
    QStringList keep, drop;
    for (const QString &p : paths) {
        if (p.startsWith(QLatin1Char('-'))) {
            drop << p.mid(1);
        } else if (QFileInfo(root + QLatin1Char('/') + p).isDir()) {
            QDirIterator it(root + QLatin1Char('/') + p, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                keep << QDir(root).relativeFilePath(it.next());
        } else {
            keep << p;
        }
    }
    keep.sort();
    for (const QString &d : drop)
        keep.removeAll(d);
    return keep;
}

// The codes of i18n/languages.txt that have catalogues: all but the first, the game's own.
QStringList translatedLanguages(const QString &root)
{
    QFile list(root + QStringLiteral("/i18n/languages.txt"));
    QStringList codes;
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return codes;
    // A line counts when it starts with a 2 or 3 letter lowercase code followed by more text: "en
    // English" gives en, while a bare "en" gives nothing.
    static const QRegularExpression line(QStringLiteral("^([a-z]{2,3})\\s+\\S"));
    while (!list.atEnd()) {
        if (const auto m = line.match(QString::fromUtf8(list.readLine()).trimmed()); m.hasMatch())
            codes << m.captured(1);
    }
    if (!codes.isEmpty())
        codes.removeFirst();
    return codes;
}

QSet<QString> placeholders(const QString &text)
{
    // Only %1 to %9 are matched, so "%10" counts as %1. Comparing sets means the order and any
    // repeats do not matter: "%2 ja %1" matches "%1 and %2".
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    QSet<QString> out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    // Each table line "name: path path -path" gives one row per translated language. For example,
    // name hub with code en gives the row hub_en, the file hub_en.ts and the line's files.
    void complete_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        const QString source = QStringLiteral(KUHAMO_SOURCE_DIR);
        const QStringList languages = translatedLanguages(source);
        QVERIFY(!languages.isEmpty());
        QFile table(source + QStringLiteral("/i18n/catalogues.txt"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QString name = line.section(QLatin1Char(':'), 0, 0);
            const QStringList paths = line.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &code : languages) {
                const QString catalogue = name + QLatin1Char('_') + code;
                QTest::newRow(qPrintable(catalogue)) << catalogue + QStringLiteral(".ts") << code << filesOf(source, paths);
                ++rows;
            }
        }
        // Without this, an empty table would pass with no rows to check.
        QVERIFY(rows > 0);
    }

    void complete()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        const QString source = QStringLiteral(KUHAMO_SOURCE_DIR);
        // lupdate rewrites the catalogue it is given, so it runs on a copy and the source tree
        // stays as it was.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(catalogue);
        QVERIFY(QFile::copy(source + QStringLiteral("/i18n/") + catalogue, copy));
        // The copy may keep a read-only mode from the source, and lupdate must be able to write
        // it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        lupdate.setWorkingDirectory(source);
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // With -no-obsolete, messages the code no longer has are dropped, so only current texts
        // are judged.
        const QStringList options{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral("-no-obsolete"), QStringLiteral("-no-ui-lines"),
                                  QStringLiteral("-source-language"), QStringLiteral("fi_FI"),
                                  QStringLiteral("-target-language"), language};
        lupdate.start(QStringLiteral(KUHAMO_LUPDATE), options + files + QStringList{QStringLiteral("-ts"), copy});
        // -1 waits with no time limit.
        QVERIFY2(lupdate.waitForFinished(-1), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QString error;
        const QList<Message> messages = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList missing, mismatched;
        for (const Message &m : messages) {
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
                continue;
            // An unfinished or blank translation counts as missing. Placeholders are compared only
            // for finished ones.
            if (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty())
                missing << m.context + QStringLiteral(": ") + m.source;
            else if (placeholders(m.source) != placeholders(m.translation))
                mismatched << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" → ") + m.translation;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\nWithout a finished translation "
                                                              "(run scripts/translations.sh and fill them in):\n")
                                               + missing.join(QLatin1Char('\n'))));
        QVERIFY2(mismatched.isEmpty(), qPrintable(QStringLiteral("\nPlaceholders differ:\n")
                                                  + mismatched.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"

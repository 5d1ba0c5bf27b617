// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files as they ship: each brought up to date with the program's texts by
// lupdate, as a translator would, must have nothing left to do, and keep every placeholder of
// its source texts.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message element of a .ts file, with the name of the context it stands in copied into it.
struct Message
{
    QString context;
    QString source;
    QString type;          // of the translation: "", "unfinished", "vanished", "obsolete"
    // Stays empty if the message has no translation element, which is not the same as one form
    // with empty text.
    QStringList forms;     // the translation, or each plural form
    bool isNumerus = false;
};

// Writes to error only on failure, so the caller passes an empty string and tests it afterwards. A
// parse error still returns the messages read before it: an incomplete list must not be taken for
// the whole file.
QList<Message> readMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The context's name comes before its messages, so it is kept here and holds for each
        // message until the next name.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message;
            message.context = context;
            message.isNumerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            // Stops at the end of the message. Each branch must consume its child element whole,
            // or the loop would go down into it and end too early.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    message.type = xml.attributes().value(QStringLiteral("type")).toString();
                    if (message.isNumerus) {
                        while (xml.readNextStartElement())
                            message.forms << xml.readElementText();
                    } else {
                        message.forms << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// %1 to %99, %n and %Ln, in the order they stand, as a sorted list.
QStringList placeholders(const QString &text)
{
    // Takes two digits where it can, so %12 is one placeholder and not %1 followed by a 2.
    static const QRegularExpression placeholder(QStringLiteral("%(L?n|[1-9][0-9]?)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured(0);
    // A translation may change the word order: "%2 of %1" and "%1: %2" both give %1, %2. Repeats
    // are kept, so using %1 twice differs from using it once.
    found.sort();
    return found;
}

} // namespace

class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingLeftToTranslate_data();
    void nothingLeftToTranslate();
};

void TranslationFilesTest::nothingLeftToTranslate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isPluralOnly");
    const QString folder = QStringLiteral(TOBRELO_TRANSLATIONS_DIR);
    QTest::newRow("en") << folder + "/tobrelo_en.ts" << true;
    for (const QString &language : QStringLiteral(TOBRELO_LANGUAGES).split(u'|'))
        QTest::newRow(qPrintable(language)) << folder + "/tobrelo_" + language + ".ts" << false;
}

void TranslationFilesTest::nothingLeftToTranslate()
{
    QFETCH(QString, file);
    QFETCH(bool, isPluralOnly);

    // lupdate brings a copy up to date with the sources: a text new in the code comes out
    // unfinished, a text gone from it vanished.
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("copy.ts"));
    QVERIFY(QFile::copy(file, copy));
    // The copy takes over the permissions of the original, which may be read-only, and lupdate has
    // to write to it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments = {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent")};
    if (isPluralOnly)
        arguments << QStringLiteral("-pluralonly");
    for (const QString &source : QStringLiteral(TOBRELO_PROGRAM_SOURCES).split(u'|'))
        arguments << source;
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TOBRELO_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000) && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QString error;
    const QList<Message> messages = readMessages(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With no messages the loop below would find no problems and the test would pass without
    // checking anything.
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const Message &message : messages) {
        // Both texts go in through one arg() call, so a %1 or %2 inside the source text is left as
        // it stands. Chained calls would replace it.
        const QString where = QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
        if (!message.type.isEmpty()) {
            problems << QStringLiteral("%1 is %2").arg(where, message.type);
            continue;
        }
        // Each plural form is held to the full list: for a source with %n, a singular form that
        // spells out "one" is reported too.
        const QStringList expected = placeholders(message.source);
        for (const QString &form : message.forms) {
            if (form.trimmed().isEmpty())
                problems << where + QStringLiteral(" has an empty translation");
            else if (placeholders(form) != expected)
                problems << QStringLiteral("%1: \"%2\" says %3, its source %4")
                                .arg(where, form, placeholders(form).join(u' '), expected.join(u' '));
        }
        // The loop above does not run for a message without forms, so this case needs its own
        // check.
        if (message.forms.isEmpty())
            problems << where + QStringLiteral(" has no translation");
    }
    // Problems are gathered first, so one run reports them all, one to a line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translationfiles.moc"

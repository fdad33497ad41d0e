#pragma once
// The language tests' shared tools: every text a player reads or hears on the shown windows, and
// whether a text belongs to a language, judged by the catalogues (i18n/*_<code>.ts) rather than
// by its letters: Swedish has the letters of Finnish.
#include "common/Languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>

namespace Speech {

inline QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

struct Shown
{
    QString where; // "QLabel nimi (text)"
    QString text;
};

// Every text a player reads or hears on the shown windows: titles, captions, labels, list rows,
// tooltips, the help and what a screen reader is told.
inline QList<Shown> shownTexts()
{
    QList<Shown> out;
    auto add = [&out](const QWidget *w, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.append({QStringLiteral("%1 %2 (%3)").arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                                          QLatin1String(what)),
                        plain(text)});
    };
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : widgets) {
            if (!w->isVisibleTo(top) && w != top)
                continue;
            if (w == top)
                add(w, "title", w->windowTitle());
            add(w, "tooltip", w->toolTip());
            add(w, "accessible name", w->accessibleName());
            add(w, "accessible description", w->accessibleDescription());
            if (auto *l = qobject_cast<QLabel *>(w))
                add(w, "text", l->text());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                add(w, "text", b->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                add(w, "title", g->title());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                add(w, "placeholder", e->placeholderText());
            if (auto *t = qobject_cast<QTextBrowser *>(w))
                add(w, "text", t->toPlainText());
            if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    add(w, "row", list->item(i)->text());
            if (auto *c = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < c->count(); ++i)
                    add(w, "item", c->itemText(i));
        }
    }
    return out;
}

// One language's catalogues of the game (asetukset's left out): each Finnish wording and its
// translation, and what tells a text of the game's own language from one of this language.
class Catalogue
{
public:
    // `i18n` is the catalogues' folder.
    Catalogue(const QString &i18n, const QString &code)
        : m_code(code)
    {
        QDir dir(i18n);
        for (const QString &name : dir.entryList({QStringLiteral("*_%1.ts").arg(code)})) {
            if (name.startsWith(QLatin1String("asetukset")))
                continue;
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            QString source;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                    const QString translation = xml.readElementText();
                    m_unfinished += unfinished || translation.isEmpty();
                    m_translation.insert(source, translation);
                }
            }
        }
        // The letters common in the game's own wordings that this language's hardly use (ä and ö
        // in English, where only a name now and then has one; none in Swedish).
        QHash<QChar, int> own, theirs;
        for (auto it = m_translation.cbegin(); it != m_translation.cend(); ++it) {
            if (it.key() != it.value())
                m_ownOnly << it.key();
            for (const QChar c : QSet<QChar>(it.key().cbegin(), it.key().cend()))
                ++own[c];
            for (const QChar c : QSet<QChar>(it.value().cbegin(), it.value().cend()))
                ++theirs[c];
        }
        const int all = int(m_translation.size());
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            if (it.key().isLetter() && it.key().unicode() > 0x7f && it.value() * 20 >= all && theirs.value(it.key()) * 100 < all)
                m_ownLetters << it.key();
        std::sort(m_ownOnly.begin(), m_ownOnly.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    bool isEmpty() const { return m_translation.isEmpty(); }
    // Wordings still without their translation: such a language cannot be looked at yet
    // (tst_translations lists them).
    int unfinished() const { return m_unfinished; }

    // The text (with people's names taken out) is, or holds, a wording of the game's own language
    // that this language words otherwise.
    bool ownLanguageIn(const QString &text, const QStringList &people) const
    {
        QString rest = text;
        for (const QString &n : people)
            rest.remove(n);
        for (const QChar c : std::as_const(rest))
            if (m_ownLetters.contains(c))
                return true;
        const QString trimmed = text.trimmed();
        if (m_translation.contains(trimmed) && m_translation.value(trimmed) != trimmed)
            return true;
        // Long wordings are told inside a longer text as well; short ones ("Kala") would be
        // found inside names and words of any language.
        for (const QString &w : m_ownOnly) {
            if (w.size() < 12)
                break;
            if (rest.contains(w))
                return true;
        }
        return false;
    }

private:
    QString m_code;
    QHash<QString, QString> m_translation;
    QStringList m_ownOnly; // wordings whose translation differs, longest first
    QSet<QChar> m_ownLetters;
    int m_unfinished = 0;
};

// The languages a per-language test looks at: every one of the list but the game's own.
inline QStringList translatedLanguages()
{
    QStringList out;
    for (const Languages::Entry &e : Languages::all())
        if (e.code != Languages::own())
            out << e.code;
    return out;
}

} // namespace Speech

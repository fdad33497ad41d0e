#pragma once
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

// A text the game shows: its Finnish wording, which is also the key of its translations, and the
// values that fill its %1, %2, … The rules decide which text is due and with which values; how it
// reads in the player's language is the views' business (common/ui/Language).
//
// Every wording is marked where it is written, so that the translators' tools find it:
//     Say(QT_TRANSLATE_NOOP("Kuhamo", "Sait %1 kg")).number(kilos)
// A plain QString converts to a Say too: a fixed wording marked the same way, stored before it is
// shown. A text built by joining pieces cannot be translated; give it placeholders instead.
class Say
{
public:
    Say() = default;
    Say(const char *finnish);    // NOLINT: a marked wording reads as a text
    Say(const QString &finnish); // NOLINT

    // The values, in the order of their placeholders.
    Say &own(const QString &text);  // the player's own words or a name: never translated
    Say &number(double value);      // a number: written the reader's way
    Say &text(const Say &inner);    // another wording of the game: translated too

    const QString &wording() const { return m_wording; }
    bool isEmpty() const { return m_wording.isEmpty(); }

    // The text in Finnish: the wording with its values, numbers with a decimal comma. What the
    // game has always shown, and what the tests read.
    QString finnish() const;

    struct Value
    {
        enum Kind { Own, Number, Text } kind = Own;
        QString own;
        double number = 0;
        QSharedPointer<const Say> inner;
        bool operator==(const Value &o) const;
    };
    const QList<Value> &values() const { return m_values; }

    // Fills the placeholders %1 … %9 of a wording from the given texts in one pass, so that a value
    // that itself holds "%2" is left as it is.
    static QString fill(const QString &wording, const QStringList &texts);

    bool operator==(const Say &o) const { return m_wording == o.m_wording && m_values == o.m_values; }
    bool operator!=(const Say &o) const { return !(*this == o); }

private:
    QString m_wording;
    QList<Value> m_values;
};

/*
 * Builds and renders Say values. Each builder call appends one Value to m_values in placeholder
 * order. finnish() turns each Value into text: own words as given, numbers through numberToText,
 * and inner Says by calling itself. fill then puts those texts into the wording.
 */
#include "common/Say.h"

#include "common/Numbers.h"

Say::Say(const char *finnish)
    : m_wording(QString::fromUtf8(finnish))
{
}

Say::Say(const QString &finnish)
    : m_wording(finnish)
{
}

Say &Say::own(const QString &text)
{
    Value v;
    v.kind = Value::Own;
    v.own = text;
    m_values.append(v);
    return *this;
}

Say &Say::number(double value)
{
    Value v;
    v.kind = Value::Number;
    v.number = value;
    m_values.append(v);
    return *this;
}

Say &Say::text(const Say &inner)
{
    Value v;
    v.kind = Value::Text;
    // The inner Say is copied into a new shared object; copying the Value later shares that copy.
    v.inner = QSharedPointer<const Say>::create(inner);
    m_values.append(v);
    return *this;
}

bool Say::Value::operator==(const Value &o) const
{
    if (kind != o.kind)
        return false;
    switch (kind) {
    case Own:
        return own == o.own;
    case Number:
        return number == o.number;
    case Text:
        // The contents are compared, not the pointers, so two separately built equal inner texts
        // are equal.
        return *inner == *o.inner;
    }
    return false;
}

QString Say::finnish() const
{
    QStringList texts;
    for (const Value &v : m_values) {
        switch (v.kind) {
        case Value::Own:
            texts << v.own;
            break;
        case Value::Number:
            texts << numberToText(v.number);
            break;
        case Value::Text:
            texts << v.inner->finnish();
            break;
        }
    }
    return fill(m_wording, texts);
}

QString Say::fill(const QString &wording, const QStringList &texts)
{
    // With no values, the wording comes back untouched, and a literal "%1" stays in it.
    if (texts.isEmpty())
        return wording;
    QString out;
    out.reserve(wording.size() + 16 * texts.size());
    for (qsizetype i = 0; i < wording.size(); ++i) {
        const QChar c = wording.at(i);
        if (c == QLatin1Char('%') && i + 1 < wording.size()) {
            const int n = wording.at(i + 1).digitValue();
            // Only one digit is read, so "%10" is the first text followed by "0". A "%0", a number
            // past the given texts, or a trailing "%" is copied as it stands. For example, "Sait
            // %1 kg" with ["2,5"] gives "Sait 2,5 kg".
            if (n >= 1 && n <= texts.size()) {
                out += texts.at(n - 1);
                // Skips the digit that has just been used.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

#include "common/Numbers.h"

#include <QLocale>
#include <cmath>

QString numberToText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // 15 significant digits drop the binary noise of sums such as 0.1 + 0.2.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // Very large or tiny values: write them out in full rather than in exponent form.
        const int digitsBeforePoint = std::max(0, int(std::floor(std::log10(std::fabs(value)))) + 1);
        text = QString::number(value, 'f', std::max(0, 15 - digitsBeforePoint));
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

double textToNumber(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    double value = t.isEmpty() ? 0.0 : QLocale::c().toDouble(t, &good);
    if (!good || !std::isfinite(value))
        value = 0.0, good = false;
    if (ok)
        *ok = good;
    return value;
}

double whole(double value)
{
    return std::floor(value);
}

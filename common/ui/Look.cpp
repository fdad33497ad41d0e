/*
 * Builds one Qt style sheet that gives every named button selector the wooden look in its normal,
 * hover, pressed and disabled states.
 */
#include "common/ui/Look.h"

namespace Look {

QString woodenButtons(const QStringList &selectors)
{
    // One rule per state, naming every selector in it ("QToolButton:hover, QPushButton:hover").
    const auto in = [&selectors](const QString &state) {
        QStringList names;
        for (const QString &selector : selectors)
            names << selector + state;
        return names.join(QStringLiteral(", "));
    };
    // The base rule sets colour, border, padding and gradient. The hover and pressed rules change
    // only the gradient, and the disabled rule only greys the text and border. With the default,
    // the first rule names "QPushButton" and the second "QPushButton:hover".
    return in(QString())
           + QStringLiteral(" {"
                            "  color: #3b2412; border: 2px solid #5a3a1c; border-radius: 6px; padding: 0px 2px;"
                            "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3d6, stop:0.5 #f0d9a8, stop:1 #d9b77a); }")
           + in(QStringLiteral(":hover"))
           + QStringLiteral(" { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe9, stop:0.5 #f8e6bd, stop:1 #e8c98c); }")
           + in(QStringLiteral(":pressed"))
           + QStringLiteral(" { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d9b77a, stop:1 #f0d9a8); }")
           + in(QStringLiteral(":disabled")) + QStringLiteral(" { color: #9a8a70; border-color: #a89070; }");
}

} // namespace Look

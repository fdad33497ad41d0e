#include "common/ui/Look.h"

namespace Look {

QString woodenButtons(const QString &selector)
{
    return QStringLiteral(
               "%1 {"
               "  color: #3b2412; border: 2px solid #5a3a1c; border-radius: 6px; padding: 0px 2px;"
               "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3d6, stop:0.5 #f0d9a8, stop:1 #d9b77a); }"
               "%1:hover {"
               "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe9, stop:0.5 #f8e6bd, stop:1 #e8c98c); }"
               "%1:pressed {"
               "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d9b77a, stop:1 #f0d9a8); }"
               "%1:disabled { color: #9a8a70; border-color: #a89070; }")
        .arg(selector);
}

} // namespace Look

#include "common/ui/Zoom.h"

#include "common/ui/Comfort.h"
#include "common/ui/View.h"

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {
const QString kKey = QStringLiteral("view/scale");

double within(double scale, QSize hubTwips, QSize available)
{
    const double largest = std::max(View::fittingScale(hubTwips, available), View::largestScale(hubTwips, available));
    // Twentieths, as the fitting scale: repeated steps never drift.
    return std::clamp(std::round(scale * 20) / 20, View::kSmallestScale, largest);
}

double keep(double scale)
{
    Comfort::setValue(kKey, scale);
    return scale;
}
} // namespace

double startScale(QSize hubTwips, QSize available)
{
    bool ok = false;
    const double kept = Comfort::value(kKey).toDouble(&ok);
    if (ok && std::isfinite(kept) && kept > 0)
        return within(kept, hubTwips, available);
    return View::fittingScale(hubTwips, available);
}

double larger(double scale, QSize hubTwips, QSize available)
{
    return keep(within(scale + kStep, hubTwips, available));
}

double smaller(double scale, QSize hubTwips, QSize available)
{
    return keep(within(scale - kStep, hubTwips, available));
}

double fitting(QSize hubTwips, QSize available)
{
    Comfort::remove(kKey);
    return View::fittingScale(hubTwips, available);
}

} // namespace Zoom

#include "common/ui/Zoom.h"

#include "common/ui/Comfort.h"
#include "common/ui/View.h"

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {

double within(double scale, QSize hubTwips, QSize available)
{
    const double largest = std::max(View::fittingScale(hubTwips, available), View::largestScale(hubTwips, available));
    // Twentieths, as the fitting scale: repeated steps never drift.
    return std::clamp(std::round(scale * 20) / 20, View::kSmallestScale, largest);
}

double keep(double scale, const QString &key)
{
    Comfort::setValue(key, scale);
    return scale;
}
} // namespace

double startScale(QSize hubTwips, QSize available, const QString &key)
{
    bool ok = false;
    const double kept = Comfort::value(key).toDouble(&ok);
    if (ok && std::isfinite(kept) && kept > 0)
        return within(kept, hubTwips, available);
    return View::fittingScale(hubTwips, available);
}

double larger(double scale, QSize hubTwips, QSize available, const QString &key)
{
    return keep(within(scale + kStep, hubTwips, available), key);
}

double smaller(double scale, QSize hubTwips, QSize available, const QString &key)
{
    return keep(within(scale - kStep, hubTwips, available), key);
}

double fitting(QSize hubTwips, QSize available, const QString &key)
{
    Comfort::remove(key);
    return View::fittingScale(hubTwips, available);
}

} // namespace Zoom

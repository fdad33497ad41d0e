#include "common/ui/Zoom.h"

#include "common/ui/Comfort.h"
#include "common/ui/View.h"

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {
// No screen needs more: past it the kept value is not one the game wrote.
constexpr double kMostKept = 8;

double within(double scale, QSize hubTwips, QSize available)
{
    const double largest = std::max(View::fittingScale(hubTwips, available), View::largestScale(hubTwips, available));
    // Twentieths, as the fitting scale: repeated steps never drift.
    return std::clamp(std::round(scale * 20) / 20, View::kSmallestScale, largest);
}

double keep(double scale, const QString &key)
{
    Comfort::setNumber(key, scale);
    return scale;
}
} // namespace

double startScale(QSize hubTwips, QSize available, const QString &key)
{
    const auto kept = Comfort::number(key);
    if (kept && *kept >= View::kSmallestScale && *kept <= kMostKept)
        return within(*kept, hubTwips, available);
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

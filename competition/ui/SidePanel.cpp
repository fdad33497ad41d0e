/*
 * Both constructors give PanelFrame the same twips rectangle and the panel colour, then colour()
 * puts the cream title on the band and sets the ink as the window text.
 */
#include "competition/ui/SidePanel.h"

namespace {
const QRect kTwips(3000, 600, 3495, 4695);
const QColor kTitle(0xff, 0xf3, 0xd6);
} // namespace

SidePanel::SidePanel(HubPanel which, const Colours &colours, QWidget *hub)
    : PanelFrame(which, QString(), colours.panel, kTwips, hub)
{
    colour(colours);
}

SidePanel::SidePanel(const Colours &colours, QWidget *hub)
    : PanelFrame(QString(), colours.panel, kTwips, hub)
{
    colour(colours);
}

void SidePanel::colour(const Colours &colours)
{
    setTitleColours(kTitle, colours.band);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colours.ink);
    setPalette(pal);
}

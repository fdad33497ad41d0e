#pragma once
#include "core/ui/PanelFrame.h"

// The frame the competition panels share at the hub's right-hand side: the same place and size,
// a cream title on a band of the panel's own colour, and the panel's ink for its texts.
class SidePanel : public PanelFrame
{
    Q_OBJECT

public:
    struct Colours
    {
        QColor panel; // the panel's background
        QColor band;  // behind the title
        QColor ink;   // the texts
    };

    // One of the hub's stacked panels.
    SidePanel(HubPanel which, const Colours &colours, QWidget *hub);
    // A panel of its own, shown by its own button over the hub's stack.
    SidePanel(const Colours &colours, QWidget *hub);

private:
    void colour(const Colours &colours);
};

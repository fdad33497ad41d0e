#pragma once
#include <QWidget>

class QLabel;

namespace TrollingParts {

// The depth gauge: the top `height` twips of the column (the water's depth at this place), its sandy
// bottom, and the marker whose Top is the lure's depth.
class Gauge : public QWidget
{
public:
    explicit Gauge(QWidget *parent);
    void set(int heightTwips, int depthTwips, bool marker);
    QWidget *marker() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *m_marker;
};

} // namespace TrollingParts

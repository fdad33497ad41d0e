#pragma once
#include <QWidget>

namespace TrollingParts {

// The power and tension bar: the red bar, and the green one inside it whose left edge is the value
// (smaller is more power or more tension).
class Bar : public QWidget
{
public:
    explicit Bar(QWidget *parent);
    void setValue(double twips);
    // The green bar's left edge inside the red one, pixels.
    int greenLeft() const { return m_left; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_left = 0;
};

} // namespace TrollingParts

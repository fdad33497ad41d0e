/*
 * Builds the hub's framed panels: a plain two-pixel box filled with its own colour and placed in
 * twips, and a centred title label across its top. Optional artwork is stretched beneath the box
 * line, and added buttons each run a stored action on click. Every frame starts hidden.
 */
#include "core/ui/PanelFrame.h"

#include "common/ui/View.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

PanelFrame::PanelFrame(HubPanel which, const QString &title, const QColor &colour, QRect twips,
                       QWidget *parent)
    : PanelFrame(title, colour, twips, parent)
{
    // Set after delegating, since a delegating constructor cannot also initialise members; the
    // frame-only constructor leaves it empty.
    m_which = which;
}

PanelFrame::PanelFrame(const QString &title, const QColor &colour, QRect twips, QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    // Without auto-fill the Window colour set below would not paint the frame's background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    View::place(this, twips.x(), twips.y(), twips.width(), twips.height());

    m_title = new QLabel(title, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(View::font(10, true));
    m_title->setAutoFillBackground(true);
    View::place(m_title, 0, 0, twips.width(), 375);
    setTitleColours(Qt::white, QColor(0x1c, 0x3f, 0x8c));
    hide();
}

void PanelFrame::setTitle(const QString &title)
{
    m_title->setText(title);
}

void PanelFrame::setTitleColours(const QColor &text, const QColor &background)
{
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, background);
    m_title->setPalette(pal);
}

void PanelFrame::setBackgroundArt(const QString &path)
{
    m_art = path;
    update();
}

void PanelFrame::paintEvent(QPaintEvent *event)
{
    if (!m_art.isEmpty()) {
        QPainter painter(this);
        // Drawn before QFrame::paintEvent so that the box line stays on top of the picture.
        painter.drawPixmap(rect(), View::art(m_art, size(), this));
    }
    QFrame::paintEvent(event);
}

QPushButton *PanelFrame::addButton(const QString &caption, QRect twips, std::function<void()> action)
{
    auto *button = new QPushButton(caption, this);
    button->setFont(View::font(8.25, true));
    View::place(button, twips.x(), twips.y(), twips.width(), twips.height());
    // The action is moved into the lambda; the connection ends with this frame.
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    return button;
}

#include "gear/ui/TackleBoxWindow.h"

#include "common/ui/View.h"
#include "hub/Game.h"

namespace {
constexpr int kSmallWidth = 2775;
constexpr int kWideWidth = 3615;
constexpr int kHeight = 1545;
} // namespace

TackleBoxWindow::TackleBoxWindow(Game &game, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_game(game)
{
    setWindowTitle(QStringLiteral("Uistin Pakki"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xd8, 0xa8));
    setPalette(pal);
    move(View::px(45), View::px(330));
    setFixedSize(View::size(kSmallWidth, kHeight));
}

void TackleBoxWindow::sync()
{
    const auto &s = m_game.state;
    setFixedSize(View::size(s.box.wide ? kWideWidth : kSmallWidth, kHeight));
    if (s.tackleBoxVisible != isVisible())
        setVisible(s.tackleBoxVisible);
}

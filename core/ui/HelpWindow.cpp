#include "core/ui/HelpWindow.h"

#include "common/ui/View.h"
#include "core/HelpTexts.h"
#include "core/ui/CueSign.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The colours of the hub's tables panel: light orange paper, a brown title bar, dark brown ink.
const QColor kPaper(0xff, 0xe0, 0xc0);
const QColor kBar(0x8a, 0x4b, 0x1c);
const QColor kBarText(0xff, 0xf3, 0xd6);
const char *const kInk = "#3b2412";

// Between the help and the window beside it, pixels.
constexpr int kGap = 8;

class F1Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // A message box waits for its answer first.
        if (key->key() != Qt::Key_F1 || !widget || QApplication::activeModalWidget())
            return false;
        if (!key->isAutoRepeat())
            HelpWindow::open(widget);
        return true;
    }
};

QString html()
{
    QString out;
    for (const HelpTexts::Section &section : HelpTexts::sections()) {
        out += QStringLiteral("<h3>%1</h3>").arg(Language::shown(section.title).toHtmlEscaped());
        bool inTable = false;
        for (const HelpTexts::Entry &line : section.lines) {
            if (line.keys.isEmpty()) {
                if (inTable)
                    out += QStringLiteral("</table>");
                inTable = false;
                out += QStringLiteral("<p>%1</p>").arg(Language::shown(line.text).toHtmlEscaped());
                continue;
            }
            if (!inTable)
                out += QStringLiteral("<table cellspacing='0' cellpadding='3' width='100%'>");
            inTable = true;
            out += QStringLiteral("<tr><td width='32%' class='key'><b>%1</b></td><td>%2</td></tr>")
                       .arg(Language::shown(line.keys).toHtmlEscaped(), Language::shown(line.text).toHtmlEscaped());
        }
        if (inTable)
            out += QStringLiteral("</table>");
    }
    return out;
}

} // namespace

HelpWindow *HelpWindow::instance()
{
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        // Goes with the program, like every other window.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return window;
}

void HelpWindow::watchF1()
{
    static QPointer<F1Filter> filter;
    if (filter || !qApp)
        return;
    filter = new F1Filter(qApp);
    qApp->installEventFilter(filter);
}

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ohjeet"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPaper);
    pal.setColor(QPalette::WindowText, QColor(kInk));
    setPalette(pal);
    setStyleSheet(QStringLiteral(
        "QPushButton {"
        "  color: #3b2412; border: 2px solid #5a3a1c; border-radius: 6px; padding: 2px 12px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3d6, stop:0.5 #f0d9a8, stop:1 #d9b77a); }"
        "QPushButton:hover {"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe9, stop:0.5 #f8e6bd, stop:1 #e8c98c); }"
        "QPushButton:pressed {"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d9b77a, stop:1 #f0d9a8); }"
        "QPushButton:checked { color: #fff3d6; background: #8a4b1c; border-color: #3b2412; }"
        "QCheckBox { color: #3b2412; }"
        "QTextBrowser { background: #fff6e6; color: #3b2412; border: 2px solid #8a4b1c; border-radius: 4px; }"));

    auto *bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    QPalette barPal = bar->palette();
    barPal.setColor(QPalette::Window, kBar);
    barPal.setColor(QPalette::WindowText, kBarText);
    bar->setPalette(barPal);
    auto *barLayout = new QHBoxLayout(bar);
    m_icon = new QLabel(bar);
    m_title = new QLabel(bar);
    m_title->setObjectName(QStringLiteral("ohjeetTitle"));
    barLayout->addStretch();
    barLayout->addWidget(m_icon);
    barLayout->addWidget(m_title);
    barLayout->addStretch();

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("ohjeetText"));
    m_browser->setOpenLinks(false);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("ohjeetSulje"));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    // The cues of the competition screens, kept with the installation's other view choices.
    m_cues = new QCheckBox(this);
    m_cues->setObjectName(QStringLiteral("vihjeet"));
    m_cues->setChecked(CueSign::enabled());
    connect(m_cues, &QCheckBox::toggled, this, [](bool on) { CueSign::setEnabled(on); });

    // The language switch: every language of the list, each named in itself, so that a player
    // who cannot read the language on the screen still finds his own.
    m_tongues = new QWidget(this);
    m_tongues->setObjectName(QStringLiteral("kieli"));
    auto *tonguesRow = new QHBoxLayout(m_tongues);
    tonguesRow->setContentsMargins(0, 0, 0, 0);
    auto *tongues = new QButtonGroup(this);
    for (const Languages::Entry &language : Languages::all()) {
        auto *button = new QPushButton(language.name, m_tongues);
        button->setObjectName(QStringLiteral("kieli_") + language.code);
        button->setAccessibleName(language.name);
        button->setCheckable(true);
        tongues->addButton(button);
        tonguesRow->addWidget(button);
        m_tongueButtons.insert(language.code, button);
        connect(button, &QPushButton::clicked, this, [this, code = language.code] {
            Language::choose(code);
            // Every window is told by Qt in a moment; the one the player is looking at changes now.
            retranslate();
        });
    }

    // The foot in two rows, so that no caption is cut in any language: the cues' switch over the
    // whole width, the language and the close button under it.
    auto *body = new QVBoxLayout;
    body->addWidget(m_browser, 1);
    body->addWidget(m_cues);
    auto *foot = new QHBoxLayout;
    foot->addWidget(m_tongues, 0);
    foot->addStretch(1);
    foot->addWidget(m_close, 0);
    body->addLayout(foot);
    layout->addLayout(body, 1);
    // Fonts and text come when it first opens: most runs never ask for help. Open, it follows a
    // new window size at once.
    View::onScale(this, [this] {
        if (isVisible()) {
            build();
            fitTo(screen());
        }
    });
    retranslate();
}

void HelpWindow::retranslate()
{
    const QString title = Language::shown(HelpTexts::windowTitle());
    setWindowTitle(title);
    setAccessibleName(title);
    m_title->setText(title);
    m_browser->setAccessibleName(title);
    m_close->setText(tr("Sulje"));
    m_cues->setText(tr("Vihjeet kisoissa: \"Kala tarttui!\", \"Siima kiristyy!\"…"));
    const QString tongue = tr("Pelin kieli");
    m_tongues->setAccessibleName(tongue);
    for (QPushButton *button : std::as_const(m_tongueButtons))
        button->setAccessibleDescription(tongue);
    if (QPushButton *spoken = m_tongueButtons.value(Language::current()))
        spoken->setChecked(true);
    // The text itself is made when the window first opens.
    if (m_builtScale != 0)
        m_browser->setHtml(html());
}

void HelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HelpWindow::build()
{
    if (m_builtScale == View::scale())
        return;
    m_builtScale = View::scale();
    const int margin = View::px(120);
    layout()->itemAt(1)->layout()->setContentsMargins(margin, margin, margin, margin);
    m_title->setFont(View::font(14, true));
    const QSize icon = View::size(360, 360);
    m_icon->setPixmap(View::art(QStringLiteral(":/art/hub/icon_ohjeet.svg"), icon, this));
    m_close->setMinimumSize(View::size(1215, 375));
    m_browser->setFont(View::font(9));
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("h3 { color: #8a4b1c; margin-top: %1px; margin-bottom: %2px; }"
                       "p { margin-top: 0px; margin-bottom: %2px; }"
                       "td.key { color: #14324e; }")
            .arg(View::px(150))
            .arg(View::px(60)));
    m_browser->setHtml(html());
}

void HelpWindow::fitTo(const QScreen *screen)
{
    const QSize wanted = View::size(7800, 6900);
    QSize room = wanted;
    if (screen) {
        // The window system's frame around it: as measured once shown, else a usual one.
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
        const QSize border = frame.isValid() && !frame.isEmpty() ? frame : QSize(16, 48);
        room = wanted.boundedTo(screen->availableGeometry().size() - border);
    }
    // The foot's letters at their size; smaller only when the room cannot hold the foot whole.
    const double sizes[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5};
    for (const double f : sizes) {
        m_close->setFont(View::font(9.75 * f, true));
        for (QPushButton *button : std::as_const(m_tongueButtons))
            button->setFont(View::font(8.25 * f, true));
        m_cues->setFont(View::font(8.25 * f, true));
        m_close->setMinimumSize(View::size(1215, 375) * f);
        layout()->activate();
        if (layout()->totalMinimumSize().width() <= room.width()
            && layout()->totalMinimumSize().height() <= room.height())
            break;
    }
    setFixedSize(room);
    // Open already, it stays whole on the screen at its new size.
    if (isVisible() && screen) {
        const QRect free = screen->availableGeometry();
        const QRect frame = frameGeometry();
        const QPoint shift(std::clamp(frame.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())) - frame.x(),
                           std::clamp(frame.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())) - frame.y());
        if (!shift.isNull())
            move(pos() + shift);
    }
}

void HelpWindow::open(QWidget *from)
{
    HelpWindow *help = instance();
    QWidget *window = from ? from->window() : nullptr;
    if (window == help) {
        help->raise();
        help->activateWindow();
        return;
    }
    help->m_for = window;
    // The installation's choice as it stands now (the game folder is set after the window is made).
    help->m_cues->setChecked(CueSign::enabled());
    emit help->requested(window);
    help->build();
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    help->fitTo(screen);
    if (!help->isVisible() && window)
        help->placeBeside(window);
    help->show();
    help->raise();
    help->activateWindow();
}

void HelpWindow::placeBeside(QWidget *window)
{
    // Where the window system places the windows itself (Wayland), it puts the help by the window
    // that asked for it.
    if (QWindow *asker = window->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(asker);
    }
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    const QRect own = window->frameGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    // Beside the window, right then left, so that both can be read; failing that, over its middle.
    const QPoint places[] = {
        {own.right() + 1 + kGap, own.top()},
        {own.left() - kGap - size.width(), own.top()},
    };
    QPoint at(own.center().x() - size.width() / 2, own.center().y() - size.height() / 2);
    for (const QPoint &p : places) {
        if (free.isEmpty() || free.contains(QRect(p, size))) {
            at = p;
            break;
        }
    }
    if (!free.isEmpty()) {
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height())));
    }
    move(at);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit shownChanged(false);
    // Back to the window the player came from, so its keys work at once.
    if (m_for && m_for->isVisible())
        m_for->activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "SettingsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Layout is given in twips; the window is drawn at 15 twips per pixel.
constexpr int px(int twips) { return twips / 15; }

const char *const kFileName = "Sound.dat";

} // namespace

SettingsWindow::SettingsWindow(const QString &folder, QWidget *parent)
    : QWidget(parent), m_folder(folder)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(px(2955), px(1515));

    // Where the old sans serif is missing, its closest metric cousins keep the texts inside
    // their boxes (a wide default face would clip them).
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("Command1"));
    m_save->setGeometry(px(120), px(960), px(2655), px(495));

    m_music = new QCheckBox(this);
    m_music->setObjectName(QStringLiteral("musa"));
    m_music->setGeometry(px(240), px(240), px(2295), px(255));

    // Shown for the look of it: effects are switched in the game itself.
    m_effects = new QCheckBox(this);
    m_effects->setObjectName(QStringLiteral("Check2"));
    m_effects->setGeometry(px(240), px(600), px(2415), px(255));
    m_effects->setEnabled(false);
    retranslate();

    setTabOrder(m_save, m_music);
    setTabOrder(m_music, m_effects);
    m_save->setFocus();

    connect(m_save, &QPushButton::clicked, this, &SettingsWindow::saveAndClose);

    // A missing or empty file simply leaves the music box unticked. Only a regular file of a
    // reasonable size is read: a pipe of that name would hold the window for good.
    const QFileInfo info(settingsFile());
    QFile file(info.filePath());
    if (info.isFile() && info.size() <= 1024 * 1024 && file.open(QIODevice::ReadOnly))
        m_music->setChecked(musicOn(file.readAll()));
}

void SettingsWindow::retranslate()
{
    setWindowTitle(tr("Kuhamon Asetukset"));
    m_save->setText(tr("Tallenna ja Sulje asetukset"));
    m_music->setText(tr("Musiikki päällä"));
    m_music->setToolTip(tr("Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä"));
    m_effects->setText(tr("Äänitehosteet käytössä"));
}

void SettingsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QString SettingsWindow::gameFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kuhamo");
}

bool SettingsWindow::musicOn(const QByteArray &content)
{
    QByteArray first = content;
    const int end = first.indexOf('\n');
    if (end >= 0)
        first.truncate(end);
    first = first.trimmed(); // blanks around the number and a CR
    first.replace(',', '.');
    bool ok = false;
    const double value = first.toDouble(&ok);
    return ok && value == 1.0;
}

QString SettingsWindow::settingsFile() const
{
    // The game matches its file names without regard to case; keep using an existing file.
    const QDir dir(m_folder);
    if (dir.exists(QString::fromLatin1(kFileName)))
        return dir.filePath(QString::fromLatin1(kFileName));
    const QStringList found = dir.entryList(QStringList{QString::fromLatin1(kFileName)}, QDir::Files);
    return dir.filePath(found.isEmpty() ? QString::fromLatin1(kFileName) : found.first());
}

bool SettingsWindow::saveAndClose()
{
    QDir().mkpath(m_folder);
    QSaveFile file(settingsFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_music->isChecked() ? " 1 \r\n" : " 0 \r\n");
        file.write("Blues.it\r\n");
        if (file.commit()) {
            close();
            return true;
        }
    }
    QMessageBox::warning(this, windowTitle(),
                         tr("Asetuksia ei voitu tallentaa tiedostoon %1").arg(QDir::toNativeSeparators(file.fileName())));
    return false;
}

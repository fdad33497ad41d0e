#include "SettingsWindow.h"

#include "SettingsLanguage.h"

#include "common/Languages.h"
#include "common/SoundFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Layout is given in twips; the window is drawn at 15 twips per pixel.
constexpr int px(int twips) { return twips / 15; }

} // namespace

SettingsWindow::SettingsWindow(const QString &folder, QWidget *parent)
    : QWidget(parent), m_folder(folder)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(px(2955), px(1935));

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
    m_save->setGeometry(px(120), px(1380), px(2655), px(495));

    m_music = new QCheckBox(this);
    m_music->setObjectName(QStringLiteral("musa"));
    m_music->setGeometry(px(240), px(240), px(2295), px(255));

    // Shown for the look of it: effects are switched in the game itself.
    m_effects = new QCheckBox(this);
    m_effects->setObjectName(QStringLiteral("Check2"));
    m_effects->setGeometry(px(240), px(600), px(2415), px(255));
    m_effects->setEnabled(false);

    // The game's language, each named in itself so a player finds his own whatever is on screen.
    m_languageLabel = new QLabel(this);
    m_languageLabel->setGeometry(px(240), px(960), px(900), px(315));
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("kieli"));
    m_language->setGeometry(px(1140), px(945), px(1515), px(345));
    for (const Languages::Entry &e : Languages::all())
        m_language->addItem(e.name, e.code);
    m_language->setCurrentIndex(m_language->findData(SettingsLanguage::current()));
    m_languageLabel->setBuddy(m_language);
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        const QString code = m_language->itemData(index).toString();
        if (SettingsLanguage::pick(m_folder, code))
            return;
        QMessageBox::warning(this, windowTitle(),
                             tr("Kielen valintaa ei voitu tallentaa tiedostoon %1.")
                                 .arg(QDir::toNativeSeparators(TextFile::pathIn(m_folder, QStringLiteral("Kuhamo.ini")))));
    });
    retranslate();

    setTabOrder(m_save, m_music);
    setTabOrder(m_music, m_effects);
    setTabOrder(m_effects, m_language);
    m_save->setFocus();

    connect(m_save, &QPushButton::clicked, this, &SettingsWindow::saveAndClose);

    // A missing or empty file simply leaves the music box unticked. Only a regular file of a
    // reasonable size is read: a pipe of that name would hold the window for good.
    m_music->setChecked(SoundFile::musicOn(m_folder));
}

void SettingsWindow::retranslate()
{
    setWindowTitle(tr("Kuhamon Asetukset"));
    m_save->setText(tr("Tallenna ja Sulje asetukset"));
    m_music->setText(tr("Musiikki päällä"));
    m_music->setToolTip(tr("Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä"));
    m_effects->setText(tr("Äänitehosteet käytössä"));
    m_languageLabel->setText(tr("&Kieli:"));
    m_language->setAccessibleName(tr("Kieli"));
    m_language->setToolTip(tr("Pelin ja asetusten kieli"));
    const int at = m_language->findData(SettingsLanguage::current());
    if (at >= 0 && at != m_language->currentIndex())
        m_language->setCurrentIndex(at);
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
    return SoundFile::musicOn(content);
}

QString SettingsWindow::settingsFile() const
{
    // The game matches its file names without regard to case; an existing file is the one used.
    return TextFile::pathIn(m_folder, SoundFile::kFileName);
}

bool SettingsWindow::saveAndClose()
{
    QDir().mkpath(m_folder);
    const QString shown = QDir::toNativeSeparators(settingsFile());
    QString why;
    switch (SoundFile::write(m_folder, m_music->isChecked())) {
    case SoundFile::WriteResult::Written:
        close();
        return true;
    case SoundFile::WriteResult::LeftAlone:
        why = tr("Tiedostoa %1 ei voitu lukea, joten asetuksia ei tallennettu sen päälle. Siirrä tai "
                 "poista se ja tallenna sitten uudelleen.");
        break;
    case SoundFile::WriteResult::Link:
        why = tr("%1 on linkki, joten asetuksia ei tallennettu: ohjelma ei kirjoita linkin läpi eikä "
                 "sen tilalle. Poista linkki ja tallenna sitten uudelleen.");
        break;
    case SoundFile::WriteResult::Failed:
        why = tr("Asetuksia ei voitu tallentaa tiedostoon %1");
        break;
    }
    // Not saved: the window stays, so the player is never left thinking it was.
    QMessageBox::warning(this, windowTitle(), why.arg(shown));
    return false;
}

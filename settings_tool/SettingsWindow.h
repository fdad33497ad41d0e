#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The one window of asetukset: switches the game's music on or off in "Sound.dat".
// The file is read when the window is made and written only by the button, which then closes
// the window; closing it any other way leaves the file as it was. Its language switch, like the
// game's, takes effect at once and is kept for the game as well (in "Kuhamo.ini").
class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    // `folder` is the game folder that holds "Sound.dat".
    explicit SettingsWindow(const QString &folder, QWidget *parent = nullptr);

    // The per-user game folder, the same one the game uses.
    static QString gameFolder();

    // The music flag of a "Sound.dat" content: its first line, read as a number, is 1.
    static bool musicOn(const QByteArray &content);

    QString settingsFile() const;
    // The language switch: every language of the list, each named in itself.
    QComboBox *languageBox() const { return m_language; }

public slots:
    // Writes "Sound.dat" and closes the window; false (the window stays and says why) when it was
    // not written: the write failed (the old file is whole), or what stands under the name could
    // not be read or is a link.
    bool saveAndClose();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The texts, in the language of the moment; again whenever it changes.
    void retranslate();

    QString m_folder;
    QCheckBox *m_music;
    QCheckBox *m_effects;
    QPushButton *m_save;
    QLabel *m_languageLabel;
    QComboBox *m_language;
};

#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// The one window of asetukset: switches the game's music on or off in "Sound.dat".
// The file is read when the window is made and written only by the button, which then closes
// the window; closing it any other way leaves the file as it was.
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

public slots:
    // Writes "Sound.dat" anew and closes the window; false (window stays) if it cannot be written.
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
};

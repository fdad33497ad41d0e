#pragma once
#include "core/ui/PanelFrame.h"

class Game;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

// The settings panel: name, sound, fish limit, music, speed, and saving and opening games.
class SettingsPanel : public PanelFrame
{
    Q_OBJECT

public:
    SettingsPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync() override;

    QLineEdit *nameBox() const { return m_name; }
    QCheckBox *soundBox() const { return m_sound; }
    QCheckBox *limitBox() const { return m_limit; }
    QPushButton *musicButton() const { return m_music; }
    QSlider *speedSlider() const { return m_speed; }
    QLabel *speedName() const { return m_speedName; }
    QListWidget *fileList() const { return m_files; }
    QLineEdit *saveNameBox() const { return m_saveName; }
    QLabel *previewName() const { return m_previewName; }
    QLabel *previewMoney() const { return m_previewMoney; }
    QLabel *previewSeries() const { return m_previewSeries; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *saveButton() const { return m_save; }
    // The game's language: every language of the list, each named in itself.
    QComboBox *languageBox() const { return m_language; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *addLabel(const QString &text, QRect twips);
    // The fixed texts in the current language, then what the state shows.
    void retranslate();

    Game &m_game;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_sound = nullptr;
    QCheckBox *m_limit = nullptr;
    QPushButton *m_music = nullptr;
    QSlider *m_speed = nullptr;
    QLabel *m_speedName = nullptr;
    QListWidget *m_files = nullptr;
    QLineEdit *m_saveName = nullptr;
    QLabel *m_previewName = nullptr;
    QLabel *m_previewMoney = nullptr;
    QLabel *m_previewSeries = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_save = nullptr;
    QLabel *m_speedLabel = nullptr;
    QLabel *m_previewNameLabel = nullptr;
    QLabel *m_previewMoneyLabel = nullptr;
    QLabel *m_previewSeriesLabel = nullptr;
    QPushButton *m_info = nullptr;
    QPushButton *m_phrases = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_languageLabel = nullptr;
    QComboBox *m_language = nullptr;
};

#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QLabel;
class QPushButton;

// The pace asked once in an installation, before its first competition or practice round: the
// five paces of the settings' slider, each with what a newcomer who follows the help's advice
// caught there, the proposed one first in line for Enter. The choice, whether made here or on the
// slider, is a comfort choice of this installation ("Kuhamo.ini"), like the key legends seen:
// remembered, never asked again, and put on the slider at each start.
class PaceQuestion : public QDialog
{
    Q_OBJECT

public:
    explicit PaceQuestion(QWidget *parent = nullptr);

    // The pace chosen in this installation, here or on the slider.
    static std::optional<int> kept();
    static void keep(int hidas);
    // A start has to ask first: the installation remembers, and no pace has been chosen in it.
    static bool due();
    // Asks, modal over `parent`: the pace picked, or nothing when the player closed the question.
    static std::optional<int> ask(QWidget *parent);

    QPushButton *paceButton(int hidas) const { return m_paces[size_t(hidas)]; }
    QPushButton *backButton() const { return m_back; }
    std::optional<int> answer() const { return m_answer; }

    // What a pace's button says: its name, and the newcomer's catch and series won there.
    static QString buttonText(int hidas);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_footer = nullptr;
    std::array<QPushButton *, 5> m_paces{};
    QPushButton *m_back = nullptr;
    std::optional<int> m_answer;
};

/*
 * Edits the player's list of phrases and the word being typed. Every widget signal goes through
 * m_game.act with a Phrases built on the spot over the game. sync reads the list, the selection
 * and the word back from the game state. The constructor sets the texts first and then runs sync.
 */
#include "hub/ui/PhrasePanel.h"

#include "common/ui/ListLines.h"
#include "common/ui/View.h"
#include "core/Game.h"
#include "hub/Phrases.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

PhrasePanel::PhrasePanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Phrases, QString(), QColor(0xe8, 0xe8, 0xe8), QRect(2640, 1200, 3015, 3135), parent)
    , m_game(game)
{
    setTitleColours(QColor(0xf0, 0xf0, 0xf0), QColor(0x40, 0x40, 0x40));

    m_list = new QListWidget(this);
    m_list->setFont(View::font(8.25, true));
    View::place(m_list, 120, 480, 2775, 1500);
    // The highlight is the selection, whether a click or an arrow key moved it: "Poista" takes
    // the phrase the player sees highlighted.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 arrives when the list empties or loses its current item; it is dropped so pick
        // never gets a negative row.
        if (row >= 0)
            m_game.act([&] { Phrases(m_game).pick(row); });
    });

    m_word = new QLineEdit(this);
    m_word->setMaxLength(Phrases::kMaxLength);
    m_word->setFont(View::font(8.25, true));
    View::place(m_word, 960, 2160, 1935, 330);
    // textEdited fires only on typing, not on setText, so sync writing the word back does not echo
    // into the state.
    connect(m_word, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_game.act([&] { Phrases(m_game).setWord(text); });
    });
    connect(m_word, &QLineEdit::returnPressed, this, [this] { m_game.act([this] { Phrases(m_game).enter(); }); });

    // Each button wraps its action in m_game.act, like the list and the line edit.
    m_add = addButton(QString(), QRect(120, 2160, 735, 375), [this] { m_game.act([this] { Phrases(m_game).add(); }); });
    m_remove = addButton(QString(), QRect(120, 2640, 735, 375), [this] { m_game.act([this] { Phrases(m_game).remove(); }); });
    m_clear = addButton(QString(), QRect(960, 2640, 1095, 375), [this] { m_game.act([this] { Phrases(m_game).clearAll(); }); });
    m_close = addButton(QString(), QRect(2160, 2640, 735, 375), [this] { m_game.act([this] { Phrases(m_game).close(); }); });
    retranslate();
    sync();
}

void PhrasePanel::retranslate()
{
    // The phrases themselves are the player's own: never translated.
    setTitle(tr("Puhekuplan kalajutut"));
    m_add->setText(tr("Lisää"));
    m_remove->setText(tr("Poista"));
    m_clear->setText(tr("Tyhjennä!"));
    m_close->setText(tr("Sulje"));
}

void PhrasePanel::changeEvent(QEvent *event)
{
    PanelFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void PhrasePanel::sync()
{
    // Showing the state is not a choice of the player's.
    const QSignalBlocker block(m_list);
    ListLines::show(m_list, m_game.state.puhe);
    const int selected = m_game.state.phraseEditor.selected;
    // A stored selection outside the list clears the highlight: selected 3 with two phrases shows
    // no row.
    m_list->setCurrentRow(selected >= 0 && selected < m_list->count() ? selected : -1);
    // QLineEdit::setText moves the cursor to the end, so the text is replaced only when it differs
    // and typing is not disturbed.
    if (m_word->text() != m_game.state.phraseEditor.sana)
        m_word->setText(m_game.state.phraseEditor.sana);
}

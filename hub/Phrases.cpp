#include "hub/Phrases.h"

#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"

const QString Phrases::kEmptyWord = QStringLiteral("Kirjoita ensin sana");
const QString Phrases::kClearQuestion = QStringLiteral("Koko sanavarasto tyhjäksi?");
const QString Phrases::kClearTitle = QStringLiteral("Tyhjennä koko sanavarasto");

namespace {
const QString kFileName = QStringLiteral("Sanat.dat");
const QString kOddLetters = QStringLiteral(
    "Kalajutussa on merkki, jota peli ei osaa tallentaa. Kirjoita se ilman sitä.");
const QString kSaveFailed = QStringLiteral(
    "Kalajuttuja ei voitu tallentaa tiedostoon Sanat.dat; vanha tiedosto jäi ennalleen.");
} // namespace

PhraseEditorState &Phrases::editor()
{
    return m_game.state.phraseEditor;
}

void Phrases::load()
{
    QStringList &puhe = m_game.state.puhe;
    puhe.clear();
    editor().selected = -1;
    const auto lines = TextFile::read(TextFile::pathIn(m_game.folder(), kFileName));
    if (!lines || lines->isEmpty())
        return;
    // A damaged count says nothing about the lines after it; the list stays empty.
    const auto count = TextFile::parseNumberLine(lines->first());
    if (!count || *count < 0)
        return;
    for (int i = 1; i <= *count && i < lines->size(); ++i)
        puhe << lines->at(i);
}

bool Phrases::save()
{
    QStringList lines{TextFile::numberLine(int(m_game.state.puhe.size()))};
    lines << m_game.state.puhe;
    return TextFile::write(TextFile::pathIn(m_game.folder(), kFileName), lines);
}

void Phrases::open()
{
    m_game.state.shown(HubPanel::Phrases) = true;
    load();
}

void Phrases::setWord(const QString &text)
{
    editor().sana = text.left(kMaxLength);
}

void Phrases::pick(int row)
{
    const QStringList &puhe = m_game.state.puhe;
    if (row < 0 || row >= puhe.size()) {
        editor().selected = -1;
        return;
    }
    editor().selected = row;
    editor().sana = puhe.at(row);
}

bool Phrases::append()
{
    // The file holds one phrase a line in Windows-1252: a letter it cannot hold would turn the
    // whole list unsaveable, so it is stopped here.
    if (!TextFile::encode({editor().sana})) {
        m_game.dialogs().message(kOddLetters);
        return false;
    }
    m_game.state.puhe << editor().sana;
    return true;
}

void Phrases::add()
{
    if (editor().sana.isEmpty()) {
        m_game.dialogs().message(kEmptyWord);
        return;
    }
    append();
}

void Phrases::enter()
{
    if (!editor().sana.isEmpty())
        append();
}

void Phrases::remove()
{
    QStringList &puhe = m_game.state.puhe;
    if (editor().selected >= 0 && editor().selected < puhe.size())
        puhe.removeAt(editor().selected);
    editor().selected = -1;
    editor().sana.clear();
}

void Phrases::clearAll()
{
    if (!m_game.dialogs().ask(kClearQuestion, kClearTitle))
        return;
    m_game.state.puhe.clear();
    editor().selected = -1;
    editor().sana.clear();
}

void Phrases::close()
{
    m_game.state.shown(HubPanel::Phrases) = false;
    if (!save())
        m_game.dialogs().message(kSaveFailed);
}

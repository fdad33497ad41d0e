#include "hub/Phrases.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"

#include <algorithm>
#include <optional>
#include <vector>
#include "core/Game.h"

const QString Phrases::kEmptyWord = QT_TRANSLATE_NOOP("Kuhamo", "Kirjoita ensin sana");
const QString Phrases::kClearQuestion = QT_TRANSLATE_NOOP("Kuhamo", "Koko sanavarasto tyhjäksi?");
const QString Phrases::kClearTitle = QT_TRANSLATE_NOOP("Kuhamo", "Tyhjennä koko sanavarasto");

namespace {
const QString kFileName = QStringLiteral("Sanat.dat");
const QString kOddLetters = QT_TRANSLATE_NOOP("Kuhamo", 
    "Kalajutussa on merkki, jota peli ei osaa tallentaa. Kirjoita se ilman sitä.");

// The count of a phrase file: a whole number, not below 0.
std::optional<double> countOf(const QString &line)
{
    bool ok = false;
    const double count = textToNumber(line, &ok);
    if (!ok || count < 0 || count != whole(count))
        return std::nullopt;
    return count;
}
} // namespace

const QString Phrases::kSaveFailed = QT_TRANSLATE_NOOP("Kuhamo", 
    "Kalajuttuja ei voitu tallentaa tiedostoon Sanat.dat; vanha tiedosto jäi ennalleen.");
const QString Phrases::kNotOverwritten = QT_TRANSLATE_NOOP("Kuhamo", 
    "Kalajuttuja ei tallennettu: tiedostoa Sanat.dat ei voitu lukea, joten peli ei kirjoittanut sen "
    "päälle. Korjaa tai poista tiedosto, niin kalajutut tallentuvat taas.");

PhraseEditorState &Phrases::editor()
{
    return m_game.state.phraseEditor;
}

QStringList Phrases::fromLines(const QStringList &lines)
{
    QStringList puhe;
    if (lines.isEmpty())
        return puhe;
    // A damaged count says nothing about the lines after it; the list stays empty (and save()
    // leaves such a file alone).
    const auto count = countOf(lines.first());
    if (!count)
        return puhe;
    for (int i = 1; i <= *count && i < lines.size(); ++i)
        puhe << phraseOf(lines.at(i));
    return puhe;
}

QString Phrases::phraseOf(const QString &line)
{
    // As the editor could have made it, so the list can always be saved again: a control character
    // (damage, a NUL) shows as a blank, a letter the file cannot hold (an editor's UTF-8 save) as
    // its plain letter, and what the input box would not hold is cut off. save() puts the line
    // back as it stood while the phrase is still in the list.
    return TextFile::writable(line).left(kMaxLength);
}

QByteArray Phrases::merged(const QByteArray &old, const QStringList &puhe)
{
    const TextFile::Raw before = TextFile::raw(old);
    qsizetype count = 0;
    if (!before.lines.isEmpty()) {
        if (const auto n = countOf(before.text(0)))
            count = qsizetype(std::min<double>(*n, double(before.lines.size() - 1)));
    }
    // Each phrase that came from the file goes back as its line stood; one the editor added is
    // written as typed.
    std::vector<bool> used(size_t(count) + 1, false);
    QList<QByteArray> out{*TextFile::encodeLine(TextFile::numberLine(int(puhe.size())))};
    for (const QString &phrase : puhe) {
        qsizetype from = 0;
        for (qsizetype i = 1; i <= count && !from; ++i) {
            if (!used[size_t(i)] && phraseOf(before.text(i)) == phrase)
                from = i;
        }
        if (from) {
            used[size_t(from)] = true;
            out << before.kept(from);
        } else {
            out << *TextFile::encodeLine(TextFile::writable(phrase));
        }
    }
    // Lines past the count are none of the list's, and no business of ours to drop.
    for (qsizetype i = count + 1; i < before.lines.size(); ++i)
        out << before.kept(i);
    return TextFile::join(out);
}

void Phrases::load()
{
    editor().selected = -1;
    const auto lines = TextFile::read(TextFile::pathIn(m_game.folder(), kFileName));
    m_game.state.puhe = lines ? fromLines(*lines) : QStringList();
}

bool Phrases::save(QString *why)
{
    const auto fail = [why](const QString &message) {
        if (why)
            *why = message;
        return false;
    };
    const QString path = TextFile::pathIn(m_game.folder(), kFileName);
    TextFile::ReadError readError = TextFile::ReadError::None;
    const auto old = TextFile::readBytes(path, &readError);
    const QStringList oldLines = old ? TextFile::lines(*old) : QStringList();
    const bool unreadable = old ? !oldLines.isEmpty() && !countOf(oldLines.first())
                                : readError != TextFile::ReadError::Missing;
    if (unreadable)
        return fail(kNotOverwritten);
    if (!TextFile::writeBytes(path, merged(old.value_or(QByteArray()), m_game.state.puhe)))
        return fail(kSaveFailed);
    return true;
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
    QString why;
    if (!save(&why))
        m_game.dialogs().message(why);
}

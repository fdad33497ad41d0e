#include "hub/Records.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"

#include <QFile>

const QString Records::kNoRecord = QT_TRANSLATE_NOOP("Kuhamo", "Ei ennätystä");
const QString Records::kClearQuestion = QT_TRANSLATE_NOOP("Kuhamo", "Menetät kaikki ennätykset, oletko ihan varma?");
const QString Records::kClearTitle = QT_TRANSLATE_NOOP("Kuhamo", "Tyjennä ennätyslista");
const QString Records::kWriteFailed = QT_TRANSLATE_NOOP("Kuhamo", 
    "Ennätyksiä ei voitu tallentaa tiedostoon Enkat.dat: kansioon ei voi kirjoittaa tai levy on "
    "täynnä. Ne ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen, kun ennätyslista "
    "suljetaan tai kilpailu päättyy.");
const QString Records::kNotOverwritten = QT_TRANSLATE_NOOP("Kuhamo", 
    "Ennätyksiä ei tallennettu: tiedostoa Enkat.dat ei voitu lukea, joten sen päälle ei kirjoitettu. "
    "Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun "
    "ennätyslista seuraavan kerran suljetaan.");
const QString Records::kNotAFile = QT_TRANSLATE_NOOP("Kuhamo", 
    "Ennätyksiä ei tallennettu: Enkat.dat ei ole tavallinen tiedosto vaan esimerkiksi kansio, joten "
    "peli ei kirjoittanut sen tilalle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista se, "
    "niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.");
const QString Records::kTooBig = QT_TRANSLATE_NOOP("Kuhamo", 
    "Ennätyksiä ei tallennettu: Enkat.dat on aivan liian suuri ollakseen ennätyslista, joten peli ei "
    "kirjoittanut sen päälle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin "
    "ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.");

namespace {
const QString kFileName = QStringLiteral("Enkat.dat");
}

QStringList Records::toLines(const RecordTable &table)
{
    QStringList lines;
    for (double w : table.weight)
        lines << numberToText(w);
    // Whatever a holder holds, the file is written.
    for (const QString &h : table.holder)
        lines << TextFile::writable(h);
    lines << numberToText(table.uistimella) << TextFile::writable(table.uistimellan)
          << numberToText(table.atraimella) << TextFile::writable(table.atraimellan);
    return lines;
}

RecordTable Records::fromLines(const QStringList &lines)
{
    RecordTable table = shipped();
    // A record is its weight and its holder together: when either line is missing or not of its
    // kind, the shipped record stays whole, so no name ever stands beside a weight that is not his.
    // A holder's letter the file cannot hold (an editor's UTF-8 save) is taken as its plain letter,
    // so that what was read can always be written back.
    const auto take = [&](int weightLine, int holderLine, double &weight, QString &holder) {
        if (weightLine >= lines.size() || holderLine >= lines.size())
            return;
        bool ok = false;
        const double w = textToNumber(lines[weightLine], &ok);
        const QString &h = lines[holderLine];
        // A record lies below the trillion: nothing heavier is the game's (no fish could beat it).
        if (!ok || w < 0 || w >= kMostAmount || TextFile::hasControl(h))
            return;
        weight = w;
        holder = TextFile::writable(h);
    };
    for (int i = 0; i < kSpeciesCount; ++i)
        take(i, kSpeciesCount + i, table.weight[size_t(i)], table.holder[size_t(i)]);
    take(36, 37, table.uistimella, table.uistimellan);
    take(38, 39, table.atraimella, table.atraimellan);
    return table;
}

RecordTable Records::shipped()
{
    static const RecordTable table = [] {
        RecordTable t;
        QFile file(QStringLiteral(":/defaults/Enkat.dat"));
        if (!file.open(QIODevice::ReadOnly))
            return t;
        const QStringList lines = TextFile::lines(file.readAll());
        const auto at = [&](int i) { return i < lines.size() ? lines[i] : QString(); };
        for (int i = 0; i < kSpeciesCount; ++i) {
            t.weight[size_t(i)] = textToNumber(at(i));
            t.holder[size_t(i)] = at(kSpeciesCount + i);
        }
        t.uistimella = textToNumber(at(36));
        t.uistimellan = at(37);
        t.atraimella = textToNumber(at(38));
        t.atraimellan = at(39);
        return t;
    }();
    return table;
}

void Records::load()
{
    const auto lines = TextFile::read(TextFile::pathIn(m_game.folder(), kFileName));
    m_game.state.records = lines ? fromLines(*lines) : shipped();
}

bool Records::write(QString *why)
{
    const QString path = TextFile::pathIn(m_game.folder(), kFileName);
    TextFile::ReadError readError = TextFile::ReadError::None;
    TextFile::read(path, &readError);
    if (readError != TextFile::ReadError::None && readError != TextFile::ReadError::Missing) {
        if (why)
            *why = readError == TextFile::ReadError::NotAFile ? kNotAFile
                   : readError == TextFile::ReadError::TooBig ? kTooBig
                                                              : kNotOverwritten;
        return false;
    }
    if (!TextFile::write(path, toLines(m_game.state.records))) {
        if (why)
            *why = kWriteFailed;
        return false;
    }
    return true;
}

void Records::open()
{
    m_game.state.shown(HubPanel::Records) = true;
    load();
}

void Records::close()
{
    m_game.state.shown(HubPanel::Records) = false;
    writeOrTell();
}

bool Records::writeOrTell()
{
    QString why;
    if (write(&why))
        return true;
    m_game.dialogs().message(why);
    return false;
}

void Records::clear()
{
    if (!m_game.dialogs().ask(kClearQuestion, kClearTitle))
        return;
    RecordTable &t = m_game.state.records;
    t.weight.fill(0);
    t.holder.fill(kNoRecord);
    t.uistimella = 0;
    t.uistimellan = kNoRecord;
    t.atraimella = 0;
    t.atraimellan = kNoRecord;
}

namespace {
bool takeIfHeavier(double &weight, QString &holder, double kg, const QString &name)
{
    if (!(kg > weight))
        return false;
    weight = kg;
    // As the file will hold it, so the panel shows what is kept.
    holder = TextFile::writable(name);
    return true;
}
} // namespace

bool Records::updateSpecies(int row, double kg, const QString &holder)
{
    if (row < 0 || row >= kSpeciesCount)
        return false;
    RecordTable &t = m_game.state.records;
    return takeIfHeavier(t.weight[size_t(row)], t.holder[size_t(row)], kg, holder);
}

bool Records::updateTrollingTotal(double kg, const QString &holder)
{
    RecordTable &t = m_game.state.records;
    return takeIfHeavier(t.uistimella, t.uistimellan, kg, holder);
}

bool Records::updateSpearTotal(double kg, const QString &holder)
{
    RecordTable &t = m_game.state.records;
    return takeIfHeavier(t.atraimella, t.atraimellan, kg, holder);
}

void Records::showTrophy(int which)
{
    (which == 2 ? m_game.state.pokaali2 : m_game.state.pokaali1) = true;
}

void Records::trophyClicked(int which)
{
    m_game.dialogs().message(which == 2 ? QT_TRANSLATE_NOOP("Kuhamo", "Atraimen maailmanmestaruus pokaali")
                                        : QT_TRANSLATE_NOOP("Kuhamo", "Uistelun maailmanmestaruus pokaali"));
}

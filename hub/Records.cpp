#include "hub/Records.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"

#include <QFile>

#include <vector>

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

namespace {
// The record of a weight line and a holder line, or nothing when either is not of its kind: a
// record is its weight and its holder together, so no name ever stands beside a weight that is not
// his. A holder's letter the file cannot hold (an editor's UTF-8 save) is taken as its plain
// letter, so that what was read can always be written back.
bool recordOf(const QString &weightLine, const QString &holderLine, double &weight, QString &holder)
{
    bool ok = false;
    const double w = textToNumber(weightLine, &ok);
    // A record lies below the trillion: nothing heavier is the game's (no fish could beat it).
    if (!ok || w < 0 || w >= kMostAmount || TextFile::hasControl(holderLine))
        return false;
    weight = w;
    holder = TextFile::writable(holderLine);
    return true;
}

// The lines of each record: its weight line and its holder line, and where it is kept in a table.
struct Place
{
    int weightLine;
    int holderLine;
    double RecordTable::*weight;
    QString RecordTable::*holder;
    int row; // species row, or -1 for a total
};

std::vector<Place> places()
{
    std::vector<Place> out;
    for (int i = 0; i < kSpeciesCount; ++i)
        out.push_back({i, kSpeciesCount + i, nullptr, nullptr, i});
    out.push_back({36, 37, &RecordTable::uistimella, &RecordTable::uistimellan, -1});
    out.push_back({38, 39, &RecordTable::atraimella, &RecordTable::atraimellan, -1});
    return out;
}

double &weightAt(RecordTable &t, const Place &p)
{
    return p.row >= 0 ? t.weight[size_t(p.row)] : t.*(p.weight);
}

QString &holderAt(RecordTable &t, const Place &p)
{
    return p.row >= 0 ? t.holder[size_t(p.row)] : t.*(p.holder);
}
} // namespace

RecordTable Records::fromLines(const QStringList &lines)
{
    // A record whose lines are missing or not of their kind keeps the shipped one whole.
    RecordTable table = shipped();
    for (const Place &p : places()) {
        if (p.holderLine < lines.size())
            recordOf(lines[p.weightLine], lines[p.holderLine], weightAt(table, p), holderAt(table, p));
    }
    return table;
}

QByteArray Records::merged(const QByteArray &old, const RecordTable &table)
{
    // A record the file holds damaged stands in the table as the shipped one; while it still does
    // (no fish has beaten it, the list was not emptied), its two lines go back byte for byte, so
    // the player can mend the line the game did not understand. Lines past the table stay too.
    const TextFile::Raw before = TextFile::raw(old);
    const QStringList fresh = toLines(table);
    QList<QByteArray> out;
    for (const QString &line : fresh)
        out << *TextFile::encodeLine(line);
    RecordTable stand = shipped();
    RecordTable current = table;
    for (const Place &p : places()) {
        if (p.holderLine >= before.lines.size())
            continue;
        double w = 0;
        QString h;
        const bool damaged = !recordOf(before.text(p.weightLine), before.text(p.holderLine), w, h);
        if (damaged && weightAt(current, p) == weightAt(stand, p) && holderAt(current, p) == holderAt(stand, p)) {
            out[p.weightLine] = before.kept(p.weightLine);
            out[p.holderLine] = before.kept(p.holderLine);
        }
    }
    for (qsizetype i = fresh.size(); i < before.lines.size(); ++i)
        out << before.kept(i);
    return TextFile::join(out);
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
    const auto old = TextFile::readBytes(path, &readError);
    if (readError != TextFile::ReadError::None && readError != TextFile::ReadError::Missing) {
        if (why)
            *why = readError == TextFile::ReadError::NotAFile ? kNotAFile
                   : readError == TextFile::ReadError::TooBig ? kTooBig
                                                              : kNotOverwritten;
        return false;
    }
    if (!TextFile::writeBytes(path, merged(old.value_or(QByteArray()), m_game.state.records))) {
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

#include "hub/Records.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"

#include <QFile>

const QString Records::kNoRecord = QStringLiteral("Ei ennätystä");
const QString Records::kClearQuestion = QStringLiteral("Menetät kaikki ennätykset, oletko ihan varma?");
const QString Records::kClearTitle = QStringLiteral("Tyjennä ennätyslista");
const QString Records::kWriteFailed = QStringLiteral(
    "Ennätyksiä ei voitu tallentaa tiedostoon Enkat.dat. Ne ovat yhä tallessa pelissä, "
    "ja ne yritetään tallentaa uudelleen, kun ennätyslista seuraavan kerran suljetaan.");

namespace {
const QString kFileName = QStringLiteral("Enkat.dat");
constexpr int kLines = 40;
}

QStringList Records::toLines(const RecordTable &table)
{
    QStringList lines;
    for (double w : table.weight)
        lines << numberToText(w);
    for (const QString &h : table.holder)
        lines << h;
    lines << numberToText(table.uistimella) << table.uistimellan << numberToText(table.atraimella)
          << table.atraimellan;
    return lines;
}

RecordTable Records::fromLines(const QStringList &lines)
{
    RecordTable table = shipped();
    const auto line = [&](int i) { return i < lines.size() ? std::optional<QString>(lines[i]) : std::nullopt; };
    const auto weight = [&](int i, double &into) {
        bool ok = false;
        if (auto l = line(i)) {
            const double w = textToNumber(*l, &ok);
            if (ok)
                into = w;
        }
    };
    for (int i = 0; i < kSpeciesCount; ++i) {
        weight(i, table.weight[size_t(i)]);
        if (auto l = line(kSpeciesCount + i))
            table.holder[size_t(i)] = *l;
    }
    weight(36, table.uistimella);
    if (auto l = line(37))
        table.uistimellan = *l;
    weight(38, table.atraimella);
    if (auto l = line(39))
        table.atraimellan = *l;
    return table;
}

RecordTable Records::shipped()
{
    static const RecordTable table = [] {
        RecordTable t;
        QFile file(QStringLiteral(":/defaults/Enkat.dat"));
        if (file.open(QIODevice::ReadOnly)) {
            QString text = TextFile::decode(file.readAll());
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (int i = 0; i < kSpeciesCount && i < lines.size(); ++i)
                t.weight[size_t(i)] = textToNumber(lines[i]);
            for (int i = 0; i < kSpeciesCount && kSpeciesCount + i < lines.size(); ++i)
                t.holder[size_t(i)] = lines[kSpeciesCount + i];
            if (lines.size() >= kLines) {
                t.uistimella = textToNumber(lines[36]);
                t.uistimellan = lines[37];
                t.atraimella = textToNumber(lines[38]);
                t.atraimellan = lines[39];
            }
        }
        return t;
    }();
    return table;
}

void Records::load()
{
    const auto lines = TextFile::read(TextFile::pathIn(m_game.folder(), kFileName));
    m_game.state.records = lines ? fromLines(*lines) : shipped();
}

bool Records::write()
{
    return TextFile::write(TextFile::pathIn(m_game.folder(), kFileName), toLines(m_game.state.records));
}

void Records::open()
{
    m_game.state.shown(HubPanel::Records) = true;
    load();
}

void Records::close()
{
    m_game.state.shown(HubPanel::Records) = false;
    if (!write())
        m_game.dialogs().message(kWriteFailed);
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
    holder = name;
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
    m_game.dialogs().message(which == 2 ? QStringLiteral("Atraimen maailmanmestaruus pokaali")
                                        : QStringLiteral("Uistelun maailmanmestaruus pokaali"));
}

#pragma once
#include "common/Say.h"

#include <QList>
#include <QString>

// Every text of the game's own help: the "Ohjeet" window, the key legends over the competition
// screens and the pause sign. Texts only, no rules: a view shows them, a test checks them against
// the rules. New advice goes into a section of sections() as one more line.
namespace HelpTexts {

// Every wording here is Finnish, marked for translation in the context Language::kContext; a view
// shows it with Language::shown().

// One line of a key legend: "keys — text".
struct Line
{
    QString keys;
    QString text;
};

// One line of the help. A line with keys is shown as "keys — text" in a key table; a line without
// them is a paragraph. The text may carry values (names, figures) for its placeholders.
struct Entry
{
    QString keys;
    Say text;
};

struct Section
{
    QString title;
    QList<Entry> lines;
};

// What the advice for beginners promises, measured by the career simulator's newcomer, a bot that
// plays exactly as the advice says with only what the screen shows (7 keys a second, 250 ms
// reaction). Read from the simulator's table (Measured); a test holds the newcomer to it.
struct Advice
{
    int speed;                // the speed setting the advice plays trolling at
    int firstSeriesWonInTen;  // first village series won, of ten
    double kgWithoutNet;      // a village competition, before the net is bought
    double kgWithNet;
};
Advice advice();

QString windowTitle();                 // "Ohjeet"
// The help window's contents in reading order.
QList<Section> sections();
// The whole help in Finnish as plain text, one line per line, sections headed by their titles.
QString plainText();

// The short legends that lie over a competition screen the first time it opens.
QString legendTitle();
QString legendFooter();
QList<Line> trollingLegend();
QList<Line> spearLegend();

// Shown over a paused competition screen.
QString pauseTitle();                  // "Tauko"
QString pauseHint();

} // namespace HelpTexts

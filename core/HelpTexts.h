#pragma once
#include <QList>
#include <QString>

// Every text of the game's own help: the "Ohjeet" window, the key legends over the competition
// screens and the pause sign. Texts only, no rules: a view shows them, a test checks them against
// the rules. New advice goes into a section of sections() as one more line.
namespace HelpTexts {

// One line of help. A line with keys is shown as "keys — text" in a key table; a line without
// them is a paragraph.
struct Line
{
    QString keys;
    QString text;
};

struct Section
{
    QString title;
    QList<Line> lines;
};

QString windowTitle();                 // "Ohjeet"
// The help window's contents in reading order.
QList<Section> sections();
// The whole help as plain text, one line per line, sections headed by their titles.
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

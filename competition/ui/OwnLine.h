#pragma once
#include <QColor>
#include <QLabel>

class QListWidget;
struct Placing;

// The player's own line in a list of results or standings: set apart by a band behind it (the
// order of the lines is the game's and stays), and named his for assistive technology.
namespace OwnLine {

// Marks `row` of `list` as the player's and takes the mark off every other row; -1 marks none.
// Call it after the rows were shown. The first call gives the list the painter of the band, in
// `band` over the list's own colour.
void mark(QListWidget *list, int row, const QColor &band);
// The row marked, -1 when none.
int marked(const QListWidget *list);

// The description assistive technology gives the player's line: in Finnish, and as the player
// reads it.
extern const QString kSpoken;
QString spoken();

} // namespace OwnLine

// "Sijoituksesi: 7./11" under a list: the player's place in words.
class PlacingLabel : public QLabel
{
    Q_OBJECT

public:
    // At `twips` in `parent`, `points` large, in the ink of the panel it stands on.
    PlacingLabel(QWidget *parent, QRect twips, double points, const QColor &ink);
    void showPlacing(const Placing &placing);
};

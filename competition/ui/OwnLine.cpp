#include "competition/ui/OwnLine.h"

#include "common/ui/Language.h"
#include "common/ui/View.h"
#include "competition/Placing.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Whether a row is the player's, and the band's colour, kept with the row and the list.
constexpr int kOwnRole = Qt::UserRole + 71;
const char *const kBandProperty = "ownLineBand";

// Paints the band under the row's usual drawing. It stops short of the list's right edge, like a
// marker pen's stroke, so the list's own colour still shows at both ends.
class BandDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(kOwnRole).toBool()) {
            const QColor band = parent()->property(kBandProperty).value<QColor>();
            const int inset = std::max(2, option.rect.height() / 8);
            const QRectF r = QRectF(option.rect).adjusted(1, 0.5, -2.0 * inset - 2, -0.5);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(band.darker(150), 1));
            painter->setBrush(band);
            painter->drawRoundedRect(r, inset, inset);
            painter->restore();
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

namespace OwnLine {

const QString kSpoken = QStringLiteral(QT_TRANSLATE_NOOP("OwnLine", "Sinun rivisi"));

void mark(QListWidget *list, int row, const QColor &band)
{
    if (!dynamic_cast<BandDelegate *>(list->itemDelegate()))
        list->setItemDelegate(new BandDelegate(list));
    list->setProperty(kBandProperty, band);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const bool own = i == row;
        if (item->data(kOwnRole).toBool() != own)
            item->setData(kOwnRole, own);
        // The line reads as it stands; the description says whose it is, in the player's language.
        const QVariant description = own ? QVariant(spoken()) : QVariant();
        if (item->data(Qt::AccessibleDescriptionRole) != description)
            item->setData(Qt::AccessibleDescriptionRole, description);
    }
}

QString spoken()
{
    return QCoreApplication::translate("OwnLine", kSpoken.toUtf8().constData());
}

int marked(const QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(kOwnRole).toBool())
            return i;
    }
    return -1;
}

} // namespace OwnLine

PlacingLabel::PlacingLabel(QWidget *parent, QRect twips, double points, const QColor &ink)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("sijoitus"));
    setFont(View::font(points, true));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ink);
    setPalette(pal);
    View::place(this, twips.x(), twips.y(), twips.width(), twips.height());
}

void PlacingLabel::showPlacing(const Placing &placing)
{
    const QString words = Language::shown(placing.text());
    if (text() != words) {
        setText(words);
        setAccessibleName(words);
    }
}

/*
 * Draws the USB pictures as vector shapes scaled to the box they are given. PaintUsbPicture is the
 * single entry: it sets up the painter, picks a routine by picture and restores the painter
 * afterwards. Transport keys go through PaintKey, which draws the key body and leaves the symbol
 * to PaintSymbol; the check, the two images and the row pictures have routines of their own.
 * UsbRowIcon runs the same path on a small transparent pixmap to get a cell icon.
 */
#include "usb/UsbPictures.h"

#include "platform/ui/KitStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace qz::usb {

namespace {

constexpr int kIconPixels = 16;

const QColor kKeyOff(70, 72, 77);
const QColor kKeyEdge(14, 14, 16);
const QColor kSymbolOff(200, 200, 204);
const QColor kSymbolDark(24, 24, 26);
const QColor kRecRed(230, 40, 36);

QPolygonF Triangle(const QRectF& r, bool right)
{
    if (right)
        return QPolygonF({r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()});
    return QPolygonF({r.topRight(), QPointF(r.left(), r.center().y()), r.bottomRight()});
}

void PaintSymbol(QPainter& p, const QRectF& s, UsbPicture picture, const QColor& ink, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double w = s.width();
    switch (picture) {
    case UsbPicture::Play:
        p.drawPolygon(Triangle(s.adjusted(w * 0.15, 0, -w * 0.05, 0), true));
        break;
    case UsbPicture::Pause:
        // The bars cover 0.12 to 0.40 and 0.60 to 0.88 of the width, which keeps the pair centred.
        p.drawRect(QRectF(s.left() + w * 0.12, s.top(), w * 0.28, s.height()));
        p.drawRect(QRectF(s.left() + w * 0.60, s.top(), w * 0.28, s.height()));
        break;
    case UsbPicture::Forward:
    case UsbPicture::Rewind: {
        const bool right = picture == UsbPicture::Forward;
        p.drawPolygon(Triangle(QRectF(s.left(), s.top(), w / 2, s.height()), right));
        p.drawPolygon(Triangle(QRectF(s.center().x(), s.top(), w / 2, s.height()), right));
        break;
    }
    case UsbPicture::Loop: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, std::max(1.5, w * 0.12)));
        const QRectF ring = s.adjusted(w * 0.1, s.height() * 0.15, -w * 0.1, -s.height() * 0.15);
        // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. The arc
        // runs from 30 to 330 degrees and leaves a 60 degree gap at the right for the arrow head.
        p.drawArc(ring, 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The arc starts at 30 degrees, where the sine of 0.5 times half the ring's height puts it
        // 0.25 of the height above the centre. The head sits at that level and points down into
        // the gap.
        const QPointF tip(ring.right(), ring.center().y() - ring.height() * 0.25);
        p.drawPolygon(QPolygonF({tip + QPointF(-w * 0.2, 0), tip + QPointF(w * 0.12, 0), tip + QPointF(0, w * 0.22)}));
        break;
    }
    case UsbPicture::Rec:
        // Rec keeps its red in both looks and ignores the ink; darker(170) divides the brightness
        // by 1.7 for the off look.
        p.setBrush(on ? kRecRed : kRecRed.darker(170));
        p.drawEllipse(s);
        break;
    default:
        break;
    }
}

void PaintKey(QPainter& p, const QRectF& box, UsbPicture picture, bool on)
{
    // Radius and symbol follow the shorter side, so a wide key does not stretch its symbol: a box
    // of 40 by 24 gives radius 4 and a symbol of 12 by 12.
    const double radius = std::min(box.width(), box.height()) / 6.0;
    p.setPen(QPen(kKeyEdge, 1.0));
    p.setBrush(on ? QColor(ui::kActiveOrange) : kKeyOff);
    p.drawRoundedRect(box, radius, radius);
    const double side = std::min(box.width(), box.height()) * 0.5;
    const QRectF symbol(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    PaintSymbol(p, symbol, picture, on ? kSymbolDark : kSymbolOff, on);
}

void PaintCheck(QPainter& p, const QRectF& box, bool on)
{
    // One pixel less than the box leaves room for the outline, which is drawn half outside the
    // rectangle.
    const double side = std::min(box.width(), box.height()) - 1;
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.setPen(QPen(QColor(ui::kIdleBorder), 1.0));
    p.setBrush(on ? QColor(ui::kActiveOrange) : QColor(ui::kFieldBackground));
    p.drawRect(r);
    if (on) {
        p.setPen(QPen(kSymbolDark, std::max(1.5, side * 0.14)));
        p.drawPolyline(QPolygonF({QPointF(r.left() + side * 0.2, r.center().y()),
                                  QPointF(r.left() + side * 0.42, r.bottom() - side * 0.22),
                                  QPointF(r.right() - side * 0.18, r.top() + side * 0.2)}));
    }
}

void PaintLeave(QPainter& p, const QRectF& box)
{
    const double s = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 190, 80));
    p.drawRect(QRectF(r.left(), r.top() + s * 0.3, s, s * 0.65));
    p.drawRect(QRectF(r.left(), r.top() + s * 0.2, s * 0.45, s * 0.15));
    p.setBrush(kSymbolDark);
    // The arrow stays within the folder body, which spans 0.30 to 0.95 of the side: the head runs
    // from 0.38 to 0.60 and the stem from 0.58 to 0.88, overlapping so that no gap shows.
    const QPointF top(r.center().x(), r.top() + s * 0.38);
    p.drawPolygon(QPolygonF({top, top + QPointF(s * 0.22, s * 0.22), top + QPointF(-s * 0.22, s * 0.22)}));
    p.drawRect(QRectF(top.x() - s * 0.07, top.y() + s * 0.2, s * 0.14, s * 0.3));
}

void PaintSave(QPainter& p, const QRectF& box)
{
    const double s = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    p.setPen(QPen(kKeyEdge, 1.0));
    p.setBrush(QColor(70, 110, 200));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(QColor(230, 230, 232));
    p.drawRect(QRectF(r.left() + s * 0.22, r.top() + s * 0.08, s * 0.56, s * 0.32));
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(r.left() + s * 0.2, r.top() + s * 0.58, s * 0.6, s * 0.34));
}

void PaintRowPicture(QPainter& p, const QRectF& r, UsbPicture picture)
{
    p.setPen(Qt::NoPen);
    // The width scales both directions, so the box has to be square for the picture to fit.
    const double s = r.width();
    switch (picture) {
    case UsbPicture::Folder:
        p.setBrush(QColor(236, 190, 80));
        p.drawRect(QRectF(r.left(), r.top() + s * 0.25, s, s * 0.65));
        p.drawRect(QRectF(r.left(), r.top() + s * 0.12, s * 0.45, s * 0.2));
        break;
    case UsbPicture::File: {
        p.setBrush(QColor(120, 200, 240));
        p.drawEllipse(QRectF(r.left() + s * 0.1, r.top() + s * 0.6, s * 0.35, s * 0.3));
        p.drawRect(QRectF(r.left() + s * 0.38, r.top() + s * 0.1, s * 0.1, s * 0.65));
        p.drawRect(QRectF(r.left() + s * 0.38, r.top() + s * 0.1, s * 0.45, s * 0.12));
        break;
    }
    case UsbPicture::Playlist:
        p.setBrush(QColor(140, 220, 120));
        // The bars start at 0.14, 0.34, 0.54 and 0.74 of the side, the last one ending at 0.86.
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(r.left() + s * 0.1, r.top() + s * (0.14 + 0.2 * k), s * 0.8, s * 0.12));
        break;
    default:
        break;
    }
}

}  // namespace

void PaintUsbPicture(QPainter& painter, const QRectF& box, UsbPicture picture, bool on, bool enabled)
{
    // Saved and restored so that the opacity, pen and brush set here do not reach the caller,
    // which may go on drawing, as the pressed look of UsbImageButton does.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        painter.setOpacity(0.4);
    switch (picture) {
    case UsbPicture::Check: PaintCheck(painter, box, on); break;
    case UsbPicture::Leave: PaintLeave(painter, box); break;
    case UsbPicture::Save: PaintSave(painter, box); break;
    case UsbPicture::Folder:
    case UsbPicture::File:
    case UsbPicture::Playlist:
    case UsbPicture::Empty: PaintRowPicture(painter, box, picture); break;
    // The transport keys arrive here; a new picture without a case of its own would be drawn as a
    // key too.
    default: PaintKey(painter, box, picture, on); break;
    }
    painter.restore();
}

QIcon UsbRowIcon(UsbPicture picture)
{
    QPixmap pixmap(kIconPixels, kIconPixels);
    // A new pixmap has undefined contents, and the Empty picture draws nothing over them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintUsbPicture(painter, QRectF(0, 0, kIconPixels, kIconPixels), picture, false, true);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace qz::usb

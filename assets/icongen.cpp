// Draws the program's icon as PNG files at the usual sizes, the same picture as
// packaging/hooptally.svg: an orange ball with its seams on a dark square.
//   icongen <folder>   writes <folder>/<size>x<size>/hooptally.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: icongen <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the corners outside the rounded square must
        // stay transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are on a 256-unit grid. At size 16 the factor is 0.0625, so the
        // 8-unit seam is half a pixel wide.
        p.scale(size / 256.0, size / 256.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 36, 36);
        const QColor seam(0x30, 0x10, 0x00);
        p.setPen(QPen(seam, 8));
        p.setBrush(QColor(0xf0, 0x78, 0x20));
        p.drawEllipse(QPointF(128, 128), 92, 92);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(36, 128), QPointF(220, 128));
        p.drawLine(QPointF(128, 36), QPointF(128, 220));
        // The ends lie 65 units across and down from the centre, about 91.9 away, and so meet the
        // ball's edge at radius 92.
        QPainterPath left(QPointF(63, 63)), right(QPointF(193, 63));
        left.quadTo(QPointF(100, 128), QPointF(63, 193));
        right.quadTo(QPointF(156, 128), QPointF(193, 193));
        p.drawPath(left);
        p.drawPath(right);
        // The painter must let go of the image before it is saved.
        p.end();
        const QString dir = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        // Existing folders are fine for mkpath(). The first failure ends the run, leaving the
        // smaller sizes already written.
        if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/hooptally.png"))) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

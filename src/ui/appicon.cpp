#include "ui/appicon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace trindel::ui {

QString applicationId() {
    return QStringLiteral(TRINDEL_APP_ID);
}

QIcon applicationIcon() {
    // Drawn here rather than left to an image plugin, which a desktop may lack.
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(applicationId()));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace trindel::ui

#include <QLabel>

#include "charts/chart.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace trindel::charts {

namespace {

template <class T>
T* named(const QObject& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
}

template <class T>
T* named(const QObject& form, const QString& name) {
    return form.findChild<T*>(name);
}

QString indexed(const char* stem, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(stem)).arg(i);
}

QString numbered(const char* stem, int row) {
    return QString::fromLatin1(stem) + QString::number(row);
}

}  // namespace

ChartControls ChartControls::find(const QObject& form) {
    ChartControls c;
    c.picGraph = named<ui::DrawingSurface>(form, "picGraph");
    c.xTickMin = named<ui::LineControl>(form, "xTickMin");
    c.xTickMax = named<ui::LineControl>(form, "xTickMax");
    c.yTickMin = named<ui::LineControl>(form, "yTickMin");
    c.yTickMax = named<ui::LineControl>(form, "yTickMax");
    c.x_axis = named<ui::LineControl>(form, "x_axis");
    c.y_axis = named<ui::LineControl>(form, "y_axis");
    c.lbl_xMin = named<QLabel>(form, "lbl_xMin");
    c.lbl_xMax = named<QLabel>(form, "lbl_xMax");
    c.lbl_yMin = named<QLabel>(form, "lbl_yMin");
    c.lbl_yMax = named<QLabel>(form, "lbl_yMax");
    c.lbl_xAxis = named<QLabel>(form, "lbl_xAxis");
    c.lbl_yAxis = named<QLabel>(form, "lbl_yAxis");
    c.Frame_Info = named<QWidget>(form, "Frame_Info");
    for (int i = 0; i < 4; ++i) {
        c.xTick[i] = named<ui::LineControl>(form, indexed("xTick", i));
        c.lblx[i] = named<QLabel>(form, indexed("lblx", i));
        c.box[i] = named<ui::ShapeControl>(form, numbered("box", i + 1));
        c.lblBox[i] = named<QLabel>(form, numbered("lblBox", i + 1));
    }
    return c;
}

bool ChartControls::complete() const {
    const void* all[] = {picGraph, xTickMin, xTickMax, yTickMin, yTickMax,  x_axis,    y_axis,
                         lbl_xMin, lbl_xMax, lbl_yMin, lbl_yMax, lbl_xAxis, lbl_yAxis, Frame_Info};
    for (const void* p : all) {
        if (!p)
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!xTick[i] || !lblx[i] || !box[i] || !lblBox[i])
            return false;
    }
    return true;
}

}  // namespace trindel::charts

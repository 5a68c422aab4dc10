/*
 * Looks up the chart's widgets by object name under one form and gathers the pointers in a
 * ChartControls, which the plotting code is then handed. A widget that is absent or of another
 * type leaves a null pointer, so find() reports no failure itself. complete() gives that answer,
 * and redrawChart asks it before it touches the controls.
 */
#include <QLabel>

#include "charts/chart.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace trindel::charts {

namespace {

// The number goes in brackets: stem "xTick" with i = 0 gives "xTick(0)".
QString indexed(const char* stem, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(stem)).arg(i);
}

QString numbered(const char* stem, int row) {
    return QString::fromLatin1(stem) + QString::number(row);
}

}  // namespace

ChartControls ChartControls::find(const QObject& form) {
    ChartControls c;
    c.picGraph = form.findChild<ui::DrawingSurface*>("picGraph");
    c.xTickMin = form.findChild<ui::LineControl*>("xTickMin");
    c.xTickMax = form.findChild<ui::LineControl*>("xTickMax");
    c.yTickMin = form.findChild<ui::LineControl*>("yTickMin");
    c.yTickMax = form.findChild<ui::LineControl*>("yTickMax");
    c.x_axis = form.findChild<ui::LineControl*>("x_axis");
    c.y_axis = form.findChild<ui::LineControl*>("y_axis");
    c.lbl_xMin = form.findChild<QLabel*>("lbl_xMin");
    c.lbl_xMax = form.findChild<QLabel*>("lbl_xMax");
    c.lbl_yMin = form.findChild<QLabel*>("lbl_yMin");
    c.lbl_yMax = form.findChild<QLabel*>("lbl_yMax");
    c.lbl_xAxis = form.findChild<QLabel*>("lbl_xAxis");
    c.lbl_yAxis = form.findChild<QLabel*>("lbl_yAxis");
    c.Frame_Info = form.findChild<QWidget*>("Frame_Info");
    c.lblLyapunov = form.findChild<QLabel*>("lblLyapunov");
    // All four arrays fill slots 0 to 3, but box and lblBox are named from 1: i = 0 finds
    // xTick(0), lblx(0), box1 and lblBox1.
    for (int i = 0; i < 4; ++i) {
        c.xTick[i] = form.findChild<ui::LineControl*>(indexed("xTick", i));
        c.lblx[i] = form.findChild<QLabel*>(indexed("lblx", i));
        c.box[i] = form.findChild<ui::ShapeControl*>(numbered("box", i + 1));
        c.lblBox[i] = form.findChild<QLabel*>(numbered("lblBox", i + 1));
    }
    return c;
}

bool ChartControls::complete() const {
    // lblLyapunov is left out on purpose: showLyapunov returns early without it, so the chart can
    // do without that label.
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

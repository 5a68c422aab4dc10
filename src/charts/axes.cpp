#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/chart.h"
#include "model/numbers.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace trindel::charts {

namespace {

// Formatted in the C locale so that only the decimal separator follows the user's settings: no
// digit grouping, and the plain minus sign. Empty for a value that is not a finite number.
QString fixedLabel(double value, int decimals, const QLocale& locale) {
    if (!std::isfinite(value))
        return QString();
    QString text = QString::number(value, 'f', decimals);
    // A small negative value that rounds to zero is written as zero, as the energy table
    // writes it.
    const auto zeroDigit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); };
    if (text.startsWith(QLatin1Char('-')) && std::all_of(text.begin() + 1, text.end(), zeroDigit))
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

// The fewest decimals, one at least, that write the value exactly, up to three; a value that
// needs more is rounded to three. "Exactly" allows for the last bits of the arithmetic that
// made the value, so 2.35 s counts as two decimals.
int decimalsToWrite(double value) {
    constexpr int most = 3;
    if (!std::isfinite(value))
        return 1;
    double scaled = value * 10;
    for (int decimals = 1; decimals < most; ++decimals, scaled *= 10) {
        const double slack =
            std::max(1e-6, 16 * std::numeric_limits<double>::epsilon() * std::fabs(scaled));
        if (std::fabs(scaled - std::nearbyint(scaled)) <= slack)
            return decimals;
    }
    return most;
}

// Labels size themselves to their caption.
void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// A tick mark crossing a horizontal axis on row y: from 3 pixels above to 4 below.
void crossRow(ui::LineControl* tick, std::int32_t y) {
    tick->setY1(y - 3);
    tick->setY2(y + 4);
}

// A tick mark crossing a vertical axis on column x.
void crossColumn(ui::LineControl* tick, std::int32_t x) {
    tick->setX1(x - 3);
    tick->setX2(x + 4);
}

// The fixed places of the axes before anything has been integrated.
void placeAxesBeforeStart(const ChartControls& c, ChartFrame& f, const ChartRun& run) {
    const std::int32_t height = c.picGraph->scaleHeight();
    const std::int32_t left = c.xTickMin->x1();
    if (run.butterflyOn || isButterflyChart(run.kind)) {
        f.yAxisX = left;
        f.xAxisY = intDiv(height, 2);
    } else if (isPhaseChart(run.kind)) {
        f.yAxisX = intDiv(static_cast<double>(left) + c.xTickMax->x1(), 2);
        f.xAxisY = intDiv(height, 2);
    } else if (run.kind == ChartKind::pos_t || run.kind == ChartKind::w_t) {
        f.yAxisX = left;
        f.xAxisY = intDiv(height, 2);
    } else if (isEnergyChart(run.kind)) {
        // Energies are mostly positive: the zero line sits low.
        f.yAxisX = left;
        f.xAxisY = intDiv(static_cast<double>(height) * 3, 4);
    }
}

bool crossingInsideFrame(const ChartFrame& f, bool phase) {
    const bool rowInside = f.yTopPix <= f.xAxisY && f.xAxisY <= f.yBottomPix;
    const bool columnInside = f.xLeftPix <= f.yAxisX && f.yAxisX <= f.xRightPix;
    return rowInside && (!phase || columnInside);
}

// An end value closer to 0 than a tenth of its axis' span is not worth a label (the axis
// itself marks 0 there); detached axes mark no 0, so their ends are always labelled.
bool worthLabelling(double v, double low, double high, bool detached) {
    if (!std::isfinite(v))
        return false;
    if (detached)
        return true;
    const double span = high - low;
    // An axis without span (a graph time of 0): any value but 0 is infinitely many spans
    // away from 0, and 0 itself is not.
    if (span == 0.0)
        return v != 0.0;
    return std::fabs(v / span) >= 0.1;
}

void labelEnd(QLabel* label, double v, double low, double high, bool detached,
              const QLocale& locale) {
    if (worthLabelling(v, low, high, detached)) {
        setCaption(label, tickLabel(v, locale));
    } else {
        setCaption(label, QString());
    }
}

// The time of tick label i: the quarter points of the current block, in time since Start.
QString timeLabel(int i, const ChartRun& run, const QLocale& locale) {
    if (run.blockCount < 1)
        return QString();
    const double graphTime = run.params->graphTime;
    return timeTickLabel(
        (i + 1) / 4.0 * graphTime + (run.blockCount - 1) * graphTime + run.blockStartShift, locale);
}

void layoutHorizontalAxis(const ChartControls& c, const ChartFrame& f, const ChartRun& run,
                          const QLocale& locale) {
    c.x_axis->setY1(f.xAxisY);
    c.x_axis->setY2(f.xAxisY);
    // Centred on the axis by the height of its own caption: the window opens with it empty.
    setCaption(c.lbl_xAxis, axisCaptionsOf(run.kind).x);
    ui::setTop(c.lbl_xAxis, f.xAxisY - intDiv(c.lbl_xAxis->height(), 2));
    const bool phase = isPhaseChart(run.kind);
    c.xTickMin->setVisible(phase);
    c.xTickMax->setVisible(phase);
    if (phase) {
        crossRow(c.xTickMin, f.xAxisY);
        crossRow(c.xTickMax, f.xAxisY);
        ui::setTop(c.lbl_xMin, f.xAxisY + 6);
        ui::setTop(c.lbl_xMax, f.xAxisY + 6);
    }
    for (int i = 0; i < 4; ++i) {
        c.xTick[i]->setVisible(!phase);
        if (phase)
            continue;
        crossRow(c.xTick[i], f.xAxisY);
        setCaption(c.lblx[i], timeLabel(i, run, locale));
        ui::setTop(c.lblx[i], f.xAxisY + 6);
    }
}

void layoutVerticalAxis(const ChartControls& c, const ChartFrame& f, const ChartRun& run) {
    c.y_axis->setX1(f.yAxisX);
    c.y_axis->setX2(f.yAxisX);
    crossColumn(c.yTickMin, f.yAxisX);
    crossColumn(c.yTickMax, f.yAxisX);
    setCaption(c.lbl_yAxis, axisCaptionsOf(run.kind).y);
    // Centred over the axis, but never starting left of column 10.
    const double centred = f.yAxisX - intDiv(c.lbl_yAxis->width(), 2);
    ui::setLeft(c.lbl_yAxis, roundHalfEven(Max2(10, centred)));
}

// Right edge 5 pixels left of the vertical axis. Left of a detached axis there is little
// room, and a long caption would lose its leading digits beyond the surface's left edge and
// read as another number: it starts at that edge then, running under the tick mark.
void alignLeftOfAxis(QLabel* label, std::int32_t axisX) {
    ui::setLeft(label, std::max(0, axisX - label->width() - 5));
}

void labelEnds(const ChartControls& c, const ChartFrame& f, const QLocale& locale) {
    const bool d = f.axesDetached;
    labelEnd(c.lbl_yMin, f.yMin, f.yMin, f.yMax, d, locale);
    labelEnd(c.lbl_yMax, f.yMax, f.yMin, f.yMax, d, locale);
    labelEnd(c.lbl_xMin, f.xMin, f.xMin, f.xMax, d, locale);
    labelEnd(c.lbl_xMax, f.xMax, f.xMin, f.xMax, d, locale);
}

// Stopped, and the chart is not the one the last block labelled.
bool endLabelsOfAnotherChart(const ChartFrame& f, const ChartRun& run) {
    return !run.neverStarted && run.blockCount <= 0 && run.kind != f.labelledKind;
}

}  // namespace

QString tickLabel(double value, const QLocale& locale) {
    return fixedLabel(value, 1, locale);
}

QString timeTickLabel(double seconds, const QLocale& locale) {
    return fixedLabel(seconds, decimalsToWrite(seconds), locale);
}

void computeAxisCrossing(const ChartControls& c, ChartFrame& f, const ChartRun& run) {
    if (run.neverStarted || endLabelsOfAnotherChart(f, run)) {
        placeAxesBeforeStart(c, f, run);
        return;
    }
    // Stopped after a run: the axes stay where the last block put them.
    if (run.blockCount <= 0)
        return;
    f.yAxisX = isPhaseChart(run.kind) ? pix(f.xLeftPix, f.xRightPix, f.xMin, f.xMax, 0.0)
                                      : c.xTickMin->x1();
    f.xAxisY = pix(f.yBottomPix, f.yTopPix, f.yMin, f.yMax, 0.0);
}

void layoutAxes(const ChartControls& c, ChartFrame& f, const ChartRun& run, const QLocale& locale) {
    if (!c.complete())
        return;
    const std::int32_t height = c.picGraph->scaleHeight();
    const bool phase = isPhaseChart(run.kind);
    // An axis through 0 outside the value frame would run through the curves or off the
    // surface: it goes just below (and left of) the axis lines instead.
    f.axesDetached = !crossingInsideFrame(f, phase);
    if (f.axesDetached) {
        f.xAxisY = c.y_axis->y1() + 10;
        if (phase)
            f.yAxisX = c.x_axis->x1() - 10;
    }
    // The legend sits in the half away from the horizontal axis.
    ui::setTop(c.Frame_Info, f.xAxisY > intDiv(height, 2)
                                 ? intDiv(height, 8)
                                 : intDiv(static_cast<double>(height) * 5, 8));
    layoutHorizontalAxis(c, f, run, locale);
    layoutVerticalAxis(c, f, run);
    if (run.blockCount >= 1) {
        labelEnds(c, f, locale);
        f.labelledKind = run.kind;
    } else if (endLabelsOfAnotherChart(f, run)) {
        for (QLabel* label : {c.lbl_yMin, c.lbl_yMax, c.lbl_xMin, c.lbl_xMax})
            setCaption(label, QString());
        f.labelledKind = ChartKind::none;
    }
    // Placed by the widths of their final captions.
    alignLeftOfAxis(c.lbl_yMin, f.yAxisX);
    alignLeftOfAxis(c.lbl_yMax, f.yAxisX);
    // Shown or hidden once, as the chart ends up: a label shown and hidden again within one
    // redraw would tell a screen reader of it at every block end. A label without a caption
    // would still cover the axis or curve under it.
    const auto showIf = [](QLabel* label, bool shown) {
        label->setVisible(shown && !label->text().isEmpty());
    };
    showIf(c.lbl_yMin, true);
    showIf(c.lbl_yMax, true);
    showIf(c.lbl_xMin, phase);
    showIf(c.lbl_xMax, phase);
    for (QLabel* label : c.lblx)
        showIf(label, !phase);
}

}  // namespace trindel::charts

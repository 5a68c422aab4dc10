#include "display/energyview.h"

#include <QFontMetrics>
#include <QLabel>
#include <QObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/numbers.h"

namespace trindel::display {

namespace {

// Pixel rows of the bar panel. A row far beyond the panel looks the same as one just
// beyond it, so rows are held within one panel height of it: bars of huge energies still
// reach past the edge, and no widget is handed a coordinate its geometry would overflow.
struct Rows {
    std::int32_t bottom;
    std::int32_t clamp(std::int32_t row) const {
        const std::int32_t margin = std::max(bottom, 1);
        return std::clamp(row, -margin, bottom + margin);
    }
};

// A bar spans from the zero line to its value: up for a positive energy, down for zero or
// a negative one. Taking the upper of the two rows as the top keeps the bar on the zero line
// even for a kinetic energy that comes out negative or a scale whose ends are swapped.
void setBar(ui::ShapeControl* bar, double energy, std::int32_t y0, const Rows& rows,
            double energyMin, double& energyMax) {
    if (!bar)
        return;
    std::int32_t v = y0;
    if (std::isfinite(energy))
        v = rows.clamp(pix(rows.bottom, 0, energyMin, energyMax, energy));
    ui::setTop(bar, std::min(v, y0));
    ui::setHeight(bar, std::abs(v - y0));
}

// The table's columns: a cell is as wide as the layout made it unless a text needs more, and then
// the columns take the frame's room to the right of the table. Neighbouring cells share their
// border line.
struct TableColumns {
    std::array<int, 3> lefts{}, widths{};
};

constexpr int CELL_WIDTH = 33;  // as the layouts make the cells
// A text is drawn no narrower than this before it is made smaller: narrowed glyphs keep their
// height, and stay easier to read than small ones.
constexpr int NARROWEST_STRETCH = QFont::ExtraCondensed;
// Nor smaller than this share of the table's font: a value that fits only below it is written
// in exponent form instead, which is shorter and stays readable.
constexpr double SMALLEST_SIZE = 0.75;
// The longest text a cell shows in the pattern "0.00"; a longer one is written in exponent form.
constexpr int LONGEST_FIXED = 12;

// The room a cell's text has: its width less its border.
int textRoom(const QLabel& cell, int width) {
    return width - 2 * cell.frameWidth();
}

int textWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

TableColumns layOutColumns(const std::array<std::array<QLabel*, 3>, 3>& columns,
                           const std::array<QLabel*, 3>& heads, int firstLeft, int rightLimit) {
    // What each column's longest text needs, border included, and at least what its head needs.
    std::array<int, 3> need{};
    for (int c = 0; c < 3; ++c) {
        for (QLabel* cell : columns[c]) {
            const int border = 2 * cell->frameWidth();
            need[c] =
                std::max(need[c], textWidth(cell->parentWidget()->font(), cell->text()) + border);
        }
        if (heads[c])
            need[c] = std::max(need[c], textWidth(heads[c]->font(), heads[c]->text()));
    }
    // The widths side by side, less the border lines that neighbours share.
    const int total = rightLimit - firstLeft + 2;
    std::array<int, 3> widths{};
    int wide = 0, shortWidths = 0, longNeed = 0;
    for (int c = 0; c < 3; ++c) {
        widths[c] = std::max(need[c], CELL_WIDTH);
        wide += widths[c];
        if (need[c] <= CELL_WIDTH) {
            shortWidths += need[c];
        } else {
            longNeed += need[c];
        }
    }
    // Short of room, columns whose texts are short give up what they do not use, and the long
    // ones share what is left in proportion to their need.
    if (wide > total) {
        for (int c = 0; c < 3; ++c) {
            widths[c] = need[c] <= CELL_WIDTH
                            ? need[c]
                            : std::max(1, need[c] * (total - shortWidths) / longNeed);
        }
    }
    TableColumns t;
    for (int c = 0; c < 3; ++c) {
        t.widths[c] = widths[c];
        t.lefts[c] = c == 0 ? firstLeft : t.lefts[c - 1] + t.widths[c - 1] - 1;
    }
    return t;
}

// The font a text is drawn in so that it fits its cell whole: the cell's own where it fits,
// else narrowed, and below the narrowest stretch made smaller as well.
QFont fittingFont(const QFont& base, const QString& text, int room) {
    QFont font = base;
    const int full = textWidth(base, text);
    if (full <= room || full <= 0)
        return font;
    int stretch = std::max(NARROWEST_STRETCH, 100 * room / full);
    font.setStretch(stretch);
    while (textWidth(font, text) > room && stretch > NARROWEST_STRETCH)
        font.setStretch(--stretch);
    while (textWidth(font, text) > room && font.pointSizeF() > 1.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

// Whether the text fits the room drawn as narrow and as small as the table draws any text.
bool fitsAtAll(const QFont& base, const QString& text, int room) {
    QFont font = base;
    font.setStretch(NARROWEST_STRETCH);
    font.setPointSizeF(base.pointSizeF() * SMALLEST_SIZE);
    return textWidth(font, text) <= room;
}

// The nine cells column by column, as the table shows them, and their values.
using Columns = std::array<std::array<QLabel*, 3>, 3>;
using ColumnValues = std::array<std::array<double, 3>, 3>;

void fitTable(const EnergyControls& c, const Columns& columns, const ColumnValues& values,
              const QLocale& locale) {
    for (const auto& column : columns) {
        for (QLabel* cell : column) {
            if (!cell || cell->parentWidget() != c.frameEnergy)
                return;
        }
    }
    // The first column stays where the layout put it, and the cells keep their rows.
    const int frameRight = c.frameEnergy->width() - 4;
    const std::array<QLabel*, 3> heads = {c.lblHeadEk, c.lblHeadEp, c.lblHeadEtot};
    const QFont base = c.frameEnergy->font();
    TableColumns t = layOutColumns(columns, heads, c.lblEk1->x(), frameRight);
    // A value too long for its cell goes over to exponent form where that is narrower. That
    // leaves the other columns more room, so the table is laid out again until nothing changes;
    // each cell changes at most once.
    for (int pass = 0; pass < 9; ++pass) {
        bool changed = false;
        for (int col = 0; col < 3; ++col) {
            for (int row = 0; row < 3; ++row) {
                QLabel* cell = columns[col][row];
                if (fitsAtAll(base, cell->text(), textRoom(*cell, t.widths[col])))
                    continue;
                // An exponent form no narrower than the text would only lose digits.
                const QString shorter = energyExponentText(values[col][row], locale);
                if (textWidth(base, shorter) < textWidth(base, cell->text())) {
                    cell->setText(shorter);
                    changed = true;
                }
            }
        }
        if (!changed)
            break;
        t = layOutColumns(columns, heads, c.lblEk1->x(), frameRight);
    }
    for (int col = 0; col < 3; ++col) {
        for (QLabel* cell : columns[col]) {
            cell->setGeometry(t.lefts[col], cell->y(), t.widths[col], cell->height());
            const QFont font = fittingFont(base, cell->text(), textRoom(*cell, t.widths[col]));
            // A text that fits goes back to the table's own font.
            if (font != base) {
                cell->setFont(font);
            } else if (cell->testAttribute(Qt::WA_SetFont)) {
                cell->setFont(QFont());
            }
        }
        if (QLabel* head = heads[col])
            head->setGeometry(t.lefts[col], head->y(), t.widths[col], head->height());
    }
}

}  // namespace

EnergyControls EnergyControls::find(const QObject& form) {
    EnergyControls c;
    c.picEnergy = form.findChild<ui::DrawingSurface*>("picEnergy");
    c.xAxis = form.findChild<ui::LineControl*>("xAxis");
    c.box_Ek1 = form.findChild<ui::ShapeControl*>("box_Ek1");
    c.box_Ep1 = form.findChild<ui::ShapeControl*>("box_Ep1");
    c.box_Ek2 = form.findChild<ui::ShapeControl*>("box_Ek2");
    c.box_Ep2 = form.findChild<ui::ShapeControl*>("box_Ep2");
    c.box_E1 = form.findChild<ui::ShapeControl*>("box_E1");
    c.box_E2 = form.findChild<ui::ShapeControl*>("box_E2");
    c.box_Ek = form.findChild<ui::ShapeControl*>("box_Ek");
    c.box_Ep = form.findChild<ui::ShapeControl*>("box_Ep");
    c.box_Etot = form.findChild<ui::ShapeControl*>("box_Etot");
    c.lblEk1 = form.findChild<QLabel*>("lblEk1");
    c.lblEp1 = form.findChild<QLabel*>("lblEp1");
    c.lblEtot1 = form.findChild<QLabel*>("lblEtot1");
    c.lblEk2 = form.findChild<QLabel*>("lblEk2");
    c.lblEp2 = form.findChild<QLabel*>("lblEp2");
    c.lblEtot2 = form.findChild<QLabel*>("lblEtot2");
    c.lblEk = form.findChild<QLabel*>("lblEk");
    c.lblEp = form.findChild<QLabel*>("lblEp");
    c.lblEtot = form.findChild<QLabel*>("lblEtot");
    c.frameEnergy = form.findChild<QWidget*>("frameEnergy");
    c.lblHeadEk = form.findChild<QLabel*>("lblHeadEk");
    c.lblHeadEp = form.findChild<QLabel*>("lblHeadEp");
    c.lblHeadEtot = form.findChild<QLabel*>("lblHeadEtot");
    return c;
}

QString energyText(double joules, const QLocale& locale) {
    // The pattern "0.00": plain digits and a plain minus sign, no grouping; only the decimal
    // separator is the user's.
    QString text = QString::number(joules, 'f', 2);
    // A small negative value would read "-0.00"; the table shows it as the zero it rounds to.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QString energyExponentText(double joules, const QLocale& locale) {
    if (!std::isfinite(joules))
        return energyText(joules, locale);
    return QString::number(joules, 'E', 2).replace(QLatin1Char('.'), locale.decimalPoint());
}

void showEnergyTable(const EnergyControls& controls, double ek1, double ek2, double ep1, double ep2,
                     const QLocale& locale) {
    const EnergyControls& c = controls;
    const Columns columns = {{{c.lblEk1, c.lblEk2, c.lblEk},
                              {c.lblEp1, c.lblEp2, c.lblEp},
                              {c.lblEtot1, c.lblEtot2, c.lblEtot}}};
    const ColumnValues values = {{{ek1, ek2, ek2 + ek1},
                                  {ep1, ep2, ep2 + ep1},
                                  {ep1 + ek1, ep2 + ek2, ek2 + ek1 + ep1 + ep2}}};
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            QLabel* label = columns[col][row];
            if (!label)
                continue;
            const QString fixed = energyText(values[col][row], locale);
            label->setText(fixed.size() <= LONGEST_FIXED
                               ? fixed
                               : energyExponentText(values[col][row], locale));
        }
    }
    if (controls.frameEnergy)
        fitTable(controls, columns, values, locale);
}

// The controller first moves picTrindel up to its side-panel place (unless only the arms
// are shown); what is left is the panel's own content.
void showEnergyBars(const EnergyControls& controls, const EnergySet& e, double energyMin,
                    double& energyMax) {
    if (!controls.picEnergy)
        return;
    const Rows rows{controls.picEnergy->scaleHeight()};
    const std::int32_t y0 = rows.clamp(pix(rows.bottom, 0, energyMin, energyMax, 0.0));
    if (controls.xAxis) {
        controls.xAxis->setY1(y0);
        controls.xAxis->setY2(y0);
    }
    setBar(controls.box_Ek1, e.Ek1, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ep1, e.Ep1, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ek2, e.Ek2, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ep2, e.Ep2, y0, rows, energyMin, energyMax);
    setBar(controls.box_E1, e.E1, y0, rows, energyMin, energyMax);
    setBar(controls.box_E2, e.E2, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ek, e.Ek, y0, rows, energyMin, energyMax);
    setBar(controls.box_Ep, e.Ep, y0, rows, energyMin, energyMax);
    setBar(controls.box_Etot, e.Etot, y0, rows, energyMin, energyMax);
}

}  // namespace trindel::display

/*
 * Checks how energies are shown as a table of nine numbers and as nine bars around a zero line,
 * using a form built from a small layout written here. EnergyControls::find() looks the controls
 * up by name, showEnergyTable() or showEnergyBars() changes them, and the tests then read back
 * texts, fonts and geometry. The table calls take four part energies and form the sums themselves,
 * while the bar calls take a finished EnergySet. The bar calls also take the top of the scale by
 * reference and may raise it, so each test passes a variable of its own. The table fixture runs
 * once per frame width, because the room beside the columns decides how long values are written.
 */
#include "display/energyview.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "qtapp.h"
#include "ui/form.h"

namespace trindel::display {
namespace {

using ui::ControlKind;
using ui::LayoutSpec;
using ui::rgb;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The energy panel and table as the 1024 layout places them; the 800 layout's frame is 145 wide.
LayoutSpec energyLayout(int frameWidth = 154) {
    LayoutSpec layout{"frmTrindel1024", "Trindeln", 873, 713, 8.25, {}};
    auto& c = layout.controls;
    // The outer height of 177 leaves a scaleHeight() of 173, the number the bar tests use as the
    // bottom row.
    c.push_back({"picEnergy", ControlKind::surface, "", "", 304, 480, 385, 177});
    // The row 120 is only a starting place: showEnergyBars() moves the line to the row of zero
    // energy, which is 117 for the default scale. Its ends at x 16 and 352 must stay.
    c.push_back({"xAxis", ControlKind::line, "picEnergy", "", 16, 120, 352, 120});
    c.push_back({"yAxis", ControlKind::line, "picEnergy", "", 24, 16, 24, 144});
    struct Bar {
        const char* name;
        int left;
        ui::Colour colour;
    };
    // The order and the left edges are repeated in bars() and in the list of lefts in
    // BarsOfTheDefaultStart, so a change here has to be made there too.
    const Bar bars[] = {
        {"box_Ek1", 48, rgb(0, 64, 64)},    {"box_Ep1", 72, rgb(0, 64, 64)},
        {"box_Ek2", 96, rgb(128, 0, 128)},  {"box_Ep2", 120, rgb(128, 0, 128)},
        {"box_E1", 168, rgb(0, 64, 64)},    {"box_E2", 192, rgb(128, 0, 128)},
        {"box_Ek", 240, rgb(0, 192, 192)},  {"box_Ep", 264, rgb(128, 128, 255)},
        {"box_Etot", 320, rgb(192, 64, 0)},
    };
    // Top 48 and height 65 are the same for each bar and are overwritten when energies are shown.
    // The left edge and the width of 17 must survive that.
    for (const Bar& b : bars) {
        c.push_back(
            {b.name, ControlKind::shape, "picEnergy", "", b.left, 48, 17, 65, 0, "", b.colour});
    }
    c.push_back({"frameEnergy", ControlKind::frame, "", "", 696, 520, frameWidth, 100});
    const char* heads[3] = {"lblHeadEk", "lblHeadEp", "lblHeadEtot"};
    // Columns are 32 apart but 33 wide, so neighbours share one border line. The last one ends at
    // pixel 106 + 33 - 1 = 138, which leaves 4 free pixels before the border in the 145 frame and
    // 13 in the 154 frame. Adding 7 to the name skips "lblHead" and leaves the caption.
    for (int col = 0; col < 3; ++col) {
        c.push_back({heads[col], ControlKind::label, "frameEnergy", heads[col] + 7, 42 + 32 * col,
                     18, 33, 17, ui::BOLD | ui::CENTRED});
    }
    const char* cells[3][3] = {{"lblEk1", "lblEp1", "lblEtot1"},
                               {"lblEk2", "lblEp2", "lblEtot2"},
                               {"lblEk", "lblEp", "lblEtot"}};
    // Rows overlap by one pixel in the same way, 16 apart and 17 high.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            c.push_back({cells[row][col], ControlKind::valueLabel, "frameEnergy", "", 42 + 32 * col,
                         34 + 16 * row, 33, 17});
        }
    }
    return layout;
}

// The energies of the default start and the scale the default parameters give.
EnergySet defaultStartEnergies() {
    // The sums match their parts only to about the last decimal given: Ek1 + Ek2 is 0.311085
    // against 0.311084 here. That is far too little to alter a text of two decimals.
    EnergySet e;
    e.Ek1 = 0.149395;
    e.Ek2 = 0.161690;
    e.Ek = 0.311084;
    e.Ep1 = -1.664880;
    e.Ep2 = 1.654483;
    e.Ep = -0.010396;
    e.E1 = -1.515485;
    e.E2 = 1.816173;
    e.Etot = 0.300688;
    return e;
}
constexpr double DEFAULT_MIN = -3.072349;
constexpr double DEFAULT_MAX = 6.445386;

// All nine fields get the same value, so the order of the fields in EnergySet does not matter
// here.
EnergySet allEnergies(double joules) {
    return {joules, joules, joules, joules, joules, joules, joules, joules, joules};
}

class EnergyView : public ::testing::Test {
  protected:
    // The form has no parent widget, so the unique_ptr is its sole owner. The pointers in controls
    // lead into this form and are good only as long as it lives.
    EnergyView() : form(std::make_unique<ui::Form>(energyLayout(), nullptr)) {
        controls = EnergyControls::find(*form);
    }

    // The bars in the order they are set, with their energies.
    std::vector<std::pair<ui::ShapeControl*, double>> bars(const EnergySet& e) const {
        const EnergyControls& c = controls;
        // Pairing each bar with its own energy lets a test loop over both and work out the
        // expected row from the value.
        return {{c.box_Ek1, e.Ek1}, {c.box_Ep1, e.Ep1}, {c.box_Ek2, e.Ek2},
                {c.box_Ep2, e.Ep2}, {c.box_E1, e.E1},   {c.box_E2, e.E2},
                {c.box_Ek, e.Ek},   {c.box_Ep, e.Ep},   {c.box_Etot, e.Etot}};
    }
    QStringList table() const {
        const EnergyControls& c = controls;
        QStringList texts;
        // Read row by row: arm 1, arm 2, then the totals, each as kinetic, potential, sum. The
        // expected lists in the table tests follow this order.
        for (QLabel* l : {c.lblEk1, c.lblEp1, c.lblEtot1, c.lblEk2, c.lblEp2, c.lblEtot2, c.lblEk,
                          c.lblEp, c.lblEtot})
            texts << l->text();
        return texts;
    }
    // Read from the control itself, so it gives the row where the last showEnergyBars() call put
    // the axis.
    int zeroLine() const { return controls.xAxis->y1(); }

    // Members are initialised in the order they are declared, and Qt needs a QApplication before
    // the first widget exists. This line must therefore stay above form.
    QApplication& app = qtApp();
    std::unique_ptr<ui::Form> form;
    EnergyControls controls;
};

TEST_F(EnergyView, FindsEveryControlByName) {
    EXPECT_NE(controls.picEnergy, nullptr);
    EXPECT_NE(controls.xAxis, nullptr);
    // Only the pointers matter here, so an empty EnergySet is enough to get the list of bars.
    for (auto [bar, energy] : bars(EnergySet{}))
        EXPECT_NE(bar, nullptr);
    EXPECT_EQ(controls.box_Etot->objectName(), "box_Etot");
    EXPECT_EQ(controls.lblEk1->objectName(), "lblEk1");
    EXPECT_EQ(controls.lblEtot->objectName(), "lblEtot");
    EXPECT_EQ(table().size(), 9);
    EXPECT_EQ(controls.picEnergy->scaleHeight(), 173);
}

TEST_F(EnergyView, AWindowWithoutThePanelIsLeftAlone) {
    ui::Form bare(LayoutSpec{"frmBare", "", 100, 100, 8.25, {}}, nullptr);
    const EnergyControls none = EnergyControls::find(bare);
    EXPECT_EQ(none.picEnergy, nullptr);
    EXPECT_EQ(none.lblEtot, nullptr);
    // Nothing is expected after these two calls: the test passes if they return without touching
    // the null controls.
    double energyMax = 1.0;
    showEnergyTable(none, 1, 2, 3, 4);
    showEnergyBars(none, defaultStartEnergies(), 0.0, energyMax);
}

TEST_F(EnergyView, TableUnderADecimalComma) {
    const EnergySet e = defaultStartEnergies();
    // Both kinetic energies come before both potential ones, unlike the order in which the table
    // is read. The sum for arm 1 is 0.149395 - 1.664880 = -1.515485, shown as -1,52.
    showEnergyTable(controls, e.Ek1, e.Ek2, e.Ep1, e.Ep2, QLocale(QLocale::Swedish));
    // Rows Arm1, Arm2, Båda; columns E_k, E_p, E_tot.
    EXPECT_EQ(table(), QStringList({"0,15", "-1,66", "-1,52", "0,16", "1,65", "1,82", "0,31",
                                    "-0,01", "0,30"}));
}

TEST_F(EnergyView, TableUnderADecimalPoint) {
    const EnergySet e = defaultStartEnergies();
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        showEnergyTable(controls, e.Ek1, e.Ek2, e.Ep1, e.Ep2, locale);
        EXPECT_EQ(table(), QStringList({"0.15", "-1.66", "-1.52", "0.16", "1.65", "1.82", "0.31",
                                        "-0.01", "0.30"}));
    }
}

TEST_F(EnergyView, SumsAreFormedFromTheUnroundedValues) {
    // 0.004 + 0.004 shows 0,00 twice but sums to 0,01.
    showEnergyTable(controls, 0.004, 1.0, 0.004, 2.0, QLocale(QLocale::Swedish));
    EXPECT_EQ(controls.lblEk1->text(), "0,00");
    EXPECT_EQ(controls.lblEp1->text(), "0,00");
    EXPECT_EQ(controls.lblEtot1->text(), "0,01");
    // The grand total is 0.004 + 1.0 + 0.004 + 2.0 = 3.008, hence 3,01. Adding the rounded cells
    // would give 3,00.
    EXPECT_EQ(controls.lblEtot->text(), "3,01");
}

TEST(EnergyText, NegativeValuesThatRoundToZeroShowNoSign) {
    const QLocale sv(QLocale::Swedish);
    EXPECT_EQ(energyText(-0.001, sv), "0,00");
    EXPECT_EQ(energyText(-0.0049, sv), "0,00");
    EXPECT_EQ(energyText(-0.0, sv), "0,00");
    EXPECT_EQ(energyText(-1e-300, QLocale::c()), "0.00");
    // The sign goes by the rounded text, not by the value: -0.0049 becomes zero and loses its
    // sign, while -0.006 rounds to a hundredth and keeps it.
    EXPECT_EQ(energyText(-0.006, sv), "-0,01");
    EXPECT_EQ(energyText(-1.664880, sv), "-1,66");
    // No grouping, and the minus sign is a plain one whatever the locale writes otherwise.
    EXPECT_EQ(energyText(12345.678, QLocale(QLocale::English)), "12345.68");
    EXPECT_EQ(energyText(-12345.678, sv), "-12345,68");
}

TEST(EnergyText, NonFiniteValuesAreNotShownAsNumbers) {
    for (double v : {NaN, INF, -INF}) {
        // The wording for such values is left open. The test asks only for some text without a
        // digit, so that it cannot be mistaken for an energy.
        const QString text = energyText(v, QLocale(QLocale::Swedish));
        EXPECT_FALSE(text.isEmpty()) << v;
        EXPECT_FALSE(text.contains(QRegularExpression("[0-9]"))) << text.toStdString();
    }
}

// ----------------------------------------------------------------------------------------------
// Long values in the table

struct Cell {
    QLabel* label;
    // 0 is kinetic, 1 potential, 2 the sum. Cells with the same number must share their left edge
    // and width.
    int column;
};

// The parameter is the frame's width. As in the other fixture, app is declared before form so that
// it exists before any widget is built.
class EnergyTable : public ::testing::TestWithParam<int> {
  protected:
    EnergyTable() : form(std::make_unique<ui::Form>(energyLayout(GetParam()), nullptr)) {
        controls = EnergyControls::find(*form);
    }
    std::vector<Cell> cells() const {
        // The array of expected values in EveryValueIsShownWholeInsideTheFrame is walked in step
        // with this list, so the two orders must agree.
        const EnergyControls& c = controls;
        return {{c.lblEk1, 0},   {c.lblEp1, 1}, {c.lblEtot1, 2}, {c.lblEk2, 0}, {c.lblEp2, 1},
                {c.lblEtot2, 2}, {c.lblEk, 0},  {c.lblEp, 1},    {c.lblEtot, 2}};
    }
    // The frame's font is the yardstick for how far a cell's font was narrowed or shrunk, and its
    // width sets the right-hand limit.
    QWidget* frame() const { return form->control<QWidget>("frameEnergy"); }

    QApplication& app = qtApp();
    std::unique_ptr<ui::Form> form;
    EnergyControls controls;
};

// Energies of a spin too fast to be physics and of an everyday one, and of absurd masses.
const double LONG_VALUES[][4] = {
    {4149.85, 4593.75, -1.66, 1.65},
    {239.03, -239.03, -4149.85, 4149.85},
    {66397.57, 76495.27, -1.66, 1.65},
    {-12345.68, -98765.43, -54321.09, -67890.12},
    {1062361.06, 1340576.1, -1.66, 1.65},
    {1e12, 2e13, -3e11, -4e12},
    {-1e15, 1e15, -0.004, 0.004},
    {6.7289728952297666e25, 0.1617, -1.66, 1.65},
    {12345678.9, -23456789.1, -34567890.2, 45678901.3},
    {999999999.994, 0.5, -999999999.994, 0.25},
    {6.73e303, -2e300, 1.5e302, -7e301},
};

// A cell's value in the pattern "0.00" under a decimal comma, as the table would write it.
QString fixedText(double v) {
    // asprintf() writes a decimal point whatever the locale, so replacing it is enough. A value
    // such as -0.004 prints as "-0.00" and must lose its sign to match the table.
    QString text = QString::asprintf("%.2f", v).replace('.', ',');
    return text == "-0,00" ? QString("0,00") : text;
}

// What an exponent text such as "6,73E+25" says, and the half unit of its last digit.
std::pair<double, double> readExponent(const QString& text) {
    // "6,73E+25" gives the value 6.73e25 and the exponent 25, so half a unit of the last digit is
    // 0.005 * 1e25 = 5e22. The text must contain an E, which the caller makes sure of by matching
    // the pattern first.
    const double value = QString(text).replace(',', '.').toDouble();
    const int exponent = text.mid(text.indexOf('E') + 1).toInt();
    return {value, 0.5e-2 * std::pow(10.0, exponent)};
}

TEST_P(EnergyTable, EveryValueIsShownWholeInsideTheFrame) {
    const QRegularExpression fixedPattern("^-?[0-9]+,[0-9][0-9]$");
    const QRegularExpression exponentPattern("^-?[1-9],[0-9][0-9]E[+-][0-9]{2,3}$");
    const double base = frame()->font().pointSizeF();
    // The same labels are used for each set of values, so widths and fonts left over from one set
    // must not spoil the next.
    for (const auto& v : LONG_VALUES) {
        SCOPED_TRACE(testing::Message() << v[0] << ", " << v[1] << ", " << v[2] << ", " << v[3]);
        showEnergyTable(controls, v[0], v[1], v[2], v[3], QLocale(QLocale::Swedish));
        // Each cell's value, in the order of cells(): ek1, ep1, etot1, ek2, ...
        const double values[] = {v[0],        v[2],        v[2] + v[0],
                                 v[1],        v[3],        v[3] + v[1],
                                 v[1] + v[0], v[3] + v[2], v[1] + v[0] + v[2] + v[3]};
        // One entry per column, null until the first cell of that column has been seen. Later
        // cells are compared with it.
        std::array<QRect, 3> columns;
        int n = 0;
        for (const Cell& cell : cells()) {
            const double value = values[n++];
            const QString text = cell.label->text();
            SCOPED_TRACE(cell.label->objectName().toStdString() + " " + text.toStdString());
            // Twelve characters is the longest text allowed: "-23456789,10" just meets it, while
            // -999999999.994 would need thirteen and so has to take the exponent form.
            EXPECT_LE(text.size(), 12);
            const QString fixed = fixedText(value);
            if (fixedPattern.match(text).hasMatch()) {
                EXPECT_EQ(text, fixed);
            } else {
                // Only a value too long for the cell in the pattern "0.00".
                ASSERT_TRUE(exponentPattern.match(text).hasMatch());
                const auto [shown, halfUnit] = readExponent(text);
                // The shown number may be off by half a unit of its last digit. The tiny factor
                // allows for floating-point error when the difference is exactly that.
                EXPECT_NEAR(shown, value, halfUnit * (1 + 1e-9));
                // If the plain form is within twelve characters, the exponent form is justified
                // only when the plain text is too wide even in the narrowest font at three
                // quarters of the size. Longer values need no such proof.
                if (fixed.size() <= 12) {
                    QFont narrowest = frame()->font();
                    narrowest.setStretch(QFont::ExtraCondensed);
                    narrowest.setPointSizeF(base * 0.75);
                    EXPECT_GT(QFontMetrics(narrowest).horizontalAdvance(fixed),
                              cell.label->contentsRect().width());
                }
            }
            // Measured with the label's own font against the area inside its border, so a text
            // that would be cut off fails here.
            EXPECT_LE(QFontMetrics(cell.label->font()).horizontalAdvance(text),
                      cell.label->contentsRect().width());
            // Drawn smaller than three quarters only in the pattern "0.00" when the exponent
            // form is no narrower.
            if (cell.label->font().pointSizeF() < base * 0.75) {
                EXPECT_EQ(text, fixed);
                // Both forms are measured in the frame's font, so the smaller font already chosen
                // for the cell does not affect the comparison.
                const QFontMetrics metrics(frame()->font());
                EXPECT_LE(metrics.horizontalAdvance(fixed),
                          metrics.horizontalAdvance(energyExponentText(value, QLocale::Swedish)));
            }
            // Inside the frame's border, in the row and column the layout gave it.
            EXPECT_GE(cell.label->x(), 42);
            // right() is x + width - 1, the last pixel of the cell. The frame's border takes the
            // last two, so in the 145 frame a cell may reach pixel 142.
            EXPECT_LT(cell.label->geometry().right(), frame()->width() - 2);
            EXPECT_EQ(cell.label->height(), 17);
            // The row is left out by using the same y and height for each cell, so that cells of
            // one column compare equal.
            const QRect place(cell.label->x(), 0, cell.label->width(), 1);
            if (columns[cell.column].isNull())
                columns[cell.column] = place;
            EXPECT_EQ(place, columns[cell.column]);
            // Narrowed no further than extra-condensed; and up to eight characters a value in
            // the pattern "0.00" is only drawn narrower, never smaller.
            const int stretch = cell.label->font().stretch();
            // AnyStretch is 0, which means that no stretch was set. It would fail the comparison
            // with ExtraCondensed, so it is allowed by name.
            EXPECT_TRUE(stretch == QFont::AnyStretch || stretch >= QFont::ExtraCondensed)
                << stretch;
            // "-4149,85" has eight characters and must therefore keep the frame's point size,
            // while "-12345,68" has nine and may be drawn smaller.
            if (text == fixed && text.size() <= 8) {
                EXPECT_EQ(cell.label->font().pointSizeF(), base);
            }
        }
        // The columns stand side by side, sharing a border line, each under its head.
        EXPECT_EQ(columns[0].left(), 42);
        // Moving on by the width less one keeps the shared border line: with the layout's own
        // widths, 42 + 33 - 1 = 74.
        for (int col = 1; col < 3; ++col)
            EXPECT_EQ(columns[col].left(), columns[col - 1].left() + columns[col - 1].width() - 1);
        // The heads are not in cells(), so they are checked separately to have moved and widened
        // with their columns.
        const QLabel* heads[3] = {controls.lblHeadEk, controls.lblHeadEp, controls.lblHeadEtot};
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(heads[col]->x(), columns[col].left());
            EXPECT_EQ(heads[col]->width(), columns[col].width());
        }
    }
}

TEST(EnergyText, ExponentFormHasTwoDecimalsAndTheLocalesSeparator) {
    const QLocale sv(QLocale::Swedish);
    EXPECT_EQ(energyExponentText(6.7289728952297666e25, sv), "6,73E+25");
    EXPECT_EQ(energyExponentText(-6.7289728952297666e25, QLocale::c()), "-6.73E+25");
    // Rounding the mantissa 9.996 gives 10.00, which has to carry into the exponent instead of
    // appearing as "10,00E+11".
    EXPECT_EQ(energyExponentText(9.996e11, sv), "1,00E+12");
    EXPECT_EQ(energyExponentText(1.5e308, sv), "1,50E+308");
    EXPECT_EQ(energyExponentText(-2.5e-7, sv), "-2,50E-07");
    for (double bad : {NaN, INF, -INF})
        EXPECT_EQ(energyExponentText(bad, sv), energyText(bad, sv));
}

// Values that fit keep the table as the layout made it, also after long ones.
TEST_P(EnergyTable, ShortValuesKeepTheLayoutsTable) {
    const EnergySet e = defaultStartEnergies();
    // The first round starts from the untouched layout, the second from the columns widened at the
    // end of the first. The second thus shows that short values bring the old table back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        showEnergyTable(controls, e.Ek1, e.Ek2, e.Ep1, e.Ep2, QLocale(QLocale::Swedish));
        for (const Cell& cell : cells()) {
            SCOPED_TRACE(cell.label->objectName().toStdString());
            EXPECT_EQ(cell.label->x(), 42 + 32 * cell.column);
            EXPECT_EQ(cell.label->width(), 33);
            // Qt sets this attribute when a widget is given a font of its own. It must be off
            // again, so that the cell takes its font from the frame.
            EXPECT_FALSE(cell.label->testAttribute(Qt::WA_SetFont));
        }
        EXPECT_EQ(controls.lblHeadEtot->x(), 106);
        EXPECT_EQ(controls.lblHeadEtot->width(), 33);
        // Long kinetic energies alone: their column widens into the room of the others.
        showEnergyTable(controls, 4149.85, -98765.43, 1.5, 2.5, QLocale(QLocale::Swedish));
        // If nothing had been widened, the second round would prove nothing, so the test stops
        // here in that case.
        ASSERT_NE(controls.lblEk1->width(), 33);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameWidths, EnergyTable, ::testing::Values(145, 154),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives names such as Frame145. GoogleTest accepts only letters,
                             // digits and underscores in them.
                             return "Frame" + std::to_string(info.param);
                         });

TEST_F(EnergyView, BarsOfTheDefaultStart) {
    const EnergySet e = defaultStartEnergies();
    double energyMax = DEFAULT_MAX;
    // This scale has a real extent, so energyMax must come back unchanged, which the next line
    // checks.
    showEnergyBars(controls, e, DEFAULT_MIN, energyMax);
    EXPECT_EQ(energyMax, DEFAULT_MAX);

    double max = DEFAULT_MAX;
    // The lowest energy belongs to row 173 and the highest to row 0. Zero lies 6.445386 below the
    // top of a span of 9.517735, and 173 * 6.445386 / 9.517735 is about 117.2, hence row 117.
    const int y0 = pix(173, 0, DEFAULT_MIN, max, 0.0);
    EXPECT_EQ(y0, 117);  // about two thirds of the way down
    EXPECT_EQ(zeroLine(), y0);
    EXPECT_EQ(controls.xAxis->y2(), y0);
    EXPECT_EQ(controls.xAxis->x1(), 16);
    EXPECT_EQ(controls.xAxis->x2(), 352);
    const int lefts[] = {48, 72, 96, 120, 168, 192, 240, 264, 320};
    int i = 0;
    for (auto [bar, energy] : bars(e)) {
        SCOPED_TRACE(bar->objectName().toStdString());
        const int v = pix(173, 0, DEFAULT_MIN, max, energy);
        // A positive energy has its top at its own row and its foot on the line; any other starts
        // at the line and hangs down. Ep1 at -1.664880 falls on row 147, so its bar starts at 117
        // and is 30 high.
        EXPECT_EQ(bar->y(), energy > 0 ? v : y0);
        EXPECT_EQ(bar->height(), std::abs(v - y0));
        EXPECT_EQ(bar->x(), lefts[i++]);
        EXPECT_EQ(bar->width(), 17);
    }
    // Arm 1's potential energy hangs below the line, arm 2's rises above it.
    EXPECT_EQ(controls.box_Ep1->y(), y0);
    EXPECT_GT(controls.box_Ep1->height(), 20);
    EXPECT_EQ(controls.box_Ep2->y() + controls.box_Ep2->height(), y0);
    EXPECT_GT(controls.box_Ep2->height(), 20);
}

TEST_F(EnergyView, ZeroEnergyIsABarOfNoHeightOnTheLine) {
    double energyMax = DEFAULT_MAX;
    showEnergyBars(controls, allEnergies(0.0), DEFAULT_MIN, energyMax);
    for (auto [bar, energy] : bars(allEnergies(0.0))) {
        EXPECT_EQ(bar->y(), zeroLine());
        EXPECT_EQ(bar->height(), 0);
    }
}

// Every mass zero: the scale is 0..0, and the mapping widens it by raising energyMax.
TEST_F(EnergyView, AnEmptyScaleIsWidenedUpward) {
    double energyMax = 0.0;
    showEnergyBars(controls, allEnergies(0.0), 0.0, energyMax);
    // The raised maximum is handed back to the caller through the reference, and the comparison is
    // exact.
    EXPECT_EQ(energyMax, 0.00001);
    EXPECT_EQ(zeroLine(), 173);  // the bottom of the scale
    for (auto [bar, energy] : bars(allEnergies(0.0))) {
        EXPECT_EQ(bar->y(), 173);
        EXPECT_EQ(bar->height(), 0);
    }
    // Away from zero the bars run from the bottom row, where the scale's value lies, to the
    // zero line far beyond the panel.
    for (double level : {2.0, -5.0}) {
        // At level 2 the scale runs from 2 to 2.00001, which puts zero about 34.6 million rows
        // below the panel. At level -5 zero lies above it instead, so either end of a bar may be
        // the one at row 173.
        SCOPED_TRACE(level);
        energyMax = level;
        showEnergyBars(controls, allEnergies(level), level, energyMax);
        EXPECT_EQ(energyMax, level + 0.00001);
        EXPECT_TRUE(zeroLine() < 0 || zeroLine() > 173);
        for (auto [bar, energy] : bars(allEnergies(level))) {
            const int top = bar->y(), end = bar->y() + bar->height();
            EXPECT_TRUE(top == 173 || end == 173) << top << ".." << end;
            EXPECT_TRUE(top == zeroLine() || end == zeroLine()) << top << ".." << end;
        }
    }
}

TEST_F(EnergyView, ValuesBeyondTheScaleReachPastTheEdge) {
    EnergySet e = defaultStartEnergies();
    e.Etot = 2 * DEFAULT_MAX;
    e.Ep1 = 2 * DEFAULT_MIN;
    double energyMax = DEFAULT_MAX;
    showEnergyBars(controls, e, DEFAULT_MIN, energyMax);
    double max = DEFAULT_MAX;
    // Twice the maximum lies as far above the panel as zero lies below its top, at about row -117.
    // Twice the minimum comes to about row 229. Neither bar may be cut off at the edge.
    EXPECT_EQ(controls.box_Etot->y(), pix(173, 0, DEFAULT_MIN, max, e.Etot));
    EXPECT_LT(controls.box_Etot->y(), 0);
    EXPECT_EQ(controls.box_Ep1->y() + controls.box_Ep1->height(),
              pix(173, 0, DEFAULT_MIN, max, e.Ep1));
    EXPECT_GT(controls.box_Ep1->y() + controls.box_Ep1->height(), 173);
}

TEST_F(EnergyView, NonFiniteEnergiesGiveEmptyBarsOnTheLine) {
    for (double bad : {NaN, INF, -INF}) {
        SCOPED_TRACE(bad);
        double energyMax = DEFAULT_MAX;
        showEnergyBars(controls, allEnergies(bad), DEFAULT_MIN, energyMax);
        // The scale itself is finite, so the axis keeps its usual row and the bars collapse onto
        // it.
        EXPECT_EQ(zeroLine(), 117);
        for (auto [bar, energy] : bars(allEnergies(bad))) {
            EXPECT_EQ(bar->y(), 117);
            EXPECT_EQ(bar->height(), 0);
        }
    }
}

TEST_F(EnergyView, NonFiniteScaleKeepsEveryBarOnThePanel) {
    const double scales[][2] = {{NaN, DEFAULT_MAX},
                                {DEFAULT_MIN, NaN},
                                {-INF, DEFAULT_MAX},
                                {DEFAULT_MIN, INF},
                                {-INF, INF}};
    for (const auto& scale : scales) {
        SCOPED_TRACE(testing::Message() << scale[0] << ".." << scale[1]);
        // A fresh copy for each case, since the call may write to it and the table of scales is
        // constant.
        double energyMax = scale[1];
        showEnergyBars(controls, defaultStartEnergies(), scale[0], energyMax);
        // With no usable scale, exact rows are not laid down; the line and both ends of each bar
        // need only stay within 0 to 173.
        EXPECT_GE(zeroLine(), 0);
        EXPECT_LE(zeroLine(), 173);
        for (auto [bar, energy] : bars(defaultStartEnergies())) {
            EXPECT_GE(bar->y(), 0);
            EXPECT_LE(bar->y() + bar->height(), 173);
        }
    }
}

// Energies far beyond 32-bit pixel rows: the bars run from the line past the panel's edge.
TEST_F(EnergyView, HugeEnergiesStillRunFromTheLinePastTheEdge) {
    EnergySet e = allEnergies(1e300);
    e.Ep1 = e.E1 = -1e300;
    double energyMax = DEFAULT_MAX;
    showEnergyBars(controls, e, DEFAULT_MIN, energyMax);
    const int y0 = zeroLine();
    EXPECT_EQ(y0, 117);
    EXPECT_LT(controls.box_Etot->y(), 0);
    // However the far row is limited to fit an int, top plus height must still come out exactly on
    // the line.
    EXPECT_EQ(controls.box_Etot->y() + controls.box_Etot->height(), y0);
    EXPECT_EQ(controls.box_Ep1->y(), y0);
    EXPECT_GT(controls.box_Ep1->y() + controls.box_Ep1->height(), 173);
    EXPECT_EQ(controls.box_E1->y(), y0);
}

// Kinetic energy from negative masses, or a scale whose ends are swapped, must not tear a
// bar off the zero line.
TEST_F(EnergyView, BarsStayOnTheZeroLine) {
    EnergySet e = defaultStartEnergies();
    e.Ek1 = -0.5;
    double energyMax = DEFAULT_MAX;
    showEnergyBars(controls, e, DEFAULT_MIN, energyMax);
    // A negative kinetic energy hangs below the line like any other negative value.
    EXPECT_EQ(controls.box_Ek1->y(), zeroLine());
    EXPECT_GT(controls.box_Ek1->height(), 0);

    double swappedMax = DEFAULT_MIN;
    showEnergyBars(controls, defaultStartEnergies(), DEFAULT_MAX, swappedMax);
    for (auto [bar, energy] : bars(defaultStartEnergies())) {
        SCOPED_TRACE(bar->objectName().toStdString());
        // With the ends swapped, a positive energy can end up below the line, so it is enough that
        // the top or the foot of the bar touches it.
        const bool touches = bar->y() == zeroLine() || bar->y() + bar->height() == zeroLine();
        EXPECT_TRUE(touches);
    }
}

}  // namespace
}  // namespace trindel::display

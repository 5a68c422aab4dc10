// The energy table in every layout, with the energies of fast spins: every value whole, inside
// the table's frame, in the pattern "0.00". Driven through the controller and by control name.

#include <QFontMetrics>
#include <QRegularExpression>
#include <cmath>

#include "program_fixture.h"

namespace {

// Both tests walk these nine labels in table order: arm 1, arm 2, then the two together, each as
// Ek, Ep, Etot.
const char* const CELLS[] = {"lblEk1",   "lblEp1", "lblEtot1", "lblEk2", "lblEp2",
                             "lblEtot2", "lblEk",  "lblEp",    "lblEtot"};

class EnergyTableTest : public ProgramTest, public ::testing::WithParamInterface<QSize> {
  protected:
    void SetUp() override { start(GetParam()); }

    void expectWholeInsideTheFrame() const {
        const QWidget* frame = ctl<QWidget>("frameEnergy");
        // Either decimal separator passes, since the locale picks it. Exactly two decimals are
        // required and digit grouping is not accepted: "-1234.50" matches, "1 234.50" does not.
        const QRegularExpression pattern("^-?[0-9]+[.,][0-9][0-9]$");
        for (const char* name : CELLS) {
            const QLabel* cell = ctl<QLabel>(name);
            SCOPED_TRACE(testing::Message() << name << " " << cell->text().toStdString());
            EXPECT_TRUE(pattern.match(cell->text()).hasMatch());
            // A QLabel cuts off text that is too wide without any sign of it, so the width is
            // measured in the cell's own font.
            EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()),
                      cell->contentsRect().width());
            // x() and geometry() count from the parent, so the two comparisons below speak of the
            // frame only if it is the cell's parent.
            EXPECT_EQ(cell->parentWidget(), frame);
            EXPECT_GE(cell->x(), 0);
            // right() is the last column inside the cell. In a frame 200 wide it may be at most
            // 197, which keeps columns 198 and 199 clear.
            EXPECT_LT(cell->geometry().right(), frame->width() - 2);
        }
    }
};

TEST_P(EnergyTableTest, FastSpinsShowEveryEnergyWhole) {
    const struct {
        const char* turns1;
        const char* turns2;
    } spins[] = {{"8", "8"}, {"-8", "8"}, {"50", "-20"}, {"-200", "50"}, {"800", "0"}};
    for (const auto& s : spins) {
        SCOPED_TRACE(testing::Message() << s.turns1 << ", " << s.turns2 << " turns/s");
        field("txtArm1Rot0")->setText(s.turns1);
        field("txtArm2Rot0")->setText(s.turns2);
        // Both texts are in place before the one leave, and the message must then be empty, which
        // shows that neither spin was refused or warned about.
        leave("txtArm2Rot0");
        ASSERT_TRUE(program->message().isEmpty());
        expectWholeInsideTheFrame();
        // And as the run plays the energies back.
        program->cmdStart_Click();
        ticks(3);
        expectWholeInsideTheFrame();
        program->cmdStop_Click();
    }
}

// An absurd mass gives energies far too long for the pattern "0.00": they are written in
// exponent form, none longer than 12 characters, each within a unit of its last digit.
TEST_P(EnergyTableTest, AbsurdMassesAreShownInExponentForm) {
    const QRegularExpression fixed("^-?[0-9]+[.,][0-9][0-9]$");
    // One nonzero digit leads, and the exponent has two or three digits. The longest match, such
    // as "-1.23E+308", has 10 characters and so stays under the limit of 12.
    const QRegularExpression exponent("^-?[1-9][.,][0-9][0-9]E[+-][0-9]{2,3}$");
    const double base = ctl<QWidget>("frameEnergy")->font().pointSizeF();
    for (const char* grams : {"1e30", "1e100", "1e308"}) {
        SCOPED_TRACE(grams);
        field("txtArm1Mass")->setText(grams);
        ctl<QPushButton>("cmdShow")->click();
        ASSERT_TRUE(program->message().isEmpty()) << program->message().toStdString();
        const double ek1 = program->energies.Ek1;
        // Shows that the mass was taken; with ordinary energies the exponent form would never be
        // tried.
        ASSERT_GT(ek1, 1e20);
        for (bool running : {false, true}) {
            if (running) {
                program->cmdStart_Click();
                ticks(3);
            }
            for (const char* name : CELLS) {
                const QLabel* cell = ctl<QLabel>(name);
                const QString text = cell->text();
                SCOPED_TRACE(testing::Message() << name << " " << text.toStdString());
                EXPECT_LE(text.size(), 12);
                // Either form will do here, as a cell may hold an energy that stays small. Only
                // lblEk1 is held to the exponent form, below.
                EXPECT_TRUE(fixed.match(text).hasMatch() || exponent.match(text).hasMatch());
                EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(text),
                          cell->contentsRect().width());
                EXPECT_GE(cell->font().pointSizeF(), 0.75 * base);
            }
            // Arm 1's kinetic energy, the mass's own.
            const QString text = ctl<QLabel>("lblEk1")->text();
            ASSERT_TRUE(exponent.match(text).hasMatch()) << text.toStdString();
            const double shown = QString(text).replace(',', '.').toDouble();
            // Read afresh, because the ticks of the running pass may have changed the energy since
            // ek1 was taken.
            const double e = program->energies.Ek1;
            // Half a unit of the second decimal: 3.14159e25 shown as 3.14E+25 is off by
            // 0.00159e25, within 0.005e25. The last factor leaves room for floating-point rounding
            // at the very edge.
            EXPECT_NEAR(shown, e, 0.005 * std::pow(10.0, std::floor(std::log10(e))) * 1.000001);
            program->cmdStop_Click();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EnergyTableTest,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return "Screen" + std::to_string(info.param.width());
                         });

}  // namespace

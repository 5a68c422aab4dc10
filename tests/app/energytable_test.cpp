// The energy table in every layout, with the energies of fast spins: every value whole, inside
// the table's frame, in the pattern "0.00". Driven through the controller and by control name.

#include <QFontMetrics>
#include <QRegularExpression>

#include "program_fixture.h"

namespace {

const char* const CELLS[] = {"lblEk1",   "lblEp1", "lblEtot1", "lblEk2", "lblEp2",
                             "lblEtot2", "lblEk",  "lblEp",    "lblEtot"};

class EnergyTableTest : public ProgramTest, public ::testing::WithParamInterface<QSize> {
  protected:
    void SetUp() override { start(GetParam()); }

    void expectWholeInsideTheFrame() const {
        const QWidget* frame = ctl<QWidget>("frameEnergy");
        const QRegularExpression pattern("^-?[0-9]+[.,][0-9][0-9]$");
        for (const char* name : CELLS) {
            const QLabel* cell = ctl<QLabel>(name);
            SCOPED_TRACE(testing::Message() << name << " " << cell->text().toStdString());
            EXPECT_TRUE(pattern.match(cell->text()).hasMatch());
            EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()),
                      cell->contentsRect().width());
            EXPECT_EQ(cell->parentWidget(), frame);
            EXPECT_GE(cell->x(), 0);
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

INSTANTIATE_TEST_SUITE_P(Layouts, EnergyTableTest,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return "Screen" + std::to_string(info.param.width());
                         });

}  // namespace

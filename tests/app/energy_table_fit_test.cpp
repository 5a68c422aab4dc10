// The energy table of the window with values too long for their cells: the table is laid out
// for the texts it ends up showing.

#include <QFontInfo>
#include <QLocale>
#include <QRegularExpression>

#include "display/energyview.h"
#include "program_fixture.h"

namespace {

using trindel::display::EnergyControls;

// The 800 layout: its table is the narrowest, so that a nine-digit energy does not fit.
class EnergyTableFitTest : public ProgramTest {
  protected:
    void SetUp() override { start(QSize(800, 600)); }

    struct Shown {
        QString text;
        QRect place;
        QFont font;
    };
    // What each cell and head shows, where, and in which font.
    std::vector<Shown> table() const {
        std::vector<Shown> all;
        for (const char* name :
             {"lblHeadEk", "lblHeadEp", "lblHeadEtot", "lblEk1", "lblEp1", "lblEtot1", "lblEk2",
              "lblEp2", "lblEtot2", "lblEk", "lblEp", "lblEtot"}) {
            const QLabel* label = ctl<QLabel>(name);
            all.push_back({label->text(), label->geometry(), label->font()});
        }
        return all;
    }
    // Both arms with the kinetic energy ek and the potential energy ep.
    std::vector<Shown> shownFor(double ek, double ep) {
        trindel::display::showEnergyTable(EnergyControls::find(*program->mainForm), ek, ek, ep, ep,
                                          QLocale(QLocale::Swedish, QLocale::Sweden));
        return table();
    }
};

// The kinetic energies and the totals are written in exponent form in both tables: in the
// first because their "0.00" form, short enough to be tried (987654321.98 J and a little more
// that), does not fit the cell; in the second because that form is too long to be tried at all
// (9.88e15 J). As both show three significant digits and a two-digit exponent in those cells,
// and the same potential energies in the others, each cell is as wide, and in the same font, in
// both: the column of the potential energies, long as well, has the share of the room that the
// shorter texts of the others leave it.
TEST_F(EnergyTableFitTest, ValuesTurnedToExponentFormLeaveTheTableAsIfTheyHadBeenSoFromTheStart) {
    const double ep = 12345.67;
    const std::vector<Shown> tried = shownFor(987654321.98, ep);
    const std::vector<Shown> direct = shownFor(9.8765432e15, ep);
    ASSERT_EQ(tried.size(), direct.size());
    const QRegularExpression exponent("E\\+[0-9][0-9]$");
    for (std::size_t i = 0; i < tried.size(); ++i) {
        SCOPED_TRACE(tried[i].text.toStdString() + " / " + direct[i].text.toStdString());
        // Cells in the order E_k, E_p, E_tot of arm 1, arm 2, both; the heads first.
        const bool potential = i >= 3 && (i - 3) % 3 == 1;
        if (i >= 3 && !potential) {
            ASSERT_TRUE(exponent.match(tried[i].text).hasMatch());
        }
        EXPECT_EQ(QString(tried[i].text).remove(exponent),
                  QString(direct[i].text).remove(exponent));
        EXPECT_EQ(tried[i].place, direct[i].place);
        EXPECT_EQ(QFontInfo(tried[i].font).pointSizeF(), QFontInfo(direct[i].font).pointSizeF());
        EXPECT_EQ(tried[i].font.stretch(), direct[i].font.stretch());
    }
}

}  // namespace

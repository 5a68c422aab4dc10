// The energy table as a screen reader meets it: which of its places are heads, and that its
// cells are unseen whenever the table is.

#include <QAccessible>
#include <QStringList>

#include "program_fixture.h"

namespace {

QAccessibleInterface* accessOf(const QObject* object) {
    return QAccessible::queryAccessibleInterface(const_cast<QObject*>(object));
}

class EnergyTableReaderTest : public ProgramTest {
  protected:
    QStringList texts(std::initializer_list<const char*> labels) const {
        QStringList all;
        for (const char* name : labels)
            all << ctl<QLabel>(name)->text();
        return all;
    }
    // The names of the table's places of the given role, in the table's order.
    QStringList namesOf(QAccessible::Role role) const {
        QAccessibleInterface* table = accessOf(ctl<QWidget>("frameEnergy"));
        QStringList names;
        for (int i = 0; i < table->childCount(); ++i) {
            if (QAccessibleInterface* place = table->child(i); place && place->role() == role)
                names << place->text(QAccessible::Name);
        }
        return names;
    }
};

TEST_F(EnergyTableReaderTest, TheHeadsAlongTheTopAreColumnHeadsAndThoseDownTheSideRowHeads) {
    select("opt_Energy");
    const QStringList columns = texts({"lblHeadEk", "lblHeadEp", "lblHeadEtot"});
    const QStringList rows = texts({"lblHeadArm1", "lblHeadArm2", "lblHeadBoth"});
    EXPECT_EQ(namesOf(QAccessible::ColumnHeader), columns);
    EXPECT_EQ(namesOf(QAccessible::RowHeader), rows);
    EXPECT_EQ(namesOf(QAccessible::Cell).size(), 9);
    QAccessibleTableInterface* grid = accessOf(ctl<QWidget>("frameEnergy"))->tableInterface();
    ASSERT_NE(grid, nullptr);
    QAccessibleTableCellInterface* corner = grid->cellAt(2, 2)->tableCellInterface();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->columnHeaderCells().at(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(corner->rowHeaderCells().at(0)->role(), QAccessible::RowHeader);
}

// A reader that kept a cell from the energy view hears it as unseen once another view hides
// the table, and as seen again when the energy view is back.
TEST_F(EnergyTableReaderTest, ItsCellsAreUnseenWhileAnotherViewHidesTheTable) {
    program->mainForm->show();
    select("opt_Energy");
    QAccessibleTableInterface* grid = accessOf(ctl<QWidget>("frameEnergy"))->tableInterface();
    ASSERT_NE(grid, nullptr);
    const auto invisibleCells = [grid] {
        int n = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c)
                n += grid->cellAt(r, c)->state().invisible ? 1 : 0;
        }
        return n;
    };
    const int cells = grid->rowCount() * grid->columnCount();
    ASSERT_TRUE(ctl<QWidget>("frameEnergy")->isVisible());
    EXPECT_EQ(invisibleCells(), 0);
    for (const char* option : {"opt_pos_t", "opt_torus"}) {
        SCOPED_TRACE(option);
        select(option);
        ASSERT_FALSE(ctl<QWidget>("frameEnergy")->isVisible());
        EXPECT_EQ(invisibleCells(), cells);
        select("opt_Energy");
        EXPECT_EQ(invisibleCells(), 0);
    }
}

}  // namespace

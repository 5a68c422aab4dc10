/*
 * Presents the group box of energy labels to assistive technology as a table of three rows and
 * three columns with heads. Once installed, makeTable answers Qt's request for that box with a
 * TableAccess, which looks up the labels by object name and registers a CellAccess for each one
 * found. The cells read their label's text at the moment they are asked, so no value has to be
 * pushed to them. They point back to the table, which removes them when it is destroyed.
 * quietEnergyCells works apart from this, on the labels themselves.
 */
#include "display/energytable_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>

#include "ui/access.h"

namespace trindel::display {

namespace {

struct EnergyTable {
    Q_DECLARE_TR_FUNCTIONS(EnergyTable)
};

constexpr int SIDE = 3;
// Rows follow ROW_HEADS and columns follow COLUMN_HEADS, so the three arrays must be reordered
// together. The strings are matched against the labels' object names; one that matches nothing
// leaves its place out of the table.
constexpr std::array<std::array<const char*, SIDE>, SIDE> CELL_NAMES = {{
    {"lblEk1", "lblEp1", "lblEtot1"},
    {"lblEk2", "lblEp2", "lblEtot2"},
    {"lblEk", "lblEp", "lblEtot"},
}};
constexpr std::array<const char*, SIDE> ROW_HEADS = {"lblHeadArm1", "lblHeadArm2", "lblHeadBoth"};
constexpr std::array<const char*, SIDE> COLUMN_HEADS = {"lblHeadEk", "lblHeadEp", "lblHeadEtot"};
constexpr char FRAME_NAME[] = "frameEnergy";
// A row or column index that stands for a head.
constexpr int HEAD = -1;

class TableAccess;

// One place of the table: a value (row and column from 0), a column head (row HEAD) or a row
// head (column HEAD), speaking the text of the label that shows it.
class CellAccess : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccess(TableAccess* table, QLabel* label, int row, int column)
        : table_(table), label_(label), row_(row), column_(column) {}

    // The cell can outlive its label, since it stays registered until the table goes. The QPointer
    // then turns null, and text, rect and state fall back to empty or invisible.
    bool isValid() const override { return !label_.isNull(); }
    // Without an object the cell is known to Qt by the id it gets in make, and it does not stand
    // in for the label's own interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // The label's text is given as the name, so a value is spoken as the name of its cell. The
        // accessible name set by quietEnergyCells is not used here.
        return t == QAccessible::Name && label_ ? label_->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return label_ ? QRect(label_->mapToGlobal(QPoint(0, 0)), label_->size()) : QRect();
    }
    QAccessible::Role role() const override {
        // Place (HEAD, 1) is the second column's head and (1, HEAD) the second row's. The
        // constructor makes no place with HEAD for both.
        if (row_ == HEAD)
            return QAccessible::ColumnHeader;
        return column_ == HEAD ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !label_ || !label_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Heads do not offer the cell interface, so their index of -1 is not handed out as a table
        // position. The cast matters: the caller gets a void pointer, and the two base classes lie
        // at different addresses within the object.
        if (type == QAccessible::TableCellInterface && role() == QAccessible::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    TableAccess* table_;
    QPointer<QLabel> label_;
    int row_, column_;
};

// frameEnergy as a table. Its children are the column heads, then each row's head and values.
class TableAccess : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    // Labels are looked up once, here, so one added to the frame later gets no place. For i = 1
    // this makes the head lblHeadEp at (HEAD, 1), the head lblHeadArm2 at (1, HEAD) and the values
    // lblEk2, lblEp2 and lblEtot2 in row 1.
    explicit TableAccess(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Table) {
        const auto label = [frame](const char* name) { return frame->findChild<QLabel*>(name); };
        for (int i = 0; i < SIDE; ++i) {
            columnHeads_[i] = make(label(COLUMN_HEADS[i]), HEAD, i);
            rowHeads_[i] = make(label(ROW_HEADS[i]), i, HEAD);
            for (int c = 0; c < SIDE; ++c)
                cells_[i][c] = make(label(CELL_NAMES[i][c]), i, c);
        }
    }
    // Registered interfaces belong to Qt's accessibility cache, so they are removed by id; a plain
    // delete would leave the cache with dangling pointers. It also ensures that no cell is left
    // with a table_ that is gone.
    ~TableAccess() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        // A name set on the frame itself takes precedence over this one.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return EnergyTable::tr("Energier (J)");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = children();
        for (int i = 0; i < static_cast<int>(all.size()); ++i) {
            if (all[i] == child)
                return i;
        }
        return -1;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Indexes count values alone, so heads are not reachable here. The result is also null for
        // a place whose label was not found.
        return inside(row) && inside(column) ? cells_[row][column] : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return inside(column) && columnHeads_[column]
                   ? columnHeads_[column]->text(QAccessible::Name)
                   : QString();
    }
    QString rowDescription(int row) const override {
        return inside(row) && rowHeads_[row] ? rowHeads_[row]->text(QAccessible::Name) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return SIDE; }
    int rowCount() const override { return SIDE; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* columnHead(int column) const {
        return inside(column) ? columnHeads_[column] : nullptr;
    }
    QAccessibleInterface* rowHead(int row) const { return inside(row) ? rowHeads_[row] : nullptr; }

  private:
    // HEAD fails this test, so columnHead and rowHead give null for it instead of reading before
    // the array.
    static bool inside(int index) { return index >= 0 && index < SIDE; }
    // A window whose table lacks a label has no place for it.
    CellAccess* make(QLabel* label, int row, int column) {
        if (!label)
            return nullptr;
        auto* cell = new CellAccess(this, label, row, column);
        ids_.push_back(QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    // With no label missing there are 15 children: column heads at 0 to 2, then four to a row, so
    // row 1 has its head at 7 and its values at 8 to 10. A missing label leaves no gap, and those
    // after it move down one.
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        const auto add = [&all](QAccessibleInterface* place) {
            if (place)
                all.push_back(place);
        };
        for (CellAccess* head : columnHeads_)
            add(head);
        for (int r = 0; r < SIDE; ++r) {
            add(rowHeads_[r]);
            for (CellAccess* cell : cells_[r])
                add(cell);
        }
        return all;
    }

    std::array<CellAccess*, SIDE> columnHeads_{}, rowHeads_{};
    std::array<std::array<CellAccess*, SIDE>, SIDE> cells_{};
    std::vector<QAccessible::Id> ids_;
};

// This and the following members are defined after TableAccess because they need its complete
// type, both to call it and to convert it to an interface.
QWindow* CellAccess::window() const {
    return table_->window();
}
QAccessibleInterface* CellAccess::parent() const {
    return table_;
}
QAccessibleInterface* CellAccess::table() const {
    return table_;
}
QList<QAccessibleInterface*> CellAccess::columnHeaderCells() const {
    QAccessibleInterface* head = table_->columnHead(column_);
    // A missing head gives an empty list, not a list holding a null pointer.
    return head ? QList<QAccessibleInterface*>{head} : QList<QAccessibleInterface*>{};
}
QList<QAccessibleInterface*> CellAccess::rowHeaderCells() const {
    QAccessibleInterface* head = table_->rowHead(row_);
    return head ? QList<QAccessibleInterface*>{head} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* makeTable(const QString& className, QObject* object) {
    // Qt asks the factories for an object's class and then for its base classes, so a subclass of
    // QGroupBox is matched too, when its base is asked for. The match on class also makes the cast
    // to QWidget valid. Null lets Qt go on to the next factory.
    if (className != QLatin1StringView(QGroupBox::staticMetaObject.className()) ||
        object->objectName() != QLatin1StringView(FRAME_NAME)) {
        return nullptr;
    }
    return new TableAccess(static_cast<QWidget*>(object));
}

}  // namespace

void installEnergyTableAccess() {
    // Installed after the window's own interfaces, so that it is asked first.
    ui::installAccessibility();
    // The static's initialiser runs on the first call alone, so later calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(makeTable);
        return true;
    }();
    (void)installed;
}

void quietEnergyCells(const EnergyControls& c) {
    // The layout has to match CELL_NAMES, as the row index also picks the head from ROW_HEADS and
    // the column index the one from columns.
    const std::array<std::array<QLabel*, SIDE>, SIDE> cells = {{
        {c.lblEk1, c.lblEp1, c.lblEtot1},
        {c.lblEk2, c.lblEp2, c.lblEtot2},
        {c.lblEk, c.lblEp, c.lblEtot},
    }};
    const std::array<QLabel*, SIDE> columns = {c.lblHeadEk, c.lblHeadEp, c.lblHeadEtot};
    if (!c.frameEnergy)
        return;
    for (int r = 0; r < SIDE; ++r) {
        const auto* rowHead = c.frameEnergy->findChild<QLabel*>(ROW_HEADS[r]);
        for (int col = 0; col < SIDE; ++col) {
            QLabel* cell = cells[r][col];
            if (!cell)
                continue;
            // A label with a name of its own does not tell of a new text. The name says where
            // the cell is, for whatever reads the label itself.
            cell->setAccessibleName(
                EnergyTable::tr("%1, %2").arg(rowHead ? rowHead->text() : QString(),
                                              columns[col] ? columns[col]->text() : QString()));
        }
    }
}

}  // namespace trindel::display

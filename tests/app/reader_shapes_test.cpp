// What a screen reader reaches of the drawn pictures: the lines and boxes drawn on them
// (axes, ticks, energy bars, the torus's lines) are part of the picture, not things of their
// own, in every view of every layout.

#include <QAccessible>
#include <vector>

#include "program_fixture.h"
#include "ui/controls.h"

namespace {

struct Screen {
    QSize size;
    const char* name;
};

void walk(QAccessibleInterface* node, std::vector<const QObject*>& out) {
    out.push_back(node->object());
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            walk(child, out);
    }
}

class ReaderShapesTest : public ProgramTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { start(GetParam().size); }
    std::vector<const QObject*> reached() const {
        std::vector<const QObject*> all;
        walk(QAccessible::queryAccessibleInterface(program->mainForm.get()), all);
        return all;
    }
};

TEST_P(ReaderShapesTest, NoShapeDrawnOnAPictureIsReachedOnItsOwn) {
    const auto shapes = program->mainForm->findChildren<trindel::ui::ShapeControl*>();
    ASSERT_FALSE(shapes.isEmpty());
    for (const char* option :
         {"opt_Energy", "opt_pos_t", "opt_w2_w1", "opt_torus", "opt_None", "chk_butterfly"}) {
        SCOPED_TRACE(option);
        select(option);
        int shown = 0;
        for (const trindel::ui::ShapeControl* shape : shapes)
            shown += shape->isVisible() ? 1 : 0;
        const std::vector<const QObject*> all = reached();
        EXPECT_GT(all.size(), 1u);
        for (const QObject* object : all) {
            EXPECT_FALSE(qobject_cast<const trindel::ui::ShapeControl*>(object))
                << object->objectName().toStdString() << " (" << shown << " shapes shown)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReaderShapesTest,
                         ::testing::Values(Screen{{800, 600}, "w800"}, Screen{{1024, 768}, "w1024"},
                                           Screen{{1280, 1024}, "w1280"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

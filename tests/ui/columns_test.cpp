// Blocks that stand side by side while the width holds them and one under the other when it does
// not, and back again, with the page around told how tall they have become.

#include <gtest/gtest.h>
#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>

#include "ui/widgets/columns.h"

namespace {

QWidget* block(QWidget* parent, int width, int height) {
    auto* b = new QWidget(parent);
    b->setFixedSize(width, height);
    return b;
}

struct Page {
    QWidget page;
    QVBoxLayout* frame = new QVBoxLayout(&page);
    Columns* columns = new Columns;

    Page() {
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(columns);
        frame->addStretch(1);
        columns->setSpacing(10);
    }
    // 200x50 and 240x80, each at its own size.
    std::pair<QWidget*, QWidget*> twoBlocks() {
        QWidget* a = block(columns, 200, 50);
        QWidget* b = block(columns, 240, 80);
        columns->addWidget(a, 0, Qt::AlignTop | Qt::AlignLeft);
        columns->addWidget(b, 0, Qt::AlignTop | Qt::AlignLeft);
        return {a, b};
    }
    void resize(int width) {
        page.show(); // widgets learn their size when shown
        page.resize(width, 1000);
        // A change of arrangement asks the layouts around for another pass.
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }
};

bool sideBySide(const QWidget* a, const QWidget* b) {
    return a->y() == b->y() && b->x() >= a->geometry().right();
}
bool oneUnderTheOther(const QWidget* a, const QWidget* b) {
    return a->x() == b->x() && b->y() >= a->geometry().bottom();
}

TEST(Columns, StandSideBySideWhileTheWidthHoldsThemAndStackOtherwise) {
    Page p;
    auto [a, b] = p.twoBlocks();
    EXPECT_EQ(p.columns->sideBySideWidth(), 200 + 10 + 240);
    // The page may shrink to the widest block alone.
    EXPECT_EQ(p.columns->minimumSizeHint().width(), 240);

    const struct {
        int width;
        bool stacked;
        int height; // the columns' own smallest height, which the page around lays out
    } steps[] = {{450, false, 80}, {449, true, 50 + 10 + 80}, {240, true, 140}, {800, false, 80}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.width);
        p.resize(s.width);
        EXPECT_EQ(p.columns->stacked(), s.stacked);
        EXPECT_EQ(s.stacked ? oneUnderTheOther(a, b) : sideBySide(a, b), true);
        EXPECT_EQ(p.columns->minimumSizeHint().height(), s.height);
        EXPECT_GE(p.columns->height(), s.height);
    }
}

// A block that grows or shrinks at the same page width (new captions after a language switch)
// rearranges the columns too.
TEST(Columns, ABlockThatChangesItsWidthRearrangesThem) {
    Page p;
    auto [a, b] = p.twoBlocks();
    p.resize(500);
    ASSERT_FALSE(p.columns->stacked());
    b->setFixedWidth(320);
    p.resize(500);
    EXPECT_TRUE(p.columns->stacked());
    EXPECT_TRUE(oneUnderTheOther(a, b));
    b->setFixedWidth(240);
    p.resize(500);
    EXPECT_FALSE(p.columns->stacked());
    EXPECT_TRUE(sideBySide(a, b));
}

// Two rows whose halves line up stand side by side or stack together, by the wider one's needs.
TEST(Columns, RowsThatDecideTogetherStackTogether) {
    Page p;
    auto* second = new Columns;
    second->setSpacing(10);
    p.frame->insertWidget(1, second);
    p.columns->addWidget(block(p.columns, 200, 50));
    p.columns->addWidget(block(p.columns, 240, 50));
    second->addWidget(block(second, 300, 50));
    second->addWidget(block(second, 290, 50));
    p.columns->decideWith(second);
    for (const auto& [width, stacked] : {std::pair{500, true}, std::pair{599, true}, std::pair{600, false}}) {
        SCOPED_TRACE(width);
        p.resize(width);
        EXPECT_EQ(p.columns->stacked(), stacked);
        EXPECT_EQ(second->stacked(), stacked);
    }
}

TEST(Columns, AHiddenBlockTakesNoWidth) {
    Page p;
    QWidget* a = block(p.columns, 200, 50);
    QWidget* b = block(p.columns, 240, 80);
    p.columns->addWidget(a);
    p.columns->addWidget(b);
    b->hide();
    EXPECT_EQ(p.columns->sideBySideWidth(), 200);
    p.resize(210);
    EXPECT_FALSE(p.columns->stacked());
}

// A group framing columns of its own asks for them side by side: the outer blocks stack first, so
// that the inner ones keep their room, instead of squeezing everything into one row.
TEST(Columns, AGroupWithColumnsOfItsOwnIsWideOnlyWithThemSideBySide) {
    Page p;
    QWidget* alone = block(p.columns, 200, 50);
    auto* group = new QGroupBox(QStringLiteral("Drone"), p.columns);
    auto* inner = new Columns(group);
    inner->setSpacing(10);
    QWidget* left = block(inner, 150, 40);
    QWidget* right = block(inner, 150, 40);
    inner->addWidget(left);
    inner->addWidget(right);
    (new QVBoxLayout(group))->addWidget(inner);
    p.columns->addWidget(alone);
    p.columns->addWidget(group, 1);
    EXPECT_GE(p.columns->sideBySideWidth(), 200 + 10 + 310);

    p.resize(p.columns->sideBySideWidth());
    EXPECT_FALSE(p.columns->stacked());
    EXPECT_FALSE(inner->stacked());
    EXPECT_TRUE(sideBySide(left, right));

    // Narrower: the outer blocks stack and the group, at the full width, keeps its two halves.
    p.resize(p.columns->sideBySideWidth() - 1);
    EXPECT_TRUE(p.columns->stacked());
    EXPECT_FALSE(inner->stacked());

    // Narrower than the group's halves: they stack too.
    p.resize(280);
    EXPECT_TRUE(inner->stacked());
    EXPECT_TRUE(oneUnderTheOther(left, right))
        << left->x() << "," << left->y() << " " << right->x() << "," << right->y();
}

} // namespace

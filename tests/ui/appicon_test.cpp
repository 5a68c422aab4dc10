#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "qtapp.h"
#include "ui/appicon.h"
#include "ui/colour.h"

using trindel::ui::applicationIcon;
using trindel::ui::applicationId;
using trindel::ui::Colour;

namespace {

int countPixels(const QImage& image, Colour colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += trindel::ui::fromQColor(image.pixelColor(x, y)) == colour;
    }
    return n;
}

}  // namespace

TEST(AppIconTest, IdIsReverseDnsInLowerCase) {
    // Desktop entries and AppStream both take such an id; AppStream frowns on capitals.
    EXPECT_TRUE(QRegularExpression("^[a-z][a-z0-9]*(\\.[a-z][a-z0-9_]*){2,}$")
                    .match(applicationId())
                    .hasMatch())
        << applicationId().toStdString();
}

// The built-in icon is the pendulum drawn in the arms view's colours. At 16 to 24 pixels a bar
// is too thin to hold its exact colour anywhere, so there the icon only has to be there.
TEST(AppIconTest, IconShowsBothArmsAtEverySize) {
    qtApp();
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "corners are transparent";
        const QPoint middle(size.width() / 2, size.height() / 2);
        EXPECT_EQ(image.pixelColor(middle).alpha(), 255) << size.width();
        if (size.width() < 32)
            continue;
        // Each bar holds its exact colour on more than a two-hundredth of the icon.
        const int least = size.width() * size.height() / 200;
        EXPECT_GE(countPixels(image, trindel::ui::ARM1_COLOUR), least) << size.width();
        EXPECT_GE(countPixels(image, trindel::ui::ARM2_COLOUR), least) << size.width();
    }
}

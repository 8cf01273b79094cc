#include "ui/SymbolIcons.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Pixels that the drawing covered, and whether any of them is yellow.
struct Ink {
    int covered = 0;
    bool yellow = false;
};

Ink inkOf(const QIcon& icon, int size)
{
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128) {
                ++ink.covered;
                ink.yellow = ink.yellow || (c.red() > 180 && c.green() > 130 && c.blue() < 80);
            }
        }
    }
    return ink;
}

} // namespace

TEST(SymbolIcons, EveryNameIsDrawnByTheBundledIconsWithoutADesktopTheme)
{
    const QString savedTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("quorvel-no-such-theme"));
    const QStringList names = symbolNames();
    ASSERT_EQ(names.size(), 23);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = symbolIcon(name);
        ASSERT_FALSE(icon.isNull());
        // Actually rendered: the resource is linked in and the SVG engine is there.
        for (int size : {16, 24}) {
            const Ink ink = inkOf(icon, size);
            EXPECT_GT(ink.covered, size) << "size " << size;
            EXPECT_EQ(ink.yellow, name == QStringLiteral("star.fill"));
        }
        EXPECT_FALSE(bundledSymbolIcon(name).isNull());
    }
    EXPECT_TRUE(symbolIcon(QStringLiteral("no.such.symbol")).isNull());
    EXPECT_TRUE(symbolThemeName(QStringLiteral("checkmark.circle")).isEmpty());
    EXPECT_EQ(symbolThemeName(QStringLiteral("trash")), QStringLiteral("edit-delete"));
    QIcon::setThemeName(savedTheme);
}

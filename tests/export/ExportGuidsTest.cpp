#include "export/ExportGuids.h"

#include <gtest/gtest.h>

using namespace quorvel;

// The GUIDs are the standard name-based UUIDs QUuid makes: a program that imported an earlier
// export recognises every element of the next one.
TEST(ExportGuids, DerivedGuidsAreTheStandardNameBasedOnes)
{
    const QUuid parent(QStringLiteral("{6f1d3c52-8a4e-4b7e-9d21-5c0e7a93b4f8}"));
    const QString names[] = {QString(), QStringLiteral("start"), QStringLiteral("coding\nconflit"),
                             QStringLiteral("tile\n-50\n150\n0"), QStringLiteral("Entretien é 😀")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ExportGuids::below(parent, name), QUuid::createUuidV5(parent, name));
        EXPECT_EQ(ExportGuids::belowUtf8(parent, name.toUtf8()), QUuid::createUuidV5(parent, name));
    }
    const ExportedTile tile{.tile = Tile{.start = -50, .end = 150}, .occurrence = 2};
    EXPECT_EQ(ExportGuids::tile(parent, tile), QUuid::createUuidV5(parent, QStringLiteral("tile\n-50\n150\n2")));
    const ExportedTile open{.tile = Tile{.start = 7}};
    EXPECT_EQ(ExportGuids::tile(parent, open), QUuid::createUuidV5(parent, QStringLiteral("tile\n7\n-\n0")));
}

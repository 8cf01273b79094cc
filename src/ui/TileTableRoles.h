#pragma once

#include <Qt>

namespace quorvel {

// What the tile table's model hands its delegates, beyond the display text.
enum TileTableRole : int {
    // qint64: the tile index of the row; every column carries it.
    TileRowRole = Qt::UserRole + 1,
    // QString: the title of the commands cell's box (interview name or time range); may be empty.
    BoxTitleRole,
    // bool: the merge-with-previous segment of the commands cell is enabled.
    MergeEnabledRole,
    // QList<QPoint>: the search matches to mark in the text and notes columns, each as (start,
    // length) in characters of the displayed text.
    HighlightRangesRole,
    // bool: the tile is done; its text is drawn in grey.
    DimmedRole,
    // QString: the name of the tile's speaker, empty when it has none. Only the cells that start
    // with the speaker's label carry it (the text cell); the delegate keeps room for the label there.
    SpeakerNameRole,
    // QColor: the colour of that speaker's label; absent when the tile has no speaker.
    SpeakerColorRole,
};

} // namespace quorvel

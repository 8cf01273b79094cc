#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One time-stamped transcript segment. Times count hundredths of a second.
struct Tile {
    std::optional<qint64> interviewId;
    qint64 start = 0;
    std::optional<qint64> end;
    QString text;
    bool starred = false;
    std::optional<QString> notes;
    QStringList tags;
    std::optional<bool> done;
    std::optional<qint64> speaker; // the id of one of its interview's speakers


    bool isDone() const { return done.value_or(false); }

    friend bool operator==(const Tile&, const Tile&) = default;
};

} // namespace quorvel

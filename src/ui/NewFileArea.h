#pragma once

#include <QWidget>

namespace quorvel {

// What a project without interviews shows instead of the tile table: a word of explanation and
// the button that adds the first interview.
class NewFileArea final : public QWidget {
    Q_OBJECT
public:
    explicit NewFileArea(QWidget* parent = nullptr);

signals:
    void newInterviewRequested();
};

} // namespace quorvel

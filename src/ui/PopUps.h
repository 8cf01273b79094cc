#pragma once

#include <QComboBox>
#include <QString>

namespace quorvel {

// Selects the pop-up's item with exactly this title; a title no item has changes nothing.
inline void selectTitle(QComboBox* pop, const QString& title)
{
    const int index = pop->findText(title, Qt::MatchExactly);
    if (index >= 0)
        pop->setCurrentIndex(index);
}

} // namespace quorvel

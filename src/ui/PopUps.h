#pragma once

#include "document/Language.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace quorvel {

// Selects the pop-up's item with exactly this title; a title no item has changes nothing.
inline void selectTitle(QComboBox* pop, const QString& title)
{
    const int index = pop->findText(title, Qt::MatchExactly);
    if (index >= 0)
        pop->setCurrentIndex(index);
}

// Language pop-ups show "Français (fr)" and keep the bare code, which is what is stored, as each
// item's data.
inline void setLanguageItems(QComboBox* pop, const QStringList& codes)
{
    pop->clear();
    for (const QString& code : codes)
        pop->addItem(languageLabel(code), code);
}

inline void selectLanguageCode(QComboBox* pop, const QString& code)
{
    const int index = pop->findData(code);
    if (index >= 0)
        pop->setCurrentIndex(index);
}

inline QString languageCodeAt(const QComboBox* pop, int index) { return pop->itemData(index).toString(); }

} // namespace quorvel

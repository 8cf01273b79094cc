#pragma once

#include "document/Date.h"
#include "document/Language.h"
#include "document/SharedBytes.h"

#include <QString>

#include <optional>

namespace quorvel {

struct Interview {
    qint64 id = 0;
    QString name;
    std::optional<QString> comment;
    std::optional<QString> category;
    Date date;
    std::optional<SharedBytes> audioData; // the normalised mono m4a file
    std::optional<SharedBytes> textData;  // the imported .docx file
    std::optional<QString> model;         // file name with ".bin"; "GladIA.bin" is the cloud service
    std::optional<Language> language;

    friend bool operator==(const Interview&, const Interview&) = default;
};

} // namespace quorvel

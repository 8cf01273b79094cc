#pragma once

#include "document/Date.h"
#include "document/Language.h"
#include "document/SharedBytes.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One voice of an interview. Tiles name it by its id, so that a rename is one change.
struct Speaker {
    qint64 id = 0;
    QString name;

    friend bool operator==(const Speaker&, const Speaker&) = default;
};

// The name a speaker gets when nobody named it: "Speaker 3" for the third.
QString defaultSpeakerName(qsizetype position);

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
    // The voices heard in it, in order. Absent in files written before interviews had speakers,
    // and in a new interview: either has the two defaults (speakerList), and is saved without
    // the key, so an unchanged project writes back the bytes it was read from. The list is
    // stored from the first change to it on.
    std::optional<QList<Speaker>> speakers;
    // How loud each channel of a two-channel recording was (ChannelLevels.h), kept when the user
    // imported it as one voice per channel: the transcription gives its tiles their speakers
    // from it. Absent otherwise. Always held in memory, never a range of the project's file.
    std::optional<SharedBytes> channelLevels;

    // "Speaker 1" and "Speaker 2", ids 1 and 2, named in the interface's language: the names
    // are placeholders the user reads (and may keep), so a French user sees "Intervenant 1".
    static QList<Speaker> defaultSpeakers();
    QList<Speaker> speakerList() const { return speakers ? *speakers : defaultSpeakers(); }
    // The speaker with that id, or none (a tile may name one that was removed elsewhere).
    std::optional<Speaker> speakerWithId(qint64 speakerId) const
    {
        for (const Speaker& s : speakerList()) {
            if (s.id == speakerId)
                return s;
        }
        return std::nullopt;
    }

    friend bool operator==(const Interview&, const Interview&) = default;
};

} // namespace quorvel

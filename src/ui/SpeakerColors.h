#pragma once

#include <QColor>

namespace quorvel {

// The colour of a speaker's label: the same for the same speaker id wherever the label is drawn,
// and as far apart as possible for the first few ids of an interview.
QColor speakerColor(qint64 speakerId);

} // namespace quorvel

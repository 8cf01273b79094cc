#pragma once

#include <QLoggingCategory>

// Lines that carry what research participants said or what the researcher wrote about it (tile
// text, notes, tags, search terms, interview names, the cloud's answer) and the paths of the
// copies of their recordings. Off unless the user turns it on:
// QT_LOGGING_RULES="quorvel.content*=true".
Q_DECLARE_LOGGING_CATEGORY(lcContent)
// whisper.cpp's and ggml's own messages. Off unless turned on: QT_LOGGING_RULES="quorvel.engine*=true".
Q_DECLARE_LOGGING_CATEGORY(lcEngine)

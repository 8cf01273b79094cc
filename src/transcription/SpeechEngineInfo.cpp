/*
 * Returns the whisper library's system information string as a QString, decoded from UTF-8.
 */
#include "transcription/SpeechEngineInfo.h"

#include <whisper.h>

namespace quorvel {

QString speechEngineSystemInfo()
{
    return QString::fromUtf8(whisper_print_system_info());
}

} // namespace quorvel

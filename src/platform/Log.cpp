#include "platform/Log.h"

Q_LOGGING_CATEGORY(lcPlatform, "quorvel.platform")
Q_LOGGING_CATEGORY(lcDocument, "quorvel.document")
Q_LOGGING_CATEGORY(lcModels, "quorvel.models")
Q_LOGGING_CATEGORY(lcTranscription, "quorvel.transcription")
Q_LOGGING_CATEGORY(lcWorkspace, "quorvel.workspace")
Q_LOGGING_CATEGORY(lcUi, "quorvel.ui")
Q_LOGGING_CATEGORY(lcApp, "quorvel.app")

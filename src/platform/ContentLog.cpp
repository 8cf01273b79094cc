#include "platform/ContentLog.h"

// Only what is at least critical passes by default, and nothing is ever logged there as critical.
Q_LOGGING_CATEGORY(lcContent, "quorvel.content", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcEngine, "quorvel.engine", QtCriticalMsg)

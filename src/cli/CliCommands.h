#pragma once

#include <QStringList>

namespace quorvel::cli {

inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1; // the command could not do its work; one line on stderr says why
inline constexpr int exitUsage = 2;   // the command line was wrong

int runNew(const QStringList& args);
int runDump(const QStringList& args);
int runModels(const QStringList& args);
int runConvertLegacy(const QStringList& args);
int runAdd(const QStringList& args);
int runExport(const QStringList& args);

} // namespace quorvel::cli

#pragma once

#include "document/SharedBytes.h"

#include <QIODevice>

namespace quorvel {

// A read-only, random-access QIODevice over SharedBytes (an interview's audio, say), reading
// only what is asked for: a player or an exporter can stream and seek through an hour of audio
// without loading it. It shares the bytes, so it stays valid when the project changes.
class SharedBytesDevice : public QIODevice {
    Q_OBJECT
public:
    explicit SharedBytesDevice(SharedBytes bytes, QObject* parent = nullptr);

    bool open(OpenMode mode) override; // read-only modes only
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    SharedBytes m_bytes;
};

} // namespace quorvel

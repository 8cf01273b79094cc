#pragma once

#include "document/Content.h"
#include "document/ProjectFile.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quorvel {

// A project document: owns the project's Content for its whole life and turns bytes into a
// project and back. The document framework of the application (DocumentController and the
// window around it) decides when to read and save.
class Document {
public:
    // The content type of project files, as offered by open and save panels.
    static inline const QString typeIdentifier = QStringLiteral("ZQ.quorvel.myextension");

    Document();
    virtual ~Document() = default;

    std::shared_ptr<Content> content() const { return m_content; }

    // The name the window shows. The document framework derives it from the file (or an
    // "Untitled" name); the window may give an untitled document a name of its own.
    virtual QString displayName() const { return m_displayName; }
    virtual void setDisplayName(const QString& name) { m_displayName = name; }

    // Decodes the bytes and installs the project (no undo step, no observer call); the saved
    // hidden-tile list is replaced by an empty one. False, with a reason, when they do not decode.
    bool readFromData(std::shared_ptr<const QByteArray> bytes, const QString& typeName, QString* error = nullptr);
    // The same from a file, read where it lies: the audio stays in the file until it is used,
    // and the file stays open meanwhile.
    bool readFromFile(const QString& path, QString* error = nullptr);
    // The file the project was read from or last saved to, as it was then; null for a document
    // that has none.
    const std::shared_ptr<const ReadOnlyFile>& openedFile() const { return m_file; }
    // The project's bytes. Takes one consistent copy first, so it may run on a worker thread
    // while the user goes on editing (see snapshot()).
    QByteArray dataOfType(const QString& typeName) const;
    static QByteArray dataOfProject(const Project& snapshot);

    // The copy an asynchronous save encodes; taken on the main thread.
    Project snapshot() const;

    // Why the project could not be saved where it lives now (its file or its folder is
    // read-only, its folder is gone); empty when it can, or when it has no file yet. Asked
    // before long work whose result only a save keeps.
    virtual QString whyItCannotBeSaved() const { return {}; }

    static bool autosavesInPlace() { return true; }
    static bool canAsynchronouslyWrite() { return true; }
    static bool canConcurrentlyReadDocumentsOfType(const QString& typeName)
    {
        return typeName == QLatin1String("public.data");
    }

protected:
    void setOpenedFile(std::shared_ptr<const ReadOnlyFile> file) { m_file = std::move(file); }

private:
    void install(ProjectReadResult result);

    std::shared_ptr<Content> m_content;
    std::shared_ptr<const ReadOnlyFile> m_file;
    QString m_displayName;
};

} // namespace quorvel

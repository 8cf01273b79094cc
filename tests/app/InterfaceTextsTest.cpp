// Every text the application shows, in English and then in French, belongs to that language's
// catalogue (ours or Qt's) or is the user's own data: a text that skipped the translation system
// shows up here as English in the French run, and a French text written into the code as French
// in the English run.

#include "app/AppDelegate.h"
#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "platform/PreferenceKeys.h"
#include "support/FakeAudioBackend.h"
#include "support/ScopedInterfaceLanguage.h"
#include "support/TestSupport.h"
#include "ui/ExportDialog.h"
#include "ui/KanbanWindow.h"
#include "ui/ProjectEditorDialog.h"
#include "ui/SettingsWindow.h"
#include "transcription/TranscribeController.h"
#include "ui/TranscribeDialog.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/SharedPlayer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// "&Open…\tCtrl+O" and "Open…" are the same text to a reader.
QString normalised(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QStringLiteral("[*]")); // the window title's place for the modified mark
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

bool hasLetters(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

// The folders a run writes its files in: their paths show in titles and alerts.
QStringList runFolders;

QString withoutData(QString text);

// The texts a language may show: its catalogue's translations, exactly or with anything in place
// of %1…%9 and %n, and the texts Qt's own catalogue gave during the run.
class Allowed {
public:
    explicit Allowed(const QString& tsPath)
    {
        QFile file(tsPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsPath.toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                for (const QString& line : text.split(QLatin1Char('\n')))
                    add(line);
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }

    void add(const QString& text)
    {
        const QString t = normalised(text);
        if (t.isEmpty())
            return;
        static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
        if (!t.contains(marker)) {
            m_exact.insert(t);
            return;
        }
        // A pattern needs words of its own: "%1 (%2)" would let anything through.
        QString literal = t;
        literal.remove(marker);
        if (!hasLetters(literal))
            return;
        // Shown texts are simplified, so a place left empty may take its spaces with it.
        QString pattern;
        qsizetype from = 0;
        for (auto it = marker.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(t.mid(from, m.capturedStart() - from).trimmed()) +
                       QStringLiteral("\\s*.*?\\s*");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(t.mid(from).trimmed());
        m_patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                             QRegularExpression::DotMatchesEverythingOption));
    }

    bool contains(const QString& text) const
    {
        // A tooltip made from an action's text loses its "…".
        for (const QString& t : {text, text + QStringLiteral("…")}) {
            if (m_exact.contains(t) ||
                std::ranges::any_of(m_patterns, [&](const QRegularExpression& p) { return p.match(t).hasMatch(); }))
                return true;
        }
        // "Open (Ctrl+O)", "Anne (12)", "Deutsch (de)", "Word document (.docx)": a shortcut, a
        // count, a language code or a file extension after a text of the catalogue.
        static const QRegularExpression tail(QStringLiteral("^(.+) \\(([^()]*)\\)$"));
        const QRegularExpressionMatch m = tail.match(text);
        if (!m.hasMatch())
            return false;
        const QString inside = m.captured(2);
        static const QRegularExpression countOrCode(QStringLiteral("^(\\d+|[a-z]{2}|\\.[a-z0-9]+)$"));
        const QKeySequence keys = QKeySequence::fromString(inside, QKeySequence::NativeText);
        const bool shortcut = !keys.isEmpty() && keys.toString(QKeySequence::NativeText) == inside;
        return (shortcut || countOrCode.match(inside).hasMatch()) && (contains(m.captured(1)) || !hasLetters(withoutData(m.captured(1))));
    }

private:
    QSet<QString> m_exact;
    QList<QRegularExpression> m_patterns;
};

// Asked first for every translation: notes what Qt's catalogue answers for Qt's own classes
// (their contexts start with Q), and lets the installed catalogues answer.
class QtTextsRecorder final : public QTranslator {
public:
    QtTextsRecorder(InterfaceLanguage language, Allowed& allowed) : m_allowed(allowed)
    {
        if (language == InterfaceLanguage::French)
            m_french = m_qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(this);
    }
    ~QtTextsRecorder() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (context && context[0] == 'Q' && std::strncmp(context, "QObject", 7) != 0) {
            const QString text =
                m_french ? m_qt.translate(context, source, disambiguation, n) : QString::fromUtf8(source);
            if (!text.isEmpty())
                m_allowed.add(text);
        }
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    Allowed& m_allowed;
    QTranslator m_qt;
    bool m_french = false;
};

// Every text of a window: titles, labels, buttons, tooltips, placeholders, pop-up items,
// headers, menus and actions, hidden parts included (they show at some point).
class Collected {
public:
    void add(const QString& text, const QString& where)
    {
        QString plain = text;
        if (Qt::mightBeRichText(plain))
            plain = QTextDocumentFragment::fromHtml(plain).toPlainText();
        for (const QString& line : plain.split(QLatin1Char('\n'))) {
            const QString t = normalised(line);
            if (!t.isEmpty())
                texts.insert(t, where);
        }
    }

    void addAction(QAction* action, const QString& where)
    {
        add(action->text(), where);
        if (action->toolTip() != action->text())
            add(action->toolTip(), where + QStringLiteral(" tooltip"));
        add(action->statusTip(), where);
        if (QMenu* menu = action->menu())
            addMenu(menu, where);
    }

    void addMenu(QMenu* menu, const QString& where)
    {
        // Some menus fill themselves when they open.
        Q_EMIT menu->aboutToShow();
        add(menu->title(), where);
        for (QAction* a : menu->actions())
            addAction(a, where + QStringLiteral(" > ") + normalised(menu->title()));
    }

    void addWindow(QWidget* top, const QString& where)
    {
        ASSERT_NE(top, nullptr) << where.toStdString();
        add(top->windowTitle(), where + QStringLiteral(" title"));
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            const QString at = where + QStringLiteral(": ") + QString::fromLatin1(w->metaObject()->className()) +
                               QLatin1Char(' ') + w->objectName();
            add(w->toolTip(), at + QStringLiteral(" tooltip"));
            add(w->statusTip(), at);
            add(w->accessibleName(), at + QStringLiteral(" accessible name"));
            if (auto* label = qobject_cast<QLabel*>(w))
                add(label->text(), at);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                add(button->text(), at);
            else if (auto* line = qobject_cast<QLineEdit*>(w))
                add(line->placeholderText(), at + QStringLiteral(" placeholder"));
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                add(group->title(), at);
            else if (auto* progress = qobject_cast<QProgressBar*>(w))
                add(progress->isTextVisible() ? progress->text() : QString(), at);
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    add(combo->itemText(i), at + QStringLiteral(" item"));
            }
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
                QAbstractItemModel* model = view->model();
                for (int c = 0; c < model->columnCount(); ++c) {
                    add(model->headerData(c, Qt::Horizontal).toString(), at + QStringLiteral(" header"));
                    add(model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), at + QStringLiteral(" header"));
                }
                for (int r = 0; r < std::min(model->rowCount(), 40); ++r) {
                    for (int c = 0; c < model->columnCount(); ++c) {
                        add(model->index(r, c).data().toString(), at + QStringLiteral(" cell"));
                        add(model->index(r, c).data(Qt::ToolTipRole).toString(), at + QStringLiteral(" cell tooltip"));
                    }
                }
            }
            if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                for (QAction* a : bar->actions())
                    addAction(a, at);
            }
            for (QAction* a : w->actions())
                addAction(a, at);
        }
    }

    // Texts shown through the recording alerts.
    void addAlerts(const RecordingAlerts& alerts)
    {
        for (const Shown& a : alerts.alerts) {
            add(a.first, QStringLiteral("alert title"));
            add(a.second, QStringLiteral("alert message"));
            add(a.button, QStringLiteral("alert button"));
        }
        for (const Shown& c : alerts.confirmations) {
            add(c.first, QStringLiteral("confirmation"));
            add(c.second, QStringLiteral("confirmation text"));
            add(c.button, QStringLiteral("confirmation button"));
        }
    }

    QMultiMap<QString, QString> texts; // text → where it was seen
};

// The sample project: everything a participant or the user typed is data, shown as it is.
Project sampleProject()
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("Ecoles");
    p.phase = QStringLiteral("P2");
    Interview anne;
    anne.id = 1;
    anne.name = QStringLiteral("Anne");
    anne.category = QStringLiteral("enseignants");
    anne.comment = QStringLiteral("premier entretien");
    anne.speakers = QList<Speaker>{Speaker{1, QStringLiteral("Anne")}, Speaker{2, QStringLiteral("Yves")}};
    Interview bob;
    bob.id = 2;
    bob.name = QStringLiteral("Bob");
    p.interviews = {anne, bob};
    for (int i = 0; i < 6; ++i) {
        Tile t;
        t.interviewId = i < 4 ? 1 : 2;
        t.start = i * 2000;
        t.end = i * 2000 + 1800;
        t.text = QStringLiteral("phrase%1").arg(i);
        t.speaker = i < 4 ? std::optional<qint64>(1 + i % 2) : std::nullopt;
        p.tiles.append(t);
    }
    p.tiles[1].tags = {QStringLiteral("ecole")};
    p.tiles[2].tags = {QStringLiteral("ecole"), QStringLiteral("famille")};
    p.tiles[3].notes = QStringLiteral("noteun");
    p.tiles[3].starred = true;
    p.tiles[4].done = true;
    p.lastID = 2;
    return p;
}

const QStringList sampleData{
    QStringLiteral("Acme"),  QStringLiteral("Ecoles"),      QStringLiteral("P2"),
    QStringLiteral("Anne"),  QStringLiteral("Yves"),        QStringLiteral("Bob"),
    QStringLiteral("enseignants"), QStringLiteral("premier entretien"),
    QStringLiteral("ecole"), QStringLiteral("famille"),     QStringLiteral("noteun"),
    QStringLiteral("phrase"), QStringLiteral("sample"), QStringLiteral("quorvel"), QStringLiteral("Quorvel"),
    QStringLiteral("jfk.wav"),
    // Names that are the same in every language: the languages by their own names, the file
    // formats, the cloud service and the model files.
    QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Español"), QStringLiteral("Deutsch"),
    QStringLiteral("Italiano"), QStringLiteral("Gladia"), QStringLiteral("GladIA"), QStringLiteral("ggml"),
    QStringLiteral("REFI-QDA"), QStringLiteral("SubRip"), QStringLiteral("WebVTT"), QStringLiteral("CSV"),
    QStringLiteral("Word"), QStringLiteral("qdpx"), QStringLiteral("docx"), QStringLiteral("srt"),
    QStringLiteral("vtt"), QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("tiny"),
    QStringLiteral("base"), QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
    QStringLiteral("MB"), QStringLiteral("Mo"), QStringLiteral("GB"), QStringLiteral("Go"),
};

// The system's own descriptions of file errors ("No such file or directory"), which follow the
// system's language rather than ours.
QStringList systemErrorTexts()
{
    QStringList texts;
    for (int e = 1; e < 134; ++e)
        texts << QString::fromLocal8Bit(std::strerror(e));
    return texts;
}

// What is left of a text once the user's data, file paths, numbers and names are taken out.
QString withoutData(QString text)
{
    static const QStringList errors = systemErrorTexts();
    QStringList data = sampleData + errors;
    data << runFolders << QDir::homePath() << QDir::tempPath();
    std::ranges::sort(data, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : data)
        text.remove(d);
    return text;
}

struct Unknown {
    QString text, where;
};

// Opens every window, dialog and menu of a document, and triggers the alerts a user meets
// most, with the interface in `language`; returns the texts that belong to neither its
// catalogue nor the user's data.
QList<Unknown> textsOutsideTheCatalogue(InterfaceLanguage language)
{
    ScopedInterfaceLanguage scoped(language);
    EXPECT_TRUE(scoped.loaded);
    const QString code = languageCode(language);
    Allowed allowed(QStringLiteral(QUORVEL_SOURCE_DIR "/translations/quorvel_%1.ts").arg(code));
    QtTextsRecorder qtTexts(language, allowed);

    const QString folder = freshDir(QStringLiteral("texts-") + code);
    runFolders << folder;
    const QString path = folder + QStringLiteral("/sample.quorvel");
    EXPECT_TRUE(writeProjectFile(sampleProject(), path));
    // The catalogue of models cannot be fetched here: its window shows why, translated too.
    Preferences::standard().setString(prefs::modelHubBaseURL, QStringLiteral("http://127.0.0.1:9"));

    Collected seen;
    // Nothing of an earlier run is restored: each run opens its own two documents.
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
    {
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(std::make_shared<FakeAudioBackend>());
        AppDelegate delegate;
        delegate.applicationWillFinishLaunching();
        InstalledFakes fakes;
        // A second file that is not there: the alert that says so.
        delegate.applicationDidFinishLaunching({path, folder + QStringLiteral("/missing.quorvel")});
        DocumentController* c = delegate.documentController();
        EXPECT_TRUE(waitUntil([&] { return fakes.alerts.alerts.size() == 1 && c->documents().size() == 1; }));
        if (c->documents().isEmpty())
            return {};
        auto* window = qobject_cast<WorkspaceWindow*>(c->windowFor(c->documents().constLast()));
        EXPECT_NE(window, nullptr);
        if (!window)
            return {};
        seen.addWindow(window, QStringLiteral("window"));

        // The rows' context menu, and Qt's own menu of the search field.
        window->table()->selectAll();
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen.addMenu(menu, QStringLiteral("context menu"));
                menu->close();
            }
        });
        Q_EMIT window->table()->customContextMenuRequested(QPoint(10, 10));
        std::unique_ptr<QMenu> standard(window->searchField()->createStandardContextMenu());
        seen.addMenu(standard.get(), QStringLiteral("search field menu"));

        window->editorAction()->trigger();
        ProjectEditorDialog* editor = window->projectEditor();
        seen.addWindow(editor, QStringLiteral("project editor"));
        if (editor) {
            // The first interview renamed as the second: the alert that the name is taken.
            QLineEdit* name = editor->field(PrefViewView::Field::InterviewName);
            name->setFocus(Qt::MouseFocusReason);
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Bob"));
            QTest::keyClick(name, Qt::Key_Return);
            // Deleting the interview asks first (and is told no).
            if (auto* remove = editor->findChild<QPushButton*>(QStringLiteral("deleteInterAction")))
                QTest::mouseClick(remove, Qt::LeftButton);
            editor->close();
        }

        window->exportAction()->trigger();
        seen.addWindow(window->exportDialog(), QStringLiteral("export"));
        if (window->exportDialog())
            window->exportDialog()->close();

        window->boardAction()->trigger();
        seen.addWindow(window->board(), QStringLiteral("board"));
        if (window->board())
            window->board()->close();

        window->settingsAction()->trigger();
        QWidget* settings = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<SettingsWindow*>(top))
                settings = top;
        }
        seen.addWindow(settings, QStringLiteral("settings"));
        if (settings)
            settings->close();

        // Alerts: a merge across interviews, a deletion to confirm.
        window->table()->selectAll();
        window->multiMergeAction()->trigger();
        seen.addAlerts(fakes.alerts);
        // The missing file, the name taken, the merge; the deletion asked.
        EXPECT_EQ(fakes.alerts.alerts.size(), 3u);
        EXPECT_EQ(fakes.alerts.confirmations.size(), 1u);

        // A new, empty project: its window and its untitled name.
        DocumentSession* untitled = c->openUntitledDocumentAndDisplay();
        auto* empty = qobject_cast<WorkspaceWindow*>(c->windowFor(untitled));
        seen.addWindow(empty, QStringLiteral("new project"));
        // Its new-interview dialog, once the recording is prepared.
        if (empty) {
            fakes.panels.nextOpen = QStringLiteral(QUORVEL_TEST_FIXTURES "/jfk.wav");
            empty->importAction()->trigger();
            EXPECT_TRUE(waitUntil([&] {
                auto* d = dynamic_cast<TranscribeDialog*>(empty->newInterviewDialog());
                return d && d->controller().state() == TranscribeController::State::Ready;
            }, 60000));
            seen.addWindow(empty->newInterviewDialog(), QStringLiteral("new interview"));
            if (empty->newInterviewDialog())
                empty->newInterviewDialog()->reject();
        }
        c->terminateWithoutAsking();
    }
    Preferences::standard().remove(prefs::modelHubBaseURL);

    QList<Unknown> unknown;
    for (auto it = seen.texts.cbegin(); it != seen.texts.cend(); ++it) {
        const QString& text = it.key();
        if (!hasLetters(withoutData(text)) || allowed.contains(text))
            continue;
        if (!unknown.isEmpty() && unknown.constLast().text == text)
            continue;
        unknown.append({text, it.value()});
    }
    EXPECT_GT(seen.texts.size(), 150) << "the walk saw too little to judge";
    return unknown;
}

} // namespace

TEST(InterfaceTexts, EveryTextShownBelongsToTheLanguagesCatalogueOrIsTheUsersData)
{
    for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const QList<Unknown> unknown = textsOutsideTheCatalogue(language);
        for (const Unknown& u : unknown)
            ADD_FAILURE() << "“" << u.text.toStdString() << "” (" << u.where.toStdString() << ")";
    }
}

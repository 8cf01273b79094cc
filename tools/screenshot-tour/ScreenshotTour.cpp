// Opens a sample project in the real application and saves pictures of what a researcher sees:
// the empty project, the tile list, a filter, a search with its matches, the project editor,
// the board. Run by tools/screenshots.

#include "app/AppDelegate.h"
#include "platform/InterfaceLanguage.h"
#include "platform/Preferences.h"
#include "app/DocumentController.h"
#include "app/DocumentSession.h"
#include "document/Content.h"
#include "document/ProjectLock.h"
#include "document/ProjectFile.h"
#include "transcription/TranscribeController.h"
#include "ui/KanbanColumnWidget.h"
#include "ui/KanbanWindow.h"
#include "ui/PlayerControls.h"
#include "ui/TileTableModel.h"
#include "ui/InterviewList.h"
#include "ui/ExportDialog.h"
#include "ui/FilterBar.h"
#include "ui/ProjectEditorDialog.h"
#include "ui/ProjectInUseDialog.h"
#include "ui/TagField.h"
#include "ui/SettingsWindow.h"
#include "ui/TranscribeDialog.h"
#include "ui/TranscriptionProgress.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/KanbanCollectionItem.h"
#include "workspace/PlayerController.h"
#include "workspace/ViewController.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>

using namespace quorvel;

namespace {

Interview makeInterview(qint64 id, const QString& name, const QString& category, double daysAfter2001)
{
    Interview i;
    i.id = id;
    i.name = name;
    i.comment = QString();
    i.category = category;
    i.date = Date{daysAfter2001 * 86400.0};
    i.model = QStringLiteral("ggml-base.bin");
    i.language = Language::fr;
    return i;
}

Tile makeTile(qint64 interview, qint64 start, qint64 end, const QString& text)
{
    Tile t;
    t.interviewId = interview;
    t.start = start;
    t.end = end;
    t.text = text;
    return t;
}

// audio: the recording of each interview, in order (fewer is fine: the others have none).
Project sampleProject(const QStringList& audio)
{
    Project p;
    p.client = QStringLiteral("Université de Lyon");
    p.projectName = QStringLiteral("Métiers de l'école");
    p.interviews = {makeInterview(1, QStringLiteral("Claire, enseignante"), QStringLiteral("Enseignants"), 9100),
                    makeInterview(2, QStringLiteral("Marc, directeur"), QStringLiteral("Direction"), 9104),
                    makeInterview(3, QStringLiteral("Sofia, parent d'élève"), QStringLiteral("Parents"), 9110)};
    const QStringList lines[] = {
        {QStringLiteral("Je suis arrivée dans cette école il y a douze ans, juste après ma formation."),
         QStringLiteral("Au début, ce qui m'a frappée, c'est le nombre d'élèves par classe : on était à vingt-neuf."),
         QStringLiteral("Les réunions avec les parents se passent plutôt bien, même si certains ne viennent jamais."),
         QStringLiteral("Ce que j'aime le plus, c'est le moment où un élève comprend enfin quelque chose qui lui résistait depuis des semaines. On le voit sur son visage."),
         QStringLiteral("La fatigue, oui. Surtout en fin de trimestre."),
         QStringLiteral("Avec les collègues on partage beaucoup de choses, des fiches, des idées, parfois des doutes."),
         QStringLiteral("Le numérique à l'école, je suis partagée : c'est utile, mais on passe du temps à régler des problèmes techniques.")},
        {QStringLiteral("Mon rôle, c'est d'abord de tenir l'équipe ensemble."),
         QStringLiteral("Le budget est serré ; on fait des choix chaque année entre les sorties et le matériel."),
         QStringLiteral("Quand un conflit éclate entre un parent et un enseignant, je reçois les deux séparément."),
         QStringLiteral("L'école a changé : les familles attendent davantage de communication, plus vite."),
         QStringLiteral("Je passe moins de temps qu'avant dans les classes, et ça me manque.")},
        {QStringLiteral("Ma fille est en CM1 ; elle adore sa maîtresse."),
         QStringLiteral("Les devoirs, c'est souvent le soir après le travail, on manque de temps."),
         QStringLiteral("J'aimerais que l'école nous explique mieux comment on évalue les élèves."),
         QStringLiteral("Les réunions sont à dix-sept heures, c'est difficile pour les parents qui travaillent.")}};
    for (int i = 0; i < 3; ++i) {
        qint64 t = 300;
        for (const QString& text : lines[i]) {
            const qint64 length = 250 + text.size() * 6;
            p.tiles.append(makeTile(i + 1, t, t + length, text));
            t += length + 40;
        }
    }
    auto tag = [&p](int tile, std::initializer_list<const char*> tags) {
        for (const char* t : tags)
            p.tiles[tile].tags.append(QString::fromUtf8(t));
    };
    tag(1, {"effectifs"});
    tag(2, {"parents", "communication"});
    tag(3, {"motivation"});
    tag(4, {"fatigue"});
    tag(6, {"numérique"});
    tag(9, {"conflits", "parents"});
    tag(10, {"communication"});
    tag(14, {"devoirs"});
    tag(15, {"évaluation", "communication"});
    p.tiles[3].starred = true;
    p.tiles[10].starred = true;
    p.tiles[15].starred = true;
    p.tiles[7].starred = true; // starred without a tag: the board's first column
    p.tiles[3].notes = QStringLiteral("Belle citation pour le chapitre 2.");
    p.tiles[9].notes = QStringLiteral("Comparer avec l'entretien de Claire.");
    for (int done : {0, 1, 7, 8, 9})
        p.tiles[done].done = true;
    // Who speaks: Claire and Marc named with the interviewer, Sofia's interview with the two
    // speakers a new interview starts with; a few tiles nobody was given yet.
    p.interviews[0].speakers = QList<Speaker>{{1, QStringLiteral("Enquêtrice")}, {2, QStringLiteral("Claire")}};
    p.interviews[1].speakers = QList<Speaker>{{1, QStringLiteral("Enquêtrice")}, {2, QStringLiteral("Marc")}};
    for (qsizetype i = 0; i < p.tiles.size(); ++i) {
        if (i != 10 && i != 15)
            p.tiles[i].speaker = i == 4 || i == 13 ? 1 : 2;
    }
    for (qsizetype i = 0; i < audio.size() && i < p.interviews.size(); ++i) {
        QFile file(audio.at(i));
        if (file.open(QIODevice::ReadOnly))
            p.interviews[i].audioData = SharedBytes(file.readAll());
    }
    p.lastID = 3;
    return p;
}

// Runs the steps one after the other, letting the window settle in between.
class Tour : public QObject {
public:
    explicit Tour(QString outDir) : m_out(std::move(outDir)) {}
    void add(std::function<void()> step)
    {
        m_steps.append([step = std::move(step)] {
            step();
            return true;
        });
    }
    // A step that is tried again every 100 ms until it says it is done (at most a minute).
    void addUntil(std::function<bool()> step) { m_steps.append(std::move(step)); }
    // Saves the window as it is now.
    void shoot(QWidget* widget, const QString& name)
    {
        const QString path = m_out + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!widget->window()->grab().save(path)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            m_failed = true;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    // Saves part of a window: a crop around the widget, with a margin of its surroundings.
    void shootAround(QWidget* widget, const QString& name, int margin = 12)
    {
        const QString path = m_out + QLatin1Char('/') + name + QStringLiteral(".png");
        QWidget* window = widget->window();
        const QRect area = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())
                               .adjusted(-margin, -margin, margin, margin)
                               .intersected(window->rect());
        if (!window->grab(area).save(path)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            m_failed = true;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    // Saves what the screen shows around a window: popups (a completion list) are windows of
    // their own that a window's grab leaves out.
    void shootScreen(QWidget* widget, const QString& name)
    {
        const QString path = m_out + QLatin1Char('/') + name + QStringLiteral(".png");
        const QRect area = widget->window()->frameGeometry();
        QScreen* screen = widget->window()->screen();
        if (!screen || !screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            m_failed = true;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    void start() { next(); }
    bool failed() const { return m_failed; }

private:
    void next()
    {
        if (m_index >= m_steps.size()) {
            QApplication::exit(m_failed ? 1 : 0);
            return;
        }
        if (!m_steps.at(m_index)() && ++m_tries < 600) {
            QTimer::singleShot(100, this, [this] { next(); });
            return;
        }
        if (m_tries >= 600) {
            std::fprintf(stderr, "step %lld never finished\n", static_cast<long long>(m_index));
            m_failed = true;
        }
        m_tries = 0;
        ++m_index;
        QTimer::singleShot(400, this, [this] { next(); });
    }
    QString m_out;
    QList<std::function<bool()>> m_steps;
    qsizetype m_index = 0;
    int m_tries = 0;
    bool m_failed = false;
};

WorkspaceWindow* windowOf(DocumentSession* session)
{
    return qobject_cast<WorkspaceWindow*>(DocumentController::shared()->windowFor(session));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    // The language as the application chooses it; tools/screenshots sets LANGUAGE for each tour.
    installInterfaceLanguage(interfaceLanguageForThisProcess(Preferences::standard()));
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvel-screenshot-tour OUTDIR [RECORDING [INTERVIEW-AUDIO...]]\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    const QString sample = out + QStringLiteral("/Métiers de l'école.quorvel");
    QString error;
    QStringList interviewAudio;
    for (int i = 3; i < argc; ++i)
        interviewAudio.append(QString::fromLocal8Bit(argv[i]));
    if (!writeProjectFile(sampleProject(interviewAudio), sample, &error)) {
        std::fprintf(stderr, "sample project: %s\n", qPrintable(error));
        return 1;
    }

    AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching({sample});

    Tour tour(out);
    DocumentController* controller = DocumentController::shared();
    WorkspaceWindow* w = nullptr;
    WorkspaceWindow* empty = nullptr;
    tour.add([&] {
        DocumentSession* session = controller->documentForPath(sample);
        w = session ? windowOf(session) : nullptr;
        if (!w) {
            std::fprintf(stderr, "the sample project did not open\n");
            QApplication::exit(1);
            return;
        }
        w->resize(1280, 800);
    });
    tour.add([&] {});
    tour.add([&] { tour.shoot(w, QStringLiteral("01-tiles")); });
    tour.add([&] {
        QComboBox* interviews = w->popup(ViewControllerView::Popup::Interviews);
        interviews->setCurrentIndex(interviews->findData(QStringLiteral("Marc, directeur")));
        emit interviews->activated(interviews->currentIndex());
    });
    tour.add([&] { tour.shoot(w, QStringLiteral("02-filter-interview")); });
    tour.add([&] {
        QComboBox* interviews = w->popup(ViewControllerView::Popup::Interviews);
        interviews->setCurrentIndex(0);
        emit interviews->activated(0);
        w->starButton()->click();
    });
    tour.add([&] { tour.shoot(w, QStringLiteral("03-filter-starred")); });
    tour.add([&] {
        w->starButton()->click();
        w->searchField()->setText(QStringLiteral("ecole"));
    });
    tour.add([&] {
        w->controller().searchInTiles();
        const auto& found = w->controller().searchedItems();
        if (!found.isEmpty())
            w->selectRows({found.first()});
        w->findNextAction()->trigger();
    });
    tour.add([&] { tour.shoot(w, QStringLiteral("04-search")); });
    // The field itself, with where the selection is among the matches.
    tour.add([&] { tour.shootAround(w->searchField()->parentWidget(), QStringLiteral("04-search-count"), 0); });
    tour.add([&] {
        w->findNextAction()->trigger();
        w->findNextAction()->trigger();
        w->findNextAction()->trigger();
    });
    tour.add([&] { tour.shoot(w, QStringLiteral("05-search-wrapped")); });
    tour.add([&] {
        // The tags of a row being edited: chips with their crosses and the field for a new one.
        w->searchField()->clear();
        const QModelIndex tags = w->proxy()->index(2, ViewControllerView::CommandsColumn);
        w->table()->setCurrentIndex(tags);
        w->table()->edit(tags);
    });
    tour.add([&] { tour.shoot(w, QStringLiteral("06-tag-editor")); });
    tour.add([&] {
        // A tag being typed: the project's tags that contain it, the best one highlighted.
        if (auto* field = w->table()->viewport()->findChild<TagField*>()) {
            field->lineEdit()->setText(QStringLiteral("co"));
            emit field->lineEdit()->textEdited(field->lineEdit()->text());
        }
    });
    tour.add([&] { tour.shootScreen(w, QStringLiteral("06-tag-completion")); });
    tour.add([&] {
        if (auto* field = w->table()->viewport()->findChild<TagField*>()) {
            field->lineEdit()->clear();
            emit field->lineEdit()->textEdited(QString());
        }
        w->commitPendingEdit();
    });

    // Who speaks: the labels at the start of the rows, and the speaker filter on one voice.
    tour.add([&] {
        QComboBox* speakers = w->filterBar()->speakerPopup();
        for (int i = 0; i < speakers->count(); ++i) {
            if (speakers->itemText(i).startsWith(QStringLiteral("Claire"))) {
                speakers->setCurrentIndex(i);
                emit speakers->activated(i);
                break;
            }
        }
    });
    tour.add([&] { tour.shoot(w, QStringLiteral("speakers")); });
    tour.add([&] {
        QComboBox* speakers = w->filterBar()->speakerPopup();
        speakers->setCurrentIndex(0);
        emit speakers->activated(0);
    });

    // The project editor: the project, the interviews with their progress, categories and tags.
    ProjectEditorDialog* editor = nullptr;
    tour.add([&] {
        w->editorAction()->trigger();
        editor = w->projectEditor();
        if (editor)
            editor->resize(720, 900);
    });
    tour.add([&] {
        if (editor)
            tour.shoot(editor, QStringLiteral("11-editor"));
    });
    tour.add([&] {
        if (!editor)
            return;
        // Chosen with the mouse: a press and a release on the third interview's row.
        InterviewList* list = editor->interviewList();
        QWidget* viewport = list->viewport();
        const QPointF at = list->visualItemRect(list->topLevelItem(2)).center();
        const QPointF global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    });
    tour.add([&] {
        if (editor)
            tour.shoot(editor, QStringLiteral("11-editor-click"));
    });
    tour.add([&] {
        if (!editor)
            return;
        // The first interview's speakers, one of them chosen.
        editor->interviewList()->setCurrentItem(editor->interviewList()->topLevelItem(0));
        editor->speakerList()->setCurrentRow(1);
        if (auto* scroll = editor->findChild<QScrollArea*>(QStringLiteral("scrollView")))
            scroll->ensureWidgetVisible(editor->speakerList());
    });
    tour.add([&] {
        if (editor)
            tour.shoot(editor, QStringLiteral("editor-speakers"));
    });
    tour.add([&] {
        if (!editor)
            return;
        InterviewList* list = editor->interviewList();
        list->setCurrentItem(list->topLevelItem(1));
        QComboBox* tags = editor->popup(PrefViewView::Popup::Tags);
        tags->setCurrentIndex(tags->findData(QStringLiteral("communication")));
        emit tags->activated(tags->currentIndex());
        editor->field(PrefViewView::Field::TagName)->setText(QStringLiteral("échanges avec les familles"));
        if (auto* scroll = editor->findChild<QScrollArea*>(QStringLiteral("scrollView")))
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    });
    tour.add([&] {
        if (editor)
            tour.shoot(editor, QStringLiteral("12-editor-categories-tags"));
    });
    tour.add([&] {
        if (!editor)
            return;
        // Shown, not committed: the sample keeps its tag.
        editor->field(PrefViewView::Field::TagName)->setModified(false);
        editor->doneButton()->click();
    });
    // The settings, opened from the document window as the user would (no hub is reachable here:
    // the catalogue says why and offers to retry).
    SettingsWindow* settings = nullptr;
    tour.add([&] { settings = showSettingsWindow(w); });
    tour.add([&] {
        if (settings)
            tour.shoot(settings, QStringLiteral("18-settings"));
    });
    tour.add([&] {
        if (settings)
            settings->close();
    });

    // The board: a column per tag, scrolling sideways, then a card picked in one of them.
    KanbanWindow* board = nullptr;
    tour.add([&] {
        w->openBoard();
        board = w->board();
        if (board)
            board->resize(1360, 820);
    });
    tour.add([&] {
        if (board)
            tour.shoot(board, QStringLiteral("16-board-columns"));
    });
    tour.add([&] {
        if (!board)
            return;
        const QString tag = QStringLiteral("communication");
        if (KanbanColumnWidget* column = board->columnOfTag(tag)) {
            column->selectRow(10);
            if (auto logic = column->logic())
                logic->tableViewAction();
        }
    });
    tour.add([&] {
        if (board)
            tour.shoot(board, QStringLiteral("17-board-selected-tile"));
    });
    tour.add([&] {
        if (board)
            board->close();
    });
    // The export dialog over the starred tiles, then as it looks while a REFI-QDA project is
    // written (the state is set by hand: the real save panel would stop the tour).
    ExportDialog* exporter = nullptr;
    tour.add([&] {
        w->starButton()->click();
        w->exportAction()->trigger();
        exporter = dynamic_cast<ExportDialog*>(w->exportDialog());
    });
    tour.add([&] {
        if (exporter)
            tour.shoot(exporter, QStringLiteral("20-export"));
    });
    tour.add([&] {
        if (!exporter)
            return;
        exporter->formatPop()->setCurrentIndex(5);
        exporter->setRunning(true);
        exporter->setProgressValue(0.42);
    });
    tour.add([&] {
        if (exporter)
            tour.shoot(exporter, QStringLiteral("21-export-running"));
    });
    tour.add([&] {
        if (exporter) {
            exporter->setRunning(false);
            exporter->reject();
        }
        w->starButton()->click();
    });
    tour.add([&] {
        DocumentSession* session = controller->openUntitledDocumentAndDisplay();
        empty = windowOf(session);
        if (empty)
            empty->resize(1000, 640);
    });
    tour.add([&] {
        if (empty)
            tour.shoot(empty, QStringLiteral("07-new-project"));
    });

    // A new interview: the recording is dropped on the empty project's window, the dialog
    // prepares it, then the engine transcribes it with the model the script installed.
    const QString recording = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!recording.isEmpty()) {
        QMimeData* dropped = new QMimeData;
        dropped->setUrls({QUrl::fromLocalFile(recording)});
        tour.add([&, dropped] {
            if (!empty)
                return;
            QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, dropped, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(empty, &enter);
            QDropEvent drop(QPointF(20, 20), Qt::CopyAction, dropped, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(empty, &drop);
        });
        tour.addUntil([&] {
            auto* dialog = dynamic_cast<TranscribeDialog*>(empty ? empty->newInterviewDialog() : nullptr);
            if (!dialog || dialog->controller().state() != TranscribeController::State::Ready)
                return false;
            dialog->findChild<QLineEdit*>(QStringLiteral("nameField"))->setText(QStringLiteral("Entretien avec Nadia"));
            dialog->findChild<QLineEdit*>(QStringLiteral("commentField"))->setText(QStringLiteral("Salle des professeurs, 45 min"));
            if (auto* category = dialog->findChild<QComboBox*>(QStringLiteral("CategoryBox")))
                category->setCurrentText(QStringLiteral("Enseignants"));
            return true;
        });
        tour.add([&] {
            QDialog* dialog = empty->newInterviewDialog();
            const QString path = out + QStringLiteral("/08-new-interview-dialog.png");
            if (dialog->grab().save(path))
                std::printf("%s\n", qPrintable(path));
            dialog->findChild<QPushButton*>(QStringLiteral("transcribeBtn"))->click();
        });
        tour.addUntil([&] {
            // While the engine runs: the progress bar, and the rows that already arrived.
            if (!empty->controller().isTranscribing() || empty->shownRows().size() < 2)
                return !empty->controller().isTranscribing() && !empty->shownRows().isEmpty();
            tour.shoot(empty, QStringLiteral("09-transcribing"));
            // The status bar's one bar, its text and the button that stops it.
            tour.shootAround(empty->transcriptionProgress(), QStringLiteral("09-progress"), 40);
            return true;
        });
        tour.addUntil([&] { return !empty->controller().isTranscribing(); });
        tour.add([&] { tour.shoot(empty, QStringLiteral("10-transcribed")); });

        // The player: a click on the first tile loads its audio; playing, the follow step selects
        // the tile being heard (the script runs a private sound server).
        tour.add([&] {
            empty->selectRows({0});
            empty->controller().tableViewSelectionIsChanging();
        });
        tour.add([&] { tour.shoot(empty, QStringLiteral("13-player-loaded")); });
        tour.add([&] { empty->controller().player().togglePlay(); });
        QElapsedTimer* playing = new QElapsedTimer;
        tour.addUntil([&, playing] {
            if (!playing->isValid())
                playing->start();
            // Into the second tile, so the selection has visibly followed the audio.
            return playing->elapsed() > 2500 && empty->selectedRows() == QList<qint64>{1};
        });
        tour.add([&] { tour.shoot(empty, QStringLiteral("14-player-playing")); });
        tour.add([&] {
            empty->controller().player().togglePlay();
            empty->controller().player().changeSpeed(14);
            empty->playerControls()->setSpeedSliderValue(14);
        });
        tour.add([&] { tour.shoot(empty, QStringLiteral("15-player-paused-faster")); });

        // An interview whose transcription was stopped before its first tile: the window offers
        // to transcribe it now or to remove it.
        tour.add([&] {
            Content* content = empty->controller().content();
            Project project = *content->project();
            Interview again = project.interviews.first();
            again.id = project.lastID.value_or(0) + 1;
            again.name = QStringLiteral("Entretien avec Karim");
            project.interviews.append(again);
            project.lastID = again.id;
            content->setProject(std::move(project));
            empty->controller().refreshPendingInterview();
        });
        tour.add([&] { tour.shoot(empty, QStringLiteral("22-no-transcript-yet")); });

        // Opening a project another running program holds: the question over the window, taken
        // while it waits for an answer, then cancelled.
        tour.add([&] {
            QTimer::singleShot(400, &tour, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    tour.shoot(box, QStringLiteral("23-project-in-use"));
                    box->close();
                }
            });
            askAboutProjectInUse(QStringLiteral("study.quorvel"),
                                 ProjectLock::Owner{4242, QStringLiteral("lab-pc"), QStringLiteral("quorvel")}.describe(),
                                 empty);
        });
    }
    QTimer::singleShot(800, &tour, [&] { tour.start(); });
    const int status = QApplication::exec();
    return status != 0 || tour.failed() ? 1 : 0;
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ExportController</name>
    <message>
        <source>%1 (.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n tile(s) shown in the window</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles hold one interview: choose one, or filter the tiles of one interview in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interview(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Quorvel project (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file “%1” was changed on disk by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge makes your changes on the other program&apos;s version and saves both. Your changes are not saved in place until you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It no longer holds the recordings of %1. Save your texts and tiles in another file to keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep My Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Mine Elsewhere…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to keep the document “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you delete it, its content will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is open in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened read-only, it is never saved in place: Save puts your changes in another file. Opened anyway, both programs write the same file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file “%1” changed on disk since it was opened: it is shorter than it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program wrote to the file “%1” since it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::CommandsCellDelegate</name>
    <message>
        <source>Add a tag…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentController</name>
    <message>
        <source>Changes to “%1” cannot be kept safe until it is saved elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder does not take the file that keeps unsaved changes beside it, so a crash would lose them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close “%1” without saving your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is open read-only while another program edits it. Cancel, then Save As, to keep them in another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (my changes).%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (my changes %3).%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many copies of it exist already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version of “%1” was kept as “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is in the same folder as the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be merged while an interview is being transcribed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge when the transcription has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of your changes could not be merged into “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other version removed what they changed:
%1

Your whole version was kept as “%2”, in the same folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another open window shows that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change made before the application stopped could not be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last unsaved change to “%1” could not be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was being kept beside the project when the application stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They had been kept beside the project when the application stopped before saving them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to “%1” from %2 were recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They were left beside the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They were kept in “%1”, beside the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to “%1” from %2 could not be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They do not fit the project as it is now (%1). %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transcription is running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transcriptions are running. Stop them and quit?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The tiles received so far stay in the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One interview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tiles shown in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timecodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starred and done marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::FilterBar</name>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starred tiles only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles with notes only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done tiles: all, only done, or none done (click to change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles shown (all tiles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::InterviewList</name>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 tiles done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::KanbanWindow</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star or Unstar the Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on this tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstar (Ctrl+B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star (Ctrl+B)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::NewFileArea</name>
    <message>
        <source>This project has no interview yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an audio file, an MPEG-4 video or a Word document (.docx),
or drop one on this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Interview…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::PendingInterviewBar</name>
    <message>
        <source>Transcribe now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe the interview&apos;s recording with its model and language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the interview and its recording from the project (Undo brings it back)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::PlaybackMenu</name>
    <message>
        <source>&amp;Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play This Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume a Little Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) back</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::PlayerControls</name>
    <message>
        <source>Skip back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed; double-click for normal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::ProjectEditorDialog</name>
    <message>
        <source>Project and Interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes apply as you make them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An untitled document is named Client_Project_Phase when the editor closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting an interview deletes its tiles too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Interview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Speaker…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: no interview keeps this category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: removes the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Category…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Tag…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming changes the category of every interview that has it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming changes the tag on every tile that carries it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::SpeakerMenu</name>
    <message>
        <source>&amp;Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::TagPrompt</name>
    <message>
        <source>Tag Selected Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag for the selected tile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag for the %1 selected tiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::TileActions</name>
    <message>
        <source>Edit &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit T&amp;ags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark &amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tile &amp;After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge with &amp;Previous Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag &amp;With…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the tile done, or not done, without copying it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::TileTableModel</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::TranscriptionProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription %p %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the transcription; the tiles received so far stay in the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcription %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel::WorkspaceWindow</name>
    <message>
        <source>Transcribing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tile you were editing is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you typed there is on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project “%1” cannot be saved (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As… before adding an interview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transcription is running. Stop it and close the window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tiles received so far stay in the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transcription is running: wait for it to finish before adding an interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an interview: audio, MPEG-4 video or Word document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transcription is running: wait for it to finish before editing the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project, interviews, categories and tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Interview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project and Interviews…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tiles by tag, one column per tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag with Last Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Selected Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe &amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as a quotation; marks the tile done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New tile after this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge with the previous tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag with “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

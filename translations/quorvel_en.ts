<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ExportController</name>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message numerus="yes">
        <source>The %n tile(s) shown in the window</source>
        <translation>
            <numerusform>The tile shown in the window</numerusform>
            <numerusform>The %n tiles shown in the window</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation>There is nothing to export.</translation>
    </message>
    <message>
        <source>Subtitles hold one interview: choose one, or filter the tiles of one interview in the window.</source>
        <translation>Subtitles hold one interview: choose one, or filter the tiles of one interview in the window.</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s).</source>
        <translation>
            <numerusform>%n tile.</numerusform>
            <numerusform>%n tiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 of %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n tile</numerusform>
            <numerusform>%n tiles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interview(s)</source>
        <translation>
            <numerusform>%n interview</numerusform>
            <numerusform>%n interviews</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>The export could not be written.</source>
        <translation>The export could not be written.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Quorvel project (*.%1)</source>
        <translation>Quorvel project (*.%1)</translation>
    </message>
    <message>
        <source>The file “%1” was changed on disk by another program.</source>
        <translation>The file “%1” was changed on disk by another program.</translation>
    </message>
    <message>
        <source>Merge makes your changes on the other program&apos;s version and saves both. Your changes are not saved in place until you choose.</source>
        <translation>Merge makes your changes on the other program&apos;s version and saves both. Your changes are not saved in place until you choose.</translation>
    </message>
    <message>
        <source>It no longer holds the recordings of %1. Save your texts and tiles in another file to keep them.</source>
        <translation>It no longer holds the recordings of %1. Save your texts and tiles in another file to keep them.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Keep My Version</source>
        <translation>Keep My Version</translation>
    </message>
    <message>
        <source>Reload Theirs</source>
        <translation>Reload Theirs</translation>
    </message>
    <message>
        <source>Save Mine Elsewhere…</source>
        <translation>Save Mine Elsewhere…</translation>
    </message>
    <message>
        <source>Do you want to keep the document “%1”?</source>
        <translation>Do you want to keep the document “%1”?</translation>
    </message>
    <message>
        <source>If you delete it, its content will be lost.</source>
        <translation>If you delete it, its content will be lost.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>“%1” is open in %2.</source>
        <translation>“%1” is open in %2.</translation>
    </message>
    <message>
        <source>Opened read-only, it is never saved in place: Save puts your changes in another file. Opened anyway, both programs write the same file.</source>
        <translation>Opened read-only, it is never saved in place: Save puts your changes in another file. Opened anyway, both programs write the same file.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Open Read-Only</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Open Anyway</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The file “%1” changed on disk since it was opened: it is shorter than it was.</source>
        <translation>The file “%1” changed on disk since it was opened: it is shorter than it was.</translation>
    </message>
    <message>
        <source>Another program wrote to the file “%1” since it was opened.</source>
        <translation>Another program wrote to the file “%1” since it was opened.</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Quorvel - version %1</source>
        <translation>Quorvel - version %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The models folder could not be opened</source>
        <translation>The models folder could not be opened</translation>
    </message>
    <message>
        <source>No file manager answered. The models folder is %1</source>
        <translation>No file manager answered. The models folder is %1</translation>
    </message>
</context>
<context>
    <name>quorvel::CommandsCellDelegate</name>
    <message>
        <source>Add a tag…</source>
        <translation>Add a tag…</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Play from here</translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentController</name>
    <message>
        <source>Changes to “%1” cannot be kept safe until it is saved elsewhere</source>
        <translation>Changes to “%1” cannot be kept safe until it is saved elsewhere</translation>
    </message>
    <message>
        <source>Its folder does not take the file that keeps unsaved changes beside it, so a crash would lose them.</source>
        <translation>Its folder does not take the file that keeps unsaved changes beside it, so a crash would lose them.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>The document “%1” could not be opened.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close “%1” without saving your changes?</source>
        <translation>Close “%1” without saving your changes?</translation>
    </message>
    <message>
        <source>It is open read-only while another program edits it. Cancel, then Save As, to keep them in another file.</source>
        <translation>It is open read-only while another program edits it. Cancel, then Save As, to keep them in another file.</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Close Without Saving</translation>
    </message>
    <message>
        <source>%1 (my changes).%2</source>
        <translation>%1 (my changes).%2</translation>
    </message>
    <message>
        <source>%1 (my changes %3).%2</source>
        <translation>%1 (my changes %3).%2</translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <translation>The document “%1” could not be saved.</translation>
    </message>
    <message>
        <source>Too many copies of it exist already.</source>
        <translation>Too many copies of it exist already.</translation>
    </message>
    <message>
        <source>Your version of “%1” was kept as “%2”.</source>
        <translation>Your version of “%1” was kept as “%2”.</translation>
    </message>
    <message>
        <source>It is in the same folder as the project.</source>
        <translation>It is in the same folder as the project.</translation>
    </message>
    <message>
        <source>“%1” cannot be merged while an interview is being transcribed.</source>
        <translation>“%1” cannot be merged while an interview is being transcribed.</translation>
    </message>
    <message>
        <source>Merge when the transcription has ended.</source>
        <translation>Merge when the transcription has ended.</translation>
    </message>
    <message>
        <source>Some of your changes could not be merged into “%1”.</source>
        <translation>Some of your changes could not be merged into “%1”.</translation>
    </message>
    <message>
        <source>The other version removed what they changed:
%1

Your whole version was kept as “%2”, in the same folder.</source>
        <translation>The other version removed what they changed:
%1

Your whole version was kept as “%2”, in the same folder.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Another open window shows that file.</source>
        <translation>Another open window shows that file.</translation>
    </message>
    <message>
        <source>The last change made before the application stopped could not be recovered.</source>
        <translation>The last change made before the application stopped could not be recovered.</translation>
    </message>
    <message>
        <source>The last unsaved change to “%1” could not be recovered.</source>
        <translation>The last unsaved change to “%1” could not be recovered.</translation>
    </message>
    <message>
        <source>It was being kept beside the project when the application stopped.</source>
        <translation>It was being kept beside the project when the application stopped.</translation>
    </message>
    <message>
        <source>They had been kept beside the project when the application stopped before saving them.</source>
        <translation>They had been kept beside the project when the application stopped before saving them.</translation>
    </message>
    <message>
        <source>Unsaved changes to “%1” from %2 were recovered.</source>
        <translation>Unsaved changes to “%1” from %2 were recovered.</translation>
    </message>
    <message>
        <source>They were left beside the project.</source>
        <translation>They were left beside the project.</translation>
    </message>
    <message>
        <source>They were kept in “%1”, beside the project.</source>
        <translation>They were kept in “%1”, beside the project.</translation>
    </message>
    <message>
        <source>Unsaved changes to “%1” from %2 could not be recovered.</source>
        <translation>Unsaved changes to “%1” from %2 could not be recovered.</translation>
    </message>
    <message>
        <source>They do not fit the project as it is now (%1). %2</source>
        <translation>They do not fit the project as it is now (%1). %2</translation>
    </message>
    <message>
        <source>A transcription is running. Stop it and quit?</source>
        <translation>A transcription is running. Stop it and quit?</translation>
    </message>
    <message numerus="yes">
        <source>%n transcriptions are running. Stop them and quit?</source>
        <translation>
            <numerusform>%n transcription is running. Stop it and quit?</numerusform>
            <numerusform>%n transcriptions are running. Stop them and quit?</numerusform>
        </translation>
    </message>
    <message>
        <source>The tiles received so far stay in the project.</source>
        <translation>The tiles received so far stay in the project.</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Stop and Quit</translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Clear Menu</translation>
    </message>
</context>
<context>
    <name>quorvel::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>The whole project</source>
        <translation>The whole project</translation>
    </message>
    <message>
        <source>One interview:</source>
        <translation>One interview:</translation>
    </message>
    <message>
        <source>The tiles shown in the window</source>
        <translation>The tiles shown in the window</translation>
    </message>
    <message>
        <source>Timecodes</source>
        <translation>Timecodes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Starred and done marks</source>
        <translation>Starred and done marks</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Export:</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Include:</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quorvel::FilterBar</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Starred tiles only</source>
        <translation>Starred tiles only</translation>
    </message>
    <message>
        <source>Tiles with notes only</source>
        <translation>Tiles with notes only</translation>
    </message>
    <message>
        <source>Done tiles: all, only done, or none done (click to change)</source>
        <translation>Done tiles: all, only done, or none done (click to change)</translation>
    </message>
    <message>
        <source>Tiles shown (all tiles)</source>
        <translation>Tiles shown (all tiles)</translation>
    </message>
    <message>
        <source>All interviews</source>
        <translation>All interviews</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>All categories</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>All tags</translation>
    </message>
    <message>
        <source>All speakers</source>
        <translation>All speakers</translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation>No speaker</translation>
    </message>
</context>
<context>
    <name>quorvel::InterviewList</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1 of %2 tiles done</source>
        <translation>%1 of %2 tiles done</translation>
    </message>
</context>
<context>
    <name>quorvel::KanbanWindow</name>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Star or Unstar the Tile</source>
        <translation>Star or Unstar the Tile</translation>
    </message>
    <message>
        <source>Copy the Tile</source>
        <translation>Copy the Tile</translation>
    </message>
    <message>
        <source>Close the Board</source>
        <translation>Close the Board</translation>
    </message>
    <message>
        <source>Play or pause (F5)</source>
        <translation>Play or pause (F5)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes on this tile</source>
        <translation>Notes on this tile</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Play or Pause</source>
        <translation>Play or Pause</translation>
    </message>
    <message>
        <source>Skip Back</source>
        <translation>Skip Back</translation>
    </message>
    <message>
        <source>Skip Forward</source>
        <translation>Skip Forward</translation>
    </message>
    <message>
        <source>Unstar (Ctrl+B)</source>
        <translation>Unstar (Ctrl+B)</translation>
    </message>
    <message>
        <source>Star (Ctrl+B)</source>
        <translation>Star (Ctrl+B)</translation>
    </message>
</context>
<context>
    <name>quorvel::NewFileArea</name>
    <message>
        <source>This project has no interview yet</source>
        <translation>This project has no interview yet</translation>
    </message>
    <message>
        <source>Add an audio file, an MPEG-4 video or a Word document (.docx),
or drop one on this window.</source>
        <translation>Add an audio file, an MPEG-4 video or a Word document (.docx),
or drop one on this window.</translation>
    </message>
    <message>
        <source>New Interview…</source>
        <translation>New Interview…</translation>
    </message>
</context>
<context>
    <name>quorvel::PendingInterviewBar</name>
    <message>
        <source>Transcribe now</source>
        <translation>Transcribe now</translation>
    </message>
    <message>
        <source>Remove interview</source>
        <translation>Remove interview</translation>
    </message>
    <message>
        <source>Transcribe the interview&apos;s recording with its model and language</source>
        <translation>Transcribe the interview&apos;s recording with its model and language</translation>
    </message>
    <message>
        <source>Remove the interview and its recording from the project (Undo brings it back)</source>
        <translation>Remove the interview and its recording from the project (Undo brings it back)</translation>
    </message>
</context>
<context>
    <name>quorvel::PlaybackMenu</name>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Playback</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Play / Pause</translation>
    </message>
    <message>
        <source>Skip Back</source>
        <translation>Skip Back</translation>
    </message>
    <message>
        <source>Skip Forward</source>
        <translation>Skip Forward</translation>
    </message>
    <message>
        <source>Play This Tile</source>
        <translation>Play This Tile</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Normal Speed</translation>
    </message>
    <message>
        <source>Resume a Little Earlier</source>
        <translation>Resume a Little Earlier</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) back</source>
        <translation>
            <numerusform>%n second back</numerusform>
            <numerusform>%n seconds back</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>quorvel::PlayerControls</name>
    <message>
        <source>Skip back</source>
        <translation>Skip back</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Skip forward</translation>
    </message>
    <message>
        <source>No audio output is available</source>
        <translation>No audio output is available</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Playback speed; double-click for normal speed</source>
        <translation>Playback speed; double-click for normal speed</translation>
    </message>
    <message>
        <source>Back %1 s</source>
        <translation>Back %1 s</translation>
    </message>
    <message>
        <source>Forward %1 s</source>
        <translation>Forward %1 s</translation>
    </message>
</context>
<context>
    <name>quorvel::ProjectEditorDialog</name>
    <message>
        <source>Project and Interviews</source>
        <translation>Project and Interviews</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Changes apply as you make them.</source>
        <translation>Changes apply as you make them.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>An untitled document is named Client_Project_Phase when the editor closes.</source>
        <translation>An untitled document is named Client_Project_Phase when the editor closes.</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Interviews</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Deleting an interview deletes its tiles too.</source>
        <translation>Deleting an interview deletes its tiles too.</translation>
    </message>
    <message>
        <source>Delete Interview…</source>
        <translation>Delete Interview…</translation>
    </message>
    <message>
        <source>Add Speaker</source>
        <translation>Add Speaker</translation>
    </message>
    <message>
        <source>Remove Speaker…</source>
        <translation>Remove Speaker…</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Empty: no interview keeps this category</source>
        <translation>Empty: no interview keeps this category</translation>
    </message>
    <message>
        <source>Empty: removes the tag</source>
        <translation>Empty: removes the tag</translation>
    </message>
    <message>
        <source>Delete Category…</source>
        <translation>Delete Category…</translation>
    </message>
    <message>
        <source>Delete Tag…</source>
        <translation>Delete Tag…</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Rename to</translation>
    </message>
    <message>
        <source>Renaming changes the category of every interview that has it.</source>
        <translation>Renaming changes the category of every interview that has it.</translation>
    </message>
    <message>
        <source>Renaming changes the tag on every tile that carries it.</source>
        <translation>Renaming changes the tag on every tile that carries it.</translation>
    </message>
    <message>
        <source>Choose a tag</source>
        <translation>Choose a tag</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Choose a category</translation>
    </message>
</context>
<context>
    <name>quorvel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gladia API key</source>
        <translation>Gladia API key</translation>
    </message>
    <message>
        <source>Applies the next time Quorvel starts.</source>
        <translation>Applies the next time Quorvel starts.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Transcription language</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Skip back (s)</source>
        <translation>Skip back (s)</translation>
    </message>
    <message>
        <source>Skip forward (s)</source>
        <translation>Skip forward (s)</translation>
    </message>
    <message>
        <source>Gladia key</source>
        <translation>Gladia key</translation>
    </message>
    <message>
        <source>Copied tiles include</source>
        <translation>Copied tiles include</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Double-click a model to download it</source>
        <translation>Double-click a model to download it</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Open models folder</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Models to download</source>
        <translation>Models to download</translation>
    </message>
    <message>
        <source>The list of models could not be fetched: %1</source>
        <translation>The list of models could not be fetched: %1</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
</context>
<context>
    <name>quorvel::SpeakerMenu</name>
    <message>
        <source>&amp;Speaker</source>
        <translation>&amp;Speaker</translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation>No speaker</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Speaker %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TagPrompt</name>
    <message>
        <source>Tag Selected Tiles</source>
        <translation>Tag Selected Tiles</translation>
    </message>
    <message>
        <source>Tag for the selected tile:</source>
        <translation>Tag for the selected tile:</translation>
    </message>
    <message>
        <source>Tag for the %1 selected tiles:</source>
        <translation>Tag for the %1 selected tiles:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>quorvel::TileActions</name>
    <message>
        <source>Edit &amp;Text</source>
        <translation>Edit &amp;Text</translation>
    </message>
    <message>
        <source>Edit &amp;Notes</source>
        <translation>Edit &amp;Notes</translation>
    </message>
    <message>
        <source>Edit T&amp;ags</source>
        <translation>Edit T&amp;ags</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>&amp;Star</translation>
    </message>
    <message>
        <source>Mark &amp;Done</source>
        <translation>Mark &amp;Done</translation>
    </message>
    <message>
        <source>&amp;Copy Tile</source>
        <translation>&amp;Copy Tile</translation>
    </message>
    <message>
        <source>New Tile &amp;After</source>
        <translation>New Tile &amp;After</translation>
    </message>
    <message>
        <source>Merge with &amp;Previous Tile</source>
        <translation>Merge with &amp;Previous Tile</translation>
    </message>
    <message>
        <source>Tag &amp;With…</source>
        <translation>Tag &amp;With…</translation>
    </message>
    <message>
        <source>Mark the tile done, or not done, without copying it</source>
        <translation>Mark the tile done, or not done, without copying it</translation>
    </message>
</context>
<context>
    <name>quorvel::TileTableModel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
</context>
<context>
    <name>quorvel::TranscriptionProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Transcription %p %</source>
        <translation>Transcription %p %</translation>
    </message>
    <message>
        <source>Stop the transcription; the tiles received so far stay in the project</source>
        <translation>Stop the transcription; the tiles received so far stay in the project</translation>
    </message>
    <message>
        <source>Transcription %1</source>
        <translation>Transcription %1</translation>
    </message>
</context>
<context>
    <name>quorvel::WorkspaceWindow</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribing…</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>The tile you were editing is gone</source>
        <translation>The tile you were editing is gone</translation>
    </message>
    <message>
        <source>What you typed there is on the clipboard.</source>
        <translation>What you typed there is on the clipboard.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Board — %1</source>
        <translation>Board — %1</translation>
    </message>
    <message>
        <source>The project “%1” cannot be saved (%2).</source>
        <translation>The project “%1” cannot be saved (%2).</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As… before adding an interview.</source>
        <translation>Save it elsewhere with Save As… before adding an interview.</translation>
    </message>
    <message>
        <source>Exported “%1”.</source>
        <translation>Exported “%1”.</translation>
    </message>
    <message>
        <source>A transcription is running. Stop it and close the window?</source>
        <translation>A transcription is running. Stop it and close the window?</translation>
    </message>
    <message>
        <source>The tiles received so far stay in the project.</source>
        <translation>The tiles received so far stay in the project.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Stop and Close</translation>
    </message>
    <message>
        <source>A transcription is running: wait for it to finish before adding an interview</source>
        <translation>A transcription is running: wait for it to finish before adding an interview</translation>
    </message>
    <message>
        <source>Add an interview: audio, MPEG-4 video or Word document</source>
        <translation>Add an interview: audio, MPEG-4 video or Word document</translation>
    </message>
    <message>
        <source>A transcription is running: wait for it to finish before editing the project</source>
        <translation>A transcription is running: wait for it to finish before editing the project</translation>
    </message>
    <message>
        <source>Project, interviews, categories and tags</source>
        <translation>Project, interviews, categories and tags</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>New Interview…</source>
        <translation>New Interview…</translation>
    </message>
    <message>
        <source>&amp;Project and Interviews…</source>
        <translation>&amp;Project and Interviews…</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>The tiles by tag, one column per tag</source>
        <translation>The tiles by tag, one column per tag</translation>
    </message>
    <message>
        <source>Search in tiles</source>
        <translation>Search in tiles</translation>
    </message>
    <message>
        <source>Search matches</source>
        <translation>Search matches</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Tiles</translation>
    </message>
    <message>
        <source>Tag with Last Tag</source>
        <translation>Tag with Last Tag</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Tiles</source>
        <translation>&amp;Merge Selected Tiles</translation>
    </message>
    <message>
        <source>Transcribe &amp;Again</source>
        <translation>Transcribe &amp;Again</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Tiles</source>
        <translation>&amp;Delete Selected Tiles</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Copy as a quotation; marks the tile done</source>
        <translation>Copy as a quotation; marks the tile done</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New tile after this one</source>
        <translation>New tile after this one</translation>
    </message>
    <message>
        <source>Merge with the previous tile</source>
        <translation>Merge with the previous tile</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Edit the tags</translation>
    </message>
    <message>
        <source>Tag with “%1”</source>
        <translation>Tag with “%1”</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AtomicWriteFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>its folder is read-only</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1</source>
        <translation>cannot create a temporary file beside %1</translation>
    </message>
    <message>
        <source>the file changed on disk</source>
        <translation>the file changed on disk</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>it is not a folder of ours</source>
        <translation>it is not a folder of ours</translation>
    </message>
</context>
<context>
    <name>AudioPreparation</name>
    <message>
        <source>FFmpeg failed (%1)</source>
        <translation>FFmpeg failed (%1)</translation>
    </message>
    <message>
        <source>FFmpeg could not be started</source>
        <translation>FFmpeg could not be started</translation>
    </message>
    <message>
        <source>FFmpeg wrote no audio</source>
        <translation>FFmpeg wrote no audio</translation>
    </message>
    <message>
        <source>TOO LONG…</source>
        <translation>TOO LONG…</translation>
    </message>
    <message>
        <source>The maximum duration is 120 min.
(duration found: %1 min)</source>
        <translation>The maximum duration is 120 min.
(duration found: %1 min)</translation>
    </message>
    <message>
        <source>Normalising audio: %1%</source>
        <translation>Normalising audio: %1%</translation>
    </message>
    <message>
        <source>FFmpeg wrote no readable audio</source>
        <translation>FFmpeg wrote no readable audio</translation>
    </message>
    <message>
        <source>FFmpeg wrote %1 s of %2 s of audio</source>
        <translation>FFmpeg wrote %1 s of %2 s of audio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Remove interview ?</source>
        <translation>Remove interview ?</translation>
    </message>
    <message>
        <source>Remove category ?</source>
        <translation>Remove category ?</translation>
    </message>
    <message>
        <source>Remove tag ?</source>
        <translation>Remove tag ?</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>speaker</translation>
    </message>
    <message>
        <source>speaker name</source>
        <translation>speaker name</translation>
    </message>
    <message>
        <source>new speaker</source>
        <translation>new speaker</translation>
    </message>
    <message>
        <source>speaker removal</source>
        <translation>speaker removal</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>tags</translation>
    </message>
    <message>
        <source>star</source>
        <translation>star</translation>
    </message>
    <message>
        <source>new tile</source>
        <translation>new tile</translation>
    </message>
    <message>
        <source>deletion</source>
        <translation>deletion</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>merge</translation>
    </message>
    <message>
        <source>Can&apos;t merge…</source>
        <translation>Can&apos;t merge…</translation>
    </message>
    <message>
        <source>All entries are not in the same interview !</source>
        <translation>All entries are not in the same interview !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>transcription</source>
        <translation>transcription</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP status %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot move the download to %1: %2</source>
        <translation>cannot move the download to %1: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 s</source>
        <translation>no answer from %1 within %2 s</translation>
    </message>
    <message>
        <source>HTTP status %1 for %2</source>
        <translation>HTTP status %1 for %2</translation>
    </message>
    <message>
        <source>invalid model hub address %1</source>
        <translation>invalid model hub address %1</translation>
    </message>
    <message>
        <source>the model hub address</source>
        <translation>the model hub address</translation>
    </message>
    <message>
        <source>the catalogue page is not HTML</source>
        <translation>the catalogue page is not HTML</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>cannot remove %1</translation>
    </message>
</context>
<context>
    <name>EditJournal</name>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>the file was changed since</source>
        <translation>the file was changed since</translation>
    </message>
    <message>
        <source>a recording could not be read</source>
        <translation>a recording could not be read</translation>
    </message>
    <message>
        <source>not an edit journal</source>
        <translation>not an edit journal</translation>
    </message>
    <message>
        <source>a change does not fit the project</source>
        <translation>a change does not fit the project</translation>
    </message>
</context>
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
    <name>ExportFormat</name>
    <message>
        <source>Word document</source>
        <translation>Word document</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>SubRip subtitles</source>
        <translation>SubRip subtitles</translation>
    </message>
    <message>
        <source>WebVTT subtitles</source>
        <translation>WebVTT subtitles</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>REFI-QDA project</source>
        <translation>REFI-QDA project</translation>
    </message>
</context>
<context>
    <name>ExportWriter</name>
    <message>
        <source>cannot build %1 of the Word document</source>
        <translation>cannot build %1 of the Word document</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>subtitles hold one interview; these tiles come from %n interview(s)</source>
        <translation>
            <numerusform>subtitles hold one interview; these tiles come from %n interview</numerusform>
            <numerusform>subtitles hold one interview; these tiles come from %n interviews</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no tiles to export</source>
        <translation>There are no tiles to export</translation>
    </message>
    <message>
        <source>“%1” has no tiles to export</source>
        <translation>“%1” has no tiles to export</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>a FIFO (named pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>cannot write %1: it is %2, and an export goes to a file</source>
        <translation>cannot write %1: it is %2, and an export goes to a file</translation>
    </message>
    <message>
        <source>%1 is the project being exported: the export would replace it</source>
        <translation>%1 is the project being exported: the export would replace it</translation>
    </message>
    <message>
        <source>%1 is a project file: the export would replace it</source>
        <translation>%1 is a project file: the export would replace it</translation>
    </message>
    <message>
        <source>cannot build the project description of %1</source>
        <translation>cannot build the project description of %1</translation>
    </message>
</context>
<context>
    <name>GladiaClient</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the Gladia address</source>
        <translation>the Gladia address</translation>
    </message>
    <message>
        <source>The Gladia service sent an empty answer.</source>
        <translation>The Gladia service sent an empty answer.</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 at offset %2</translation>
    </message>
    <message>
        <source>more than one JSON value</source>
        <translation>more than one JSON value</translation>
    </message>
    <message>
        <source>The Gladia answer is not a JSON object.</source>
        <translation>The Gladia answer is not a JSON object.</translation>
    </message>
    <message>
        <source>no transcription in prediction_raw</source>
        <translation>no transcription in prediction_raw</translation>
    </message>
    <message>
        <source>no tile in transcription</source>
        <translation>no tile in transcription</translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>Quorvel project (*.quorvel)</source>
        <translation>Quorvel project (*.quorvel)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 is not a project of the old format: %2</source>
        <translation>%1 is not a project of the old format: %2</translation>
    </message>
    <message>
        <source>%1 already exists and is left as it is</source>
        <translation>%1 already exists and is left as it is</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 cannot be created: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>Convert a project of the old format</source>
        <translation>Convert a project of the old format</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversion failed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save the converted project</source>
        <translation>Save the converted project</translation>
    </message>
</context>
<context>
    <name>ProgressEstimate</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>less than a minute left</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>about %1 min left</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>the recording of %1 is no longer what it was. %2</source>
        <translation>the recording of %1 is no longer what it was. %2</translation>
    </message>
    <message>
        <source>the recordings of %1 are no longer what they were. %2</source>
        <translation>the recordings of %1 are no longer what they were. %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectLock</name>
    <message>
        <source>another program</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <translation>%1 (process %2 on %3)</translation>
    </message>
</context>
<context>
    <name>ProjectMerge</name>
    <message>
        <source>a tile at the end of the list</source>
        <translation>a tile at the end of the list</translation>
    </message>
    <message>
        <source>“%1” at %2</source>
        <translation>“%1” at %2</translation>
    </message>
    <message>
        <source>a tile at %1</source>
        <translation>a tile at %1</translation>
    </message>
    <message>
        <source>the changes to “%1”, which the other version deleted</source>
        <translation>the changes to “%1”, which the other version deleted</translation>
    </message>
</context>
<context>
    <name>ProjectSchema</name>
    <message>
        <source>nesting deeper than %1 levels</source>
        <translation>nesting deeper than %1 levels</translation>
    </message>
    <message>
        <source>unsupported object type %1</source>
        <translation>unsupported object type %1</translation>
    </message>
    <message>
        <source>not a binary property list</source>
        <translation>not a binary property list</translation>
    </message>
    <message>
        <source>truncated file</source>
        <translation>truncated file</translation>
    </message>
    <message>
        <source>bad trailer: offset size %1, reference size %2</source>
        <translation>bad trailer: offset size %1, reference size %2</translation>
    </message>
    <message>
        <source>bad trailer: offset table out of range</source>
        <translation>bad trailer: offset table out of range</translation>
    </message>
    <message>
        <source>bad trailer: object count out of range</source>
        <translation>bad trailer: object count out of range</translation>
    </message>
    <message>
        <source>bad trailer: more objects than bytes</source>
        <translation>bad trailer: more objects than bytes</translation>
    </message>
    <message>
        <source>bad trailer: top object out of range</source>
        <translation>bad trailer: top object out of range</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>a real number</source>
        <translation>a real number</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>a date</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>data</source>
        <translation>data</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>a dictionary</translation>
    </message>
    <message>
        <source>an integer beyond the signed 64-bit range</source>
        <translation>an integer beyond the signed 64-bit range</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>cannot write: %1</translation>
    </message>
    <message>
        <source>its texts would fill more than %1 MB of memory: the same text is used over and over, far more than in any project</source>
        <translation>its texts would fill more than %1 MB of memory: the same text is used over and over, far more than in any project</translation>
    </message>
    <message>
        <source>key %1 missing</source>
        <translation>key %1 missing</translation>
    </message>
    <message>
        <source>key %1 is %2, not %3</source>
        <translation>key %1 is %2, not %3</translation>
    </message>
    <message>
        <source>key %1 item %2 is %3, not %4</source>
        <translation>key %1 item %2 is %3, not %4</translation>
    </message>
    <message>
        <source>key %1 is an integer: a file of the legacy format, which must be converted</source>
        <translation>key %1 is an integer: a file of the legacy format, which must be converted</translation>
    </message>
    <message>
        <source>key %1 is %2, not a legacy model number</source>
        <translation>key %1 is %2, not a legacy model number</translation>
    </message>
    <message>
        <source>key &quot;language&quot; is &quot;%1&quot;, not one of fr, en, es, de, it</source>
        <translation>key &quot;language&quot; is &quot;%1&quot;, not one of fr, en, es, de, it</translation>
    </message>
    <message>
        <source>%1 is %2, not a dictionary</source>
        <translation>%1 is %2, not a dictionary</translation>
    </message>
    <message>
        <source>the root is %1, not a dictionary</source>
        <translation>the root is %1, not a dictionary</translation>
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
    <name>ServiceAddress</name>
    <message>
        <source>%1 must use https (or be on this machine): %2</source>
        <translation>%1 must use https (or be on this machine): %2</translation>
    </message>
</context>
<context>
    <name>TranscribeController</name>
    <message>
        <source>Audio, MPEG-4 movies and Word documents (%1 %2 %3)</source>
        <translation>Audio, MPEG-4 movies and Word documents (%1 %2 %3)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>MPEG-4 movies (%1)</source>
        <translation>MPEG-4 movies (%1)</translation>
    </message>
    <message>
        <source>Word documents (%1)</source>
        <translation>Word documents (%1)</translation>
    </message>
    <message>
        <source>The last interview has no transcript yet. Transcribe it or remove it from the bar in the document window.</source>
        <translation>The last interview has no transcript yet. Transcribe it or remove it from the bar in the document window.</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>No file chosen.</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>The file is no longer there.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>It holds no sound that can be read: it is not an audio or video file, or it is damaged.</source>
        <translation>It holds no sound that can be read: it is not an audio or video file, or it is damaged.</translation>
    </message>
    <message>
        <source>Its sound could not be prepared for transcription: %1</source>
        <translation>Its sound could not be prepared for transcription: %1</translation>
    </message>
    <message>
        <source>Its sound could not be prepared for transcription.</source>
        <translation>Its sound could not be prepared for transcription.</translation>
    </message>
    <message>
        <source>Choose another file.</source>
        <translation>Choose another file.</translation>
    </message>
    <message>
        <source>“%1” cannot be imported</source>
        <translation>“%1” cannot be imported</translation>
    </message>
    <message>
        <source>%1
Choose another file.</source>
        <translation>%1
Choose another file.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file cannot be copied: %1</source>
        <translation>The file cannot be copied: %1</translation>
    </message>
    <message>
        <source>Ready to import / transcribe…</source>
        <translation>Ready to import / transcribe…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>An interview with this name already exists…</source>
        <translation>An interview with this name already exists…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribing…</translation>
    </message>
    <message>
        <source>Stop preparing “%1”?</source>
        <translation>Stop preparing “%1”?</translation>
    </message>
    <message>
        <source>Its audio is not ready yet. Stopping leaves the project without this interview.</source>
        <translation>Its audio is not ready yet. Stopping leaves the project without this interview.</translation>
    </message>
    <message>
        <source>Stop Preparing</source>
        <translation>Stop Preparing</translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>“%1” has no recording.</source>
        <translation>“%1” has no recording.</translation>
    </message>
    <message>
        <source>The recording of “%1” is damaged: it holds no sound that can be read.</source>
        <translation>The recording of “%1” is damaged: it holds no sound that can be read.</translation>
    </message>
    <message>
        <source>The recording of “%1” ends at %2 s, before this tile begins.</source>
        <translation>The recording of “%1” ends at %2 s, before this tile begins.</translation>
    </message>
    <message>
        <source>The recording of “%1” could not be read at this tile.</source>
        <translation>The recording of “%1” could not be read at this tile.</translation>
    </message>
    <message>
        <source>The recording of “%1” could not be read at this tile: %2</source>
        <translation>The recording of “%1” could not be read at this tile: %2</translation>
    </message>
    <message>
        <source>The recording of “%1” holds no sound at this tile.</source>
        <translation>The recording of “%1” holds no sound at this tile.</translation>
    </message>
</context>
<context>
    <name>WordDocumentReader</name>
    <message>
        <source>not a Word document (not a zip archive)</source>
        <translation>not a Word document (not a zip archive)</translation>
    </message>
    <message>
        <source>its text expands past %1 MB</source>
        <translation>its text expands past %1 MB</translation>
    </message>
    <message>
        <source>not a Word document (no word/document.xml)</source>
        <translation>not a Word document (no word/document.xml)</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>the archive is damaged</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>not enough memory to read the document</source>
        <translation>not enough memory to read the document</translation>
    </message>
    <message>
        <source>its XML declares a document type (DTD), which a Word document never does</source>
        <translation>its XML declares a document type (DTD), which a Word document never does</translation>
    </message>
    <message>
        <source>its XML is too deeply nested (more than %1 levels)</source>
        <translation>its XML is too deeply nested (more than %1 levels)</translation>
    </message>
    <message>
        <source>its XML is not well-formed</source>
        <translation>its XML is not well-formed</translation>
    </message>
    <message>
        <source>not a Word document (no document element)</source>
        <translation>not a Word document (no document element)</translation>
    </message>
    <message>
        <source>not a Word document (no body)</source>
        <translation>not a Word document (no body)</translation>
    </message>
    <message>
        <source>its text is longer than %1 characters</source>
        <translation>its text is longer than %1 characters</translation>
    </message>
</context>
<context>
    <name>ZipExtractor</name>
    <message>
        <source>entry name &apos;%1&apos; points outside the folder</source>
        <translation>entry name &apos;%1&apos; points outside the folder</translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>cannot create folder %1</translation>
    </message>
    <message>
        <source>cannot create folder for %1</source>
        <translation>cannot create folder for %1</translation>
    </message>
    <message>
        <source>cannot read entry %1: %2</source>
        <translation>cannot read entry %1: %2</translation>
    </message>
    <message>
        <source>cannot open entry %1: %2</source>
        <translation>cannot open entry %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>entry %1 is damaged: %2</source>
        <translation>entry %1 is damaged: %2</translation>
    </message>
    <message>
        <source>entry %1 is damaged (libzip error %2)</source>
        <translation>entry %1 is damaged (libzip error %2)</translation>
    </message>
    <message>
        <source>entry %1 is short: %2 of %3 bytes</source>
        <translation>entry %1 is short: %2 of %3 bytes</translation>
    </message>
    <message>
        <source>cannot open archive %1: %2</source>
        <translation>cannot open archive %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation>cannot move %1 into %2</translation>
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
        <source>Stop the transcription; the tiles received so far stay in the project</source>
        <translation>Stop the transcription; the tiles received so far stay in the project</translation>
    </message>
    <message>
        <source>Transcription %1</source>
        <translation>Transcription %1</translation>
    </message>
    <message>
        <source>Transcription %p%</source>
        <translation>Transcription %p%</translation>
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

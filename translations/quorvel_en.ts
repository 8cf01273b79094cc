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
    <name>CliAdd</name>
    <message>
        <source>usage: quorvel-cli add PROJECT MEDIA [--name NAME] [--model FILE.bin] [--language fr|en|es|de|it]
                       [--no-channel-speakers] [--separate-speakers]

Adds MEDIA (audio, MPEG-4 movie or .docx) to PROJECT as a new interview, transcribes it with
the local model FILE.bin of the models folder and saves the project. Model and language
default to the application's preferences.

With --model GladIA.bin the audio is sent to the Gladia service. The key comes from the
environment variable GLADIA_API_KEY when it is set, otherwise from the key saved in the
application's settings. --separate-speakers asks the service to tell the voices apart and
gives each tile its speaker (the first voice heard is Speaker 1, the next Speaker 2...).

A recording with two channels is taken as one voice per channel, as the application's
"One voice per channel" does: each tile gets the interview's first speaker when the left
channel is clearly louder over it, the second when the right one is. --no-channel-speakers
turns that off.

Unsaved changes the application kept beside PROJECT (PROJECT.journal) are saved with the
new interview, and the journal is then removed.
</source>
        <translation>usage: quorvel-cli add PROJECT MEDIA [--name NAME] [--model FILE.bin] [--language fr|en|es|de|it]
                       [--no-channel-speakers] [--separate-speakers]

Adds MEDIA (audio, MPEG-4 movie or .docx) to PROJECT as a new interview, transcribes it with
the local model FILE.bin of the models folder and saves the project. Model and language
default to the application's preferences.

With --model GladIA.bin the audio is sent to the Gladia service. The key comes from the
environment variable GLADIA_API_KEY when it is set, otherwise from the key saved in the
application's settings. --separate-speakers asks the service to tell the voices apart and
gives each tile its speaker (the first voice heard is Speaker 1, the next Speaker 2...).

A recording with two channels is taken as one voice per channel, as the application's
"One voice per channel" does: each tile gets the interview's first speaker when the left
channel is clearly louder over it, the second when the right one is. --no-channel-speakers
turns that off.

Unsaved changes the application kept beside PROJECT (PROJECT.journal) are saved with the
new interview, and the journal is then removed.
</translation>
    </message>
    <message>
        <source>normalising</source>
        <translation>normalising</translation>
    </message>
    <message>
        <source>transcribing</source>
        <translation>transcribing</translation>
    </message>
    <message>
        <source>the service answered: %1</source>
        <translation>the service answered: %1</translation>
    </message>
    <message>
        <source>the service's answer holds no transcription (QT_LOGGING_RULES="quorvel.content*=true" shows it)</source>
        <translation>the service's answer holds no transcription (QT_LOGGING_RULES="quorvel.content*=true" shows it)</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>cannot copy %1: %2</translation>
    </message>
    <message>
        <source>extracting the audio track</source>
        <translation>extracting the audio track</translation>
    </message>
    <message>
        <source>cannot extract the audio of %1: %2</source>
        <translation>cannot extract the audio of %1: %2</translation>
    </message>
    <message>
        <source>the audio was refused</source>
        <translation>the audio was refused</translation>
    </message>
    <message>
        <source>cannot prepare the audio of %1: %2</source>
        <translation>cannot prepare the audio of %1: %2</translation>
    </message>
    <message>
        <source>cannot read the normalised audio: %1</source>
        <translation>cannot read the normalised audio: %1</translation>
    </message>
    <message>
        <source>unknown language '%1'</source>
        <translation>unknown language '%1'</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>no model: pass --model FILE.bin or choose one in the application</source>
        <translation>no model: pass --model FILE.bin or choose one in the application</translation>
    </message>
    <message>
        <source>no Gladia key: set GLADIA_API_KEY or enter the key in the application's settings</source>
        <translation>no Gladia key: set GLADIA_API_KEY or enter the key in the application's settings</translation>
    </message>
    <message>
        <source>Couldn't load model at %1</source>
        <translation>Couldn't load model at %1</translation>
    </message>
    <message>
        <source>warning: %1 is open in %2, which merges this interview when it saves</source>
        <translation>warning: %1 is open in %2, which merges this interview when it saves</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>stopped by signal %1; %2 is unchanged</source>
        <translation>stopped by signal %1; %2 is unchanged</translation>
    </message>
    <message>
        <source>cannot read %1: the document holds no text</source>
        <translation>cannot read %1: the document holds no text</translation>
    </message>
    <message>
        <source>preparing the audio</source>
        <translation>preparing the audio</translation>
    </message>
    <message>
        <source>transcribing with %1</source>
        <translation>transcribing with %1</translation>
    </message>
    <message>
        <source>the transcription was abandoned</source>
        <translation>the transcription was abandoned</translation>
    </message>
    <message numerus="yes">
        <source>added interview %1 with %n tile(s)</source>
        <translation>
            <numerusform>added interview %1 with %n tile</numerusform>
            <numerusform>added interview %1 with %n tiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliConvertLegacy</name>
    <message>
        <source>usage: quorvel-cli convert-legacy OLD NEW

Converts OLD, a project file of the old format (interview models kept as numbers),
into NEW, a project file of the current format. Models are dropped and every
interview's language becomes fr. OLD is never changed; NEW must not exist.
</source>
        <translation>usage: quorvel-cli convert-legacy OLD NEW

Converts OLD, a project file of the old format (interview models kept as numbers),
into NEW, a project file of the current format. Models are dropped and every
interview's language becomes fr. OLD is never changed; NEW must not exist.
</translation>
    </message>
</context>
<context>
    <name>CliDump</name>
    <message>
        <source>usage: quorvel-cli dump [--hash] FILE

Prints the project in FILE as JSON: its fields by their record names, absent
optional fields left out, dates in ISO 8601 UTC, languages as their codes, and
audio and Word bytes as {"size": N}. Each interview lists its speakers, the two it
starts with when the file names none; a tile's "speaker" is the id of one of them.
An interview imported as one voice per channel has "channelLevels" (size only).

  --hash   add the SHA-256 of the bytes: {"size": N, "sha256": "..."}

Unsaved changes the application kept beside FILE (FILE.journal) are included, as the
application would show them; a line on stderr says so. Nothing is written.
</source>
        <translation>usage: quorvel-cli dump [--hash] FILE

Prints the project in FILE as JSON: its fields by their record names, absent
optional fields left out, dates in ISO 8601 UTC, languages as their codes, and
audio and Word bytes as {"size": N}. Each interview lists its speakers, the two it
starts with when the file names none; a tile's "speaker" is the id of one of them.
An interview imported as one voice per channel has "channelLevels" (size only).

  --hash   add the SHA-256 of the bytes: {"size": N, "sha256": "..."}

Unsaved changes the application kept beside FILE (FILE.journal) are included, as the
application would show them; a line on stderr says so. Nothing is written.
</translation>
    </message>
    <message>
        <source>the data ends early</source>
        <translation>the data ends early</translation>
    </message>
    <message>
        <source>not a project file</source>
        <translation>not a project file</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>cannot write the output</translation>
    </message>
</context>
<context>
    <name>CliExport</name>
    <message>
        <source>usage: quorvel-cli export PROJECT OUT [--format docx|txt|srt|vtt|csv|qdpx] [--interview NAME|ID]
                          [--tag T]... [--starred] [--no-timecodes] [--no-notes] [--no-speakers]
                          [--force]

Writes the transcripts of PROJECT to OUT as a Word document, plain text, SubRip or WebVTT
subtitles, a CSV table or a REFI-QDA project. The format comes from OUT's extension unless
--format names it. OUT is replaced whole or not at all; a new OUT is readable by its owner
alone. A character device (/dev/null) is written into. OUT is never a project file (PROJECT
itself, through a link or not, or another one) unless --force says so.

  --interview NAME|ID  only this interview: its name, or its id when no interview has that name
  --tag T              only the tiles tagged T; with several, the tiles with any of them
  --starred            only the starred tiles
  --no-timecodes       no [HH:MM:SS] before the tiles (Word, text)
  --no-notes           no notes (Word, text, CSV, REFI-QDA)
  --no-speakers        no speakers' names before the tiles, no speaker column or codes
  --force              replace OUT even when it is a project file

Subtitles hold one interview: name it with --interview, or give an existing folder as OUT.
When OUT is a folder, each interview goes to its own file in it, named after the interview
(SubRip files only for the interviews that have tiles: SubRip has no file without cues).
Ctrl+C or SIGTERM stops the export and leaves OUT as it was (exit status 130 or 143).
</source>
        <translation>usage: quorvel-cli export PROJECT OUT [--format docx|txt|srt|vtt|csv|qdpx] [--interview NAME|ID]
                          [--tag T]... [--starred] [--no-timecodes] [--no-notes] [--no-speakers]
                          [--force]

Writes the transcripts of PROJECT to OUT as a Word document, plain text, SubRip or WebVTT
subtitles, a CSV table or a REFI-QDA project. The format comes from OUT's extension unless
--format names it. OUT is replaced whole or not at all; a new OUT is readable by its owner
alone. A character device (/dev/null) is written into. OUT is never a project file (PROJECT
itself, through a link or not, or another one) unless --force says so.

  --interview NAME|ID  only this interview: its name, or its id when no interview has that name
  --tag T              only the tiles tagged T; with several, the tiles with any of them
  --starred            only the starred tiles
  --no-timecodes       no [HH:MM:SS] before the tiles (Word, text)
  --no-notes           no notes (Word, text, CSV, REFI-QDA)
  --no-speakers        no speakers' names before the tiles, no speaker column or codes
  --force              replace OUT even when it is a project file

Subtitles hold one interview: name it with --interview, or give an existing folder as OUT.
When OUT is a folder, each interview goes to its own file in it, named after the interview
(SubRip files only for the interviews that have tiles: SubRip has no file without cues).
Ctrl+C or SIGTERM stops the export and leaves OUT as it was (exit status 130 or 143).
</translation>
    </message>
    <message>
        <source>exporting %1%</source>
        <translation>exporting %1%</translation>
    </message>
    <message>
        <source>unknown format '%1'</source>
        <translation>unknown format '%1'</translation>
    </message>
    <message>
        <source>%1: name the format with --format or an extension</source>
        <translation>%1: name the format with --format or an extension</translation>
    </message>
    <message>
        <source>%1 is a folder: name the format with --format</source>
        <translation>%1 is a folder: name the format with --format</translation>
    </message>
    <message>
        <source>stopped by signal %1; %2</source>
        <translation>stopped by signal %1; %2</translation>
    </message>
    <message>
        <source>not a project file</source>
        <translation>not a project file</translation>
    </message>
    <message>
        <source>no interview is named or numbered '%1'</source>
        <translation>no interview is named or numbered '%1'</translation>
    </message>
    <message>
        <source>%1 (--force replaces it)</source>
        <translation>%1 (--force replaces it)</translation>
    </message>
    <message>
        <source>subtitles hold one interview: name it with --interview, or give a folder as OUT</source>
        <translation>subtitles hold one interview: name it with --interview, or give a folder as OUT</translation>
    </message>
    <message>
        <source>%1 is unchanged</source>
        <translation>%1 is unchanged</translation>
    </message>
    <message>
        <source>“%1” has no tiles to export</source>
        <translation>“%1” has no tiles to export</translation>
    </message>
    <message>
        <source>the files listed are written, %1 is unchanged</source>
        <translation>the files listed are written, %1 is unchanged</translation>
    </message>
</context>
<context>
    <name>CliJournal</name>
    <message>
        <source>unsaved changes from %1 kept in %2 are included</source>
        <translation>unsaved changes from %1 kept in %2 are included</translation>
    </message>
    <message>
        <source>unsaved changes from %1 kept in %2 are included (the project file itself does not hold them yet)</source>
        <translation>unsaved changes from %1 kept in %2 are included (the project file itself does not hold them yet)</translation>
    </message>
    <message>
        <source>unsaved changes from %1 in %2 are not included: %3</source>
        <translation>unsaved changes from %1 in %2 are not included: %3</translation>
    </message>
    <message>
        <source>unsaved changes from %1 do not fit the project (%2): kept in %3</source>
        <translation>unsaved changes from %1 do not fit the project (%2): kept in %3</translation>
    </message>
    <message>
        <source>the project is open in another program, which keeps its unsaved changes</source>
        <translation>the project is open in another program, which keeps its unsaved changes</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>usage: quorvel-cli models
       quorvel-cli models download NAME

Without arguments, lists the models of the model hub's catalogue (name, size, whether
it is in the models folder) and the local models. 'download' fetches the catalogue
entry with that name into the models folder and unpacks an encoder archive.
The hub is the one of the preference "modelHubBaseURL".
</source>
        <translation>usage: quorvel-cli models
       quorvel-cli models download NAME

Without arguments, lists the models of the model hub's catalogue (name, size, whether
it is in the models folder) and the local models. 'download' fetches the catalogue
entry with that name into the models folder and unpacks an encoder archive.
The hub is the one of the preference "modelHubBaseURL".
</translation>
    </message>
    <message>
        <source>cannot read the model catalogue of %1: %2</source>
        <translation>cannot read the model catalogue of %1: %2</translation>
    </message>
    <message>
        <source>Catalogue (%1):</source>
        <translation>Catalogue (%1):</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>downloaded</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <translation>not downloaded</translation>
    </message>
    <message>
        <source>Local models (%1):</source>
        <translation>Local models (%1):</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>no model named '%1' in the catalogue ('quorvel-cli models' lists them)</source>
        <translation>no model named '%1' in the catalogue ('quorvel-cli models' lists them)</translation>
    </message>
    <message>
        <source>the catalogue link of '%1' names no file</source>
        <translation>the catalogue link of '%1' names no file</translation>
    </message>
    <message>
        <source>download of '%1' failed: %2</source>
        <translation>download of '%1' failed: %2</translation>
    </message>
    <message>
        <source>bad archive for '%1': %2</source>
        <translation>bad archive for '%1': %2</translation>
    </message>
</context>
<context>
    <name>CliNew</name>
    <message>
        <source>usage: quorvel-cli new FILE

Writes FILE as a new, empty project (the file a never-edited document saves).
An existing FILE is left alone: the command fails instead of overwriting it.
</source>
        <translation>usage: quorvel-cli new FILE

Writes FILE as a new, empty project (the file a never-edited document saves).
An existing FILE is left alone: the command fails instead of overwriting it.
</translation>
    </message>
    <message>
        <source>%1: the file already exists</source>
        <translation>%1: the file already exists</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option '%1'</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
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
        <source>Can't merge…</source>
        <translation>Can't merge…</translation>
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
    <name>HiddenReplayReport</name>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hidden tile(s)</source>
        <translation>
            <numerusform>%Ln hidden tile</numerusform>
            <numerusform>%Ln hidden tiles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: changes to %2</source>
        <translation>%1: changes to %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 of %3</translation>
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
    <name>PendingInterview</name>
    <message>
        <source>%1 has no transcript yet</source>
        <translation>%1 has no transcript yet</translation>
    </message>
</context>
<context>
    <name>PlayerController</name>
    <message>
        <source>Cannot play “%1”: the recording is damaged</source>
        <translation>Cannot play “%1”: the recording is damaged</translation>
    </message>
</context>
<context>
    <name>PrefView</name>
    <message>
        <source>Remove the speaker “%1”?</source>
        <translation>Remove the speaker “%1”?</translation>
    </message>
    <message>
        <source>Its tiles will have no speaker. You can undo this.</source>
        <translation>Its tiles will have no speaker. You can undo this.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Interview</source>
        <translation>Delete Interview</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Delete Category</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Delete Tag</translation>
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
        <source>key "language" is "%1", not one of fr, en, es, de, it</source>
        <translation>key "language" is "%1", not one of fr, en, es, de, it</translation>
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
        <source>Merge makes your changes on the other program's version and saves both. Your changes are not saved in place until you choose.</source>
        <translation>Merge makes your changes on the other program's version and saves both. Your changes are not saved in place until you choose.</translation>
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
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>SearchCount</name>
    <message>
        <source>No match</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 of %L2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln match</numerusform>
            <numerusform>%Ln matches</numerusform>
        </translation>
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
    <name>ViewController</name>
    <message>
        <source>The tile could not be transcribed again.</source>
        <translation>The tile could not be transcribed again.</translation>
    </message>
    <message>
        <source>%1 · stopping…</source>
        <translation>%1 · stopping…</translation>
    </message>
    <message>
        <source>Transcription stopped: the tiles received so far stay in the project</source>
        <translation>Transcription stopped: the tiles received so far stay in the project</translation>
    </message>
    <message>
        <source>No speech model can transcribe “%1”.</source>
        <translation>No speech model can transcribe “%1”.</translation>
    </message>
    <message>
        <source>Download a model in the settings, then choose Transcribe now again.</source>
        <translation>Download a model in the settings, then choose Transcribe now again.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Interview</source>
        <translation>Delete Interview</translation>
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
        <source>entry name '%1' points outside the folder</source>
        <translation>entry name '%1' points outside the folder</translation>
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
    <name>quorvel-cli</name>
    <message>
        <source>write a new, empty project file</source>
        <translation>write a new, empty project file</translation>
    </message>
    <message>
        <source>print a project as JSON</source>
        <translation>print a project as JSON</translation>
    </message>
    <message>
        <source>convert a project file of the old format</source>
        <translation>convert a project file of the old format</translation>
    </message>
    <message>
        <source>add a media file or Word document as a transcribed interview</source>
        <translation>add a media file or Word document as a transcribed interview</translation>
    </message>
    <message>
        <source>list or download speech models</source>
        <translation>list or download speech models</translation>
    </message>
    <message>
        <source>write transcripts as Word, text, subtitles, CSV or REFI-QDA</source>
        <translation>write transcripts as Word, text, subtitles, CSV or REFI-QDA</translation>
    </message>
    <message>
        <source>usage: quorvel-cli COMMAND [ARGS]

commands:
</source>
        <translation>usage: quorvel-cli COMMAND [ARGS]

commands:
</translation>
    </message>
    <message>
        <source>
'quorvel-cli COMMAND --help' describes a command.
</source>
        <translation>
'quorvel-cli COMMAND --help' describes a command.
</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>unknown option '%1'</translation>
    </message>
    <message>
        <source>unknown command '%1'</source>
        <translation>unknown command '%1'</translation>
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
    <name>quorvel::DocumentSession</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Untitled %1</translation>
    </message>
    <message>
        <source>another program changed the file since it was opened</source>
        <translation>another program changed the file since it was opened</translation>
    </message>
    <message>
        <source>it is open read-only while another program edits it</source>
        <translation>it is open read-only while another program edits it</translation>
    </message>
    <message>
        <source>the document has no file yet</source>
        <translation>the document has no file yet</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>cannot write the file</translation>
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
    <name>quorvel::Interview</name>
    <message>
        <source>Speaker %1</source>
        <translation>Speaker %1</translation>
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
        <source>Transcribe the interview's recording with its model and language</source>
        <translation>Transcribe the interview's recording with its model and language</translation>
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
    <name>quorvel::SettingsCatalogueModel</name>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Double-click to download</source>
        <translation>Double-click to download</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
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
    <name>quorvel::TranscribeDialog</name>
    <message>
        <source>New interview</source>
        <translation>New interview</translation>
    </message>
    <message>
        <source>Separate speakers</source>
        <translation>Separate speakers</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choose File…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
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
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>One voice per channel</source>
        <translation>One voice per channel</translation>
    </message>
    <message>
        <source>Each tile gets the speaker of the channel that is louder while it is spoken: the first speaker for the left channel, the second for the right</source>
        <translation>Each tile gets the speaker of the channel that is louder while it is spoken: the first speaker for the left channel, the second for the right</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicWriteFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1</source>
        <translation>impossible de créer un fichier temporaire à côté de %1</translation>
    </message>
    <message>
        <source>the file changed on disk</source>
        <translation>le fichier a été modifié sur le disque</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a folder of ours</source>
        <translation>ce n’est pas l’un de nos dossiers</translation>
    </message>
</context>
<context>
    <name>AudioPreparation</name>
    <message>
        <source>FFmpeg failed (%1)</source>
        <translation>FFmpeg a échoué (%1)</translation>
    </message>
    <message>
        <source>FFmpeg could not be started</source>
        <translation>FFmpeg n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>FFmpeg wrote no audio</source>
        <translation>FFmpeg n’a écrit aucun son</translation>
    </message>
    <message>
        <source>TOO LONG…</source>
        <translation>TROP LONG…</translation>
    </message>
    <message>
        <source>The maximum duration is 120 min.
(duration found: %1 min)</source>
        <translation>La durée maximale est limitée à 120 min.
(durée trouvée : %1 min)</translation>
    </message>
    <message>
        <source>Normalising audio: %1%</source>
        <translation>Normalisation audio : %1%</translation>
    </message>
    <message>
        <source>FFmpeg wrote no readable audio</source>
        <translation>FFmpeg n’a écrit aucun son lisible</translation>
    </message>
    <message>
        <source>FFmpeg wrote %1 s of %2 s of audio</source>
        <translation>FFmpeg a écrit %1 s de son sur %2 s</translation>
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
default to the application&apos;s preferences.

With --model GladIA.bin the audio is sent to the Gladia service. The key comes from the
environment variable GLADIA_API_KEY when it is set, otherwise from the key saved in the
application&apos;s settings. --separate-speakers asks the service to tell the voices apart and
gives each tile its speaker (the first voice heard is Speaker 1, the next Speaker 2...).

A recording with two channels is taken as one voice per channel, as the application&apos;s
&quot;One voice per channel&quot; does: each tile gets the interview&apos;s first speaker when the left
channel is clearly louder over it, the second when the right one is. --no-channel-speakers
turns that off.

Unsaved changes the application kept beside PROJECT (PROJECT.journal) are saved with the
new interview, and the journal is then removed.
</source>
        <translation>utilisation&#xa0;: quorvel-cli add PROJET MÉDIA [--name NOM] [--model FICHIER.bin] [--language fr|en|es|de|it]
                              [--no-channel-speakers] [--separate-speakers]

Ajoute MÉDIA (audio, vidéo MPEG-4 ou .docx) à PROJET comme nouvelle interview, la transcrit avec
le modèle local FICHIER.bin du dossier des modèles et enregistre le projet. Le modèle et la langue
sont par défaut ceux des préférences de l’application.

Avec --model GladIA.bin, l’audio est envoyé au service Gladia. La clé vient de la variable
d’environnement GLADIA_API_KEY quand elle est définie, sinon de la clé enregistrée dans les
réglages de l’application. --separate-speakers demande au service de distinguer les voix et donne
à chaque segment son intervenant (la première voix entendue est Speaker 1, la suivante Speaker 2...).

Un enregistrement à deux canaux est pris comme une voix par canal, comme le fait «&#xa0;Une voix par
canal&#xa0;» dans l’application&#xa0;: chaque segment reçoit le premier intervenant de l’interview quand le
canal gauche y est nettement plus fort, le second quand c’est le droit. --no-channel-speakers
désactive ce comportement.

Les modifications non enregistrées que l’application a gardées à côté de PROJET (PROJET.journal)
sont enregistrées avec la nouvelle interview, puis le journal est supprimé.
</translation>
    </message>
    <message>
        <source>normalising</source>
        <translation>normalisation</translation>
    </message>
    <message>
        <source>transcribing</source>
        <translation>transcription</translation>
    </message>
    <message>
        <source>the service answered: %1</source>
        <translation>le service a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the service&apos;s answer holds no transcription (QT_LOGGING_RULES=&quot;quorvel.content*=true&quot; shows it)</source>
        <translation>la réponse du service ne contient aucune transcription (QT_LOGGING_RULES=&quot;quorvel.content*=true&quot; l’affiche)</translation>
    </message>
    <message>
        <source>cannot copy %1: %2</source>
        <translation>impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>extracting the audio track</source>
        <translation>extraction de la piste audio</translation>
    </message>
    <message>
        <source>cannot extract the audio of %1: %2</source>
        <translation>impossible d’extraire l’audio de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the audio was refused</source>
        <translation>l’audio a été refusé</translation>
    </message>
    <message>
        <source>cannot prepare the audio of %1: %2</source>
        <translation>impossible de préparer l’audio de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the normalised audio: %1</source>
        <translation>impossible de lire l’audio normalisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no model: pass --model FILE.bin or choose one in the application</source>
        <translation>aucun modèle&#xa0;: passez --model FICHIER.bin ou choisissez-en un dans l’application</translation>
    </message>
    <message>
        <source>no Gladia key: set GLADIA_API_KEY or enter the key in the application&apos;s settings</source>
        <translation>aucune clé Gladia&#xa0;: définissez GLADIA_API_KEY ou saisissez la clé dans les réglages de l’application</translation>
    </message>
    <message>
        <source>Couldn&apos;t load model at %1</source>
        <translation>Impossible de charger le modèle %1</translation>
    </message>
    <message>
        <source>warning: %1 is open in %2, which merges this interview when it saves</source>
        <translation>attention&#xa0;: %1 est ouvert dans %2, qui fusionnera cette interview en l’enregistrant</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>stopped by signal %1; %2 is unchanged</source>
        <translation>arrêté par le signal %1&#xa0;; %2 est inchangé</translation>
    </message>
    <message>
        <source>cannot read %1: the document holds no text</source>
        <translation>impossible de lire %1&#xa0;: le document ne contient aucun texte</translation>
    </message>
    <message>
        <source>preparing the audio</source>
        <translation>préparation de l’audio</translation>
    </message>
    <message>
        <source>transcribing with %1</source>
        <translation>transcription avec %1</translation>
    </message>
    <message>
        <source>the transcription was abandoned</source>
        <translation>la transcription a été abandonnée</translation>
    </message>
    <message numerus="yes">
        <source>added interview %1 with %n tile(s)</source>
        <translation>
            <numerusform>interview %1 ajoutée avec %n segment</numerusform>
            <numerusform>interview %1 ajoutée avec %n segments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliConvertLegacy</name>
    <message>
        <source>usage: quorvel-cli convert-legacy OLD NEW

Converts OLD, a project file of the old format (interview models kept as numbers),
into NEW, a project file of the current format. Models are dropped and every
interview&apos;s language becomes fr. OLD is never changed; NEW must not exist.
</source>
        <translation>utilisation&#xa0;: quorvel-cli convert-legacy ANCIEN NOUVEAU

Convertit ANCIEN, un fichier de projet de l’ancien format (modèles des interviews gardés sous forme
de numéros), en NOUVEAU, un fichier de projet du format actuel. Les modèles sont abandonnés et la
langue de chaque interview devient fr. ANCIEN n’est jamais modifié&#xa0;; NOUVEAU ne doit pas exister.
</translation>
    </message>
</context>
<context>
    <name>CliDump</name>
    <message>
        <source>usage: quorvel-cli dump [--hash] FILE

Prints the project in FILE as JSON: its fields by their record names, absent
optional fields left out, dates in ISO 8601 UTC, languages as their codes, and
audio and Word bytes as {&quot;size&quot;: N}. Each interview lists its speakers, the two it
starts with when the file names none; a tile&apos;s &quot;speaker&quot; is the id of one of them.
An interview imported as one voice per channel has &quot;channelLevels&quot; (size only).

  --hash   add the SHA-256 of the bytes: {&quot;size&quot;: N, &quot;sha256&quot;: &quot;...&quot;}

Unsaved changes the application kept beside FILE (FILE.journal) are included, as the
application would show them; a line on stderr says so. Nothing is written.
</source>
        <translation>utilisation&#xa0;: quorvel-cli dump [--hash] FICHIER

Affiche le projet de FICHIER en JSON&#xa0;: ses champs sous leurs noms d’enregistrement, les champs
facultatifs absents omis, les dates en ISO 8601 UTC, les langues par leurs codes, et les octets
audio et Word sous la forme {&quot;size&quot;: N}. Chaque interview liste ses intervenants, les deux de
départ quand le fichier n’en nomme aucun&#xa0;; le &quot;speaker&quot; d’un segment est l’identifiant de l’un d’eux.
Une interview importée avec une voix par canal a des &quot;channelLevels&quot; (taille seulement).

  --hash   ajoute le SHA-256 des octets&#xa0;: {&quot;size&quot;: N, &quot;sha256&quot;: &quot;...&quot;}

Les modifications non enregistrées que l’application a gardées à côté de FICHIER (FICHIER.journal)
sont incluses, comme l’application les montrerait&#xa0;; une ligne sur stderr le signale. Rien n’est écrit.
</translation>
    </message>
    <message>
        <source>the data ends early</source>
        <translation>les données s’arrêtent trop tôt</translation>
    </message>
    <message>
        <source>not a project file</source>
        <translation>ce n’est pas un fichier de projet</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d’écrire la sortie</translation>
    </message>
</context>
<context>
    <name>CliExport</name>
    <message>
        <source>usage: quorvel-cli export PROJECT OUT [--format docx|txt|srt|vtt|csv|qdpx] [--interview NAME|ID]
                          [--tag T]... [--starred] [--no-timecodes] [--no-notes] [--no-speakers]
                          [--force]

Writes the transcripts of PROJECT to OUT as a Word document, plain text, SubRip or WebVTT
subtitles, a CSV table or a REFI-QDA project. The format comes from OUT&apos;s extension unless
--format names it. OUT is replaced whole or not at all; a new OUT is readable by its owner
alone. A character device (/dev/null) is written into. OUT is never a project file (PROJECT
itself, through a link or not, or another one) unless --force says so.

  --interview NAME|ID  only this interview: its name, or its id when no interview has that name
  --tag T              only the tiles tagged T; with several, the tiles with any of them
  --starred            only the starred tiles
  --no-timecodes       no [HH:MM:SS] before the tiles (Word, text)
  --no-notes           no notes (Word, text, CSV, REFI-QDA)
  --no-speakers        no speakers&apos; names before the tiles, no speaker column or codes
  --force              replace OUT even when it is a project file

Subtitles hold one interview: name it with --interview, or give an existing folder as OUT.
When OUT is a folder, each interview goes to its own file in it, named after the interview
(SubRip files only for the interviews that have tiles: SubRip has no file without cues).
Ctrl+C or SIGTERM stops the export and leaves OUT as it was (exit status 130 or 143).
</source>
        <translation>utilisation&#xa0;: quorvel-cli export PROJET SORTIE [--format docx|txt|srt|vtt|csv|qdpx] [--interview NOM|ID]
                                 [--tag T]... [--starred] [--no-timecodes] [--no-notes] [--no-speakers]
                                 [--force]

Écrit les transcriptions de PROJET dans SORTIE sous forme de document Word, de texte brut, de
sous-titres SubRip ou WebVTT, de tableau CSV ou de projet REFI-QDA. Le format vient de l’extension
de SORTIE, sauf si --format le nomme. SORTIE est remplacé en entier ou pas du tout&#xa0;; une nouvelle
SORTIE n’est lisible que par son propriétaire. Un périphérique caractère (/dev/null) reçoit
l’écriture. SORTIE n’est jamais un fichier de projet (PROJET lui-même, par un lien ou non, ou un
autre) sauf si --force le demande.

  --interview NOM|ID   seulement cette interview&#xa0;: son nom, ou son identifiant si aucune interview ne porte ce nom
  --tag T              seulement les segments étiquetés T&#xa0;; avec plusieurs, les segments qui en ont une
  --starred            seulement les segments marqués d’une étoile
  --no-timecodes       pas de [HH:MM:SS] devant les segments (Word, texte)
  --no-notes           pas de notes (Word, texte, CSV, REFI-QDA)
  --no-speakers        pas de noms d’intervenants devant les segments, ni colonne ni codes d’intervenants
  --force              remplace SORTIE même si c’est un fichier de projet

Les sous-titres ne contiennent qu’une interview&#xa0;: nommez-la avec --interview, ou donnez un dossier
existant comme SORTIE. Quand SORTIE est un dossier, chaque interview va dans son propre fichier,
nommé d’après l’interview (fichiers SubRip seulement pour les interviews qui ont des segments&#xa0;:
SubRip n’a pas de fichier sans sous-titre). Ctrl+C ou SIGTERM arrête l’exportation et laisse
SORTIE comme elle était (code de sortie 130 ou 143).
</translation>
    </message>
    <message>
        <source>exporting %1%</source>
        <translation>exportation %1&#x202f;%</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: name the format with --format or an extension</source>
        <translation>%1&#xa0;: nommez le format avec --format ou une extension</translation>
    </message>
    <message>
        <source>%1 is a folder: name the format with --format</source>
        <translation>%1 est un dossier&#xa0;: nommez le format avec --format</translation>
    </message>
    <message>
        <source>stopped by signal %1; %2</source>
        <translation>arrêté par le signal %1&#xa0;; %2</translation>
    </message>
    <message>
        <source>not a project file</source>
        <translation>ce n’est pas un fichier de projet</translation>
    </message>
    <message>
        <source>no interview is named or numbered &apos;%1&apos;</source>
        <translation>aucune interview ne porte le nom ou le numéro «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (--force replaces it)</source>
        <translation>%1 (--force le remplace)</translation>
    </message>
    <message>
        <source>subtitles hold one interview: name it with --interview, or give a folder as OUT</source>
        <translation>les sous-titres ne contiennent qu’une interview&#xa0;: nommez-la avec --interview, ou donnez un dossier comme SORTIE</translation>
    </message>
    <message>
        <source>%1 is unchanged</source>
        <translation>%1 est inchangé</translation>
    </message>
    <message>
        <source>“%1” has no tiles to export</source>
        <translation>«&#xa0;%1&#xa0;» n’a aucun segment à exporter</translation>
    </message>
    <message>
        <source>the files listed are written, %1 is unchanged</source>
        <translation>les fichiers listés sont écrits, %1 est inchangé</translation>
    </message>
</context>
<context>
    <name>CliJournal</name>
    <message>
        <source>unsaved changes from %1 kept in %2 are included</source>
        <translation>les modifications non enregistrées du %1 gardées dans %2 sont incluses</translation>
    </message>
    <message>
        <source>unsaved changes from %1 kept in %2 are included (the project file itself does not hold them yet)</source>
        <translation>les modifications non enregistrées du %1 gardées dans %2 sont incluses (le fichier de projet lui-même ne les contient pas encore)</translation>
    </message>
    <message>
        <source>unsaved changes from %1 in %2 are not included: %3</source>
        <translation>les modifications non enregistrées du %1 dans %2 ne sont pas incluses&#xa0;: %3</translation>
    </message>
    <message>
        <source>unsaved changes from %1 do not fit the project (%2): kept in %3</source>
        <translation>les modifications non enregistrées du %1 ne correspondent pas au projet (%2)&#xa0;: gardées dans %3</translation>
    </message>
    <message>
        <source>the project is open in another program, which keeps its unsaved changes</source>
        <translation>le projet est ouvert dans un autre programme, qui garde ses modifications non enregistrées</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>usage: quorvel-cli models
       quorvel-cli models download NAME

Without arguments, lists the models of the model hub&apos;s catalogue (name, size, whether
it is in the models folder) and the local models. &apos;download&apos; fetches the catalogue
entry with that name into the models folder and unpacks an encoder archive.
The hub is the one of the preference &quot;modelHubBaseURL&quot;.
</source>
        <translation>utilisation&#xa0;: quorvel-cli models
              quorvel-cli models download NOM

Sans argument, liste les modèles du catalogue du dépôt de modèles (nom, taille, présence dans
le dossier des modèles) et les modèles locaux. «&#xa0;download&#xa0;» télécharge l’entrée du catalogue
portant ce nom dans le dossier des modèles et décompresse une archive d’encodeur.
Le dépôt est celui de la préférence &quot;modelHubBaseURL&quot;.
</translation>
    </message>
    <message>
        <source>cannot read the model catalogue of %1: %2</source>
        <translation>impossible de lire le catalogue de modèles de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Catalogue (%1):</source>
        <translation>Catalogue (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>téléchargé</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <translation>non téléchargé</translation>
    </message>
    <message>
        <source>Local models (%1):</source>
        <translation>Modèles locaux (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>no model named &apos;%1&apos; in the catalogue (&apos;quorvel-cli models&apos; lists them)</source>
        <translation>aucun modèle nommé «&#xa0;%1&#xa0;» dans le catalogue («&#xa0;quorvel-cli models&#xa0;» les liste)</translation>
    </message>
    <message>
        <source>the catalogue link of &apos;%1&apos; names no file</source>
        <translation>le lien du catalogue pour «&#xa0;%1&#xa0;» ne nomme aucun fichier</translation>
    </message>
    <message>
        <source>download of &apos;%1&apos; failed: %2</source>
        <translation>le téléchargement de «&#xa0;%1&#xa0;» a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>bad archive for &apos;%1&apos;: %2</source>
        <translation>archive incorrecte pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CliNew</name>
    <message>
        <source>usage: quorvel-cli new FILE

Writes FILE as a new, empty project (the file a never-edited document saves).
An existing FILE is left alone: the command fails instead of overwriting it.
</source>
        <translation>utilisation&#xa0;: quorvel-cli new FICHIER

Écrit FICHIER comme un nouveau projet vide (le fichier qu’enregistre un document jamais modifié).
Un FICHIER existant n’est pas touché&#xa0;: la commande échoue au lieu de l’écraser.
</translation>
    </message>
    <message>
        <source>%1: the file already exists</source>
        <translation>%1&#xa0;: le fichier existe déjà</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>done</source>
        <translation>traité</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Remove interview ?</source>
        <translation>Supprimer l’interview&#xa0;?</translation>
    </message>
    <message>
        <source>Remove category ?</source>
        <translation>Supprimer la catégorie&#xa0;?</translation>
    </message>
    <message>
        <source>Remove tag ?</source>
        <translation>Supprimer l’étiquette&#xa0;?</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>intervenant</translation>
    </message>
    <message>
        <source>speaker name</source>
        <translation>nom de l’intervenant</translation>
    </message>
    <message>
        <source>new speaker</source>
        <translation>nouvel intervenant</translation>
    </message>
    <message>
        <source>speaker removal</source>
        <translation>suppression de l’intervenant</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>étiquettes</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>new tile</source>
        <translation>nouveau segment</translation>
    </message>
    <message>
        <source>deletion</source>
        <translation>suppression</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>fusion</translation>
    </message>
    <message>
        <source>Can&apos;t merge…</source>
        <translation>Fusion impossible…</translation>
    </message>
    <message>
        <source>All entries are not in the same interview !</source>
        <translation>Les entrées ne sont pas toutes dans la même interview&#xa0;!</translation>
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
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot move the download to %1: %2</source>
        <translation>impossible de déplacer le téléchargement vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 s</source>
        <translation>aucune réponse de %1 en %2 s</translation>
    </message>
    <message>
        <source>HTTP status %1 for %2</source>
        <translation>statut HTTP %1 pour %2</translation>
    </message>
    <message>
        <source>invalid model hub address %1</source>
        <translation>adresse du dépôt de modèles invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>the model hub address</source>
        <translation>l’adresse du dépôt de modèles</translation>
    </message>
    <message>
        <source>the catalogue page is not HTML</source>
        <translation>la page du catalogue n’est pas du HTML</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
</context>
<context>
    <name>EditJournal</name>
    <message>
        <source>it cannot be read</source>
        <translation>il est illisible</translation>
    </message>
    <message>
        <source>the file was changed since</source>
        <translation>le fichier a été modifié depuis</translation>
    </message>
    <message>
        <source>a recording could not be read</source>
        <translation>un enregistrement n’a pas pu être lu</translation>
    </message>
    <message>
        <source>not an edit journal</source>
        <translation>ce n’est pas un journal de modifications</translation>
    </message>
    <message>
        <source>a change does not fit the project</source>
        <translation>une modification ne correspond pas au projet</translation>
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
            <numerusform>Le segment affiché dans la fenêtre</numerusform>
            <numerusform>Les %n segments affichés dans la fenêtre</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing to export.</source>
        <translation>Il n’y a rien à exporter.</translation>
    </message>
    <message>
        <source>Subtitles hold one interview: choose one, or filter the tiles of one interview in the window.</source>
        <translation>Les sous-titres ne contiennent qu’une interview&#xa0;: choisissez-en une, ou filtrez les segments d’une interview dans la fenêtre.</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s).</source>
        <translation>
            <numerusform>%n segment.</numerusform>
            <numerusform>%n segments.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n segment</numerusform>
            <numerusform>%n segments</numerusform>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The export could not be written.</source>
        <translation>L’exportation n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>Word document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>SubRip subtitles</source>
        <translation>Sous-titres SubRip</translation>
    </message>
    <message>
        <source>WebVTT subtitles</source>
        <translation>Sous-titres WebVTT</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tableau CSV</translation>
    </message>
    <message>
        <source>REFI-QDA project</source>
        <translation>Projet REFI-QDA</translation>
    </message>
</context>
<context>
    <name>ExportWriter</name>
    <message>
        <source>cannot build %1 of the Word document</source>
        <translation>impossible de construire %1 du document Word</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>subtitles hold one interview; these tiles come from %n interview(s)</source>
        <translation>
            <numerusform>des sous-titres contiennent une seule interview&#xa0;; ces segments viennent de %n interview</numerusform>
            <numerusform>des sous-titres contiennent une seule interview&#xa0;; ces segments viennent de %n interviews</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no tiles to export</source>
        <translation>Il n’y a aucun segment à exporter</translation>
    </message>
    <message>
        <source>“%1” has no tiles to export</source>
        <translation>«&#xa0;%1&#xa0;» n’a aucun segment à exporter</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write %1: it is %2, and an export goes to a file</source>
        <translation>impossible d’écrire %1&#xa0;: c’est %2, et un export va dans un fichier</translation>
    </message>
    <message>
        <source>%1 is the project being exported: the export would replace it</source>
        <translation>%1 est le projet en cours d’export&#xa0;: l’export le remplacerait</translation>
    </message>
    <message>
        <source>%1 is a project file: the export would replace it</source>
        <translation>%1 est un fichier de projet&#xa0;: l’export le remplacerait</translation>
    </message>
    <message>
        <source>cannot build the project description of %1</source>
        <translation>impossible de construire la description du projet de %1</translation>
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
        <translation>l’adresse de Gladia</translation>
    </message>
    <message>
        <source>The Gladia service sent an empty answer.</source>
        <translation>Le service Gladia a envoyé une réponse vide.</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>more than one JSON value</source>
        <translation>plus d’une valeur JSON</translation>
    </message>
    <message>
        <source>The Gladia answer is not a JSON object.</source>
        <translation>La réponse de Gladia n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>no transcription in prediction_raw</source>
        <translation>aucune transcription dans prediction_raw</translation>
    </message>
    <message>
        <source>no tile in transcription</source>
        <translation>aucun segment dans la transcription</translation>
    </message>
</context>
<context>
    <name>HiddenReplayReport</name>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hidden tile(s)</source>
        <translation>
            <numerusform>%Ln segment masqué</numerusform>
            <numerusform>%Ln segments masqués</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: changes to %2</source>
        <translation>%1&#xa0;: modifications de %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 de %3</translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>Quorvel project (*.quorvel)</source>
        <translation>Projet Quorvel (*.quorvel)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a project of the old format: %2</source>
        <translation>%1 n’est pas un projet de l’ancien format&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 already exists and is left as it is</source>
        <translation>%1 existe déjà et reste tel quel</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Convert a project of the old format</source>
        <translation>Convertir un projet de l’ancien format</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversion impossible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save the converted project</source>
        <translation>Enregistrer le projet converti</translation>
    </message>
</context>
<context>
    <name>PendingInterview</name>
    <message>
        <source>%1 has no transcript yet</source>
        <translation>%1 n’a pas encore de transcription</translation>
    </message>
</context>
<context>
    <name>PlayerController</name>
    <message>
        <source>Cannot play “%1”: the recording is damaged</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: l’enregistrement est endommagé</translation>
    </message>
</context>
<context>
    <name>PrefView</name>
    <message>
        <source>Remove the speaker “%1”?</source>
        <translation>Supprimer l’intervenant «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Its tiles will have no speaker. You can undo this.</source>
        <translation>Ses segments n’auront plus d’intervenant. Vous pouvez annuler cette action.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>An interview with this name already exists…</source>
        <translation>Nom d&apos;interview déjà existant…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Interview</source>
        <translation>Supprimer l’interview</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Supprimer l’étiquette</translation>
    </message>
</context>
<context>
    <name>ProgressEstimate</name>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>moins d’une minute restante</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>the recording of %1 is no longer what it was. %2</source>
        <translation>l’enregistrement de %1 n’est plus ce qu’il était. %2</translation>
    </message>
    <message>
        <source>the recordings of %1 are no longer what they were. %2</source>
        <translation>les enregistrements de %1 ne sont plus ce qu’ils étaient. %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProjectLock</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <translation>%1 (processus %2 sur %3)</translation>
    </message>
</context>
<context>
    <name>ProjectMerge</name>
    <message>
        <source>a tile at the end of the list</source>
        <translation>un segment en fin de liste</translation>
    </message>
    <message>
        <source>“%1” at %2</source>
        <translation>«&#xa0;%1&#xa0;» à %2</translation>
    </message>
    <message>
        <source>a tile at %1</source>
        <translation>un segment à %1</translation>
    </message>
    <message>
        <source>the changes to “%1”, which the other version deleted</source>
        <translation>les modifications de «&#xa0;%1&#xa0;», que l’autre version a supprimée</translation>
    </message>
</context>
<context>
    <name>ProjectSchema</name>
    <message>
        <source>nesting deeper than %1 levels</source>
        <translation>imbrication de plus de %1 niveaux</translation>
    </message>
    <message>
        <source>unsupported object type %1</source>
        <translation>type d’objet non pris en charge %1</translation>
    </message>
    <message>
        <source>not a binary property list</source>
        <translation>ce n’est pas une liste de propriétés binaire</translation>
    </message>
    <message>
        <source>truncated file</source>
        <translation>fichier tronqué</translation>
    </message>
    <message>
        <source>bad trailer: offset size %1, reference size %2</source>
        <translation>en-queue invalide&#xa0;: taille des positions %1, taille des références %2</translation>
    </message>
    <message>
        <source>bad trailer: offset table out of range</source>
        <translation>en-queue invalide&#xa0;: table des positions hors limites</translation>
    </message>
    <message>
        <source>bad trailer: object count out of range</source>
        <translation>en-queue invalide&#xa0;: nombre d’objets hors limites</translation>
    </message>
    <message>
        <source>bad trailer: more objects than bytes</source>
        <translation>en-queue invalide&#xa0;: plus d’objets que d’octets</translation>
    </message>
    <message>
        <source>bad trailer: top object out of range</source>
        <translation>en-queue invalide&#xa0;: objet racine hors limites</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booléen</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un entier</translation>
    </message>
    <message>
        <source>a real number</source>
        <translation>un nombre réel</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>une date</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>data</source>
        <translation>des données</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>un dictionnaire</translation>
    </message>
    <message>
        <source>an integer beyond the signed 64-bit range</source>
        <translation>un entier au-delà de la plage signée de 64 bits</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>its texts would fill more than %1 MB of memory: the same text is used over and over, far more than in any project</source>
        <translation>ses textes occuperaient plus de %1 Mo de mémoire&#xa0;: le même texte y est repris encore et encore, bien plus que dans tout projet</translation>
    </message>
    <message>
        <source>key %1 missing</source>
        <translation>clé %1 manquante</translation>
    </message>
    <message>
        <source>key %1 is %2, not %3</source>
        <translation>la clé %1 est %2, et non %3</translation>
    </message>
    <message>
        <source>key %1 item %2 is %3, not %4</source>
        <translation>l’élément %2 de la clé %1 est %3, et non %4</translation>
    </message>
    <message>
        <source>key %1 is an integer: a file of the legacy format, which must be converted</source>
        <translation>la clé %1 est un entier&#xa0;: un fichier de l’ancien format, qu’il faut convertir</translation>
    </message>
    <message>
        <source>key %1 is %2, not a legacy model number</source>
        <translation>la clé %1 vaut %2, ce qui n’est pas un numéro de modèle de l’ancien format</translation>
    </message>
    <message>
        <source>key &quot;language&quot; is &quot;%1&quot;, not one of fr, en, es, de, it</source>
        <translation>la clé &quot;language&quot; vaut &quot;%1&quot;, et non fr, en, es, de ou it</translation>
    </message>
    <message>
        <source>%1 is %2, not a dictionary</source>
        <translation>%1 est %2, et non un dictionnaire</translation>
    </message>
    <message>
        <source>the root is %1, not a dictionary</source>
        <translation>la racine est %1, et non un dictionnaire</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Quorvel project (*.%1)</source>
        <translation>Projet Quorvel (*.%1)</translation>
    </message>
    <message>
        <source>The file “%1” was changed on disk by another program.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié sur le disque par un autre programme.</translation>
    </message>
    <message>
        <source>Merge makes your changes on the other program&apos;s version and saves both. Your changes are not saved in place until you choose.</source>
        <translation>Fusionner applique vos modifications à la version de l’autre programme et enregistre le tout. Vos modifications ne sont pas enregistrées dans le fichier tant que vous n’avez pas choisi.</translation>
    </message>
    <message>
        <source>It no longer holds the recordings of %1. Save your texts and tiles in another file to keep them.</source>
        <translation>Il ne contient plus les enregistrements de %1. Enregistrez vos textes et vos segments dans un autre fichier pour les conserver.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Keep My Version</source>
        <translation>Garder ma version</translation>
    </message>
    <message>
        <source>Reload Theirs</source>
        <translation>Recharger l’autre version</translation>
    </message>
    <message>
        <source>Save Mine Elsewhere…</source>
        <translation>Enregistrer ma version ailleurs…</translation>
    </message>
    <message>
        <source>Do you want to keep the document “%1”?</source>
        <translation>Voulez-vous conserver le document «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>If you delete it, its content will be lost.</source>
        <translation>Si vous le supprimez, son contenu sera perdu.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>“%1” is open in %2.</source>
        <translation>«&#xa0;%1&#xa0;» est ouvert dans %2.</translation>
    </message>
    <message>
        <source>Opened read-only, it is never saved in place: Save puts your changes in another file. Opened anyway, both programs write the same file.</source>
        <translation>Ouvert en lecture seule, il n’est jamais enregistré sur place&#xa0;: Enregistrer met vos modifications dans un autre fichier. S’il est ouvert quand même, les deux programmes écrivent dans le même fichier.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file “%1” changed on disk since it was opened: it is shorter than it was.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a changé sur le disque depuis son ouverture&#xa0;: il est plus court qu’avant.</translation>
    </message>
    <message>
        <source>Another program wrote to the file “%1” since it was opened.</source>
        <translation>Un autre programme a écrit dans le fichier «&#xa0;%1&#xa0;» depuis son ouverture.</translation>
    </message>
</context>
<context>
    <name>SearchCount</name>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServiceAddress</name>
    <message>
        <source>%1 must use https (or be on this machine): %2</source>
        <translation>%1 doit utiliser https (ou être sur cette machine)&#xa0;: %2</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <source>The models folder could not be opened</source>
        <translation>Le dossier des modèles n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>No file manager answered. The models folder is %1</source>
        <translation>Aucun gestionnaire de fichiers n’a répondu. Le dossier des modèles est %1</translation>
    </message>
</context>
<context>
    <name>TranscribeController</name>
    <message>
        <source>Audio, MPEG-4 movies and Word documents (%1 %2 %3)</source>
        <translation>Audio, vidéos MPEG-4 et documents Word (%1 %2 %3)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>MPEG-4 movies (%1)</source>
        <translation>Vidéos MPEG-4 (%1)</translation>
    </message>
    <message>
        <source>Word documents (%1)</source>
        <translation>Documents Word (%1)</translation>
    </message>
    <message>
        <source>The last interview has no transcript yet. Transcribe it or remove it from the bar in the document window.</source>
        <translation>La dernière interview n’a pas encore de transcription. Transcrivez-la ou supprimez-la depuis la barre de la fenêtre du document.</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Aucun fichier choisi.</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>Le fichier n’est plus là.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It holds no sound that can be read: it is not an audio or video file, or it is damaged.</source>
        <translation>Il ne contient aucun son lisible&#xa0;: ce n’est pas un fichier audio ou vidéo, ou il est endommagé.</translation>
    </message>
    <message>
        <source>Its sound could not be prepared for transcription: %1</source>
        <translation>Son audio n’a pas pu être préparé pour la transcription&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its sound could not be prepared for transcription.</source>
        <translation>Son audio n’a pas pu être préparé pour la transcription.</translation>
    </message>
    <message>
        <source>Choose another file.</source>
        <translation>Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>“%1” cannot be imported</source>
        <translation>Impossible d’importer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1
Choose another file.</source>
        <translation>%1
Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file cannot be copied: %1</source>
        <translation>Le fichier ne peut pas être copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ready to import / transcribe…</source>
        <translation>Prêt à importer / transcrire…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>An interview with this name already exists…</source>
        <translation>Nom d&apos;interview déjà existant…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription en cours…</translation>
    </message>
    <message>
        <source>Stop preparing “%1”?</source>
        <translation>Arrêter la préparation de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Its audio is not ready yet. Stopping leaves the project without this interview.</source>
        <translation>Son audio n’est pas encore prêt. Arrêter laisse le projet sans cette interview.</translation>
    </message>
    <message>
        <source>Stop Preparing</source>
        <translation>Arrêter la préparation</translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>“%1” has no recording.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas d’enregistrement.</translation>
    </message>
    <message>
        <source>The recording of “%1” is damaged: it holds no sound that can be read.</source>
        <translation>L’enregistrement de «&#xa0;%1&#xa0;» est endommagé&#xa0;: il ne contient aucun son lisible.</translation>
    </message>
    <message>
        <source>The recording of “%1” ends at %2 s, before this tile begins.</source>
        <translation>L’enregistrement de «&#xa0;%1&#xa0;» se termine à %2 s, avant le début de ce segment.</translation>
    </message>
    <message>
        <source>The recording of “%1” could not be read at this tile.</source>
        <translation>L’enregistrement de «&#xa0;%1&#xa0;» n’a pas pu être lu à ce segment.</translation>
    </message>
    <message>
        <source>The recording of “%1” could not be read at this tile: %2</source>
        <translation>L’enregistrement de «&#xa0;%1&#xa0;» n’a pas pu être lu à ce segment&#xa0;: %2</translation>
    </message>
    <message>
        <source>The recording of “%1” holds no sound at this tile.</source>
        <translation>L’enregistrement de «&#xa0;%1&#xa0;» ne contient aucun son à ce segment.</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>The tile could not be transcribed again.</source>
        <translation>Le segment n’a pas pu être transcrit à nouveau.</translation>
    </message>
    <message>
        <source>%1 · stopping…</source>
        <translation>%1 · arrêt en cours…</translation>
    </message>
    <message>
        <source>Transcription stopped: the tiles received so far stay in the project</source>
        <translation>Transcription arrêtée&#xa0;: les segments déjà reçus restent dans le projet</translation>
    </message>
    <message>
        <source>No speech model can transcribe “%1”.</source>
        <translation>Aucun modèle de reconnaissance vocale ne peut transcrire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Download a model in the settings, then choose Transcribe now again.</source>
        <translation>Téléchargez un modèle dans les réglages, puis choisissez à nouveau Transcrire maintenant.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Interview</source>
        <translation>Supprimer l’interview</translation>
    </message>
</context>
<context>
    <name>WordDocumentReader</name>
    <message>
        <source>not a Word document (not a zip archive)</source>
        <translation>ce n’est pas un document Word (pas une archive zip)</translation>
    </message>
    <message>
        <source>its text expands past %1 MB</source>
        <translation>son texte dépasse %1 Mo une fois décompressé</translation>
    </message>
    <message>
        <source>not a Word document (no word/document.xml)</source>
        <translation>ce n’est pas un document Word (pas de word/document.xml)</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>l’archive est endommagée</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not enough memory to read the document</source>
        <translation>pas assez de mémoire pour lire le document</translation>
    </message>
    <message>
        <source>its XML declares a document type (DTD), which a Word document never does</source>
        <translation>son XML déclare un type de document (DTD), ce que ne fait jamais un document Word</translation>
    </message>
    <message>
        <source>its XML is too deeply nested (more than %1 levels)</source>
        <translation>son XML est trop imbriqué (plus de %1 niveaux)</translation>
    </message>
    <message>
        <source>its XML is not well-formed</source>
        <translation>son XML est mal formé</translation>
    </message>
    <message>
        <source>not a Word document (no document element)</source>
        <translation>ce n’est pas un document Word (pas d’élément document)</translation>
    </message>
    <message>
        <source>not a Word document (no body)</source>
        <translation>ce n’est pas un document Word (pas de corps)</translation>
    </message>
    <message>
        <source>its text is longer than %1 characters</source>
        <translation>son texte dépasse %1 caractères</translation>
    </message>
</context>
<context>
    <name>ZipExtractor</name>
    <message>
        <source>entry name &apos;%1&apos; points outside the folder</source>
        <translation>le nom d’entrée «&#xa0;%1&#xa0;» pointe hors du dossier</translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot create folder for %1</source>
        <translation>impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <source>cannot read entry %1: %2</source>
        <translation>impossible de lire l’entrée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open entry %1: %2</source>
        <translation>impossible d’ouvrir l’entrée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>entry %1 is damaged: %2</source>
        <translation>l’entrée %1 est endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <source>entry %1 is damaged (libzip error %2)</source>
        <translation>l’entrée %1 est endommagée (erreur libzip %2)</translation>
    </message>
    <message>
        <source>entry %1 is short: %2 of %3 bytes</source>
        <translation>l’entrée %1 est incomplète&#xa0;: %2 octets sur %3</translation>
    </message>
    <message>
        <source>cannot open archive %1: %2</source>
        <translation>impossible d’ouvrir l’archive %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation>impossible de déplacer %1 dans %2</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>write a new, empty project file</source>
        <translation>écrit un nouveau fichier de projet vide</translation>
    </message>
    <message>
        <source>print a project as JSON</source>
        <translation>affiche un projet en JSON</translation>
    </message>
    <message>
        <source>convert a project file of the old format</source>
        <translation>convertit un fichier de projet de l’ancien format</translation>
    </message>
    <message>
        <source>add a media file or Word document as a transcribed interview</source>
        <translation>ajoute un fichier média ou un document Word comme interview transcrite</translation>
    </message>
    <message>
        <source>list or download speech models</source>
        <translation>liste ou télécharge des modèles de reconnaissance vocale</translation>
    </message>
    <message>
        <source>write transcripts as Word, text, subtitles, CSV or REFI-QDA</source>
        <translation>écrit les transcriptions en Word, texte, sous-titres, CSV ou REFI-QDA</translation>
    </message>
    <message>
        <source>usage: quorvel-cli COMMAND [ARGS]

commands:
</source>
        <translation>utilisation&#xa0;: quorvel-cli COMMANDE [ARGUMENTS]

commandes&#xa0;:
</translation>
    </message>
    <message>
        <source>
&apos;quorvel-cli COMMAND --help&apos; describes a command.
</source>
        <translation>
«&#xa0;quorvel-cli COMMANDE --help&#xa0;» décrit une commande.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>quorvel::CommandsCellDelegate</name>
    <message>
        <source>Add a tag…</source>
        <translation>Ajouter une étiquette…</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Lire à partir d’ici</translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentController</name>
    <message>
        <source>Changes to “%1” cannot be kept safe until it is saved elsewhere</source>
        <translation>Les modifications de «&#xa0;%1&#xa0;» ne peuvent pas être mises à l’abri tant qu’il n’est pas enregistré ailleurs</translation>
    </message>
    <message>
        <source>Its folder does not take the file that keeps unsaved changes beside it, so a crash would lose them.</source>
        <translation>Son dossier n’accepte pas le fichier qui garde à côté de lui les modifications non enregistrées&#xa0;: un plantage les ferait perdre.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Le document «&#xa0;%1&#xa0;» n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close “%1” without saving your changes?</source>
        <translation>Fermer «&#xa0;%1&#xa0;» sans enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>It is open read-only while another program edits it. Cancel, then Save As, to keep them in another file.</source>
        <translation>Il est ouvert en lecture seule pendant qu’un autre programme le modifie. Annulez, puis choisissez Enregistrer sous, pour les conserver dans un autre fichier.</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>%1 (my changes).%2</source>
        <translation>%1 (mes modifications).%2</translation>
    </message>
    <message>
        <source>%1 (my changes %3).%2</source>
        <translation>%1 (mes modifications %3).%2</translation>
    </message>
    <message>
        <source>The document “%1” could not be saved.</source>
        <translation>Le document «&#xa0;%1&#xa0;» n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Too many copies of it exist already.</source>
        <translation>Il en existe déjà trop de copies.</translation>
    </message>
    <message>
        <source>Your version of “%1” was kept as “%2”.</source>
        <translation>Votre version de «&#xa0;%1&#xa0;» a été conservée sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>It is in the same folder as the project.</source>
        <translation>Elle se trouve dans le même dossier que le projet.</translation>
    </message>
    <message>
        <source>“%1” cannot be merged while an interview is being transcribed.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être fusionné pendant la transcription d’une interview.</translation>
    </message>
    <message>
        <source>Merge when the transcription has ended.</source>
        <translation>Fusionnez une fois la transcription terminée.</translation>
    </message>
    <message>
        <source>Some of your changes could not be merged into “%1”.</source>
        <translation>Certaines de vos modifications n’ont pas pu être fusionnées dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The other version removed what they changed:
%1

Your whole version was kept as “%2”, in the same folder.</source>
        <translation>L’autre version a supprimé ce qu’elles modifiaient&#xa0;:
%1

Votre version complète a été conservée sous le nom «&#xa0;%2&#xa0;», dans le même dossier.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Another open window shows that file.</source>
        <translation>Une autre fenêtre ouverte affiche ce fichier.</translation>
    </message>
    <message>
        <source>The last change made before the application stopped could not be recovered.</source>
        <translation>La dernière modification faite avant l’arrêt de l’application n’a pas pu être récupérée.</translation>
    </message>
    <message>
        <source>The last unsaved change to “%1” could not be recovered.</source>
        <translation>La dernière modification non enregistrée de «&#xa0;%1&#xa0;» n’a pas pu être récupérée.</translation>
    </message>
    <message>
        <source>It was being kept beside the project when the application stopped.</source>
        <translation>Elle était en train d’être conservée à côté du projet quand l’application s’est arrêtée.</translation>
    </message>
    <message>
        <source>They had been kept beside the project when the application stopped before saving them.</source>
        <translation>Elles avaient été conservées à côté du projet quand l’application s’est arrêtée sans les avoir enregistrées.</translation>
    </message>
    <message>
        <source>Unsaved changes to “%1” from %2 were recovered.</source>
        <translation>Les modifications non enregistrées de «&#xa0;%1&#xa0;» du %2 ont été récupérées.</translation>
    </message>
    <message>
        <source>They were left beside the project.</source>
        <translation>Elles ont été laissées à côté du projet.</translation>
    </message>
    <message>
        <source>They were kept in “%1”, beside the project.</source>
        <translation>Elles ont été conservées dans «&#xa0;%1&#xa0;», à côté du projet.</translation>
    </message>
    <message>
        <source>Unsaved changes to “%1” from %2 could not be recovered.</source>
        <translation>Les modifications non enregistrées de «&#xa0;%1&#xa0;» du %2 n’ont pas pu être récupérées.</translation>
    </message>
    <message>
        <source>They do not fit the project as it is now (%1). %2</source>
        <translation>Elles ne correspondent pas au projet tel qu’il est maintenant (%1). %2</translation>
    </message>
    <message>
        <source>A transcription is running. Stop it and quit?</source>
        <translation>Une transcription est en cours. L’arrêter et quitter&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n transcriptions are running. Stop them and quit?</source>
        <translation>
            <numerusform>%n transcription est en cours. L’arrêter et quitter&#xa0;?</numerusform>
            <numerusform>%n transcriptions sont en cours. Les arrêter et quitter&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The tiles received so far stay in the project.</source>
        <translation>Les segments déjà reçus restent dans le projet.</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Arrêter et quitter</translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentSession</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sans titre %1</translation>
    </message>
    <message>
        <source>another program changed the file since it was opened</source>
        <translation>un autre programme a modifié le fichier depuis son ouverture</translation>
    </message>
    <message>
        <source>it is open read-only while another program edits it</source>
        <translation>il est ouvert en lecture seule pendant qu’un autre programme le modifie</translation>
    </message>
    <message>
        <source>the document has no file yet</source>
        <translation>le document n’a pas encore de fichier</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossible d’écrire le fichier</translation>
    </message>
</context>
<context>
    <name>quorvel::DocumentWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer la liste</translation>
    </message>
</context>
<context>
    <name>quorvel::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The whole project</source>
        <translation>Tout le projet</translation>
    </message>
    <message>
        <source>One interview:</source>
        <translation>Une interview&#xa0;:</translation>
    </message>
    <message>
        <source>The tiles shown in the window</source>
        <translation>Les segments affichés dans la fenêtre</translation>
    </message>
    <message>
        <source>Timecodes</source>
        <translation>Codes temporels</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Starred and done marks</source>
        <translation>Étoiles et marques «&#xa0;traité&#xa0;»</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Intervenants</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Include:</source>
        <translation>Inclure&#xa0;:</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Intervenant</translation>
    </message>
    <message>
        <source>Starred tiles only</source>
        <translation>Segments marqués d’une étoile seulement</translation>
    </message>
    <message>
        <source>Tiles with notes only</source>
        <translation>Segments avec des notes seulement</translation>
    </message>
    <message>
        <source>Done tiles: all, only done, or none done (click to change)</source>
        <translation>Segments traités&#xa0;: tous, seulement les traités ou seulement les non traités (cliquer pour changer)</translation>
    </message>
    <message>
        <source>Tiles shown (all tiles)</source>
        <translation>Segments affichés (tous les segments)</translation>
    </message>
    <message>
        <source>All interviews</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All speakers</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation>Aucun intervenant</translation>
    </message>
</context>
<context>
    <name>quorvel::Interview</name>
    <message>
        <source>Speaker %1</source>
        <translation>Intervenant %1</translation>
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
        <translation>Durée</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Traités</translation>
    </message>
    <message>
        <source>%1 of %2 tiles done</source>
        <translation>%1 segments traités sur %2</translation>
    </message>
</context>
<context>
    <name>quorvel::KanbanWindow</name>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Star or Unstar the Tile</source>
        <translation>Ajouter ou retirer l’étoile du segment</translation>
    </message>
    <message>
        <source>Copy the Tile</source>
        <translation>Copier le segment</translation>
    </message>
    <message>
        <source>Close the Board</source>
        <translation>Fermer le tableau</translation>
    </message>
    <message>
        <source>Play or pause (F5)</source>
        <translation>Lecture ou pause (F5)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes on this tile</source>
        <translation>Notes sur ce segment</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Play or Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Skip Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Skip Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Unstar (Ctrl+B)</source>
        <translation>Retirer l’étoile (Ctrl+B)</translation>
    </message>
    <message>
        <source>Star (Ctrl+B)</source>
        <translation>Marquer d’une étoile (Ctrl+B)</translation>
    </message>
</context>
<context>
    <name>quorvel::NewFileArea</name>
    <message>
        <source>This project has no interview yet</source>
        <translation>Ce projet n’a pas encore d’interview</translation>
    </message>
    <message>
        <source>Add an audio file, an MPEG-4 video or a Word document (.docx),
or drop one on this window.</source>
        <translation>Ajoutez un fichier audio, une vidéo MPEG-4 ou un document Word (.docx),
ou déposez-en un sur cette fenêtre.</translation>
    </message>
    <message>
        <source>New Interview…</source>
        <translation>Nouvelle interview…</translation>
    </message>
</context>
<context>
    <name>quorvel::PendingInterviewBar</name>
    <message>
        <source>Transcribe now</source>
        <translation>Transcrire maintenant</translation>
    </message>
    <message>
        <source>Remove interview</source>
        <translation>Supprimer l’interview</translation>
    </message>
    <message>
        <source>Transcribe the interview&apos;s recording with its model and language</source>
        <translation>Transcrire l’enregistrement de l’interview avec son modèle et sa langue</translation>
    </message>
    <message>
        <source>Remove the interview and its recording from the project (Undo brings it back)</source>
        <translation>Supprimer du projet l’interview et son enregistrement (Annuler les fait revenir)</translation>
    </message>
</context>
<context>
    <name>quorvel::PlaybackMenu</name>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Skip Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Skip Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Play This Tile</source>
        <translation>Lire ce segment</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Resume a Little Earlier</source>
        <translation>Reprendre un peu plus tôt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) back</source>
        <translation>
            <numerusform>%n seconde en arrière</numerusform>
            <numerusform>%n secondes en arrière</numerusform>
        </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
</context>
<context>
    <name>quorvel::PlayerControls</name>
    <message>
        <source>Skip back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>No audio output is available</source>
        <translation>Aucune sortie audio n’est disponible</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Playback speed; double-click for normal speed</source>
        <translation>Vitesse de lecture&#xa0;; double-cliquer pour revenir à la vitesse normale</translation>
    </message>
    <message>
        <source>Back %1 s</source>
        <translation>Reculer de %1&#xa0;s</translation>
    </message>
    <message>
        <source>Forward %1 s</source>
        <translation>Avancer de %1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>quorvel::ProjectEditorDialog</name>
    <message>
        <source>Project and Interviews</source>
        <translation>Projet et interviews</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Changes apply as you make them.</source>
        <translation>Les modifications s’appliquent au fur et à mesure.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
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
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>An untitled document is named Client_Project_Phase when the editor closes.</source>
        <translation>Un document sans titre prend le nom Client_Projet_Phase à la fermeture de l’éditeur.</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Interviews</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Intervenants</translation>
    </message>
    <message>
        <source>Deleting an interview deletes its tiles too.</source>
        <translation>Supprimer une interview supprime aussi ses segments.</translation>
    </message>
    <message>
        <source>Delete Interview…</source>
        <translation>Supprimer l’interview…</translation>
    </message>
    <message>
        <source>Add Speaker</source>
        <translation>Ajouter un intervenant</translation>
    </message>
    <message>
        <source>Remove Speaker…</source>
        <translation>Retirer l’intervenant…</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Empty: no interview keeps this category</source>
        <translation>Vide&#xa0;: plus aucune interview n’a cette catégorie</translation>
    </message>
    <message>
        <source>Empty: removes the tag</source>
        <translation>Vide&#xa0;: supprime l’étiquette</translation>
    </message>
    <message>
        <source>Delete Category…</source>
        <translation>Supprimer la catégorie…</translation>
    </message>
    <message>
        <source>Delete Tag…</source>
        <translation>Supprimer l’étiquette…</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Renommer en</translation>
    </message>
    <message>
        <source>Renaming changes the category of every interview that has it.</source>
        <translation>Renommer change la catégorie de toutes les interviews qui l’ont.</translation>
    </message>
    <message>
        <source>Renaming changes the tag on every tile that carries it.</source>
        <translation>Renommer change l’étiquette sur tous les segments qui la portent.</translation>
    </message>
    <message>
        <source>Choose a tag</source>
        <translation>Choisir une étiquette</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Choisir une catégorie</translation>
    </message>
</context>
<context>
    <name>quorvel::SettingsCatalogueModel</name>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Double-click to download</source>
        <translation>Double-cliquer pour télécharger</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>quorvel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Gladia API key</source>
        <translation>Clé d’API Gladia</translation>
    </message>
    <message>
        <source>Applies the next time Quorvel starts.</source>
        <translation>S’applique au prochain démarrage de Quorvel.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Transcription language</source>
        <translation>Langue de transcription</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Skip back (s)</source>
        <translation>Recul (s)</translation>
    </message>
    <message>
        <source>Skip forward (s)</source>
        <translation>Avance (s)</translation>
    </message>
    <message>
        <source>Gladia key</source>
        <translation>Clé Gladia</translation>
    </message>
    <message>
        <source>Copied tiles include</source>
        <translation>Les segments copiés comprennent</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Double-click a model to download it</source>
        <translation>Double-cliquez sur un modèle pour le télécharger</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Ouvrir le dossier des modèles</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Models to download</source>
        <translation>Modèles à télécharger</translation>
    </message>
    <message>
        <source>The list of models could not be fetched: %1</source>
        <translation>La liste des modèles n’a pas pu être obtenue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
</context>
<context>
    <name>quorvel::SpeakerMenu</name>
    <message>
        <source>&amp;Speaker</source>
        <translation>&amp;Intervenant</translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation>Aucun intervenant</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Intervenant %1</translation>
    </message>
</context>
<context>
    <name>quorvel::TagPrompt</name>
    <message>
        <source>Tag Selected Tiles</source>
        <translation>Étiqueter les segments sélectionnés</translation>
    </message>
    <message>
        <source>Tag for the selected tile:</source>
        <translation>Étiquette pour le segment sélectionné&#xa0;:</translation>
    </message>
    <message>
        <source>Tag for the %1 selected tiles:</source>
        <translation>Étiquette pour les %1 segments sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiqueter</translation>
    </message>
</context>
<context>
    <name>quorvel::TileActions</name>
    <message>
        <source>Edit &amp;Text</source>
        <translation>Modifier le te&amp;xte</translation>
    </message>
    <message>
        <source>Edit &amp;Notes</source>
        <translation>Modifier les &amp;notes</translation>
    </message>
    <message>
        <source>Edit T&amp;ags</source>
        <translation>Modifier les ét&amp;iquettes</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>Marquer d’une ét&amp;oile</translation>
    </message>
    <message>
        <source>Mark &amp;Done</source>
        <translation>&amp;Marquer comme traité</translation>
    </message>
    <message>
        <source>&amp;Copy Tile</source>
        <translation>&amp;Copier le segment</translation>
    </message>
    <message>
        <source>New Tile &amp;After</source>
        <translation>Nouveau segment &amp;après</translation>
    </message>
    <message>
        <source>Merge with &amp;Previous Tile</source>
        <translation>Fusionner avec le segment précé&amp;dent</translation>
    </message>
    <message>
        <source>Tag &amp;With…</source>
        <translation>Étiqueter a&amp;vec…</translation>
    </message>
    <message>
        <source>Mark the tile done, or not done, without copying it</source>
        <translation>Marquer le segment comme traité, ou non traité, sans le copier</translation>
    </message>
</context>
<context>
    <name>quorvel::TileTableModel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Segment</translation>
    </message>
</context>
<context>
    <name>quorvel::TranscribeDialog</name>
    <message>
        <source>New interview</source>
        <translation>Nouvelle interview</translation>
    </message>
    <message>
        <source>Separate speakers</source>
        <translation>Séparer les intervenants</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>One voice per channel</source>
        <translation>Une voix par canal</translation>
    </message>
    <message>
        <source>Each tile gets the speaker of the channel that is louder while it is spoken: the first speaker for the left channel, the second for the right</source>
        <translation>Chaque segment reçoit l’intervenant du canal le plus fort pendant qu’il est prononcé&#xa0;: le premier intervenant pour le canal gauche, le second pour le droit</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quorvel::TranscriptionProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the transcription; the tiles received so far stay in the project</source>
        <translation>Arrêter la transcription&#xa0;; les segments déjà reçus restent dans le projet</translation>
    </message>
    <message>
        <source>Transcription %1</source>
        <translation>Transcription %1</translation>
    </message>
    <message>
        <source>Transcription %p%</source>
        <translation>Transcription %p&#x202f;%</translation>
    </message>
</context>
<context>
    <name>quorvel::WorkspaceWindow</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription en cours…</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Intervenant</translation>
    </message>
    <message>
        <source>The tile you were editing is gone</source>
        <translation>Le segment que vous modifiiez a disparu</translation>
    </message>
    <message>
        <source>What you typed there is on the clipboard.</source>
        <translation>Ce que vous y aviez saisi est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Board — %1</source>
        <translation>Tableau — %1</translation>
    </message>
    <message>
        <source>The project “%1” cannot be saved (%2).</source>
        <translation>Le projet «&#xa0;%1&#xa0;» ne peut pas être enregistré (%2).</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As… before adding an interview.</source>
        <translation>Enregistrez-le ailleurs avec Enregistrer sous… avant d’ajouter une interview.</translation>
    </message>
    <message>
        <source>Exported “%1”.</source>
        <translation>«&#xa0;%1&#xa0;» exporté.</translation>
    </message>
    <message>
        <source>A transcription is running. Stop it and close the window?</source>
        <translation>Une transcription est en cours. L’arrêter et fermer la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>The tiles received so far stay in the project.</source>
        <translation>Les segments déjà reçus restent dans le projet.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message>
        <source>A transcription is running: wait for it to finish before adding an interview</source>
        <translation>Une transcription est en cours&#xa0;: attendez qu’elle se termine avant d’ajouter une interview</translation>
    </message>
    <message>
        <source>Add an interview: audio, MPEG-4 video or Word document</source>
        <translation>Ajouter une interview&#xa0;: audio, vidéo MPEG-4 ou document Word</translation>
    </message>
    <message>
        <source>A transcription is running: wait for it to finish before editing the project</source>
        <translation>Une transcription est en cours&#xa0;: attendez qu’elle se termine avant de modifier le projet</translation>
    </message>
    <message>
        <source>Project, interviews, categories and tags</source>
        <translation>Projet, interviews, catégories et étiquettes</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>New Interview…</source>
        <translation>Nouvelle interview…</translation>
    </message>
    <message>
        <source>&amp;Project and Interviews…</source>
        <translation>&amp;Projet et interviews…</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>The tiles by tag, one column per tag</source>
        <translation>Les segments par étiquette, une colonne par étiquette</translation>
    </message>
    <message>
        <source>Search in tiles</source>
        <translation>Rechercher dans les segments</translation>
    </message>
    <message>
        <source>Search matches</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Re&amp;chercher…</translation>
    </message>
    <message>
        <source>&amp;Tiles</source>
        <translation>&amp;Segments</translation>
    </message>
    <message>
        <source>Tag with Last Tag</source>
        <translation>Étiqueter avec la dernière étiquette</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Tiles</source>
        <translation>&amp;Fusionner les segments sélectionnés</translation>
    </message>
    <message>
        <source>Transcribe &amp;Again</source>
        <translation>T&amp;ranscrire à nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Tiles</source>
        <translation>&amp;Supprimer les segments sélectionnés</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Marquer d’une étoile</translation>
    </message>
    <message>
        <source>Copy as a quotation; marks the tile done</source>
        <translation>Copier comme citation&#xa0;; marque le segment comme traité</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New tile after this one</source>
        <translation>Nouveau segment après celui-ci</translation>
    </message>
    <message>
        <source>Merge with the previous tile</source>
        <translation>Fusionner avec le segment précédent</translation>
    </message>
    <message>
        <source>Edit the tags</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Tag with “%1”</source>
        <translation>Étiqueter avec «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
</TS>

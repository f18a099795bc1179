<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Engine</name>
    <message>
        <source>Meld error: Wildcard not found.</source>
        <translation>Fehler beim Auslegen: Joker nicht gefunden.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn</source>
        <translation>Der Computer ist am Zug</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to start a new game?</source>
        <translation>Ein Netzwerkspiel läuft. Wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>you need %1 Canasta to go out</source>
        <translation>zum Ausmachen brauchen Sie %1 Canasta</translation>
    </message>
    <message>
        <source>you need %1 Canastas to go out</source>
        <translation>zum Ausmachen brauchen Sie %1 Canastas</translation>
    </message>
    <message>
        <source>every column on the table must contain at least three cards</source>
        <translation>jede Spalte auf dem Tisch muss mindestens drei Karten haben</translation>
    </message>
    <message>
        <source>your first meld must be at least %1 points (currently %2 points)</source>
        <translation>Ihr erstes Auslegen muss mindestens %1 Punkte bringen (jetzt %2 Punkte)</translation>
    </message>
    <message>
        <source>there are too many wildcards within one column</source>
        <translation>in einer Spalte liegen zu viele Joker</translation>
    </message>
    <message>
        <source>the Black Threes have not been melded correctly</source>
        <translation>die schwarzen Dreien sind nicht richtig ausgelegt</translation>
    </message>
    <message>
        <source>wildcards must be melded as a canasta</source>
        <translation>Joker müssen als Canasta ausgelegt werden</translation>
    </message>
    <message>
        <source>you have not melded the top card correctly</source>
        <translation>Sie haben die oberste Karte nicht richtig ausgelegt</translation>
    </message>
    <message>
        <source>Discarding is not possible now: </source>
        <translation>Ablegen ist jetzt nicht möglich: </translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canasta to go out</source>
        <translation>Ablegen ist jetzt nicht möglich: zum Ausmachen brauchen Sie %1 Canasta</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canastas to go out</source>
        <translation>Ablegen ist jetzt nicht möglich: zum Ausmachen brauchen Sie %1 Canastas</translation>
    </message>
    <message>
        <source>Discarding is not possible now: every column on the table must contain at least three cards</source>
        <translation>Ablegen ist jetzt nicht möglich: jede Spalte auf dem Tisch muss mindestens drei Karten haben</translation>
    </message>
    <message>
        <source>Discarding is not possible now: your first meld must be at least %1 points (currently %2 points)</source>
        <translation>Ablegen ist jetzt nicht möglich: Ihr erstes Auslegen muss mindestens %1 Punkte bringen (jetzt %2 Punkte)</translation>
    </message>
    <message>
        <source>Discarding is not possible now: there are too many wildcards within one column</source>
        <translation>Ablegen ist jetzt nicht möglich: in einer Spalte liegen zu viele Joker</translation>
    </message>
    <message>
        <source>Discarding is not possible now: the Black Threes have not been melded correctly</source>
        <translation>Ablegen ist jetzt nicht möglich: die schwarzen Dreien sind nicht richtig ausgelegt</translation>
    </message>
    <message>
        <source>Discarding is not possible now: wildcards must be melded as a canasta</source>
        <translation>Ablegen ist jetzt nicht möglich: Joker müssen als Canasta ausgelegt werden</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you have not melded the top card correctly</source>
        <translation>Ablegen ist jetzt nicht möglich: Sie haben die oberste Karte nicht richtig ausgelegt</translation>
    </message>
    <message>
        <source>You cannot meld before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Vor dem Ziehen können Sie nicht auslegen; ziehen Sie zuerst mit einem Klick auf den Stock oder den Ablagestapel</translation>
    </message>
    <message>
        <source>You cannot discard before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Vor dem Ziehen können Sie nicht ablegen; ziehen Sie zuerst mit einem Klick auf den Stock oder den Ablagestapel</translation>
    </message>
    <message>
        <source>You have already drawn</source>
        <translation>Sie haben schon gezogen</translation>
    </message>
    <message>
        <source>Taking the discard pile is not possible now because you cannot meld the top card</source>
        <translation>Den Ablagestapel können Sie jetzt nicht nehmen, weil Sie die oberste Karte nicht auslegen können</translation>
    </message>
    <message>
        <source>Black Threes can only be melded as the last cards when going out</source>
        <translation>Schwarze Dreien dürfen nur beim Ausmachen als letzte Karten ausgelegt werden</translation>
    </message>
    <message>
        <source>You need at least seven wildcards to create a wildcard Canasta</source>
        <translation>Für eine Joker-Canasta brauchen Sie mindestens sieben Joker</translation>
    </message>
    <message>
        <source>Wildcard Canastas are not allowed with the current rules</source>
        <translation>Joker-Canastas sind nach den aktuellen Regeln nicht erlaubt</translation>
    </message>
    <message>
        <source>You cannot take a pile with one card if you only have one card in hand</source>
        <translation>Einen Stapel mit einer Karte dürfen Sie nicht nehmen, wenn Sie nur eine Karte auf der Hand haben</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed the computer.</source>
        <translation>Glückwunsch, %1! Sie haben den Computer vernichtend geschlagen.</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed %2.</source>
        <translation>Glückwunsch, %1! Sie haben %2 vernichtend geschlagen.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated the computer.</source>
        <translation>Glückwunsch, %1! Sie haben den Computer besiegt.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated %2.</source>
        <translation>Glückwunsch, %1! Sie haben %2 besiegt.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat the computer.</source>
        <translation>Glückwunsch, %1! Sie haben den Computer geschlagen.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat %2.</source>
        <translation>Glückwunsch, %1! Sie haben %2 geschlagen.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won.</source>
        <translation>Glückwunsch, %1! Sie haben gewonnen.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won, but it was pretty close!</source>
        <translation>Glückwunsch, %1! Sie haben gewonnen, aber es war knapp!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost but it was pretty close.</source>
        <translation>Schade, %1, Sie haben verloren, aber es war knapp.</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost.</source>
        <translation>Schade, %1, Sie haben verloren.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer beat you.</source>
        <translation>Schade, %1, der Computer hat Sie geschlagen.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 beat you.</source>
        <translation>Schade, %1, %2 hat Sie geschlagen.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer defeated you.</source>
        <translation>Schade, %1, der Computer hat Sie besiegt.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 defeated you.</source>
        <translation>Schade, %1, %2 hat Sie besiegt.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer crushed you.</source>
        <translation>Schade, %1, der Computer hat Sie vernichtend geschlagen.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 crushed you.</source>
        <translation>Schade, %1, %2 hat Sie vernichtend geschlagen.</translation>
    </message>
    <message>
        <source>Internal Failure removing card from computer&apos;s hand</source>
        <translation>Interner Fehler beim Entfernen einer Karte aus der Hand des Computers</translation>
    </message>
    <message>
        <source>%1 passes the discard.</source>
        <translation>%1 verzichtet auf das Ablegen.</translation>
    </message>
    <message>
        <source>The computer passes the discard.</source>
        <translation>Der Computer verzichtet auf das Ablegen.</translation>
    </message>
    <message>
        <source>Draw a card by clicking on the stock or the discard pile</source>
        <translation>Ziehen Sie eine Karte mit einem Klick auf den Stock oder den Ablagestapel</translation>
    </message>
    <message>
        <source>Meld a card by clicking it, discard a card by right-clicking it</source>
        <translation>Karte anklicken zum Auslegen, rechts anklicken zum Ablegen</translation>
    </message>
    <message>
        <source>Meld by clicking a card, discard by right-clicking it twice</source>
        <translation>Karte anklicken zum Auslegen, zweimal rechts anklicken zum Ablegen</translation>
    </message>
    <message>
        <source>Meld by clicking left, undo taking discard pile by clicking it</source>
        <translation>Links klicken zum Auslegen, Stapel anklicken, um das Nehmen zurückzunehmen</translation>
    </message>
    <message>
        <source>Draw a second card from the stock</source>
        <translation>Ziehen Sie eine zweite Karte vom Stock</translation>
    </message>
    <message>
        <source>Select a card to meld by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Wählen Sie die Karte zum Auslegen mit 2 bis 9, 0 (für 10), J, Q, K, A oder W für einen Joker</translation>
    </message>
    <message>
        <source>Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Wählen Sie die Karte zum Ablegen mit 2 bis 9, 0 (für 10), J, Q, K, A oder W für einen Joker</translation>
    </message>
    <message>
        <source>Select a card to add a wildcard to by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K or A</source>
        <translation>Wählen Sie die Karte, an die ein Joker kommt, mit 2 bis 9, 0 (für 10), J, Q, K oder A</translation>
    </message>
    <message>
        <source>It&apos;s the turn of your opponent now</source>
        <translation>Jetzt ist Ihr Gegner am Zug</translation>
    </message>
    <message>
        <source>Please wait for the next hand to be dealt</source>
        <translation>Bitte warten Sie, bis die nächste Runde gegeben wird</translation>
    </message>
    <message>
        <source>Stock exhausted; take discard pile or end hand</source>
        <translation>Stock aufgebraucht; Ablagestapel nehmen oder Runde beenden</translation>
    </message>
    <message>
        <source>|Adjust the rules of Canasta to your local variant</source>
        <translation>|Die Canasta-Regeln an Ihre Hausregeln anpassen</translation>
    </message>
    <message>
        <source> Changing the rules is only possible when starting a new game</source>
        <translation> Die Regeln lassen sich nur beim Beginn eines neuen Spiels ändern</translation>
    </message>
    <message>
        <source>It&apos;s your turn to draw first.</source>
        <translation>Sie ziehen zuerst.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to draw first.</source>
        <translation>%1 zieht zuerst.</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn to draw first.</source>
        <translation>Der Computer zieht zuerst.</translation>
    </message>
    <message>
        <source>You cannot end this hand now, because you must 
<byte value="xd"/>meld the top card of the pile. (You are &apos;forced&apos;).</source>
        <translation>Sie können die Runde jetzt nicht beenden, weil Sie
die oberste Karte des Stapels auslegen müssen. (Sie sind „gezwungen“.)</translation>
    </message>
    <message>
        <source>You only have one card left, and not enough Canastas to go out.<byte value="xd"/> You have to pass the discard.</source>
        <translation>Sie haben nur noch eine Karte und nicht genug Canastas zum Ausmachen.
Sie müssen auf das Ablegen verzichten.</translation>
    </message>
    <message>
        <source>An error occurred while undoing taking the discard pile. A new hand will be dealt.</source>
        <translation>Beim Zurücknehmen des Ablagestapels ist ein Fehler aufgetreten. Eine neue Runde wird gegeben.</translation>
    </message>
    <message>
        <source>IP number, /invite or /join parameter missing</source>
        <translation>IP-Nummer oder Parameter /invite bzw. /join fehlt</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Warte auf Verbindung...</translation>
    </message>
    <message>
        <source>Connection established with %1</source>
        <translation>Verbindung mit %1 hergestellt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>You have version %1 and your opponent has another version. Please use the same version.</source>
        <translation>Sie haben Version %1, Ihr Gegner eine andere. Bitte verwenden Sie dieselbe Version.</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect?</source>
        <translation>Wirklich die Verbindung trennen?</translation>
    </message>
    <message>
        <source>Email address to report this match to:</source>
        <translation>E-Mail-Adresse, an die dieses Spiel gemeldet wird:</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>Die Website hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>Die Website hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The web site has no version file (HTTP 404).</source>
        <translation>Die Website hat keine Versionsdatei (HTTP 404).</translation>
    </message>
    <message>
        <source>The web site&apos;s answer is not a version number.</source>
        <translation>Die Antwort der Website ist keine Versionsnummer.</translation>
    </message>
    <message>
        <source>The web site could not be asked.</source>
        <translation>Die Website konnte nicht gefragt werden.</translation>
    </message>
    <message>
        <source>The web site could not be asked: %1.</source>
        <translation>Die Website konnte nicht gefragt werden: %1.</translation>
    </message>
    <message>
        <source>You currently have version %1</source>
        <translation>Sie haben Version %1</translation>
    </message>
    <message>
        <source>The latest version is %1</source>
        <translation>Die neueste Version ist %1</translation>
    </message>
    <message>
        <source>There is a later version available.</source>
        <translation>Es gibt eine neuere Version.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Ihre Version ist aktuell.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Please do not use commas in the name.</source>
        <translation>Bitte keine Kommas im Namen verwenden.</translation>
    </message>
    <message>
        <source>Hand Score in Highscore List</source>
        <translation>Rundenergebnis in der Bestenliste</translation>
    </message>
    <message>
        <source>Match Score in Highscore List</source>
        <translation>Spielergebnis in der Bestenliste</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>A game cannot be saved while taking the discard pile</source>
        <translation>Während der Ablagestapel genommen wird, kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>This game cannot be saved now because your meld is incorrect</source>
        <translation>Das Spiel kann jetzt nicht gespeichert werden, weil Ihr Auslegen ungültig ist</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to load a game?</source>
        <translation>Ein Netzwerkspiel läuft. Wirklich ein Spiel laden?</translation>
    </message>
    <message>
        <source>Usage: %1 [FILE.can | /setup | /ip:ADDRESS /invite | /ip:ADDRESS /join]
Two-handed Canasta against the computer, or against a friend over the network.

  FILE.can             open this saved game
  /setup               start a new game instead of the last session&apos;s
  /ip:ADDRESS /invite  wait for the partner to connect (as server)
  /ip:ADDRESS /join    connect to the partner at ADDRESS (as client)
  -h, --help           show this help and exit
  --version            show the version and exit
  --check-data         tell whether the shipped files are found, and exit

Without a parameter the game of the last session goes on when auto-saving is on.
</source>
        <translation>Aufruf: %1 [DATEI.can | /setup | /ip:ADRESSE /invite | /ip:ADRESSE /join]
Canasta zu zweit gegen den Computer oder gegen einen Freund über das Netzwerk.

  DATEI.can            dieses gespeicherte Spiel öffnen
  /setup               ein neues Spiel beginnen statt des Spiels der letzten Sitzung
  /ip:ADRESSE /invite  warten, bis sich der Partner verbindet (als Server)
  /ip:ADRESSE /join    mit dem Partner an ADRESSE verbinden (als Client)
  -h, --help           diese Hilfe zeigen und beenden
  --version            die Version zeigen und beenden
  --check-data         sagen, ob die mitgelieferten Dateien gefunden werden, und beenden

Ohne Parameter geht das Spiel der letzten Sitzung weiter, wenn automatisches Speichern eingeschaltet ist.
</translation>
    </message>
    <message>
        <source>canasta: unknown option &apos;%1&apos;
%2</source>
        <translation>canasta: unbekannte Option „%1“
%2</translation>
    </message>
    <message>
        <source>%1

(and %2 more)</source>
        <translation>%1

(und %2 weitere)</translation>
    </message>
    <message>
        <source>more than 64 KiB arrived without the end of a message</source>
        <translation>mehr als 64 KiB kamen ohne das Ende einer Nachricht an</translation>
    </message>
    <message>
        <source>the deal is damaged</source>
        <translation>das Geben ist beschädigt</translation>
    </message>
    <message>
        <source>a card code is outside 1..53</source>
        <translation>ein Kartencode liegt außerhalb von 1..53</translation>
    </message>
    <message>
        <source>a meld column is outside 0..13</source>
        <translation>eine Auslagespalte liegt außerhalb von 0..13</translation>
    </message>
    <message>
        <source>a number is missing or damaged</source>
        <translation>eine Zahl fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>the rules are damaged</source>
        <translation>die Regeln sind beschädigt</translation>
    </message>
    <message>
        <source>the loaded game is damaged</source>
        <translation>das geladene Spiel ist beschädigt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused: %1.</source>
        <translation>Eine beschädigte Nachricht Ihres Gegners wurde abgewiesen: %1.</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused (%1): %2.</source>
        <translation>Eine beschädigte Nachricht Ihres Gegners wurde abgewiesen (%1): %2.</translation>
    </message>
    <message>
        <source>broken stream</source>
        <translation>unterbrochener Datenstrom</translation>
    </message>
    <message>
        <source>Unknown token: %1</source>
        <translation>Unbekanntes Kennwort: %1</translation>
    </message>
    <message>
        <source>A message from your opponent came out of turn and was ignored (%1).</source>
        <translation>Eine Nachricht Ihres Gegners kam außerhalb seines Zuges und wurde übergangen (%1).</translation>
    </message>
    <message>
        <source>The game has been saved as %1</source>
        <translation>Das Spiel wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>The game could not be saved (%1).</source>
        <translation>Das Spiel konnte nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>your meld is incorrect: %1</source>
        <translation>Ihr Auslegen ist ungültig: %1</translation>
    </message>
    <message>
        <source>The connection has been lost (%1).</source>
        <translation>Die Verbindung ist abgebrochen (%1).</translation>
    </message>
    <message>
        <source>Connection to %1 lost. The network game has ended.</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. Das Netzwerkspiel ist beendet.</translation>
    </message>
    <message>
        <source>Canasta cannot write in the folder %1 (%2). A game in progress will not be saved at exit, and changed settings will not be kept.</source>
        <translation>Canasta kann nicht in den Ordner %1 schreiben (%2). Ein laufendes Spiel wird beim Beenden nicht gespeichert, und geänderte Einstellungen bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>Die Datei %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 : this file is not a Canasta saved game</source>
        <translation>%1 : diese Datei ist kein gespeichertes Canasta-Spiel</translation>
    </message>
    <message>
        <source>Version error. The file %1 cannot be read by Canasta.</source>
        <translation>Versionsfehler. Canasta kann die Datei %1 nicht lesen.</translation>
    </message>
    <message>
        <source>The file %1 is damaged and cannot be read by Canasta (%2).</source>
        <translation>Die Datei %1 ist beschädigt und kann von Canasta nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The settings file %1 is far too large to be a Canasta settings file (%2 bytes).</source>
        <translation>Die Einstellungsdatei %1 ist viel zu groß für eine Einstellungsdatei von Canasta (%2 Bytes).</translation>
    </message>
    <message>
        <source>It could not be set aside (%1) and is not read; the default settings are used.</source>
        <translation>Sie konnte nicht beiseitegelegt werden (%1) und wird nicht gelesen; es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>It was set aside as %1; the default settings are used.</source>
        <translation>Sie wurde als %1 beiseitegelegt; es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Canasta Required for Positive Score</source>
        <translation>Canasta für positive Wertung nötig</translation>
    </message>
    <message>
        <source>Number of Canastas required to go out</source>
        <translation>Anzahl der Canastas zum Ausmachen</translation>
    </message>
    <message>
        <source>Number of Cards drawn each turn</source>
        <translation>Anzahl der gezogenen Karten je Zug</translation>
    </message>
    <message>
        <source>Add top card to Canasta</source>
        <translation>Oberste Karte an ein Canasta anlegen</translation>
    </message>
    <message>
        <source>Top card counts for initial meld</source>
        <translation>Oberste Karte zählt zum ersten Auslegen</translation>
    </message>
    <message>
        <source>Discard Pile initially frozen</source>
        <translation>Ablagestapel zu Beginn eingefroren</translation>
    </message>
    <message>
        <source>Natural pair required for taking pile</source>
        <translation>Natürliches Paar zum Aufnehmen des Stapels nötig</translation>
    </message>
    <message>
        <source>Draw extra card for Red Three</source>
        <translation>Extrakarte für eine rote Drei ziehen</translation>
    </message>
    <message>
        <source>Discarding Red Three freezes pile</source>
        <translation>Abwerfen einer roten Drei friert den Stapel ein</translation>
    </message>
    <message>
        <source>Canasta Bonus counts for initial meld</source>
        <translation>Canasta-Prämie zählt zum ersten Auslegen</translation>
    </message>
    <message>
        <source>Initial Freeze separate for both players</source>
        <translation>Anfangssperre für jeden Spieler getrennt</translation>
    </message>
    <message>
        <source>Wildcard Canasta allowed</source>
        <translation>Joker-Canasta erlaubt</translation>
    </message>
    <message>
        <source>Don&apos;t add top card to existing meld</source>
        <translation>Oberste Karte nicht an ausgelegte Kombination anlegen</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>it is not their turn</source>
        <translation>der Gegner ist nicht am Zug</translation>
    </message>
    <message>
        <source>they have drawn already</source>
        <translation>der Gegner hat bereits gezogen</translation>
    </message>
    <message>
        <source>they have not drawn yet</source>
        <translation>der Gegner hat noch nicht gezogen</translation>
    </message>
    <message>
        <source>the stock is empty</source>
        <translation>der Stapel ist leer</translation>
    </message>
    <message>
        <source>they may not take the discard pile</source>
        <translation>der Gegner darf den Ablagestapel nicht aufnehmen</translation>
    </message>
    <message>
        <source>they are not taking the discard pile</source>
        <translation>der Gegner nimmt den Ablagestapel gar nicht auf</translation>
    </message>
    <message>
        <source>the top card of the pile is not melded as the rules require</source>
        <translation>die oberste Karte des Ablagestapels ist nicht regelgerecht ausgelegt</translation>
    </message>
    <message>
        <source>they do not hold that card</source>
        <translation>der Gegner hat diese Karte nicht</translation>
    </message>
    <message>
        <source>only natural cards are melded that way</source>
        <translation>so werden nur natürliche Karten ausgelegt</translation>
    </message>
    <message>
        <source>that card is no wildcard</source>
        <translation>diese Karte ist kein Joker</translation>
    </message>
    <message>
        <source>that column takes no wildcards</source>
        <translation>diese Spalte nimmt keine Joker auf</translation>
    </message>
    <message>
        <source>they are not forced to pass</source>
        <translation>der Gegner muss nicht passen</translation>
    </message>
    <message>
        <source>the stock is not exhausted</source>
        <translation>der Stapel ist nicht aufgebraucht</translation>
    </message>
    <message>
        <source>they must take the top card of the discard pile</source>
        <translation>der Gegner muss die oberste Karte des Ablagestapels nehmen</translation>
    </message>
    <message>
        <source>red threes may not be discarded with the current rules</source>
        <translation>nach den aktuellen Regeln dürfen rote Dreien nicht abgelegt werden</translation>
    </message>
    <message>
        <source>a hand is running</source>
        <translation>ein Spiel läuft gerade</translation>
    </message>
    <message>
        <source>a turn is under way</source>
        <translation>ein Zug ist im Gange</translation>
    </message>
    <message>
        <source>that card was not melded in this turn</source>
        <translation>diese Karte wurde nicht in diesem Zug ausgelegt</translation>
    </message>
    <message>
        <source>A message from your opponent breaks the rules and was ignored (%1: %2).</source>
        <translation>Eine Nachricht Ihres Gegners verstößt gegen die Regeln und wurde ignoriert (%1: %2).</translation>
    </message>
    <message>
        <source>%1 wants to resume a saved game: the score is %2 for you and %3 for %1; cards in hand: %4 for you, %5 for %1. Do you want to resume it?</source>
        <translation>%1 möchte ein gespeichertes Spiel fortsetzen: Es steht %2 für Sie und %3 für %1; Karten auf der Hand: %4 bei Ihnen, %5 bei %1. Möchten Sie es fortsetzen?</translation>
    </message>
    <message>
        <source>The saved game of %1 was not resumed.</source>
        <translation>Das gespeicherte Spiel von %1 wurde nicht fortgesetzt.</translation>
    </message>
    <message>
        <source>Taking the discard pile back cost you %1 points; draw a card from the stock or the pile</source>
        <translation>Das Zurücknehmen des Ablagestapels hat Sie %1 Punkte gekostet; ziehen Sie eine Karte vom Stock oder vom Stapel</translation>
    </message>
    <message>
        <source>A wildcard from your hand was added: a meld needs at least three cards</source>
        <translation>Ein Joker aus Ihrer Hand wurde angelegt: eine Auslage braucht mindestens drei Karten</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn: it is thinking...</source>
        <translation>Der Computer ist am Zug: er denkt nach...</translation>
    </message>
    <message>
        <source>%1 (partner)</source>
        <translation>%1 (Gegner)</translation>
    </message>
    <message>
        <source>Your melds of this turn were incorrect (%1), so the game has been saved as it stood before them, as %2</source>
        <translation>Ihr Auslegen in diesem Zug war ungültig (%1), daher wurde das Spiel so gespeichert, wie es davor stand, als %2</translation>
    </message>
    <message>
        <source>The connection has been lost (%1). Waiting for your opponent again.</source>
        <translation>Die Verbindung ist abgebrochen (%1). Es wird wieder auf den Gegner gewartet.</translation>
    </message>
    <message>
        <source>There is no complete game to save, so nothing was saved (%1).</source>
        <translation>Es gibt kein vollständiges Spiel zum Speichern, daher wurde nichts gespeichert (%1).</translation>
    </message>
    <message>
        <source>only the player at this table moves that way</source>
        <translation>nur der Spieler an diesem Tisch zieht auf diese Weise</translation>
    </message>
    <message>
        <source>no card would be melded</source>
        <translation>es würde keine Karte ausgelegt</translation>
    </message>
    <message>
        <source>the last card must stay for the discard</source>
        <translation>die letzte Karte muss zum Abwerfen bleiben</translation>
    </message>
    <message>
        <source>nothing was melded in this turn</source>
        <translation>in diesem Zug wurde nichts ausgelegt</translation>
    </message>
    <message>
        <source>Taking the discard pile</source>
        <translation>Den Ablagestapel zu nehmen</translation>
    </message>
    <message>
        <source>Drawing from the stock</source>
        <translation>Vom Stock zu ziehen</translation>
    </message>
    <message>
        <source>Melding %1</source>
        <translation>%1 auszulegen</translation>
    </message>
    <message>
        <source>Holding back the melds</source>
        <translation>Mit dem Auslegen zu warten</translation>
    </message>
    <message>
        <source>Going out</source>
        <translation>Auszumachen</translation>
    </message>
    <message>
        <source>Throwing the %1</source>
        <translation>Die %1 abzulegen</translation>
    </message>
    <message>
        <source>the Master would take the discard pile.</source>
        <translation>der Meister würde den Ablagestapel nehmen.</translation>
    </message>
    <message>
        <source>the Master would draw from the stock.</source>
        <translation>der Meister würde vom Stock ziehen.</translation>
    </message>
    <message>
        <source>the Master would meld %1.</source>
        <translation>der Meister würde %1 auslegen.</translation>
    </message>
    <message>
        <source>the Master would hold back the melds.</source>
        <translation>der Meister würde mit dem Auslegen warten.</translation>
    </message>
    <message>
        <source>the Master would go out.</source>
        <translation>der Meister würde ausmachen.</translation>
    </message>
    <message>
        <source>the Master would throw the %1.</source>
        <translation>der Meister würde die %1 ablegen.</translation>
    </message>
    <message>
        <source>%1 cost about %2 points (± %3); %4</source>
        <translation>%1 kostete etwa %2 Punkte (± %3); %4</translation>
    </message>
    <message>
        <source>the two of %1</source>
        <translation>die %1-Zwei</translation>
    </message>
    <message>
        <source>the three of %1</source>
        <translation>die %1-Drei</translation>
    </message>
    <message>
        <source>the four of %1</source>
        <translation>die %1-Vier</translation>
    </message>
    <message>
        <source>the five of %1</source>
        <translation>die %1-Fünf</translation>
    </message>
    <message>
        <source>the six of %1</source>
        <translation>die %1-Sechs</translation>
    </message>
    <message>
        <source>the seven of %1</source>
        <translation>die %1-Sieben</translation>
    </message>
    <message>
        <source>the eight of %1</source>
        <translation>die %1-Acht</translation>
    </message>
    <message>
        <source>the nine of %1</source>
        <translation>die %1-Neun</translation>
    </message>
    <message>
        <source>the ten of %1</source>
        <translation>die %1-Zehn</translation>
    </message>
    <message>
        <source>the jack of %1</source>
        <translation>der %1-Bube</translation>
    </message>
    <message>
        <source>the queen of %1</source>
        <translation>die %1-Dame</translation>
    </message>
    <message>
        <source>the king of %1</source>
        <translation>der %1-König</translation>
    </message>
    <message>
        <source>the ace of %1</source>
        <translation>das %1-Ass</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>the jokers</source>
        <translation>die Joker</translation>
    </message>
    <message>
        <source>the twos</source>
        <translation>die Zweien</translation>
    </message>
    <message>
        <source>the threes</source>
        <translation>die Dreien</translation>
    </message>
    <message>
        <source>the fours</source>
        <translation>die Vieren</translation>
    </message>
    <message>
        <source>the fives</source>
        <translation>die Fünfen</translation>
    </message>
    <message>
        <source>the sixes</source>
        <translation>die Sechsen</translation>
    </message>
    <message>
        <source>the sevens</source>
        <translation>die Siebenen</translation>
    </message>
    <message>
        <source>the eights</source>
        <translation>die Achten</translation>
    </message>
    <message>
        <source>the nines</source>
        <translation>die Neunen</translation>
    </message>
    <message>
        <source>the tens</source>
        <translation>die Zehnen</translation>
    </message>
    <message>
        <source>the jacks</source>
        <translation>die Buben</translation>
    </message>
    <message>
        <source>the queens</source>
        <translation>die Damen</translation>
    </message>
    <message>
        <source>the kings</source>
        <translation>die Könige</translation>
    </message>
    <message>
        <source>the aces</source>
        <translation>die Asse</translation>
    </message>
    <message>
        <source>all the jokers</source>
        <translation>alle Joker</translation>
    </message>
    <message>
        <source>all the twos</source>
        <translation>alle Zweien</translation>
    </message>
    <message>
        <source>all the threes</source>
        <translation>alle Dreien</translation>
    </message>
    <message>
        <source>all the fours</source>
        <translation>alle Vieren</translation>
    </message>
    <message>
        <source>all the fives</source>
        <translation>alle Fünfen</translation>
    </message>
    <message>
        <source>all the sixes</source>
        <translation>alle Sechsen</translation>
    </message>
    <message>
        <source>all the sevens</source>
        <translation>alle Siebenen</translation>
    </message>
    <message>
        <source>all the eights</source>
        <translation>alle Achten</translation>
    </message>
    <message>
        <source>all the nines</source>
        <translation>alle Neunen</translation>
    </message>
    <message>
        <source>all the tens</source>
        <translation>alle Zehnen</translation>
    </message>
    <message>
        <source>all the jacks</source>
        <translation>alle Buben</translation>
    </message>
    <message>
        <source>all the queens</source>
        <translation>alle Damen</translation>
    </message>
    <message>
        <source>all the kings</source>
        <translation>alle Könige</translation>
    </message>
    <message>
        <source>all the aces</source>
        <translation>alle Asse</translation>
    </message>
    <message>
        <source>up to three jokers</source>
        <translation>bis zu drei Joker</translation>
    </message>
    <message>
        <source>up to three twos</source>
        <translation>bis zu drei Zweien</translation>
    </message>
    <message>
        <source>up to three threes</source>
        <translation>bis zu drei Dreien</translation>
    </message>
    <message>
        <source>up to three fours</source>
        <translation>bis zu drei Vieren</translation>
    </message>
    <message>
        <source>up to three fives</source>
        <translation>bis zu drei Fünfen</translation>
    </message>
    <message>
        <source>up to three sixes</source>
        <translation>bis zu drei Sechsen</translation>
    </message>
    <message>
        <source>up to three sevens</source>
        <translation>bis zu drei Siebenen</translation>
    </message>
    <message>
        <source>up to three eights</source>
        <translation>bis zu drei Achten</translation>
    </message>
    <message>
        <source>up to three nines</source>
        <translation>bis zu drei Neunen</translation>
    </message>
    <message>
        <source>up to three tens</source>
        <translation>bis zu drei Zehnen</translation>
    </message>
    <message>
        <source>up to three jacks</source>
        <translation>bis zu drei Buben</translation>
    </message>
    <message>
        <source>up to three queens</source>
        <translation>bis zu drei Damen</translation>
    </message>
    <message>
        <source>up to three kings</source>
        <translation>bis zu drei Könige</translation>
    </message>
    <message>
        <source>up to three aces</source>
        <translation>bis zu drei Asse</translation>
    </message>
    <message>
        <source>a joker</source>
        <translation>ein Joker</translation>
    </message>
    <message>
        <source>a card</source>
        <translation>eine Karte</translation>
    </message>
    <message>
        <source>the wildcard canasta</source>
        <translation>die Joker-Canasta</translation>
    </message>
    <message>
        <source>a column</source>
        <translation>eine Spalte</translation>
    </message>
    <message>
        <source>%1 draws from the stock</source>
        <translation>%1 zieht vom Stock</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, %3 on top)</source>
        <translation>%1 nimmt den Ablagestapel (%2 Karten, oben: %3)</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, none on top)</source>
        <translation>%1 nimmt den Ablagestapel (%2 Karten, keine oben)</translation>
    </message>
    <message>
        <source>%1 takes the rest of the discard pile</source>
        <translation>%1 nimmt den Rest des Ablagestapels</translation>
    </message>
    <message>
        <source>%1 gives the discard pile back</source>
        <translation>%1 gibt den Ablagestapel zurück</translation>
    </message>
    <message>
        <source>%1 melds %2</source>
        <translation>%1 legt aus: %2</translation>
    </message>
    <message>
        <source>%1 adds %2 to %3</source>
        <translation>%1 legt an %3 an: %2</translation>
    </message>
    <message>
        <source>a wildcard</source>
        <translation>ein Joker</translation>
    </message>
    <message>
        <source>%1 fills %2 to a canasta with wildcards</source>
        <translation>%1 füllt %2 mit Jokern zur Canasta auf</translation>
    </message>
    <message>
        <source>%1 melds %2 wildcards</source>
        <translation>%1 legt %2 Joker aus</translation>
    </message>
    <message>
        <source>%1 takes %2 back</source>
        <translation>%1 nimmt zurück: %2</translation>
    </message>
    <message>
        <source>%1 takes the last meld back</source>
        <translation>%1 nimmt das letzte Auslegen zurück</translation>
    </message>
    <message>
        <source>%1 takes this turn&apos;s melds back</source>
        <translation>%1 nimmt das Auslegen dieses Zuges zurück</translation>
    </message>
    <message>
        <source>%1 discards %2</source>
        <translation>%1 legt ab: %2</translation>
    </message>
    <message>
        <source>%1 discards the red three %2</source>
        <translation>%1 legt eine rote Drei ab: %2</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 passt</translation>
    </message>
    <message>
        <source>%1 ends the hand on the exhausted stock</source>
        <translation>%1 beendet die Runde bei leerem Stock</translation>
    </message>
    <message>
        <source>%1 starts a new match</source>
        <translation>%1 beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>%1 loads a saved game</source>
        <translation>%1 lädt ein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 gibt die Karten</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>your cards: %1</source>
        <translation>Karten: %1</translation>
    </message>
    <message>
        <source>Hint: draw from the stock</source>
        <translation>Tipp: zieh vom Stapel</translation>
    </message>
    <message>
        <source>Hint: take the discard pile</source>
        <translation>Tipp: nimm den Ablagestapel</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with %1</source>
        <translation>Tipp: nimm den Ablagestapel mit %1</translation>
    </message>
    <message>
        <source>Hint: meld %1</source>
        <translation>Tipp: auslegen – %1</translation>
    </message>
    <message>
        <source>Hint: go out: meld %1</source>
        <translation>Tipp: geh raus und lege aus – %1</translation>
    </message>
    <message>
        <source>Hint: discard %1</source>
        <translation>Tipp: wirf %1 ab</translation>
    </message>
    <message>
        <source>Hint: discard %1 from your melds</source>
        <translation>Tipp: wirf %1 aus deinen Auslagen ab</translation>
    </message>
    <message>
        <source>Hint: end the hand</source>
        <translation>Tipp: beende die Runde</translation>
    </message>
    <message>
        <source>No hint now: wait for your turn to draw, or finish taking the pile</source>
        <translation>Jetzt kein Tipp: warte, bis du ziehen darfst, oder nimm den Ablagestapel ganz auf</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach...</translation>
    </message>
    <message>
        <source>%1 as a wildcard canasta</source>
        <translation>%1 als Joker-Canasta</translation>
    </message>
    <message>
        <source>%1 onto your meld of %2</source>
        <translation>%1 an Ihre Auslage mit %2</translation>
    </message>
    <message>
        <source>Hint: nothing in your hand completes the taking: click the discard pile to take it back (it costs %1 points)</source>
        <translation>Tipp: Nichts in Ihrer Hand vollendet das Aufnehmen: klicken Sie auf den Ablagestapel, um es zurückzunehmen (kostet %1 Punkte)</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with the %1 marked cards</source>
        <translation>Tipp: Nehmen Sie den Ablagestapel mit den %1 markierten Karten</translation>
    </message>
    <message>
        <source>Hint: meld the %1 marked cards</source>
        <translation>Tipp: Legen Sie die %1 markierten Karten aus</translation>
    </message>
    <message>
        <source>Hint: go out: meld the %1 marked cards</source>
        <translation>Tipp: Machen Sie aus: legen Sie die %1 markierten Karten aus</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>Canasta could not start a web browser. The address is:</source>
        <translation>Canasta konnte keinen Webbrowser starten. Die Adresse lautet:</translation>
    </message>
    <message>
        <source>Canasta could not start a mail program. The mail link is:</source>
        <translation>Canasta konnte kein E-Mail-Programm starten. Der Mail-Link lautet:</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>&lt;p&gt;The manual is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieser Fassung fehlt das Handbuch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Canasta Help</source>
        <translation>Canasta-Hilfe</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Kartenspiele</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>Paket %1</translation>
    </message>
    <message>
        <source>see the copyright file of the package</source>
        <translation>siehe die Copyright-Datei des Pakets</translation>
    </message>
    <message>
        <source>licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>No known General MIDI soundfont is installed.</source>
        <translation>Es ist kein bekannter General-MIDI-Soundfont installiert.</translation>
    </message>
    <message>
        <source>General MIDI soundfont %1</source>
        <translation>General-MIDI-Soundfont %1</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>About Canasta</source>
        <translation>Über Canasta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Two-handed Canasta against the computer or a partner on the network.</source>
        <translation>Canasta zu zweit gegen den Computer oder einen Partner im Netzwerk.</translation>
    </message>
</context>
<context>
    <name>TAboutCredits</name>
    <message>
        <source>Canasta is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3+). It comes with no warranty.</source>
        <translation>Canasta ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3+). Es gibt keinerlei Garantie.</translation>
    </message>
</context>
<context>
    <name>TCardPictures</name>
    <message>
        <source>JOKER</source>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Kartenspiel eins</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Kartenspiel zwei</translation>
    </message>
    <message>
        <source>The built-in card back %1 of %2 does not exist.</source>
        <translation>Die eingebaute Rückseite %1 von %2 gibt es nicht.</translation>
    </message>
    <message>
        <source>The card back picture &quot;%1&quot; of %2 cannot be read: %3</source>
        <translation>Das Rückseitenbild „%1“ von %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>keine Datei gewählt</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; is not installed.</source>
        <translation>Das Kartenspiel „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; cannot be read.</source>
        <translation>Das Kartenspiel „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No card deck is installed.</source>
        <translation>Es ist kein Kartenspiel installiert.</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new game; the current game is aborted</source>
        <translation>Ein neues Spiel beginnen; das laufende wird abgebrochen</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Load a saved game</source>
        <translation>Ein gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Das laufende Spiel speichern</translation>
    </message>
    <message>
        <source>&amp;Undo Meld</source>
        <translation>Auslegen &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Take back the last meld of this turn</source>
        <translation>Das letzte Auslegen dieses Zuges zurücknehmen</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>&amp;Alles zurücknehmen</translation>
    </message>
    <message>
        <source>Take back all melds of this turn</source>
        <translation>Alles Ausgelegte dieses Zuges zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Hiscores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>Show the Canasta Hall of Fame</source>
        <translation>Die Canasta-Ruhmeshalle zeigen</translation>
    </message>
    <message>
        <source>&amp;Win Ratio...</source>
        <translation>Sie&amp;gquote...</translation>
    </message>
    <message>
        <source>Show the wins and losses of a player</source>
        <translation>Siege und Niederlagen eines Spielers zeigen</translation>
    </message>
    <message>
        <source>&amp;Match History...</source>
        <translation>Spiel&amp;verlauf...</translation>
    </message>
    <message>
        <source>Show the results of the last matches</source>
        <translation>Die Ergebnisse der letzten Spiele zeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Quit Canasta</source>
        <translation>Canasta beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Rules...</source>
        <translation>&amp;Regeln...</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Anpassen...</translation>
    </message>
    <message>
        <source>Change the table, the players, the computer level and the controls</source>
        <translation>Tisch, Spieler, Computerstufe und Bedienung ändern</translation>
    </message>
    <message>
        <source>&amp;Decks...</source>
        <translation>&amp;Kartenspiele...</translation>
    </message>
    <message>
        <source>Choose the backs of the two decks</source>
        <translation>Die Rückseiten der beiden Kartenspiele wählen</translation>
    </message>
    <message>
        <source>S&amp;ound...</source>
        <translation>&amp;Ton...</translation>
    </message>
    <message>
        <source>Choose the sound effects and the music</source>
        <translation>Klangeffekte und Musik wählen</translation>
    </message>
    <message>
        <source>&amp;Ladder...</source>
        <translation>Rang&amp;liste...</translation>
    </message>
    <message>
        <source>Settings for reporting network matches</source>
        <translation>Einstellungen zum Melden von Netzwerkspielen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Show the table alone on the whole screen</source>
        <translation>Nur den Tisch auf dem ganzen Bildschirm zeigen</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Connect to Opponent...</source>
        <translation>Mit Gegner &amp;verbinden...</translation>
    </message>
    <message>
        <source>Play against a partner on another computer</source>
        <translation>Gegen einen Partner an einem anderen Computer spielen</translation>
    </message>
    <message>
        <source>&amp;Rule Differences...</source>
        <translation>Regel&amp;unterschiede...</translation>
    </message>
    <message>
        <source>Compare your rules with your partner&apos;s</source>
        <translation>Ihre Regeln mit denen des Partners vergleichen</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>End the network connection</source>
        <translation>Die Netzwerkverbindung beenden</translation>
    </message>
    <message>
        <source>&amp;Chat window always on top</source>
        <translation>&amp;Chatfenster immer im Vordergrund</translation>
    </message>
    <message>
        <source>Keep the chat window above other windows</source>
        <translation>Das Chatfenster über anderen Fenstern halten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>How to play Canasta with this program</source>
        <translation>Wie man mit diesem Programm Canasta spielt</translation>
    </message>
    <message>
        <source>&amp;Canasta Home Page</source>
        <translation>Canasta-Home&amp;page</translation>
    </message>
    <message>
        <source>Visit the Canasta home page</source>
        <translation>Die Canasta-Homepage besuchen</translation>
    </message>
    <message>
        <source>Check &amp;Upgrade...</source>
        <translation>Nach &amp;Aktualisierung suchen...</translation>
    </message>
    <message>
        <source>Look for a newer version of Canasta</source>
        <translation>Nach einer neueren Version von Canasta suchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Programmname und Version</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show the move the Master would make in your place</source>
        <translation>Zeigt den Zug, den der Meister an deiner Stelle machen würde</translation>
    </message>
    <message>
        <source>&amp;Online...</source>
        <translation>&amp;Online...</translation>
    </message>
    <message>
        <source>Sign in to play friends anywhere over XMPP</source>
        <translation>Anmelden, um überall über XMPP mit Freunden zu spielen</translation>
    </message>
    <message>
        <source>Con&amp;tacts...</source>
        <translation>&amp;Kontakte...</translation>
    </message>
    <message>
        <source>Your online contacts: add one or invite one to a game</source>
        <translation>Ihre Online-Kontakte: einen hinzufügen oder zu einem Spiel einladen</translation>
    </message>
    <message>
        <source>&amp;Lobby...</source>
        <translation>&amp;Lobby...</translation>
    </message>
    <message>
        <source>Meet other players online and invite one</source>
        <translation>Andere Spieler online treffen und einen einladen</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Runde &amp;wiederholen...</translation>
    </message>
    <message>
        <source>Show a recorded hand again, move by move</source>
        <translation>Zeigt eine aufgezeichnete Runde noch einmal, Zug um Zug</translation>
    </message>
</context>
<context>
    <name>TNetworkPlay</name>
    <message>
        <source>Waiting for opponent to connect...</source>
        <translation>Warten, bis sich der Gegner verbindet...</translation>
    </message>
    <message>
        <source>Trying to (re)connect to %1...</source>
        <translation>Versuche, (wieder) mit %1 zu verbinden...</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to quit?</source>
        <translation>Ein Netzwerkspiel läuft. Wirklich beenden?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Resume a saved game</source>
        <translation>Gespeichertes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Nobody answers at %1. Your opponent must first choose Server in Connect to Opponent and press Connect.</source>
        <translation>Unter %1 antwortet niemand. Ihr Gegner muss zuerst unter Mit Gegner verbinden Server wählen und Verbinden drücken.</translation>
    </message>
</context>
<context>
    <name>TOnlineReason</name>
    <message>
        <source>wrong address or password</source>
        <translation>falsche Adresse oder falsches Passwort</translation>
    </message>
    <message>
        <source>the address must look like name@server</source>
        <translation>die Adresse muss wie name@server aussehen</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>der Server bietet keine Verschlüsselung</translation>
    </message>
    <message>
        <source>the encrypted connection could not be set up</source>
        <translation>die verschlüsselte Verbindung kam nicht zustande</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>der Name des Servers ist unbekannt</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>der Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server offers no sign-in method this program knows</source>
        <translation>der Server bietet kein Anmeldeverfahren, das dieses Programm kennt</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the server ended the connection with an error</source>
        <translation>der Server hat die Verbindung mit einem Fehler beendet</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>die Verbindung zum Server ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>that name is already taken on this server</source>
        <translation>dieser Name ist auf diesem Server schon vergeben</translation>
    </message>
    <message>
        <source>the server refused to create the account</source>
        <translation>der Server hat das Anlegen des Kontos abgelehnt</translation>
    </message>
    <message>
        <source>your name is already used in the lobby</source>
        <translation>Ihr Name wird in der Lobby schon benutzt</translation>
    </message>
    <message>
        <source>the lobby could not be joined</source>
        <translation>die Lobby konnte nicht betreten werden</translation>
    </message>
    <message>
        <source>signed out</source>
        <translation>abgemeldet</translation>
    </message>
    <message>
        <source>it is not signed by a known authority</source>
        <translation>es ist von keiner bekannten Stelle signiert</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>es ist abgelaufen</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>es ist noch nicht gültig</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>es wurde widerrufen</translation>
    </message>
    <message>
        <source>it was issued for another server</source>
        <translation>es wurde für einen anderen Server ausgestellt</translation>
    </message>
    <message>
        <source>its signer is not an authority</source>
        <translation>sein Aussteller ist keine Zertifizierungsstelle</translation>
    </message>
    <message>
        <source>it is not trusted</source>
        <translation>es ist nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>the server&apos;s certificate does not check: %1</source>
        <translation>das Zertifikat des Servers ist nicht in Ordnung: %1</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>der Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 hat Ihre Einladung abgelehnt.</translation>
    </message>
    <message>
        <source>You declined the invitation of %1.</source>
        <translation>Sie haben die Einladung von %1 abgelehnt.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation.</source>
        <translation>%1 hat auf Ihre Einladung nicht geantwortet.</translation>
    </message>
    <message>
        <source>The invitation of %1 has run out.</source>
        <translation>Die Einladung von %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>Your invitation to %1 is cancelled.</source>
        <translation>Ihre Einladung an %1 ist zurückgezogen.</translation>
    </message>
    <message>
        <source>The invitation of %1 was withdrawn.</source>
        <translation>Die Einladung von %1 wurde zurückgezogen.</translation>
    </message>
    <message>
        <source>%1 has gone offline: the invitation is over.</source>
        <translation>%1 ist offline gegangen: Die Einladung ist vorbei.</translation>
    </message>
    <message>
        <source>The invitation with %1 is over: %2.</source>
        <translation>Die Einladung mit %1 ist vorbei: %2.</translation>
    </message>
</context>
<context>
    <name>TSecondStart</name>
    <message>
        <source>Canasta is already running with this data folder (process %1).</source>
        <translation>Canasta läuft bereits mit diesem Datenordner (Prozess %1).</translation>
    </message>
    <message>
        <source>Canasta is already running with this data folder.</source>
        <translation>Canasta läuft bereits mit diesem Datenordner.</translation>
    </message>
    <message>
        <source>A second game here would write over its automatic save.</source>
        <translation>Ein zweites Spiel hier würde dessen automatische Speicherung überschreiben.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>&amp;Show the Running Game</source>
        <translation>Laufendes Spiel &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Play Without Automatic Save</source>
        <translation>Ohne automatisches Speichern &amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The running Canasta did not answer.</source>
        <translation>Das laufende Canasta hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>(without automatic save)</source>
        <translation>(ohne automatisches Speichern)</translation>
    </message>
</context>
<context>
    <name>TTableTips</name>
    <message>
        <source>Your melds on the table: %1 points</source>
        <translation>Ihr Ausgelegtes auf dem Tisch: %1 Punkte</translation>
    </message>
    <message>
        <source>Your first meld needs at least %1 points</source>
        <translation>Ihr erstes Auslegen braucht mindestens %1 Punkte</translation>
    </message>
    <message>
        <source>Your first meld reaches the minimum of %1 points</source>
        <translation>Ihr erstes Auslegen erreicht das Minimum von %1 Punkten</translation>
    </message>
    <message>
        <source>%1&apos;s melds on the table: %2 points</source>
        <translation>Ausgelegtes von %1 auf dem Tisch: %2 Punkte</translation>
    </message>
    <message>
        <source>The computer&apos;s melds on the table: %1 points</source>
        <translation>Ausgelegtes des Computers auf dem Tisch: %1 Punkte</translation>
    </message>
    <message>
        <source>Your score in this match: %1 points</source>
        <translation>Ihr Stand in diesem Spiel: %1 Punkte</translation>
    </message>
    <message>
        <source>%1&apos;s score in this match: %2 points</source>
        <translation>Stand von %1 in diesem Spiel: %2 Punkte</translation>
    </message>
    <message>
        <source>The computer&apos;s score in this match: %1 points</source>
        <translation>Stand des Computers in diesem Spiel: %1 Punkte</translation>
    </message>
    <message>
        <source>Cards left in the stock: %1</source>
        <translation>Karten im Stock: %1</translation>
    </message>
    <message>
        <source>Cards in the discard pile: %1</source>
        <translation>Karten auf dem Ablagestapel: %1</translation>
    </message>
    <message>
        <source>The pile is frozen</source>
        <translation>Der Stapel ist eingefroren</translation>
    </message>
</context>
<context>
    <name>TablePainter</name>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>card</source>
        <translation>pur</translation>
    </message>
</context>
<context>
    <name>TfmHighscores</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>canasta::TContactsWindow</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>&amp;Invite to a game</source>
        <translation>Zu einem Spiel &amp;einladen</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>name@server</translation>
    </message>
    <message>
        <source>&amp;Add contact</source>
        <translation>Kontakt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Asking to be your contacts</source>
        <translation>Möchten Ihre Kontakte werden</translation>
    </message>
    <message>
        <source>Acc&amp;ept</source>
        <translation>Ann&amp;ehmen</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>Ab&amp;lehnen</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Nicht angemeldet: Melden Sie sich zuerst unter Netzwerk &gt; Online... an.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>online, can play</source>
        <translation>online, kann spielen</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>waiting for an answer</source>
        <translation>wartet auf Antwort</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>canasta::TLobbyWindow</name>
    <message>
        <source>Lobby</source>
        <translation>Lobby</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Einladen</translation>
    </message>
    <message>
        <source>Say something to everyone here</source>
        <translation>Sagen Sie allen hier etwas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in the lobby: %1.</source>
        <translation>Nicht in der Lobby: %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Nicht angemeldet: Melden Sie sich zuerst unter Netzwerk &gt; Online... an.</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Raum %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>spielt</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
</context>
<context>
    <name>canasta::TNetworkWindows</name>
    <message>
        <source>Connection established with %1. %2</source>
        <translation>Verbindung mit %1 hergestellt. %2</translation>
    </message>
    <message>
        <source>Resize window to see more text, right-click to change font.</source>
        <translation>Fenster vergrößern, um mehr Text zu sehen; Rechtsklick ändert die Schrift.</translation>
    </message>
    <message>
        <source>Your rules and your opponent&apos;s rules are the same.</source>
        <translation>Ihre Regeln und die des Gegners sind gleich.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s rules have not arrived yet.</source>
        <translation>Die Regeln des Gegners sind noch nicht angekommen.</translation>
    </message>
</context>
<context>
    <name>canasta::TOnlineDialog</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>name@server</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the desktop&apos;s password store</source>
        <translation>Passwort im Passwortspeicher des Desktops &amp;merken</translation>
    </message>
    <message>
        <source>No password store runs on this desktop: the password is asked at every sign-in.</source>
        <translation>Auf diesem Desktop läuft kein Passwortspeicher: Das Passwort wird bei jeder Anmeldung erfragt.</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>Er&amp;weitert</translation>
    </message>
    <message>
        <source>found from the address</source>
        <translation>aus der Adresse</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Por&amp;t:</source>
        <translation>Por&amp;t:</translation>
    </message>
    <message>
        <source>Re&amp;fuse invitations from people not in my contacts</source>
        <translation>Einladungen von Leuten außerhalb meiner Kontakte ab&amp;lehnen</translation>
    </message>
    <message>
        <source>Sign &amp;in</source>
        <translation>A&amp;nmelden</translation>
    </message>
    <message>
        <source>&amp;Create account</source>
        <translation>&amp;Konto anlegen</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>A&amp;bmelden</translation>
    </message>
    <message>
        <source>The account %1 is created.</source>
        <translation>Das Konto %1 ist angelegt.</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Anmeldung als %1...</translation>
    </message>
    <message>
        <source>Enter your address and password first.</source>
        <translation>Geben Sie zuerst Adresse und Passwort ein.</translation>
    </message>
    <message>
        <source>Creating the account %1...</source>
        <translation>Das Konto %1 wird angelegt...</translation>
    </message>
    <message>
        <source>Not signed in: %1.</source>
        <translation>Nicht angemeldet: %1.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Nicht angemeldet.</translation>
    </message>
</context>
<context>
    <name>canasta::TPlayersPage</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Set as &amp;Current Player</source>
        <translation>Als &amp;aktuellen Spieler setzen</translation>
    </message>
    <message>
        <source>Reset &amp;Stats</source>
        <translation>&amp;Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Select player when starting Canasta</source>
        <translation>Spieler beim Start von Canasta wählen</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Aktueller Spieler:</translation>
    </message>
    <message>
        <source>&amp;Player List</source>
        <translation>Spiele&amp;rliste</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Es gibt schon einen Spieler namens %1.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Enter the name of the new player:</source>
        <translation>Name des neuen Spielers:</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>Enter the new name of the player:</source>
        <translation>Neuer Name des Spielers:</translation>
    </message>
    <message>
        <source>Do you want to delete the player %1?</source>
        <translation>Den Spieler %1 löschen?</translation>
    </message>
</context>
<context>
    <name>canasta::TQtHost</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayReview</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Master is reviewing your decisions...</source>
        <translation>Der Meister prüft Ihre Entscheidungen...</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Zug %1: %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The Master found no mistake in your decisions.</source>
        <translation>Der Meister hat in Ihren Entscheidungen keinen Fehler gefunden.</translation>
    </message>
    <message>
        <source>Where the Master would have chosen otherwise:</source>
        <translation>Wo der Meister anders entschieden hätte:</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayView</name>
    <message>
        <source>To the deal (Home)</source>
        <translation>Zum Geben (Pos1)</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>Der Zug davor (Links)</translation>
    </message>
    <message>
        <source>The next move (Right)</source>
        <translation>Der nächste Zug (Rechts)</translation>
    </message>
    <message>
        <source>To the last move (End)</source>
        <translation>Zum letzten Zug (Ende)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the moves one after the other (Space)</source>
        <translation>Spielt die Züge nacheinander ab (Leertaste)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>The speed of play</source>
        <translation>Die Geschwindigkeit des Abspielens</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>The Master&apos;s view of your decisions in this hand</source>
        <translation>Was der Meister von Ihren Entscheidungen in dieser Runde hält</translation>
    </message>
    <message>
        <source>Back to Game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Leave the replay for the game in progress (Esc)</source>
        <translation>Verlässt die Wiederholung für das laufende Spiel (Esc)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hand %1 as dealt</source>
        <translation>Runde %1 wie gegeben</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Zug %1 von %2: %3</translation>
    </message>
    <message>
        <source> (the record stops here: %1)</source>
        <translation> (die Aufzeichnung endet hier: %1)</translation>
    </message>
    <message>
        <source> (the hand is over)</source>
        <translation> (die Runde ist vorbei)</translation>
    </message>
</context>
<context>
    <name>canasta::TStatusBar</name>
    <message>
        <source>Your Current Meld (and Current Minimum)</source>
        <translation>Ihr aktuelles Auslegen (und aktuelles Minimum)</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Meld</source>
        <translation>Aktuelles Auslegen des Gegners</translation>
    </message>
    <message>
        <source>Your Current Score</source>
        <translation>Ihr aktueller Stand</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Score</source>
        <translation>Aktueller Stand des Gegners</translation>
    </message>
</context>
<context>
    <name>canasta::TTableView</name>
    <message>
        <source>End Hand</source>
        <translation>Runde beenden</translation>
    </message>
</context>
<context>
    <name>canasta::TfmCanMain</name>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>Das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>A hand can be replayed while the game waits for your move.</source>
        <translation>Eine Runde lässt sich wiederholen, während das Spiel auf Ihren Zug wartet.</translation>
    </message>
    <message>
        <source>Hands are not replayed during a network game.</source>
        <translation>Während eines Netzwerkspiels werden keine Runden wiederholt.</translation>
    </message>
    <message>
        <source>This hand cannot be replayed: %1</source>
        <translation>Diese Runde lässt sich nicht wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>canasta::TfmChat</name>
    <message>
        <source>Change &amp;Font...</source>
        <translation>&amp;Schrift ändern...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Canasta Chat</source>
        <translation>Canasta-Chat</translation>
    </message>
</context>
<context>
    <name>canasta::TfmCheckUpgrade</name>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Asking the Canasta web site...</source>
        <translation>Frage die Canasta-Website...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmCustomize</name>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Customize Canasta</source>
        <translation>Canasta anpassen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Show statusbar</source>
        <translation>&amp;Statusleiste zeigen</translation>
    </message>
    <message>
        <source>Show my turn/your turn &amp;messages</source>
        <translation>&amp;Meldungen „Ich bin dran/Sie sind dran“ zeigen</translation>
    </message>
    <message>
        <source>Show &amp;highscores</source>
        <translation>Bestenliste &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
    <message>
        <source>Card &amp;faces</source>
        <translation>&amp;Kartenbilder</translation>
    </message>
    <message>
        <source>Computer &amp;Level</source>
        <translation>Computer&amp;stufe</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Aggressiveness</source>
        <translation>Angriffs&amp;lust</translation>
    </message>
    <message>
        <source>D&amp;iscarding</source>
        <translation>A&amp;blegen</translation>
    </message>
    <message>
        <source>&amp;One Right Click</source>
        <translation>&amp;Ein Rechtsklick</translation>
    </message>
    <message>
        <source>&amp;Two Right Clicks</source>
        <translation>&amp;Zwei Rechtsklicks</translation>
    </message>
    <message>
        <source>Computer &amp;Melding</source>
        <translation>Auslegen des &amp;Computers</translation>
    </message>
    <message>
        <source>&amp;No Animation</source>
        <translation>&amp;Keine Animation</translation>
    </message>
    <message>
        <source>&amp;Card Animation</source>
        <translation>Karten&amp;animation</translation>
    </message>
    <message>
        <source>&amp;AutoSave on Exit and AutoLoad on Start</source>
        <translation>Beim Beenden speichern und beim Start &amp;laden</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>(at the next start)</source>
        <translation>(beim nächsten Start)</translation>
    </message>
    <message>
        <source>The level cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Die Stufe kann jetzt nicht geändert werden, weil ein Spiel läuft. Drücken Sie OK und dann F2 für ein neues Spiel. Das laufende Spiel wird abgebrochen.</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Meister</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Thinking time of the Master</source>
        <translation>&amp;Bedenkzeit des Meisters</translation>
    </message>
    <message>
        <source>Per decision:</source>
        <translation>Je Entscheidung:</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDeck</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select Card Back</source>
        <translation>Kartenrückseite wählen</translation>
    </message>
    <message>
        <source>Card Back Color</source>
        <translation>Farbe der Rückseite</translation>
    </message>
    <message>
        <source>Card Back Picture</source>
        <translation>Bild der Rückseite</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Kartenspiel wählen</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Kartenspiel eins</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Kartenspiel zwei</translation>
    </message>
    <message>
        <source>Cardback Type</source>
        <translation>Art der Rückseite</translation>
    </message>
    <message>
        <source>&amp;Solid Color</source>
        <translation>Ein&amp;farbig</translation>
    </message>
    <message>
        <source>S&amp;tandard Pattern</source>
        <translation>&amp;Standardmuster</translation>
    </message>
    <message>
        <source>C&amp;ustom Pattern</source>
        <translation>Eigenes &amp;Muster</translation>
    </message>
    <message>
        <source>Current Cardback</source>
        <translation>Aktuelle Rückseite</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDetails</name>
    <message>
        <source>Cards on the Table</source>
        <translation>Karten auf dem Tisch</translation>
    </message>
    <message>
        <source>Cards in Hand</source>
        <translation>Karten auf der Hand</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastas</translation>
    </message>
    <message>
        <source>Red Threes</source>
        <translation>Rote Dreien</translation>
    </message>
    <message>
        <source>Finish Bonus</source>
        <translation>Prämie fürs Ausmachen</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>Detailed Scoring Results</source>
        <translation>Wertung im Einzelnen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>canasta::TfmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Computer&apos;s score:</source>
        <translation>Stand des Computers:</translation>
    </message>
    <message>
        <source>%1&apos;s score:</source>
        <translation>Stand von %1:</translation>
    </message>
    <message>
        <source>Press OK to continue.</source>
        <translation>Weiter mit OK.</translation>
    </message>
    <message>
        <source>Do you want to play another game?</source>
        <translation>Noch ein Spiel?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Send &amp;Result</source>
        <translation>&amp;Ergebnis senden</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>canasta::TfmHighscores</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Canasta Hall of Fame</source>
        <translation>Canasta-Ruhmeshalle</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>St&amp;ufe</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Type of Highscore</source>
        <translation>Ar&amp;t der Bestleistung</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>&amp;Runde</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all highscores for the %1 level?</source>
        <translation>Wirklich alle Bestleistungen der Stufe %1 löschen?</translation>
    </message>
    <message>
        <source>Ma&amp;ster</source>
        <translation>&amp;Meister</translation>
    </message>
</context>
<context>
    <name>canasta::TfmLadder</name>
    <message>
        <source>Canasta Ladder Options</source>
        <translation>Canasta-Ranglistenoptionen</translation>
    </message>
    <message>
        <source>&amp;Report network matches to the Canasta ladder</source>
        <translation>Netzwerkspiele an die Canasta-Rangliste &amp;melden</translation>
    </message>
    <message>
        <source>Ask after</source>
        <translation>Fragen nach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>Partien</translation>
    </message>
</context>
<context>
    <name>canasta::TfmMatchHistory</name>
    <message>
        <source>Match History</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Match end: player - opponent: final scores, winner (newest first)</source>
        <translation>Spielende: Spieler - Gegner: Endstand, Sieger (neuestes zuerst)</translation>
    </message>
    <message>
        <source>No matches played yet.</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
    <message>
        <source>%1: %2 - %3: %4 - %5, winner: %6</source>
        <translation>%1: %2 - %3: %4 - %5, Sieger: %6</translation>
    </message>
    <message>
        <source> [from the partner&apos;s saved game]</source>
        <translation> [aus dem gespeicherten Spiel des Gegners]</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Runde &amp;wiederholen...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmPattern</name>
    <message>
        <source>Select Card Back Pattern</source>
        <translation>Rückseitenmuster wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>canasta::TfmReplayChoice</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>%1: %2 - %3 (%4), hands: %5</source>
        <translation>%1: %2 - %3 (%4), Runden: %5</translation>
    </message>
    <message>
        <source>, %1 - %2</source>
        <translation>, %1 - %2</translation>
    </message>
    <message>
        <source> (not finished)</source>
        <translation> (nicht beendet)</translation>
    </message>
    <message>
        <source>Hand %1: not scored (%2 - %3 before it)</source>
        <translation>Runde %1: nicht gewertet (%2 - %3 davor)</translation>
    </message>
    <message>
        <source>Hand %1: %2 - %3 (totals %4 - %5)</source>
        <translation>Runde %1: %2 - %3 (gesamt %4 - %5)</translation>
    </message>
    <message>
        <source>Replay a Hand</source>
        <translation>Runde wiederholen</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Record %1: cannot be read</source>
        <translation>Aufzeichnung %1: nicht lesbar</translation>
    </message>
    <message>
        <source>&amp;Match:</source>
        <translation>&amp;Partie:</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Runde:</translation>
    </message>
    <message>
        <source>This record is damaged: %1</source>
        <translation>Diese Aufzeichnung ist beschädigt: %1</translation>
    </message>
    <message>
        <source>No match has been recorded yet.</source>
        <translation>Es wurde noch keine Partie aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRuleDifferences</name>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Your Setting</source>
        <translation>Ihre Einstellung</translation>
    </message>
    <message>
        <source>Opponent&apos;s Setting</source>
        <translation>Einstellung des Gegners</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Use Opponent&apos;s Rules</source>
        <translation>Regeln des Gegners verwenden</translation>
    </message>
    <message>
        <source>Rule Differences</source>
        <translation>Regelunterschiede</translation>
    </message>
    <message>
        <source>The following differences in rules exists between you and your opponent. Resolve these before starting to play by changing them in the Options | Rules dialog.</source>
        <translation>Zwischen Ihnen und Ihrem Gegner bestehen folgende Regelunterschiede. Klären Sie sie vor dem Spiel im Dialog Optionen | Regeln.</translation>
    </message>
    <message>
        <source>If you agree to use your opponent&apos;s rules, press Use Opponent&apos;s Rules.</source>
        <translation>Wenn Sie die Regeln des Gegners übernehmen, drücken Sie „Regeln des Gegners verwenden“.</translation>
    </message>
    <message>
        <source>If your opponent agrees to use your rules, (s)he should press Use Opponent&apos;s Rules.</source>
        <translation>Wenn Ihr Gegner Ihre Regeln übernimmt, drückt er „Regeln des Gegners verwenden“.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRules</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>&amp;Canasta(s) required for positive score</source>
        <translation>&amp;Canasta(s) nötig für positive Wertung</translation>
    </message>
    <message>
        <source>&amp;Number of Canastas needed to go out</source>
        <translation>&amp;Anzahl Canastas zum Ausmachen</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Eine</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Zwei</translation>
    </message>
    <message>
        <source>Number of &amp;Cards drawn each turn</source>
        <translation>Anzahl gezogener &amp;Karten pro Zug</translation>
    </message>
    <message>
        <source>On&amp;e</source>
        <translation>Ei&amp;ne</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>Z&amp;wei</translation>
    </message>
    <message>
        <source>&amp;Add top card to Canasta</source>
        <translation>Oberste Karte an Canasta &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Top card counts for initial meld</source>
        <translation>&amp;Oberste Karte zählt fürs erste Auslegen</translation>
    </message>
    <message>
        <source>&amp;Initially frozen</source>
        <translation>Anfangs &amp;eingefroren</translation>
    </message>
    <message>
        <source>&amp;Natural pair required</source>
        <translation>&amp;Natürliches Paar nötig</translation>
    </message>
    <message>
        <source>&amp;Draw extra card</source>
        <translation>&amp;Zusatzkarte ziehen</translation>
    </message>
    <message>
        <source>&amp;Freeze discard pile</source>
        <translation>Ablagestapel ein&amp;frieren</translation>
    </message>
    <message>
        <source>Canasta &amp;bonus counts for initial meld</source>
        <translation>Canasta-&amp;Prämie zählt fürs erste Auslegen</translation>
    </message>
    <message>
        <source>&amp;Separately frozen for each player</source>
        <translation>Für jeden Spieler &amp;getrennt eingefroren</translation>
    </message>
    <message>
        <source>Wildcard Canasta is allowed</source>
        <translation>Joker-Canasta ist erlaubt</translation>
    </message>
    <message>
        <source>Also when adding to existing meld</source>
        <translation>Auch beim Anlegen an Ausgelegtes</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastas</translation>
    </message>
    <message>
        <source>Initial Meld</source>
        <translation>Erstes Auslegen</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Auslegen</translation>
    </message>
    <message>
        <source>Frozen Discard Pile</source>
        <translation>Eingefrorener Ablagestapel</translation>
    </message>
    <message>
        <source>Taking the Discard Pile</source>
        <translation>Ablagestapel nehmen</translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation>Ablagestapel</translation>
    </message>
    <message>
        <source>Red Three</source>
        <translation>Rote Drei</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Hoyle Rules</source>
        <translation>Hoyle-Regeln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>At least one Canasta required for positive score</source>
        <translation>Mindestens eine Canasta für positive Wertung nötig</translation>
    </message>
    <message>
        <source>At least two Canastas required for positive score</source>
        <translation>Mindestens zwei Canastas für positive Wertung nötig</translation>
    </message>
    <message>
        <source>The rules cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Die Regeln können jetzt nicht geändert werden, weil ein Spiel läuft. Drücken Sie OK und dann F2 für ein neues Spiel. Das laufende Spiel wird abgebrochen.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmScoring</name>
    <message>
        <source>Your Score:</source>
        <translation>Ihr Stand:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Differenz:</translation>
    </message>
    <message>
        <source>Scoring Results</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Hand Finished</source>
        <translation>Runde beendet</translation>
    </message>
    <message>
        <source>%1&apos;s Score:</source>
        <translation>Stand von %1:</translation>
    </message>
    <message>
        <source>Computer&apos;s Score:</source>
        <translation>Stand des Computers:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Details &gt;&gt;</source>
        <translation>&amp;Einzelheiten &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSelectPlayer</name>
    <message>
        <source>Select Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSound</name>
    <message>
        <source>Canasta Sound</source>
        <translation>Canasta-Ton</translation>
    </message>
    <message>
        <source>&amp;Sound Enabled</source>
        <translation>&amp;Ton an</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>E&amp;reignisse:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <source>Sound &amp;volume:</source>
        <translation>Ton&amp;lautstärke:</translation>
    </message>
    <message>
        <source>&amp;Music Enabled</source>
        <translation>&amp;Musik an</translation>
    </message>
    <message>
        <source>&amp;Jukebox Folder</source>
        <translation>&amp;Jukebox-Ordner</translation>
    </message>
    <message>
        <source>&amp;Single Music File</source>
        <translation>&amp;Einzelne Musikdatei</translation>
    </message>
    <message>
        <source>Music v&amp;olume:</source>
        <translation>Musik&amp;lautstärke:</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>Sound Files (*.wav);;All Files (*)</source>
        <translation>Tondateien (*.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select Music File</source>
        <translation>Musikdatei wählen</translation>
    </message>
    <message>
        <source>Music Files (*.mid);;All Files (*)</source>
        <translation>Musikdateien (*.mid);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Jukebox Folder</source>
        <translation>Jukebox-Ordner</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help (1st)</source>
        <translation>Hilfe (1.)</translation>
    </message>
    <message>
        <source>Help (2nd)</source>
        <translation>Hilfe (2.)</translation>
    </message>
    <message>
        <source>Help (3rd)</source>
        <translation>Hilfe (3.)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <source>Lose Hand</source>
        <translation>Runde verloren</translation>
    </message>
    <message>
        <source>Lose Match</source>
        <translation>Spiel verloren</translation>
    </message>
    <message>
        <source>Mixed Canasta</source>
        <translation>Gemischte Canasta</translation>
    </message>
    <message>
        <source>Natural Canasta</source>
        <translation>Natürliche Canasta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Take Huge Pile</source>
        <translation>Riesigen Stapel nehmen</translation>
    </message>
    <message>
        <source>Win Match</source>
        <translation>Spiel gewonnen</translation>
    </message>
    <message>
        <source>Win Hand</source>
        <translation>Runde gewonnen</translation>
    </message>
    <message>
        <source>End Turn (network games)</source>
        <translation>Zugende (Netzwerkspiele)</translation>
    </message>
</context>
<context>
    <name>canasta::TfmWinRatio</name>
    <message>
        <source>Do you want to reset the win ratio statistics for player %1?</source>
        <translation>Die Siegstatistik von %1 zurücksetzen?</translation>
    </message>
    <message>
        <source>Win Ratio</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Siege:</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>Niederlagen:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Quote:</translation>
    </message>
    <message>
        <source>There are no players defined to show statistics for. To create players, select Options|Customize...|Players and press &apos;New...&apos;</source>
        <translation>Es gibt keine Spieler, für die eine Statistik gezeigt werden kann. Spieler legen Sie unter Optionen|Anpassen...|Spieler mit „Neu...“ an.</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmConnect</name>
    <message>
        <source>Connect to Opponent</source>
        <translation>Mit Gegner verbinden</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Be the</source>
        <translation>Sein als</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Your own IP Numbers</source>
        <translation>Ihre eigenen IP-Nummern</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>IP number of your opponent</source>
        <translation>IP-Nummer Ihres Gegners</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>One player chooses Server and waits; the other chooses Client, types the server&apos;s IP number or host name and connects.</source>
        <translation>Ein Spieler wählt Server und wartet; der andere wählt Client, gibt die IP-Nummer oder den Rechnernamen des Servers ein und verbindet.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Canasta did not detect an IP address. Please connect to the network first</source>
        <translation>Canasta hat keine IP-Adresse gefunden. Bitte verbinden Sie sich zuerst mit dem Netzwerk</translation>
    </message>
    <message>
        <source>The IP Number of your opponent may only contain letters, digits and dots.</source>
        <translation>Die IP-Nummer Ihres Gegners darf nur Buchstaben, Ziffern und Punkte enthalten.</translation>
    </message>
    <message>
        <source>Canasta could not resolve the opponent name.</source>
        <translation>Canasta konnte den Namen des Gegners nicht auflösen.</translation>
    </message>
    <message>
        <source>Type the IP number or the host name of your opponent.</source>
        <translation>Geben Sie die IP-Nummer oder den Rechnernamen Ihres Gegners ein.</translation>
    </message>
    <message>
        <source>%1 is not an IP number. An IP number is four numbers from 0 to 255 parted by dots, such as 192.168.0.2.</source>
        <translation>%1 ist keine IP-Nummer. Eine IP-Nummer besteht aus vier durch Punkte getrennten Zahlen von 0 bis 255, etwa 192.168.0.2.</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmTryConnect</name>
    <message>
        <source>Network Canasta</source>
        <translation>Canasta im Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Keep Trying</source>
        <translation>&amp;Weiter versuchen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Engine</name>
    <message>
        <source>Meld error: Wildcard not found.</source>
        <translation>Errore di calata: matta non trovata.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn</source>
        <translation>Tocca al computer</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to start a new game?</source>
        <translation>È in corso una partita in rete. Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>you need %1 Canasta to go out</source>
        <translation>ti serve %1 canasta per chiudere</translation>
    </message>
    <message>
        <source>you need %1 Canastas to go out</source>
        <translation>ti servono %1 canaste per chiudere</translation>
    </message>
    <message>
        <source>every column on the table must contain at least three cards</source>
        <translation>ogni colonna sul tavolo deve avere almeno tre carte</translation>
    </message>
    <message>
        <source>your first meld must be at least %1 points (currently %2 points)</source>
        <translation>la tua prima calata deve valere almeno %1 punti (ora %2 punti)</translation>
    </message>
    <message>
        <source>there are too many wildcards within one column</source>
        <translation>ci sono troppe matte in una colonna</translation>
    </message>
    <message>
        <source>the Black Threes have not been melded correctly</source>
        <translation>i tre neri non sono stati calati correttamente</translation>
    </message>
    <message>
        <source>wildcards must be melded as a canasta</source>
        <translation>le matte vanno calate come canasta</translation>
    </message>
    <message>
        <source>you have not melded the top card correctly</source>
        <translation>non hai calato correttamente la carta in cima</translation>
    </message>
    <message>
        <source>Discarding is not possible now: </source>
        <translation>Ora non puoi scartare: </translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canasta to go out</source>
        <translation>Ora non puoi scartare: ti serve %1 canasta per chiudere</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canastas to go out</source>
        <translation>Ora non puoi scartare: ti servono %1 canaste per chiudere</translation>
    </message>
    <message>
        <source>Discarding is not possible now: every column on the table must contain at least three cards</source>
        <translation>Ora non puoi scartare: ogni colonna sul tavolo deve avere almeno tre carte</translation>
    </message>
    <message>
        <source>Discarding is not possible now: your first meld must be at least %1 points (currently %2 points)</source>
        <translation>Ora non puoi scartare: la tua prima calata deve valere almeno %1 punti (ora %2 punti)</translation>
    </message>
    <message>
        <source>Discarding is not possible now: there are too many wildcards within one column</source>
        <translation>Ora non puoi scartare: ci sono troppe matte in una colonna</translation>
    </message>
    <message>
        <source>Discarding is not possible now: the Black Threes have not been melded correctly</source>
        <translation>Ora non puoi scartare: i tre neri non sono stati calati correttamente</translation>
    </message>
    <message>
        <source>Discarding is not possible now: wildcards must be melded as a canasta</source>
        <translation>Ora non puoi scartare: le matte vanno calate come canasta</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you have not melded the top card correctly</source>
        <translation>Ora non puoi scartare: non hai calato correttamente la carta in cima</translation>
    </message>
    <message>
        <source>You cannot meld before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Non puoi calare prima di pescare; pesca prima cliccando sul tallone o sul pozzo</translation>
    </message>
    <message>
        <source>You cannot discard before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Non puoi scartare prima di pescare; pesca prima cliccando sul tallone o sul pozzo</translation>
    </message>
    <message>
        <source>You have already drawn</source>
        <translation>Hai già pescato</translation>
    </message>
    <message>
        <source>Taking the discard pile is not possible now because you cannot meld the top card</source>
        <translation>Ora non puoi prendere il pozzo perché non puoi calare la carta in cima</translation>
    </message>
    <message>
        <source>Black Threes can only be melded as the last cards when going out</source>
        <translation>I tre neri si calano solo come ultime carte, per chiudere</translation>
    </message>
    <message>
        <source>You need at least seven wildcards to create a wildcard Canasta</source>
        <translation>Per una canasta di matte servono almeno sette matte</translation>
    </message>
    <message>
        <source>Wildcard Canastas are not allowed with the current rules</source>
        <translation>Le canaste di matte non sono ammesse con le regole attuali</translation>
    </message>
    <message>
        <source>You cannot take a pile with one card if you only have one card in hand</source>
        <translation>Non puoi prendere un pozzo di una carta se hai una sola carta in mano</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed the computer.</source>
        <translation>Complimenti, %1! Hai stracciato il computer.</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed %2.</source>
        <translation>Complimenti, %1! Hai stracciato %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated the computer.</source>
        <translation>Complimenti, %1! Hai sconfitto il computer.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated %2.</source>
        <translation>Complimenti, %1! Hai sconfitto %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat the computer.</source>
        <translation>Complimenti, %1! Hai battuto il computer.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat %2.</source>
        <translation>Complimenti, %1! Hai battuto %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won.</source>
        <translation>Complimenti, %1! Hai vinto.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won, but it was pretty close!</source>
        <translation>Complimenti, %1! Hai vinto, ma per poco!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost but it was pretty close.</source>
        <translation>Peccato, %1, hai perso, ma per poco.</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost.</source>
        <translation>Peccato, %1, hai perso.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer beat you.</source>
        <translation>Peccato, %1, il computer ti ha battuto.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 beat you.</source>
        <translation>Peccato, %1, %2 ti ha battuto.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer defeated you.</source>
        <translation>Peccato, %1, il computer ti ha sconfitto.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 defeated you.</source>
        <translation>Peccato, %1, %2 ti ha sconfitto.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer crushed you.</source>
        <translation>Peccato, %1, il computer ti ha stracciato.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 crushed you.</source>
        <translation>Peccato, %1, %2 ti ha stracciato.</translation>
    </message>
    <message>
        <source>Internal Failure removing card from computer&apos;s hand</source>
        <translation>Errore interno nel togliere una carta dalla mano del computer</translation>
    </message>
    <message>
        <source>%1 passes the discard.</source>
        <translation>%1 passa lo scarto.</translation>
    </message>
    <message>
        <source>The computer passes the discard.</source>
        <translation>Il computer passa lo scarto.</translation>
    </message>
    <message>
        <source>Draw a card by clicking on the stock or the discard pile</source>
        <translation>Pesca una carta cliccando sul tallone o sul pozzo</translation>
    </message>
    <message>
        <source>Meld a card by clicking it, discard a card by right-clicking it</source>
        <translation>Clic su una carta per calarla, clic destro per scartarla</translation>
    </message>
    <message>
        <source>Meld by clicking a card, discard by right-clicking it twice</source>
        <translation>Clic su una carta per calarla, due clic destri per scartarla</translation>
    </message>
    <message>
        <source>Meld by clicking left, undo taking discard pile by clicking it</source>
        <translation>Clic sinistro per calare, clic sul pozzo per annullarne la presa</translation>
    </message>
    <message>
        <source>Draw a second card from the stock</source>
        <translation>Pesca una seconda carta dal tallone</translation>
    </message>
    <message>
        <source>Select a card to meld by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Scegli la carta da calare digitando da 2 a 9, 0 (per il 10), J, Q, K, A o W per una matta</translation>
    </message>
    <message>
        <source>Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Scegli la carta da scartare digitando da 2 a 9, 0 (per il 10), J, Q, K, A o W per una matta</translation>
    </message>
    <message>
        <source>Select a card to add a wildcard to by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K or A</source>
        <translation>Scegli la carta a cui aggiungere una matta digitando da 2 a 9, 0 (per il 10), J, Q, K o A</translation>
    </message>
    <message>
        <source>It&apos;s the turn of your opponent now</source>
        <translation>Ora tocca al tuo avversario</translation>
    </message>
    <message>
        <source>Please wait for the next hand to be dealt</source>
        <translation>Attendi che venga distribuita la mano successiva</translation>
    </message>
    <message>
        <source>Stock exhausted; take discard pile or end hand</source>
        <translation>Tallone esaurito; prendi il pozzo o chiudi la mano</translation>
    </message>
    <message>
        <source>|Adjust the rules of Canasta to your local variant</source>
        <translation>|Adatta le regole della canasta alla tua variante</translation>
    </message>
    <message>
        <source> Changing the rules is only possible when starting a new game</source>
        <translation> Le regole si possono cambiare solo iniziando una nuova partita</translation>
    </message>
    <message>
        <source>It&apos;s your turn to draw first.</source>
        <translation>Peschi tu per primo.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to draw first.</source>
        <translation>%1 pesca per primo.</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn to draw first.</source>
        <translation>Il computer pesca per primo.</translation>
    </message>
    <message>
        <source>You cannot end this hand now, because you must 
<byte value="xd"/>meld the top card of the pile. (You are &apos;forced&apos;).</source>
        <translation>Non puoi chiudere la mano ora, perché devi
calare la carta in cima al pozzo. (Sei «obbligato».)</translation>
    </message>
    <message>
        <source>You only have one card left, and not enough Canastas to go out.<byte value="xd"/> You have to pass the discard.</source>
        <translation>Ti resta una sola carta e non hai canaste sufficienti per chiudere.
Devi passare lo scarto.</translation>
    </message>
    <message>
        <source>An error occurred while undoing taking the discard pile. A new hand will be dealt.</source>
        <translation>Si è verificato un errore annullando la presa del pozzo. Verrà distribuita una nuova mano.</translation>
    </message>
    <message>
        <source>IP number, /invite or /join parameter missing</source>
        <translation>Manca il numero IP o il parametro /invite o /join</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>In attesa di connessione...</translation>
    </message>
    <message>
        <source>Connection established with %1</source>
        <translation>Connessione stabilita con %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>You have version %1 and your opponent has another version. Please use the same version.</source>
        <translation>Hai la versione %1 e il tuo avversario un&apos;altra. Usate la stessa versione.</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect?</source>
        <translation>Vuoi davvero disconnetterti?</translation>
    </message>
    <message>
        <source>Email address to report this match to:</source>
        <translation>Indirizzo e-mail a cui segnalare questa partita:</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>Il sito non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>Il sito ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The web site has no version file (HTTP 404).</source>
        <translation>Il sito non ha un file di versione (HTTP 404).</translation>
    </message>
    <message>
        <source>The web site&apos;s answer is not a version number.</source>
        <translation>La risposta del sito non è un numero di versione.</translation>
    </message>
    <message>
        <source>The web site could not be asked.</source>
        <translation>Impossibile interrogare il sito.</translation>
    </message>
    <message>
        <source>The web site could not be asked: %1.</source>
        <translation>Impossibile interrogare il sito: %1.</translation>
    </message>
    <message>
        <source>You currently have version %1</source>
        <translation>Hai la versione %1</translation>
    </message>
    <message>
        <source>The latest version is %1</source>
        <translation>L&apos;ultima versione è la %1</translation>
    </message>
    <message>
        <source>There is a later version available.</source>
        <translation>È disponibile una versione più recente.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>La tua versione è aggiornata.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Please do not use commas in the name.</source>
        <translation>Non usare virgole nel nome.</translation>
    </message>
    <message>
        <source>Hand Score in Highscore List</source>
        <translation>Punteggio di mano nella classifica</translation>
    </message>
    <message>
        <source>Match Score in Highscore List</source>
        <translation>Punteggio di partita nella classifica</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>A game cannot be saved while taking the discard pile</source>
        <translation>Non si può salvare mentre si prende il pozzo</translation>
    </message>
    <message>
        <source>This game cannot be saved now because your meld is incorrect</source>
        <translation>Ora la partita non si può salvare perché la tua calata non è corretta</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to load a game?</source>
        <translation>È in corso una partita in rete. Vuoi davvero caricare una partita?</translation>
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
        <translation>Uso: %1 [FILE.can | /setup | /ip:INDIRIZZO /invite | /ip:INDIRIZZO /join]
Canasta a due contro il computer, o contro un amico in rete.

  FILE.can               aprire questa partita salvata
  /setup                 iniziare una partita nuova invece di quella dell&apos;ultima sessione
  /ip:INDIRIZZO /invite  attendere che il compagno si colleghi (come server)
  /ip:INDIRIZZO /join    collegarsi al compagno a INDIRIZZO (come client)
  -h, --help             mostrare questo aiuto e uscire
  --version              mostrare la versione e uscire
  --check-data           dire se i file installati si trovano, e uscire

Senza parametri, la partita dell&apos;ultima sessione continua se il salvataggio automatico è attivo.
</translation>
    </message>
    <message>
        <source>canasta: unknown option &apos;%1&apos;
%2</source>
        <translation>canasta: opzione sconosciuta «%1»
%2</translation>
    </message>
    <message>
        <source>%1

(and %2 more)</source>
        <translation>%1

(e altri %2)</translation>
    </message>
    <message>
        <source>more than 64 KiB arrived without the end of a message</source>
        <translation>sono arrivati più di 64 KiB senza la fine di un messaggio</translation>
    </message>
    <message>
        <source>the deal is damaged</source>
        <translation>la distribuzione è danneggiata</translation>
    </message>
    <message>
        <source>a card code is outside 1..53</source>
        <translation>un codice di carta è fuori da 1..53</translation>
    </message>
    <message>
        <source>a meld column is outside 0..13</source>
        <translation>una colonna di calata è fuori da 0..13</translation>
    </message>
    <message>
        <source>a number is missing or damaged</source>
        <translation>un numero manca o è danneggiato</translation>
    </message>
    <message>
        <source>the rules are damaged</source>
        <translation>le regole sono danneggiate</translation>
    </message>
    <message>
        <source>the loaded game is damaged</source>
        <translation>la partita caricata è danneggiata</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused: %1.</source>
        <translation>Un messaggio danneggiato del tuo avversario è stato rifiutato: %1.</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused (%1): %2.</source>
        <translation>Un messaggio danneggiato del tuo avversario è stato rifiutato (%1): %2.</translation>
    </message>
    <message>
        <source>broken stream</source>
        <translation>flusso interrotto</translation>
    </message>
    <message>
        <source>Unknown token: %1</source>
        <translation>Token sconosciuto: %1</translation>
    </message>
    <message>
        <source>A message from your opponent came out of turn and was ignored (%1).</source>
        <translation>Un messaggio del tuo avversario è arrivato fuori turno ed è stato ignorato (%1).</translation>
    </message>
    <message>
        <source>The game has been saved as %1</source>
        <translation>La partita è stata salvata come %1</translation>
    </message>
    <message>
        <source>The game could not be saved (%1).</source>
        <translation>Non è stato possibile salvare la partita (%1).</translation>
    </message>
    <message>
        <source>your meld is incorrect: %1</source>
        <translation>la tua calata non è corretta: %1</translation>
    </message>
    <message>
        <source>The connection has been lost (%1).</source>
        <translation>La connessione è stata persa (%1).</translation>
    </message>
    <message>
        <source>Connection to %1 lost. The network game has ended.</source>
        <translation>Connessione con %1 persa. La partita in rete è finita.</translation>
    </message>
    <message>
        <source>Canasta cannot write in the folder %1 (%2). A game in progress will not be saved at exit, and changed settings will not be kept.</source>
        <translation>Canasta non può scrivere nella cartella %1 (%2). Una partita in corso non verrà salvata all&apos;uscita e le impostazioni cambiate non verranno conservate.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Non è stato possibile salvare le impostazioni in %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>Il file %1 non si può leggere (%2).</translation>
    </message>
    <message>
        <source>%1 : this file is not a Canasta saved game</source>
        <translation>%1 : questo file non è una partita salvata di Canasta</translation>
    </message>
    <message>
        <source>Version error. The file %1 cannot be read by Canasta.</source>
        <translation>Errore di versione. Canasta non può leggere il file %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged and cannot be read by Canasta (%2).</source>
        <translation>Il file %1 è danneggiato e Canasta non può leggerlo (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>The settings file %1 is far too large to be a Canasta settings file (%2 bytes).</source>
        <translation>Il file delle impostazioni %1 è troppo grande per essere un file di impostazioni di Canasta (%2 byte).</translation>
    </message>
    <message>
        <source>It could not be set aside (%1) and is not read; the default settings are used.</source>
        <translation>Non è stato possibile metterlo da parte (%1) e non viene letto; si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>It was set aside as %1; the default settings are used.</source>
        <translation>È stato messo da parte come %1; si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Canasta Required for Positive Score</source>
        <translation>Canasta necessaria per un punteggio positivo</translation>
    </message>
    <message>
        <source>Number of Canastas required to go out</source>
        <translation>Numero di canaste necessarie per chiudere</translation>
    </message>
    <message>
        <source>Number of Cards drawn each turn</source>
        <translation>Numero di carte pescate per turno</translation>
    </message>
    <message>
        <source>Add top card to Canasta</source>
        <translation>Aggiungere la carta in cima a una canasta</translation>
    </message>
    <message>
        <source>Top card counts for initial meld</source>
        <translation>La carta in cima conta per la prima calata</translation>
    </message>
    <message>
        <source>Discard Pile initially frozen</source>
        <translation>Pozzo congelato all&apos;inizio</translation>
    </message>
    <message>
        <source>Natural pair required for taking pile</source>
        <translation>Coppia naturale necessaria per prendere il pozzo</translation>
    </message>
    <message>
        <source>Draw extra card for Red Three</source>
        <translation>Pescare una carta in più per un tre rosso</translation>
    </message>
    <message>
        <source>Discarding Red Three freezes pile</source>
        <translation>Scartare un tre rosso congela il pozzo</translation>
    </message>
    <message>
        <source>Canasta Bonus counts for initial meld</source>
        <translation>Il premio della canasta conta per la prima calata</translation>
    </message>
    <message>
        <source>Initial Freeze separate for both players</source>
        <translation>Congelamento iniziale separato per ogni giocatore</translation>
    </message>
    <message>
        <source>Wildcard Canasta allowed</source>
        <translation>Canasta di matte permessa</translation>
    </message>
    <message>
        <source>Don&apos;t add top card to existing meld</source>
        <translation>Non aggiungere la carta in cima a una calata esistente</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>it is not their turn</source>
        <translation>non è il turno dell&apos;avversario</translation>
    </message>
    <message>
        <source>they have drawn already</source>
        <translation>l&apos;avversario ha già pescato</translation>
    </message>
    <message>
        <source>they have not drawn yet</source>
        <translation>l&apos;avversario non ha ancora pescato</translation>
    </message>
    <message>
        <source>the stock is empty</source>
        <translation>il tallone è vuoto</translation>
    </message>
    <message>
        <source>they may not take the discard pile</source>
        <translation>l&apos;avversario non può prendere il pozzo</translation>
    </message>
    <message>
        <source>they are not taking the discard pile</source>
        <translation>l&apos;avversario non sta prendendo il pozzo</translation>
    </message>
    <message>
        <source>the top card of the pile is not melded as the rules require</source>
        <translation>la carta in cima al pozzo non è calata come vogliono le regole</translation>
    </message>
    <message>
        <source>they do not hold that card</source>
        <translation>l&apos;avversario non ha quella carta</translation>
    </message>
    <message>
        <source>only natural cards are melded that way</source>
        <translation>così si calano solo carte naturali</translation>
    </message>
    <message>
        <source>that card is no wildcard</source>
        <translation>quella carta non è una matta</translation>
    </message>
    <message>
        <source>that column takes no wildcards</source>
        <translation>quella colonna non accetta matte</translation>
    </message>
    <message>
        <source>they are not forced to pass</source>
        <translation>l&apos;avversario non è obbligato a passare</translation>
    </message>
    <message>
        <source>the stock is not exhausted</source>
        <translation>il tallone non è esaurito</translation>
    </message>
    <message>
        <source>they must take the top card of the discard pile</source>
        <translation>l&apos;avversario deve prendere la carta in cima al pozzo</translation>
    </message>
    <message>
        <source>red threes may not be discarded with the current rules</source>
        <translation>con le regole attuali non si possono scartare i tre rossi</translation>
    </message>
    <message>
        <source>a hand is running</source>
        <translation>è in corso una mano</translation>
    </message>
    <message>
        <source>a turn is under way</source>
        <translation>è in corso un turno</translation>
    </message>
    <message>
        <source>that card was not melded in this turn</source>
        <translation>quella carta non è stata calata in questo turno</translation>
    </message>
    <message>
        <source>A message from your opponent breaks the rules and was ignored (%1: %2).</source>
        <translation>Un messaggio del suo avversario viola le regole ed è stato ignorato (%1: %2).</translation>
    </message>
    <message>
        <source>%1 wants to resume a saved game: the score is %2 for you and %3 for %1; cards in hand: %4 for you, %5 for %1. Do you want to resume it?</source>
        <translation>%1 vuole riprendere una partita salvata: il punteggio è %2 per lei e %3 per %1; carte in mano: %4 per lei, %5 per %1. Vuole riprenderla?</translation>
    </message>
    <message>
        <source>The saved game of %1 was not resumed.</source>
        <translation>La partita salvata di %1 non è stata ripresa.</translation>
    </message>
    <message>
        <source>Taking the discard pile back cost you %1 points; draw a card from the stock or the pile</source>
        <translation>Annullare la presa del pozzo ti è costato %1 punti; pesca una carta dal tallone o dal pozzo</translation>
    </message>
    <message>
        <source>A wildcard from your hand was added: a meld needs at least three cards</source>
        <translation>È stata aggiunta una matta della tua mano: una calata richiede almeno tre carte</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn: it is thinking...</source>
        <translation>È il turno del computer: sta pensando...</translation>
    </message>
    <message>
        <source>%1 (partner)</source>
        <translation>%1 (avversario)</translation>
    </message>
    <message>
        <source>Your melds of this turn were incorrect (%1), so the game has been saved as it stood before them, as %2</source>
        <translation>La tua calata di questo turno non era corretta (%1), quindi la partita è stata salvata com&apos;era prima, come %2</translation>
    </message>
    <message>
        <source>The connection has been lost (%1). Waiting for your opponent again.</source>
        <translation>La connessione è stata persa (%1). Di nuovo in attesa dell&apos;avversario.</translation>
    </message>
    <message>
        <source>There is no complete game to save, so nothing was saved (%1).</source>
        <translation>Non c&apos;è una partita completa da salvare, quindi non è stato salvato nulla (%1).</translation>
    </message>
    <message>
        <source>only the player at this table moves that way</source>
        <translation>solo il giocatore a questo tavolo gioca in quel modo</translation>
    </message>
    <message>
        <source>no card would be melded</source>
        <translation>nessuna carta verrebbe calata</translation>
    </message>
    <message>
        <source>the last card must stay for the discard</source>
        <translation>l&apos;ultima carta deve restare per lo scarto</translation>
    </message>
    <message>
        <source>nothing was melded in this turn</source>
        <translation>non è stato calato nulla in questo turno</translation>
    </message>
    <message>
        <source>Taking the discard pile</source>
        <translation>Prendere il pozzo</translation>
    </message>
    <message>
        <source>Drawing from the stock</source>
        <translation>Pescare dal tallone</translation>
    </message>
    <message>
        <source>Melding %1</source>
        <translation>Calare %1</translation>
    </message>
    <message>
        <source>Holding back the melds</source>
        <translation>Aspettare a calare</translation>
    </message>
    <message>
        <source>Going out</source>
        <translation>Chiudere</translation>
    </message>
    <message>
        <source>Throwing the %1</source>
        <translation>Scartare il %1</translation>
    </message>
    <message>
        <source>the Master would take the discard pile.</source>
        <translation>il Maestro prenderebbe il pozzo.</translation>
    </message>
    <message>
        <source>the Master would draw from the stock.</source>
        <translation>il Maestro pescherebbe dal tallone.</translation>
    </message>
    <message>
        <source>the Master would meld %1.</source>
        <translation>il Maestro calerebbe %1.</translation>
    </message>
    <message>
        <source>the Master would hold back the melds.</source>
        <translation>il Maestro aspetterebbe a calare.</translation>
    </message>
    <message>
        <source>the Master would go out.</source>
        <translation>il Maestro chiuderebbe.</translation>
    </message>
    <message>
        <source>the Master would throw the %1.</source>
        <translation>il Maestro scarterebbe il %1.</translation>
    </message>
    <message>
        <source>%1 cost about %2 points (± %3); %4</source>
        <translation>%1 è costato circa %2 punti (± %3); %4</translation>
    </message>
    <message>
        <source>the two of %1</source>
        <translation>il due di %1</translation>
    </message>
    <message>
        <source>the three of %1</source>
        <translation>il tre di %1</translation>
    </message>
    <message>
        <source>the four of %1</source>
        <translation>il quattro di %1</translation>
    </message>
    <message>
        <source>the five of %1</source>
        <translation>il cinque di %1</translation>
    </message>
    <message>
        <source>the six of %1</source>
        <translation>il sei di %1</translation>
    </message>
    <message>
        <source>the seven of %1</source>
        <translation>il sette di %1</translation>
    </message>
    <message>
        <source>the eight of %1</source>
        <translation>l&apos;otto di %1</translation>
    </message>
    <message>
        <source>the nine of %1</source>
        <translation>il nove di %1</translation>
    </message>
    <message>
        <source>the ten of %1</source>
        <translation>il dieci di %1</translation>
    </message>
    <message>
        <source>the jack of %1</source>
        <translation>il fante di %1</translation>
    </message>
    <message>
        <source>the queen of %1</source>
        <translation>la donna di %1</translation>
    </message>
    <message>
        <source>the king of %1</source>
        <translation>il re di %1</translation>
    </message>
    <message>
        <source>the ace of %1</source>
        <translation>l&apos;asso di %1</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>the jokers</source>
        <translation>i jolly</translation>
    </message>
    <message>
        <source>the twos</source>
        <translation>i due</translation>
    </message>
    <message>
        <source>the threes</source>
        <translation>i tre</translation>
    </message>
    <message>
        <source>the fours</source>
        <translation>i quattro</translation>
    </message>
    <message>
        <source>the fives</source>
        <translation>i cinque</translation>
    </message>
    <message>
        <source>the sixes</source>
        <translation>i sei</translation>
    </message>
    <message>
        <source>the sevens</source>
        <translation>i sette</translation>
    </message>
    <message>
        <source>the eights</source>
        <translation>gli otto</translation>
    </message>
    <message>
        <source>the nines</source>
        <translation>i nove</translation>
    </message>
    <message>
        <source>the tens</source>
        <translation>i dieci</translation>
    </message>
    <message>
        <source>the jacks</source>
        <translation>i fanti</translation>
    </message>
    <message>
        <source>the queens</source>
        <translation>le donne</translation>
    </message>
    <message>
        <source>the kings</source>
        <translation>i re</translation>
    </message>
    <message>
        <source>the aces</source>
        <translation>gli assi</translation>
    </message>
    <message>
        <source>all the jokers</source>
        <translation>tutti i jolly</translation>
    </message>
    <message>
        <source>all the twos</source>
        <translation>tutti i due</translation>
    </message>
    <message>
        <source>all the threes</source>
        <translation>tutti i tre</translation>
    </message>
    <message>
        <source>all the fours</source>
        <translation>tutti i quattro</translation>
    </message>
    <message>
        <source>all the fives</source>
        <translation>tutti i cinque</translation>
    </message>
    <message>
        <source>all the sixes</source>
        <translation>tutti i sei</translation>
    </message>
    <message>
        <source>all the sevens</source>
        <translation>tutti i sette</translation>
    </message>
    <message>
        <source>all the eights</source>
        <translation>tutti gli otto</translation>
    </message>
    <message>
        <source>all the nines</source>
        <translation>tutti i nove</translation>
    </message>
    <message>
        <source>all the tens</source>
        <translation>tutti i dieci</translation>
    </message>
    <message>
        <source>all the jacks</source>
        <translation>tutti i fanti</translation>
    </message>
    <message>
        <source>all the queens</source>
        <translation>tutte le donne</translation>
    </message>
    <message>
        <source>all the kings</source>
        <translation>tutti i re</translation>
    </message>
    <message>
        <source>all the aces</source>
        <translation>tutti gli assi</translation>
    </message>
    <message>
        <source>up to three jokers</source>
        <translation>fino a tre jolly</translation>
    </message>
    <message>
        <source>up to three twos</source>
        <translation>fino a tre due</translation>
    </message>
    <message>
        <source>up to three threes</source>
        <translation>fino a tre tre</translation>
    </message>
    <message>
        <source>up to three fours</source>
        <translation>fino a tre quattro</translation>
    </message>
    <message>
        <source>up to three fives</source>
        <translation>fino a tre cinque</translation>
    </message>
    <message>
        <source>up to three sixes</source>
        <translation>fino a tre sei</translation>
    </message>
    <message>
        <source>up to three sevens</source>
        <translation>fino a tre sette</translation>
    </message>
    <message>
        <source>up to three eights</source>
        <translation>fino a tre otto</translation>
    </message>
    <message>
        <source>up to three nines</source>
        <translation>fino a tre nove</translation>
    </message>
    <message>
        <source>up to three tens</source>
        <translation>fino a tre dieci</translation>
    </message>
    <message>
        <source>up to three jacks</source>
        <translation>fino a tre fanti</translation>
    </message>
    <message>
        <source>up to three queens</source>
        <translation>fino a tre donne</translation>
    </message>
    <message>
        <source>up to three kings</source>
        <translation>fino a tre re</translation>
    </message>
    <message>
        <source>up to three aces</source>
        <translation>fino a tre assi</translation>
    </message>
    <message>
        <source>a joker</source>
        <translation>un jolly</translation>
    </message>
    <message>
        <source>a card</source>
        <translation>una carta</translation>
    </message>
    <message>
        <source>the wildcard canasta</source>
        <translation>la canasta di matte</translation>
    </message>
    <message>
        <source>a column</source>
        <translation>una colonna</translation>
    </message>
    <message>
        <source>%1 draws from the stock</source>
        <translation>%1 pesca dal tallone</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, %3 on top)</source>
        <translation>%1 prende il pozzo (%2 carte, in cima %3)</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, none on top)</source>
        <translation>%1 prende il pozzo (%2 carte, nessuna in cima)</translation>
    </message>
    <message>
        <source>%1 takes the rest of the discard pile</source>
        <translation>%1 prende il resto del pozzo</translation>
    </message>
    <message>
        <source>%1 gives the discard pile back</source>
        <translation>%1 restituisce il pozzo</translation>
    </message>
    <message>
        <source>%1 melds %2</source>
        <translation>%1 cala %2</translation>
    </message>
    <message>
        <source>%1 adds %2 to %3</source>
        <translation>%1 aggiunge %2 (colonna: %3)</translation>
    </message>
    <message>
        <source>a wildcard</source>
        <translation>una matta</translation>
    </message>
    <message>
        <source>%1 fills %2 to a canasta with wildcards</source>
        <translation>%1 completa %2 in canasta con le matte</translation>
    </message>
    <message>
        <source>%1 melds %2 wildcards</source>
        <translation>%1 cala %2 matte</translation>
    </message>
    <message>
        <source>%1 takes %2 back</source>
        <translation>%1 riprende %2</translation>
    </message>
    <message>
        <source>%1 takes the last meld back</source>
        <translation>%1 riprende l&apos;ultima calata</translation>
    </message>
    <message>
        <source>%1 takes this turn&apos;s melds back</source>
        <translation>%1 riprende le calate di questo turno</translation>
    </message>
    <message>
        <source>%1 discards %2</source>
        <translation>%1 scarta %2</translation>
    </message>
    <message>
        <source>%1 discards the red three %2</source>
        <translation>%1 scarta un tre rosso: %2</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 passa</translation>
    </message>
    <message>
        <source>%1 ends the hand on the exhausted stock</source>
        <translation>%1 chiude la mano a tallone esaurito</translation>
    </message>
    <message>
        <source>%1 starts a new match</source>
        <translation>%1 inizia una nuova partita</translation>
    </message>
    <message>
        <source>%1 loads a saved game</source>
        <translation>%1 carica una partita salvata</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 distribuisce le carte</translation>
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
        <translation>jolly</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>regina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>your cards: %1</source>
        <translation>le tue carte: %1</translation>
    </message>
    <message>
        <source>Hint: draw from the stock</source>
        <translation>Suggerimento: pesca dal tallone</translation>
    </message>
    <message>
        <source>Hint: take the discard pile</source>
        <translation>Suggerimento: prendi il pozzo</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with %1</source>
        <translation>Suggerimento: prendi il pozzo con %1</translation>
    </message>
    <message>
        <source>Hint: meld %1</source>
        <translation>Suggerimento: cala %1</translation>
    </message>
    <message>
        <source>Hint: go out: meld %1</source>
        <translation>Suggerimento: chiudi: cala %1</translation>
    </message>
    <message>
        <source>Hint: discard %1</source>
        <translation>Suggerimento: scarta %1</translation>
    </message>
    <message>
        <source>Hint: discard %1 from your melds</source>
        <translation>Suggerimento: scarta %1 dalle tue calate</translation>
    </message>
    <message>
        <source>Hint: end the hand</source>
        <translation>Suggerimento: chiudi la mano</translation>
    </message>
    <message>
        <source>No hint now: wait for your turn to draw, or finish taking the pile</source>
        <translation>Nessun suggerimento ora: aspetta il tuo turno di pescare o finisci di prendere il pozzo</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Sto pensando...</translation>
    </message>
    <message>
        <source>%1 as a wildcard canasta</source>
        <translation>%1 come canasta di matte</translation>
    </message>
    <message>
        <source>%1 onto your meld of %2</source>
        <translation>%1 sulla tua calata di %2</translation>
    </message>
    <message>
        <source>Hint: nothing in your hand completes the taking: click the discard pile to take it back (it costs %1 points)</source>
        <translation>Suggerimento: niente nella tua mano completa la presa: fai clic sul pozzo per annullarla (costa %1 punti)</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with the %1 marked cards</source>
        <translation>Suggerimento: prendi il pozzo con le %1 carte segnate</translation>
    </message>
    <message>
        <source>Hint: meld the %1 marked cards</source>
        <translation>Suggerimento: cala le %1 carte segnate</translation>
    </message>
    <message>
        <source>Hint: go out: meld the %1 marked cards</source>
        <translation>Suggerimento: chiudi: cala le %1 carte segnate</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>Canasta could not start a web browser. The address is:</source>
        <translation>Canasta non è riuscito ad aprire un browser. L&apos;indirizzo è:</translation>
    </message>
    <message>
        <source>Canasta could not start a mail program. The mail link is:</source>
        <translation>Canasta non è riuscito ad aprire un programma di posta. Il link è:</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>&lt;p&gt;The manual is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In questa versione manca il manuale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Canasta Help</source>
        <translation>Guida di Canasta</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Mazzi di carte</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>pacchetto %1</translation>
    </message>
    <message>
        <source>see the copyright file of the package</source>
        <translation>vedi il file di copyright del pacchetto</translation>
    </message>
    <message>
        <source>licence: %1</source>
        <translation>licenza: %1</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>No known General MIDI soundfont is installed.</source>
        <translation>Non è installato alcun soundfont General MIDI noto.</translation>
    </message>
    <message>
        <source>General MIDI soundfont %1</source>
        <translation>Soundfont General MIDI %1</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>About Canasta</source>
        <translation>Informazioni su Canasta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Two-handed Canasta against the computer or a partner on the network.</source>
        <translation>Canasta a due contro il computer o un compagno in rete.</translation>
    </message>
</context>
<context>
    <name>TAboutCredits</name>
    <message>
        <source>Canasta is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3+). It comes with no warranty.</source>
        <translation>Canasta è software libero sotto la GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva (GPL-3+). Non è fornito alcun tipo di garanzia.</translation>
    </message>
</context>
<context>
    <name>TCardPictures</name>
    <message>
        <source>JOKER</source>
        <translation>JOLLY</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Mazzo uno</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Mazzo due</translation>
    </message>
    <message>
        <source>The built-in card back %1 of %2 does not exist.</source>
        <translation>Il dorso incorporato %1 del %2 non esiste.</translation>
    </message>
    <message>
        <source>The card back picture &quot;%1&quot; of %2 cannot be read: %3</source>
        <translation>Impossibile leggere l&apos;immagine del dorso «%1» del %2: %3</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>nessun file scelto</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; is not installed.</source>
        <translation>Il mazzo «%1» non è installato.</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il mazzo «%1».</translation>
    </message>
    <message>
        <source>No card deck is installed.</source>
        <translation>Non è installato alcun mazzo.</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>Start a new game; the current game is aborted</source>
        <translation>Inizia una nuova partita; quella in corso viene abbandonata</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Ca&amp;rica...</translation>
    </message>
    <message>
        <source>Load a saved game</source>
        <translation>Carica una partita salvata</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Salva la partita in corso</translation>
    </message>
    <message>
        <source>&amp;Undo Meld</source>
        <translation>&amp;Annulla calata</translation>
    </message>
    <message>
        <source>Take back the last meld of this turn</source>
        <translation>Ritira l&apos;ultima calata di questo turno</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>Annulla &amp;tutto</translation>
    </message>
    <message>
        <source>Take back all melds of this turn</source>
        <translation>Ritira tutte le calate di questo turno</translation>
    </message>
    <message>
        <source>&amp;Hiscores...</source>
        <translation>&amp;Classifica...</translation>
    </message>
    <message>
        <source>Show the Canasta Hall of Fame</source>
        <translation>Mostra l&apos;albo d&apos;oro di Canasta</translation>
    </message>
    <message>
        <source>&amp;Win Ratio...</source>
        <translation>&amp;Vittorie e sconfitte...</translation>
    </message>
    <message>
        <source>Show the wins and losses of a player</source>
        <translation>Mostra vittorie e sconfitte di un giocatore</translation>
    </message>
    <message>
        <source>&amp;Match History...</source>
        <translation>St&amp;orico partite...</translation>
    </message>
    <message>
        <source>Show the results of the last matches</source>
        <translation>Mostra i risultati delle ultime partite</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit Canasta</source>
        <translation>Esci da Canasta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Rules...</source>
        <translation>&amp;Regole...</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizza...</translation>
    </message>
    <message>
        <source>Change the table, the players, the computer level and the controls</source>
        <translation>Cambia il tavolo, i giocatori, il livello del computer e i comandi</translation>
    </message>
    <message>
        <source>&amp;Decks...</source>
        <translation>&amp;Mazzi...</translation>
    </message>
    <message>
        <source>Choose the backs of the two decks</source>
        <translation>Scegli i dorsi dei due mazzi</translation>
    </message>
    <message>
        <source>S&amp;ound...</source>
        <translation>&amp;Suono...</translation>
    </message>
    <message>
        <source>Choose the sound effects and the music</source>
        <translation>Scegli gli effetti sonori e la musica</translation>
    </message>
    <message>
        <source>&amp;Ladder...</source>
        <translation>&amp;Graduatoria...</translation>
    </message>
    <message>
        <source>Settings for reporting network matches</source>
        <translation>Impostazioni per segnalare le partite in rete</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>Show the table alone on the whole screen</source>
        <translation>Mostra solo il tavolo su tutto lo schermo</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rete</translation>
    </message>
    <message>
        <source>&amp;Connect to Opponent...</source>
        <translation>&amp;Collegati all&apos;avversario...</translation>
    </message>
    <message>
        <source>Play against a partner on another computer</source>
        <translation>Gioca contro un compagno su un altro computer</translation>
    </message>
    <message>
        <source>&amp;Rule Differences...</source>
        <translation>&amp;Differenze di regole...</translation>
    </message>
    <message>
        <source>Compare your rules with your partner&apos;s</source>
        <translation>Confronta le tue regole con quelle del compagno</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Disco&amp;nnetti</translation>
    </message>
    <message>
        <source>End the network connection</source>
        <translation>Termina la connessione di rete</translation>
    </message>
    <message>
        <source>&amp;Chat window always on top</source>
        <translation>Finestra di c&amp;hat sempre in primo piano</translation>
    </message>
    <message>
        <source>Keep the chat window above other windows</source>
        <translation>Tieni la finestra di chat sopra le altre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>Argomenti della g&amp;uida</translation>
    </message>
    <message>
        <source>How to play Canasta with this program</source>
        <translation>Come giocare a canasta con questo programma</translation>
    </message>
    <message>
        <source>&amp;Canasta Home Page</source>
        <translation>Sito &amp;web di Canasta</translation>
    </message>
    <message>
        <source>Visit the Canasta home page</source>
        <translation>Visita il sito web di Canasta</translation>
    </message>
    <message>
        <source>Check &amp;Upgrade...</source>
        <translation>Cerca a&amp;ggiornamenti...</translation>
    </message>
    <message>
        <source>Look for a newer version of Canasta</source>
        <translation>Cerca una versione più recente di Canasta</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Nome e versione del programma</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>Show the move the Master would make in your place</source>
        <translation>Mostra la mossa che farebbe il Maestro al tuo posto</translation>
    </message>
    <message>
        <source>&amp;Online...</source>
        <translation>&amp;Online...</translation>
    </message>
    <message>
        <source>Sign in to play friends anywhere over XMPP</source>
        <translation>Accedi per giocare con gli amici ovunque tramite XMPP</translation>
    </message>
    <message>
        <source>Con&amp;tacts...</source>
        <translation>Con&amp;tatti...</translation>
    </message>
    <message>
        <source>Your online contacts: add one or invite one to a game</source>
        <translation>I tuoi contatti online: aggiungine uno o invitane uno a una partita</translation>
    </message>
    <message>
        <source>&amp;Lobby...</source>
        <translation>&amp;Lobby...</translation>
    </message>
    <message>
        <source>Meet other players online and invite one</source>
        <translation>Incontra altri giocatori online e invitane uno</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Rivedi una &amp;mano...</translation>
    </message>
    <message>
        <source>Show a recorded hand again, move by move</source>
        <translation>Mostra di nuovo una mano registrata, mossa per mossa</translation>
    </message>
</context>
<context>
    <name>TNetworkPlay</name>
    <message>
        <source>Waiting for opponent to connect...</source>
        <translation>In attesa che l&apos;avversario si colleghi...</translation>
    </message>
    <message>
        <source>Trying to (re)connect to %1...</source>
        <translation>Tentativo di (ri)collegarsi a %1...</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to quit?</source>
        <translation>È in corso una partita in rete. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Resume a saved game</source>
        <translation>Riprendere una partita salvata</translation>
    </message>
    <message>
        <source>Nobody answers at %1. Your opponent must first choose Server in Connect to Opponent and press Connect.</source>
        <translation>Nessuno risponde a %1. L&apos;avversario deve prima scegliere Server in Collegati all&apos;avversario e premere Collega.</translation>
    </message>
</context>
<context>
    <name>TOnlineReason</name>
    <message>
        <source>wrong address or password</source>
        <translation>indirizzo o password errati</translation>
    </message>
    <message>
        <source>the address must look like name@server</source>
        <translation>l&apos;indirizzo deve avere la forma nome@server</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>il server non è raggiungibile</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>il server non offre la cifratura</translation>
    </message>
    <message>
        <source>the encrypted connection could not be set up</source>
        <translation>non è stato possibile stabilire la connessione cifrata</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>il nome del server è sconosciuto</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>il server ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>the server offers no sign-in method this program knows</source>
        <translation>il server non offre alcun metodo di accesso noto a questo programma</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>il server ha chiuso la connessione</translation>
    </message>
    <message>
        <source>the server ended the connection with an error</source>
        <translation>il server ha chiuso la connessione con un errore</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>la connessione al server non è riuscita</translation>
    </message>
    <message>
        <source>that name is already taken on this server</source>
        <translation>quel nome è già in uso su questo server</translation>
    </message>
    <message>
        <source>the server refused to create the account</source>
        <translation>il server ha rifiutato di creare l&apos;account</translation>
    </message>
    <message>
        <source>your name is already used in the lobby</source>
        <translation>il tuo nome è già usato nella lobby</translation>
    </message>
    <message>
        <source>the lobby could not be joined</source>
        <translation>non è stato possibile entrare nella lobby</translation>
    </message>
    <message>
        <source>signed out</source>
        <translation>disconnesso</translation>
    </message>
    <message>
        <source>it is not signed by a known authority</source>
        <translation>non è firmato da un&apos;autorità nota</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>è scaduto</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>non è ancora valido</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>è stato revocato</translation>
    </message>
    <message>
        <source>it was issued for another server</source>
        <translation>è stato emesso per un altro server</translation>
    </message>
    <message>
        <source>its signer is not an authority</source>
        <translation>chi lo firma non è un&apos;autorità</translation>
    </message>
    <message>
        <source>it is not trusted</source>
        <translation>non è attendibile</translation>
    </message>
    <message>
        <source>the server&apos;s certificate does not check: %1</source>
        <translation>il certificato del server non è valido: %1</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>il server non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 ha rifiutato il tuo invito.</translation>
    </message>
    <message>
        <source>You declined the invitation of %1.</source>
        <translation>Hai rifiutato l&apos;invito di %1.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation.</source>
        <translation>%1 non ha risposto al tuo invito.</translation>
    </message>
    <message>
        <source>The invitation of %1 has run out.</source>
        <translation>L&apos;invito di %1 è scaduto.</translation>
    </message>
    <message>
        <source>Your invitation to %1 is cancelled.</source>
        <translation>Il tuo invito a %1 è annullato.</translation>
    </message>
    <message>
        <source>The invitation of %1 was withdrawn.</source>
        <translation>L&apos;invito di %1 è stato ritirato.</translation>
    </message>
    <message>
        <source>%1 has gone offline: the invitation is over.</source>
        <translation>%1 è andato offline: l&apos;invito è terminato.</translation>
    </message>
    <message>
        <source>The invitation with %1 is over: %2.</source>
        <translation>L&apos;invito con %1 è terminato: %2.</translation>
    </message>
</context>
<context>
    <name>TSecondStart</name>
    <message>
        <source>Canasta is already running with this data folder (process %1).</source>
        <translation>Canasta è già in esecuzione con questa cartella dati (processo %1).</translation>
    </message>
    <message>
        <source>Canasta is already running with this data folder.</source>
        <translation>Canasta è già in esecuzione con questa cartella dati.</translation>
    </message>
    <message>
        <source>A second game here would write over its automatic save.</source>
        <translation>Una seconda partita qui sovrascriverebbe il suo salvataggio automatico.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>&amp;Show the Running Game</source>
        <translation>&amp;Mostra la partita in corso</translation>
    </message>
    <message>
        <source>&amp;Play Without Automatic Save</source>
        <translation>&amp;Gioca senza salvataggio automatico</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>The running Canasta did not answer.</source>
        <translation>Il Canasta in esecuzione non ha risposto.</translation>
    </message>
    <message>
        <source>(without automatic save)</source>
        <translation>(senza salvataggio automatico)</translation>
    </message>
</context>
<context>
    <name>TTableTips</name>
    <message>
        <source>Your melds on the table: %1 points</source>
        <translation>Le tue calate sul tavolo: %1 punti</translation>
    </message>
    <message>
        <source>Your first meld needs at least %1 points</source>
        <translation>La tua prima calata richiede almeno %1 punti</translation>
    </message>
    <message>
        <source>Your first meld reaches the minimum of %1 points</source>
        <translation>La tua prima calata raggiunge il minimo di %1 punti</translation>
    </message>
    <message>
        <source>%1&apos;s melds on the table: %2 points</source>
        <translation>Calate di %1 sul tavolo: %2 punti</translation>
    </message>
    <message>
        <source>The computer&apos;s melds on the table: %1 points</source>
        <translation>Calate del computer sul tavolo: %1 punti</translation>
    </message>
    <message>
        <source>Your score in this match: %1 points</source>
        <translation>Il tuo punteggio in questa partita: %1 punti</translation>
    </message>
    <message>
        <source>%1&apos;s score in this match: %2 points</source>
        <translation>Punteggio di %1 in questa partita: %2 punti</translation>
    </message>
    <message>
        <source>The computer&apos;s score in this match: %1 points</source>
        <translation>Punteggio del computer in questa partita: %1 punti</translation>
    </message>
    <message>
        <source>Cards left in the stock: %1</source>
        <translation>Carte rimaste nel tallone: %1</translation>
    </message>
    <message>
        <source>Cards in the discard pile: %1</source>
        <translation>Carte nel pozzo: %1</translation>
    </message>
    <message>
        <source>The pile is frozen</source>
        <translation>Il pozzo è congelato</translation>
    </message>
</context>
<context>
    <name>TablePainter</name>
    <message>
        <source>Mixed</source>
        <translation>Sporca</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Pulita</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Matte</translation>
    </message>
    <message>
        <source>card</source>
        <translation>pure</translation>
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
        <translation>Contatti</translation>
    </message>
    <message>
        <source>&amp;Invite to a game</source>
        <translation>&amp;Invita a una partita</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nome@server</translation>
    </message>
    <message>
        <source>&amp;Add contact</source>
        <translation>&amp;Aggiungi contatto</translation>
    </message>
    <message>
        <source>Asking to be your contacts</source>
        <translation>Chiedono di essere tuoi contatti</translation>
    </message>
    <message>
        <source>Acc&amp;ept</source>
        <translation>Acc&amp;etta</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Rifiuta</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Accesso effettuato come %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Accesso non effettuato: accedi prima da Rete &gt; Online....</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>online, can play</source>
        <translation>online, può giocare</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>waiting for an answer</source>
        <translation>in attesa di risposta</translation>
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
        <translation>&amp;Invita</translation>
    </message>
    <message>
        <source>Say something to everyone here</source>
        <translation>Di&apos; qualcosa a tutti i presenti</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in the lobby: %1.</source>
        <translation>Fuori dalla lobby: %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Accesso non effettuato: accedi prima da Rete &gt; Online....</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Stanza %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>sta giocando</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libero</translation>
    </message>
</context>
<context>
    <name>canasta::TNetworkWindows</name>
    <message>
        <source>Connection established with %1. %2</source>
        <translation>Connessione stabilita con %1. %2</translation>
    </message>
    <message>
        <source>Resize window to see more text, right-click to change font.</source>
        <translation>Allarga la finestra per vedere più testo; clic destro per cambiare carattere.</translation>
    </message>
    <message>
        <source>Your rules and your opponent&apos;s rules are the same.</source>
        <translation>Le tue regole e quelle dell&apos;avversario sono uguali.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s rules have not arrived yet.</source>
        <translation>Le regole dell&apos;avversario non sono ancora arrivate.</translation>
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
        <translation>nome@server</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the desktop&apos;s password store</source>
        <translation>&amp;Ricorda la password nel portachiavi del desktop</translation>
    </message>
    <message>
        <source>No password store runs on this desktop: the password is asked at every sign-in.</source>
        <translation>Su questo desktop non c&apos;è un portachiavi: la password viene chiesta a ogni accesso.</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>A&amp;vanzate</translation>
    </message>
    <message>
        <source>found from the address</source>
        <translation>ricavato dall&apos;indirizzo</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Por&amp;t:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Re&amp;fuse invitations from people not in my contacts</source>
        <translation>Ri&amp;fiuta gli inviti di chi non è tra i miei contatti</translation>
    </message>
    <message>
        <source>Sign &amp;in</source>
        <translation>A&amp;ccedi</translation>
    </message>
    <message>
        <source>&amp;Create account</source>
        <translation>Crea acco&amp;unt</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>The account %1 is created.</source>
        <translation>L&apos;account %1 è stato creato.</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Accesso come %1...</translation>
    </message>
    <message>
        <source>Enter your address and password first.</source>
        <translation>Inserisci prima indirizzo e password.</translation>
    </message>
    <message>
        <source>Creating the account %1...</source>
        <translation>Creazione dell&apos;account %1...</translation>
    </message>
    <message>
        <source>Not signed in: %1.</source>
        <translation>Accesso non effettuato: %1.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Accesso effettuato come %1.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Accesso non effettuato.</translation>
    </message>
</context>
<context>
    <name>canasta::TPlayersPage</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Set as &amp;Current Player</source>
        <translation>Imposta come giocatore &amp;attuale</translation>
    </message>
    <message>
        <source>Reset &amp;Stats</source>
        <translation>Azzera &amp;statistiche</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Eli&amp;mina</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Rinomina...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>Select player when starting Canasta</source>
        <translation>Scegli il giocatore all&apos;avvio di Canasta</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Giocatore attuale:</translation>
    </message>
    <message>
        <source>&amp;Player List</source>
        <translation>Elen&amp;co giocatori</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Esiste già un giocatore di nome %1.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>Enter the name of the new player:</source>
        <translation>Inserisci il nome del nuovo giocatore:</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Rinomina giocatore</translation>
    </message>
    <message>
        <source>Enter the new name of the player:</source>
        <translation>Inserisci il nuovo nome del giocatore:</translation>
    </message>
    <message>
        <source>Do you want to delete the player %1?</source>
        <translation>Vuoi eliminare il giocatore %1?</translation>
    </message>
</context>
<context>
    <name>canasta::TQtHost</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayReview</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The Master is reviewing your decisions...</source>
        <translation>Il Maestro sta esaminando le tue decisioni...</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Mossa %1: %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>L&apos;esame è stato annullato.</translation>
    </message>
    <message>
        <source>The Master found no mistake in your decisions.</source>
        <translation>Il Maestro non ha trovato alcun errore nelle tue decisioni.</translation>
    </message>
    <message>
        <source>Where the Master would have chosen otherwise:</source>
        <translation>Dove il Maestro avrebbe scelto diversamente:</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayView</name>
    <message>
        <source>To the deal (Home)</source>
        <translation>Alla distribuzione (Inizio)</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>La mossa precedente (Sinistra)</translation>
    </message>
    <message>
        <source>The next move (Right)</source>
        <translation>La mossa successiva (Destra)</translation>
    </message>
    <message>
        <source>To the last move (End)</source>
        <translation>All&apos;ultima mossa (Fine)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play the moves one after the other (Space)</source>
        <translation>Riproduce le mosse una dopo l&apos;altra (Spazio)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>The speed of play</source>
        <translation>La velocità di riproduzione</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>The Master&apos;s view of your decisions in this hand</source>
        <translation>Il parere del Maestro sulle tue decisioni in questa mano</translation>
    </message>
    <message>
        <source>Back to Game</source>
        <translation>Torna alla partita</translation>
    </message>
    <message>
        <source>Leave the replay for the game in progress (Esc)</source>
        <translation>Lascia la riproduzione per la partita in corso (Esc)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Hand %1 as dealt</source>
        <translation>Mano %1 come distribuita</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Mossa %1 di %2: %3</translation>
    </message>
    <message>
        <source> (the record stops here: %1)</source>
        <translation> (la registrazione finisce qui: %1)</translation>
    </message>
    <message>
        <source> (the hand is over)</source>
        <translation> (la mano è finita)</translation>
    </message>
</context>
<context>
    <name>canasta::TStatusBar</name>
    <message>
        <source>Your Current Meld (and Current Minimum)</source>
        <translation>La tua calata attuale (e il minimo attuale)</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Meld</source>
        <translation>Calata attuale dell&apos;avversario</translation>
    </message>
    <message>
        <source>Your Current Score</source>
        <translation>Il tuo punteggio attuale</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Score</source>
        <translation>Punteggio attuale dell&apos;avversario</translation>
    </message>
</context>
<context>
    <name>canasta::TTableView</name>
    <message>
        <source>End Hand</source>
        <translation>Chiudi la mano</translation>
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
        <translation>Abbandonare la partita in corso?</translation>
    </message>
    <message>
        <source>A hand can be replayed while the game waits for your move.</source>
        <translation>Puoi rivedere una mano mentre la partita attende la tua mossa.</translation>
    </message>
    <message>
        <source>Hands are not replayed during a network game.</source>
        <translation>Le mani non si rivedono durante una partita in rete.</translation>
    </message>
    <message>
        <source>This hand cannot be replayed: %1</source>
        <translation>Questa mano non si può rivedere: %1</translation>
    </message>
</context>
<context>
    <name>canasta::TfmChat</name>
    <message>
        <source>Change &amp;Font...</source>
        <translation>Cambia &amp;carattere...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Canasta Chat</source>
        <translation>Chat di Canasta</translation>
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
        <translation>Scarica ora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Asking the Canasta web site...</source>
        <translation>Interrogo il sito di Canasta...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmCustomize</name>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Customize Canasta</source>
        <translation>Personalizza Canasta</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;ica</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambia...</translation>
    </message>
    <message>
        <source>&amp;Show statusbar</source>
        <translation>Mostra la barra di &amp;stato</translation>
    </message>
    <message>
        <source>Show my turn/your turn &amp;messages</source>
        <translation>Mostra i &amp;messaggi di turno</translation>
    </message>
    <message>
        <source>Show &amp;highscores</source>
        <translation>Mostra la c&amp;lassifica</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Dimensione finestra</translation>
    </message>
    <message>
        <source>Card &amp;faces</source>
        <translation>&amp;Facce delle carte</translation>
    </message>
    <message>
        <source>Computer &amp;Level</source>
        <translation>&amp;Livello del computer</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzato</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>&amp;Aggressiveness</source>
        <translation>Aggressi&amp;vità</translation>
    </message>
    <message>
        <source>D&amp;iscarding</source>
        <translation>&amp;Scarto</translation>
    </message>
    <message>
        <source>&amp;One Right Click</source>
        <translation>Un clic &amp;destro</translation>
    </message>
    <message>
        <source>&amp;Two Right Clicks</source>
        <translation>Due clic des&amp;tri</translation>
    </message>
    <message>
        <source>Computer &amp;Melding</source>
        <translation>&amp;Calate del computer</translation>
    </message>
    <message>
        <source>&amp;No Animation</source>
        <translation>&amp;Nessuna animazione</translation>
    </message>
    <message>
        <source>&amp;Card Animation</source>
        <translation>Animazione delle c&amp;arte</translation>
    </message>
    <message>
        <source>&amp;AutoSave on Exit and AutoLoad on Start</source>
        <translation>Salva all&apos;uscita e ricarica all&apos;a&amp;vvio</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>(at the next start)</source>
        <translation>(al prossimo avvio)</translation>
    </message>
    <message>
        <source>The level cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Il livello non si può cambiare ora perché è in corso una partita. Premi OK e poi F2 per iniziare una nuova partita. La partita in corso verrà abbandonata.</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maestro</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Thinking time of the Master</source>
        <translation>&amp;Tempo di riflessione del Maestro</translation>
    </message>
    <message>
        <source>Per decision:</source>
        <translation>Per decisione:</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDeck</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Immagini (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select Card Back</source>
        <translation>Scegli il dorso</translation>
    </message>
    <message>
        <source>Card Back Color</source>
        <translation>Colore del dorso</translation>
    </message>
    <message>
        <source>Card Back Picture</source>
        <translation>Immagine del dorso</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Scegli il mazzo</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Mazzo uno</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Mazzo due</translation>
    </message>
    <message>
        <source>Cardback Type</source>
        <translation>Tipo di dorso</translation>
    </message>
    <message>
        <source>&amp;Solid Color</source>
        <translation>Colore &amp;pieno</translation>
    </message>
    <message>
        <source>S&amp;tandard Pattern</source>
        <translation>Motivo s&amp;tandard</translation>
    </message>
    <message>
        <source>C&amp;ustom Pattern</source>
        <translation>Motivo pe&amp;rsonale</translation>
    </message>
    <message>
        <source>Current Cardback</source>
        <translation>Dorso attuale</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambia...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;ica</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDetails</name>
    <message>
        <source>Cards on the Table</source>
        <translation>Carte sul tavolo</translation>
    </message>
    <message>
        <source>Cards in Hand</source>
        <translation>Carte in mano</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canaste</translation>
    </message>
    <message>
        <source>Red Threes</source>
        <translation>Tre rossi</translation>
    </message>
    <message>
        <source>Finish Bonus</source>
        <translation>Premio di chiusura</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>Detailed Scoring Results</source>
        <translation>Punteggio dettagliato</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>canasta::TfmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>Computer&apos;s score:</source>
        <translation>Punteggio del computer:</translation>
    </message>
    <message>
        <source>%1&apos;s score:</source>
        <translation>Punteggio di %1:</translation>
    </message>
    <message>
        <source>Press OK to continue.</source>
        <translation>Premi OK per continuare.</translation>
    </message>
    <message>
        <source>Do you want to play another game?</source>
        <translation>Vuoi giocare un&apos;altra partita?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Send &amp;Result</source>
        <translation>Invia il &amp;risultato</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>canasta::TfmHighscores</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Canasta Hall of Fame</source>
        <translation>Albo d&apos;oro di Canasta</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzato</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rete</translation>
    </message>
    <message>
        <source>&amp;Type of Highscore</source>
        <translation>&amp;Tipo di record</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>&amp;Mano</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>Part&amp;ita</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all highscores for the %1 level?</source>
        <translation>Vuoi davvero cancellare tutti i record del livello %1?</translation>
    </message>
    <message>
        <source>Ma&amp;ster</source>
        <translation>Mae&amp;stro</translation>
    </message>
</context>
<context>
    <name>canasta::TfmLadder</name>
    <message>
        <source>Canasta Ladder Options</source>
        <translation>Opzioni graduatoria Canasta</translation>
    </message>
    <message>
        <source>&amp;Report network matches to the Canasta ladder</source>
        <translation>&amp;Segnala le partite in rete alla graduatoria di Canasta</translation>
    </message>
    <message>
        <source>Ask after</source>
        <translation>Chiedi dopo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>partite</translation>
    </message>
</context>
<context>
    <name>canasta::TfmMatchHistory</name>
    <message>
        <source>Match History</source>
        <translation>Storico partite</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Match end: player - opponent: final scores, winner (newest first)</source>
        <translation>Fine partita: giocatore - avversario: punteggi finali, vincitore (la più recente prima)</translation>
    </message>
    <message>
        <source>No matches played yet.</source>
        <translation>Nessuna partita giocata finora.</translation>
    </message>
    <message>
        <source>%1: %2 - %3: %4 - %5, winner: %6</source>
        <translation>%1: %2 - %3: %4 - %5, vincitore: %6</translation>
    </message>
    <message>
        <source> [from the partner&apos;s saved game]</source>
        <translation> [da una partita salvata dell&apos;avversario]</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Rivedi una &amp;mano...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmPattern</name>
    <message>
        <source>Select Card Back Pattern</source>
        <translation>Scegli il motivo del dorso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>canasta::TfmReplayChoice</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>%1: %2 - %3 (%4), hands: %5</source>
        <translation>%1: %2 - %3 (%4), mani: %5</translation>
    </message>
    <message>
        <source>, %1 - %2</source>
        <translation>, %1 - %2</translation>
    </message>
    <message>
        <source> (not finished)</source>
        <translation> (non finita)</translation>
    </message>
    <message>
        <source>Hand %1: not scored (%2 - %3 before it)</source>
        <translation>Mano %1: non conteggiata (%2 - %3 prima)</translation>
    </message>
    <message>
        <source>Hand %1: %2 - %3 (totals %4 - %5)</source>
        <translation>Mano %1: %2 - %3 (totali %4 - %5)</translation>
    </message>
    <message>
        <source>Replay a Hand</source>
        <translation>Rivedi una mano</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rivedi</translation>
    </message>
    <message>
        <source>Record %1: cannot be read</source>
        <translation>Registrazione %1: illeggibile</translation>
    </message>
    <message>
        <source>&amp;Match:</source>
        <translation>&amp;Partita:</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Mano:</translation>
    </message>
    <message>
        <source>This record is damaged: %1</source>
        <translation>Questa registrazione è danneggiata: %1</translation>
    </message>
    <message>
        <source>No match has been recorded yet.</source>
        <translation>Non è ancora stata registrata nessuna partita.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRuleDifferences</name>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Your Setting</source>
        <translation>La tua impostazione</translation>
    </message>
    <message>
        <source>Opponent&apos;s Setting</source>
        <translation>Impostazione dell&apos;avversario</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Use Opponent&apos;s Rules</source>
        <translation>Usa le regole dell&apos;avversario</translation>
    </message>
    <message>
        <source>Rule Differences</source>
        <translation>Differenze di regole</translation>
    </message>
    <message>
        <source>The following differences in rules exists between you and your opponent. Resolve these before starting to play by changing them in the Options | Rules dialog.</source>
        <translation>Tra te e il tuo avversario ci sono le seguenti differenze di regole. Risolvile prima di giocare in Opzioni | Regole.</translation>
    </message>
    <message>
        <source>If you agree to use your opponent&apos;s rules, press Use Opponent&apos;s Rules.</source>
        <translation>Se accetti le regole dell&apos;avversario, premi «Usa le regole dell&apos;avversario».</translation>
    </message>
    <message>
        <source>If your opponent agrees to use your rules, (s)he should press Use Opponent&apos;s Rules.</source>
        <translation>Se l&apos;avversario accetta le tue regole, deve premere «Usa le regole dell&apos;avversario».</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRules</name>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>&amp;Canasta(s) required for positive score</source>
        <translation>&amp;Canasta richiesta per punteggio positivo</translation>
    </message>
    <message>
        <source>&amp;Number of Canastas needed to go out</source>
        <translation>&amp;Numero di canaste per chiudere</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Una</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Due</translation>
    </message>
    <message>
        <source>Number of &amp;Cards drawn each turn</source>
        <translation>Numero di &amp;carte pescate per turno</translation>
    </message>
    <message>
        <source>On&amp;e</source>
        <translation>U&amp;na</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>D&amp;ue</translation>
    </message>
    <message>
        <source>&amp;Add top card to Canasta</source>
        <translation>&amp;Aggiungi la carta in cima a una canasta</translation>
    </message>
    <message>
        <source>&amp;Top card counts for initial meld</source>
        <translation>La carta in cima conta per la prima ca&amp;lata</translation>
    </message>
    <message>
        <source>&amp;Initially frozen</source>
        <translation>Congelato all&apos;&amp;inizio</translation>
    </message>
    <message>
        <source>&amp;Natural pair required</source>
        <translation>Coppia &amp;naturale richiesta</translation>
    </message>
    <message>
        <source>&amp;Draw extra card</source>
        <translation>&amp;Pesca una carta in più</translation>
    </message>
    <message>
        <source>&amp;Freeze discard pile</source>
        <translation>Con&amp;gela il pozzo</translation>
    </message>
    <message>
        <source>Canasta &amp;bonus counts for initial meld</source>
        <translation>Il &amp;premio canasta conta per la prima calata</translation>
    </message>
    <message>
        <source>&amp;Separately frozen for each player</source>
        <translation>Congelato &amp;separatamente per ogni giocatore</translation>
    </message>
    <message>
        <source>Wildcard Canasta is allowed</source>
        <translation>La canasta di matte è ammessa</translation>
    </message>
    <message>
        <source>Also when adding to existing meld</source>
        <translation>Anche aggiungendo a una calata esistente</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canaste</translation>
    </message>
    <message>
        <source>Initial Meld</source>
        <translation>Prima calata</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Calare</translation>
    </message>
    <message>
        <source>Frozen Discard Pile</source>
        <translation>Pozzo congelato</translation>
    </message>
    <message>
        <source>Taking the Discard Pile</source>
        <translation>Prendere il pozzo</translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation>Pozzo</translation>
    </message>
    <message>
        <source>Red Three</source>
        <translation>Tre rosso</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Pescare</translation>
    </message>
    <message>
        <source>Hoyle Rules</source>
        <translation>Regole di Hoyle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>At least one Canasta required for positive score</source>
        <translation>Serve almeno una canasta per un punteggio positivo</translation>
    </message>
    <message>
        <source>At least two Canastas required for positive score</source>
        <translation>Servono almeno due canaste per un punteggio positivo</translation>
    </message>
    <message>
        <source>The rules cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Le regole non si possono cambiare ora perché è in corso una partita. Premi OK e poi F2 per iniziare una nuova partita. La partita in corso verrà abbandonata.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmScoring</name>
    <message>
        <source>Your Score:</source>
        <translation>Il tuo punteggio:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Differenza:</translation>
    </message>
    <message>
        <source>Scoring Results</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Hand Finished</source>
        <translation>Mano finita</translation>
    </message>
    <message>
        <source>%1&apos;s Score:</source>
        <translation>Punteggio di %1:</translation>
    </message>
    <message>
        <source>Computer&apos;s Score:</source>
        <translation>Punteggio del computer:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Details &gt;&gt;</source>
        <translation>&amp;Dettagli &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSelectPlayer</name>
    <message>
        <source>Select Player</source>
        <translation>Scegli il giocatore</translation>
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
        <translation>Suono di Canasta</translation>
    </message>
    <message>
        <source>&amp;Sound Enabled</source>
        <translation>&amp;Suono attivo</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Riprod&amp;uci</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Eventi:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Sound &amp;volume:</source>
        <translation>&amp;Volume suono:</translation>
    </message>
    <message>
        <source>&amp;Music Enabled</source>
        <translation>&amp;Musica attiva</translation>
    </message>
    <message>
        <source>&amp;Jukebox Folder</source>
        <translation>Cartella &amp;jukebox</translation>
    </message>
    <message>
        <source>&amp;Single Music File</source>
        <translation>&amp;Un solo file musicale</translation>
    </message>
    <message>
        <source>Music v&amp;olume:</source>
        <translation>V&amp;olume musica:</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Scegli un file audio</translation>
    </message>
    <message>
        <source>Sound Files (*.wav);;All Files (*)</source>
        <translation>File audio (*.wav);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select Music File</source>
        <translation>Scegli un file musicale</translation>
    </message>
    <message>
        <source>Music Files (*.mid);;All Files (*)</source>
        <translation>File musicali (*.mid);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Jukebox Folder</source>
        <translation>Cartella jukebox</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Help (1st)</source>
        <translation>Aiuto (1°)</translation>
    </message>
    <message>
        <source>Help (2nd)</source>
        <translation>Aiuto (2°)</translation>
    </message>
    <message>
        <source>Help (3rd)</source>
        <translation>Aiuto (3°)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Lose Hand</source>
        <translation>Mano persa</translation>
    </message>
    <message>
        <source>Lose Match</source>
        <translation>Partita persa</translation>
    </message>
    <message>
        <source>Mixed Canasta</source>
        <translation>Canasta sporca</translation>
    </message>
    <message>
        <source>Natural Canasta</source>
        <translation>Canasta pulita</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Take Huge Pile</source>
        <translation>Prendere un pozzo enorme</translation>
    </message>
    <message>
        <source>Win Match</source>
        <translation>Partita vinta</translation>
    </message>
    <message>
        <source>Win Hand</source>
        <translation>Mano vinta</translation>
    </message>
    <message>
        <source>End Turn (network games)</source>
        <translation>Fine turno (partite in rete)</translation>
    </message>
</context>
<context>
    <name>canasta::TfmWinRatio</name>
    <message>
        <source>Do you want to reset the win ratio statistics for player %1?</source>
        <translation>Vuoi azzerare le statistiche di vittorie di %1?</translation>
    </message>
    <message>
        <source>Win Ratio</source>
        <translation>Vittorie e sconfitte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Vittorie:</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>Sconfitte:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Rapporto:</translation>
    </message>
    <message>
        <source>There are no players defined to show statistics for. To create players, select Options|Customize...|Players and press &apos;New...&apos;</source>
        <translation>Non ci sono giocatori di cui mostrare le statistiche. Per creare giocatori scegli Opzioni|Personalizza...|Giocatori e premi «Nuovo...»</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmConnect</name>
    <message>
        <source>Connect to Opponent</source>
        <translation>Collegati all&apos;avversario</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Be the</source>
        <translation>Essere il</translation>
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
        <translation>I tuoi numeri IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>IP number of your opponent</source>
        <translation>Numero IP dell&apos;avversario</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>One player chooses Server and waits; the other chooses Client, types the server&apos;s IP number or host name and connects.</source>
        <translation>Un giocatore sceglie Server e attende; l&apos;altro sceglie Client, digita il numero IP o il nome del server e si collega.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Canasta did not detect an IP address. Please connect to the network first</source>
        <translation>Canasta non ha rilevato alcun indirizzo IP. Collegati prima alla rete</translation>
    </message>
    <message>
        <source>The IP Number of your opponent may only contain letters, digits and dots.</source>
        <translation>Il numero IP dell&apos;avversario può contenere solo lettere, cifre e punti.</translation>
    </message>
    <message>
        <source>Canasta could not resolve the opponent name.</source>
        <translation>Canasta non è riuscito a risolvere il nome dell&apos;avversario.</translation>
    </message>
    <message>
        <source>Type the IP number or the host name of your opponent.</source>
        <translation>Digita il numero IP o il nome host dell&apos;avversario.</translation>
    </message>
    <message>
        <source>%1 is not an IP number. An IP number is four numbers from 0 to 255 parted by dots, such as 192.168.0.2.</source>
        <translation>%1 non è un numero IP. Un numero IP è formato da quattro numeri da 0 a 255 separati da punti, come 192.168.0.2.</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmTryConnect</name>
    <message>
        <source>Network Canasta</source>
        <translation>Canasta in rete</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Keep Trying</source>
        <translation>&amp;Continua a provare</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Interrompi</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Engine</name>
    <message>
        <source>Meld error: Wildcard not found.</source>
        <translation>Erreur de pose : joker introuvable.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>C&apos;est au tour de %1</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn</source>
        <translation>C&apos;est au tour de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to start a new game?</source>
        <translation>Une partie en réseau est en cours. Voulez-vous vraiment commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>you need %1 Canasta to go out</source>
        <translation>il vous faut %1 canasta pour sortir</translation>
    </message>
    <message>
        <source>you need %1 Canastas to go out</source>
        <translation>il vous faut %1 canastas pour sortir</translation>
    </message>
    <message>
        <source>every column on the table must contain at least three cards</source>
        <translation>chaque colonne sur la table doit compter au moins trois cartes</translation>
    </message>
    <message>
        <source>your first meld must be at least %1 points (currently %2 points)</source>
        <translation>votre première pose doit valoir au moins %1 points (actuellement %2 points)</translation>
    </message>
    <message>
        <source>there are too many wildcards within one column</source>
        <translation>il y a trop de jokers dans une colonne</translation>
    </message>
    <message>
        <source>the Black Threes have not been melded correctly</source>
        <translation>les trois noirs n&apos;ont pas été posés correctement</translation>
    </message>
    <message>
        <source>wildcards must be melded as a canasta</source>
        <translation>les jokers doivent être posés en canasta</translation>
    </message>
    <message>
        <source>you have not melded the top card correctly</source>
        <translation>vous n&apos;avez pas posé correctement la carte du dessus</translation>
    </message>
    <message>
        <source>Discarding is not possible now: </source>
        <translation>Impossible de défausser maintenant : </translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canasta to go out</source>
        <translation>Impossible de défausser maintenant : il vous faut %1 canasta pour sortir</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canastas to go out</source>
        <translation>Impossible de défausser maintenant : il vous faut %1 canastas pour sortir</translation>
    </message>
    <message>
        <source>Discarding is not possible now: every column on the table must contain at least three cards</source>
        <translation>Impossible de défausser maintenant : chaque colonne sur la table doit compter au moins trois cartes</translation>
    </message>
    <message>
        <source>Discarding is not possible now: your first meld must be at least %1 points (currently %2 points)</source>
        <translation>Impossible de défausser maintenant : votre première pose doit valoir au moins %1 points (actuellement %2 points)</translation>
    </message>
    <message>
        <source>Discarding is not possible now: there are too many wildcards within one column</source>
        <translation>Impossible de défausser maintenant : il y a trop de jokers dans une colonne</translation>
    </message>
    <message>
        <source>Discarding is not possible now: the Black Threes have not been melded correctly</source>
        <translation>Impossible de défausser maintenant : les trois noirs n&apos;ont pas été posés correctement</translation>
    </message>
    <message>
        <source>Discarding is not possible now: wildcards must be melded as a canasta</source>
        <translation>Impossible de défausser maintenant : les jokers doivent être posés en canasta</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you have not melded the top card correctly</source>
        <translation>Impossible de défausser maintenant : vous n&apos;avez pas posé correctement la carte du dessus</translation>
    </message>
    <message>
        <source>You cannot meld before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Vous ne pouvez pas poser avant de piocher ; piochez d&apos;abord en cliquant sur la pioche ou la défausse</translation>
    </message>
    <message>
        <source>You cannot discard before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Vous ne pouvez pas défausser avant de piocher ; piochez d&apos;abord en cliquant sur la pioche ou la défausse</translation>
    </message>
    <message>
        <source>You have already drawn</source>
        <translation>Vous avez déjà pioché</translation>
    </message>
    <message>
        <source>Taking the discard pile is not possible now because you cannot meld the top card</source>
        <translation>Impossible de prendre la défausse maintenant, car vous ne pouvez pas poser la carte du dessus</translation>
    </message>
    <message>
        <source>Black Threes can only be melded as the last cards when going out</source>
        <translation>Les trois noirs ne se posent qu&apos;en dernières cartes, pour sortir</translation>
    </message>
    <message>
        <source>You need at least seven wildcards to create a wildcard Canasta</source>
        <translation>Il faut au moins sept jokers pour une canasta de jokers</translation>
    </message>
    <message>
        <source>Wildcard Canastas are not allowed with the current rules</source>
        <translation>Les canastas de jokers ne sont pas permises avec les règles actuelles</translation>
    </message>
    <message>
        <source>You cannot take a pile with one card if you only have one card in hand</source>
        <translation>Vous ne pouvez pas prendre une défausse d&apos;une carte si vous n&apos;avez qu&apos;une carte en main</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed the computer.</source>
        <translation>Félicitations, %1 ! Vous avez écrasé l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed %2.</source>
        <translation>Félicitations, %1 ! Vous avez écrasé %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated the computer.</source>
        <translation>Félicitations, %1 ! Vous avez vaincu l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated %2.</source>
        <translation>Félicitations, %1 ! Vous avez vaincu %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat the computer.</source>
        <translation>Félicitations, %1 ! Vous avez battu l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat %2.</source>
        <translation>Félicitations, %1 ! Vous avez battu %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won.</source>
        <translation>Félicitations, %1 ! Vous avez gagné.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won, but it was pretty close!</source>
        <translation>Félicitations, %1 ! Vous avez gagné, mais de peu !</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Match nul !</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost but it was pretty close.</source>
        <translation>Dommage, %1, vous avez perdu, mais de peu.</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost.</source>
        <translation>Dommage, %1, vous avez perdu.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer beat you.</source>
        <translation>Dommage, %1, l&apos;ordinateur vous a battu.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 beat you.</source>
        <translation>Dommage, %1, %2 vous a battu.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer defeated you.</source>
        <translation>Dommage, %1, l&apos;ordinateur vous a vaincu.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 defeated you.</source>
        <translation>Dommage, %1, %2 vous a vaincu.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer crushed you.</source>
        <translation>Dommage, %1, l&apos;ordinateur vous a écrasé.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 crushed you.</source>
        <translation>Dommage, %1, %2 vous a écrasé.</translation>
    </message>
    <message>
        <source>Internal Failure removing card from computer&apos;s hand</source>
        <translation>Erreur interne en retirant une carte de la main de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 passes the discard.</source>
        <translation>%1 passe la défausse.</translation>
    </message>
    <message>
        <source>The computer passes the discard.</source>
        <translation>L&apos;ordinateur passe la défausse.</translation>
    </message>
    <message>
        <source>Draw a card by clicking on the stock or the discard pile</source>
        <translation>Piochez une carte en cliquant sur la pioche ou la défausse</translation>
    </message>
    <message>
        <source>Meld a card by clicking it, discard a card by right-clicking it</source>
        <translation>Cliquez une carte pour la poser, clic droit pour la défausser</translation>
    </message>
    <message>
        <source>Meld by clicking a card, discard by right-clicking it twice</source>
        <translation>Cliquez une carte pour la poser, deux clics droits pour la défausser</translation>
    </message>
    <message>
        <source>Meld by clicking left, undo taking discard pile by clicking it</source>
        <translation>Clic gauche pour poser, clic sur la défausse pour annuler sa prise</translation>
    </message>
    <message>
        <source>Draw a second card from the stock</source>
        <translation>Piochez une deuxième carte</translation>
    </message>
    <message>
        <source>Select a card to meld by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Choisissez la carte à poser en tapant 2 à 9, 0 (pour 10), J, Q, K, A ou W pour un joker</translation>
    </message>
    <message>
        <source>Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Choisissez la carte à défausser en tapant 2 à 9, 0 (pour 10), J, Q, K, A ou W pour un joker</translation>
    </message>
    <message>
        <source>Select a card to add a wildcard to by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K or A</source>
        <translation>Choisissez la carte à compléter d&apos;un joker en tapant 2 à 9, 0 (pour 10), J, Q, K ou A</translation>
    </message>
    <message>
        <source>It&apos;s the turn of your opponent now</source>
        <translation>C&apos;est maintenant au tour de votre adversaire</translation>
    </message>
    <message>
        <source>Please wait for the next hand to be dealt</source>
        <translation>Attendez la distribution de la donne suivante</translation>
    </message>
    <message>
        <source>Stock exhausted; take discard pile or end hand</source>
        <translation>Pioche épuisée ; prenez la défausse ou terminez la donne</translation>
    </message>
    <message>
        <source>|Adjust the rules of Canasta to your local variant</source>
        <translation>|Adapter les règles de la canasta à votre variante</translation>
    </message>
    <message>
        <source> Changing the rules is only possible when starting a new game</source>
        <translation> Les règles ne se changent qu&apos;au début d&apos;une nouvelle partie</translation>
    </message>
    <message>
        <source>It&apos;s your turn to draw first.</source>
        <translation>Vous piochez le premier.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to draw first.</source>
        <translation>%1 pioche le premier.</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn to draw first.</source>
        <translation>L&apos;ordinateur pioche le premier.</translation>
    </message>
    <message>
        <source>You cannot end this hand now, because you must 
<byte value="xd"/>meld the top card of the pile. (You are &apos;forced&apos;).</source>
        <translation>Vous ne pouvez pas terminer la donne maintenant, car vous devez
poser la carte du dessus de la défausse. (Vous êtes « forcé ».)</translation>
    </message>
    <message>
        <source>You only have one card left, and not enough Canastas to go out.<byte value="xd"/> You have to pass the discard.</source>
        <translation>Il ne vous reste qu&apos;une carte et pas assez de canastas pour sortir.
Vous devez passer la défausse.</translation>
    </message>
    <message>
        <source>An error occurred while undoing taking the discard pile. A new hand will be dealt.</source>
        <translation>Une erreur s&apos;est produite en annulant la prise de la défausse. Une nouvelle donne va être distribuée.</translation>
    </message>
    <message>
        <source>IP number, /invite or /join parameter missing</source>
        <translation>Numéro IP ou paramètre /invite ou /join manquant</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>En attente de connexion...</translation>
    </message>
    <message>
        <source>Connection established with %1</source>
        <translation>Connexion établie avec %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>You have version %1 and your opponent has another version. Please use the same version.</source>
        <translation>Vous avez la version %1 et votre adversaire une autre. Utilisez la même version.</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>Email address to report this match to:</source>
        <translation>Adresse e-mail à laquelle signaler cette partie :</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>Le site web n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>Le site web a refusé la connexion.</translation>
    </message>
    <message>
        <source>The web site has no version file (HTTP 404).</source>
        <translation>Le site web n&apos;a pas de fichier de version (HTTP 404).</translation>
    </message>
    <message>
        <source>The web site&apos;s answer is not a version number.</source>
        <translation>La réponse du site web n&apos;est pas un numéro de version.</translation>
    </message>
    <message>
        <source>The web site could not be asked.</source>
        <translation>Impossible d&apos;interroger le site web.</translation>
    </message>
    <message>
        <source>The web site could not be asked: %1.</source>
        <translation>Impossible d&apos;interroger le site web : %1.</translation>
    </message>
    <message>
        <source>You currently have version %1</source>
        <translation>Vous avez la version %1</translation>
    </message>
    <message>
        <source>The latest version is %1</source>
        <translation>La dernière version est la %1</translation>
    </message>
    <message>
        <source>There is a later version available.</source>
        <translation>Une version plus récente est disponible.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Votre version est à jour.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Please do not use commas in the name.</source>
        <translation>N&apos;utilisez pas de virgule dans le nom.</translation>
    </message>
    <message>
        <source>Hand Score in Highscore List</source>
        <translation>Score de donne dans le palmarès</translation>
    </message>
    <message>
        <source>Match Score in Highscore List</source>
        <translation>Score de partie dans le palmarès</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom :</translation>
    </message>
    <message>
        <source>A game cannot be saved while taking the discard pile</source>
        <translation>Impossible d&apos;enregistrer pendant la prise de la défausse</translation>
    </message>
    <message>
        <source>This game cannot be saved now because your meld is incorrect</source>
        <translation>La partie ne peut pas être enregistrée maintenant, car votre pose est incorrecte</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to load a game?</source>
        <translation>Une partie en réseau est en cours. Voulez-vous vraiment charger une partie ?</translation>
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
        <translation>Utilisation : %1 [FICHIER.can | /setup | /ip:ADRESSE /invite | /ip:ADRESSE /join]
Canasta à deux contre l&apos;ordinateur, ou contre un ami par le réseau.

  FICHIER.can          ouvrir cette partie enregistrée
  /setup               commencer une nouvelle partie au lieu de celle de la dernière session
  /ip:ADRESSE /invite  attendre que le partenaire se connecte (comme serveur)
  /ip:ADRESSE /join    se connecter au partenaire à ADRESSE (comme client)
  -h, --help           afficher cette aide et quitter
  --version            afficher la version et quitter
  --check-data         dire si les fichiers installés sont trouvés, et quitter

Sans paramètre, la partie de la dernière session continue si l&apos;enregistrement automatique est activé.
</translation>
    </message>
    <message>
        <source>canasta: unknown option &apos;%1&apos;
%2</source>
        <translation>canasta : option inconnue « %1 »
%2</translation>
    </message>
    <message>
        <source>%1

(and %2 more)</source>
        <translation>%1

(et %2 de plus)</translation>
    </message>
    <message>
        <source>more than 64 KiB arrived without the end of a message</source>
        <translation>plus de 64 Kio sont arrivés sans la fin d&apos;un message</translation>
    </message>
    <message>
        <source>the deal is damaged</source>
        <translation>la donne est endommagée</translation>
    </message>
    <message>
        <source>a card code is outside 1..53</source>
        <translation>un code de carte est hors de 1..53</translation>
    </message>
    <message>
        <source>a meld column is outside 0..13</source>
        <translation>une colonne de pose est hors de 0..13</translation>
    </message>
    <message>
        <source>a number is missing or damaged</source>
        <translation>un nombre manque ou est endommagé</translation>
    </message>
    <message>
        <source>the rules are damaged</source>
        <translation>les règles sont endommagées</translation>
    </message>
    <message>
        <source>the loaded game is damaged</source>
        <translation>la partie chargée est endommagée</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused: %1.</source>
        <translation>Un message endommagé de votre adversaire a été refusé : %1.</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused (%1): %2.</source>
        <translation>Un message endommagé de votre adversaire a été refusé (%1) : %2.</translation>
    </message>
    <message>
        <source>broken stream</source>
        <translation>flux interrompu</translation>
    </message>
    <message>
        <source>Unknown token: %1</source>
        <translation>Jeton inconnu : %1</translation>
    </message>
    <message>
        <source>A message from your opponent came out of turn and was ignored (%1).</source>
        <translation>Un message de votre adversaire est arrivé hors de son tour et a été ignoré (%1).</translation>
    </message>
    <message>
        <source>The game has been saved as %1</source>
        <translation>La partie a été enregistrée sous %1</translation>
    </message>
    <message>
        <source>The game could not be saved (%1).</source>
        <translation>La partie n&apos;a pas pu être enregistrée (%1).</translation>
    </message>
    <message>
        <source>your meld is incorrect: %1</source>
        <translation>votre pose est incorrecte : %1</translation>
    </message>
    <message>
        <source>The connection has been lost (%1).</source>
        <translation>La connexion a été perdue (%1).</translation>
    </message>
    <message>
        <source>Connection to %1 lost. The network game has ended.</source>
        <translation>La connexion avec %1 a été perdue. La partie en réseau est terminée.</translation>
    </message>
    <message>
        <source>Canasta cannot write in the folder %1 (%2). A game in progress will not be saved at exit, and changed settings will not be kept.</source>
        <translation>Canasta ne peut pas écrire dans le dossier %1 (%2). Une partie en cours ne sera pas enregistrée à la sortie et les réglages modifiés ne seront pas conservés.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>Le fichier %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 : this file is not a Canasta saved game</source>
        <translation>%1 : ce fichier n&apos;est pas une partie de Canasta enregistrée</translation>
    </message>
    <message>
        <source>Version error. The file %1 cannot be read by Canasta.</source>
        <translation>Erreur de version. Canasta ne peut pas lire le fichier %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged and cannot be read by Canasta (%2).</source>
        <translation>Le fichier %1 est endommagé et Canasta ne peut pas le lire (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>The settings file %1 is far too large to be a Canasta settings file (%2 bytes).</source>
        <translation>Le fichier de réglages %1 est bien trop grand pour être un fichier de réglages de Canasta (%2 octets).</translation>
    </message>
    <message>
        <source>It could not be set aside (%1) and is not read; the default settings are used.</source>
        <translation>Il n&apos;a pas pu être mis de côté (%1) et n&apos;est pas lu ; les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>It was set aside as %1; the default settings are used.</source>
        <translation>Il a été mis de côté sous le nom %1 ; les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>Canasta Required for Positive Score</source>
        <translation>Canasta requise pour un score positif</translation>
    </message>
    <message>
        <source>Number of Canastas required to go out</source>
        <translation>Nombre de canastas requises pour sortir</translation>
    </message>
    <message>
        <source>Number of Cards drawn each turn</source>
        <translation>Nombre de cartes piochées à chaque tour</translation>
    </message>
    <message>
        <source>Add top card to Canasta</source>
        <translation>Ajouter la carte du dessus à une canasta</translation>
    </message>
    <message>
        <source>Top card counts for initial meld</source>
        <translation>La carte du dessus compte pour la première pose</translation>
    </message>
    <message>
        <source>Discard Pile initially frozen</source>
        <translation>Défausse gelée au départ</translation>
    </message>
    <message>
        <source>Natural pair required for taking pile</source>
        <translation>Paire naturelle requise pour prendre la défausse</translation>
    </message>
    <message>
        <source>Draw extra card for Red Three</source>
        <translation>Piocher une carte de plus pour un trois rouge</translation>
    </message>
    <message>
        <source>Discarding Red Three freezes pile</source>
        <translation>Défausser un trois rouge gèle la défausse</translation>
    </message>
    <message>
        <source>Canasta Bonus counts for initial meld</source>
        <translation>La prime de canasta compte pour la première pose</translation>
    </message>
    <message>
        <source>Initial Freeze separate for both players</source>
        <translation>Gel initial séparé pour chaque joueur</translation>
    </message>
    <message>
        <source>Wildcard Canasta allowed</source>
        <translation>Canasta de jokers permise</translation>
    </message>
    <message>
        <source>Don&apos;t add top card to existing meld</source>
        <translation>Ne pas ajouter la carte du dessus à une pose existante</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Une</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>it is not their turn</source>
        <translation>ce n&apos;est pas au tour de l&apos;adversaire</translation>
    </message>
    <message>
        <source>they have drawn already</source>
        <translation>l&apos;adversaire a déjà pioché</translation>
    </message>
    <message>
        <source>they have not drawn yet</source>
        <translation>l&apos;adversaire n&apos;a pas encore pioché</translation>
    </message>
    <message>
        <source>the stock is empty</source>
        <translation>la pioche est vide</translation>
    </message>
    <message>
        <source>they may not take the discard pile</source>
        <translation>l&apos;adversaire ne peut pas prendre la défausse</translation>
    </message>
    <message>
        <source>they are not taking the discard pile</source>
        <translation>l&apos;adversaire n&apos;est pas en train de prendre la défausse</translation>
    </message>
    <message>
        <source>the top card of the pile is not melded as the rules require</source>
        <translation>la carte du dessus de la défausse n&apos;est pas posée comme l&apos;exigent les règles</translation>
    </message>
    <message>
        <source>they do not hold that card</source>
        <translation>l&apos;adversaire n&apos;a pas cette carte</translation>
    </message>
    <message>
        <source>only natural cards are melded that way</source>
        <translation>seules les cartes naturelles se posent ainsi</translation>
    </message>
    <message>
        <source>that card is no wildcard</source>
        <translation>cette carte n&apos;est pas un joker</translation>
    </message>
    <message>
        <source>that column takes no wildcards</source>
        <translation>cette colonne n&apos;accepte pas de jokers</translation>
    </message>
    <message>
        <source>they are not forced to pass</source>
        <translation>l&apos;adversaire n&apos;est pas obligé de passer</translation>
    </message>
    <message>
        <source>the stock is not exhausted</source>
        <translation>la pioche n&apos;est pas épuisée</translation>
    </message>
    <message>
        <source>they must take the top card of the discard pile</source>
        <translation>l&apos;adversaire doit prendre la carte du dessus de la défausse</translation>
    </message>
    <message>
        <source>red threes may not be discarded with the current rules</source>
        <translation>les règles actuelles interdisent de défausser les trois rouges</translation>
    </message>
    <message>
        <source>a hand is running</source>
        <translation>une donne est en cours</translation>
    </message>
    <message>
        <source>a turn is under way</source>
        <translation>un tour est en cours</translation>
    </message>
    <message>
        <source>that card was not melded in this turn</source>
        <translation>cette carte n&apos;a pas été posée pendant ce tour</translation>
    </message>
    <message>
        <source>A message from your opponent breaks the rules and was ignored (%1: %2).</source>
        <translation>Un message de votre adversaire enfreint les règles et a été ignoré (%1 : %2).</translation>
    </message>
    <message>
        <source>%1 wants to resume a saved game: the score is %2 for you and %3 for %1; cards in hand: %4 for you, %5 for %1. Do you want to resume it?</source>
        <translation>%1 veut reprendre une partie enregistrée : le score est de %2 pour vous et %3 pour %1 ; cartes en main : %4 pour vous, %5 pour %1. Voulez-vous la reprendre ?</translation>
    </message>
    <message>
        <source>The saved game of %1 was not resumed.</source>
        <translation>La partie enregistrée de %1 n&apos;a pas été reprise.</translation>
    </message>
    <message>
        <source>Taking the discard pile back cost you %1 points; draw a card from the stock or the pile</source>
        <translation>Annuler la prise de la défausse vous a coûté %1 points ; piochez une carte dans la pioche ou la défausse</translation>
    </message>
    <message>
        <source>A wildcard from your hand was added: a meld needs at least three cards</source>
        <translation>Un joker de votre main a été ajouté : une pose demande au moins trois cartes</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn: it is thinking...</source>
        <translation>C&apos;est au tour de l&apos;ordinateur : il réfléchit...</translation>
    </message>
    <message>
        <source>%1 (partner)</source>
        <translation>%1 (adversaire)</translation>
    </message>
    <message>
        <source>Your melds of this turn were incorrect (%1), so the game has been saved as it stood before them, as %2</source>
        <translation>Votre pose de ce tour était incorrecte (%1) : la partie a été enregistrée telle qu&apos;elle était avant elle, sous %2</translation>
    </message>
    <message>
        <source>The connection has been lost (%1). Waiting for your opponent again.</source>
        <translation>La connexion a été perdue (%1). En attente de l&apos;adversaire à nouveau.</translation>
    </message>
    <message>
        <source>There is no complete game to save, so nothing was saved (%1).</source>
        <translation>Il n&apos;y a pas de partie complète à enregistrer : rien n&apos;a été enregistré (%1).</translation>
    </message>
    <message>
        <source>only the player at this table moves that way</source>
        <translation>seul le joueur à cette table joue de cette façon</translation>
    </message>
    <message>
        <source>no card would be melded</source>
        <translation>aucune carte ne serait posée</translation>
    </message>
    <message>
        <source>the last card must stay for the discard</source>
        <translation>la dernière carte doit rester pour la défausse</translation>
    </message>
    <message>
        <source>nothing was melded in this turn</source>
        <translation>rien n&apos;a été posé pendant ce tour</translation>
    </message>
    <message>
        <source>Taking the discard pile</source>
        <translation>Prendre la défausse</translation>
    </message>
    <message>
        <source>Drawing from the stock</source>
        <translation>Piocher</translation>
    </message>
    <message>
        <source>Melding %1</source>
        <translation>Poser %1</translation>
    </message>
    <message>
        <source>Holding back the melds</source>
        <translation>Attendre pour poser</translation>
    </message>
    <message>
        <source>Going out</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Throwing the %1</source>
        <translation>Défausser le %1</translation>
    </message>
    <message>
        <source>the Master would take the discard pile.</source>
        <translation>le Maître prendrait la défausse.</translation>
    </message>
    <message>
        <source>the Master would draw from the stock.</source>
        <translation>le Maître piocherait.</translation>
    </message>
    <message>
        <source>the Master would meld %1.</source>
        <translation>le Maître poserait %1.</translation>
    </message>
    <message>
        <source>the Master would hold back the melds.</source>
        <translation>le Maître attendrait pour poser.</translation>
    </message>
    <message>
        <source>the Master would go out.</source>
        <translation>le Maître sortirait.</translation>
    </message>
    <message>
        <source>the Master would throw the %1.</source>
        <translation>le Maître défausserait le %1.</translation>
    </message>
    <message>
        <source>%1 cost about %2 points (± %3); %4</source>
        <translation>%1 a coûté environ %2 points (± %3) ; %4</translation>
    </message>
    <message>
        <source>the two of %1</source>
        <translation>le deux de %1</translation>
    </message>
    <message>
        <source>the three of %1</source>
        <translation>le trois de %1</translation>
    </message>
    <message>
        <source>the four of %1</source>
        <translation>le quatre de %1</translation>
    </message>
    <message>
        <source>the five of %1</source>
        <translation>le cinq de %1</translation>
    </message>
    <message>
        <source>the six of %1</source>
        <translation>le six de %1</translation>
    </message>
    <message>
        <source>the seven of %1</source>
        <translation>le sept de %1</translation>
    </message>
    <message>
        <source>the eight of %1</source>
        <translation>le huit de %1</translation>
    </message>
    <message>
        <source>the nine of %1</source>
        <translation>le neuf de %1</translation>
    </message>
    <message>
        <source>the ten of %1</source>
        <translation>le dix de %1</translation>
    </message>
    <message>
        <source>the jack of %1</source>
        <translation>le valet de %1</translation>
    </message>
    <message>
        <source>the queen of %1</source>
        <translation>la dame de %1</translation>
    </message>
    <message>
        <source>the king of %1</source>
        <translation>le roi de %1</translation>
    </message>
    <message>
        <source>the ace of %1</source>
        <translation>l&apos;as de %1</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>the jokers</source>
        <translation>les jokers</translation>
    </message>
    <message>
        <source>the twos</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>the threes</source>
        <translation>les trois</translation>
    </message>
    <message>
        <source>the fours</source>
        <translation>les quatre</translation>
    </message>
    <message>
        <source>the fives</source>
        <translation>les cinq</translation>
    </message>
    <message>
        <source>the sixes</source>
        <translation>les six</translation>
    </message>
    <message>
        <source>the sevens</source>
        <translation>les sept</translation>
    </message>
    <message>
        <source>the eights</source>
        <translation>les huit</translation>
    </message>
    <message>
        <source>the nines</source>
        <translation>les neuf</translation>
    </message>
    <message>
        <source>the tens</source>
        <translation>les dix</translation>
    </message>
    <message>
        <source>the jacks</source>
        <translation>les valets</translation>
    </message>
    <message>
        <source>the queens</source>
        <translation>les dames</translation>
    </message>
    <message>
        <source>the kings</source>
        <translation>les rois</translation>
    </message>
    <message>
        <source>the aces</source>
        <translation>les as</translation>
    </message>
    <message>
        <source>all the jokers</source>
        <translation>tous les jokers</translation>
    </message>
    <message>
        <source>all the twos</source>
        <translation>tous les deux</translation>
    </message>
    <message>
        <source>all the threes</source>
        <translation>tous les trois</translation>
    </message>
    <message>
        <source>all the fours</source>
        <translation>tous les quatre</translation>
    </message>
    <message>
        <source>all the fives</source>
        <translation>tous les cinq</translation>
    </message>
    <message>
        <source>all the sixes</source>
        <translation>tous les six</translation>
    </message>
    <message>
        <source>all the sevens</source>
        <translation>tous les sept</translation>
    </message>
    <message>
        <source>all the eights</source>
        <translation>tous les huit</translation>
    </message>
    <message>
        <source>all the nines</source>
        <translation>tous les neuf</translation>
    </message>
    <message>
        <source>all the tens</source>
        <translation>tous les dix</translation>
    </message>
    <message>
        <source>all the jacks</source>
        <translation>tous les valets</translation>
    </message>
    <message>
        <source>all the queens</source>
        <translation>toutes les dames</translation>
    </message>
    <message>
        <source>all the kings</source>
        <translation>tous les rois</translation>
    </message>
    <message>
        <source>all the aces</source>
        <translation>tous les as</translation>
    </message>
    <message>
        <source>up to three jokers</source>
        <translation>jusqu&apos;à trois jokers</translation>
    </message>
    <message>
        <source>up to three twos</source>
        <translation>jusqu&apos;à trois deux</translation>
    </message>
    <message>
        <source>up to three threes</source>
        <translation>jusqu&apos;à trois trois</translation>
    </message>
    <message>
        <source>up to three fours</source>
        <translation>jusqu&apos;à trois quatre</translation>
    </message>
    <message>
        <source>up to three fives</source>
        <translation>jusqu&apos;à trois cinq</translation>
    </message>
    <message>
        <source>up to three sixes</source>
        <translation>jusqu&apos;à trois six</translation>
    </message>
    <message>
        <source>up to three sevens</source>
        <translation>jusqu&apos;à trois sept</translation>
    </message>
    <message>
        <source>up to three eights</source>
        <translation>jusqu&apos;à trois huit</translation>
    </message>
    <message>
        <source>up to three nines</source>
        <translation>jusqu&apos;à trois neuf</translation>
    </message>
    <message>
        <source>up to three tens</source>
        <translation>jusqu&apos;à trois dix</translation>
    </message>
    <message>
        <source>up to three jacks</source>
        <translation>jusqu&apos;à trois valets</translation>
    </message>
    <message>
        <source>up to three queens</source>
        <translation>jusqu&apos;à trois dames</translation>
    </message>
    <message>
        <source>up to three kings</source>
        <translation>jusqu&apos;à trois rois</translation>
    </message>
    <message>
        <source>up to three aces</source>
        <translation>jusqu&apos;à trois as</translation>
    </message>
    <message>
        <source>a joker</source>
        <translation>un joker</translation>
    </message>
    <message>
        <source>a card</source>
        <translation>une carte</translation>
    </message>
    <message>
        <source>the wildcard canasta</source>
        <translation>la canasta de jokers</translation>
    </message>
    <message>
        <source>a column</source>
        <translation>une colonne</translation>
    </message>
    <message>
        <source>%1 draws from the stock</source>
        <translation>%1 tire une carte de la pioche</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, %3 on top)</source>
        <translation>%1 prend la défausse (%2 cartes, %3 dessus)</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, none on top)</source>
        <translation>%1 prend la défausse (%2 cartes, aucune dessus)</translation>
    </message>
    <message>
        <source>%1 takes the rest of the discard pile</source>
        <translation>%1 prend le reste de la défausse</translation>
    </message>
    <message>
        <source>%1 gives the discard pile back</source>
        <translation>%1 rend la défausse</translation>
    </message>
    <message>
        <source>%1 melds %2</source>
        <translation>%1 pose %2</translation>
    </message>
    <message>
        <source>%1 adds %2 to %3</source>
        <translation>%1 ajoute %2 (colonne : %3)</translation>
    </message>
    <message>
        <source>a wildcard</source>
        <translation>un joker</translation>
    </message>
    <message>
        <source>%1 fills %2 to a canasta with wildcards</source>
        <translation>%1 complète %2 en canasta avec des jokers</translation>
    </message>
    <message>
        <source>%1 melds %2 wildcards</source>
        <translation>%1 pose %2 jokers</translation>
    </message>
    <message>
        <source>%1 takes %2 back</source>
        <translation>%1 reprend %2</translation>
    </message>
    <message>
        <source>%1 takes the last meld back</source>
        <translation>%1 reprend la dernière pose</translation>
    </message>
    <message>
        <source>%1 takes this turn&apos;s melds back</source>
        <translation>%1 reprend les poses de ce tour</translation>
    </message>
    <message>
        <source>%1 discards %2</source>
        <translation>%1 défausse %2</translation>
    </message>
    <message>
        <source>%1 discards the red three %2</source>
        <translation>%1 défausse un trois rouge : %2</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 passe</translation>
    </message>
    <message>
        <source>%1 ends the hand on the exhausted stock</source>
        <translation>%1 termine la manche, la pioche épuisée</translation>
    </message>
    <message>
        <source>%1 starts a new match</source>
        <translation>%1 commence une nouvelle partie</translation>
    </message>
    <message>
        <source>%1 loads a saved game</source>
        <translation>%1 charge une partie enregistrée</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 distribue</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>your cards: %1</source>
        <translation>vos cartes : %1</translation>
    </message>
    <message>
        <source>Hint: draw from the stock</source>
        <translation>Indice : piochez</translation>
    </message>
    <message>
        <source>Hint: take the discard pile</source>
        <translation>Indice : prenez la défausse</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with %1</source>
        <translation>Indice : prenez la défausse avec %1</translation>
    </message>
    <message>
        <source>Hint: meld %1</source>
        <translation>Indice : posez %1</translation>
    </message>
    <message>
        <source>Hint: go out: meld %1</source>
        <translation>Indice : sortez : posez %1</translation>
    </message>
    <message>
        <source>Hint: discard %1</source>
        <translation>Indice : défaussez %1</translation>
    </message>
    <message>
        <source>Hint: discard %1 from your melds</source>
        <translation>Indice : défaussez %1 de vos poses</translation>
    </message>
    <message>
        <source>Hint: end the hand</source>
        <translation>Indice : terminez la donne</translation>
    </message>
    <message>
        <source>No hint now: wait for your turn to draw, or finish taking the pile</source>
        <translation>Pas d’indice pour l’instant : attendez votre tour de piocher ou finissez de prendre la défausse</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion...</translation>
    </message>
    <message>
        <source>%1 as a wildcard canasta</source>
        <translation>%1 en canasta de jokers</translation>
    </message>
    <message>
        <source>%1 onto your meld of %2</source>
        <translation>%1 sur votre pose de %2</translation>
    </message>
    <message>
        <source>Hint: nothing in your hand completes the taking: click the discard pile to take it back (it costs %1 points)</source>
        <translation>Indice : rien dans votre main ne termine la prise : cliquez sur la défausse pour l&apos;annuler (cela coûte %1 points)</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with the %1 marked cards</source>
        <translation>Indice : prenez la défausse avec les %1 cartes marquées</translation>
    </message>
    <message>
        <source>Hint: meld the %1 marked cards</source>
        <translation>Indice : posez les %1 cartes marquées</translation>
    </message>
    <message>
        <source>Hint: go out: meld the %1 marked cards</source>
        <translation>Indice : sortez : posez les %1 cartes marquées</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>Canasta could not start a web browser. The address is:</source>
        <translation>Canasta n&apos;a pas pu lancer de navigateur web. L&apos;adresse est :</translation>
    </message>
    <message>
        <source>Canasta could not start a mail program. The mail link is:</source>
        <translation>Canasta n&apos;a pas pu lancer de logiciel de messagerie. Le lien est :</translation>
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
        <translation>&lt;p&gt;Le manuel manque dans cette version.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Canasta Help</source>
        <translation>Aide de Canasta</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>paquet %1</translation>
    </message>
    <message>
        <source>see the copyright file of the package</source>
        <translation>voir le fichier de copyright du paquet</translation>
    </message>
    <message>
        <source>licence: %1</source>
        <translation>licence : %1</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>No known General MIDI soundfont is installed.</source>
        <translation>Aucune banque de sons General MIDI connue n&apos;est installée.</translation>
    </message>
    <message>
        <source>General MIDI soundfont %1</source>
        <translation>Banque de sons General MIDI %1</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>About Canasta</source>
        <translation>À propos de Canasta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Two-handed Canasta against the computer or a partner on the network.</source>
        <translation>Canasta à deux contre l&apos;ordinateur ou un partenaire en réseau.</translation>
    </message>
</context>
<context>
    <name>TAboutCredits</name>
    <message>
        <source>Canasta is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3+). It comes with no warranty.</source>
        <translation>Canasta est un logiciel libre sous licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3+). Il est fourni sans aucune garantie.</translation>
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
        <translation>Jeu un</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Jeu deux</translation>
    </message>
    <message>
        <source>The built-in card back %1 of %2 does not exist.</source>
        <translation>Le dos intégré %1 du %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The card back picture &quot;%1&quot; of %2 cannot be read: %3</source>
        <translation>Impossible de lire l&apos;image de dos « %1 » du %2 : %3</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>aucun fichier choisi</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; is not installed.</source>
        <translation>Le jeu de cartes « %1 » n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire le jeu de cartes « %1 ».</translation>
    </message>
    <message>
        <source>No card deck is installed.</source>
        <translation>Aucun jeu de cartes n&apos;est installé.</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>Start a new game; the current game is aborted</source>
        <translation>Commencer une nouvelle partie ; la partie en cours est abandonnée</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>Load a saved game</source>
        <translation>Charger une partie enregistrée</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Enregistrer la partie en cours</translation>
    </message>
    <message>
        <source>&amp;Undo Meld</source>
        <translation>&amp;Annuler la pose</translation>
    </message>
    <message>
        <source>Take back the last meld of this turn</source>
        <translation>Reprendre la dernière pose de ce tour</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>&amp;Tout annuler</translation>
    </message>
    <message>
        <source>Take back all melds of this turn</source>
        <translation>Reprendre toutes les poses de ce tour</translation>
    </message>
    <message>
        <source>&amp;Hiscores...</source>
        <translation>&amp;Palmarès...</translation>
    </message>
    <message>
        <source>Show the Canasta Hall of Fame</source>
        <translation>Afficher le tableau d&apos;honneur de Canasta</translation>
    </message>
    <message>
        <source>&amp;Win Ratio...</source>
        <translation>&amp;Victoires et défaites...</translation>
    </message>
    <message>
        <source>Show the wins and losses of a player</source>
        <translation>Afficher les victoires et défaites d&apos;un joueur</translation>
    </message>
    <message>
        <source>&amp;Match History...</source>
        <translation>&amp;Historique des parties...</translation>
    </message>
    <message>
        <source>Show the results of the last matches</source>
        <translation>Afficher les résultats des dernières parties</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit Canasta</source>
        <translation>Quitter Canasta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Rules...</source>
        <translation>&amp;Règles...</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personnaliser...</translation>
    </message>
    <message>
        <source>Change the table, the players, the computer level and the controls</source>
        <translation>Changer la table, les joueurs, le niveau de l&apos;ordinateur et les commandes</translation>
    </message>
    <message>
        <source>&amp;Decks...</source>
        <translation>&amp;Jeux de cartes...</translation>
    </message>
    <message>
        <source>Choose the backs of the two decks</source>
        <translation>Choisir les dos des deux jeux</translation>
    </message>
    <message>
        <source>S&amp;ound...</source>
        <translation>&amp;Son...</translation>
    </message>
    <message>
        <source>Choose the sound effects and the music</source>
        <translation>Choisir les effets sonores et la musique</translation>
    </message>
    <message>
        <source>&amp;Ladder...</source>
        <translation>C&amp;lassement...</translation>
    </message>
    <message>
        <source>Settings for reporting network matches</source>
        <translation>Réglages pour signaler les parties en réseau</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Show the table alone on the whole screen</source>
        <translation>Afficher la table seule sur tout l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Réseau</translation>
    </message>
    <message>
        <source>&amp;Connect to Opponent...</source>
        <translation>Se &amp;connecter à l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Play against a partner on another computer</source>
        <translation>Jouer contre un partenaire sur un autre ordinateur</translation>
    </message>
    <message>
        <source>&amp;Rule Differences...</source>
        <translation>Différences de &amp;règles...</translation>
    </message>
    <message>
        <source>Compare your rules with your partner&apos;s</source>
        <translation>Comparer vos règles avec celles du partenaire</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Déco&amp;nnecter</translation>
    </message>
    <message>
        <source>End the network connection</source>
        <translation>Mettre fin à la connexion réseau</translation>
    </message>
    <message>
        <source>&amp;Chat window always on top</source>
        <translation>Fenêtre de discussion toujours de&amp;vant</translation>
    </message>
    <message>
        <source>Keep the chat window above other windows</source>
        <translation>Garder la fenêtre de discussion au-dessus des autres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>How to play Canasta with this program</source>
        <translation>Comment jouer à la canasta avec ce programme</translation>
    </message>
    <message>
        <source>&amp;Canasta Home Page</source>
        <translation>Site &amp;web de Canasta</translation>
    </message>
    <message>
        <source>Visit the Canasta home page</source>
        <translation>Visiter le site web de Canasta</translation>
    </message>
    <message>
        <source>Check &amp;Upgrade...</source>
        <translation>Rechercher une &amp;mise à jour...</translation>
    </message>
    <message>
        <source>Look for a newer version of Canasta</source>
        <translation>Rechercher une version plus récente de Canasta</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Nom et version du programme</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the move the Master would make in your place</source>
        <translation>Montre le coup que jouerait le Maître à votre place</translation>
    </message>
    <message>
        <source>&amp;Online...</source>
        <translation>En &amp;ligne...</translation>
    </message>
    <message>
        <source>Sign in to play friends anywhere over XMPP</source>
        <translation>Se connecter pour jouer avec des amis partout via XMPP</translation>
    </message>
    <message>
        <source>Con&amp;tacts...</source>
        <translation>Con&amp;tacts...</translation>
    </message>
    <message>
        <source>Your online contacts: add one or invite one to a game</source>
        <translation>Vos contacts en ligne : en ajouter un ou en inviter un à une partie</translation>
    </message>
    <message>
        <source>&amp;Lobby...</source>
        <translation>&amp;Salon...</translation>
    </message>
    <message>
        <source>Meet other players online and invite one</source>
        <translation>Rencontrer d&apos;autres joueurs en ligne et en inviter un</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>&amp;Rejouer une manche...</translation>
    </message>
    <message>
        <source>Show a recorded hand again, move by move</source>
        <translation>Montre de nouveau une manche enregistrée, coup par coup</translation>
    </message>
</context>
<context>
    <name>TNetworkPlay</name>
    <message>
        <source>Waiting for opponent to connect...</source>
        <translation>En attente de la connexion de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Trying to (re)connect to %1...</source>
        <translation>Tentative de (re)connexion à %1...</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to quit?</source>
        <translation>Une partie en réseau est en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Resume a saved game</source>
        <translation>Reprendre une partie enregistrée</translation>
    </message>
    <message>
        <source>Nobody answers at %1. Your opponent must first choose Server in Connect to Opponent and press Connect.</source>
        <translation>Personne ne répond à %1. Votre adversaire doit d&apos;abord choisir Serveur dans Se connecter à l&apos;adversaire et cliquer sur Connecter.</translation>
    </message>
</context>
<context>
    <name>TOnlineReason</name>
    <message>
        <source>wrong address or password</source>
        <translation>adresse ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>the address must look like name@server</source>
        <translation>l&apos;adresse doit avoir la forme nom@serveur</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>le serveur ne propose pas de chiffrement</translation>
    </message>
    <message>
        <source>the encrypted connection could not be set up</source>
        <translation>la connexion chiffrée n&apos;a pas pu être établie</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>le nom du serveur est inconnu</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>the server offers no sign-in method this program knows</source>
        <translation>le serveur ne propose aucune méthode de connexion connue de ce programme</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>the server ended the connection with an error</source>
        <translation>le serveur a mis fin à la connexion avec une erreur</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>la connexion au serveur a échoué</translation>
    </message>
    <message>
        <source>that name is already taken on this server</source>
        <translation>ce nom est déjà pris sur ce serveur</translation>
    </message>
    <message>
        <source>the server refused to create the account</source>
        <translation>le serveur a refusé de créer le compte</translation>
    </message>
    <message>
        <source>your name is already used in the lobby</source>
        <translation>votre nom est déjà utilisé dans le salon</translation>
    </message>
    <message>
        <source>the lobby could not be joined</source>
        <translation>impossible d&apos;entrer dans le salon</translation>
    </message>
    <message>
        <source>signed out</source>
        <translation>déconnecté</translation>
    </message>
    <message>
        <source>it is not signed by a known authority</source>
        <translation>il n&apos;est signé par aucune autorité connue</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>il a expiré</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>il n&apos;est pas encore valable</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>il a été révoqué</translation>
    </message>
    <message>
        <source>it was issued for another server</source>
        <translation>il a été émis pour un autre serveur</translation>
    </message>
    <message>
        <source>its signer is not an authority</source>
        <translation>son signataire n&apos;est pas une autorité</translation>
    </message>
    <message>
        <source>it is not trusted</source>
        <translation>il n&apos;est pas digne de confiance</translation>
    </message>
    <message>
        <source>the server&apos;s certificate does not check: %1</source>
        <translation>le certificat du serveur n&apos;est pas valable : %1</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>le serveur n&apos;a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 a refusé votre invitation.</translation>
    </message>
    <message>
        <source>You declined the invitation of %1.</source>
        <translation>Vous avez refusé l&apos;invitation de %1.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation.</source>
        <translation>%1 n&apos;a pas répondu à votre invitation.</translation>
    </message>
    <message>
        <source>The invitation of %1 has run out.</source>
        <translation>L&apos;invitation de %1 a expiré.</translation>
    </message>
    <message>
        <source>Your invitation to %1 is cancelled.</source>
        <translation>Votre invitation à %1 est annulée.</translation>
    </message>
    <message>
        <source>The invitation of %1 was withdrawn.</source>
        <translation>L&apos;invitation de %1 a été retirée.</translation>
    </message>
    <message>
        <source>%1 has gone offline: the invitation is over.</source>
        <translation>%1 s&apos;est déconnecté : l&apos;invitation est terminée.</translation>
    </message>
    <message>
        <source>The invitation with %1 is over: %2.</source>
        <translation>L&apos;invitation avec %1 est terminée : %2.</translation>
    </message>
</context>
<context>
    <name>TSecondStart</name>
    <message>
        <source>Canasta is already running with this data folder (process %1).</source>
        <translation>Canasta est déjà en cours d&apos;exécution avec ce dossier de données (processus %1).</translation>
    </message>
    <message>
        <source>Canasta is already running with this data folder.</source>
        <translation>Canasta est déjà en cours d&apos;exécution avec ce dossier de données.</translation>
    </message>
    <message>
        <source>A second game here would write over its automatic save.</source>
        <translation>Une deuxième partie ici écraserait son enregistrement automatique.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>&amp;Show the Running Game</source>
        <translation>&amp;Afficher la partie en cours</translation>
    </message>
    <message>
        <source>&amp;Play Without Automatic Save</source>
        <translation>&amp;Jouer sans enregistrement automatique</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The running Canasta did not answer.</source>
        <translation>Le Canasta en cours d&apos;exécution n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>(without automatic save)</source>
        <translation>(sans enregistrement automatique)</translation>
    </message>
</context>
<context>
    <name>TTableTips</name>
    <message>
        <source>Your melds on the table: %1 points</source>
        <translation>Vos poses sur la table : %1 points</translation>
    </message>
    <message>
        <source>Your first meld needs at least %1 points</source>
        <translation>Votre première pose doit valoir au moins %1 points</translation>
    </message>
    <message>
        <source>Your first meld reaches the minimum of %1 points</source>
        <translation>Votre première pose atteint le minimum de %1 points</translation>
    </message>
    <message>
        <source>%1&apos;s melds on the table: %2 points</source>
        <translation>Poses de %1 sur la table : %2 points</translation>
    </message>
    <message>
        <source>The computer&apos;s melds on the table: %1 points</source>
        <translation>Poses de l&apos;ordinateur sur la table : %1 points</translation>
    </message>
    <message>
        <source>Your score in this match: %1 points</source>
        <translation>Votre score dans cette partie : %1 points</translation>
    </message>
    <message>
        <source>%1&apos;s score in this match: %2 points</source>
        <translation>Score de %1 dans cette partie : %2 points</translation>
    </message>
    <message>
        <source>The computer&apos;s score in this match: %1 points</source>
        <translation>Score de l&apos;ordinateur dans cette partie : %1 points</translation>
    </message>
    <message>
        <source>Cards left in the stock: %1</source>
        <translation>Cartes restant dans la pioche : %1</translation>
    </message>
    <message>
        <source>Cards in the discard pile: %1</source>
        <translation>Cartes dans la défausse : %1</translation>
    </message>
    <message>
        <source>The pile is frozen</source>
        <translation>La défausse est gelée</translation>
    </message>
</context>
<context>
    <name>TablePainter</name>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Naturelle</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Jokers</translation>
    </message>
    <message>
        <source>card</source>
        <translation>purs</translation>
    </message>
</context>
<context>
    <name>TfmHighscores</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>canasta::TContactsWindow</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>&amp;Invite to a game</source>
        <translation>&amp;Inviter à une partie</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nom@serveur</translation>
    </message>
    <message>
        <source>&amp;Add contact</source>
        <translation>&amp;Ajouter le contact</translation>
    </message>
    <message>
        <source>Asking to be your contacts</source>
        <translation>Demandent à être vos contacts</translation>
    </message>
    <message>
        <source>Acc&amp;ept</source>
        <translation>Acc&amp;epter</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Non connecté : connectez-vous d&apos;abord par Réseau &gt; En ligne....</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>online, can play</source>
        <translation>en ligne, peut jouer</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en ligne</translation>
    </message>
    <message>
        <source>waiting for an answer</source>
        <translation>en attente de réponse</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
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
        <translation>Salon</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Inviter</translation>
    </message>
    <message>
        <source>Say something to everyone here</source>
        <translation>Dites quelque chose à tout le monde ici</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Not in the lobby: %1.</source>
        <translation>Hors du salon : %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Non connecté : connectez-vous d&apos;abord par Réseau &gt; En ligne....</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Salon %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>en train de jouer</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
</context>
<context>
    <name>canasta::TNetworkWindows</name>
    <message>
        <source>Connection established with %1. %2</source>
        <translation>Connexion établie avec %1. %2</translation>
    </message>
    <message>
        <source>Resize window to see more text, right-click to change font.</source>
        <translation>Agrandissez la fenêtre pour voir plus de texte ; clic droit pour changer la police.</translation>
    </message>
    <message>
        <source>Your rules and your opponent&apos;s rules are the same.</source>
        <translation>Vos règles et celles de votre adversaire sont identiques.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s rules have not arrived yet.</source>
        <translation>Les règles de votre adversaire ne sont pas encore arrivées.</translation>
    </message>
</context>
<context>
    <name>canasta::TOnlineDialog</name>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nom@serveur</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the desktop&apos;s password store</source>
        <translation>&amp;Retenir le mot de passe dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>No password store runs on this desktop: the password is asked at every sign-in.</source>
        <translation>Aucun trousseau ne fonctionne sur ce bureau : le mot de passe est demandé à chaque connexion.</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>found from the address</source>
        <translation>déduit de l&apos;adresse</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>Por&amp;t:</source>
        <translation>Por&amp;t :</translation>
    </message>
    <message>
        <source>Re&amp;fuse invitations from people not in my contacts</source>
        <translation>Re&amp;fuser les invitations des personnes absentes de mes contacts</translation>
    </message>
    <message>
        <source>Sign &amp;in</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>&amp;Create account</source>
        <translation>Créer un c&amp;ompte</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>The account %1 is created.</source>
        <translation>Le compte %1 est créé.</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Connexion en tant que %1...</translation>
    </message>
    <message>
        <source>Enter your address and password first.</source>
        <translation>Saisissez d&apos;abord votre adresse et votre mot de passe.</translation>
    </message>
    <message>
        <source>Creating the account %1...</source>
        <translation>Création du compte %1...</translation>
    </message>
    <message>
        <source>Not signed in: %1.</source>
        <translation>Non connecté : %1.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Non connecté.</translation>
    </message>
</context>
<context>
    <name>canasta::TPlayersPage</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Set as &amp;Current Player</source>
        <translation>Définir comme joueur &amp;actuel</translation>
    </message>
    <message>
        <source>Reset &amp;Stats</source>
        <translation>Remettre les s&amp;tatistiques à zéro</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>Select player when starting Canasta</source>
        <translation>Choisir le joueur au démarrage de Canasta</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Joueur actuel :</translation>
    </message>
    <message>
        <source>&amp;Player List</source>
        <translation>&amp;Liste des joueurs</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Il existe déjà un joueur nommé %1.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Enter the name of the new player:</source>
        <translation>Entrez le nom du nouveau joueur :</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Renommer le joueur</translation>
    </message>
    <message>
        <source>Enter the new name of the player:</source>
        <translation>Entrez le nouveau nom du joueur :</translation>
    </message>
    <message>
        <source>Do you want to delete the player %1?</source>
        <translation>Voulez-vous supprimer le joueur %1 ?</translation>
    </message>
</context>
<context>
    <name>canasta::TQtHost</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayReview</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The Master is reviewing your decisions...</source>
        <translation>Le Maître examine vos décisions...</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Coup %1 : %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>L&apos;examen a été annulé.</translation>
    </message>
    <message>
        <source>The Master found no mistake in your decisions.</source>
        <translation>Le Maître n&apos;a trouvé aucune erreur dans vos décisions.</translation>
    </message>
    <message>
        <source>Where the Master would have chosen otherwise:</source>
        <translation>Là où le Maître aurait choisi autrement :</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayView</name>
    <message>
        <source>To the deal (Home)</source>
        <translation>À la donne (Début)</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>Le coup précédent (Gauche)</translation>
    </message>
    <message>
        <source>The next move (Right)</source>
        <translation>Le coup suivant (Droite)</translation>
    </message>
    <message>
        <source>To the last move (End)</source>
        <translation>Au dernier coup (Fin)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play the moves one after the other (Space)</source>
        <translation>Joue les coups l&apos;un après l&apos;autre (Espace)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>The speed of play</source>
        <translation>La vitesse de lecture</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>The Master&apos;s view of your decisions in this hand</source>
        <translation>L&apos;avis du Maître sur vos décisions dans cette manche</translation>
    </message>
    <message>
        <source>Back to Game</source>
        <translation>Retour à la partie</translation>
    </message>
    <message>
        <source>Leave the replay for the game in progress (Esc)</source>
        <translation>Quitte la relecture pour la partie en cours (Échap)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hand %1 as dealt</source>
        <translation>Manche %1 telle que distribuée</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Coup %1 sur %2 : %3</translation>
    </message>
    <message>
        <source> (the record stops here: %1)</source>
        <translation> (l&apos;enregistrement s&apos;arrête ici : %1)</translation>
    </message>
    <message>
        <source> (the hand is over)</source>
        <translation> (la manche est terminée)</translation>
    </message>
</context>
<context>
    <name>canasta::TStatusBar</name>
    <message>
        <source>Your Current Meld (and Current Minimum)</source>
        <translation>Votre pose actuelle (et le minimum actuel)</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Meld</source>
        <translation>Pose actuelle de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Your Current Score</source>
        <translation>Votre score actuel</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Score</source>
        <translation>Score actuel de l&apos;adversaire</translation>
    </message>
</context>
<context>
    <name>canasta::TTableView</name>
    <message>
        <source>End Hand</source>
        <translation>Terminer la donne</translation>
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
        <translation>Abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>A hand can be replayed while the game waits for your move.</source>
        <translation>Une manche peut être rejouée pendant que la partie attend votre coup.</translation>
    </message>
    <message>
        <source>Hands are not replayed during a network game.</source>
        <translation>Les manches ne sont pas rejouées pendant une partie en réseau.</translation>
    </message>
    <message>
        <source>This hand cannot be replayed: %1</source>
        <translation>Cette manche ne peut pas être rejouée : %1</translation>
    </message>
</context>
<context>
    <name>canasta::TfmChat</name>
    <message>
        <source>Change &amp;Font...</source>
        <translation>Changer la &amp;police...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Canasta Chat</source>
        <translation>Discussion Canasta</translation>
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
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Asking the Canasta web site...</source>
        <translation>Interrogation du site web de Canasta...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmCustomize</name>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Customize Canasta</source>
        <translation>Personnaliser Canasta</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;iquer</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Show statusbar</source>
        <translation>Afficher la barre d&apos;&amp;état</translation>
    </message>
    <message>
        <source>Show my turn/your turn &amp;messages</source>
        <translation>Afficher les messa&amp;ges « à moi / à vous »</translation>
    </message>
    <message>
        <source>Show &amp;highscores</source>
        <translation>Afficher le &amp;palmarès</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Card &amp;faces</source>
        <translation>&amp;Faces des cartes</translation>
    </message>
    <message>
        <source>Computer &amp;Level</source>
        <translation>&amp;Niveau de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Aggressiveness</source>
        <translation>A&amp;gressivité</translation>
    </message>
    <message>
        <source>D&amp;iscarding</source>
        <translation>&amp;Défausse</translation>
    </message>
    <message>
        <source>&amp;One Right Click</source>
        <translation>&amp;Un clic droit</translation>
    </message>
    <message>
        <source>&amp;Two Right Clicks</source>
        <translation>D&amp;eux clics droits</translation>
    </message>
    <message>
        <source>Computer &amp;Melding</source>
        <translation>&amp;Poses de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;No Animation</source>
        <translation>&amp;Sans animation</translation>
    </message>
    <message>
        <source>&amp;Card Animation</source>
        <translation>Animation des &amp;cartes</translation>
    </message>
    <message>
        <source>&amp;AutoSave on Exit and AutoLoad on Start</source>
        <translation>Enregistrer en &amp;quittant et recharger au démarrage</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>(at the next start)</source>
        <translation>(au prochain démarrage)</translation>
    </message>
    <message>
        <source>The level cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Le niveau ne peut pas être changé maintenant, car une partie est en cours. Appuyez sur OK puis sur F2 pour commencer une nouvelle partie. La partie en cours sera abandonnée.</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Maître</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Thinking time of the Master</source>
        <translation>&amp;Temps de réflexion du Maître</translation>
    </message>
    <message>
        <source>Per decision:</source>
        <translation>Par décision :</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDeck</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Images (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select Card Back</source>
        <translation>Choisir le dos des cartes</translation>
    </message>
    <message>
        <source>Card Back Color</source>
        <translation>Couleur du dos</translation>
    </message>
    <message>
        <source>Card Back Picture</source>
        <translation>Image du dos</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Choisir le jeu</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Jeu un</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Jeu deux</translation>
    </message>
    <message>
        <source>Cardback Type</source>
        <translation>Type de dos</translation>
    </message>
    <message>
        <source>&amp;Solid Color</source>
        <translation>Couleur &amp;unie</translation>
    </message>
    <message>
        <source>S&amp;tandard Pattern</source>
        <translation>Motif s&amp;tandard</translation>
    </message>
    <message>
        <source>C&amp;ustom Pattern</source>
        <translation>Motif pe&amp;rsonnel</translation>
    </message>
    <message>
        <source>Current Cardback</source>
        <translation>Dos actuel</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;iquer</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDetails</name>
    <message>
        <source>Cards on the Table</source>
        <translation>Cartes sur la table</translation>
    </message>
    <message>
        <source>Cards in Hand</source>
        <translation>Cartes en main</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastas</translation>
    </message>
    <message>
        <source>Red Threes</source>
        <translation>Trois rouges</translation>
    </message>
    <message>
        <source>Finish Bonus</source>
        <translation>Prime de sortie</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Detailed Scoring Results</source>
        <translation>Détail des points</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>canasta::TfmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>Computer&apos;s score:</source>
        <translation>Score de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>%1&apos;s score:</source>
        <translation>Score de %1 :</translation>
    </message>
    <message>
        <source>Press OK to continue.</source>
        <translation>Appuyez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Do you want to play another game?</source>
        <translation>Voulez-vous jouer une autre partie ?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Send &amp;Result</source>
        <translation>Envoyer le &amp;résultat</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>canasta::TfmHighscores</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Canasta Hall of Fame</source>
        <translation>Tableau d&apos;honneur de Canasta</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Réseau</translation>
    </message>
    <message>
        <source>&amp;Type of Highscore</source>
        <translation>&amp;Type de record</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>D&amp;onne</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Effa&amp;cer</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all highscores for the %1 level?</source>
        <translation>Voulez-vous vraiment effacer tous les records du niveau %1 ?</translation>
    </message>
    <message>
        <source>Ma&amp;ster</source>
        <translation>&amp;Maître</translation>
    </message>
</context>
<context>
    <name>canasta::TfmLadder</name>
    <message>
        <source>Canasta Ladder Options</source>
        <translation>Options du classement Canasta</translation>
    </message>
    <message>
        <source>&amp;Report network matches to the Canasta ladder</source>
        <translation>&amp;Signaler les parties en réseau au classement Canasta</translation>
    </message>
    <message>
        <source>Ask after</source>
        <translation>Demander après</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>parties</translation>
    </message>
</context>
<context>
    <name>canasta::TfmMatchHistory</name>
    <message>
        <source>Match History</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Match end: player - opponent: final scores, winner (newest first)</source>
        <translation>Fin de partie : joueur - adversaire : scores finaux, gagnant (la plus récente d&apos;abord)</translation>
    </message>
    <message>
        <source>No matches played yet.</source>
        <translation>Aucune partie jouée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1: %2 - %3: %4 - %5, winner: %6</source>
        <translation>%1 : %2 - %3 : %4 - %5, gagnant : %6</translation>
    </message>
    <message>
        <source> [from the partner&apos;s saved game]</source>
        <translation> [d&apos;une partie enregistrée de l&apos;adversaire]</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>&amp;Rejouer une manche...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmPattern</name>
    <message>
        <source>Select Card Back Pattern</source>
        <translation>Choisir le motif du dos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>canasta::TfmReplayChoice</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>%1: %2 - %3 (%4), hands: %5</source>
        <translation>%1 : %2 - %3 (%4), manches : %5</translation>
    </message>
    <message>
        <source>, %1 - %2</source>
        <translation>, %1 - %2</translation>
    </message>
    <message>
        <source> (not finished)</source>
        <translation> (non terminée)</translation>
    </message>
    <message>
        <source>Hand %1: not scored (%2 - %3 before it)</source>
        <translation>Manche %1 : non comptée (%2 - %3 avant elle)</translation>
    </message>
    <message>
        <source>Hand %1: %2 - %3 (totals %4 - %5)</source>
        <translation>Manche %1 : %2 - %3 (totaux %4 - %5)</translation>
    </message>
    <message>
        <source>Replay a Hand</source>
        <translation>Rejouer une manche</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Record %1: cannot be read</source>
        <translation>Enregistrement %1 : illisible</translation>
    </message>
    <message>
        <source>&amp;Match:</source>
        <translation>&amp;Partie :</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Manche :</translation>
    </message>
    <message>
        <source>This record is damaged: %1</source>
        <translation>Cet enregistrement est endommagé : %1</translation>
    </message>
    <message>
        <source>No match has been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRuleDifferences</name>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Your Setting</source>
        <translation>Votre réglage</translation>
    </message>
    <message>
        <source>Opponent&apos;s Setting</source>
        <translation>Réglage de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Use Opponent&apos;s Rules</source>
        <translation>Utiliser les règles de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Rule Differences</source>
        <translation>Différences de règles</translation>
    </message>
    <message>
        <source>The following differences in rules exists between you and your opponent. Resolve these before starting to play by changing them in the Options | Rules dialog.</source>
        <translation>Les différences de règles suivantes existent entre vous et votre adversaire. Réglez-les avant de jouer dans Options | Règles.</translation>
    </message>
    <message>
        <source>If you agree to use your opponent&apos;s rules, press Use Opponent&apos;s Rules.</source>
        <translation>Si vous acceptez les règles de votre adversaire, appuyez sur « Utiliser les règles de l&apos;adversaire ».</translation>
    </message>
    <message>
        <source>If your opponent agrees to use your rules, (s)he should press Use Opponent&apos;s Rules.</source>
        <translation>Si votre adversaire accepte vos règles, il doit appuyer sur « Utiliser les règles de l&apos;adversaire ».</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRules</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>&amp;Canasta(s) required for positive score</source>
        <translation>&amp;Canasta(s) exigée(s) pour un score positif</translation>
    </message>
    <message>
        <source>&amp;Number of Canastas needed to go out</source>
        <translation>&amp;Nombre de canastas pour sortir</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Une</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Deux</translation>
    </message>
    <message>
        <source>Number of &amp;Cards drawn each turn</source>
        <translation>Nombre de &amp;cartes piochées par tour</translation>
    </message>
    <message>
        <source>On&amp;e</source>
        <translation>U&amp;ne</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>D&amp;eux</translation>
    </message>
    <message>
        <source>&amp;Add top card to Canasta</source>
        <translation>&amp;Ajouter la carte du dessus à une canasta</translation>
    </message>
    <message>
        <source>&amp;Top card counts for initial meld</source>
        <translation>La carte du dessus compte pour la première p&amp;ose</translation>
    </message>
    <message>
        <source>&amp;Initially frozen</source>
        <translation>&amp;Gelée au départ</translation>
    </message>
    <message>
        <source>&amp;Natural pair required</source>
        <translation>Paire &amp;naturelle exigée</translation>
    </message>
    <message>
        <source>&amp;Draw extra card</source>
        <translation>&amp;Piocher une carte de plus</translation>
    </message>
    <message>
        <source>&amp;Freeze discard pile</source>
        <translation>&amp;Geler la défausse</translation>
    </message>
    <message>
        <source>Canasta &amp;bonus counts for initial meld</source>
        <translation>La &amp;prime de canasta compte pour la première pose</translation>
    </message>
    <message>
        <source>&amp;Separately frozen for each player</source>
        <translation>Gelée &amp;séparément pour chaque joueur</translation>
    </message>
    <message>
        <source>Wildcard Canasta is allowed</source>
        <translation>La canasta de jokers est permise</translation>
    </message>
    <message>
        <source>Also when adding to existing meld</source>
        <translation>Aussi en ajoutant à une pose existante</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastas</translation>
    </message>
    <message>
        <source>Initial Meld</source>
        <translation>Première pose</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Poser</translation>
    </message>
    <message>
        <source>Frozen Discard Pile</source>
        <translation>Défausse gelée</translation>
    </message>
    <message>
        <source>Taking the Discard Pile</source>
        <translation>Prendre la défausse</translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>Red Three</source>
        <translation>Trois rouge</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Piocher</translation>
    </message>
    <message>
        <source>Hoyle Rules</source>
        <translation>Règles de Hoyle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>At least one Canasta required for positive score</source>
        <translation>Au moins une canasta exigée pour un score positif</translation>
    </message>
    <message>
        <source>At least two Canastas required for positive score</source>
        <translation>Au moins deux canastas exigées pour un score positif</translation>
    </message>
    <message>
        <source>The rules cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Les règles ne peuvent pas être changées maintenant, car une partie est en cours. Appuyez sur OK puis sur F2 pour commencer une nouvelle partie. La partie en cours sera abandonnée.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmScoring</name>
    <message>
        <source>Your Score:</source>
        <translation>Votre score :</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>Scoring Results</source>
        <translation>Résultat de la donne</translation>
    </message>
    <message>
        <source>Hand Finished</source>
        <translation>Donne terminée</translation>
    </message>
    <message>
        <source>%1&apos;s Score:</source>
        <translation>Score de %1 :</translation>
    </message>
    <message>
        <source>Computer&apos;s Score:</source>
        <translation>Score de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Details &gt;&gt;</source>
        <translation>&amp;Détails &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSelectPlayer</name>
    <message>
        <source>Select Player</source>
        <translation>Choisir le joueur</translation>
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
        <translation>Son de Canasta</translation>
    </message>
    <message>
        <source>&amp;Sound Enabled</source>
        <translation>&amp;Son activé</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Événements :</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Fichiers :</translation>
    </message>
    <message>
        <source>Sound &amp;volume:</source>
        <translation>&amp;Volume du son :</translation>
    </message>
    <message>
        <source>&amp;Music Enabled</source>
        <translation>&amp;Musique activée</translation>
    </message>
    <message>
        <source>&amp;Jukebox Folder</source>
        <translation>Dossier &amp;juke-box</translation>
    </message>
    <message>
        <source>&amp;Single Music File</source>
        <translation>&amp;Un seul fichier de musique</translation>
    </message>
    <message>
        <source>Music v&amp;olume:</source>
        <translation>V&amp;olume de la musique :</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Sound Files (*.wav);;All Files (*)</source>
        <translation>Fichiers son (*.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select Music File</source>
        <translation>Choisir un fichier de musique</translation>
    </message>
    <message>
        <source>Music Files (*.mid);;All Files (*)</source>
        <translation>Fichiers de musique (*.mid);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Jukebox Folder</source>
        <translation>Dossier juke-box</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help (1st)</source>
        <translation>Aide (1re)</translation>
    </message>
    <message>
        <source>Help (2nd)</source>
        <translation>Aide (2e)</translation>
    </message>
    <message>
        <source>Help (3rd)</source>
        <translation>Aide (3e)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Lose Hand</source>
        <translation>Donne perdue</translation>
    </message>
    <message>
        <source>Lose Match</source>
        <translation>Partie perdue</translation>
    </message>
    <message>
        <source>Mixed Canasta</source>
        <translation>Canasta mixte</translation>
    </message>
    <message>
        <source>Natural Canasta</source>
        <translation>Canasta naturelle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Take Huge Pile</source>
        <translation>Prendre une grosse défausse</translation>
    </message>
    <message>
        <source>Win Match</source>
        <translation>Partie gagnée</translation>
    </message>
    <message>
        <source>Win Hand</source>
        <translation>Donne gagnée</translation>
    </message>
    <message>
        <source>End Turn (network games)</source>
        <translation>Fin du tour (parties en réseau)</translation>
    </message>
</context>
<context>
    <name>canasta::TfmWinRatio</name>
    <message>
        <source>Do you want to reset the win ratio statistics for player %1?</source>
        <translation>Voulez-vous remettre à zéro les statistiques de victoires de %1 ?</translation>
    </message>
    <message>
        <source>Win Ratio</source>
        <translation>Victoires et défaites</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Remettre à zéro</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Victoires :</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>Défaites :</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Rapport :</translation>
    </message>
    <message>
        <source>There are no players defined to show statistics for. To create players, select Options|Customize...|Players and press &apos;New...&apos;</source>
        <translation>Aucun joueur n&apos;est défini dont afficher les statistiques. Pour créer des joueurs, choisissez Options|Personnaliser...|Joueurs et appuyez sur « Nouveau... »</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmConnect</name>
    <message>
        <source>Connect to Opponent</source>
        <translation>Se connecter à l&apos;adversaire</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Be the</source>
        <translation>Être le</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Your own IP Numbers</source>
        <translation>Vos numéros IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>IP number of your opponent</source>
        <translation>Numéro IP de votre adversaire</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>One player chooses Server and waits; the other chooses Client, types the server&apos;s IP number or host name and connects.</source>
        <translation>Un joueur choisit Serveur et attend ; l&apos;autre choisit Client, tape le numéro IP ou le nom du serveur et se connecte.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Canasta did not detect an IP address. Please connect to the network first</source>
        <translation>Canasta n&apos;a détecté aucune adresse IP. Connectez-vous d&apos;abord au réseau</translation>
    </message>
    <message>
        <source>The IP Number of your opponent may only contain letters, digits and dots.</source>
        <translation>Le numéro IP de votre adversaire ne peut contenir que des lettres, des chiffres et des points.</translation>
    </message>
    <message>
        <source>Canasta could not resolve the opponent name.</source>
        <translation>Canasta n&apos;a pas pu résoudre le nom de l&apos;adversaire.</translation>
    </message>
    <message>
        <source>Type the IP number or the host name of your opponent.</source>
        <translation>Tapez le numéro IP ou le nom d&apos;hôte de votre adversaire.</translation>
    </message>
    <message>
        <source>%1 is not an IP number. An IP number is four numbers from 0 to 255 parted by dots, such as 192.168.0.2.</source>
        <translation>%1 n&apos;est pas un numéro IP. Un numéro IP se compose de quatre nombres de 0 à 255 séparés par des points, par exemple 192.168.0.2.</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmTryConnect</name>
    <message>
        <source>Network Canasta</source>
        <translation>Canasta en réseau</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Keep Trying</source>
        <translation>&amp;Continuer d&apos;essayer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Engine</name>
    <message>
        <source>Meld error: Wildcard not found.</source>
        <translation>Error al bajar: no se encontró el comodín.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>Es el turno de %1</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn</source>
        <translation>Es el turno del ordenador</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to start a new game?</source>
        <translation>Tiene una partida en red en curso. ¿Seguro que quiere empezar una partida nueva?</translation>
    </message>
    <message>
        <source>you need %1 Canasta to go out</source>
        <translation>necesita %1 canasta para cerrar</translation>
    </message>
    <message>
        <source>you need %1 Canastas to go out</source>
        <translation>necesita %1 canastas para cerrar</translation>
    </message>
    <message>
        <source>every column on the table must contain at least three cards</source>
        <translation>cada columna de la mesa debe tener al menos tres cartas</translation>
    </message>
    <message>
        <source>your first meld must be at least %1 points (currently %2 points)</source>
        <translation>su primera bajada debe sumar al menos %1 puntos (ahora %2 puntos)</translation>
    </message>
    <message>
        <source>there are too many wildcards within one column</source>
        <translation>hay demasiados comodines en una columna</translation>
    </message>
    <message>
        <source>the Black Threes have not been melded correctly</source>
        <translation>los treses negros no se han bajado correctamente</translation>
    </message>
    <message>
        <source>wildcards must be melded as a canasta</source>
        <translation>los comodines deben bajarse como canasta</translation>
    </message>
    <message>
        <source>you have not melded the top card correctly</source>
        <translation>no ha bajado correctamente la carta superior</translation>
    </message>
    <message>
        <source>Discarding is not possible now: </source>
        <translation>Ahora no puede descartar: </translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canasta to go out</source>
        <translation>Ahora no puede descartar: necesita %1 canasta para cerrar</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canastas to go out</source>
        <translation>Ahora no puede descartar: necesita %1 canastas para cerrar</translation>
    </message>
    <message>
        <source>Discarding is not possible now: every column on the table must contain at least three cards</source>
        <translation>Ahora no puede descartar: cada columna de la mesa debe tener al menos tres cartas</translation>
    </message>
    <message>
        <source>Discarding is not possible now: your first meld must be at least %1 points (currently %2 points)</source>
        <translation>Ahora no puede descartar: su primera bajada debe sumar al menos %1 puntos (ahora %2 puntos)</translation>
    </message>
    <message>
        <source>Discarding is not possible now: there are too many wildcards within one column</source>
        <translation>Ahora no puede descartar: hay demasiados comodines en una columna</translation>
    </message>
    <message>
        <source>Discarding is not possible now: the Black Threes have not been melded correctly</source>
        <translation>Ahora no puede descartar: los treses negros no se han bajado correctamente</translation>
    </message>
    <message>
        <source>Discarding is not possible now: wildcards must be melded as a canasta</source>
        <translation>Ahora no puede descartar: los comodines deben bajarse como canasta</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you have not melded the top card correctly</source>
        <translation>Ahora no puede descartar: no ha bajado correctamente la carta superior</translation>
    </message>
    <message>
        <source>You cannot meld before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>No puede bajar antes de robar; robe primero haciendo clic en el mazo o en el pozo</translation>
    </message>
    <message>
        <source>You cannot discard before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>No puede descartar antes de robar; robe primero haciendo clic en el mazo o en el pozo</translation>
    </message>
    <message>
        <source>You have already drawn</source>
        <translation>Ya ha robado</translation>
    </message>
    <message>
        <source>Taking the discard pile is not possible now because you cannot meld the top card</source>
        <translation>Ahora no puede tomar el pozo porque no puede bajar la carta superior</translation>
    </message>
    <message>
        <source>Black Threes can only be melded as the last cards when going out</source>
        <translation>Los treses negros solo se pueden bajar como últimas cartas al cerrar</translation>
    </message>
    <message>
        <source>You need at least seven wildcards to create a wildcard Canasta</source>
        <translation>Necesita al menos siete comodines para formar una canasta de comodines</translation>
    </message>
    <message>
        <source>Wildcard Canastas are not allowed with the current rules</source>
        <translation>Las canastas de comodines no están permitidas con las reglas actuales</translation>
    </message>
    <message>
        <source>You cannot take a pile with one card if you only have one card in hand</source>
        <translation>No puede tomar un pozo de una carta si solo tiene una carta en la mano</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed the computer.</source>
        <translation>¡Enhorabuena, %1! Ha aplastado al ordenador.</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed %2.</source>
        <translation>¡Enhorabuena, %1! Ha aplastado a %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated the computer.</source>
        <translation>¡Enhorabuena, %1! Ha derrotado al ordenador.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated %2.</source>
        <translation>¡Enhorabuena, %1! Ha derrotado a %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat the computer.</source>
        <translation>¡Enhorabuena, %1! Ha vencido al ordenador.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat %2.</source>
        <translation>¡Enhorabuena, %1! Ha vencido a %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won.</source>
        <translation>¡Enhorabuena, %1! Ha ganado.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won, but it was pretty close!</source>
        <translation>¡Enhorabuena, %1! Ha ganado, ¡pero por muy poco!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>¡Es un empate!</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost but it was pretty close.</source>
        <translation>Lástima, %1, ha perdido, pero por muy poco.</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost.</source>
        <translation>Lástima, %1, ha perdido.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer beat you.</source>
        <translation>Lástima, %1, el ordenador le ha vencido.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 beat you.</source>
        <translation>Lástima, %1, %2 le ha vencido.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer defeated you.</source>
        <translation>Lástima, %1, el ordenador le ha derrotado.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 defeated you.</source>
        <translation>Lástima, %1, %2 le ha derrotado.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer crushed you.</source>
        <translation>Lástima, %1, el ordenador le ha aplastado.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 crushed you.</source>
        <translation>Lástima, %1, %2 le ha aplastado.</translation>
    </message>
    <message>
        <source>Internal Failure removing card from computer&apos;s hand</source>
        <translation>Fallo interno al quitar una carta de la mano del ordenador</translation>
    </message>
    <message>
        <source>%1 passes the discard.</source>
        <translation>%1 pasa el descarte.</translation>
    </message>
    <message>
        <source>The computer passes the discard.</source>
        <translation>El ordenador pasa el descarte.</translation>
    </message>
    <message>
        <source>Draw a card by clicking on the stock or the discard pile</source>
        <translation>Robe una carta haciendo clic en el mazo o en el pozo</translation>
    </message>
    <message>
        <source>Meld a card by clicking it, discard a card by right-clicking it</source>
        <translation>Baje una carta con un clic; descarte una carta con un clic derecho</translation>
    </message>
    <message>
        <source>Meld by clicking a card, discard by right-clicking it twice</source>
        <translation>Baje con un clic en una carta; descarte con dos clics derechos</translation>
    </message>
    <message>
        <source>Meld by clicking left, undo taking discard pile by clicking it</source>
        <translation>Baje con clic izquierdo; deshaga la toma del pozo haciendo clic en él</translation>
    </message>
    <message>
        <source>Draw a second card from the stock</source>
        <translation>Robe una segunda carta del mazo</translation>
    </message>
    <message>
        <source>Select a card to meld by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Elija la carta que bajará tecleando 2 a 9, 0 (para el 10), J, Q, K, A o W para un comodín</translation>
    </message>
    <message>
        <source>Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Elija la carta que descartará tecleando 2 a 9, 0 (para el 10), J, Q, K, A o W para un comodín</translation>
    </message>
    <message>
        <source>Select a card to add a wildcard to by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K or A</source>
        <translation>Elija la carta a la que añadirá un comodín tecleando 2 a 9, 0 (para el 10), J, Q, K o A</translation>
    </message>
    <message>
        <source>It&apos;s the turn of your opponent now</source>
        <translation>Ahora es el turno de su adversario</translation>
    </message>
    <message>
        <source>Please wait for the next hand to be dealt</source>
        <translation>Espere a que se reparta la siguiente mano</translation>
    </message>
    <message>
        <source>Stock exhausted; take discard pile or end hand</source>
        <translation>Mazo agotado; tome el pozo o termine la mano</translation>
    </message>
    <message>
        <source>|Adjust the rules of Canasta to your local variant</source>
        <translation>|Ajuste las reglas de la canasta a su variante local</translation>
    </message>
    <message>
        <source> Changing the rules is only possible when starting a new game</source>
        <translation> Las reglas solo se pueden cambiar al empezar una partida nueva</translation>
    </message>
    <message>
        <source>It&apos;s your turn to draw first.</source>
        <translation>Usted roba primero.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to draw first.</source>
        <translation>%1 roba primero.</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn to draw first.</source>
        <translation>El ordenador roba primero.</translation>
    </message>
    <message>
        <source>You cannot end this hand now, because you must 
<byte value="xd"/>meld the top card of the pile. (You are &apos;forced&apos;).</source>
        <translation>No puede terminar esta mano ahora, porque debe
bajar la carta superior del pozo. (Está «obligado»).</translation>
    </message>
    <message>
        <source>You only have one card left, and not enough Canastas to go out.<byte value="xd"/> You have to pass the discard.</source>
        <translation>Solo le queda una carta y no tiene canastas suficientes para cerrar.
Debe pasar el descarte.</translation>
    </message>
    <message>
        <source>An error occurred while undoing taking the discard pile. A new hand will be dealt.</source>
        <translation>Se produjo un error al deshacer la toma del pozo. Se repartirá una mano nueva.</translation>
    </message>
    <message>
        <source>IP number, /invite or /join parameter missing</source>
        <translation>Falta el número IP o el parámetro /invite o /join</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Esperando la conexión...</translation>
    </message>
    <message>
        <source>Connection established with %1</source>
        <translation>Conexión establecida con %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>You have version %1 and your opponent has another version. Please use the same version.</source>
        <translation>Usted tiene la versión %1 y su adversario otra. Usen la misma versión.</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect?</source>
        <translation>¿Seguro que quiere desconectarse?</translation>
    </message>
    <message>
        <source>Email address to report this match to:</source>
        <translation>Dirección de correo a la que informar de esta partida:</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>El sitio web no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>El sitio web rechazó la conexión.</translation>
    </message>
    <message>
        <source>The web site has no version file (HTTP 404).</source>
        <translation>El sitio web no tiene archivo de versión (HTTP 404).</translation>
    </message>
    <message>
        <source>The web site&apos;s answer is not a version number.</source>
        <translation>La respuesta del sitio web no es un número de versión.</translation>
    </message>
    <message>
        <source>The web site could not be asked.</source>
        <translation>No se pudo consultar el sitio web.</translation>
    </message>
    <message>
        <source>The web site could not be asked: %1.</source>
        <translation>No se pudo consultar el sitio web: %1.</translation>
    </message>
    <message>
        <source>You currently have version %1</source>
        <translation>Tiene la versión %1</translation>
    </message>
    <message>
        <source>The latest version is %1</source>
        <translation>La última versión es la %1</translation>
    </message>
    <message>
        <source>There is a later version available.</source>
        <translation>Hay una versión más reciente.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Su versión está al día.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Please do not use commas in the name.</source>
        <translation>No use comas en el nombre.</translation>
    </message>
    <message>
        <source>Hand Score in Highscore List</source>
        <translation>Puntuación de mano en la lista de récords</translation>
    </message>
    <message>
        <source>Match Score in Highscore List</source>
        <translation>Puntuación de partida en la lista de récords</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <source>A game cannot be saved while taking the discard pile</source>
        <translation>No se puede guardar la partida mientras se toma el pozo</translation>
    </message>
    <message>
        <source>This game cannot be saved now because your meld is incorrect</source>
        <translation>Ahora no se puede guardar la partida porque su bajada es incorrecta</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to load a game?</source>
        <translation>Tiene una partida en red en curso. ¿Seguro que quiere cargar una partida?</translation>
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
        <translation>Uso: %1 [ARCHIVO.can | /setup | /ip:DIRECCIÓN /invite | /ip:DIRECCIÓN /join]
Canasta a dos manos contra el ordenador o contra un amigo por la red.

  ARCHIVO.can            abrir esta partida guardada
  /setup                 empezar una partida nueva en lugar de la de la última sesión
  /ip:DIRECCIÓN /invite  esperar a que el compañero se conecte (como servidor)
  /ip:DIRECCIÓN /join    conectarse al compañero en DIRECCIÓN (como cliente)
  -h, --help             mostrar esta ayuda y salir
  --version              mostrar la versión y salir
  --check-data           decir si se encuentran los archivos instalados, y salir

Sin parámetro, la partida de la última sesión continúa si el guardado automático está activado.
</translation>
    </message>
    <message>
        <source>canasta: unknown option &apos;%1&apos;
%2</source>
        <translation>canasta: opción desconocida «%1»
%2</translation>
    </message>
    <message>
        <source>%1

(and %2 more)</source>
        <translation>%1

(y %2 más)</translation>
    </message>
    <message>
        <source>more than 64 KiB arrived without the end of a message</source>
        <translation>llegaron más de 64 KiB sin el final de un mensaje</translation>
    </message>
    <message>
        <source>the deal is damaged</source>
        <translation>el reparto está dañado</translation>
    </message>
    <message>
        <source>a card code is outside 1..53</source>
        <translation>un código de carta está fuera de 1..53</translation>
    </message>
    <message>
        <source>a meld column is outside 0..13</source>
        <translation>una columna de bajada está fuera de 0..13</translation>
    </message>
    <message>
        <source>a number is missing or damaged</source>
        <translation>falta un número o está dañado</translation>
    </message>
    <message>
        <source>the rules are damaged</source>
        <translation>las reglas están dañadas</translation>
    </message>
    <message>
        <source>the loaded game is damaged</source>
        <translation>la partida cargada está dañada</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused: %1.</source>
        <translation>Se rechazó un mensaje dañado de su adversario: %1.</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused (%1): %2.</source>
        <translation>Se rechazó un mensaje dañado de su adversario (%1): %2.</translation>
    </message>
    <message>
        <source>broken stream</source>
        <translation>flujo interrumpido</translation>
    </message>
    <message>
        <source>Unknown token: %1</source>
        <translation>Señal desconocida: %1</translation>
    </message>
    <message>
        <source>A message from your opponent came out of turn and was ignored (%1).</source>
        <translation>Un mensaje de su adversario llegó fuera de turno y se ignoró (%1).</translation>
    </message>
    <message>
        <source>The game has been saved as %1</source>
        <translation>La partida se guardó como %1</translation>
    </message>
    <message>
        <source>The game could not be saved (%1).</source>
        <translation>No se pudo guardar la partida (%1).</translation>
    </message>
    <message>
        <source>your meld is incorrect: %1</source>
        <translation>su bajada es incorrecta: %1</translation>
    </message>
    <message>
        <source>The connection has been lost (%1).</source>
        <translation>Se perdió la conexión (%1).</translation>
    </message>
    <message>
        <source>Connection to %1 lost. The network game has ended.</source>
        <translation>Se perdió la conexión con %1. La partida en red ha terminado.</translation>
    </message>
    <message>
        <source>Canasta cannot write in the folder %1 (%2). A game in progress will not be saved at exit, and changed settings will not be kept.</source>
        <translation>Canasta no puede escribir en la carpeta %1 (%2). Una partida en curso no se guardará al salir y los cambios de la configuración no se conservarán.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>No se pudo guardar la configuración en %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>No se puede leer el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>%1 : this file is not a Canasta saved game</source>
        <translation>%1 : este archivo no es una partida guardada de Canasta</translation>
    </message>
    <message>
        <source>Version error. The file %1 cannot be read by Canasta.</source>
        <translation>Error de versión. Canasta no puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged and cannot be read by Canasta (%2).</source>
        <translation>El archivo %1 está dañado y Canasta no puede leerlo (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>The settings file %1 is far too large to be a Canasta settings file (%2 bytes).</source>
        <translation>El archivo de configuración %1 es demasiado grande para ser un archivo de configuración de Canasta (%2 bytes).</translation>
    </message>
    <message>
        <source>It could not be set aside (%1) and is not read; the default settings are used.</source>
        <translation>No se pudo apartar (%1) y no se lee; se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>It was set aside as %1; the default settings are used.</source>
        <translation>Se apartó como %1; se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>Se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Canasta Required for Positive Score</source>
        <translation>Canasta necesaria para puntuar en positivo</translation>
    </message>
    <message>
        <source>Number of Canastas required to go out</source>
        <translation>Número de canastas necesarias para cerrar</translation>
    </message>
    <message>
        <source>Number of Cards drawn each turn</source>
        <translation>Número de cartas robadas por turno</translation>
    </message>
    <message>
        <source>Add top card to Canasta</source>
        <translation>Añadir la carta superior a una canasta</translation>
    </message>
    <message>
        <source>Top card counts for initial meld</source>
        <translation>La carta superior cuenta para la primera bajada</translation>
    </message>
    <message>
        <source>Discard Pile initially frozen</source>
        <translation>Pozo congelado al inicio</translation>
    </message>
    <message>
        <source>Natural pair required for taking pile</source>
        <translation>Se exige pareja natural para tomar el pozo</translation>
    </message>
    <message>
        <source>Draw extra card for Red Three</source>
        <translation>Robar carta extra por un tres rojo</translation>
    </message>
    <message>
        <source>Discarding Red Three freezes pile</source>
        <translation>Descartar un tres rojo congela el pozo</translation>
    </message>
    <message>
        <source>Canasta Bonus counts for initial meld</source>
        <translation>El premio de canasta cuenta para la primera bajada</translation>
    </message>
    <message>
        <source>Initial Freeze separate for both players</source>
        <translation>Congelado al inicio por separado para cada jugador</translation>
    </message>
    <message>
        <source>Wildcard Canasta allowed</source>
        <translation>Se permite la canasta de comodines</translation>
    </message>
    <message>
        <source>Don&apos;t add top card to existing meld</source>
        <translation>No añadir la carta superior a una bajada existente</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>it is not their turn</source>
        <translation>no es su turno</translation>
    </message>
    <message>
        <source>they have drawn already</source>
        <translation>el oponente ya ha robado</translation>
    </message>
    <message>
        <source>they have not drawn yet</source>
        <translation>el oponente aún no ha robado</translation>
    </message>
    <message>
        <source>the stock is empty</source>
        <translation>el mazo está vacío</translation>
    </message>
    <message>
        <source>they may not take the discard pile</source>
        <translation>el oponente no puede tomar el pozo</translation>
    </message>
    <message>
        <source>they are not taking the discard pile</source>
        <translation>el oponente no está tomando el pozo</translation>
    </message>
    <message>
        <source>the top card of the pile is not melded as the rules require</source>
        <translation>la carta superior del pozo no se ha bajado como exigen las reglas</translation>
    </message>
    <message>
        <source>they do not hold that card</source>
        <translation>el oponente no tiene esa carta</translation>
    </message>
    <message>
        <source>only natural cards are melded that way</source>
        <translation>así solo se bajan cartas naturales</translation>
    </message>
    <message>
        <source>that card is no wildcard</source>
        <translation>esa carta no es un comodín</translation>
    </message>
    <message>
        <source>that column takes no wildcards</source>
        <translation>esa columna no admite comodines</translation>
    </message>
    <message>
        <source>they are not forced to pass</source>
        <translation>el oponente no está obligado a pasar</translation>
    </message>
    <message>
        <source>the stock is not exhausted</source>
        <translation>el mazo no se ha agotado</translation>
    </message>
    <message>
        <source>they must take the top card of the discard pile</source>
        <translation>el oponente debe tomar la carta superior del pozo</translation>
    </message>
    <message>
        <source>red threes may not be discarded with the current rules</source>
        <translation>con las reglas actuales no se pueden descartar treses rojos</translation>
    </message>
    <message>
        <source>a hand is running</source>
        <translation>hay una mano en curso</translation>
    </message>
    <message>
        <source>a turn is under way</source>
        <translation>hay un turno en curso</translation>
    </message>
    <message>
        <source>that card was not melded in this turn</source>
        <translation>esa carta no se bajó en este turno</translation>
    </message>
    <message>
        <source>A message from your opponent breaks the rules and was ignored (%1: %2).</source>
        <translation>Un mensaje de su oponente infringe las reglas y se ha ignorado (%1: %2).</translation>
    </message>
    <message>
        <source>%1 wants to resume a saved game: the score is %2 for you and %3 for %1; cards in hand: %4 for you, %5 for %1. Do you want to resume it?</source>
        <translation>%1 quiere reanudar una partida guardada: el marcador es %2 para usted y %3 para %1; cartas en la mano: %4 para usted, %5 para %1. ¿Desea reanudarla?</translation>
    </message>
    <message>
        <source>The saved game of %1 was not resumed.</source>
        <translation>La partida guardada de %1 no se ha reanudado.</translation>
    </message>
    <message>
        <source>Taking the discard pile back cost you %1 points; draw a card from the stock or the pile</source>
        <translation>Deshacer la toma del pozo le ha costado %1 puntos; robe una carta del mazo o del pozo</translation>
    </message>
    <message>
        <source>A wildcard from your hand was added: a meld needs at least three cards</source>
        <translation>Se ha añadido un comodín de su mano: una bajada necesita al menos tres cartas</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn: it is thinking...</source>
        <translation>Es el turno del ordenador: está pensando...</translation>
    </message>
    <message>
        <source>%1 (partner)</source>
        <translation>%1 (adversario)</translation>
    </message>
    <message>
        <source>Your melds of this turn were incorrect (%1), so the game has been saved as it stood before them, as %2</source>
        <translation>Su bajada de este turno era incorrecta (%1), así que la partida se guardó tal como estaba antes de ella, como %2</translation>
    </message>
    <message>
        <source>The connection has been lost (%1). Waiting for your opponent again.</source>
        <translation>Se perdió la conexión (%1). Esperando de nuevo al adversario.</translation>
    </message>
    <message>
        <source>There is no complete game to save, so nothing was saved (%1).</source>
        <translation>No hay ninguna partida completa que guardar, así que no se guardó nada (%1).</translation>
    </message>
    <message>
        <source>only the player at this table moves that way</source>
        <translation>solo el jugador de esta mesa juega de esa manera</translation>
    </message>
    <message>
        <source>no card would be melded</source>
        <translation>no se bajaría ninguna carta</translation>
    </message>
    <message>
        <source>the last card must stay for the discard</source>
        <translation>la última carta debe quedar para el descarte</translation>
    </message>
    <message>
        <source>nothing was melded in this turn</source>
        <translation>no se bajó nada en este turno</translation>
    </message>
    <message>
        <source>Taking the discard pile</source>
        <translation>Tomar el pozo</translation>
    </message>
    <message>
        <source>Drawing from the stock</source>
        <translation>Robar del mazo</translation>
    </message>
    <message>
        <source>Melding %1</source>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <source>Holding back the melds</source>
        <translation>Esperar para bajar</translation>
    </message>
    <message>
        <source>Going out</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Throwing the %1</source>
        <translation>Descartar el %1</translation>
    </message>
    <message>
        <source>the Master would take the discard pile.</source>
        <translation>el Maestro tomaría el pozo.</translation>
    </message>
    <message>
        <source>the Master would draw from the stock.</source>
        <translation>el Maestro robaría del mazo.</translation>
    </message>
    <message>
        <source>the Master would meld %1.</source>
        <translation>el Maestro bajaría %1.</translation>
    </message>
    <message>
        <source>the Master would hold back the melds.</source>
        <translation>el Maestro esperaría para bajar.</translation>
    </message>
    <message>
        <source>the Master would go out.</source>
        <translation>el Maestro cerraría.</translation>
    </message>
    <message>
        <source>the Master would throw the %1.</source>
        <translation>el Maestro descartaría el %1.</translation>
    </message>
    <message>
        <source>%1 cost about %2 points (± %3); %4</source>
        <translation>%1 costó unos %2 puntos (± %3); %4</translation>
    </message>
    <message>
        <source>the two of %1</source>
        <translation>el dos de %1</translation>
    </message>
    <message>
        <source>the three of %1</source>
        <translation>el tres de %1</translation>
    </message>
    <message>
        <source>the four of %1</source>
        <translation>el cuatro de %1</translation>
    </message>
    <message>
        <source>the five of %1</source>
        <translation>el cinco de %1</translation>
    </message>
    <message>
        <source>the six of %1</source>
        <translation>el seis de %1</translation>
    </message>
    <message>
        <source>the seven of %1</source>
        <translation>el siete de %1</translation>
    </message>
    <message>
        <source>the eight of %1</source>
        <translation>el ocho de %1</translation>
    </message>
    <message>
        <source>the nine of %1</source>
        <translation>el nueve de %1</translation>
    </message>
    <message>
        <source>the ten of %1</source>
        <translation>el diez de %1</translation>
    </message>
    <message>
        <source>the jack of %1</source>
        <translation>la jota de %1</translation>
    </message>
    <message>
        <source>the queen of %1</source>
        <translation>la reina de %1</translation>
    </message>
    <message>
        <source>the king of %1</source>
        <translation>el rey de %1</translation>
    </message>
    <message>
        <source>the ace of %1</source>
        <translation>el as de %1</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>the jokers</source>
        <translation>los comodines</translation>
    </message>
    <message>
        <source>the twos</source>
        <translation>los doses</translation>
    </message>
    <message>
        <source>the threes</source>
        <translation>los treses</translation>
    </message>
    <message>
        <source>the fours</source>
        <translation>los cuatros</translation>
    </message>
    <message>
        <source>the fives</source>
        <translation>los cincos</translation>
    </message>
    <message>
        <source>the sixes</source>
        <translation>los seises</translation>
    </message>
    <message>
        <source>the sevens</source>
        <translation>los sietes</translation>
    </message>
    <message>
        <source>the eights</source>
        <translation>los ochos</translation>
    </message>
    <message>
        <source>the nines</source>
        <translation>los nueves</translation>
    </message>
    <message>
        <source>the tens</source>
        <translation>los dieces</translation>
    </message>
    <message>
        <source>the jacks</source>
        <translation>las jotas</translation>
    </message>
    <message>
        <source>the queens</source>
        <translation>las reinas</translation>
    </message>
    <message>
        <source>the kings</source>
        <translation>los reyes</translation>
    </message>
    <message>
        <source>the aces</source>
        <translation>los ases</translation>
    </message>
    <message>
        <source>all the jokers</source>
        <translation>todos los comodines</translation>
    </message>
    <message>
        <source>all the twos</source>
        <translation>todos los doses</translation>
    </message>
    <message>
        <source>all the threes</source>
        <translation>todos los treses</translation>
    </message>
    <message>
        <source>all the fours</source>
        <translation>todos los cuatros</translation>
    </message>
    <message>
        <source>all the fives</source>
        <translation>todos los cincos</translation>
    </message>
    <message>
        <source>all the sixes</source>
        <translation>todos los seises</translation>
    </message>
    <message>
        <source>all the sevens</source>
        <translation>todos los sietes</translation>
    </message>
    <message>
        <source>all the eights</source>
        <translation>todos los ochos</translation>
    </message>
    <message>
        <source>all the nines</source>
        <translation>todos los nueves</translation>
    </message>
    <message>
        <source>all the tens</source>
        <translation>todos los dieces</translation>
    </message>
    <message>
        <source>all the jacks</source>
        <translation>todas las jotas</translation>
    </message>
    <message>
        <source>all the queens</source>
        <translation>todas las reinas</translation>
    </message>
    <message>
        <source>all the kings</source>
        <translation>todos los reyes</translation>
    </message>
    <message>
        <source>all the aces</source>
        <translation>todos los ases</translation>
    </message>
    <message>
        <source>up to three jokers</source>
        <translation>hasta tres comodines</translation>
    </message>
    <message>
        <source>up to three twos</source>
        <translation>hasta tres doses</translation>
    </message>
    <message>
        <source>up to three threes</source>
        <translation>hasta tres treses</translation>
    </message>
    <message>
        <source>up to three fours</source>
        <translation>hasta tres cuatros</translation>
    </message>
    <message>
        <source>up to three fives</source>
        <translation>hasta tres cincos</translation>
    </message>
    <message>
        <source>up to three sixes</source>
        <translation>hasta tres seises</translation>
    </message>
    <message>
        <source>up to three sevens</source>
        <translation>hasta tres sietes</translation>
    </message>
    <message>
        <source>up to three eights</source>
        <translation>hasta tres ochos</translation>
    </message>
    <message>
        <source>up to three nines</source>
        <translation>hasta tres nueves</translation>
    </message>
    <message>
        <source>up to three tens</source>
        <translation>hasta tres dieces</translation>
    </message>
    <message>
        <source>up to three jacks</source>
        <translation>hasta tres jotas</translation>
    </message>
    <message>
        <source>up to three queens</source>
        <translation>hasta tres reinas</translation>
    </message>
    <message>
        <source>up to three kings</source>
        <translation>hasta tres reyes</translation>
    </message>
    <message>
        <source>up to three aces</source>
        <translation>hasta tres ases</translation>
    </message>
    <message>
        <source>a joker</source>
        <translation>un comodín</translation>
    </message>
    <message>
        <source>a card</source>
        <translation>una carta</translation>
    </message>
    <message>
        <source>the wildcard canasta</source>
        <translation>la canasta de comodines</translation>
    </message>
    <message>
        <source>a column</source>
        <translation>una columna</translation>
    </message>
    <message>
        <source>%1 draws from the stock</source>
        <translation>%1 roba del mazo</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, %3 on top)</source>
        <translation>%1 toma el pozo (%2 cartas, %3 encima)</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, none on top)</source>
        <translation>%1 toma el pozo (%2 cartas, ninguna encima)</translation>
    </message>
    <message>
        <source>%1 takes the rest of the discard pile</source>
        <translation>%1 toma el resto del pozo</translation>
    </message>
    <message>
        <source>%1 gives the discard pile back</source>
        <translation>%1 devuelve el pozo</translation>
    </message>
    <message>
        <source>%1 melds %2</source>
        <translation>%1 baja %2</translation>
    </message>
    <message>
        <source>%1 adds %2 to %3</source>
        <translation>%1 añade %2 a %3</translation>
    </message>
    <message>
        <source>a wildcard</source>
        <translation>un comodín</translation>
    </message>
    <message>
        <source>%1 fills %2 to a canasta with wildcards</source>
        <translation>%1 completa %2 hasta la canasta con comodines</translation>
    </message>
    <message>
        <source>%1 melds %2 wildcards</source>
        <translation>%1 baja %2 comodines</translation>
    </message>
    <message>
        <source>%1 takes %2 back</source>
        <translation>%1 retira %2</translation>
    </message>
    <message>
        <source>%1 takes the last meld back</source>
        <translation>%1 deshace la última bajada</translation>
    </message>
    <message>
        <source>%1 takes this turn&apos;s melds back</source>
        <translation>%1 deshace las bajadas de este turno</translation>
    </message>
    <message>
        <source>%1 discards %2</source>
        <translation>%1 descarta %2</translation>
    </message>
    <message>
        <source>%1 discards the red three %2</source>
        <translation>%1 descarta un tres rojo: %2</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 pasa</translation>
    </message>
    <message>
        <source>%1 ends the hand on the exhausted stock</source>
        <translation>%1 termina la mano con el mazo agotado</translation>
    </message>
    <message>
        <source>%1 starts a new match</source>
        <translation>%1 empieza una partida nueva</translation>
    </message>
    <message>
        <source>%1 loads a saved game</source>
        <translation>%1 carga una partida guardada</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 reparte</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>your cards: %1</source>
        <translation>tus cartas: %1</translation>
    </message>
    <message>
        <source>Hint: draw from the stock</source>
        <translation>Pista: roba del mazo</translation>
    </message>
    <message>
        <source>Hint: take the discard pile</source>
        <translation>Pista: toma el pozo</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with %1</source>
        <translation>Pista: toma el pozo con %1</translation>
    </message>
    <message>
        <source>Hint: meld %1</source>
        <translation>Pista: baja %1</translation>
    </message>
    <message>
        <source>Hint: go out: meld %1</source>
        <translation>Pista: ciérrate: baja %1</translation>
    </message>
    <message>
        <source>Hint: discard %1</source>
        <translation>Pista: descarta %1</translation>
    </message>
    <message>
        <source>Hint: discard %1 from your melds</source>
        <translation>Pista: descarta %1 de tus bajadas</translation>
    </message>
    <message>
        <source>Hint: end the hand</source>
        <translation>Pista: termina la mano</translation>
    </message>
    <message>
        <source>No hint now: wait for your turn to draw, or finish taking the pile</source>
        <translation>Ahora no hay pista: espera tu turno de robar o termina de tomar el pozo</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>%1 as a wildcard canasta</source>
        <translation>%1 como canasta de comodines</translation>
    </message>
    <message>
        <source>%1 onto your meld of %2</source>
        <translation>%1 sobre su bajada de %2</translation>
    </message>
    <message>
        <source>Hint: nothing in your hand completes the taking: click the discard pile to take it back (it costs %1 points)</source>
        <translation>Pista: nada de su mano completa la toma: haga clic en el pozo para deshacerla (cuesta %1 puntos)</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with the %1 marked cards</source>
        <translation>Pista: tome el pozo con las %1 cartas marcadas</translation>
    </message>
    <message>
        <source>Hint: meld the %1 marked cards</source>
        <translation>Pista: baje las %1 cartas marcadas</translation>
    </message>
    <message>
        <source>Hint: go out: meld the %1 marked cards</source>
        <translation>Pista: cierre: baje las %1 cartas marcadas</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>Canasta could not start a web browser. The address is:</source>
        <translation>Canasta no pudo abrir un navegador web. La dirección es:</translation>
    </message>
    <message>
        <source>Canasta could not start a mail program. The mail link is:</source>
        <translation>Canasta no pudo abrir un programa de correo. El enlace de correo es:</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>&lt;p&gt;The manual is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta compilación no incluye el manual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Canasta Help</source>
        <translation>Ayuda de Canasta</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>paquete %1</translation>
    </message>
    <message>
        <source>see the copyright file of the package</source>
        <translation>véase el archivo de copyright del paquete</translation>
    </message>
    <message>
        <source>licence: %1</source>
        <translation>licencia: %1</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>No known General MIDI soundfont is installed.</source>
        <translation>No hay instalada ninguna fuente de sonido General MIDI conocida.</translation>
    </message>
    <message>
        <source>General MIDI soundfont %1</source>
        <translation>Fuente de sonido General MIDI %1</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>About Canasta</source>
        <translation>Acerca de Canasta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Two-handed Canasta against the computer or a partner on the network.</source>
        <translation>Canasta a dos manos contra el ordenador o un compañero en la red.</translation>
    </message>
</context>
<context>
    <name>TAboutCredits</name>
    <message>
        <source>Canasta is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3+). It comes with no warranty.</source>
        <translation>Canasta es software libre bajo la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior (GPL-3+). Se ofrece sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>TCardPictures</name>
    <message>
        <source>JOKER</source>
        <translation>COMODÍN</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Baraja uno</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Baraja dos</translation>
    </message>
    <message>
        <source>The built-in card back %1 of %2 does not exist.</source>
        <translation>El reverso incorporado %1 de %2 no existe.</translation>
    </message>
    <message>
        <source>The card back picture &quot;%1&quot; of %2 cannot be read: %3</source>
        <translation>No se puede leer la imagen de reverso «%1» de %2: %3</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>no se eligió ningún archivo</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; is not installed.</source>
        <translation>La baraja «%1» no está instalada.</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la baraja «%1».</translation>
    </message>
    <message>
        <source>No card deck is installed.</source>
        <translation>No hay ninguna baraja instalada.</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>Start a new game; the current game is aborted</source>
        <translation>Empezar una partida nueva; la actual se abandona</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>Load a saved game</source>
        <translation>Cargar una partida guardada</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Guardar la partida actual</translation>
    </message>
    <message>
        <source>&amp;Undo Meld</source>
        <translation>&amp;Deshacer bajada</translation>
    </message>
    <message>
        <source>Take back the last meld of this turn</source>
        <translation>Retirar la última bajada de este turno</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>Deshacer &amp;todo</translation>
    </message>
    <message>
        <source>Take back all melds of this turn</source>
        <translation>Retirar todas las bajadas de este turno</translation>
    </message>
    <message>
        <source>&amp;Hiscores...</source>
        <translation>&amp;Récords...</translation>
    </message>
    <message>
        <source>Show the Canasta Hall of Fame</source>
        <translation>Mostrar el cuadro de honor de Canasta</translation>
    </message>
    <message>
        <source>&amp;Win Ratio...</source>
        <translation>&amp;Victorias y derrotas...</translation>
    </message>
    <message>
        <source>Show the wins and losses of a player</source>
        <translation>Mostrar las victorias y derrotas de un jugador</translation>
    </message>
    <message>
        <source>&amp;Match History...</source>
        <translation>&amp;Historial de partidas...</translation>
    </message>
    <message>
        <source>Show the results of the last matches</source>
        <translation>Mostrar los resultados de las últimas partidas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit Canasta</source>
        <translation>Salir de Canasta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Rules...</source>
        <translation>&amp;Reglas...</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizar...</translation>
    </message>
    <message>
        <source>Change the table, the players, the computer level and the controls</source>
        <translation>Cambiar la mesa, los jugadores, el nivel del ordenador y los controles</translation>
    </message>
    <message>
        <source>&amp;Decks...</source>
        <translation>&amp;Barajas...</translation>
    </message>
    <message>
        <source>Choose the backs of the two decks</source>
        <translation>Elegir los reversos de las dos barajas</translation>
    </message>
    <message>
        <source>S&amp;ound...</source>
        <translation>S&amp;onido...</translation>
    </message>
    <message>
        <source>Choose the sound effects and the music</source>
        <translation>Elegir los efectos de sonido y la música</translation>
    </message>
    <message>
        <source>&amp;Ladder...</source>
        <translation>C&amp;lasificación...</translation>
    </message>
    <message>
        <source>Settings for reporting network matches</source>
        <translation>Ajustes para informar de las partidas en red</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>Show the table alone on the whole screen</source>
        <translation>Mostrar solo la mesa en toda la pantalla</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;Connect to Opponent...</source>
        <translation>&amp;Conectar con el adversario...</translation>
    </message>
    <message>
        <source>Play against a partner on another computer</source>
        <translation>Jugar contra un compañero en otro ordenador</translation>
    </message>
    <message>
        <source>&amp;Rule Differences...</source>
        <translation>&amp;Diferencias de reglas...</translation>
    </message>
    <message>
        <source>Compare your rules with your partner&apos;s</source>
        <translation>Comparar sus reglas con las de su compañero</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Desco&amp;nectar</translation>
    </message>
    <message>
        <source>End the network connection</source>
        <translation>Terminar la conexión de red</translation>
    </message>
    <message>
        <source>&amp;Chat window always on top</source>
        <translation>Ventana de c&amp;hat siempre encima</translation>
    </message>
    <message>
        <source>Keep the chat window above other windows</source>
        <translation>Mantener la ventana de chat sobre las demás</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>How to play Canasta with this program</source>
        <translation>Cómo jugar a la canasta con este programa</translation>
    </message>
    <message>
        <source>&amp;Canasta Home Page</source>
        <translation>Página &amp;web de Canasta</translation>
    </message>
    <message>
        <source>Visit the Canasta home page</source>
        <translation>Visitar la página web de Canasta</translation>
    </message>
    <message>
        <source>Check &amp;Upgrade...</source>
        <translation>Buscar act&amp;ualización...</translation>
    </message>
    <message>
        <source>Look for a newer version of Canasta</source>
        <translation>Buscar una versión más reciente de Canasta</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Nombre y versión del programa</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show the move the Master would make in your place</source>
        <translation>Muestra la jugada que haría el Maestro en tu lugar</translation>
    </message>
    <message>
        <source>&amp;Online...</source>
        <translation>En &amp;línea...</translation>
    </message>
    <message>
        <source>Sign in to play friends anywhere over XMPP</source>
        <translation>Iniciar sesión para jugar con amigos en cualquier lugar por XMPP</translation>
    </message>
    <message>
        <source>Con&amp;tacts...</source>
        <translation>Con&amp;tactos...</translation>
    </message>
    <message>
        <source>Your online contacts: add one or invite one to a game</source>
        <translation>Sus contactos en línea: añadir uno o invitar a uno a una partida</translation>
    </message>
    <message>
        <source>&amp;Lobby...</source>
        <translation>Sala de &amp;encuentro...</translation>
    </message>
    <message>
        <source>Meet other players online and invite one</source>
        <translation>Encontrar a otros jugadores en línea e invitar a uno</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Repetir una &amp;mano...</translation>
    </message>
    <message>
        <source>Show a recorded hand again, move by move</source>
        <translation>Muestra de nuevo una mano grabada, jugada a jugada</translation>
    </message>
</context>
<context>
    <name>TNetworkPlay</name>
    <message>
        <source>Waiting for opponent to connect...</source>
        <translation>Esperando a que se conecte el adversario...</translation>
    </message>
    <message>
        <source>Trying to (re)connect to %1...</source>
        <translation>Intentando (re)conectar con %1...</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to quit?</source>
        <translation>Tiene una partida en red en curso. ¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Resume a saved game</source>
        <translation>Reanudar una partida guardada</translation>
    </message>
    <message>
        <source>Nobody answers at %1. Your opponent must first choose Server in Connect to Opponent and press Connect.</source>
        <translation>Nadie responde en %1. Su adversario debe elegir primero Servidor en Conectar con el adversario y pulsar Conectar.</translation>
    </message>
</context>
<context>
    <name>TOnlineReason</name>
    <message>
        <source>wrong address or password</source>
        <translation>dirección o contraseña incorrecta</translation>
    </message>
    <message>
        <source>the address must look like name@server</source>
        <translation>la dirección debe tener la forma nombre@servidor</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>no se pudo llegar al servidor</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>el servidor no ofrece cifrado</translation>
    </message>
    <message>
        <source>the encrypted connection could not be set up</source>
        <translation>no se pudo establecer la conexión cifrada</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>el nombre del servidor es desconocido</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>el servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>the server offers no sign-in method this program knows</source>
        <translation>el servidor no ofrece ningún método de inicio de sesión que este programa conozca</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>the server ended the connection with an error</source>
        <translation>el servidor terminó la conexión con un error</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>falló la conexión con el servidor</translation>
    </message>
    <message>
        <source>that name is already taken on this server</source>
        <translation>ese nombre ya está ocupado en este servidor</translation>
    </message>
    <message>
        <source>the server refused to create the account</source>
        <translation>el servidor se negó a crear la cuenta</translation>
    </message>
    <message>
        <source>your name is already used in the lobby</source>
        <translation>su nombre ya se usa en la sala de encuentro</translation>
    </message>
    <message>
        <source>the lobby could not be joined</source>
        <translation>no se pudo entrar en la sala de encuentro</translation>
    </message>
    <message>
        <source>signed out</source>
        <translation>sesión cerrada</translation>
    </message>
    <message>
        <source>it is not signed by a known authority</source>
        <translation>no lo firma ninguna autoridad conocida</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ha caducado</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>todavía no es válido</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>ha sido revocado</translation>
    </message>
    <message>
        <source>it was issued for another server</source>
        <translation>se emitió para otro servidor</translation>
    </message>
    <message>
        <source>its signer is not an authority</source>
        <translation>quien lo firma no es una autoridad</translation>
    </message>
    <message>
        <source>it is not trusted</source>
        <translation>no es de confianza</translation>
    </message>
    <message>
        <source>the server&apos;s certificate does not check: %1</source>
        <translation>el certificado del servidor no es válido: %1</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>el servidor no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 rechazó su invitación.</translation>
    </message>
    <message>
        <source>You declined the invitation of %1.</source>
        <translation>Ha rechazado la invitación de %1.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation.</source>
        <translation>%1 no respondió a su invitación.</translation>
    </message>
    <message>
        <source>The invitation of %1 has run out.</source>
        <translation>La invitación de %1 ha caducado.</translation>
    </message>
    <message>
        <source>Your invitation to %1 is cancelled.</source>
        <translation>Su invitación a %1 está cancelada.</translation>
    </message>
    <message>
        <source>The invitation of %1 was withdrawn.</source>
        <translation>La invitación de %1 fue retirada.</translation>
    </message>
    <message>
        <source>%1 has gone offline: the invitation is over.</source>
        <translation>%1 se ha desconectado: la invitación ha terminado.</translation>
    </message>
    <message>
        <source>The invitation with %1 is over: %2.</source>
        <translation>La invitación con %1 ha terminado: %2.</translation>
    </message>
</context>
<context>
    <name>TSecondStart</name>
    <message>
        <source>Canasta is already running with this data folder (process %1).</source>
        <translation>Canasta ya se está ejecutando con esta carpeta de datos (proceso %1).</translation>
    </message>
    <message>
        <source>Canasta is already running with this data folder.</source>
        <translation>Canasta ya se está ejecutando con esta carpeta de datos.</translation>
    </message>
    <message>
        <source>A second game here would write over its automatic save.</source>
        <translation>Una segunda partida aquí sobrescribiría su guardado automático.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>&amp;Show the Running Game</source>
        <translation>&amp;Mostrar la partida en curso</translation>
    </message>
    <message>
        <source>&amp;Play Without Automatic Save</source>
        <translation>&amp;Jugar sin guardado automático</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The running Canasta did not answer.</source>
        <translation>El Canasta en curso no respondió.</translation>
    </message>
    <message>
        <source>(without automatic save)</source>
        <translation>(sin guardado automático)</translation>
    </message>
</context>
<context>
    <name>TTableTips</name>
    <message>
        <source>Your melds on the table: %1 points</source>
        <translation>Sus bajadas en la mesa: %1 puntos</translation>
    </message>
    <message>
        <source>Your first meld needs at least %1 points</source>
        <translation>Su primera bajada necesita al menos %1 puntos</translation>
    </message>
    <message>
        <source>Your first meld reaches the minimum of %1 points</source>
        <translation>Su primera bajada alcanza el mínimo de %1 puntos</translation>
    </message>
    <message>
        <source>%1&apos;s melds on the table: %2 points</source>
        <translation>Bajadas de %1 en la mesa: %2 puntos</translation>
    </message>
    <message>
        <source>The computer&apos;s melds on the table: %1 points</source>
        <translation>Bajadas del ordenador en la mesa: %1 puntos</translation>
    </message>
    <message>
        <source>Your score in this match: %1 points</source>
        <translation>Su puntuación en esta partida: %1 puntos</translation>
    </message>
    <message>
        <source>%1&apos;s score in this match: %2 points</source>
        <translation>Puntuación de %1 en esta partida: %2 puntos</translation>
    </message>
    <message>
        <source>The computer&apos;s score in this match: %1 points</source>
        <translation>Puntuación del ordenador en esta partida: %1 puntos</translation>
    </message>
    <message>
        <source>Cards left in the stock: %1</source>
        <translation>Cartas que quedan en el mazo: %1</translation>
    </message>
    <message>
        <source>Cards in the discard pile: %1</source>
        <translation>Cartas en el pozo: %1</translation>
    </message>
    <message>
        <source>The pile is frozen</source>
        <translation>El pozo está congelado</translation>
    </message>
</context>
<context>
    <name>TablePainter</name>
    <message>
        <source>Mixed</source>
        <translation>Sucia</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Limpia</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Comodín</translation>
    </message>
    <message>
        <source>card</source>
        <translation>puro</translation>
    </message>
</context>
<context>
    <name>TfmHighscores</name>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>canasta::TContactsWindow</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>&amp;Invite to a game</source>
        <translation>&amp;Invitar a una partida</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nombre@servidor</translation>
    </message>
    <message>
        <source>&amp;Add contact</source>
        <translation>&amp;Añadir contacto</translation>
    </message>
    <message>
        <source>Asking to be your contacts</source>
        <translation>Piden ser sus contactos</translation>
    </message>
    <message>
        <source>Acc&amp;ept</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Sesión iniciada como %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Sin sesión iniciada: inicie sesión primero en Red &gt; En línea....</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>online, can play</source>
        <translation>conectado, puede jugar</translation>
    </message>
    <message>
        <source>online</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>waiting for an answer</source>
        <translation>esperando respuesta</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>desconectado</translation>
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
        <translation>Sala de encuentro</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Invitar</translation>
    </message>
    <message>
        <source>Say something to everyone here</source>
        <translation>Diga algo a todos los presentes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in the lobby: %1.</source>
        <translation>Fuera de la sala de encuentro: %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Sin sesión iniciada: inicie sesión primero en Red &gt; En línea....</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Sala %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>jugando</translation>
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
        <translation>Conexión establecida con %1. %2</translation>
    </message>
    <message>
        <source>Resize window to see more text, right-click to change font.</source>
        <translation>Amplíe la ventana para ver más texto; clic derecho para cambiar la fuente.</translation>
    </message>
    <message>
        <source>Your rules and your opponent&apos;s rules are the same.</source>
        <translation>Sus reglas y las de su adversario son las mismas.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s rules have not arrived yet.</source>
        <translation>Aún no han llegado las reglas de su adversario.</translation>
    </message>
</context>
<context>
    <name>canasta::TOnlineDialog</name>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nombre@servidor</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the desktop&apos;s password store</source>
        <translation>&amp;Recordar la contraseña en el almacén de contraseñas del escritorio</translation>
    </message>
    <message>
        <source>No password store runs on this desktop: the password is asked at every sign-in.</source>
        <translation>No hay ningún almacén de contraseñas en este escritorio: la contraseña se pide en cada inicio de sesión.</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>A&amp;vanzado</translation>
    </message>
    <message>
        <source>found from the address</source>
        <translation>según la dirección</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>Por&amp;t:</source>
        <translation>Puer&amp;to:</translation>
    </message>
    <message>
        <source>Re&amp;fuse invitations from people not in my contacts</source>
        <translation>Rec&amp;hazar invitaciones de quien no esté en mis contactos</translation>
    </message>
    <message>
        <source>Sign &amp;in</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>&amp;Create account</source>
        <translation>&amp;Crear cuenta</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Cerrar s&amp;esión</translation>
    </message>
    <message>
        <source>The account %1 is created.</source>
        <translation>Se ha creado la cuenta %1.</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Iniciando sesión como %1...</translation>
    </message>
    <message>
        <source>Enter your address and password first.</source>
        <translation>Escriba primero su dirección y su contraseña.</translation>
    </message>
    <message>
        <source>Creating the account %1...</source>
        <translation>Creando la cuenta %1...</translation>
    </message>
    <message>
        <source>Not signed in: %1.</source>
        <translation>Sin sesión iniciada: %1.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Sesión iniciada como %1.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Sin sesión iniciada.</translation>
    </message>
</context>
<context>
    <name>canasta::TPlayersPage</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set as &amp;Current Player</source>
        <translation>Usar como jugador &amp;actual</translation>
    </message>
    <message>
        <source>Reset &amp;Stats</source>
        <translation>Borrar &amp;estadísticas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renombrar...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>Select player when starting Canasta</source>
        <translation>Elegir jugador al iniciar Canasta</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Jugador actual:</translation>
    </message>
    <message>
        <source>&amp;Player List</source>
        <translation>Lista de &amp;jugadores</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Ya hay un jugador llamado %1.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>Enter the name of the new player:</source>
        <translation>Escriba el nombre del nuevo jugador:</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Renombrar jugador</translation>
    </message>
    <message>
        <source>Enter the new name of the player:</source>
        <translation>Escriba el nuevo nombre del jugador:</translation>
    </message>
    <message>
        <source>Do you want to delete the player %1?</source>
        <translation>¿Quiere eliminar al jugador %1?</translation>
    </message>
</context>
<context>
    <name>canasta::TQtHost</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayReview</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The Master is reviewing your decisions...</source>
        <translation>El Maestro está revisando sus decisiones...</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Jugada %1: %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>La revisión se ha cancelado.</translation>
    </message>
    <message>
        <source>The Master found no mistake in your decisions.</source>
        <translation>El Maestro no encontró ningún error en sus decisiones.</translation>
    </message>
    <message>
        <source>Where the Master would have chosen otherwise:</source>
        <translation>Donde el Maestro habría elegido otra cosa:</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayView</name>
    <message>
        <source>To the deal (Home)</source>
        <translation>Al reparto (Inicio)</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>La jugada anterior (Izquierda)</translation>
    </message>
    <message>
        <source>The next move (Right)</source>
        <translation>La jugada siguiente (Derecha)</translation>
    </message>
    <message>
        <source>To the last move (End)</source>
        <translation>A la última jugada (Fin)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play the moves one after the other (Space)</source>
        <translation>Reproduce las jugadas una tras otra (Espacio)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>The speed of play</source>
        <translation>La velocidad de reproducción</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>The Master&apos;s view of your decisions in this hand</source>
        <translation>La opinión del Maestro sobre sus decisiones en esta mano</translation>
    </message>
    <message>
        <source>Back to Game</source>
        <translation>Volver a la partida</translation>
    </message>
    <message>
        <source>Leave the replay for the game in progress (Esc)</source>
        <translation>Deja la repetición y vuelve a la partida en curso (Esc)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Hand %1 as dealt</source>
        <translation>Mano %1 tal como se repartió</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Jugada %1 de %2: %3</translation>
    </message>
    <message>
        <source> (the record stops here: %1)</source>
        <translation> (el registro termina aquí: %1)</translation>
    </message>
    <message>
        <source> (the hand is over)</source>
        <translation> (la mano ha terminado)</translation>
    </message>
</context>
<context>
    <name>canasta::TStatusBar</name>
    <message>
        <source>Your Current Meld (and Current Minimum)</source>
        <translation>Su bajada actual (y el mínimo actual)</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Meld</source>
        <translation>Bajada actual del adversario</translation>
    </message>
    <message>
        <source>Your Current Score</source>
        <translation>Su puntuación actual</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Score</source>
        <translation>Puntuación actual del adversario</translation>
    </message>
</context>
<context>
    <name>canasta::TTableView</name>
    <message>
        <source>End Hand</source>
        <translation>Terminar mano</translation>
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
        <translation>¿Abandonar la partida en curso?</translation>
    </message>
    <message>
        <source>A hand can be replayed while the game waits for your move.</source>
        <translation>Puede repetir una mano mientras la partida espera su jugada.</translation>
    </message>
    <message>
        <source>Hands are not replayed during a network game.</source>
        <translation>Las manos no se repiten durante una partida en red.</translation>
    </message>
    <message>
        <source>This hand cannot be replayed: %1</source>
        <translation>Esta mano no se puede repetir: %1</translation>
    </message>
</context>
<context>
    <name>canasta::TfmChat</name>
    <message>
        <source>Change &amp;Font...</source>
        <translation>Cambiar &amp;fuente...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Canasta Chat</source>
        <translation>Chat de Canasta</translation>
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
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Asking the Canasta web site...</source>
        <translation>Consultando el sitio web de Canasta...</translation>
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
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Customize Canasta</source>
        <translation>Personalizar Canasta</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>&amp;Show statusbar</source>
        <translation>Mostrar barra de e&amp;stado</translation>
    </message>
    <message>
        <source>Show my turn/your turn &amp;messages</source>
        <translation>Mostrar &amp;mensajes de mi turno/su turno</translation>
    </message>
    <message>
        <source>Show &amp;highscores</source>
        <translation>Mostrar &amp;récords</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>Tamaño de &amp;ventana</translation>
    </message>
    <message>
        <source>Card &amp;faces</source>
        <translation>Caras de las car&amp;tas</translation>
    </message>
    <message>
        <source>Computer &amp;Level</source>
        <translation>&amp;Nivel del ordenador</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzado</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Aggressiveness</source>
        <translation>Agre&amp;sividad</translation>
    </message>
    <message>
        <source>D&amp;iscarding</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;One Right Click</source>
        <translation>&amp;Un clic derecho</translation>
    </message>
    <message>
        <source>&amp;Two Right Clicks</source>
        <translation>D&amp;os clics derechos</translation>
    </message>
    <message>
        <source>Computer &amp;Melding</source>
        <translation>&amp;Bajadas del ordenador</translation>
    </message>
    <message>
        <source>&amp;No Animation</source>
        <translation>&amp;Sin animación</translation>
    </message>
    <message>
        <source>&amp;Card Animation</source>
        <translation>Animación de las &amp;cartas</translation>
    </message>
    <message>
        <source>&amp;AutoSave on Exit and AutoLoad on Start</source>
        <translation>&amp;Guardar al salir y cargar al iniciar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Id&amp;ioma</translation>
    </message>
    <message>
        <source>(at the next start)</source>
        <translation>(al próximo inicio)</translation>
    </message>
    <message>
        <source>The level cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>El nivel no se puede cambiar ahora porque hay una partida en curso. Pulse Aceptar y luego F2 para empezar una partida nueva. La partida actual se abandonará.</translation>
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
        <translation>&amp;Tiempo de reflexión del Maestro</translation>
    </message>
    <message>
        <source>Per decision:</source>
        <translation>Por decisión:</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDeck</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Imágenes (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select Card Back</source>
        <translation>Elegir reverso</translation>
    </message>
    <message>
        <source>Card Back Color</source>
        <translation>Color del reverso</translation>
    </message>
    <message>
        <source>Card Back Picture</source>
        <translation>Imagen del reverso</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Elegir baraja</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Baraja uno</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Baraja dos</translation>
    </message>
    <message>
        <source>Cardback Type</source>
        <translation>Tipo de reverso</translation>
    </message>
    <message>
        <source>&amp;Solid Color</source>
        <translation>Color l&amp;iso</translation>
    </message>
    <message>
        <source>S&amp;tandard Pattern</source>
        <translation>Dibujo &amp;estándar</translation>
    </message>
    <message>
        <source>C&amp;ustom Pattern</source>
        <translation>Dibujo &amp;propio</translation>
    </message>
    <message>
        <source>Current Cardback</source>
        <translation>Reverso actual</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDetails</name>
    <message>
        <source>Cards on the Table</source>
        <translation>Cartas en la mesa</translation>
    </message>
    <message>
        <source>Cards in Hand</source>
        <translation>Cartas en la mano</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastas</translation>
    </message>
    <message>
        <source>Red Threes</source>
        <translation>Treses rojos</translation>
    </message>
    <message>
        <source>Finish Bonus</source>
        <translation>Premio por cerrar</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Detailed Scoring Results</source>
        <translation>Puntuación detallada</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>canasta::TfmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Computer&apos;s score:</source>
        <translation>Puntuación del ordenador:</translation>
    </message>
    <message>
        <source>%1&apos;s score:</source>
        <translation>Puntuación de %1:</translation>
    </message>
    <message>
        <source>Press OK to continue.</source>
        <translation>Pulse Aceptar para continuar.</translation>
    </message>
    <message>
        <source>Do you want to play another game?</source>
        <translation>¿Quiere jugar otra partida?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Send &amp;Result</source>
        <translation>Enviar &amp;resultado</translation>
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
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Canasta Hall of Fame</source>
        <translation>Cuadro de honor de Canasta</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzado</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;Type of Highscore</source>
        <translation>&amp;Tipo de récord</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>&amp;Mano</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>Parti&amp;da</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all highscores for the %1 level?</source>
        <translation>¿Seguro que quiere borrar todos los récords del nivel %1?</translation>
    </message>
    <message>
        <source>Ma&amp;ster</source>
        <translation>Maestr&amp;o</translation>
    </message>
</context>
<context>
    <name>canasta::TfmLadder</name>
    <message>
        <source>Canasta Ladder Options</source>
        <translation>Opciones de clasificación de Canasta</translation>
    </message>
    <message>
        <source>&amp;Report network matches to the Canasta ladder</source>
        <translation>&amp;Informar de las partidas en red a la clasificación de Canasta</translation>
    </message>
    <message>
        <source>Ask after</source>
        <translation>Preguntar después de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>partidas</translation>
    </message>
</context>
<context>
    <name>canasta::TfmMatchHistory</name>
    <message>
        <source>Match History</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Match end: player - opponent: final scores, winner (newest first)</source>
        <translation>Fin de partida: jugador - adversario: puntuación final, ganador (la más reciente primero)</translation>
    </message>
    <message>
        <source>No matches played yet.</source>
        <translation>Aún no se ha jugado ninguna partida.</translation>
    </message>
    <message>
        <source>%1: %2 - %3: %4 - %5, winner: %6</source>
        <translation>%1: %2 - %3: %4 - %5, ganador: %6</translation>
    </message>
    <message>
        <source> [from the partner&apos;s saved game]</source>
        <translation> [de la partida guardada del oponente]</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Repetir una &amp;mano...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmPattern</name>
    <message>
        <source>Select Card Back Pattern</source>
        <translation>Elegir dibujo del reverso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Compañero</translation>
    </message>
    <message>
        <source>%1: %2 - %3 (%4), hands: %5</source>
        <translation>%1: %2 - %3 (%4), manos: %5</translation>
    </message>
    <message>
        <source>, %1 - %2</source>
        <translation>, %1 - %2</translation>
    </message>
    <message>
        <source> (not finished)</source>
        <translation> (sin terminar)</translation>
    </message>
    <message>
        <source>Hand %1: not scored (%2 - %3 before it)</source>
        <translation>Mano %1: sin puntuar (%2 - %3 antes de ella)</translation>
    </message>
    <message>
        <source>Hand %1: %2 - %3 (totals %4 - %5)</source>
        <translation>Mano %1: %2 - %3 (totales %4 - %5)</translation>
    </message>
    <message>
        <source>Replay a Hand</source>
        <translation>Repetir una mano</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Record %1: cannot be read</source>
        <translation>Registro %1: no se puede leer</translation>
    </message>
    <message>
        <source>&amp;Match:</source>
        <translation>&amp;Partida:</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Mano:</translation>
    </message>
    <message>
        <source>This record is damaged: %1</source>
        <translation>Este registro está dañado: %1</translation>
    </message>
    <message>
        <source>No match has been recorded yet.</source>
        <translation>Todavía no se ha grabado ninguna partida.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRuleDifferences</name>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Your Setting</source>
        <translation>Su ajuste</translation>
    </message>
    <message>
        <source>Opponent&apos;s Setting</source>
        <translation>Ajuste del adversario</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Use Opponent&apos;s Rules</source>
        <translation>Usar las reglas del adversario</translation>
    </message>
    <message>
        <source>Rule Differences</source>
        <translation>Diferencias de reglas</translation>
    </message>
    <message>
        <source>The following differences in rules exists between you and your opponent. Resolve these before starting to play by changing them in the Options | Rules dialog.</source>
        <translation>Entre usted y su adversario hay las siguientes diferencias de reglas. Resuélvalas antes de empezar a jugar cambiándolas en Opciones | Reglas.</translation>
    </message>
    <message>
        <source>If you agree to use your opponent&apos;s rules, press Use Opponent&apos;s Rules.</source>
        <translation>Si acepta usar las reglas de su adversario, pulse Usar las reglas del adversario.</translation>
    </message>
    <message>
        <source>If your opponent agrees to use your rules, (s)he should press Use Opponent&apos;s Rules.</source>
        <translation>Si su adversario acepta usar sus reglas, debe pulsar Usar las reglas del adversario.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRules</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>&amp;Canasta(s) required for positive score</source>
        <translation>&amp;Canasta(s) necesaria(s) para puntuar en positivo</translation>
    </message>
    <message>
        <source>&amp;Number of Canastas needed to go out</source>
        <translation>&amp;Número de canastas necesarias para cerrar</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Una</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>Number of &amp;Cards drawn each turn</source>
        <translation>Número de &amp;cartas robadas por turno</translation>
    </message>
    <message>
        <source>On&amp;e</source>
        <translation>U&amp;na</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>D&amp;os</translation>
    </message>
    <message>
        <source>&amp;Add top card to Canasta</source>
        <translation>&amp;Añadir la carta superior a una canasta</translation>
    </message>
    <message>
        <source>&amp;Top card counts for initial meld</source>
        <translation>La carta &amp;superior cuenta para la primera bajada</translation>
    </message>
    <message>
        <source>&amp;Initially frozen</source>
        <translation>Congelado al &amp;inicio</translation>
    </message>
    <message>
        <source>&amp;Natural pair required</source>
        <translation>Se exige pareja &amp;natural</translation>
    </message>
    <message>
        <source>&amp;Draw extra card</source>
        <translation>&amp;Robar carta extra</translation>
    </message>
    <message>
        <source>&amp;Freeze discard pile</source>
        <translation>Con&amp;gelar el pozo</translation>
    </message>
    <message>
        <source>Canasta &amp;bonus counts for initial meld</source>
        <translation>El &amp;premio de canasta cuenta para la primera bajada</translation>
    </message>
    <message>
        <source>&amp;Separately frozen for each player</source>
        <translation>Congelado &amp;por separado para cada jugador</translation>
    </message>
    <message>
        <source>Wildcard Canasta is allowed</source>
        <translation>Se permite la canasta de comodines</translation>
    </message>
    <message>
        <source>Also when adding to existing meld</source>
        <translation>También al añadir a una bajada existente</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastas</translation>
    </message>
    <message>
        <source>Initial Meld</source>
        <translation>Primera bajada</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Frozen Discard Pile</source>
        <translation>Pozo congelado</translation>
    </message>
    <message>
        <source>Taking the Discard Pile</source>
        <translation>Tomar el pozo</translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation>Pozo</translation>
    </message>
    <message>
        <source>Red Three</source>
        <translation>Tres rojo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Robar</translation>
    </message>
    <message>
        <source>Hoyle Rules</source>
        <translation>Reglas de Hoyle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>At least one Canasta required for positive score</source>
        <translation>Se necesita al menos una canasta para puntuar en positivo</translation>
    </message>
    <message>
        <source>At least two Canastas required for positive score</source>
        <translation>Se necesitan al menos dos canastas para puntuar en positivo</translation>
    </message>
    <message>
        <source>The rules cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>Las reglas no se pueden cambiar ahora porque hay una partida en curso. Pulse Aceptar y luego F2 para empezar una partida nueva. La partida actual se abandonará.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmScoring</name>
    <message>
        <source>Your Score:</source>
        <translation>Su puntuación:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>Scoring Results</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Hand Finished</source>
        <translation>Mano terminada</translation>
    </message>
    <message>
        <source>%1&apos;s Score:</source>
        <translation>Puntuación de %1:</translation>
    </message>
    <message>
        <source>Computer&apos;s Score:</source>
        <translation>Puntuación del ordenador:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Details &gt;&gt;</source>
        <translation>&amp;Detalles &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSelectPlayer</name>
    <message>
        <source>Select Player</source>
        <translation>Elegir jugador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSound</name>
    <message>
        <source>Canasta Sound</source>
        <translation>Sonido de Canasta</translation>
    </message>
    <message>
        <source>&amp;Sound Enabled</source>
        <translation>&amp;Sonido activado</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;ñadir...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Eventos:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Archivos:</translation>
    </message>
    <message>
        <source>Sound &amp;volume:</source>
        <translation>&amp;Volumen del sonido:</translation>
    </message>
    <message>
        <source>&amp;Music Enabled</source>
        <translation>&amp;Música activada</translation>
    </message>
    <message>
        <source>&amp;Jukebox Folder</source>
        <translation>Carpeta de &amp;gramola</translation>
    </message>
    <message>
        <source>&amp;Single Music File</source>
        <translation>&amp;Un solo archivo de música</translation>
    </message>
    <message>
        <source>Music v&amp;olume:</source>
        <translation>V&amp;olumen de la música:</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Elegir archivo de sonido</translation>
    </message>
    <message>
        <source>Sound Files (*.wav);;All Files (*)</source>
        <translation>Archivos de sonido (*.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select Music File</source>
        <translation>Elegir archivo de música</translation>
    </message>
    <message>
        <source>Music Files (*.mid);;All Files (*)</source>
        <translation>Archivos de música (*.mid);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Jukebox Folder</source>
        <translation>Carpeta de gramola</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help (1st)</source>
        <translation>Ayuda (1.ª)</translation>
    </message>
    <message>
        <source>Help (2nd)</source>
        <translation>Ayuda (2.ª)</translation>
    </message>
    <message>
        <source>Help (3rd)</source>
        <translation>Ayuda (3.ª)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Lose Hand</source>
        <translation>Perder mano</translation>
    </message>
    <message>
        <source>Lose Match</source>
        <translation>Perder partida</translation>
    </message>
    <message>
        <source>Mixed Canasta</source>
        <translation>Canasta sucia</translation>
    </message>
    <message>
        <source>Natural Canasta</source>
        <translation>Canasta limpia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Take Huge Pile</source>
        <translation>Tomar un pozo enorme</translation>
    </message>
    <message>
        <source>Win Match</source>
        <translation>Ganar partida</translation>
    </message>
    <message>
        <source>Win Hand</source>
        <translation>Ganar mano</translation>
    </message>
    <message>
        <source>End Turn (network games)</source>
        <translation>Fin de turno (partidas en red)</translation>
    </message>
</context>
<context>
    <name>canasta::TfmWinRatio</name>
    <message>
        <source>Do you want to reset the win ratio statistics for player %1?</source>
        <translation>¿Quiere borrar las estadísticas de victorias del jugador %1?</translation>
    </message>
    <message>
        <source>Win Ratio</source>
        <translation>Victorias y derrotas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Victorias:</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>Derrotas:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>There are no players defined to show statistics for. To create players, select Options|Customize...|Players and press &apos;New...&apos;</source>
        <translation>No hay jugadores de los que mostrar estadísticas. Para crear jugadores, elija Opciones|Personalizar...|Jugadores y pulse «Nuevo...»</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmConnect</name>
    <message>
        <source>Connect to Opponent</source>
        <translation>Conectar con el adversario</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Be the</source>
        <translation>Ser el</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Your own IP Numbers</source>
        <translation>Sus números IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>IP number of your opponent</source>
        <translation>Número IP de su adversario</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>One player chooses Server and waits; the other chooses Client, types the server&apos;s IP number or host name and connects.</source>
        <translation>Un jugador elige Servidor y espera; el otro elige Cliente, escribe el número IP o el nombre del servidor y se conecta.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Canasta did not detect an IP address. Please connect to the network first</source>
        <translation>Canasta no detectó ninguna dirección IP. Conéctese primero a la red</translation>
    </message>
    <message>
        <source>The IP Number of your opponent may only contain letters, digits and dots.</source>
        <translation>El número IP de su adversario solo puede contener letras, dígitos y puntos.</translation>
    </message>
    <message>
        <source>Canasta could not resolve the opponent name.</source>
        <translation>Canasta no pudo resolver el nombre del adversario.</translation>
    </message>
    <message>
        <source>Type the IP number or the host name of your opponent.</source>
        <translation>Escriba el número IP o el nombre de equipo de su adversario.</translation>
    </message>
    <message>
        <source>%1 is not an IP number. An IP number is four numbers from 0 to 255 parted by dots, such as 192.168.0.2.</source>
        <translation>%1 no es un número IP. Un número IP son cuatro números de 0 a 255 separados por puntos, como 192.168.0.2.</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmTryConnect</name>
    <message>
        <source>Network Canasta</source>
        <translation>Canasta en red</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Keep Trying</source>
        <translation>&amp;Seguir intentando</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
</context>
</TS>

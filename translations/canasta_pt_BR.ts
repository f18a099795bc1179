<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Engine</name>
    <message>
        <source>Meld error: Wildcard not found.</source>
        <translation>Erro ao baixar: curinga não encontrado.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn</source>
        <translation>É a vez de %1</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn</source>
        <translation>É a vez do computador</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to start a new game?</source>
        <translation>Você tem um jogo em rede em andamento. Tem certeza de que quer começar um jogo novo?</translation>
    </message>
    <message>
        <source>you need %1 Canasta to go out</source>
        <translation>você precisa de %1 canastra para bater</translation>
    </message>
    <message>
        <source>you need %1 Canastas to go out</source>
        <translation>você precisa de %1 canastras para bater</translation>
    </message>
    <message>
        <source>every column on the table must contain at least three cards</source>
        <translation>cada coluna na mesa deve ter pelo menos três cartas</translation>
    </message>
    <message>
        <source>your first meld must be at least %1 points (currently %2 points)</source>
        <translation>seu primeiro jogo deve valer pelo menos %1 pontos (agora %2 pontos)</translation>
    </message>
    <message>
        <source>there are too many wildcards within one column</source>
        <translation>há curingas demais em uma coluna</translation>
    </message>
    <message>
        <source>the Black Threes have not been melded correctly</source>
        <translation>os três pretos não foram baixados corretamente</translation>
    </message>
    <message>
        <source>wildcards must be melded as a canasta</source>
        <translation>os curingas devem ser baixados como canastra</translation>
    </message>
    <message>
        <source>you have not melded the top card correctly</source>
        <translation>você não baixou corretamente a carta de cima</translation>
    </message>
    <message>
        <source>Discarding is not possible now: </source>
        <translation>Agora não é possível descartar: </translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canasta to go out</source>
        <translation>Agora não é possível descartar: você precisa de %1 canastra para bater</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you need %1 Canastas to go out</source>
        <translation>Agora não é possível descartar: você precisa de %1 canastras para bater</translation>
    </message>
    <message>
        <source>Discarding is not possible now: every column on the table must contain at least three cards</source>
        <translation>Agora não é possível descartar: cada coluna na mesa deve ter pelo menos três cartas</translation>
    </message>
    <message>
        <source>Discarding is not possible now: your first meld must be at least %1 points (currently %2 points)</source>
        <translation>Agora não é possível descartar: seu primeiro jogo deve valer pelo menos %1 pontos (agora %2 pontos)</translation>
    </message>
    <message>
        <source>Discarding is not possible now: there are too many wildcards within one column</source>
        <translation>Agora não é possível descartar: há curingas demais em uma coluna</translation>
    </message>
    <message>
        <source>Discarding is not possible now: the Black Threes have not been melded correctly</source>
        <translation>Agora não é possível descartar: os três pretos não foram baixados corretamente</translation>
    </message>
    <message>
        <source>Discarding is not possible now: wildcards must be melded as a canasta</source>
        <translation>Agora não é possível descartar: os curingas devem ser baixados como canastra</translation>
    </message>
    <message>
        <source>Discarding is not possible now: you have not melded the top card correctly</source>
        <translation>Agora não é possível descartar: você não baixou corretamente a carta de cima</translation>
    </message>
    <message>
        <source>You cannot meld before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Você não pode baixar antes de comprar; compre primeiro clicando no monte ou no lixo</translation>
    </message>
    <message>
        <source>You cannot discard before drawing; please draw first by clicking on the stock or the discard pile</source>
        <translation>Você não pode descartar antes de comprar; compre primeiro clicando no monte ou no lixo</translation>
    </message>
    <message>
        <source>You have already drawn</source>
        <translation>Você já comprou</translation>
    </message>
    <message>
        <source>Taking the discard pile is not possible now because you cannot meld the top card</source>
        <translation>Agora não é possível pegar o lixo porque você não pode baixar a carta de cima</translation>
    </message>
    <message>
        <source>Black Threes can only be melded as the last cards when going out</source>
        <translation>Os três pretos só podem ser baixados como últimas cartas ao bater</translation>
    </message>
    <message>
        <source>You need at least seven wildcards to create a wildcard Canasta</source>
        <translation>Você precisa de pelo menos sete curingas para formar uma canastra de curingas</translation>
    </message>
    <message>
        <source>Wildcard Canastas are not allowed with the current rules</source>
        <translation>Canastras de curingas não são permitidas com as regras atuais</translation>
    </message>
    <message>
        <source>You cannot take a pile with one card if you only have one card in hand</source>
        <translation>Você não pode pegar um lixo de uma carta se só tem uma carta na mão</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed the computer.</source>
        <translation>Parabéns, %1! Você arrasou o computador.</translation>
    </message>
    <message>
        <source>Congratulations %1! You crushed %2.</source>
        <translation>Parabéns, %1! Você arrasou %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated the computer.</source>
        <translation>Parabéns, %1! Você derrotou o computador.</translation>
    </message>
    <message>
        <source>Congratulations %1! You defeated %2.</source>
        <translation>Parabéns, %1! Você derrotou %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat the computer.</source>
        <translation>Parabéns, %1! Você venceu o computador.</translation>
    </message>
    <message>
        <source>Congratulations %1! You beat %2.</source>
        <translation>Parabéns, %1! Você venceu %2.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won.</source>
        <translation>Parabéns, %1! Você ganhou.</translation>
    </message>
    <message>
        <source>Congratulations %1! You won, but it was pretty close!</source>
        <translation>Parabéns, %1! Você ganhou, mas foi por pouco!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Deu empate!</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost but it was pretty close.</source>
        <translation>Que pena, %1, você perdeu, mas foi por pouco.</translation>
    </message>
    <message>
        <source>Too bad, %1, you lost.</source>
        <translation>Que pena, %1, você perdeu.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer beat you.</source>
        <translation>Que pena, %1, o computador venceu você.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 beat you.</source>
        <translation>Que pena, %1, %2 venceu você.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer defeated you.</source>
        <translation>Que pena, %1, o computador derrotou você.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 defeated you.</source>
        <translation>Que pena, %1, %2 derrotou você.</translation>
    </message>
    <message>
        <source>Too bad, %1, the computer crushed you.</source>
        <translation>Que pena, %1, o computador arrasou você.</translation>
    </message>
    <message>
        <source>Too bad, %1, %2 crushed you.</source>
        <translation>Que pena, %1, %2 arrasou você.</translation>
    </message>
    <message>
        <source>Internal Failure removing card from computer&apos;s hand</source>
        <translation>Falha interna ao retirar uma carta da mão do computador</translation>
    </message>
    <message>
        <source>%1 passes the discard.</source>
        <translation>%1 passa o descarte.</translation>
    </message>
    <message>
        <source>The computer passes the discard.</source>
        <translation>O computador passa o descarte.</translation>
    </message>
    <message>
        <source>Draw a card by clicking on the stock or the discard pile</source>
        <translation>Compre uma carta clicando no monte ou no lixo</translation>
    </message>
    <message>
        <source>Meld a card by clicking it, discard a card by right-clicking it</source>
        <translation>Baixe uma carta clicando nela; descarte uma carta com o botão direito</translation>
    </message>
    <message>
        <source>Meld by clicking a card, discard by right-clicking it twice</source>
        <translation>Baixe clicando numa carta; descarte clicando nela duas vezes com o botão direito</translation>
    </message>
    <message>
        <source>Meld by clicking left, undo taking discard pile by clicking it</source>
        <translation>Baixe com o botão esquerdo; desfaça a compra do lixo clicando nele</translation>
    </message>
    <message>
        <source>Draw a second card from the stock</source>
        <translation>Compre uma segunda carta do monte</translation>
    </message>
    <message>
        <source>Select a card to meld by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Escolha a carta a baixar digitando 2 a 9, 0 (para o 10), J, Q, K, A ou W para um curinga</translation>
    </message>
    <message>
        <source>Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a wildcard</source>
        <translation>Escolha a carta a descartar digitando 2 a 9, 0 (para o 10), J, Q, K, A ou W para um curinga</translation>
    </message>
    <message>
        <source>Select a card to add a wildcard to by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K or A</source>
        <translation>Escolha a carta à qual juntar um curinga digitando 2 a 9, 0 (para o 10), J, Q, K ou A</translation>
    </message>
    <message>
        <source>It&apos;s the turn of your opponent now</source>
        <translation>Agora é a vez do seu adversário</translation>
    </message>
    <message>
        <source>Please wait for the next hand to be dealt</source>
        <translation>Aguarde a distribuição da próxima mão</translation>
    </message>
    <message>
        <source>Stock exhausted; take discard pile or end hand</source>
        <translation>Monte esgotado; pegue o lixo ou encerre a mão</translation>
    </message>
    <message>
        <source>|Adjust the rules of Canasta to your local variant</source>
        <translation>|Ajuste as regras da canastra à sua variante local</translation>
    </message>
    <message>
        <source> Changing the rules is only possible when starting a new game</source>
        <translation> As regras só podem ser mudadas ao começar um jogo novo</translation>
    </message>
    <message>
        <source>It&apos;s your turn to draw first.</source>
        <translation>Você compra primeiro.</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn to draw first.</source>
        <translation>%1 compra primeiro.</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn to draw first.</source>
        <translation>O computador compra primeiro.</translation>
    </message>
    <message>
        <source>You cannot end this hand now, because you must 
<byte value="xd"/>meld the top card of the pile. (You are &apos;forced&apos;).</source>
        <translation>Você não pode encerrar esta mão agora, porque deve
baixar a carta de cima do lixo. (Você está &quot;obrigado&quot;).</translation>
    </message>
    <message>
        <source>You only have one card left, and not enough Canastas to go out.<byte value="xd"/> You have to pass the discard.</source>
        <translation>Só lhe resta uma carta e você não tem canastras suficientes para bater.
Você tem de passar o descarte.</translation>
    </message>
    <message>
        <source>An error occurred while undoing taking the discard pile. A new hand will be dealt.</source>
        <translation>Ocorreu um erro ao desfazer a compra do lixo. Uma nova mão será distribuída.</translation>
    </message>
    <message>
        <source>IP number, /invite or /join parameter missing</source>
        <translation>Falta o número IP ou o parâmetro /invite ou /join</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Aguardando a conexão...</translation>
    </message>
    <message>
        <source>Connection established with %1</source>
        <translation>Conexão estabelecida com %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>You have version %1 and your opponent has another version. Please use the same version.</source>
        <translation>Você tem a versão %1 e seu adversário tem outra. Usem a mesma versão.</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect?</source>
        <translation>Tem certeza de que quer se desconectar?</translation>
    </message>
    <message>
        <source>Email address to report this match to:</source>
        <translation>Endereço de e-mail para relatar esta partida:</translation>
    </message>
    <message>
        <source>The web site did not answer in time.</source>
        <translation>O site não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The web site refused the connection.</source>
        <translation>O site recusou a conexão.</translation>
    </message>
    <message>
        <source>The web site has no version file (HTTP 404).</source>
        <translation>O site não tem arquivo de versão (HTTP 404).</translation>
    </message>
    <message>
        <source>The web site&apos;s answer is not a version number.</source>
        <translation>A resposta do site não é um número de versão.</translation>
    </message>
    <message>
        <source>The web site could not be asked.</source>
        <translation>Não foi possível consultar o site.</translation>
    </message>
    <message>
        <source>The web site could not be asked: %1.</source>
        <translation>Não foi possível consultar o site: %1.</translation>
    </message>
    <message>
        <source>You currently have version %1</source>
        <translation>Você tem a versão %1</translation>
    </message>
    <message>
        <source>The latest version is %1</source>
        <translation>A versão mais recente é a %1</translation>
    </message>
    <message>
        <source>There is a later version available.</source>
        <translation>Há uma versão mais nova disponível.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Sua versão está atualizada.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Please do not use commas in the name.</source>
        <translation>Não use vírgulas no nome.</translation>
    </message>
    <message>
        <source>Hand Score in Highscore List</source>
        <translation>Pontuação de mão na lista de recordes</translation>
    </message>
    <message>
        <source>Match Score in Highscore List</source>
        <translation>Pontuação de partida na lista de recordes</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>A game cannot be saved while taking the discard pile</source>
        <translation>Não é possível salvar o jogo enquanto se pega o lixo</translation>
    </message>
    <message>
        <source>This game cannot be saved now because your meld is incorrect</source>
        <translation>Agora não é possível salvar o jogo porque seu jogo baixado está incorreto</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to load a game?</source>
        <translation>Você tem um jogo em rede em andamento. Tem certeza de que quer carregar um jogo?</translation>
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
        <translation>Uso: %1 [ARQUIVO.can | /setup | /ip:ENDEREÇO /invite | /ip:ENDEREÇO /join]
Canastra a dois contra o computador, ou contra um amigo pela rede.

  ARQUIVO.can           abrir este jogo salvo
  /setup                começar um jogo novo em vez do da última sessão
  /ip:ENDEREÇO /invite  esperar o parceiro se conectar (como servidor)
  /ip:ENDEREÇO /join    conectar-se ao parceiro em ENDEREÇO (como cliente)
  -h, --help            mostrar esta ajuda e sair
  --version             mostrar a versão e sair
  --check-data          dizer se os arquivos instalados são encontrados, e sair

Sem parâmetro, o jogo da última sessão continua quando o salvamento automático está ligado.
</translation>
    </message>
    <message>
        <source>canasta: unknown option &apos;%1&apos;
%2</source>
        <translation>canasta: opção desconhecida &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <source>%1

(and %2 more)</source>
        <translation>%1

(e mais %2)</translation>
    </message>
    <message>
        <source>more than 64 KiB arrived without the end of a message</source>
        <translation>chegaram mais de 64 KiB sem o fim de uma mensagem</translation>
    </message>
    <message>
        <source>the deal is damaged</source>
        <translation>a distribuição está danificada</translation>
    </message>
    <message>
        <source>a card code is outside 1..53</source>
        <translation>um código de carta está fora de 1..53</translation>
    </message>
    <message>
        <source>a meld column is outside 0..13</source>
        <translation>uma coluna de jogo baixado está fora de 0..13</translation>
    </message>
    <message>
        <source>a number is missing or damaged</source>
        <translation>um número está faltando ou danificado</translation>
    </message>
    <message>
        <source>the rules are damaged</source>
        <translation>as regras estão danificadas</translation>
    </message>
    <message>
        <source>the loaded game is damaged</source>
        <translation>o jogo carregado está danificado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused: %1.</source>
        <translation>Uma mensagem danificada do seu adversário foi recusada: %1.</translation>
    </message>
    <message>
        <source>A damaged message from your opponent was refused (%1): %2.</source>
        <translation>Uma mensagem danificada do seu adversário foi recusada (%1): %2.</translation>
    </message>
    <message>
        <source>broken stream</source>
        <translation>fluxo interrompido</translation>
    </message>
    <message>
        <source>Unknown token: %1</source>
        <translation>Sinal desconhecido: %1</translation>
    </message>
    <message>
        <source>A message from your opponent came out of turn and was ignored (%1).</source>
        <translation>Uma mensagem do seu adversário chegou fora da vez e foi ignorada (%1).</translation>
    </message>
    <message>
        <source>The game has been saved as %1</source>
        <translation>O jogo foi salvo como %1</translation>
    </message>
    <message>
        <source>The game could not be saved (%1).</source>
        <translation>Não foi possível salvar o jogo (%1).</translation>
    </message>
    <message>
        <source>your meld is incorrect: %1</source>
        <translation>seu jogo baixado está incorreto: %1</translation>
    </message>
    <message>
        <source>The connection has been lost (%1).</source>
        <translation>A conexão foi perdida (%1).</translation>
    </message>
    <message>
        <source>Connection to %1 lost. The network game has ended.</source>
        <translation>A conexão com %1 foi perdida. O jogo em rede terminou.</translation>
    </message>
    <message>
        <source>Canasta cannot write in the folder %1 (%2). A game in progress will not be saved at exit, and changed settings will not be kept.</source>
        <translation>O Canasta não consegue gravar na pasta %1 (%2). Um jogo em andamento não será salvo ao sair, e as configurações alteradas não serão mantidas.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2).</source>
        <translation>Não foi possível salvar as configurações em %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>Não é possível ler o arquivo %1 (%2).</translation>
    </message>
    <message>
        <source>%1 : this file is not a Canasta saved game</source>
        <translation>%1 : este arquivo não é um jogo salvo do Canasta</translation>
    </message>
    <message>
        <source>Version error. The file %1 cannot be read by Canasta.</source>
        <translation>Erro de versão. O Canasta não consegue ler o arquivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged and cannot be read by Canasta (%2).</source>
        <translation>O arquivo %1 está danificado e o Canasta não consegue lê-lo (%2).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>The settings file %1 is far too large to be a Canasta settings file (%2 bytes).</source>
        <translation>O arquivo de configurações %1 é grande demais para ser um arquivo de configurações do Canasta (%2 bytes).</translation>
    </message>
    <message>
        <source>It could not be set aside (%1) and is not read; the default settings are used.</source>
        <translation>Não foi possível colocá-lo de lado (%1) e ele não é lido; são usadas as configurações padrão.</translation>
    </message>
    <message>
        <source>It was set aside as %1; the default settings are used.</source>
        <translation>Ele foi colocado de lado como %1; são usadas as configurações padrão.</translation>
    </message>
    <message>
        <source>The default settings are used.</source>
        <translation>São usadas as configurações padrão.</translation>
    </message>
    <message>
        <source>Canasta Required for Positive Score</source>
        <translation>Canastra necessária para pontuação positiva</translation>
    </message>
    <message>
        <source>Number of Canastas required to go out</source>
        <translation>Número de canastras necessárias para bater</translation>
    </message>
    <message>
        <source>Number of Cards drawn each turn</source>
        <translation>Número de cartas compradas por vez</translation>
    </message>
    <message>
        <source>Add top card to Canasta</source>
        <translation>Juntar a carta de cima a uma canastra</translation>
    </message>
    <message>
        <source>Top card counts for initial meld</source>
        <translation>A carta de cima conta para a primeira baixada</translation>
    </message>
    <message>
        <source>Discard Pile initially frozen</source>
        <translation>Lixo congelado no início</translation>
    </message>
    <message>
        <source>Natural pair required for taking pile</source>
        <translation>Par natural exigido para pegar o lixo</translation>
    </message>
    <message>
        <source>Draw extra card for Red Three</source>
        <translation>Comprar carta extra por um três vermelho</translation>
    </message>
    <message>
        <source>Discarding Red Three freezes pile</source>
        <translation>Descartar um três vermelho congela o lixo</translation>
    </message>
    <message>
        <source>Canasta Bonus counts for initial meld</source>
        <translation>O bônus de canastra conta para a primeira baixada</translation>
    </message>
    <message>
        <source>Initial Freeze separate for both players</source>
        <translation>Congelamento inicial separado para cada jogador</translation>
    </message>
    <message>
        <source>Wildcard Canasta allowed</source>
        <translation>Canastra de curingas permitida</translation>
    </message>
    <message>
        <source>Don&apos;t add top card to existing meld</source>
        <translation>Não juntar a carta de cima a um jogo já baixado</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uma</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Duas</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>it is not their turn</source>
        <translation>não é a vez do oponente</translation>
    </message>
    <message>
        <source>they have drawn already</source>
        <translation>o oponente já comprou</translation>
    </message>
    <message>
        <source>they have not drawn yet</source>
        <translation>o oponente ainda não comprou</translation>
    </message>
    <message>
        <source>the stock is empty</source>
        <translation>o monte está vazio</translation>
    </message>
    <message>
        <source>they may not take the discard pile</source>
        <translation>o oponente não pode pegar o lixo</translation>
    </message>
    <message>
        <source>they are not taking the discard pile</source>
        <translation>o oponente não está pegando o lixo</translation>
    </message>
    <message>
        <source>the top card of the pile is not melded as the rules require</source>
        <translation>a carta de cima do lixo não foi baixada como as regras exigem</translation>
    </message>
    <message>
        <source>they do not hold that card</source>
        <translation>o oponente não tem essa carta</translation>
    </message>
    <message>
        <source>only natural cards are melded that way</source>
        <translation>assim só se baixam cartas naturais</translation>
    </message>
    <message>
        <source>that card is no wildcard</source>
        <translation>essa carta não é um curinga</translation>
    </message>
    <message>
        <source>that column takes no wildcards</source>
        <translation>essa coluna não aceita curingas</translation>
    </message>
    <message>
        <source>they are not forced to pass</source>
        <translation>o oponente não é obrigado a passar</translation>
    </message>
    <message>
        <source>the stock is not exhausted</source>
        <translation>o monte não se esgotou</translation>
    </message>
    <message>
        <source>they must take the top card of the discard pile</source>
        <translation>o oponente deve pegar a carta de cima do lixo</translation>
    </message>
    <message>
        <source>red threes may not be discarded with the current rules</source>
        <translation>com as regras atuais não se podem descartar três vermelhos</translation>
    </message>
    <message>
        <source>a hand is running</source>
        <translation>há uma mão em andamento</translation>
    </message>
    <message>
        <source>a turn is under way</source>
        <translation>há uma jogada em andamento</translation>
    </message>
    <message>
        <source>that card was not melded in this turn</source>
        <translation>essa carta não foi baixada nesta jogada</translation>
    </message>
    <message>
        <source>A message from your opponent breaks the rules and was ignored (%1: %2).</source>
        <translation>Uma mensagem do seu oponente viola as regras e foi ignorada (%1: %2).</translation>
    </message>
    <message>
        <source>%1 wants to resume a saved game: the score is %2 for you and %3 for %1; cards in hand: %4 for you, %5 for %1. Do you want to resume it?</source>
        <translation>%1 quer retomar um jogo salvo: o placar é %2 para você e %3 para %1; cartas na mão: %4 para você, %5 para %1. Deseja retomá-lo?</translation>
    </message>
    <message>
        <source>The saved game of %1 was not resumed.</source>
        <translation>O jogo salvo de %1 não foi retomado.</translation>
    </message>
    <message>
        <source>Taking the discard pile back cost you %1 points; draw a card from the stock or the pile</source>
        <translation>Desfazer a compra do lixo lhe custou %1 pontos; compre uma carta do monte ou do lixo</translation>
    </message>
    <message>
        <source>A wildcard from your hand was added: a meld needs at least three cards</source>
        <translation>Um curinga da sua mão foi acrescentado: um jogo precisa de pelo menos três cartas</translation>
    </message>
    <message>
        <source>It&apos;s the computer&apos;s turn: it is thinking...</source>
        <translation>É a vez do computador: ele está pensando...</translation>
    </message>
    <message>
        <source>%1 (partner)</source>
        <translation>%1 (adversário)</translation>
    </message>
    <message>
        <source>Your melds of this turn were incorrect (%1), so the game has been saved as it stood before them, as %2</source>
        <translation>Seu jogo baixado neste turno estava incorreto (%1), então o jogo foi salvo como estava antes dele, como %2</translation>
    </message>
    <message>
        <source>The connection has been lost (%1). Waiting for your opponent again.</source>
        <translation>A conexão foi perdida (%1). Aguardando o adversário de novo.</translation>
    </message>
    <message>
        <source>There is no complete game to save, so nothing was saved (%1).</source>
        <translation>Não há nenhum jogo completo para salvar, então nada foi salvo (%1).</translation>
    </message>
    <message>
        <source>only the player at this table moves that way</source>
        <translation>só o jogador desta mesa joga dessa forma</translation>
    </message>
    <message>
        <source>no card would be melded</source>
        <translation>nenhuma carta seria baixada</translation>
    </message>
    <message>
        <source>the last card must stay for the discard</source>
        <translation>a última carta deve ficar para o descarte</translation>
    </message>
    <message>
        <source>nothing was melded in this turn</source>
        <translation>nada foi baixado nesta jogada</translation>
    </message>
    <message>
        <source>Taking the discard pile</source>
        <translation>Pegar o lixo</translation>
    </message>
    <message>
        <source>Drawing from the stock</source>
        <translation>Comprar do monte</translation>
    </message>
    <message>
        <source>Melding %1</source>
        <translation>Baixar %1</translation>
    </message>
    <message>
        <source>Holding back the melds</source>
        <translation>Esperar para baixar</translation>
    </message>
    <message>
        <source>Going out</source>
        <translation>Bater</translation>
    </message>
    <message>
        <source>Throwing the %1</source>
        <translation>Descartar o %1</translation>
    </message>
    <message>
        <source>the Master would take the discard pile.</source>
        <translation>o Mestre pegaria o lixo.</translation>
    </message>
    <message>
        <source>the Master would draw from the stock.</source>
        <translation>o Mestre compraria do monte.</translation>
    </message>
    <message>
        <source>the Master would meld %1.</source>
        <translation>o Mestre baixaria %1.</translation>
    </message>
    <message>
        <source>the Master would hold back the melds.</source>
        <translation>o Mestre esperaria para baixar.</translation>
    </message>
    <message>
        <source>the Master would go out.</source>
        <translation>o Mestre bateria.</translation>
    </message>
    <message>
        <source>the Master would throw the %1.</source>
        <translation>o Mestre descartaria o %1.</translation>
    </message>
    <message>
        <source>%1 cost about %2 points (± %3); %4</source>
        <translation>%1 custou cerca de %2 pontos (± %3); %4</translation>
    </message>
    <message>
        <source>the two of %1</source>
        <translation>o dois de %1</translation>
    </message>
    <message>
        <source>the three of %1</source>
        <translation>o três de %1</translation>
    </message>
    <message>
        <source>the four of %1</source>
        <translation>o quatro de %1</translation>
    </message>
    <message>
        <source>the five of %1</source>
        <translation>o cinco de %1</translation>
    </message>
    <message>
        <source>the six of %1</source>
        <translation>o seis de %1</translation>
    </message>
    <message>
        <source>the seven of %1</source>
        <translation>o sete de %1</translation>
    </message>
    <message>
        <source>the eight of %1</source>
        <translation>o oito de %1</translation>
    </message>
    <message>
        <source>the nine of %1</source>
        <translation>o nove de %1</translation>
    </message>
    <message>
        <source>the ten of %1</source>
        <translation>o dez de %1</translation>
    </message>
    <message>
        <source>the jack of %1</source>
        <translation>o valete de %1</translation>
    </message>
    <message>
        <source>the queen of %1</source>
        <translation>a dama de %1</translation>
    </message>
    <message>
        <source>the king of %1</source>
        <translation>o rei de %1</translation>
    </message>
    <message>
        <source>the ace of %1</source>
        <translation>o ás de %1</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>the jokers</source>
        <translation>os curingas</translation>
    </message>
    <message>
        <source>the twos</source>
        <translation>os dois</translation>
    </message>
    <message>
        <source>the threes</source>
        <translation>os três</translation>
    </message>
    <message>
        <source>the fours</source>
        <translation>os quatros</translation>
    </message>
    <message>
        <source>the fives</source>
        <translation>os cincos</translation>
    </message>
    <message>
        <source>the sixes</source>
        <translation>os seis</translation>
    </message>
    <message>
        <source>the sevens</source>
        <translation>os setes</translation>
    </message>
    <message>
        <source>the eights</source>
        <translation>os oitos</translation>
    </message>
    <message>
        <source>the nines</source>
        <translation>os noves</translation>
    </message>
    <message>
        <source>the tens</source>
        <translation>os dez</translation>
    </message>
    <message>
        <source>the jacks</source>
        <translation>os valetes</translation>
    </message>
    <message>
        <source>the queens</source>
        <translation>as damas</translation>
    </message>
    <message>
        <source>the kings</source>
        <translation>os reis</translation>
    </message>
    <message>
        <source>the aces</source>
        <translation>os ases</translation>
    </message>
    <message>
        <source>all the jokers</source>
        <translation>todos os curingas</translation>
    </message>
    <message>
        <source>all the twos</source>
        <translation>todos os dois</translation>
    </message>
    <message>
        <source>all the threes</source>
        <translation>todos os três</translation>
    </message>
    <message>
        <source>all the fours</source>
        <translation>todos os quatros</translation>
    </message>
    <message>
        <source>all the fives</source>
        <translation>todos os cincos</translation>
    </message>
    <message>
        <source>all the sixes</source>
        <translation>todos os seis</translation>
    </message>
    <message>
        <source>all the sevens</source>
        <translation>todos os setes</translation>
    </message>
    <message>
        <source>all the eights</source>
        <translation>todos os oitos</translation>
    </message>
    <message>
        <source>all the nines</source>
        <translation>todos os noves</translation>
    </message>
    <message>
        <source>all the tens</source>
        <translation>todos os dez</translation>
    </message>
    <message>
        <source>all the jacks</source>
        <translation>todos os valetes</translation>
    </message>
    <message>
        <source>all the queens</source>
        <translation>todas as damas</translation>
    </message>
    <message>
        <source>all the kings</source>
        <translation>todos os reis</translation>
    </message>
    <message>
        <source>all the aces</source>
        <translation>todos os ases</translation>
    </message>
    <message>
        <source>up to three jokers</source>
        <translation>até três curingas</translation>
    </message>
    <message>
        <source>up to three twos</source>
        <translation>até três dois</translation>
    </message>
    <message>
        <source>up to three threes</source>
        <translation>até três três</translation>
    </message>
    <message>
        <source>up to three fours</source>
        <translation>até três quatros</translation>
    </message>
    <message>
        <source>up to three fives</source>
        <translation>até três cincos</translation>
    </message>
    <message>
        <source>up to three sixes</source>
        <translation>até três seis</translation>
    </message>
    <message>
        <source>up to three sevens</source>
        <translation>até três setes</translation>
    </message>
    <message>
        <source>up to three eights</source>
        <translation>até três oitos</translation>
    </message>
    <message>
        <source>up to three nines</source>
        <translation>até três noves</translation>
    </message>
    <message>
        <source>up to three tens</source>
        <translation>até três dez</translation>
    </message>
    <message>
        <source>up to three jacks</source>
        <translation>até três valetes</translation>
    </message>
    <message>
        <source>up to three queens</source>
        <translation>até três damas</translation>
    </message>
    <message>
        <source>up to three kings</source>
        <translation>até três reis</translation>
    </message>
    <message>
        <source>up to three aces</source>
        <translation>até três ases</translation>
    </message>
    <message>
        <source>a joker</source>
        <translation>um curinga</translation>
    </message>
    <message>
        <source>a card</source>
        <translation>uma carta</translation>
    </message>
    <message>
        <source>the wildcard canasta</source>
        <translation>a canastra de curingas</translation>
    </message>
    <message>
        <source>a column</source>
        <translation>uma coluna</translation>
    </message>
    <message>
        <source>%1 draws from the stock</source>
        <translation>%1 compra do monte</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, %3 on top)</source>
        <translation>%1 pega o lixo (%2 cartas, %3 no topo)</translation>
    </message>
    <message>
        <source>%1 takes the discard pile (%2 cards, none on top)</source>
        <translation>%1 pega o lixo (%2 cartas, nenhuma no topo)</translation>
    </message>
    <message>
        <source>%1 takes the rest of the discard pile</source>
        <translation>%1 pega o resto do lixo</translation>
    </message>
    <message>
        <source>%1 gives the discard pile back</source>
        <translation>%1 devolve o lixo</translation>
    </message>
    <message>
        <source>%1 melds %2</source>
        <translation>%1 baixa %2</translation>
    </message>
    <message>
        <source>%1 adds %2 to %3</source>
        <translation>%1 acrescenta %2 (coluna: %3)</translation>
    </message>
    <message>
        <source>a wildcard</source>
        <translation>um curinga</translation>
    </message>
    <message>
        <source>%1 fills %2 to a canasta with wildcards</source>
        <translation>%1 completa %2 até a canastra com curingas</translation>
    </message>
    <message>
        <source>%1 melds %2 wildcards</source>
        <translation>%1 baixa %2 curingas</translation>
    </message>
    <message>
        <source>%1 takes %2 back</source>
        <translation>%1 retira %2</translation>
    </message>
    <message>
        <source>%1 takes the last meld back</source>
        <translation>%1 desfaz o último jogo baixado</translation>
    </message>
    <message>
        <source>%1 takes this turn&apos;s melds back</source>
        <translation>%1 desfaz os jogos baixados neste turno</translation>
    </message>
    <message>
        <source>%1 discards %2</source>
        <translation>%1 descarta %2</translation>
    </message>
    <message>
        <source>%1 discards the red three %2</source>
        <translation>%1 descarta um três vermelho: %2</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 passa</translation>
    </message>
    <message>
        <source>%1 ends the hand on the exhausted stock</source>
        <translation>%1 encerra a mão com o monte esgotado</translation>
    </message>
    <message>
        <source>%1 starts a new match</source>
        <translation>%1 começa uma partida nova</translation>
    </message>
    <message>
        <source>%1 loads a saved game</source>
        <translation>%1 carrega uma partida salva</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 dá as cartas</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>joker</source>
        <translation>curinga</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>your cards: %1</source>
        <translation>suas cartas: %1</translation>
    </message>
    <message>
        <source>Hint: draw from the stock</source>
        <translation>Dica: compre do monte</translation>
    </message>
    <message>
        <source>Hint: take the discard pile</source>
        <translation>Dica: pegue o lixo</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with %1</source>
        <translation>Dica: pegue o lixo com %1</translation>
    </message>
    <message>
        <source>Hint: meld %1</source>
        <translation>Dica: baixe %1</translation>
    </message>
    <message>
        <source>Hint: go out: meld %1</source>
        <translation>Dica: bata: baixe %1</translation>
    </message>
    <message>
        <source>Hint: discard %1</source>
        <translation>Dica: descarte %1</translation>
    </message>
    <message>
        <source>Hint: discard %1 from your melds</source>
        <translation>Dica: descarte %1 dos seus jogos</translation>
    </message>
    <message>
        <source>Hint: end the hand</source>
        <translation>Dica: encerre a mão</translation>
    </message>
    <message>
        <source>No hint now: wait for your turn to draw, or finish taking the pile</source>
        <translation>Sem dica agora: espere sua vez de comprar ou termine de pegar o lixo</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>%1 as a wildcard canasta</source>
        <translation>%1 como canastra de curingas</translation>
    </message>
    <message>
        <source>%1 onto your meld of %2</source>
        <translation>%1 no seu jogo de %2</translation>
    </message>
    <message>
        <source>Hint: nothing in your hand completes the taking: click the discard pile to take it back (it costs %1 points)</source>
        <translation>Dica: nada na sua mão completa a compra: clique no lixo para desfazê-la (custa %1 pontos)</translation>
    </message>
    <message>
        <source>Hint: take the discard pile with the %1 marked cards</source>
        <translation>Dica: pegue o lixo com as %1 cartas marcadas</translation>
    </message>
    <message>
        <source>Hint: meld the %1 marked cards</source>
        <translation>Dica: baixe as %1 cartas marcadas</translation>
    </message>
    <message>
        <source>Hint: go out: meld the %1 marked cards</source>
        <translation>Dica: bata: baixe as %1 cartas marcadas</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>Canasta could not start a web browser. The address is:</source>
        <translation>O Canasta não conseguiu abrir um navegador. O endereço é:</translation>
    </message>
    <message>
        <source>Canasta could not start a mail program. The mail link is:</source>
        <translation>O Canasta não conseguiu abrir um programa de e-mail. O link de e-mail é:</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>&lt;p&gt;The manual is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta compilação não inclui o manual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Canasta Help</source>
        <translation>Ajuda do Canasta</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Baralhos</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>pacote %1</translation>
    </message>
    <message>
        <source>see the copyright file of the package</source>
        <translation>veja o arquivo de copyright do pacote</translation>
    </message>
    <message>
        <source>licence: %1</source>
        <translation>licença: %1</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>No known General MIDI soundfont is installed.</source>
        <translation>Nenhuma fonte de som General MIDI conhecida está instalada.</translation>
    </message>
    <message>
        <source>General MIDI soundfont %1</source>
        <translation>Fonte de som General MIDI %1</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>About Canasta</source>
        <translation>Sobre o Canasta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Two-handed Canasta against the computer or a partner on the network.</source>
        <translation>Canastra para dois contra o computador ou um parceiro na rede.</translation>
    </message>
</context>
<context>
    <name>TAboutCredits</name>
    <message>
        <source>Canasta is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3+). It comes with no warranty.</source>
        <translation>O Canasta é software livre sob a Licença Pública Geral GNU, versão 3 ou (a seu critério) qualquer versão posterior (GPL-3+). Vem sem nenhuma garantia.</translation>
    </message>
</context>
<context>
    <name>TCardPictures</name>
    <message>
        <source>JOKER</source>
        <translation>CURINGA</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Baralho um</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Baralho dois</translation>
    </message>
    <message>
        <source>The built-in card back %1 of %2 does not exist.</source>
        <translation>O verso embutido %1 do %2 não existe.</translation>
    </message>
    <message>
        <source>The card back picture &quot;%1&quot; of %2 cannot be read: %3</source>
        <translation>Não é possível ler a imagem de verso &quot;%1&quot; do %2: %3</translation>
    </message>
    <message>
        <source>no file chosen</source>
        <translation>nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; is not installed.</source>
        <translation>O baralho &quot;%1&quot; não está instalado.</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler o baralho &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No card deck is installed.</source>
        <translation>Nenhum baralho está instalado.</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Start a new game; the current game is aborted</source>
        <translation>Começar um jogo novo; o jogo atual é abandonado</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>Load a saved game</source>
        <translation>Carregar um jogo salvo</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translation>Salvar o jogo atual</translation>
    </message>
    <message>
        <source>&amp;Undo Meld</source>
        <translation>&amp;Desfazer jogo</translation>
    </message>
    <message>
        <source>Take back the last meld of this turn</source>
        <translation>Desfazer o último jogo baixado nesta vez</translation>
    </message>
    <message>
        <source>Undo &amp;All</source>
        <translation>Desfazer &amp;tudo</translation>
    </message>
    <message>
        <source>Take back all melds of this turn</source>
        <translation>Desfazer todos os jogos baixados nesta vez</translation>
    </message>
    <message>
        <source>&amp;Hiscores...</source>
        <translation>Rec&amp;ordes...</translation>
    </message>
    <message>
        <source>Show the Canasta Hall of Fame</source>
        <translation>Mostrar o quadro de honra do Canasta</translation>
    </message>
    <message>
        <source>&amp;Win Ratio...</source>
        <translation>&amp;Vitórias e derrotas...</translation>
    </message>
    <message>
        <source>Show the wins and losses of a player</source>
        <translation>Mostrar as vitórias e derrotas de um jogador</translation>
    </message>
    <message>
        <source>&amp;Match History...</source>
        <translation>&amp;Histórico de partidas...</translation>
    </message>
    <message>
        <source>Show the results of the last matches</source>
        <translation>Mostrar os resultados das últimas partidas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Quit Canasta</source>
        <translation>Sair do Canasta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Rules...</source>
        <translation>&amp;Regras...</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>&amp;Personalizar...</translation>
    </message>
    <message>
        <source>Change the table, the players, the computer level and the controls</source>
        <translation>Mudar a mesa, os jogadores, o nível do computador e os controles</translation>
    </message>
    <message>
        <source>&amp;Decks...</source>
        <translation>&amp;Baralhos...</translation>
    </message>
    <message>
        <source>Choose the backs of the two decks</source>
        <translation>Escolher os versos dos dois baralhos</translation>
    </message>
    <message>
        <source>S&amp;ound...</source>
        <translation>S&amp;om...</translation>
    </message>
    <message>
        <source>Choose the sound effects and the music</source>
        <translation>Escolher os efeitos sonoros e a música</translation>
    </message>
    <message>
        <source>&amp;Ladder...</source>
        <translation>Ran&amp;king...</translation>
    </message>
    <message>
        <source>Settings for reporting network matches</source>
        <translation>Configurações para relatar partidas em rede</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Show the table alone on the whole screen</source>
        <translation>Mostrar só a mesa na tela inteira</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>R&amp;ede</translation>
    </message>
    <message>
        <source>&amp;Connect to Opponent...</source>
        <translation>&amp;Conectar ao adversário...</translation>
    </message>
    <message>
        <source>Play against a partner on another computer</source>
        <translation>Jogar contra um parceiro em outro computador</translation>
    </message>
    <message>
        <source>&amp;Rule Differences...</source>
        <translation>&amp;Diferenças de regras...</translation>
    </message>
    <message>
        <source>Compare your rules with your partner&apos;s</source>
        <translation>Comparar suas regras com as do parceiro</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Desco&amp;nectar</translation>
    </message>
    <message>
        <source>End the network connection</source>
        <translation>Encerrar a conexão de rede</translation>
    </message>
    <message>
        <source>&amp;Chat window always on top</source>
        <translation>Janela de c&amp;hat sempre no topo</translation>
    </message>
    <message>
        <source>Keep the chat window above other windows</source>
        <translation>Manter a janela de chat acima das outras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>How to play Canasta with this program</source>
        <translation>Como jogar canastra com este programa</translation>
    </message>
    <message>
        <source>&amp;Canasta Home Page</source>
        <translation>Página &amp;web do Canasta</translation>
    </message>
    <message>
        <source>Visit the Canasta home page</source>
        <translation>Visitar a página web do Canasta</translation>
    </message>
    <message>
        <source>Check &amp;Upgrade...</source>
        <translation>Procurar &amp;atualização...</translation>
    </message>
    <message>
        <source>Look for a newer version of Canasta</source>
        <translation>Procurar uma versão mais nova do Canasta</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Nome e versão do programa</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Show the move the Master would make in your place</source>
        <translation>Mostra a jogada que o Mestre faria no seu lugar</translation>
    </message>
    <message>
        <source>&amp;Online...</source>
        <translation>&amp;Online...</translation>
    </message>
    <message>
        <source>Sign in to play friends anywhere over XMPP</source>
        <translation>Entrar para jogar com amigos em qualquer lugar por XMPP</translation>
    </message>
    <message>
        <source>Con&amp;tacts...</source>
        <translation>Con&amp;tatos...</translation>
    </message>
    <message>
        <source>Your online contacts: add one or invite one to a game</source>
        <translation>Seus contatos online: adicionar um ou convidar um para uma partida</translation>
    </message>
    <message>
        <source>&amp;Lobby...</source>
        <translation>Sa&amp;guão...</translation>
    </message>
    <message>
        <source>Meet other players online and invite one</source>
        <translation>Encontrar outros jogadores online e convidar um</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Rever uma &amp;mão...</translation>
    </message>
    <message>
        <source>Show a recorded hand again, move by move</source>
        <translation>Mostra de novo uma mão gravada, jogada a jogada</translation>
    </message>
</context>
<context>
    <name>TNetworkPlay</name>
    <message>
        <source>Waiting for opponent to connect...</source>
        <translation>Aguardando a conexão do adversário...</translation>
    </message>
    <message>
        <source>Trying to (re)connect to %1...</source>
        <translation>Tentando (re)conectar a %1...</translation>
    </message>
    <message>
        <source>You have a network game running. Are you sure you want to quit?</source>
        <translation>Você tem um jogo em rede em andamento. Tem certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Resume a saved game</source>
        <translation>Retomar um jogo salvo</translation>
    </message>
    <message>
        <source>Nobody answers at %1. Your opponent must first choose Server in Connect to Opponent and press Connect.</source>
        <translation>Ninguém responde em %1. Seu adversário deve primeiro escolher Servidor em Conectar ao adversário e clicar em Conectar.</translation>
    </message>
</context>
<context>
    <name>TOnlineReason</name>
    <message>
        <source>wrong address or password</source>
        <translation>endereço ou senha errados</translation>
    </message>
    <message>
        <source>the address must look like name@server</source>
        <translation>o endereço deve ter a forma nome@servidor</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>não foi possível alcançar o servidor</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>o servidor não oferece criptografia</translation>
    </message>
    <message>
        <source>the encrypted connection could not be set up</source>
        <translation>não foi possível estabelecer a conexão criptografada</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>o nome do servidor é desconhecido</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>o servidor recusou a conexão</translation>
    </message>
    <message>
        <source>the server offers no sign-in method this program knows</source>
        <translation>o servidor não oferece nenhum método de entrada que este programa conheça</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>o servidor fechou a conexão</translation>
    </message>
    <message>
        <source>the server ended the connection with an error</source>
        <translation>o servidor encerrou a conexão com um erro</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>a conexão com o servidor falhou</translation>
    </message>
    <message>
        <source>that name is already taken on this server</source>
        <translation>esse nome já está em uso neste servidor</translation>
    </message>
    <message>
        <source>the server refused to create the account</source>
        <translation>o servidor recusou-se a criar a conta</translation>
    </message>
    <message>
        <source>your name is already used in the lobby</source>
        <translation>seu nome já está em uso no saguão</translation>
    </message>
    <message>
        <source>the lobby could not be joined</source>
        <translation>não foi possível entrar no saguão</translation>
    </message>
    <message>
        <source>signed out</source>
        <translation>desconectado</translation>
    </message>
    <message>
        <source>it is not signed by a known authority</source>
        <translation>não é assinado por uma autoridade conhecida</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>expirou</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>ainda não é válido</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>foi revogado</translation>
    </message>
    <message>
        <source>it was issued for another server</source>
        <translation>foi emitido para outro servidor</translation>
    </message>
    <message>
        <source>its signer is not an authority</source>
        <translation>quem o assina não é uma autoridade</translation>
    </message>
    <message>
        <source>it is not trusted</source>
        <translation>não é confiável</translation>
    </message>
    <message>
        <source>the server&apos;s certificate does not check: %1</source>
        <translation>o certificado do servidor não confere: %1</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds</source>
        <translation>o servidor não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 recusou seu convite.</translation>
    </message>
    <message>
        <source>You declined the invitation of %1.</source>
        <translation>Você recusou o convite de %1.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation.</source>
        <translation>%1 não respondeu ao seu convite.</translation>
    </message>
    <message>
        <source>The invitation of %1 has run out.</source>
        <translation>O convite de %1 expirou.</translation>
    </message>
    <message>
        <source>Your invitation to %1 is cancelled.</source>
        <translation>Seu convite para %1 foi cancelado.</translation>
    </message>
    <message>
        <source>The invitation of %1 was withdrawn.</source>
        <translation>O convite de %1 foi retirado.</translation>
    </message>
    <message>
        <source>%1 has gone offline: the invitation is over.</source>
        <translation>%1 ficou offline: o convite terminou.</translation>
    </message>
    <message>
        <source>The invitation with %1 is over: %2.</source>
        <translation>O convite com %1 terminou: %2.</translation>
    </message>
</context>
<context>
    <name>TSecondStart</name>
    <message>
        <source>Canasta is already running with this data folder (process %1).</source>
        <translation>O Canasta já está em execução com esta pasta de dados (processo %1).</translation>
    </message>
    <message>
        <source>Canasta is already running with this data folder.</source>
        <translation>O Canasta já está em execução com esta pasta de dados.</translation>
    </message>
    <message>
        <source>A second game here would write over its automatic save.</source>
        <translation>Um segundo jogo aqui sobrescreveria o salvamento automático dele.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>&amp;Show the Running Game</source>
        <translation>&amp;Mostrar o jogo em andamento</translation>
    </message>
    <message>
        <source>&amp;Play Without Automatic Save</source>
        <translation>&amp;Jogar sem salvamento automático</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>The running Canasta did not answer.</source>
        <translation>O Canasta em execução não respondeu.</translation>
    </message>
    <message>
        <source>(without automatic save)</source>
        <translation>(sem salvamento automático)</translation>
    </message>
</context>
<context>
    <name>TTableTips</name>
    <message>
        <source>Your melds on the table: %1 points</source>
        <translation>Seus jogos na mesa: %1 pontos</translation>
    </message>
    <message>
        <source>Your first meld needs at least %1 points</source>
        <translation>Seu primeiro jogo precisa de pelo menos %1 pontos</translation>
    </message>
    <message>
        <source>Your first meld reaches the minimum of %1 points</source>
        <translation>Seu primeiro jogo atinge o mínimo de %1 pontos</translation>
    </message>
    <message>
        <source>%1&apos;s melds on the table: %2 points</source>
        <translation>Jogos de %1 na mesa: %2 pontos</translation>
    </message>
    <message>
        <source>The computer&apos;s melds on the table: %1 points</source>
        <translation>Jogos do computador na mesa: %1 pontos</translation>
    </message>
    <message>
        <source>Your score in this match: %1 points</source>
        <translation>Sua pontuação nesta partida: %1 pontos</translation>
    </message>
    <message>
        <source>%1&apos;s score in this match: %2 points</source>
        <translation>Pontuação de %1 nesta partida: %2 pontos</translation>
    </message>
    <message>
        <source>The computer&apos;s score in this match: %1 points</source>
        <translation>Pontuação do computador nesta partida: %1 pontos</translation>
    </message>
    <message>
        <source>Cards left in the stock: %1</source>
        <translation>Cartas restantes no monte: %1</translation>
    </message>
    <message>
        <source>Cards in the discard pile: %1</source>
        <translation>Cartas no lixo: %1</translation>
    </message>
    <message>
        <source>The pile is frozen</source>
        <translation>O lixo está congelado</translation>
    </message>
</context>
<context>
    <name>TablePainter</name>
    <message>
        <source>Mixed</source>
        <translation>Suja</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Limpa</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Curinga</translation>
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
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>canasta::TContactsWindow</name>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>&amp;Invite to a game</source>
        <translation>&amp;Convidar para uma partida</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nome@servidor</translation>
    </message>
    <message>
        <source>&amp;Add contact</source>
        <translation>&amp;Adicionar contato</translation>
    </message>
    <message>
        <source>Asking to be your contacts</source>
        <translation>Pedem para ser seus contatos</translation>
    </message>
    <message>
        <source>Acc&amp;ept</source>
        <translation>Ac&amp;eitar</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Recusar</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Conectado como %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Não conectado: entre primeiro em Rede &gt; Online....</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>online, can play</source>
        <translation>online, pode jogar</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>waiting for an answer</source>
        <translation>aguardando resposta</translation>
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
        <translation>Saguão</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Convidar</translation>
    </message>
    <message>
        <source>Say something to everyone here</source>
        <translation>Diga algo a todos aqui</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in the lobby: %1.</source>
        <translation>Fora do saguão: %1.</translation>
    </message>
    <message>
        <source>Not signed in: sign in through Network &gt; Online... first.</source>
        <translation>Não conectado: entre primeiro em Rede &gt; Online....</translation>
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
        <translation>jogando</translation>
    </message>
    <message>
        <source>free</source>
        <translation>livre</translation>
    </message>
</context>
<context>
    <name>canasta::TNetworkWindows</name>
    <message>
        <source>Connection established with %1. %2</source>
        <translation>Conexão estabelecida com %1. %2</translation>
    </message>
    <message>
        <source>Resize window to see more text, right-click to change font.</source>
        <translation>Aumente a janela para ver mais texto; clique com o botão direito para mudar a fonte.</translation>
    </message>
    <message>
        <source>Your rules and your opponent&apos;s rules are the same.</source>
        <translation>Suas regras e as do seu adversário são iguais.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s rules have not arrived yet.</source>
        <translation>As regras do seu adversário ainda não chegaram.</translation>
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
        <translation>nome@servidor</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the desktop&apos;s password store</source>
        <translation>&amp;Lembrar a senha no cofre de senhas da área de trabalho</translation>
    </message>
    <message>
        <source>No password store runs on this desktop: the password is asked at every sign-in.</source>
        <translation>Nenhum cofre de senhas funciona nesta área de trabalho: a senha é pedida a cada entrada.</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>found from the address</source>
        <translation>obtido do endereço</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Ser&amp;vidor:</translation>
    </message>
    <message>
        <source>Por&amp;t:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Re&amp;fuse invitations from people not in my contacts</source>
        <translation>&amp;Recusar convites de quem não está nos meus contatos</translation>
    </message>
    <message>
        <source>Sign &amp;in</source>
        <translation>E&amp;ntrar</translation>
    </message>
    <message>
        <source>&amp;Create account</source>
        <translation>&amp;Criar conta</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>The account %1 is created.</source>
        <translation>A conta %1 foi criada.</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Entrando como %1...</translation>
    </message>
    <message>
        <source>Enter your address and password first.</source>
        <translation>Digite primeiro seu endereço e sua senha.</translation>
    </message>
    <message>
        <source>Creating the account %1...</source>
        <translation>Criando a conta %1...</translation>
    </message>
    <message>
        <source>Not signed in: %1.</source>
        <translation>Não conectado: %1.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Conectado como %1.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Não conectado.</translation>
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
        <translation>Usar como jogador &amp;atual</translation>
    </message>
    <message>
        <source>Reset &amp;Stats</source>
        <translation>Zerar &amp;estatísticas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renomear...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>Select player when starting Canasta</source>
        <translation>Escolher jogador ao iniciar o Canasta</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Jogador atual:</translation>
    </message>
    <message>
        <source>&amp;Player List</source>
        <translation>Lista de &amp;jogadores</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Já existe um jogador chamado %1.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>Enter the name of the new player:</source>
        <translation>Digite o nome do novo jogador:</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Renomear jogador</translation>
    </message>
    <message>
        <source>Enter the new name of the player:</source>
        <translation>Digite o novo nome do jogador:</translation>
    </message>
    <message>
        <source>Do you want to delete the player %1?</source>
        <translation>Quer excluir o jogador %1?</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>O Mestre está revisando suas decisões...</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Jogada %1: %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>A revisão foi cancelada.</translation>
    </message>
    <message>
        <source>The Master found no mistake in your decisions.</source>
        <translation>O Mestre não encontrou nenhum erro nas suas decisões.</translation>
    </message>
    <message>
        <source>Where the Master would have chosen otherwise:</source>
        <translation>Onde o Mestre teria escolhido outra coisa:</translation>
    </message>
</context>
<context>
    <name>canasta::TReplayView</name>
    <message>
        <source>To the deal (Home)</source>
        <translation>Para a distribuição (Home)</translation>
    </message>
    <message>
        <source>The move before (Left)</source>
        <translation>A jogada anterior (Esquerda)</translation>
    </message>
    <message>
        <source>The next move (Right)</source>
        <translation>A próxima jogada (Direita)</translation>
    </message>
    <message>
        <source>To the last move (End)</source>
        <translation>Para a última jogada (End)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play the moves one after the other (Space)</source>
        <translation>Reproduz as jogadas uma após a outra (Espaço)</translation>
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
        <translation>A velocidade da reprodução</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>The Master&apos;s view of your decisions in this hand</source>
        <translation>A opinião do Mestre sobre as suas decisões nesta mão</translation>
    </message>
    <message>
        <source>Back to Game</source>
        <translation>Voltar à partida</translation>
    </message>
    <message>
        <source>Leave the replay for the game in progress (Esc)</source>
        <translation>Sai da revisão e volta à partida em andamento (Esc)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Hand %1 as dealt</source>
        <translation>Mão %1 como foi distribuída</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Jogada %1 de %2: %3</translation>
    </message>
    <message>
        <source> (the record stops here: %1)</source>
        <translation> (o registro termina aqui: %1)</translation>
    </message>
    <message>
        <source> (the hand is over)</source>
        <translation> (a mão terminou)</translation>
    </message>
</context>
<context>
    <name>canasta::TStatusBar</name>
    <message>
        <source>Your Current Meld (and Current Minimum)</source>
        <translation>Seu jogo atual (e o mínimo atual)</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Meld</source>
        <translation>Jogo atual do adversário</translation>
    </message>
    <message>
        <source>Your Current Score</source>
        <translation>Sua pontuação atual</translation>
    </message>
    <message>
        <source>Opponent&apos;s Current Score</source>
        <translation>Pontuação atual do adversário</translation>
    </message>
</context>
<context>
    <name>canasta::TTableView</name>
    <message>
        <source>End Hand</source>
        <translation>Encerrar mão</translation>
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
        <translation>Abandonar o jogo em andamento?</translation>
    </message>
    <message>
        <source>A hand can be replayed while the game waits for your move.</source>
        <translation>Você pode rever uma mão enquanto a partida espera a sua jogada.</translation>
    </message>
    <message>
        <source>Hands are not replayed during a network game.</source>
        <translation>As mãos não são revistas durante uma partida em rede.</translation>
    </message>
    <message>
        <source>This hand cannot be replayed: %1</source>
        <translation>Esta mão não pode ser revista: %1</translation>
    </message>
</context>
<context>
    <name>canasta::TfmChat</name>
    <message>
        <source>Change &amp;Font...</source>
        <translation>Mudar &amp;fonte...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Canasta Chat</source>
        <translation>Chat do Canasta</translation>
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
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Asking the Canasta web site...</source>
        <translation>Consultando o site do Canasta...</translation>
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
        <translation>Personalizar o Canasta</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Mudar...</translation>
    </message>
    <message>
        <source>&amp;Show statusbar</source>
        <translation>Mostrar barra de &amp;status</translation>
    </message>
    <message>
        <source>Show my turn/your turn &amp;messages</source>
        <translation>Mostrar me&amp;nsagens de minha vez/sua vez</translation>
    </message>
    <message>
        <source>Show &amp;highscores</source>
        <translation>Mostrar &amp;recordes</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>Tamanho da &amp;janela</translation>
    </message>
    <message>
        <source>Card &amp;faces</source>
        <translation>&amp;Faces das cartas</translation>
    </message>
    <message>
        <source>Computer &amp;Level</source>
        <translation>&amp;Nível do computador</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>E&amp;specialista</translation>
    </message>
    <message>
        <source>&amp;Aggressiveness</source>
        <translation>A&amp;gressividade</translation>
    </message>
    <message>
        <source>D&amp;iscarding</source>
        <translation>&amp;Descarte</translation>
    </message>
    <message>
        <source>&amp;One Right Click</source>
        <translation>&amp;Um clique direito</translation>
    </message>
    <message>
        <source>&amp;Two Right Clicks</source>
        <translation>Dois cli&amp;ques direitos</translation>
    </message>
    <message>
        <source>Computer &amp;Melding</source>
        <translation>&amp;Jogos do computador</translation>
    </message>
    <message>
        <source>&amp;No Animation</source>
        <translation>Sem a&amp;nimação</translation>
    </message>
    <message>
        <source>&amp;Card Animation</source>
        <translation>Animação das &amp;cartas</translation>
    </message>
    <message>
        <source>&amp;AutoSave on Exit and AutoLoad on Start</source>
        <translation>Sal&amp;var ao sair e carregar ao iniciar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idi&amp;oma</translation>
    </message>
    <message>
        <source>(at the next start)</source>
        <translation>(no próximo início)</translation>
    </message>
    <message>
        <source>The level cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>O nível não pode ser mudado agora porque há um jogo em andamento. Pressione OK e depois F2 para começar um jogo novo. O jogo atual será abandonado.</translation>
    </message>
    <message>
        <source>&amp;Master</source>
        <translation>&amp;Mestre</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Thinking time of the Master</source>
        <translation>&amp;Tempo de reflexão do Mestre</translation>
    </message>
    <message>
        <source>Per decision:</source>
        <translation>Por decisão:</translation>
    </message>
</context>
<context>
    <name>canasta::TfmDeck</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Imagens (%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select Card Back</source>
        <translation>Escolher verso</translation>
    </message>
    <message>
        <source>Card Back Color</source>
        <translation>Cor do verso</translation>
    </message>
    <message>
        <source>Card Back Picture</source>
        <translation>Imagem do verso</translation>
    </message>
    <message>
        <source>Select Deck</source>
        <translation>Escolher baralho</translation>
    </message>
    <message>
        <source>Deck One</source>
        <translation>Baralho um</translation>
    </message>
    <message>
        <source>Deck Two</source>
        <translation>Baralho dois</translation>
    </message>
    <message>
        <source>Cardback Type</source>
        <translation>Tipo de verso</translation>
    </message>
    <message>
        <source>&amp;Solid Color</source>
        <translation>Cor &amp;sólida</translation>
    </message>
    <message>
        <source>S&amp;tandard Pattern</source>
        <translation>Desenho &amp;padrão</translation>
    </message>
    <message>
        <source>C&amp;ustom Pattern</source>
        <translation>Desenho p&amp;róprio</translation>
    </message>
    <message>
        <source>Current Cardback</source>
        <translation>Verso atual</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Mudar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Cartas na mesa</translation>
    </message>
    <message>
        <source>Cards in Hand</source>
        <translation>Cartas na mão</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastras</translation>
    </message>
    <message>
        <source>Red Threes</source>
        <translation>Três vermelhos</translation>
    </message>
    <message>
        <source>Finish Bonus</source>
        <translation>Bônus por bater</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Detailed Scoring Results</source>
        <translation>Pontuação detalhada</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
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
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Computer&apos;s score:</source>
        <translation>Pontuação do computador:</translation>
    </message>
    <message>
        <source>%1&apos;s score:</source>
        <translation>Pontuação de %1:</translation>
    </message>
    <message>
        <source>Press OK to continue.</source>
        <translation>Pressione OK para continuar.</translation>
    </message>
    <message>
        <source>Do you want to play another game?</source>
        <translation>Quer jogar outra partida?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Send &amp;Result</source>
        <translation>Enviar &amp;resultado</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Quadro de honra do Canasta</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nível</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avançado</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>E&amp;specialista</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>R&amp;ede</translation>
    </message>
    <message>
        <source>&amp;Type of Highscore</source>
        <translation>&amp;Tipo de recorde</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>&amp;Mão</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all highscores for the %1 level?</source>
        <translation>Tem certeza de que quer apagar todos os recordes do nível %1?</translation>
    </message>
    <message>
        <source>Ma&amp;ster</source>
        <translation>Mest&amp;re</translation>
    </message>
</context>
<context>
    <name>canasta::TfmLadder</name>
    <message>
        <source>Canasta Ladder Options</source>
        <translation>Opções de ranking do Canasta</translation>
    </message>
    <message>
        <source>&amp;Report network matches to the Canasta ladder</source>
        <translation>&amp;Relatar as partidas em rede ao ranking do Canasta</translation>
    </message>
    <message>
        <source>Ask after</source>
        <translation>Perguntar depois de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Histórico de partidas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Match end: player - opponent: final scores, winner (newest first)</source>
        <translation>Fim da partida: jogador - adversário: placar final, vencedor (a mais recente primeiro)</translation>
    </message>
    <message>
        <source>No matches played yet.</source>
        <translation>Nenhuma partida jogada ainda.</translation>
    </message>
    <message>
        <source>%1: %2 - %3: %4 - %5, winner: %6</source>
        <translation>%1: %2 - %3: %4 - %5, vencedor: %6</translation>
    </message>
    <message>
        <source> [from the partner&apos;s saved game]</source>
        <translation> [do jogo salvo do oponente]</translation>
    </message>
    <message>
        <source>&amp;Replay a Hand...</source>
        <translation>Rever uma &amp;mão...</translation>
    </message>
</context>
<context>
    <name>canasta::TfmPattern</name>
    <message>
        <source>Select Card Back Pattern</source>
        <translation>Escolher desenho do verso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Parceiro</translation>
    </message>
    <message>
        <source>%1: %2 - %3 (%4), hands: %5</source>
        <translation>%1: %2 - %3 (%4), mãos: %5</translation>
    </message>
    <message>
        <source>, %1 - %2</source>
        <translation>, %1 - %2</translation>
    </message>
    <message>
        <source> (not finished)</source>
        <translation> (não terminada)</translation>
    </message>
    <message>
        <source>Hand %1: not scored (%2 - %3 before it)</source>
        <translation>Mão %1: sem pontuação (%2 - %3 antes dela)</translation>
    </message>
    <message>
        <source>Hand %1: %2 - %3 (totals %4 - %5)</source>
        <translation>Mão %1: %2 - %3 (totais %4 - %5)</translation>
    </message>
    <message>
        <source>Replay a Hand</source>
        <translation>Rever uma mão</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rever</translation>
    </message>
    <message>
        <source>Record %1: cannot be read</source>
        <translation>Registro %1: não pode ser lido</translation>
    </message>
    <message>
        <source>&amp;Match:</source>
        <translation>&amp;Partida:</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Mão:</translation>
    </message>
    <message>
        <source>This record is damaged: %1</source>
        <translation>Este registro está danificado: %1</translation>
    </message>
    <message>
        <source>No match has been recorded yet.</source>
        <translation>Nenhuma partida foi gravada ainda.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRuleDifferences</name>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Your Setting</source>
        <translation>Sua configuração</translation>
    </message>
    <message>
        <source>Opponent&apos;s Setting</source>
        <translation>Configuração do adversário</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Use Opponent&apos;s Rules</source>
        <translation>Usar as regras do adversário</translation>
    </message>
    <message>
        <source>Rule Differences</source>
        <translation>Diferenças de regras</translation>
    </message>
    <message>
        <source>The following differences in rules exists between you and your opponent. Resolve these before starting to play by changing them in the Options | Rules dialog.</source>
        <translation>Existem as seguintes diferenças de regras entre você e seu adversário. Resolva-as antes de começar a jogar mudando-as em Opções | Regras.</translation>
    </message>
    <message>
        <source>If you agree to use your opponent&apos;s rules, press Use Opponent&apos;s Rules.</source>
        <translation>Se você aceita usar as regras do seu adversário, pressione Usar as regras do adversário.</translation>
    </message>
    <message>
        <source>If your opponent agrees to use your rules, (s)he should press Use Opponent&apos;s Rules.</source>
        <translation>Se seu adversário aceita usar as suas regras, ele deve pressionar Usar as regras do adversário.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmRules</name>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>&amp;Canasta(s) required for positive score</source>
        <translation>&amp;Canastra(s) exigida(s) para pontuação positiva</translation>
    </message>
    <message>
        <source>&amp;Number of Canastas needed to go out</source>
        <translation>&amp;Número de canastras para bater</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Uma</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Duas</translation>
    </message>
    <message>
        <source>Number of &amp;Cards drawn each turn</source>
        <translation>Número de &amp;cartas compradas por vez</translation>
    </message>
    <message>
        <source>On&amp;e</source>
        <translation>U&amp;ma</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>D&amp;uas</translation>
    </message>
    <message>
        <source>&amp;Add top card to Canasta</source>
        <translation>&amp;Juntar a carta de cima a uma canastra</translation>
    </message>
    <message>
        <source>&amp;Top card counts for initial meld</source>
        <translation>A carta de cima con&amp;ta para o primeiro jogo</translation>
    </message>
    <message>
        <source>&amp;Initially frozen</source>
        <translation>Congelado no &amp;início</translation>
    </message>
    <message>
        <source>&amp;Natural pair required</source>
        <translation>Exige par &amp;natural</translation>
    </message>
    <message>
        <source>&amp;Draw extra card</source>
        <translation>C&amp;omprar carta extra</translation>
    </message>
    <message>
        <source>&amp;Freeze discard pile</source>
        <translation>Con&amp;gelar o lixo</translation>
    </message>
    <message>
        <source>Canasta &amp;bonus counts for initial meld</source>
        <translation>O &amp;bônus de canastra conta para o primeiro jogo</translation>
    </message>
    <message>
        <source>&amp;Separately frozen for each player</source>
        <translation>Congelado &amp;separadamente para cada jogador</translation>
    </message>
    <message>
        <source>Wildcard Canasta is allowed</source>
        <translation>A canastra de curingas é permitida</translation>
    </message>
    <message>
        <source>Also when adding to existing meld</source>
        <translation>Também ao juntar a um jogo existente</translation>
    </message>
    <message>
        <source>Canastas</source>
        <translation>Canastras</translation>
    </message>
    <message>
        <source>Initial Meld</source>
        <translation>Primeiro jogo</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Frozen Discard Pile</source>
        <translation>Lixo congelado</translation>
    </message>
    <message>
        <source>Taking the Discard Pile</source>
        <translation>Pegar o lixo</translation>
    </message>
    <message>
        <source>Discard Pile</source>
        <translation>Lixo</translation>
    </message>
    <message>
        <source>Red Three</source>
        <translation>Três vermelho</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Hoyle Rules</source>
        <translation>Regras de Hoyle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>At least one Canasta required for positive score</source>
        <translation>É preciso pelo menos uma canastra para pontuação positiva</translation>
    </message>
    <message>
        <source>At least two Canastas required for positive score</source>
        <translation>São precisas pelo menos duas canastras para pontuação positiva</translation>
    </message>
    <message>
        <source>The rules cannot be changed now, because a game is in progress. Press OK and then F2 to start a new game. The current game will be aborted.</source>
        <translation>As regras não podem ser mudadas agora porque há um jogo em andamento. Pressione OK e depois F2 para começar um jogo novo. O jogo atual será abandonado.</translation>
    </message>
</context>
<context>
    <name>canasta::TfmScoring</name>
    <message>
        <source>Your Score:</source>
        <translation>Sua pontuação:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferença:</translation>
    </message>
    <message>
        <source>Scoring Results</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Hand Finished</source>
        <translation>Mão encerrada</translation>
    </message>
    <message>
        <source>%1&apos;s Score:</source>
        <translation>Pontuação de %1:</translation>
    </message>
    <message>
        <source>Computer&apos;s Score:</source>
        <translation>Pontuação do computador:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Details &gt;&gt;</source>
        <translation>&amp;Detalhes &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>canasta::TfmSelectPlayer</name>
    <message>
        <source>Select Player</source>
        <translation>Escolher jogador</translation>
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
        <translation>Som do Canasta</translation>
    </message>
    <message>
        <source>&amp;Sound Enabled</source>
        <translation>&amp;Som ativado</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;dicionar...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Eventos:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Arquivos:</translation>
    </message>
    <message>
        <source>Sound &amp;volume:</source>
        <translation>&amp;Volume do som:</translation>
    </message>
    <message>
        <source>&amp;Music Enabled</source>
        <translation>&amp;Música ativada</translation>
    </message>
    <message>
        <source>&amp;Jukebox Folder</source>
        <translation>Pasta de &amp;jukebox</translation>
    </message>
    <message>
        <source>&amp;Single Music File</source>
        <translation>&amp;Um só arquivo de música</translation>
    </message>
    <message>
        <source>Music v&amp;olume:</source>
        <translation>V&amp;olume da música:</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Escolher arquivo de som</translation>
    </message>
    <message>
        <source>Sound Files (*.wav);;All Files (*)</source>
        <translation>Arquivos de som (*.wav);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select Music File</source>
        <translation>Escolher arquivo de música</translation>
    </message>
    <message>
        <source>Music Files (*.mid);;All Files (*)</source>
        <translation>Arquivos de música (*.mid);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Jukebox Folder</source>
        <translation>Pasta de jukebox</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribuição</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help (1st)</source>
        <translation>Ajuda (1.ª)</translation>
    </message>
    <message>
        <source>Help (2nd)</source>
        <translation>Ajuda (2.ª)</translation>
    </message>
    <message>
        <source>Help (3rd)</source>
        <translation>Ajuda (3.ª)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Lose Hand</source>
        <translation>Perder mão</translation>
    </message>
    <message>
        <source>Lose Match</source>
        <translation>Perder partida</translation>
    </message>
    <message>
        <source>Mixed Canasta</source>
        <translation>Canastra suja</translation>
    </message>
    <message>
        <source>Natural Canasta</source>
        <translation>Canastra limpa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Take Huge Pile</source>
        <translation>Pegar um lixo enorme</translation>
    </message>
    <message>
        <source>Win Match</source>
        <translation>Ganhar partida</translation>
    </message>
    <message>
        <source>Win Hand</source>
        <translation>Ganhar mão</translation>
    </message>
    <message>
        <source>End Turn (network games)</source>
        <translation>Fim da vez (jogos em rede)</translation>
    </message>
</context>
<context>
    <name>canasta::TfmWinRatio</name>
    <message>
        <source>Do you want to reset the win ratio statistics for player %1?</source>
        <translation>Quer zerar as estatísticas de vitórias do jogador %1?</translation>
    </message>
    <message>
        <source>Win Ratio</source>
        <translation>Vitórias e derrotas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>Wins:</source>
        <translation>Vitórias:</translation>
    </message>
    <message>
        <source>Losses:</source>
        <translation>Derrotas:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>There are no players defined to show statistics for. To create players, select Options|Customize...|Players and press &apos;New...&apos;</source>
        <translation>Não há jogadores para mostrar estatísticas. Para criar jogadores, escolha Opções|Personalizar...|Jogadores e pressione &quot;Novo...&quot;</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmConnect</name>
    <message>
        <source>Connect to Opponent</source>
        <translation>Conectar ao adversário</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Be the</source>
        <translation>Ser o</translation>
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
        <translation>Seus números IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>IP number of your opponent</source>
        <translation>Número IP do seu adversário</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Colar da área de transferência</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>One player chooses Server and waits; the other chooses Client, types the server&apos;s IP number or host name and connects.</source>
        <translation>Um jogador escolhe Servidor e aguarda; o outro escolhe Cliente, digita o número IP ou o nome do servidor e conecta.</translation>
    </message>
    <message>
        <source>Canasta</source>
        <translation>Canasta</translation>
    </message>
    <message>
        <source>Canasta did not detect an IP address. Please connect to the network first</source>
        <translation>O Canasta não detectou nenhum endereço IP. Conecte-se primeiro à rede</translation>
    </message>
    <message>
        <source>The IP Number of your opponent may only contain letters, digits and dots.</source>
        <translation>O número IP do seu adversário só pode conter letras, dígitos e pontos.</translation>
    </message>
    <message>
        <source>Canasta could not resolve the opponent name.</source>
        <translation>O Canasta não conseguiu resolver o nome do adversário.</translation>
    </message>
    <message>
        <source>Type the IP number or the host name of your opponent.</source>
        <translation>Digite o número IP ou o nome do computador do seu adversário.</translation>
    </message>
    <message>
        <source>%1 is not an IP number. An IP number is four numbers from 0 to 255 parted by dots, such as 192.168.0.2.</source>
        <translation>%1 não é um número IP. Um número IP são quatro números de 0 a 255 separados por pontos, como 192.168.0.2.</translation>
    </message>
</context>
<context>
    <name>canasta::net::TfmTryConnect</name>
    <message>
        <source>Network Canasta</source>
        <translation>Canasta em rede</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Keep Trying</source>
        <translation>&amp;Continuar tentando</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
</context>
</TS>

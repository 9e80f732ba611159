<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSÃO: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© os desenvolvedores do BreVisto. Software livre, fornecido sem garantia.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licença</numerusform>
            <numerusform>%n licenças</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Endereço BIP21 inválido</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Endereço inválido</translation>
    </message>
</context>
<context>
    <name>AmpIdRow</name>
    <message>
        <source>AMP ID:</source>
        <translation>ID AMP:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>Não foi possível carregar a carteira AMP: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Falha ao adicionar o ID AMP ou cancelado pelo usuário</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Falha ao adicionar o ID AMP. Tente novamente.</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>A conexão com a VIZa foi perdida. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registre seu ID AMP para negociar valores mobiliários</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Se você pular esta etapa, poderá fazer isso mais tarde tocando no &quot;ícone&quot; do ID AMP na área de trabalho</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Valores mobiliários listados</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>VERIFICANDO...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>REGISTRADO</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>Informações do ativo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Domínio do emissor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Quantia em circulação</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID do ativo</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ainda não sincronizado: os saldos podem estar incompletos</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Não foi possível recriar sua carteira. Verifique se as palavras correspondem exatamente à sua frase de recuperação.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER MINHAS 12 PALAVRAS DE NOVO</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>Selecione a palavra correta</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Confirme seu backup provando que você tem as chaves disponíveis offline</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>CONFIRMAR</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>Palavra nº %1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Tome todo o cuidado para proteger e guardar sua frase de recuperação. Com ela você pode restaurar sua carteira se esquecer o PIN ou perder o dispositivo. Não a compartilhe com ninguém.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarde sua frase de recuperação de 12 palavras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Anote e guarde sua frase de recuperação de 12 palavras. Sem ela não há como recuperar o acesso à sua carteira, e todos os saldos serão perdidos de forma irreversível e sem recurso.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Lembre-se de sempre manter uma cópia guardada com segurança e offline.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRME SUAS PALAVRAS</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Deseja fazer o backup da sua carteira?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Proteja seus ativos guardando a frase de recuperação de 12 palavras, que pode restaurar sua carteira</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Tem certeza de que deseja continuar sem fazer um backup antes?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>O BreVisto recomenda fortemente fazer o backup da sua carteira antes de manter qualquer saldo; caso contrário, seus fundos podem ser perdidos para sempre</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>PULAR POR ENQUANTO</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>FAZER BACKUP DA CARTEIRA</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Guarde suas 12 palavras em um lugar seguro e não as mostre a ninguém</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Você selecionou as palavras erradas</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER MINHAS 12 PALAVRAS DE NOVO</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Tem certeza de que deseja continuar sem fazer um backup antes?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>O BreVisto recomenda fortemente fazer o backup da sua carteira antes de manter qualquer saldo; caso contrário, seus fundos podem ser perdidos para sempre</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>FAZER BACKUP DA CARTEIRA</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>PULAR POR ENQUANTO</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarde sua frase de recuperação de 12 palavras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Anote e guarde sua frase de recuperação de 12 palavras. Sem ela não há como recuperar o acesso à sua carteira, e todos os saldos serão perdidos de forma irreversível e sem recurso.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRME SUAS PALAVRAS</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Deseja ativar a autenticação biométrica?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Proteja suas chaves ativando a autenticação biométrica</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>Abrir este link?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
</context>
<context>
    <name>ConnectRequestDialog</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: assinatura necessária</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Deseja se conectar a este site?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Escopo:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>somente leitura (somente visualização)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este site pode ver saldos, ativos e o histórico das contas que você compartilhar. Ele não pode gastar nem assinar.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatários:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Taxa de rede:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Aviso de privacidade: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartilhar o acesso somente de visualização (descritor/xpub e chave mestra de ocultação da Liquid) revela a este site toda a sua atividade passada e futura nas contas selecionadas. Conecte-se apenas a sites em que você confia.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Tempo de vida: %n segundo</numerusform>
            <numerusform>Tempo de vida: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: assinatura necessária</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: conexão solicitada</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Sessões ativas</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 bytes / %2 vbytes</translation>
    </message>
    <message>
        <source>%1 s/b</source>
        <comment>fee per byte</comment>
        <translation>%1 sat/B</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Usar TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Erro na cotação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>Detalhes do endereço</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Abrir no explorador</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Nº de tx:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Endereço não oculto:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID do ativo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Não oculto</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>Link para o explorador (dados ocultos)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>Link para o explorador (dados não ocultos)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>Carteira</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>Erro ao carregar os endereços</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Vários</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Comum</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todos</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Ocultar vazios</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Copiar o ID AMP</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>Não tem o app Auth eID? &lt;a href=&quot;autheid&quot;&gt;Comece aqui&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR NO NAVEGADOR</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Escaneie o QR code no app Auth eID para entrar</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Pedido de login do Auth eID</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Abra o app Auth eID no seu celular.
2. Toque no símbolo de QR no app Auth eID.
3. Aponte a câmera para o QR code neste campo.</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registre seu ID AMP para negociar valores mobiliários</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Se você pular esta etapa, poderá fazer isso mais tarde tocando no &quot;ícone&quot; do ID AMP na área de trabalho</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Valores mobiliários listados</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>VERIFICANDO...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>REGISTRADO</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Domínio do emissor</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Quantia em circulação</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Ver no explorador</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>abrir no explorador</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID do ativo</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>Copiar o ID do ativo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>Ocultar os detalhes do ativo</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>Mostrar os detalhes do ativo</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Excluir a ordem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Editar ordem</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>Transações carregadas: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>Erro ao carregar as transações: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Carregando transações...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Indicador de carregamento das transações</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>Exportação da transação</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transação exportada com sucesso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Valor da taxa</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Valor da taxa personalizado:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nova taxa: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Selecione o tipo de endereço</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Carteira comum</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Carteira de assinatura única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Sua carteira padrão, cujos ativos são protegidos por uma única chave sob seu controle.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Carteira de valores mobiliários AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Carteira multiassinatura 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Sua carteira de valores mobiliários, que pode conter ativos com transferência restrita, como BMN ou TAVO, cujas transações o emissor precisa coassinar e aprovar.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GERAR</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>AMP ID</source>
        <translation>ID AMP</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Copiar o ID AMP</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ainda não sincronizado: os saldos podem estar incompletos</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Importe uma transação ou cole uma proposta de troca privada</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Cole o hash da transação</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTAR ARQUIVO</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>JSON de saídas (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Guia de início rápido</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Obter o Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>O Jade está pronto para começar</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Conecte seu dispositivo Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Antes de usar o Jade com o Brevisto, feche o Blockstream Green e qualquer outro programa que possa estar usando o dispositivo.</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Assine para continuar</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Criar saída de troca</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Assinar transação de troca</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Assinar transação de troca offline</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Permita a exportação da chave mestra de ocultação</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Assine a transação</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Digite o PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tempo de vida</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Revisar ordem limitada</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tempo de vida</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Tipo de assinatura</translation>
    </message>
    <message>
        <source>Online orders (recommended):
- Are not tied to specific UTXOs (spending UTXOs won&apos;t cancel online orders).
- Can be partially matched, making them more flexible.
- Order amount can be more than the available wallet balance.
- Allow price editing.
- Requires the application to be open and your computer to be running.

Offline orders:
- Are tied to specific UTXOs (spending UTXOs can cancel one or more orders).
- Requires exact UTXO amount and therefore may require a funding transaction and payment of network fee.
- Order amount cannot exceed available wallet balance.
- Does not allow price editing.
- Allows the application to be offline.</source>
        <translation>Ordens online (recomendado):
- Não ficam vinculadas a UTXOs específicos (gastar UTXOs não cancela ordens online).
- Podem ser executadas parcialmente, o que as torna mais flexíveis.
- A quantia da ordem pode ser maior que o saldo disponível na carteira.
- Permitem editar o preço.
- Exigem que o aplicativo esteja aberto e o computador ligado.

Ordens offline:
- Ficam vinculadas a UTXOs específicos (gastar UTXOs pode cancelar uma ou mais ordens).
- Exigem a quantia exata do UTXO e, por isso, podem exigir uma transação de financiamento e o pagamento da taxa de rede.
- A quantia da ordem não pode exceder o saldo disponível na carteira.
- Não permitem editar o preço.
- Permitem que o aplicativo fique offline.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ENVIAR ORDEM</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MÁX.</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Erro ao editar a ordem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Digite sua frase de recuperação</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>As alterações de rede terão efeito ao reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ordem enviada com sucesso</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Duas etapas</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Acompanhamento de preço</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Erro ao enviar a ordem</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre seu ID AMP em</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Selecione a moeda</translation>
    </message>
</context>
<context>
    <name>DPegDialog</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Proporção de conversão</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Valor da taxa selecionado</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>Editar o valor da taxa</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Valor da taxa para o próximo bloco</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Taxa da rede Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Copiar o ID da transação</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Link para o explorador
(pagamento de entrada)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Link para o explorador
(pagamento de saída)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envie BTC para este endereço</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Quantia mínima: %1 BTC</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
</context>
<context>
    <name>DPegInOutPage</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
</context>
<context>
    <name>DPinIconButton</name>
    <message>
        <source>Show PIN</source>
        <translation>Mostrar PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Ocultar PIN</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Proposta de troca</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Taxa fixa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tempo de vida</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Endereço da carteira de valores mobiliários AMP gerado com sucesso</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Endereço da carteira comum gerado com sucesso</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>QR code do endereço de recebimento</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Endereço de recebimento</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>Mostrar o endereço em grupos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>Selecionar entradas</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>Selecionar todas as saídas</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Endereço/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>Usar todas as saídas de %1</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Carteira:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Comum</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Detalhes das entradas</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Entradas da transação:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Quantias totais:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>As taxas de rede aparecerão na tela de revisão da transação.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Confirmar transação</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>Criar transação</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Selecione a moeda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>Saldo: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n ENTRADA</numerusform>
            <numerusform>%n ENTRADAS</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>SELECIONAR ENTRADAS</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista de saídas</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>Descontar a taxa da saída %1</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>Remover a saída %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>Descontar a taxa da saída</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Ativo da taxa</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Adicionar mais saídas</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Taxa por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamanho da transação</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize com desconto</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de saídas</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EXPORTAR TX</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>TRANSMITIR</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Dispositivo Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>O Jade está pronto para começar</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Conecte seu dispositivo Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Antes de usar o Jade com o Brevisto, feche o Blockstream Green e qualquer outro programa que possa estar usando o dispositivo.</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Para execuções parciais, coloque uma ordem limitada no preço de compra/venda ou use a ordem a mercado.</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre seu ID AMP em</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este ativo tem restrições por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Abrir a lista</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NÃO MOSTRAR DE NOVO</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Conclua as seguintes etapas na STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Questionário de risco</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registre seu ID AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificação fiscal</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>A verificação KYC pode levar até 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Acompanhar o preço de índice</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Nova versão do app</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Transações não confirmadas</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Ordens ativas</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Nenhuma transação não confirmada</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Minhas notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Visível apenas para você</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Copiar o ID da transação</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Link para o explorador
(dados ocultos)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Link para o explorador
(dados não ocultos)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Erro ao carregar as transações: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EXPORTAR ARQUIVO</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>JSON de saídas (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>O arquivo de saídas não foi salvo</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Deseja enviar um novo ID AMP para a carteira atual?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>O pedido foi enviado. Abra o app Auth eID e assine para adicionar seu ID AMP.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID AMP enviado com sucesso</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>Nenhum histórico de transações</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Par de negociação</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Duas etapas</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Nenhuma ordem ativa</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>A quantia da ordem ficou abaixo do mínimo após uma execução parcial ou não há UTXOs</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>UTXOs insuficientes para cobrir a quantia solicitada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Tem certeza de que deseja excluir a carteira?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Antes de continuar, confirme que você fez o backup da sua carteira.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>Copiar o descritor da carteira?</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>Qualquer pessoa que ler o descritor pode ver todos os endereços e transações desta carteira.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Descritores da carteira</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Qualquer pessoa com estes descritores pode ver todo o seu histórico de transações e sua atividade futura, mas não pode gastar seus fundos. Compartilhe-os apenas com carteiras em que você confia.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>SegWit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>SegWit aninhado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>Copiar descritor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>O descritor será copiado para a área de transferência do sistema e poderá ficar lá, fora do controle do BreVisto, até você limpá-la.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Mercados de troca</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Troca instantânea</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg de entrada/saída</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>EndpointPairingDialog</name>
    <message>
        <source>Allow %1 to use this wallet?</source>
        <translation>Permitir que %1 use esta carteira?</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>um programa neste computador</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>Ele poderá pedir endereços de recebimento e preparar pagamentos que você revisará aqui.</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>Impressão digital da chave: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>NEGAR</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>PERMITIR</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Valor da taxa</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Valor da taxa personalizado:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nova taxa: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>Valor da taxa</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Valor da taxa: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>Logotipo do BreVisto</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Mudar ambiente</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>Boas-vindas ao BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>Infraestrutura de liquidação para a era digital</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Problemas de conexão detectados. Verifique sua conexão de rede e reinicie o app.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>CRIAR NOVA CARTEIRA</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTAR CARTEIRA</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>O BreVisto é a forma mais fácil de enviar, receber e trocar na rede Liquid.</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>O servidor do BreVisto para a China será usado a partir da próxima inicialização. Você pode alterar isso em Rede.</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>Um valor aceita apenas um separador decimal; o separador digitado depois dele foi ignorado. Verifique o valor.</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Selecione o tipo de endereço</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Carteira comum</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Carteira de assinatura única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Sua carteira padrão, cujos ativos são protegidos por uma única chave sob seu controle.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Carteira de valores mobiliários AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Carteira multiassinatura 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Sua carteira de valores mobiliários, que pode conter ativos com transferência restrita, como BMN ou TAVO, cujas transações o emissor precisa coassinar e aprovar.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GERAR</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Expirada</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>Mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Substituída</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Conflito de tx</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Tx não encontrada</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO invalidado</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Ordem cancelada pelo usuário</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Troca concluída e tx confirmada</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Ordem expirada</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Troca concluída e tx na mempool</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>UTXO da ordem offline substituído por outra ordem offline</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Erro: a tx de troca foi transmitida, mas outra tx foi confirmada</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Erro do servidor: a tx de troca foi transmitida, mas o estado atual dela é desconhecido</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>UTXO da ordem offline gasto por outra tx</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ainda não sincronizado: os saldos podem estar incompletos</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Não foi possível recriar sua carteira. Verifique se as palavras correspondem exatamente à sua frase de recuperação.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Você importou sua carteira para este dispositivo com sucesso</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Não foi possível recriar sua carteira. Verifique se as palavras correspondem exatamente à sua frase de recuperação.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>Troca instantânea</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>Trocar os ativos</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessário</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermissionPage</name>
    <message>
        <source>Step 1</source>
        <translation>Etapa 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Ligue o Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Mantenha pressionado o botão verde na parte de baixo do Jade até ele iniciar</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Etapa 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Siga as instruções no Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Selecione Initialize e escolha criar uma nova carteira</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>DAR PERMISSÕES DE BLUETOOTH</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>O BreVisto precisa de acesso ao Bluetooth para se conectar a carteiras de hardware. Dados de localização não são usados nem guardados pelo BreVisto.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
</context>
<context>
    <name>JadeConnectingPage</name>
    <message>
        <source>JADE %1</source>
        <translation>JADE %1</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>O Jade não respondeu a tempo. Verifique se ele está ligado e perto deste dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>O login com o Jade falhou.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Digite o PIN no JADE</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>O BreVisto precisa da chave mestra de ocultação do Jade</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Assine a transação no JADE</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>Assine para continuar</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Conectando ao JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tempo de vida</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Para mostrar saldos e transações das contas Liquid até 10x mais rápido a cada login; é necessário para usar contas Liquid de assinatura única.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>Entrando...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>O Jade não respondeu a tempo. Verifique se ele está ligado e perto deste dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>O login com o Jade falhou.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>EU CONCORDO</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Termos e condições</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>EU CONCORDO</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>LoadingPage</name>
    <message>
        <source>BreVisto</source>
        <translation>BreVisto</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>Carregando a carteira...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar log</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar log anterior</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>BreVisto</source>
        <translation>BreVisto</translation>
    </message>
</context>
<context>
    <name>MainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Troca</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg de entrada/saída</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Ordem a mercado</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Ordem limitada</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registre o ID AMP em:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registre o ID AMP em:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>≈ %1 %2</source>
        <translation>≈ %1 %2</translation>
    </message>
</context>
<context>
    <name>MarketsTab</name>
    <message>
        <source>Orders</source>
        <translation>Ordens</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Nenhuma ordem de compra ativa</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Nenhuma ordem de venda ativa</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Ordem a mercado</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Ordem limitada</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MÁX.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MobileDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Excluir a ordem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Proposta de troca</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Taxa fixa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tempo de vida</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ordem enviada com sucesso</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de ordem</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Duas etapas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Erro ao enviar a ordem</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre seu ID AMP em</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Erro na ordem</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registre seu ID AMP em</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acesso à rede</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores de testnet</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Nova versão do app disponível: {}. Deseja baixá-la agora?</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Nenhuma notificação nova</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: assinatura necessária</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Pedido de conexão</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Escopo:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>somente leitura (somente visualização)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este site pode ver saldos, ativos e o histórico das contas que você compartilhar. Ele não pode gastar nem assinar.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Aviso de privacidade: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartilhar o acesso somente de visualização (descritor/xpub e chave mestra de ocultação da Liquid) revela a este site toda a sua atividade passada e futura nas contas selecionadas. Conecte-se apenas a sites em que você confia.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatários:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Taxa de rede:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Tempo de vida: %n segundo</numerusform>
            <numerusform>Tempo de vida: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Livro de ofertas</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Nenhuma ordem de compra ativa</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Nenhuma ordem de venda ativa</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>Tipo de arquivo errado</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Versão de arquivo errada</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Erro na estrutura do arquivo</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Erro de sintaxe no arquivo JSON</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>Operação cancelada: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>Para quem pagar</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Criar transação</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Selecione a moeda</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MÁX.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Confirmar transação</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Taxa por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamanho da transação</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize com desconto</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Taxa do servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de saídas</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Selecione a moeda</translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation>Quantia de peg-in em BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Quantia de peg-out em L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>L-BTC recebido</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>BTC recebido</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Proporção de conversão</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>%1 sat/vbyte</source>
        <translation>%1 sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>Alterar o valor da taxa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Endereço de peg-in de BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Endereço de entrega de L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Endereço de recebimento de L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Endereço de recebimento de BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envie BTC para este endereço</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Quantia mínima: %1 BTC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Endereço Bitcoin copiado</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>Bitcoin enviado ao endereço de peg-in chega à sua carteira como L-BTC.</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>Cada endereço de peg-in serve para um único peg-in; gere um novo para o próximo.</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Proporção de conversão: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>Peg-ins instantâneos não estão disponíveis no momento.</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>O peg-in é concluído após 102 confirmações do Bitcoin; a taxa de rede é descontada da quantia.</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>Quantias menores que </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> chegam após 2 confirmações do Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>Quantias de </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>{} BTC ou mais</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> chegam após 102 confirmações do Bitcoin.</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>Peg-ins menores que </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> são liberados pela carteira de peg-in instantâneo.</translation>
    </message>
</context>
<context>
    <name>PegInOutTab</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Inverter o sentido</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Quantia mínima: %1 BTC</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fundos insuficientes</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Inverter o sentido</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>Sugestões de taxa</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Sua transação de peg-out só será transmitida para a rede Bitcoin quando a taxa de rede selecionada for suficiente para ser processada pelos mineradores e incluída em um bloco.</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation>Apagar o último dígito</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloqueie sua carteira</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Digite seu PIN</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>Ativar a proteção por PIN</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Defina seu PIN (6 a 8 dígitos)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Confirme seu PIN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Proteja sua carteira</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN ativado com sucesso</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Proteja sua carteira</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>A carteira está protegida</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN adicionado com sucesso</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloqueie sua carteira</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Digite seu PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Deseja definir um PIN para proteger sua carteira?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Proteja sua carteira com um PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AGORA NÃO</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>Esta tela ainda não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>Digite o host do proxy</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>O host do proxy não é válido</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>A porta do proxy deve estar entre 1 e 65535</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>Não é possível atender o pedido agora; tente mais tarde</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>Assinatura da transação recusada</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Verifique se o seu Jade está ligado</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Verifique se o seu dispositivo Jade está conectado</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>Não foi possível abrir o link: %1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Cotação expirada</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>O prazo para assinar a troca expirou. Reinicie para obter novas cotações.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Gerar endereço</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Endereço da carteira de valores mobiliários AMP gerado com sucesso</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Endereço da carteira comum gerado com sucesso</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>QR code do endereço</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Endereço de recebimento</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>Mostrar o endereço completo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Endereço AMP copiado</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Endereço Liquid copiado</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperação</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Sua frase de recuperação de %1 palavras é o backup da sua carteira. Anote-a e guarde-a em um lugar seguro, de preferência offline.</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase de recuperação</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear QR code</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>Este dispositivo não tem leitor de câmera. Cole ou digite o endereço de bitcoin do código QR.</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>Este dispositivo não tem leitor de câmera. Cole ou digite o endereço ou o link de pagamento do código QR.</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Selecionar ambiente</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>As alterações terão efeito após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>TROCAR E SAIR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>Selecionar ambiente</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>TROCAR E SAIR</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Sessões ativas</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Nenhuma sessão ativa</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar tudo</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [local]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Assinatura automática</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSÃO: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Usar TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
<context>
    <name>SettingsErrorDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSÃO: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© os desenvolvedores do BreVisto. Software livre, fornecido sem garantia.</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licença</numerusform>
            <numerusform>%n licenças</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar log</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar log anterior</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acesso à rede</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum pessoal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores de testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervalo 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Ver minha frase de recuperação</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Proteção por PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Descritores só de visualização</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Acesso à rede</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Excluir carteira</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSÃO: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>ID AMP:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>Proteção biométrica</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>O arquivo de configurações %1 está danificado e não pôde ser lido. Ele foi mantido como %2; o app inicia com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>O arquivo de configurações %1 está danificado e não pôde ser lido nem separado. As configurações não serão salvas até que ele seja removido.</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperação</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear QR code</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
</context>
<context>
    <name>SignAmountsBlock</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>StatsPanel</name>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Informações do ativo</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este ativo tem restrições por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Abrir a lista</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NÃO MOSTRAR DE NOVO</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR NO NAVEGADOR</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Crie uma conta na STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Você precisa concluir o KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Envie o ID AMP pelo portal da STOKR</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Copiar o ID AMP</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Conclua as seguintes etapas na STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Questionário de risco</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registre seu ID AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificação fiscal</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>A verificação KYC pode levar até 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRAR-SE NA STOKR</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>O BreVisto vai gerar um endereço de peg-in para você enviar os BTC</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Sua carteira BreVisto vai gerar automaticamente um endereço L-BTC para receber a quantia do peg-in</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: desconhecido</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Saldo: %1</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1d %2h</source>
        <comment>days and hours</comment>
        <translation>%1d %2h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes</comment>
        <translation>%1h %2min</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>seconds</comment>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <comment>minutes and seconds</comment>
        <translation>%1min %2s</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Troca</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Várias saídas</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 às %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ainda não sincronizado: os saldos podem estar incompletos</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>Entregue</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Minhas notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Visível apenas para você</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>Ver em um explorador externo</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Dados ocultos</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>Dados não ocultos</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>Minhas notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Visível apenas para você</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Várias saídas</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>Nenhuma transação</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmações</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Abrir no explorador</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Falha ao adicionar o ID AMP. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>Registre seu ID AMP na VIZa usando o Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>Para registrar o ID AMP na VIZa, você precisa do app Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Não tem o app Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Comece aqui</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID AMP enviado com sucesso</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Deseja enviar um novo ID AMP para a carteira atual?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Sessões ativas:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar tudo</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Nenhuma sessão ativa</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[local]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Desconectar %1</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Assinatura automática</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Descritores da carteira</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Qualquer pessoa com estes descritores pode ver todo o seu histórico de transações e sua atividade futura, mas não pode gastar seus fundos. Compartilhe-os apenas com carteiras em que você confia.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>SegWit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>SegWit aninhado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Digite sua frase de recuperação</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 palavras</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 palavras</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Colar frase</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloqueie sua carteira</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Toque para desbloquear</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>DESBLOQUEAR</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Pressione voltar de novo para sair</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Quantia</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>A quantia da ordem ficou abaixo do mínimo após uma execução parcial ou não há UTXOs</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>UTXOs insuficientes para cobrir a quantia solicitada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>Nenhuma ordem ativa</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>Não foi possível ler as preferências; o app inicia com os valores padrão.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>Não foi possível iniciar o app: %1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>A troca falhou.</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>O servidor recusou a ordem.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>A quantia está abaixo do mínimo de %1.</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>A quantia vezes o preço está abaixo do mínimo de %1.</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Preço de venda por unidade</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Preço de compra por unidade</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Valor total de venda:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Quantia total de compra:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Poder de compra</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Preço de índice:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Último preço:</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Erro na ordem</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Erro na cotação da ordem</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID AMP não registrado</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Mín. 30d</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Máx. 30d</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Variação 30d</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Vol. 30d</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Free float</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Flutuação total</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Valor de mercado (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>Stablecoins</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Listagens AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Mercado de tokens</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::AppSettings</name>
    <message>
        <source>Delete the wallet?</source>
        <translation>Excluir a carteira?</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>Este foi o terceiro PIN errado. O backup da frase de recuperação desta carteira nunca foi confirmado: se ela for excluída agora e a frase não tiver sido anotada, os fundos serão perdidos para sempre.

Excluir a carteira mesmo assim?</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>EXCLUIR</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>MANTER CARTEIRA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloqueie sua carteira</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>Nenhum chaveiro encontrado. Proteja a carteira com um PIN.</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>Copiar a frase de recuperação?</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>Qualquer pessoa que consiga ler sua área de transferência pode levar seus fundos com estas palavras. A frase é copiada para a área de transferência do sistema e apagada dela após um minuto.</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN desativado com sucesso</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>Não foi possível salvar o log. Escolha outra pasta ou outro nome e tente novamente.</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>O log foi salvo em %1.</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Sua frase de recuperação de 12 palavras é o backup da sua carteira. Anote-a e guarde-a em um lugar seguro, de preferência offline.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Sua frase de recuperação de 24 palavras é o backup da sua carteira. Anote-a e guarde-a em um lugar seguro, de preferência offline.</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Sua frase de recuperação de %1 palavras é o backup da sua carteira. Anote-a e guarde-a em um lugar seguro, de preferência offline.</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>As alterações de rede terão efeito ao reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>Digite o host do servidor</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>A porta deve estar entre 1 e 65535</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>Os PINs não coincidem</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Erro ao configurar o novo PIN: erro na frase de recuperação</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Erro ao configurar o novo PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Isso está demorando mais do que o normal. Feche e abra o app novamente antes de tentar outra vez.</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>A autenticação biométrica falhou</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>PIN errado. Restam duas tentativas.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>PIN errado. Resta uma última tentativa.
Se ela falhar, a carteira será excluída e só poderá ser recuperada com a frase de recuperação.</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>O PIN é curto demais</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>Não há dados de PIN salvos para esta carteira. Exclua a carteira e restaure-a com a frase de recuperação.</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>PIN errado. A carteira foi mantida porque o backup dela nunca foi confirmado. O próximo PIN errado a excluirá.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Erro desconhecido %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>PIN errado. A carteira foi excluída após três tentativas erradas e só pode ser recuperada com a frase de recuperação.</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Saldo baixo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>Digite uma quantia correta</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>Digite um endereço %1 correto</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>O servidor não respondeu. Tente novamente.</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Endereço errado</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>Desativar a proteção por PIN</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Endereço inválido</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Não foi possível desbloquear sua carteira. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>Quantia incorreta</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>Este link pede %1, que esta carteira não pode enviar</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Endereço AMP copiado</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Endereço Liquid copiado</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>Não é possível acessar o servidor de negociação.</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>Sem conexão com o servidor Electrum %1: %2</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>O servidor Electrum %1 enviou dados que a carteira recusa: %2</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>URL do Electrum inválida: %1: %2</translation>
    </message>
</context>
</TS>

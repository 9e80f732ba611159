<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSIÓN: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© los desarrolladores de BreVisto. Software libre, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licencia</numerusform>
            <numerusform>%n licencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Dirección BIP21 no válida</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
</context>
<context>
    <name>AmpIdRow</name>
    <message>
        <source>AMP ID:</source>
        <translation>ID de AMP:</translation>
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
        <translation>No se pudo cargar el monedero AMP: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>No se pudo añadir el ID de AMP o el usuario lo canceló</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>No se pudo añadir el ID de AMP. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>Se perdió la conexión con VIZa. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registra tu ID de AMP para negociar valores</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Si omites este paso, podrás hacerlo más adelante pulsando el &quot;icono&quot; del ID de AMP en el escritorio</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Valores cotizados</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>COMPROBANDO...</translation>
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
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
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
        <translation>Información del activo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Dominio del emisor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Cantidad en circulación</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID del activo</translation>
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
        <translation>Aún sin sincronizar: los saldos pueden estar incompletos</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>No se pudo recrear tu monedero. Asegúrate de que las palabras coinciden exactamente con tu frase de recuperación.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER DE NUEVO MIS 12 PALABRAS</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>Selecciona la palabra correcta</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Confirma tu copia de seguridad demostrando que tienes las claves disponibles sin conexión</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>CONFIRMAR</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>Palabra n.º %1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Protege y conserva tu frase de recuperación con todo cuidado. Con ella podrás restaurar tu monedero si olvidas tu PIN o pierdes tu dispositivo. No la compartas con nadie.</translation>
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
        <translation>Guarda tu frase de recuperación de 12 palabras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Anota y guarda tu frase de recuperación de 12 palabras. Sin ella no hay forma de recuperar el acceso a tu monedero y todos los saldos se perderán de forma irrecuperable y sin remedio.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Recuerda guardar siempre una copia en un lugar seguro y sin conexión.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRMA TUS PALABRAS</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>¿Quieres hacer una copia de seguridad de tu monedero?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Protege tus activos guardando la frase de recuperación de 12 palabras con la que puedes restaurar tu monedero</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>¿Seguro que quieres continuar sin hacer antes una copia de seguridad?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto recomienda encarecidamente hacer una copia de seguridad de tu monedero antes de tener saldo; de lo contrario podrías perder tus fondos para siempre</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>OMITIR POR AHORA</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>HACER COPIA DE SEGURIDAD</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Guarda tus 12 palabras en un lugar seguro y no se las enseñes a nadie</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Has seleccionado palabras incorrectas</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VER DE NUEVO MIS 12 PALABRAS</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>¿Seguro que quieres continuar sin hacer antes una copia de seguridad?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto recomienda encarecidamente hacer una copia de seguridad de tu monedero antes de tener saldo; de lo contrario podrías perder tus fondos para siempre</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>HACER COPIA DE SEGURIDAD</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>OMITIR POR AHORA</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Guarda tu frase de recuperación de 12 palabras</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Anota y guarda tu frase de recuperación de 12 palabras. Sin ella no hay forma de recuperar el acceso a tu monedero y todos los saldos se perderán de forma irrecuperable y sin remedio.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>CONFIRMA TUS PALABRAS</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>¿Quieres activar la autenticación biométrica?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Protege tus claves activando la autenticación biométrica</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>¿Abrir este enlace?</translation>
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
        <translation>Corvalink: se requiere firma</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>¿Quieres conectarte a este sitio web?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Alcance:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>solo lectura (solo observación)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este sitio puede ver los saldos, activos e historial de las cuentas que compartas. No puede gastar ni firmar.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Comisión de red:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Nota de privacidad: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartir el acceso de solo observación (descriptor/xpub y clave maestra de cegado de Liquid) revela a este sitio toda tu actividad pasada y futura en las cuentas seleccionadas. Conéctate solo a sitios de confianza.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Tiempo de vida: %n segundo</numerusform>
            <numerusform>Tiempo de vida: %n segundos</numerusform>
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
        <translation>Corvalink: se requiere firma</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: solicitud de conexión</translation>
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
        <translation>Sesiones activas</translation>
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
        <translation>Moneda</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Rango 1-65535</translation>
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
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Error de cotización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>Detalles de la dirección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Abrir en el explorador</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>N.º de tx:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Dirección sin cegar:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID del activo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Cegado</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Sin cegar</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>Enlace al explorador (datos cegados)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>Enlace al explorador (datos sin cegar)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>Monedero</translation>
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
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>Error al cargar las direcciones</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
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
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Ocultar vacías</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Copiar el ID de AMP</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>¿No tienes la app Auth eID? &lt;a href=&quot;autheid&quot;&gt;Empieza aquí&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR EN EL NAVEGADOR</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Escanea el código QR con la app Auth eID para iniciar sesión</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Solicitud de inicio de sesión de Auth eID</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Abre la app Auth eID en tu móvil.
2. Toca el símbolo QR en la app Auth eID.
3. Apunta la cámara al código QR de este campo.</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registra tu ID de AMP para negociar valores</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Si omites este paso, podrás hacerlo más adelante pulsando el &quot;icono&quot; del ID de AMP en el escritorio</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Valores cotizados</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>COMPROBANDO...</translation>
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
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Dominio del emisor</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agente de registro</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Cantidad en circulación</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Ver en el explorador</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>abrir en el explorador</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID del activo</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>Copiar el ID del activo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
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
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>Ocultar los detalles del activo</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>Mostrar los detalles del activo</translation>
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
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>¿Eliminar la orden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Editar orden</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Transacciones cargadas: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>Error al cargar las transacciones: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Cargando transacciones...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Indicador de carga de transacciones</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>Exportación de la transacción</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transacción exportada correctamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Tasa de comisión</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Tasa de comisión personalizada:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nueva comisión: %1</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Selecciona el tipo de dirección</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Monedero normal</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Monedero de firma única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Tu monedero predeterminado, cuyos activos están protegidos por una única clave bajo tu control.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Monedero de valores AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Monedero multifirma 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Tu monedero de valores, que puede contener activos con transferencia restringida, como BMN o TAVO, cuyas transacciones debe cofirmar y aprobar el emisor.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GENERAR</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>AMP ID</source>
        <translation>ID de AMP</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Copiar el ID de AMP</translation>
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
        <translation>Aún sin sincronizar: los saldos pueden estar incompletos</translation>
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
        <translation>Importa una transacción o pega una propuesta de intercambio privada</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Pega el hash de la transacción</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTAR ARCHIVO</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>JSON de salidas (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Conseguir Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade está listo para empezar</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Conecta tu dispositivo Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Antes de usar Jade con Brevisto, cierra Blockstream Green y cualquier otro programa que pueda estar usándolo.</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Firma para continuar</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Crear salida de intercambio</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Firmar transacción de intercambio</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Firmar transacción de intercambio sin conexión</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Permite la exportación de la clave maestra de cegado</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Firma la transacción</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Introduce el PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tiempo de vida</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Revisar orden limitada</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tiempo de vida</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Tipo de firma</translation>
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
        <translation>Órdenes en línea (recomendadas):
- No están ligadas a UTXO concretos (gastar UTXO no cancela las órdenes en línea).
- Pueden ejecutarse parcialmente, lo que las hace más flexibles.
- La cantidad de la orden puede superar el saldo disponible del monedero.
- Permiten editar el precio.
- Requieren que la aplicación esté abierta y el ordenador encendido.

Órdenes sin conexión:
- Están ligadas a UTXO concretos (gastar UTXO puede cancelar una o varias órdenes).
- Requieren una cantidad de UTXO exacta, por lo que pueden necesitar una transacción de financiación y el pago de la comisión de red.
- La cantidad de la orden no puede superar el saldo disponible del monedero.
- No permiten editar el precio.
- Permiten que la aplicación esté sin conexión.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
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
        <translation>ENVIAR ORDEN</translation>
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
        <translation>Error al editar la orden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Introduce tu frase de recuperación</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Los cambios de red se aplicarán al reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Orden enviada correctamente</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>En dos pasos</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Seguimiento de precio</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Error al enviar la orden</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registra tu ID de AMP en</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Selecciona la moneda</translation>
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
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Tipo de conversión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Tasa de comisión seleccionada</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>Editar la tasa de comisión</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Tasa de comisión para el próximo bloque</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Comisión de la red Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transacción</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Copiar el ID de la transacción</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Enlace al explorador
(pago de entrada)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Enlace al explorador
(pago de salida)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Envía BTC a esta dirección</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Cantidad mínima: %1 BTC</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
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
        <translation>Propuesta de intercambio</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Comisión fija</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tiempo de vida</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Dirección del monedero de valores AMP generada correctamente</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Dirección del monedero normal generada correctamente</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>Código QR de la dirección de recepción</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Dirección de recepción</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>Mostrar la dirección en grupos</translation>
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
        <translation>Seleccionar entradas</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>Seleccionar todas las salidas</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Dirección/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>Usar todas las salidas de %1</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Monedero:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Detalles de las entradas</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Entradas de la transacción:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Cantidades totales:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Las comisiones de red se mostrarán en la pantalla de revisión de la transacción.</translation>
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
        <translation>Confirmar transacción</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>Crear transacción</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Selecciona la moneda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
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
        <translation>SELECCIONAR ENTRADAS</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista de salidas</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>Descontar la comisión de la salida %1</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>Quitar la salida %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>Descontar la comisión de la salida</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Activo de la comisión</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Añadir más salidas</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Comisión por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamaño de la transacción</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize con descuento</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de salidas</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EXPORTAR TX</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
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
        <translation>Jade está listo para empezar</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Conecta tu dispositivo Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Antes de usar Jade con Brevisto, cierra Blockstream Green y cualquier otro programa que pueda estar usándolo.</translation>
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
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Para ejecuciones parciales, coloca una orden limitada al precio de compra/venta o usa la orden de mercado.</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registra tu ID de AMP en</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este activo tiene restricciones por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Abrir la lista</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NO VOLVER A MOSTRAR</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Completa los siguientes pasos en STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Cuestionario de riesgo</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registra tu ID de AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>La verificación KYC puede tardar hasta 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Seguir el precio índice</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Nueva versión de la app</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Transacciones sin confirmar</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Órdenes activas</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>No hay transacciones sin confirmar</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Mis notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Solo visible para ti</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transacción</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Copiar el ID de la transacción</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Enlace al explorador
(datos cegados)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Enlace al explorador
(datos sin cegar)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Error al cargar las transacciones: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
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
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EXPORTAR ARCHIVO</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>JSON de salidas (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>No se guardó el archivo de salidas</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>¿Quieres enviar un nuevo ID de AMP para el monedero actual?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Se ha enviado la solicitud. Abre tu app Auth eID y firma para añadir tu ID de AMP.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID de AMP enviado correctamente</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>Sin historial de transacciones</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Cargando...</translation>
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
        <translation>Par de negociación</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>En dos pasos</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>No hay órdenes activas</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>La cantidad de la orden quedó por debajo del mínimo tras una ejecución parcial o no hay UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>No hay suficientes UTXO para cubrir la cantidad solicitada</translation>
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
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar monedero</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>¿Seguro que quieres eliminar el monedero?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Asegúrate de haber hecho una copia de seguridad de tu monedero antes de continuar.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>¿Copiar el descriptor del monedero?</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>Cualquiera que lea el descriptor puede ver todas las direcciones y transacciones de este monedero.</translation>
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
        <translation>Descriptores del monedero</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Cualquiera que tenga estos descriptores puede ver todo tu historial de transacciones y tu actividad futura, pero no puede gastar tus fondos. Compártelos solo con monederos de confianza.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>SegWit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>SegWit anidado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>Copiar descriptor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>El descriptor se copiará al portapapeles del sistema y puede quedarse allí, fuera del control de BreVisto, hasta que lo borres.</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Mercados de intercambio</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Intercambio instantáneo</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg de entrada/salida</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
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
        <translation>¿Permitir que %1 use este monedero?</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>un programa de este ordenador</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>Podrá pedir direcciones de recepción y preparar pagos que revisarás aquí.</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>Huella de la clave: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>DENEGAR</translation>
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
        <translation>Tasa de comisión</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Tasa de comisión personalizada:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nueva comisión: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Tasa de comisión</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Tasa de comisión: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>Logotipo de BreVisto</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Cambiar entorno</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>Te damos la bienvenida a BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>Infraestructura de liquidación para una era digital</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Se han detectado problemas de conexión. Comprueba tu conexión de red y reinicia la app.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>CREAR MONEDERO NUEVO</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTAR MONEDERO</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar monedero</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto es la forma más sencilla de enviar, recibir e intercambiar en la red Liquid.</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>El servidor de BreVisto para China se usará a partir del próximo inicio. Puedes cambiarlo en Red.</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>Un importe admite un solo separador decimal; se ha omitido el separador escrito después. Comprueba el importe.</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Selecciona el tipo de dirección</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Monedero normal</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Monedero de firma única</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Tu monedero predeterminado, cuyos activos están protegidos por una única clave bajo tu control.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Monedero de valores AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Monedero multifirma 2 de 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Tu monedero de valores, que puede contener activos con transferencia restringida, como BMN o TAVO, cuyas transacciones debe cofirmar y aprobar el emisor.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GENERAR</translation>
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
        <translation>Caducada</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>Mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Reemplazada</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Conflicto de tx</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Tx no encontrada</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO invalidado</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Orden cancelada por el usuario</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Intercambio completado y tx confirmada</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Orden caducada</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Intercambio completado y tx en la mempool</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>UTXO de la orden sin conexión reemplazado por otra orden sin conexión</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Error: la tx de intercambio se transmitió, pero se confirmó otra tx</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Error del servidor: la tx de intercambio se transmitió, pero se desconoce su estado actual</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>UTXO de la orden sin conexión gastado por otra tx</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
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
        <translation>Aún sin sincronizar: los saldos pueden estar incompletos</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>No se pudo recrear tu monedero. Asegúrate de que las palabras coinciden exactamente con tu frase de recuperación.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Has importado correctamente tu monedero en este dispositivo</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>No se pudo recrear tu monedero. Asegúrate de que las palabras coinciden exactamente con tu frase de recuperación.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>Intercambio instantáneo</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>Intercambiar los activos</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermissionPage</name>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Enciende Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Mantén pulsado el botón verde de la parte inferior de Jade hasta que se inicie</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Sigue las instrucciones en Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Selecciona Initialize y elige crear un monedero nuevo</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>DAR PERMISOS DE BLUETOOTH</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>BreVisto necesita acceso a Bluetooth para conectarse a monederos físicos. BreVisto no usa ni guarda datos de ubicación.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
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
        <translation>Jade no respondió a tiempo. Comprueba que está encendido y cerca de este dispositivo, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Falló el inicio de sesión con Jade.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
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
        <translation>Introduce el PIN en JADE</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>BreVisto necesita la clave maestra de cegado de Jade</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Firma la transacción en JADE</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>Firma para continuar</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Conectando con JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tiempo de vida</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Para mostrar saldos y transacciones de las cuentas Liquid hasta 10 veces más rápido en cada inicio de sesión; es necesario para usar cuentas Liquid de firma única.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>Jade no respondió a tiempo. Comprueba que está encendido y cerca de este dispositivo, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Falló el inicio de sesión con Jade.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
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
        <translation>ATRÁS</translation>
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
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>ACEPTO</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>ACEPTO</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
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
        <translation>Cargando el monedero...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar registro anterior</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg de entrada/salida</translation>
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
        <translation>Cantidad</translation>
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
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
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
        <translation>Producto</translation>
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
        <translation>Orden de mercado</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Orden limitada</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registra el ID de AMP en:</translation>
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
        <translation>Producto</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registra el ID de AMP en:</translation>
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
        <translation>Órdenes</translation>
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
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>No hay órdenes de compra activas</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>No hay órdenes de venta activas</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Orden de mercado</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Orden limitada</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MobileDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>¿Eliminar la orden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propuesta de intercambio</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Comisión fija</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Tiempo de vida</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Orden enviada correctamente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>En dos pasos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Error al enviar la orden</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registra tu ID de AMP en</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Error de la orden</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registra tu ID de AMP en</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acceso a la red</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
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
        <translation>Rango 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Hay una nueva versión de la app: {}. ¿Quieres descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>No hay notificaciones nuevas</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: se requiere firma</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Solicitud de conexión</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Alcance:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>solo lectura (solo observación)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Este sitio puede ver los saldos, activos e historial de las cuentas que compartas. No puede gastar ni firmar.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Nota de privacidad: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Compartir el acceso de solo observación (descriptor/xpub y clave maestra de cegado de Liquid) revela a este sitio toda tu actividad pasada y futura en las cuentas seleccionadas. Conéctate solo a sitios de confianza.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldos:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Comisión de red:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Tiempo de vida: %n segundo</numerusform>
            <numerusform>Tiempo de vida: %n segundos</numerusform>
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
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Libro de órdenes</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>No hay órdenes de compra activas</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>No hay órdenes de venta activas</translation>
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
        <translation>Tipo de archivo incorrecto</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Versión de archivo incorrecta</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Error en la estructura del archivo</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Error de sintaxis en el archivo JSON</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>Operación cancelada: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>A quién pagar</translation>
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
        <translation>Crear transacción</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Selecciona la moneda</translation>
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
        <translation>Confirmar transacción</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Comisión por byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Tamaño de la transacción</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize con descuento</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Comisión del servidor</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Número de salidas</translation>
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
        <translation>Selecciona la moneda</translation>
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
        <translation>Cantidad de peg-in en BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Cantidad de peg-out en L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>L-BTC recibidos</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>BTC recibidos</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Tipo de conversión</translation>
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
        <translation>Cambiar la tasa de comisión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Dirección de peg-in de BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Dirección de entrega de L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Dirección de recepción de L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Dirección de recepción de BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transacción</translation>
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
        <translation>Envía BTC a esta dirección</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Cantidad mínima: %1 BTC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Dirección de Bitcoin copiada</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>Los bitcoins enviados a la dirección de peg-in llegan a tu monedero como L-BTC.</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>Cada dirección de peg-in sirve para un solo peg-in; genera una nueva para el siguiente.</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Tipo de conversión: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>Los peg-in instantáneos no están disponibles en este momento.</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>El peg-in se completa tras 102 confirmaciones de Bitcoin; su comisión de red se descuenta de la cantidad.</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>Las cantidades inferiores a </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> llegan tras 2 confirmaciones de Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>Las cantidades de </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>{} BTC o más</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> llegan tras 102 confirmaciones de Bitcoin.</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>Los peg-in inferiores a </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> se liberan desde el monedero de peg-in instantáneo.</translation>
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
        <translation>Invertir el sentido</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Cantidad mínima: %1 BTC</translation>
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
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Invertir el sentido</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>Comisiones sugeridas</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Tu transacción de peg-out solo se transmitirá a la red Bitcoin cuando la comisión de red que hayas seleccionado sea suficiente para que los mineros la procesen y la incluyan en un bloque.</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation>Borrar el último dígito</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloquea tu monedero</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Introduce tu PIN</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>Activar la protección con PIN</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Establece tu PIN (6-8 dígitos)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Confirma tu PIN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Protege tu monedero</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN activado correctamente</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Protege tu monedero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>El monedero está protegido</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN añadido correctamente</translation>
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
        <translation>Desbloquea tu monedero</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Introduce tu PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>¿Quieres establecer un PIN para proteger tu monedero?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Protege tu monedero con un PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>AHORA NO</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>Esta pantalla aún no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>Introduce el host del proxy</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>El host del proxy no es válido</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>El puerto del proxy debe estar entre 1 y 65535</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>No se puede atender la solicitud en este momento; inténtalo más tarde</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>Firma de la transacción rechazada</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Asegúrate de que tu Jade está encendido</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Asegúrate de que tu dispositivo Jade está conectado</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>No se pudo abrir el enlace: %1</translation>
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
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Cotización caducada</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>El plazo para firmar el intercambio ha vencido. Reinicia para obtener cotizaciones nuevas.</translation>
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
        <translation>Generar dirección</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Dirección del monedero de valores AMP generada correctamente</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Dirección del monedero normal generada correctamente</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Código QR de la dirección</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Dirección de recepción</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>Mostrar la dirección completa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Dirección AMP copiada</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Dirección Liquid copiada</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperación</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Tu frase de recuperación de %1 palabras es la copia de seguridad de tu monedero. Anótala y guárdala en un lugar seguro, preferiblemente sin conexión.</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copiar frase de recuperación</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>Este dispositivo no tiene escáner de cámara. Pega o escribe la dirección de bitcoin del código QR.</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>Este dispositivo no tiene escáner de cámara. Pega o escribe la dirección o el enlace de pago del código QR.</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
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
        <translation>Seleccionar entorno</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Los cambios se aplicarán al reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>CAMBIAR Y SALIR</translation>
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
        <translation>Seleccionar entorno</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>CAMBIAR Y SALIR</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Sesiones activas</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>No hay sesiones activas</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar todo</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [local]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Firma automática</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSIÓN: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Rango 1-65535</translation>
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
        <translation>Moneda</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
<context>
    <name>SettingsErrorDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSIÓN: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© los desarrolladores de BreVisto. Software libre, sin ninguna garantía.</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licencia</numerusform>
            <numerusform>%n licencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportar registro anterior</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Servidor de acceso a la red</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Servidor Electrum personal</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Mostrar servidores de testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Rango 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Ver mi frase de recuperación</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Protección con PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Descriptores de solo observación</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Acceso a la red</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar monedero</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSIÓN: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>ID de AMP:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>Protección biométrica</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>El archivo de ajustes %1 está dañado y no se pudo leer. Se ha guardado como %2; la app se inicia con los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>El archivo de ajustes %1 está dañado y no se pudo leer, ni tampoco apartar. Los ajustes no se guardarán hasta que se elimine.</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Frase de recuperación</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar del portapapeles</translation>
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
        <translation>Más</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Información del activo</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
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
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Este activo tiene restricciones por país</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Países bloqueados</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Abrir la lista</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NO VOLVER A MOSTRAR</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ABRIR EN EL NAVEGADOR</translation>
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
        <translation>1. Registra una cuenta en STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Debes completar el KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Envía el ID de AMP a través del portal de STOKR</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Copiar el ID de AMP</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Completa los siguientes pasos en STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Cuestionario de riesgo</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registra tu ID de AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>La verificación KYC puede tardar hasta 24 horas</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRARSE EN STOKR</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>BreVisto generará una dirección de peg-in a la que enviar los BTC</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Tu monedero BreVisto generará automáticamente una dirección L-BTC en la que recibir la cantidad del peg-in</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: desconocido</translation>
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
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>Completado</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Sin confirmar</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Varias salidas</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 a las %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Aún sin sincronizar: los saldos pueden estar incompletos</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Mis notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Solo visible para ti</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transacción</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>Ver en un explorador externo</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Datos cegados</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>Datos sin cegar</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>Mis notas</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Solo visible para ti</translation>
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
        <translation>Recibido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Varias salidas</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>No hay transacciones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmaciones</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Abrir en el explorador</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>No se pudo añadir el ID de AMP. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>Registra tu ID de AMP en VIZa con Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>Para registrar el ID de AMP en VIZa necesitas la app Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>¿No tienes la app Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Empieza aquí</translation>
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
        <translation>ID de AMP enviado correctamente</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>¿Quieres enviar un nuevo ID de AMP para el monedero actual?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>Sesiones activas:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Desconectar todo</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>No hay sesiones activas</translation>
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
        <translation>Firma automática</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Descriptores del monedero</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Cualquiera que tenga estos descriptores puede ver todo tu historial de transacciones y tu actividad futura, pero no puede gastar tus fondos. Compártelos solo con monederos de confianza.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>SegWit nativo</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>SegWit anidado</translation>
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
        <translation>Introduce tu frase de recuperación</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 palabras</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 palabras</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Pegar frase</translation>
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
        <translation>Desbloquea tu monedero</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Toca para desbloquear</translation>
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
        <translation>Pulsa atrás otra vez para salir</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>La cantidad de la orden quedó por debajo del mínimo tras una ejecución parcial o no hay UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>No hay suficientes UTXO para cubrir la cantidad solicitada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>No hay órdenes activas</translation>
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
        <translation>No se pueden leer las preferencias; la app se inicia con los valores predeterminados.</translation>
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
        <translation>La aplicación no pudo iniciarse: %1</translation>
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
        <translation>El intercambio falló.</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>El servidor rechazó la orden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>La cantidad es inferior al mínimo de %1.</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>La cantidad por el precio es inferior al mínimo de %1.</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Precio de venta por unidad</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Precio de compra por unidad</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Valor total de venta:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Cantidad total de compra:</translation>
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
        <translation>Precio índice:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Último precio:</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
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
        <translation>Error de la orden</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Error de cotización de la orden</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>ID de AMP no registrado</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Mín. 30 d</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Máx. 30 d</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Variación 30 d</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Vol. 30 d</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Capital flotante</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Flotante total</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Capitalización (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>Monedas estables</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Listados AMP</translation>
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
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::AppSettings</name>
    <message>
        <source>Delete the wallet?</source>
        <translation>¿Eliminar el monedero?</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>Este ha sido el tercer PIN incorrecto. La copia de seguridad de la frase de recuperación de este monedero nunca se confirmó: si se elimina ahora y no anotaste la frase, los fondos se perderán para siempre.

¿Eliminar el monedero de todos modos?</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>CONSERVAR MONEDERO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Desbloquea tu monedero</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>No se encontró ningún llavero. Protege el monedero con un PIN.</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>¿Copiar la frase de recuperación?</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>Cualquiera que pueda leer tu portapapeles puede llevarse tus fondos con estas palabras. La frase se copia al portapapeles del sistema y se borra de él al cabo de un minuto.</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN desactivado correctamente</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>No se pudo guardar el registro. Elige otra carpeta u otro nombre e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>El registro se guardó en %1.</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Tu frase de recuperación de 12 palabras es la copia de seguridad de tu monedero. Anótala y guárdala en un lugar seguro, preferiblemente sin conexión.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Tu frase de recuperación de 24 palabras es la copia de seguridad de tu monedero. Anótala y guárdala en un lugar seguro, preferiblemente sin conexión.</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Tu frase de recuperación de %1 palabras es la copia de seguridad de tu monedero. Anótala y guárdala en un lugar seguro, preferiblemente sin conexión.</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Los cambios de red se aplicarán al reiniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>Introduce el host del servidor</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>Los PIN no coinciden</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Error al configurar el nuevo PIN: error en la frase de recuperación</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Error al configurar el nuevo PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Esto está tardando más de lo habitual. Cierra y vuelve a abrir la app antes de intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>La autenticación biométrica ha fallado</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>PIN incorrecto. Quedan dos intentos.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>PIN incorrecto. Queda un último intento.
Si el último intento falla, el monedero se eliminará y solo podrá recuperarse con la frase de recuperación.</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>El PIN es demasiado corto</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>No hay datos de PIN guardados para este monedero. Elimina el monedero y restáuralo con su frase de recuperación.</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>PIN incorrecto. El monedero se ha conservado porque nunca se confirmó su copia de seguridad. El próximo PIN incorrecto lo eliminará.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Error desconocido %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>PIN incorrecto. El monedero se eliminó tras tres intentos fallidos y solo puede recuperarse con la frase de recuperación.</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Saldo bajo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>Introduce una cantidad correcta</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>Introduce una dirección de %1 correcta</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>El servidor no respondió. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Dirección incorrecta</translation>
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
        <translation>Intercambiar</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>Desactivar la protección con PIN</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>No se pudo desbloquear tu monedero. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>Cantidad incorrecta</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>Este enlace solicita %1, que este monedero no puede enviar</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Dirección AMP copiada</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Dirección Liquid copiada</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>No se puede acceder al servidor de trading.</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>Sin conexión con el servidor Electrum %1: %2</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>El servidor Electrum %1 envió datos que el monedero rechaza: %2</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>URL de Electrum no válida: %1: %2</translation>
    </message>
</context>
</TS>

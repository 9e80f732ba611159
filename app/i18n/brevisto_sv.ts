<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSION: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© BreVisto-utvecklarna. Fri programvara, tillhandahålls utan garanti.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licens</numerusform>
            <numerusform>%n licenser</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Ogiltig BIP21-adress</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
</context>
<context>
    <name>AmpIdRow</name>
    <message>
        <source>AMP ID:</source>
        <translation>AMP ID:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>AMP-plånboken kunde inte läsas in: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Det gick inte att lägga till AMP ID, eller så avbröt användaren</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Det gick inte att lägga till AMP ID. Försök igen.</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>Anslutningen till VIZa bröts. Försök igen.</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registrera ditt AMP ID för att handla med värdepapper</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Om du hoppar över det här steget kan du göra det senare genom att trycka på AMP ID-”ikonen” i datorversionen</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Noterade värdepapper</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>KOLLAR...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>REGISTRERAD</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>Tillgångsinfo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Utgivarens domän</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Belopp i omlopp</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>Tillgångs-ID</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>Totalt värde</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Inte synkroniserat än: saldon kan vara ofullständiga</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Din plånbok kunde inte återskapas. Se till att orden stämmer exakt med din återställningsfras.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VISA MINA 12 ORD IGEN</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>Välj rätt ord</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Bekräfta din säkerhetskopia genom att visa att du har nycklarna tillgängliga offline</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>BEKRÄFTA</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>Ord nr %1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Var mycket noga med att skydda och bevara din återställningsfras. Med den kan du återställa plånboken om du glömmer PIN-koden eller förlorar enheten. Dela den inte med någon.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Spara din återställningsfras på 12 ord</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Se till att skriva ner och spara din återställningsfras på 12 ord. Utan återställningsfrasen går det inte att återfå åtkomst till plånboken, och alla saldon går förlorade för alltid.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Kom ihåg att alltid ha en kopia säkert förvarad offline.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>BEKRÄFTA DINA ORD</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Vill du säkerhetskopiera din plånbok?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Skydda dina tillgångar genom att spara återställningsfrasen på 12 ord, som kan återställa din plånbok</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Vill du verkligen fortsätta utan att först säkerhetskopiera?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto rekommenderar starkt att du säkerhetskopierar plånboken innan du har något saldo i den, annars kan dina pengar gå förlorade för alltid</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>HOPPA ÖVER</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>SÄKERHETSKOPIERA PLÅNBOKEN</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Förvara dina 12 ord på ett säkert ställe och visa dem inte för någon</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Du valde fel ord</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VISA MINA 12 ORD IGEN</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Vill du verkligen fortsätta utan att först säkerhetskopiera?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto rekommenderar starkt att du säkerhetskopierar plånboken innan du har något saldo i den, annars kan dina pengar gå förlorade för alltid</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>SÄKERHETSKOPIERA PLÅNBOKEN</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>HOPPA ÖVER</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Spara din återställningsfras på 12 ord</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Se till att skriva ner och spara din återställningsfras på 12 ord. Utan återställningsfrasen går det inte att återfå åtkomst till plånboken, och alla saldon går förlorade för alltid.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>BEKRÄFTA DINA ORD</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Vill du aktivera biometrisk autentisering?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Skydda dina nycklar med biometrisk autentisering</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>Öppna den här länken?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖPPNA</translation>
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
        <translation>Corvalink: signatur krävs</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Vill du ansluta till den här webbplatsen?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Omfattning:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>skrivskyddad (endast bevakning)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Webbplatsen kan se saldon, tillgångar och historik för de konton du delar. Den kan inte spendera eller signera.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldon:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Mottagare:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Nätverksavgift:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Integritet: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Att dela bevakningsåtkomst (deskriptor/xpub och Liquids huvudnyckel för blindning) avslöjar all tidigare och framtida aktivitet för de valda kontona för webbplatsen. Anslut bara till webbplatser du litar på.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Giltighetstid: %n sekund</numerusform>
            <numerusform>Giltighetstid: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Sänd ut</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: signatur krävs</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: anslutning begärd</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktiva sessioner</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 byte / %2 vbyte</translation>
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
        <translation>Valuta</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Värdnamn</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Använd TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>TILLÄMPA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Fel i offert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>Adressdetaljer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Öppna i utforskaren</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Antal tx:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Oblindad adress:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>Tillgångs-ID</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Blindad</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Oblindad</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>Länk till utforskaren (blindade data)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>Länk till utforskaren (oblindade data)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>Plånbok</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>Fel vid inläsning av adresser</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Vanlig</translation>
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
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Dölj tomma</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Kopiera AMP ID</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>Har du inte appen Auth eID? &lt;a href=&quot;autheid&quot;&gt;Kom igång här&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ÖPPNA I WEBBLÄSAREN</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Skanna QR-koden i appen Auth eID för att logga in</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Inloggningsbegäran från Auth eID</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Öppna appen Auth eID på din mobil.
2. Tryck på QR-symbolen i appen Auth eID.
3. Rikta kameran mot QR-koden i det här fältet.</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registrera ditt AMP ID för att handla med värdepapper</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Om du hoppar över det här steget kan du göra det senare genom att trycka på AMP ID-”ikonen” i datorversionen</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Noterade värdepapper</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>KOLLAR...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>REGISTRERAD</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Utgivarens domän</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Belopp i omlopp</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Visa i utforskaren</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>öppna i utforskaren</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>Tillgångs-ID</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>Kopiera tillgångs-ID</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>Dölj tillgångsdetaljerna</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>Visa tillgångsdetaljerna</translation>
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
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Ta bort ordern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Ändra order</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportera CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>Inlästa transaktioner: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>Fel vid inläsning av transaktioner: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Läser in transaktioner...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Indikator för inläsning av transaktioner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>Export av transaktion</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transaktionen har exporterats</translation>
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
        <translation>Avgiftsnivå</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Egen avgiftsnivå:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Ny avgift: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Välj adresstyp</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Vanlig plånbok</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Plånbok med en signatur</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Din standardplånbok, där tillgångarna skyddas av en enda nyckel som du själv kontrollerar.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP-värdepappersplånbok</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Plånbok med 2-av-2-multisignatur</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Din värdepappersplånbok, som kan innehålla tillgångar med överlåtelsebegränsning, till exempel BMN eller TAVO, där utgivaren måste medsignera och godkänna transaktioner.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>SKAPA</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>AMP ID</source>
        <translation>AMP ID</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Kopiera AMP ID</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportera CSV</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Totalt värde</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Inte synkroniserat än: saldon kan vara ofullständiga</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Importera transaktion eller klistra in privat växlingsförslag</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Klistra in transaktionshash</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTERA FIL</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Utdata-json (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Snabbstartsguide</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Skaffa Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade är redo</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Anslut din Jade-enhet</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Innan du använder Jade med Brevisto bör du stänga Blockstream Green och andra program som kan använda den.</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Signera för att fortsätta</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Skapa växlingsutdata</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Signera växlingstransaktion</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Signera offline-växlingstransaktion</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Tillåt export av huvudnyckeln för blindning</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Signera transaktionen</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Ange PIN-kod</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighetstid</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Granska limitorder</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighetstid</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Signeringstyp</translation>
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
        <translation>Onlineorder (rekommenderas):
- Är inte knutna till specifika UTXO:er (att spendera UTXO:er avbryter inte onlineorder).
- Kan matchas delvis, vilket gör dem mer flexibla.
- Orderbeloppet kan vara större än plånbokens tillgängliga saldo.
- Priset kan ändras.
- Kräver att appen är öppen och att datorn är igång.

Offlineorder:
- Är knutna till specifika UTXO:er (att spendera UTXO:er kan avbryta en eller flera order).
- Kräver exakt UTXO-belopp och kan därför kräva en finansieringstransaktion och betalning av nätverksavgift.
- Orderbeloppet får inte överstiga plånbokens tillgängliga saldo.
- Priset kan inte ändras.
- Appen kan vara offline.</translation>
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
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>SKICKA IN</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Fel vid ändring av order</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Ange din återställningsfras</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Nätverksändringar börjar gälla efter omstart</translation>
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
        <translation>Aviseringar</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ordern har skickats in</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Två steg</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Prisföljning</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Fel vid inskickning av order</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registrera ditt AMP ID på</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Välj valuta</translation>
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
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Omvandlingskurs</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Vald avgiftsnivå</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>Ändra avgiftsnivån</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Avgiftsnivå för nästa block</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Avgift i Bitcoin-nätverket</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Kopiera transaktions-ID</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Länk till utforskaren
(inbetalning)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Länk till utforskaren
(utbetalning)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Skicka BTC till den här adressen</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Minsta belopp: %1 BTC</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiera adress</translation>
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
        <translation>Visa PIN-kod</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Dölj PIN-kod</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Växlingsförslag</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fast avgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighetstid</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptera</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Adress för AMP-värdepappersplånboken har skapats</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Adress för den vanliga plånboken har skapats</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>QR-kod för mottagningsadressen</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Mottagningsadress</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>Visa adressen i grupper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiera</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>Välj indata</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>Välj alla utdata</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Adress/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>Använd alla utdata för %1</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Plånbok:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Vanlig</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Detaljer om indata</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Transaktionens indata:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Totala belopp:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Nätverksavgifter visas när du granskar transaktionen.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Bekräfta transaktion</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>Skapa transaktion</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Välj valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>Saldo: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n INDATA</numerusform>
            <numerusform>%n INDATA</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>VÄLJ INDATA</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista över utdata</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>Ta avgiften från utdata %1</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>Ta bort utdata %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>Dra av avgiften från utdata</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Avgiftstillgång</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Lägg till fler utdata</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Granska</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Avgift per byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Transaktionsstorlek</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>Rabatterad vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Antal indata</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Antal utdata</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EXPORTERA TX</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>SÄND UT</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Jade-enhet</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade är redo</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Anslut din Jade-enhet</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Innan du använder Jade med Brevisto bör du stänga Blockstream Green och andra program som kan använda den.</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>För delvis utförande, lägg en limitorder till köp-/säljpriset eller använd marknadsorder.</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registrera ditt AMP ID på</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Den här tillgången har landsbegränsningar</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Blockerade länder</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Öppna listan</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>VISA INTE IGEN</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA DIG PÅ STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Slutför följande steg på STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Riskenkät</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registrera ditt AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Skatte-ID</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC-kontrollen kan ta upp till 24 timmar</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA DIG PÅ STOKR</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Följ indexpriset</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Ny appversion</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Obekräftade transaktioner</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Aktiva order</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Inga obekräftade transaktioner</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>Levererat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Mina anteckningar</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Syns bara för dig</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Kopiera transaktions-ID</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Länk till utforskaren
(blindade data)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Länk till utforskaren
(oblindade data)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Fel vid inläsning av transaktioner: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EXPORTERA FIL</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Utdata-json (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>Utdatafilen sparades inte</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Vill du skicka in ett nytt AMP ID för den aktuella plånboken?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Begäran har skickats. Öppna appen Authenticate eID och signera för att lägga till ditt AMP ID.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID har skickats in</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>SLUTFÖR</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>Ingen transaktionshistorik</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Laddar...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Handelspar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Två steg</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Giltighet</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Inga aktiva order</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Orderbeloppet blev lägre än minimum efter delvis matchning, eller så finns det inga UTXO:er</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Inte tillräckligt med UTXO:er för att täcka det begärda beloppet</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Vill du verkligen ta bort plånboken?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Se till att du har säkerhetskopierat plånboken innan du fortsätter.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>Kopiera plånbokens deskriptor?</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>Alla som läser deskriptorn kan se varje adress och transaktion i den här plånboken.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIERA</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Plånboksdeskriptorer</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Alla med de här deskriptorerna kan se hela din transaktionshistorik och framtida aktivitet, men kan inte spendera dina pengar. Dela dem bara med plånböcker du litar på.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Native segwit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Nested segwit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>Kopiera deskriptor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>Deskriptorn kopieras till systemets urklipp och kan ligga kvar där, utom BreVistos kontroll, tills du rensar det.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Växlingsmarknader</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Direktväxling</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg in/ut</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresser</translation>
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
        <translation>Tillåta %1 att använda den här plånboken?</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>ett program på den här datorn</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>Det kommer att kunna be om mottagningsadresser och förbereda betalningar som du granskar här.</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>Nyckelns fingeravtryck: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>NEKA</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>TILLÅT</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Avgiftsnivå</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Egen avgiftsnivå:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Ny avgift: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>Avgiftsnivå</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Avgiftsnivå: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>BreVisto-logotyp</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Byt miljö</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>Välkommen till BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>Avvecklingsinfrastruktur för en digital tid</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Anslutningsproblem upptäcktes. Kontrollera nätverksanslutningen och starta om appen.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>SKAPA NY PLÅNBOK</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTERA PLÅNBOK</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto är det enklaste sättet att skicka, ta emot och växla i Liquid-nätverket.</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>BreVisto-servern för Kina används från nästa start. Du kan ändra det under Nätverk.</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>Ett belopp har bara ett decimaltecken; tecknet som skrevs efter det utelämnades. Kontrollera beloppet.</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Välj adresstyp</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Vanlig plånbok</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Plånbok med en signatur</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Din standardplånbok, där tillgångarna skyddas av en enda nyckel som du själv kontrollerar.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP-värdepappersplånbok</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Plånbok med 2-av-2-multisignatur</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Din värdepappersplånbok, som kan innehålla tillgångar med överlåtelsebegränsning, till exempel BMN eller TAVO, där utgivaren måste medsignera och godkänna transaktioner.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>SKAPA</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Utgången</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>Mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersatt</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Transaktionskonflikt</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Transaktionen hittades inte</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO ogiltigförklarad</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Ordern avbröts av användaren</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Växlingen lyckades och transaktionen är bekräftad</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Ordern har gått ut</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Växlingen lyckades och transaktionen ligger i mempoolen</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>Offlineorderns UTXO ersattes av en annan offlineorder</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Fel: växlingstransaktionen sändes ut, men en annan transaktion bekräftades</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Serverfel: växlingstransaktionen sändes ut, men dess nuvarande status är okänd</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>Offlineorderns UTXO spenderades av en annan transaktion</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Betala</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Inte synkroniserat än: saldon kan vara ofullständiga</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Din plånbok kunde inte återskapas. Se till att orden stämmer exakt med din återställningsfras.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Du har importerat din plånbok till den här enheten</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Din plånbok kunde inte återskapas. Se till att orden stämmer exakt med din återställningsfras.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>Direktväxling</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>Växla tillgångarna</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Krävs</translation>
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
        <translation>Steg 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Slå på Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Håll in den gröna knappen längst ner på Jade tills den startar</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Steg 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Följ instruktionerna på Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Välj initiera och välj att skapa en ny plånbok</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>GE BLUETOOTH-BEHÖRIGHET</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>BreVisto behöver åtkomst till Bluetooth för att ansluta till hårdvaruplånböcker. Platsdata används inte och sparas inte av BreVisto.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mer info</translation>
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
        <translation>Jade svarade inte i tid. Kontrollera att den är påslagen och nära den här enheten och försök sedan igen.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Inloggningen med Jade misslyckades.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Ange PIN-kod på JADE</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>BreVisto behöver huvudnyckeln för blindning från Jade</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Signera transaktionen på JADE</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>Signera för att fortsätta</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Ansluter till JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighetstid</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>För att visa saldon och transaktioner på Liquid-konton upp till 10 gånger snabbare vid varje inloggning, och det krävs för Liquid-konton med en signatur.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Läs mer</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>Loggar in...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>Jade svarade inte i tid. Kontrollera att den är påslagen och nära den här enheten och försök sedan igen.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Inloggningen med Jade misslyckades.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>JAG GODKÄNNER</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>JAG GODKÄNNER</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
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
        <translation>Läser in plånboken...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportera logg</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportera föregående logg</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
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
        <translation>Hem</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Tillgångar</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marknader</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Direktväxling</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg in/ut</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Giltighet</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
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
        <translation>Lås upp</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Marknadsorder</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Limitorder</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registrera AMP ID på:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registrera AMP ID på:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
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
        <translation>Order</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marknader</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Inga aktiva köporder</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Inga aktiva säljorder</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Marknadsorder</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Limitorder</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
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
        <translation>Ta bort ordern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Växlingsförslag</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fast avgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighetstid</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptera</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ordern har skickats in</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Två steg</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Fel vid inskickning av order</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registrera ditt AMP ID på</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Orderfel</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registrera ditt AMP ID på</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Server för nätverksåtkomst</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Visa testnet-servrar</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Använd proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Ny appversion finns: {}. Vill du ladda ner den nu?</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Inga nya aviseringar</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: signatur krävs</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Anslutningsbegäran</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Omfattning:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>skrivskyddad (endast bevakning)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Webbplatsen kan se saldon, tillgångar och historik för de konton du delar. Den kan inte spendera eller signera.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Integritet: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Att dela bevakningsåtkomst (deskriptor/xpub och Liquids huvudnyckel för blindning) avslöjar all tidigare och framtida aktivitet för de valda kontona för webbplatsen. Anslut bara till webbplatser du litar på.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Saldon:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Mottagare:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Nätverksavgift:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Giltighetstid: %n sekund</numerusform>
            <numerusform>Giltighetstid: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Sänd ut</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Orderbok</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Inga aktiva köporder</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Inga aktiva säljorder</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>Fel filtyp</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Fel filversion</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Fel i filstrukturen</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Syntaxfel i json-filen</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>Åtgärden avbröts: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>Vem ska få betalt</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Skapa transaktion</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Välj valuta</translation>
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
        <translation>MAX</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Granska</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Bekräfta transaktion</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Avgift per byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Transaktionsstorlek</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>Rabatterad vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Antal indata</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Antal utdata</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SKICKA</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Välj valuta</translation>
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
        <translation>BTC-belopp för peg-in</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>L-BTC-belopp för peg-out</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>Mottagna L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>Mottagna BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Omvandlingskurs</translation>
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
        <translation>Saknas</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>Ändra avgiftsnivån</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>BTC-adress för peg-in</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>L-BTC-leveransadress</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>L-BTC-mottagningsadress</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>BTC-mottagningsadress</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Skicka BTC till den här adressen</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Minsta belopp: %1 BTC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Bitcoin-adressen har kopierats</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>Bitcoin som skickas till peg-in-adressen kommer fram till din plånbok som L-BTC.</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>Varje peg-in-adress gäller en peg-in; skapa en ny för nästa.</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Omvandlingskurs: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>Direkta peg-ins är inte tillgängliga just nu.</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>Peg-in slutförs efter 102 Bitcoin-bekräftelser; nätverksavgiften dras från beloppet.</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>Belopp under </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> kommer fram efter 2 Bitcoin-bekräftelser.</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>Belopp på </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>{} BTC eller mer</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> kommer fram efter 102 Bitcoin-bekräftelser.</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>Peg-ins under </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> betalas ut från plånboken för direkta peg-ins.</translation>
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
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Byt riktning</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Minsta belopp: %1 BTC</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Byt riktning</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>Avgiftsförslag</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Din peg-out-transaktion sänds ut till Bitcoin-nätverket först när den nätverksavgift du valt räcker för att miners ska behandla den och ta med den i ett block.</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Radera sista siffran</translation>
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
        <translation>Lås upp din plånbok</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Ange din PIN-kod</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>Aktivera PIN-skydd</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Välj PIN-kod (6–8 siffror)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Bekräfta din PIN-kod</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>INAKTIVERA</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>AKTIVERA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Skydda din plånbok</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN-koden har aktiverats</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Skydda din plånbok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>Plånboken är skyddad</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN-koden har lagts till</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Lås upp din plånbok</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Ange din PIN-kod</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kod</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>INAKTIVERA</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>LÅS UPP</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Vill du välja en PIN-kod för att skydda din plånbok?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Skydda din plånbok med PIN-kod</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>Den här skärmen finns inte i den här versionen än.</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>Ange proxyns värd</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>Proxyns värd är inte giltig</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>Proxyns port måste vara mellan 1 och 65535</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>Det går inte att utföra begäran just nu, försök igen senare</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>Signering av transaktionen nekades</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Se till att din Jade är påslagen</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Se till att din Jade-enhet är ansluten</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>Länken kunde inte öppnas: %1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Offerten har gått ut</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>Tiden för att signera växlingen har gått ut. Börja om för att få nya offerter.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Adress för AMP-värdepappersplånboken har skapats</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Adress för den vanliga plånboken har skapats</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>QR-kod för adressen</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Mottagningsadress</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>Visa hela adressen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiera</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP-adressen har kopierats</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid-adressen har kopierats</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Återställningsfras</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Din återställningsfras på %1 ord är plånbokens säkerhetskopia. Skriv ner den och förvara den på ett säkert ställe, helst offline.</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Kopiera återställningsfras</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>FEL</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>Skanna QR-kod</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>Den här enheten har ingen kameraskanner. Klistra in eller skriv bitcoinadressen från QR-koden i stället.</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>Den här enheten har ingen kameraskanner. Klistra in eller skriv adressen eller betalningslänken från QR-koden i stället.</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Välj miljö</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Ändringarna börjar gälla efter omstart av appen.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>BYT OCH AVSLUTA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>Välj miljö</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>BYT OCH AVSLUTA</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktiva sessioner</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Inga aktiva sessioner</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Koppla från alla</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [lokal]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Autosignera</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSION: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Värdnamn</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Använd TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>TILLÄMPA</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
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
        <translation>VERSION: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© BreVisto-utvecklarna. Fri programvara, tillhandahålls utan garanti.</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licens</numerusform>
            <numerusform>%n licenser</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportera logg</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportera föregående logg</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Server för nätverksåtkomst</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Visa testnet-servrar</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Använd proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Visa min återställningsfras</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN-skydd</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Exportera bevakningsdeskriptorer</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>VERSION: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>AMP ID:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>Biometriskt skydd</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>Inställningsfilen %1 är skadad och kunde inte läsas. Den sparades som %2; appen startar med standardinställningarna.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>Inställningsfilen %1 är skadad och kunde inte läsas, och den kunde inte flyttas undan. Inställningarna sparas inte förrän den har tagits bort.</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Återställningsfras</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Skanna QR-kod</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Klistra in från urklipp</translation>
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
        <translation>Mindre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Tillgångsinfo</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Blockerade länder</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Den här tillgången har landsbegränsningar</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Blockerade länder</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Öppna listan</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA DIG PÅ STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>VISA INTE IGEN</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ÖPPNA I WEBBLÄSAREN</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Registrera ett konto hos STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Du måste genomföra KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Skicka in AMP ID via STOKR-portalen</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Kopiera AMP ID</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Slutför följande steg på STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Riskenkät</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registrera ditt AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Skatte-ID</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC-kontrollen kan ta upp till 24 timmar</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA DIG PÅ STOKR</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>BreVisto skapar en Peg-In-adress som du skickar BTC till</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Din BreVisto-plånbok skapar automatiskt en L-BTC-adress för att ta emot Peg-In-beloppet</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: okänt</translation>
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
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växling</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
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
        <translation>Slutförd</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Påbörjad</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Obekräftad</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Flera utdata</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 kl. %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Inte synkroniserat än: saldon kan vara ofullständiga</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>Levererat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Mina anteckningar</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Syns bara för dig</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>Visa i extern utforskare</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Länken har kopierats</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Blindade data</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>Oblindade data</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>Mina anteckningar</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Syns bara för dig</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Flera utdata</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>Inga transaktioner</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bekräftelser</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Öppna i utforskaren</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Det gick inte att lägga till AMP ID. Försök igen.</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>Registrera ditt AMP ID hos VIZa med Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>För att registrera AMP ID hos VIZa behöver du appen Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Har du inte appen Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Kom igång här</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID har skickats in</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Vill du skicka in ett nytt AMP ID för den aktuella plånboken?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>SLUTFÖR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Aktiva sessioner:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Koppla från alla</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Inga aktiva sessioner</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[lokal]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Koppla från %1</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Autosignera</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Plånboksdeskriptorer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Alla med de här deskriptorerna kan se hela din transaktionshistorik och framtida aktivitet, men kan inte spendera dina pengar. Dela dem bara med plånböcker du litar på.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Native segwit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Nested segwit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Ange din återställningsfras</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 ord</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 ord</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Klistra in fras</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Lås upp din plånbok</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Tryck för att låsa upp</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>LÅS UPP</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Tryck bakåt igen för att avsluta</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Orderbeloppet blev lägre än minimum efter delvis matchning, eller så finns det inga UTXO:er</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Inte tillräckligt med UTXO:er för att täcka det begärda beloppet</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>Inga aktiva order</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>Inställningarna kan inte läsas; appen startar med standardvärden.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>Appen kunde inte starta: %1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>Växlingen misslyckades.</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>Servern avvisade ordern.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>Beloppet är under minimum på %1.</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>Beloppet gånger priset är under minimum på %1.</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Säljpris per enhet</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Köppris per enhet</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Totalt säljvärde:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Totalt köpbelopp:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Köpkraft</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Indexpris:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Senaste pris:</translation>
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
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Orderfel</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Fel i orderofferten</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>Otillräckligt saldo</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP ID</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>30d lägsta</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30d högsta</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Senast</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30d förändring</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30d volym</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Free float</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Totalt i omlopp</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Börsvärde (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>Stablecoins</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>AMP-noteringar</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Tokenmarknad</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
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
        <translation>Ta bort plånboken?</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>Det här var den tredje felaktiga PIN-koden. Säkerhetskopian av plånbokens återställningsfras bekräftades aldrig: om den tas bort nu och frasen inte skrevs ner går medlen förlorade för alltid.

Ta bort plånboken ändå?</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>TA BORT</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>BEHÅLL PLÅNBOKEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Lås upp din plånbok</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>Ingen nyckelring hittades. Skydda plånboken med en PIN-kod.</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>Kopiera återställningsfrasen?</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>Den som kan läsa ditt urklipp kan ta dina medel med de här orden. Frasen kopieras till systemets urklipp och rensas därifrån efter en minut.</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIERA</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN-koden har inaktiverats</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>Loggen kunde inte sparas. Välj en annan mapp eller ett annat namn och försök igen.</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>Loggen sparades i %1.</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Din återställningsfras på 12 ord är plånbokens säkerhetskopia. Skriv ner den och förvara den på ett säkert ställe, helst offline.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Din återställningsfras på 24 ord är plånbokens säkerhetskopia. Skriv ner den och förvara den på ett säkert ställe, helst offline.</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Din återställningsfras på %1 ord är plånbokens säkerhetskopia. Skriv ner den och förvara den på ett säkert ställe, helst offline.</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Nätverksändringar börjar gälla efter omstart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>Ange serverns värd</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>Porten måste vara mellan 1 och 65535</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN-koderna stämmer inte överens</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Fel när ny PIN-kod skulle ställas in – fel i återställningsfrasen</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Fel när ny PIN-kod skulle ställas in</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Det här tar längre tid än vanligt. Stäng och öppna appen igen innan du försöker på nytt.</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Biometrisk autentisering misslyckades</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Fel PIN-kod. Två försök kvar.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Fel PIN-kod. Sista försöket kvar.
Om sista försöket misslyckas raderas plånboken, och den kan bara återställas med återställningsfrasen.</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN-koden är för kort</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>Ingen PIN-data finns sparad för den här plånboken. Ta bort plånboken och återställ den från dess återställningsfras.</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>Fel PIN-kod. Plånboken behölls eftersom dess säkerhetskopia aldrig bekräftades. Nästa felaktiga PIN-kod raderar den.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Okänt fel %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>Fel PIN-kod. Plånboken togs bort efter tre felaktiga försök och kan bara återställas med återställningsfrasen.</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Lågt saldo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>Ange ett korrekt belopp</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>Ange en korrekt %1-adress</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>Servern svarade inte. Försök igen.</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Fel adress</translation>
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
        <translation>Växling</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>Inaktivera PIN-skydd</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Det gick inte att låsa upp plånboken. Försök igen.</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>Felaktigt belopp</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>Länken begär %1, som den här plånboken inte kan skicka</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Exporten misslyckades: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP-adressen har kopierats</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid-adressen har kopierats</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter ...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>Det går inte att nå handelsservern.</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>Inte ansluten till Electrum-servern %1: %2</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>Electrum-servern %1 skickade data som plånboken avvisar: %2</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>Ogiltig Electrum-URL: %1: %2</translation>
    </message>
</context>
</TS>

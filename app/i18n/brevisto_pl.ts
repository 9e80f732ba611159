<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>WERSJA: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© twórcy BreVisto. Wolne oprogramowanie, bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licencja</numerusform>
            <numerusform>%n licencje</numerusform>
            <numerusform>%n licencji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Nieprawidłowy adres BIP21</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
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
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>Nie udało się wczytać portfela AMP: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Dodanie ID AMP nie powiodło się lub zostało anulowane przez użytkownika</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Dodanie ID AMP nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>Utracono połączenie z VIZa. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Zarejestruj swój ID AMP, aby handlować papierami wartościowymi</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Jeśli pominiesz ten krok, możesz to zrobić później, naciskając „ikonę” ID AMP na pulpicie</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Notowane papiery wartościowe</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>SPRAWDZANIE...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>ZAREJESTROWANO</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>Informacje o aktywie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Domena emitenta</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestracyjny</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Ilość w obiegu</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID aktywa</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>Wartość łączna</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Jeszcze niezsynchronizowano: salda mogą być niepełne</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Nie udało się odtworzyć portfela. Upewnij się, że słowa dokładnie zgadzają się z Twoją frazą odzyskiwania.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>POKAŻ MOJE 12 SŁÓW PONOWNIE</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>Wybierz właściwe słowo</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Potwierdź kopię zapasową, udowadniając, że masz klucze dostępne offline</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>POTWIERDŹ</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>Słowo nr %1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Zachowaj najwyższą ostrożność, chroniąc i przechowując frazę odzyskiwania portfela. Pozwoli Ci ona przywrócić portfel, jeśli zapomnisz PIN lub zgubisz urządzenie. Nie udostępniaj jej nikomu.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Zapisz swoją 12-wyrazową frazę odzyskiwania</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Zapisz i przechowuj swoją 12-wyrazową frazę odzyskiwania. Bez niej nie da się odzyskać dostępu do portfela, a wszystkie salda zostaną bezpowrotnie utracone.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Pamiętaj, aby zawsze przechowywać kopię w bezpiecznym miejscu offline.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>POTWIERDŹ SWOJE SŁOWA</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Czy chcesz utworzyć kopię zapasową portfela?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Chroń swoje aktywa, zapisując 12-wyrazową frazę odzyskiwania, która pozwala przywrócić portfel</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Czy na pewno chcesz kontynuować bez utworzenia kopii zapasowej?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto zdecydowanie zaleca utworzenie kopii zapasowej portfela przed przechowywaniem jakichkolwiek środków, w przeciwnym razie możesz je bezpowrotnie utracić</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>POMIŃ NA RAZIE</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>UTWÓRZ KOPIĘ ZAPASOWĄ</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Przechowuj swoje 12 słów w bezpiecznym miejscu i nikomu ich nie pokazuj</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Wybrano niewłaściwe słowa</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>POKAŻ MOJE 12 SŁÓW PONOWNIE</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Czy na pewno chcesz kontynuować bez utworzenia kopii zapasowej?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto zdecydowanie zaleca utworzenie kopii zapasowej portfela przed przechowywaniem jakichkolwiek środków, w przeciwnym razie możesz je bezpowrotnie utracić</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>UTWÓRZ KOPIĘ ZAPASOWĄ</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>POMIŃ NA RAZIE</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Zapisz swoją 12-wyrazową frazę odzyskiwania</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Zapisz i przechowuj swoją 12-wyrazową frazę odzyskiwania. Bez niej nie da się odzyskać dostępu do portfela, a wszystkie salda zostaną bezpowrotnie utracone.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>POTWIERDŹ SWOJE SŁOWA</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Czy chcesz włączyć uwierzytelnianie biometryczne?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Chroń swoje klucze, włączając uwierzytelnianie biometryczne</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>Otworzyć ten link?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OTWÓRZ</translation>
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
        <translation>Corvalink: wymagany podpis</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Czy chcesz połączyć się z tą witryną?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>tylko odczyt (tylko do podglądu)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Ta witryna widzi salda, aktywa i historię udostępnionych kont. Nie może wydawać środków ani podpisywać.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Salda:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Odbiorcy:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Opłata sieciowa:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Uwaga o prywatności: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Udostępnienie dostępu tylko do podglądu (deskryptor/xpub i główny klucz zaślepiający Liquid) ujawnia tej witrynie całą Twoją przeszłą i przyszłą aktywność na wybranych kontach. Łącz się tylko z zaufanymi witrynami.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Czas ważności: %n sekunda</numerusform>
            <numerusform>Czas ważności: %n sekundy</numerusform>
            <numerusform>Czas ważności: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Rozgłoś</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: wymagany podpis</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: prośba o połączenie</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktywne sesje</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 bajtów / %2 vbajtów</translation>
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
        <translation>Waluta</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Użyj TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Błąd wyceny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>Szczegóły adresu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Otwórz w eksploratorze</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Liczba tx:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Adres odślepiony:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID aktywa</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Zaślepione</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Odślepione</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzny</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>Link do eksploratora (dane zaślepione)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>Link do eksploratora (dane odślepione)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>Portfel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>Błąd wczytywania adresów</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzny</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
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
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Ukryj puste</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Kopiuj ID AMP</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>Nie masz aplikacji Auth eID? &lt;a href=&quot;autheid&quot;&gt;Zacznij tutaj&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>OTWÓRZ W PRZEGLĄDARCE</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Zeskanuj kod QR w aplikacji Auth eID, aby się zalogować</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Prośba o logowanie Auth eID</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Otwórz aplikację Auth eID na telefonie.
2. Stuknij symbol QR w aplikacji Auth eID.
3. Skieruj aparat na kod QR w tym polu.</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Zarejestruj swój ID AMP, aby handlować papierami wartościowymi</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Jeśli pominiesz ten krok, możesz to zrobić później, naciskając „ikonę” ID AMP na pulpicie</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Notowane papiery wartościowe</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>SPRAWDZANIE...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>ZAREJESTROWANO</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Domena emitenta</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestracyjny</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Ilość w obiegu</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Pokaż w eksploratorze</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>otwórz w eksploratorze</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID aktywa</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>Kopiuj ID aktywa</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>Ukryj szczegóły aktywa</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>Pokaż szczegóły aktywa</translation>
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
        <translation>Emitent</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestracyjny</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Usunąć zlecenie?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Edytuj zlecenie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>Wczytane transakcje: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>Błąd wczytywania transakcji: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Wczytywanie transakcji...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Wskaźnik wczytywania transakcji</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>Eksport transakcji</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transakcja została wyeksportowana</translation>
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
        <translation>Stawka opłaty</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Własna stawka opłaty:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nowa opłata: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Wybierz typ adresu</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Zwykły portfel</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Portfel z jednym podpisem</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Twój domyślny portfel, którego aktywa są chronione jednym kluczem pod Twoją kontrolą.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Portfel papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Portfel multisig 2 z 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Twój portfel papierów wartościowych, który może przechowywać aktywa o ograniczonej zbywalności, takie jak BMN lub TAVO, których transakcje emitent musi współpodpisać i zatwierdzić.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>WYGENERUJ</translation>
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
        <translation>Kopiuj ID AMP</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Wartość łączna</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Jeszcze niezsynchronizowano: salda mogą być niepełne</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Zaimportuj transakcję lub wklej prywatną propozycję wymiany</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Wklej hash transakcji</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTUJ PLIK</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>JSON z wyjściami (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Kup Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade jest gotowy do pracy</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Podłącz urządzenie Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Przed użyciem Jade z Brevisto zamknij Blockstream Green i inne programy, które mogą z niego korzystać.</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Podpisz, aby kontynuować</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Utwórz wyjście wymiany</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Podpisz transakcję wymiany</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Podpisz transakcję wymiany offline</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Zezwól na eksport głównego klucza zaślepiającego</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Podpisz transakcję</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Wpisz PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Czas ważności</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Sprawdź zlecenie z limitem</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Czas ważności</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Typ podpisu</translation>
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
        <translation>Zlecenia online (zalecane):
- Nie są powiązane z konkretnymi UTXO (wydanie UTXO nie anuluje zleceń online).
- Mogą być realizowane częściowo, co czyni je bardziej elastycznymi.
- Kwota zlecenia może przekraczać dostępne saldo portfela.
- Pozwalają edytować cenę.
- Wymagają otwartej aplikacji i włączonego komputera.

Zlecenia offline:
- Są powiązane z konkretnymi UTXO (wydanie UTXO może anulować jedno lub więcej zleceń).
- Wymagają dokładnej kwoty UTXO, więc mogą wymagać transakcji zasilającej i zapłaty opłaty sieciowej.
- Kwota zlecenia nie może przekraczać dostępnego salda portfela.
- Nie pozwalają edytować ceny.
- Pozwalają, by aplikacja była offline.</translation>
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
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ZŁÓŻ ZLECENIE</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAKS.</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Błąd edycji zlecenia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Wpisz swoją frazę odzyskiwania</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Zmiany sieci zaczną obowiązywać po ponownym uruchomieniu</translation>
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
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Zlecenie złożone</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany ID AMP</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dwuetapowe</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Śledzenie ceny</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Błąd składania zlecenia</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Zarejestruj swój ID AMP w</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Wybierz walutę</translation>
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
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Kurs konwersji</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Wybrana stawka opłaty</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>Zmień stawkę opłaty</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Stawka opłaty na następny blok</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Opłata sieciowa Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Kopiuj ID transakcji</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Link do eksploratora
(wpłata)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Link do eksploratora
(wypłata)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Wyślij BTC na ten adres</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Kwota minimalna: %1 BTC</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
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
        <translation>Pokaż PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Ukryj PIN</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propozycja wymiany</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Opłata stała</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Czas ważności</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Wygenerowano adres portfela papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Wygenerowano adres zwykłego portfela</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>Kod QR adresu odbiorczego</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Adres odbiorczy</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>Pokaż adres w grupach</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>Wybierz wejścia</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>Zaznacz wszystkie wyjścia</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Adres/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>Użyj wszystkich wyjść %1</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Portfel:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Szczegóły wejść</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Wejścia transakcji:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Kwoty łącznie:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Opłaty sieciowe będą widoczne na ekranie sprawdzania transakcji.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Potwierdź transakcję</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>Utwórz transakcję</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Wybierz walutę</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>Saldo: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n WEJŚCIE</numerusform>
            <numerusform>%n WEJŚCIA</numerusform>
            <numerusform>%n WEJŚĆ</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>WYBIERZ WEJŚCIA</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista wyjść</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>Pobierz opłatę z wyjścia %1</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>Usuń wyjście %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>Odejmij opłatę od wyjścia</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Aktywo opłaty</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Dodaj więcej wyjść</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Opłata za bajt</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Rozmiar transakcji</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize po zniżce</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Liczba wejść</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Liczba wyjść</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EKSPORTUJ TX</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ROZGŁOŚ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Urządzenie Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade jest gotowy do pracy</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Podłącz urządzenie Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Przed użyciem Jade z Brevisto zamknij Blockstream Green i inne programy, które mogą z niego korzystać.</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Aby uzyskać częściową realizację, złóż zlecenie z limitem po cenie kupna/sprzedaży lub użyj zlecenia rynkowego.</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Zarejestruj swój ID AMP w</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>To aktywo ma ograniczenia krajowe</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Zablokowane kraje</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NIE POKAZUJ PONOWNIE</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Wykonaj następujące kroki w STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Ankieta ryzyka</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Zarejestruj swój ID AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Identyfikator podatkowy</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Weryfikacja KYC może potrwać do 24 godzin</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Śledź cenę indeksu</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Nowa wersja aplikacji</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Niepotwierdzone transakcje</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Aktywne zlecenia</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Brak niepotwierdzonych transakcji</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>Przekazano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Moje notatki</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Widoczne tylko dla Ciebie</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Kopiuj ID transakcji</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Link do eksploratora
(dane zaślepione)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Link do eksploratora
(dane odślepione)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Błąd wczytywania transakcji: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EKSPORTUJ PLIK</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>JSON z wyjściami (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>Plik wyjść nie został zapisany</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Czy chcesz przesłać nowy ID AMP dla bieżącego portfela?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Prośba została wysłana. Otwórz aplikację Auth eID i podpisz, aby dodać swój ID AMP.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID AMP został przesłany</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ZAKOŃCZ</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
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
        <translation>Brak historii transakcji</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Para handlowa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dwuetapowe</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Brak aktywnych zleceń</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Kwota zlecenia spadła poniżej minimum po częściowej realizacji lub brak UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Za mało UTXO, aby pokryć żądaną kwotę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Czy na pewno chcesz usunąć portfel?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Przed kontynuowaniem upewnij się, że masz kopię zapasową portfela.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>Skopiować deskryptor portfela?</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>Każdy, kto odczyta deskryptor, zobaczy wszystkie adresy i transakcje tego portfela.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIUJ</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Deskryptory portfela</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Każdy, kto ma te deskryptory, widzi całą Twoją historię transakcji i przyszłą aktywność, ale nie może wydać Twoich środków. Udostępniaj je tylko zaufanym portfelom.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Natywny SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Zagnieżdżony SegWit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>Kopiuj deskryptor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>Deskryptor zostanie skopiowany do schowka systemowego i może tam pozostać, poza kontrolą BreVisto, dopóki go nie wyczyścisz.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Rynki wymiany</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Natychmiastowa wymiana</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg wejście/wyjście</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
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
        <translation>Zezwolić %1 na korzystanie z tego portfela?</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>programowi na tym komputerze</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>Będzie mógł prosić o adresy odbiorcze i przygotowywać płatności, które sprawdzisz tutaj.</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>Odcisk klucza: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>ODMÓW</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>ZEZWÓL</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Stawka opłaty</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Własna stawka opłaty:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nowa opłata: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>Stawka opłaty</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Stawka opłaty: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>Logo BreVisto</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Zmień środowisko</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>Witamy w BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>Infrastruktura rozliczeniowa na erę cyfrową</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Wykryto problemy z połączeniem. Sprawdź połączenie sieciowe i uruchom aplikację ponownie.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>UTWÓRZ NOWY PORTFEL</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTUJ PORTFEL</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto to najprostszy sposób na wysyłanie, odbieranie i wymianę w sieci Liquid.</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>Serwer BreVisto dla Chin będzie używany od następnego uruchomienia. Możesz to zmienić w sekcji Sieć.</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>Kwota może mieć tylko jeden separator dziesiętny; separator wpisany po nim został pominięty. Sprawdź kwotę.</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Wybierz typ adresu</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Zwykły portfel</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Portfel z jednym podpisem</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Twój domyślny portfel, którego aktywa są chronione jednym kluczem pod Twoją kontrolą.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Portfel papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Portfel multisig 2 z 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Twój portfel papierów wartościowych, który może przechowywać aktywa o ograniczonej zbywalności, takie jak BMN lub TAVO, których transakcje emitent musi współpodpisać i zatwierdzić.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>WYGENERUJ</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>Anulowane</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzone</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Wygasłe</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>Mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Zastąpione</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Konflikt tx</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Nie znaleziono tx</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO unieważnione</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Zlecenie anulowane przez użytkownika</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Wymiana udana, tx potwierdzona</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Zlecenie wygasło</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Wymiana udana, tx w mempoolu</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>UTXO zlecenia offline zastąpione przez inne zlecenie offline</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Błąd: tx wymiany rozgłoszono, ale potwierdzono inną tx</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Błąd serwera: tx wymiany rozgłoszono, ale jej obecny stan jest nieznany</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>UTXO zlecenia offline wydane przez inną tx</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Zapłać</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Jeszcze niezsynchronizowano: salda mogą być niepełne</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Nie udało się odtworzyć portfela. Upewnij się, że słowa dokładnie zgadzają się z Twoją frazą odzyskiwania.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Portfel został zaimportowany na to urządzenie</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Nie udało się odtworzyć portfela. Upewnij się, że słowa dokładnie zgadzają się z Twoją frazą odzyskiwania.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>Natychmiastowa wymiana</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>Wymień aktywa</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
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
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Włącz Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Przytrzymaj zielony przycisk na spodzie Jade, aż urządzenie się uruchomi</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Postępuj zgodnie z instrukcjami na Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Wybierz Initialize i utwórz nowy portfel</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>NADAJ UPRAWNIENIA BLUETOOTH</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>BreVisto potrzebuje dostępu do Bluetooth, aby łączyć się z portfelami sprzętowymi. BreVisto nie używa ani nie przechowuje danych o lokalizacji.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Więcej informacji</translation>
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
        <translation>Jade nie odpowiedział na czas. Sprawdź, czy jest włączony i blisko tego urządzenia, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Logowanie przez Jade nie powiodło się.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Wpisz PIN na JADE</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>BreVisto potrzebuje głównego klucza zaślepiającego z Jade</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Podpisz transakcję na JADE</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>Podpisz, aby kontynuować</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Łączenie z JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Czas ważności</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Aby pokazywać salda i transakcje kont Liquid do 10 razy szybciej przy każdym logowaniu; jest to konieczne przy kontach Liquid z jednym podpisem.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>Logowanie...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>Jade nie odpowiedział na czas. Sprawdź, czy jest włączony i blisko tego urządzenia, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Logowanie przez Jade nie powiodło się.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>AKCEPTUJĘ</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>AKCEPTUJĘ</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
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
        <translation>Wczytywanie portfela...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj log</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Eksportuj poprzedni log</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aktywa</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Rynki</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Wymiana</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg wejście/wyjście</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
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
        <translation>Odblokuj</translation>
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
        <translation>Kup</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Zlecenie rynkowe</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Zlecenie z limitem</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany ID AMP</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Zarejestruj ID AMP w:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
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
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Saldo: %1</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany ID AMP</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Zarejestruj ID AMP w:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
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
        <translation>Zlecenia</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Rynki</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Brak aktywnych ofert kupna</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Brak aktywnych ofert sprzedaży</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Zlecenie rynkowe</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Zlecenie z limitem</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAKS.</translation>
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
        <translation>Usunąć zlecenie?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propozycja wymiany</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Opłata stała</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Czas ważności</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Zlecenie złożone</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dwuetapowe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Błąd składania zlecenia</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany ID AMP</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Zarejestruj swój ID AMP w</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Błąd zlecenia</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Zarejestruj swój ID AMP w</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Serwer dostępu do sieci</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Pokaż serwery testnet</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Użyj proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Dostępna jest nowa wersja aplikacji: {}. Czy chcesz ją teraz pobrać?</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Brak nowych powiadomień</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: wymagany podpis</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Prośba o połączenie</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>tylko odczyt (tylko do podglądu)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Ta witryna widzi salda, aktywa i historię udostępnionych kont. Nie może wydawać środków ani podpisywać.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Uwaga o prywatności: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Udostępnienie dostępu tylko do podglądu (deskryptor/xpub i główny klucz zaślepiający Liquid) ujawnia tej witrynie całą Twoją przeszłą i przyszłą aktywność na wybranych kontach. Łącz się tylko z zaufanymi witrynami.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Salda:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Odbiorcy:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Opłata sieciowa:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Czas ważności: %n sekunda</numerusform>
            <numerusform>Czas ważności: %n sekundy</numerusform>
            <numerusform>Czas ważności: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Rozgłoś</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Arkusz zleceń</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Brak aktywnych ofert kupna</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Brak aktywnych ofert sprzedaży</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>Nieprawidłowy typ pliku</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Nieprawidłowa wersja pliku</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Błąd struktury pliku</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Błąd składni pliku JSON</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>Operacja anulowana: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>Komu zapłacić</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Utwórz transakcję</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Odbiorca</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Wybierz walutę</translation>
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
        <translation>MAKS.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Sprawdź</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Potwierdź transakcję</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Opłata za bajt</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Rozmiar transakcji</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize po zniżce</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Liczba wejść</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Liczba wyjść</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>WYŚLIJ</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Wybierz walutę</translation>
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
        <translation>Kwota peg-in w BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Kwota peg-out w L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>Otrzymane L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>Otrzymane BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Kurs konwersji</translation>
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
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>Zmień stawkę opłaty</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Adres peg-in BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Adres przekazania L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Adres odbiorczy L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Adres odbiorczy BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Wyślij BTC na ten adres</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Kwota minimalna: %1 BTC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Skopiowano adres Bitcoin</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>Bitcoiny wysłane na adres peg-in trafiają do Twojego portfela jako L-BTC.</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>Każdy adres peg-in służy do jednego peg-in; wygeneruj nowy dla następnego.</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Kurs konwersji: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>Natychmiastowe peg-in są teraz niedostępne.</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>Peg-in kończy się po 102 potwierdzeniach w sieci Bitcoin; jego opłata sieciowa jest pobierana z kwoty.</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>Kwoty mniejsze niż </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> docierają po 2 potwierdzeniach w sieci Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>Kwoty od </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>{} BTC wzwyż</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> docierają po 102 potwierdzeniach w sieci Bitcoin.</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>Peg-in mniejsze niż </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> są wypłacane z portfela natychmiastowych peg-in.</translation>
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
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Odwróć kierunek</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Kwota minimalna: %1 BTC</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Odwróć kierunek</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>Sugerowane opłaty</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Twoja transakcja peg-out zostanie rozgłoszona w sieci Bitcoin dopiero wtedy, gdy wybrana opłata sieciowa wystarczy, by górnicy ją przetworzyli i umieścili w bloku.</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Usuń ostatnią cyfrę</translation>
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
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Wpisz swój PIN</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>Włącz ochronę kodem PIN</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Ustaw PIN (6–8 cyfr)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Potwierdź PIN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>WYŁĄCZ</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>WŁĄCZ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Chroń swój portfel</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>Włączono ochronę kodem PIN</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Chroń swój portfel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>Portfel jest chroniony</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>Dodano kod PIN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Wpisz swój PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>WYŁĄCZ</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ODBLOKUJ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Czy chcesz ustawić PIN, aby chronić portfel?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Chroń portfel kodem PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>Ten ekran nie jest jeszcze dostępny w tej wersji.</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>Wpisz host proxy</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>Host proxy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>Port proxy musi mieścić się w zakresie od 1 do 65535</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>Nie można teraz wykonać żądania, spróbuj później</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>Odrzucono podpisanie transakcji</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Upewnij się, że Jade jest włączony</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Upewnij się, że urządzenie Jade jest podłączone</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>SPRÓBUJ PONOWNIE</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>Nie udało się otworzyć linku: %1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Wycena wygasła</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>Czas na podpisanie wymiany minął. Uruchom ponownie, aby otrzymać nowe wyceny.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Wygenerowano adres portfela papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Wygenerowano adres zwykłego portfela</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Kod QR adresu</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Adres odbiorczy</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>Pokaż cały adres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Skopiowano adres AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Skopiowano adres Liquid</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Fraza odzyskiwania</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Twoja fraza odzyskiwania z %1 słów to kopia zapasowa portfela. Zapisz ją i przechowuj w bezpiecznym miejscu, najlepiej offline.</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Kopiuj frazę odzyskiwania</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>Zeskanuj kod QR</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>To urządzenie nie ma skanera z kamerą. Wklej lub wpisz adres bitcoin z kodu QR.</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>To urządzenie nie ma skanera z kamerą. Wklej lub wpisz adres albo link płatności z kodu QR.</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Wybierz środowisko</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Zmiany zaczną obowiązywać po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>PRZEŁĄCZ I ZAMKNIJ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>Wybierz środowisko</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>PRZEŁĄCZ I ZAMKNIJ</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktywne sesje</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Brak aktywnych sesji</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Rozłącz wszystkie</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [lokalnie]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Autopodpis</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>WERSJA: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Użyj TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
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
        <translation>WERSJA: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© twórcy BreVisto. Wolne oprogramowanie, bez żadnej gwarancji.</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n licencja</numerusform>
            <numerusform>%n licencje</numerusform>
            <numerusform>%n licencji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj log</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Eksportuj poprzedni log</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Serwer dostępu do sieci</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Pokaż serwery testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Użyj proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Pokaż moją frazę odzyskiwania</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Ochrona kodem PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Deskryptory tylko do podglądu</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Najczęstsze pytania</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>WERSJA: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>ID AMP:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>Ochrona biometryczna</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie można go odczytać. Zachowano go jako %2; aplikacja uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie można go odczytać ani odłożyć na bok. Ustawienia nie będą zapisywane, dopóki nie zostanie usunięty.</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Fraza odzyskiwania</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Zeskanuj kod QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Wklej ze schowka</translation>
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
        <translation>Mniej</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Informacje o aktywie</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emitent</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestracyjny</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Zablokowane kraje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>To aktywo ma ograniczenia krajowe</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Zablokowane kraje</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NIE POKAZUJ PONOWNIE</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>OTWÓRZ W PRZEGLĄDARCE</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Załóż konto w STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Musisz przejść KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Prześlij ID AMP przez portal STOKR</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Kopiuj ID AMP</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Wykonaj następujące kroki w STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Ankieta ryzyka</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Zarejestruj swój ID AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Identyfikator podatkowy</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Weryfikacja KYC może potrwać do 24 godzin</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>BreVisto wygeneruje adres peg-in, na który prześlesz BTC</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Twój portfel BreVisto automatycznie wygeneruje adres L-BTC, na który otrzymasz kwotę peg-in</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: nieznane</translation>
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
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymiana</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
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
        <translation>Zakończony</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Rozpoczęty</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzona</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Wiele wyjść</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Jeszcze niezsynchronizowano: salda mogą być niepełne</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>Przekazano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Moje notatki</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Widoczne tylko dla Ciebie</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>Pokaż w zewnętrznym eksploratorze</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Skopiowano link</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Dane zaślepione</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>Dane odślepione</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>Moje notatki</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Widoczne tylko dla Ciebie</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Wiele wyjść</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>Brak transakcji</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potwierdzenia</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Otwórz w eksploratorze</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Dodanie ID AMP nie powiodło się. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>Zarejestruj swój ID AMP w VIZa przez Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>Aby zarejestrować ID AMP w VIZa, potrzebujesz aplikacji Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Nie masz aplikacji Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Zacznij tutaj</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>ID AMP został przesłany</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Czy chcesz przesłać nowy ID AMP dla bieżącego portfela?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Aktywne sesje:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Rozłącz wszystkie</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Brak aktywnych sesji</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[lokalnie]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Rozłącz %1</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Autopodpis</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Deskryptory portfela</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Każdy, kto ma te deskryptory, widzi całą Twoją historię transakcji i przyszłą aktywność, ale nie może wydać Twoich środków. Udostępniaj je tylko zaufanym portfelom.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Natywny SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Zagnieżdżony SegWit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Wpisz swoją frazę odzyskiwania</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 słów</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 słowa</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Wklej frazę</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Dotknij, aby odblokować</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ODBLOKUJ</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Naciśnij wstecz ponownie, aby wyjść</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Kwota zlecenia spadła poniżej minimum po częściowej realizacji lub brak UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Za mało UTXO, aby pokryć żądaną kwotę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>Brak aktywnych zleceń</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>Nie można odczytać preferencji; aplikacja uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>Nie udało się uruchomić aplikacji: %1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>Wymiana nie powiodła się.</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>Serwer odrzucił zlecenie.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>Kwota jest poniżej minimum %1.</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>Kwota pomnożona przez cenę jest poniżej minimum %1.</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Cena sprzedaży za jednostkę</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Cena kupna za jednostkę</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Łączna wartość ofert sprzedaży:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Łączna kwota ofert kupna:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Siła nabywcza</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Cena indeksu:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Ostatnia cena:</translation>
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
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Błąd zlecenia</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Błąd wyceny zlecenia</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>Niewystarczające saldo</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany ID AMP</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Min. 30 d</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Maks. 30 d</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Zmiana 30 d</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Wol. 30 d</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Free float</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Łączna liczba w obrocie</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Kapitalizacja (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>Stablecoiny</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Notowania AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Rynek tokenów</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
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
        <translation>Usunąć portfel?</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>To był trzeci błędny PIN. Kopia zapasowa frazy odzyskiwania tego portfela nie została potwierdzona: jeśli usuniesz go teraz, a fraza nie została zapisana, środki przepadną na zawsze.

Usunąć portfel mimo to?</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>USUŃ</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>ZACHOWAJ PORTFEL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>Nie znaleziono pęku kluczy. Chroń portfel kodem PIN.</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>Skopiować frazę odzyskiwania?</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>Każdy, kto może odczytać Twój schowek, może zabrać Twoje środki za pomocą tych słów. Fraza zostanie skopiowana do schowka systemowego i usunięta z niego po minucie.</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIUJ</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>Wyłączono ochronę kodem PIN</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>Nie udało się zapisać dziennika. Wybierz inny folder lub nazwę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>Dziennik zapisano w %1.</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Twoja fraza odzyskiwania z 12 słów to kopia zapasowa portfela. Zapisz ją i przechowuj w bezpiecznym miejscu, najlepiej offline.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Twoja fraza odzyskiwania z 24 słów to kopia zapasowa portfela. Zapisz ją i przechowuj w bezpiecznym miejscu, najlepiej offline.</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Twoja fraza odzyskiwania z %1 słów to kopia zapasowa portfela. Zapisz ją i przechowuj w bezpiecznym miejscu, najlepiej offline.</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Zmiany sieci zaczną obowiązywać po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>Wpisz host serwera</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>Port musi mieścić się w zakresie od 1 do 65535</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>Kody PIN nie są zgodne</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Błąd ustawiania nowego kodu PIN — błąd frazy odzyskiwania</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Błąd ustawiania nowego kodu PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Trwa to dłużej niż zwykle. Zamknij aplikację i otwórz ją ponownie, zanim spróbujesz jeszcze raz.</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Uwierzytelnianie biometryczne nie powiodło się</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Błędny PIN. Pozostały dwie próby.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Błędny PIN. Pozostała ostatnia próba.
Jeśli się nie powiedzie, portfel zostanie usunięty i będzie można go odzyskać tylko za pomocą frazy odzyskiwania.</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN jest za krótki</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>Dla tego portfela nie zapisano danych PIN. Usuń portfel i przywróć go z frazy odzyskiwania.</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>Błędny PIN. Portfel zachowano, ponieważ jego kopia zapasowa nie została potwierdzona. Kolejny błędny PIN go usunie.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Nieznany błąd %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>Błędny PIN. Portfel został usunięty po trzech błędnych próbach i można go odzyskać tylko za pomocą frazy odzyskiwania.</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Niskie saldo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymień</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>Wpisz prawidłową kwotę</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>Wpisz prawidłowy adres %1</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>Serwer nie odpowiedział. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Nieprawidłowy adres</translation>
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
        <translation>Wymień</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>Wyłącz ochronę kodem PIN</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Nie udało się odblokować portfela. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>Nieprawidłowa kwota</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>Ten link prosi o %1, którego ten portfel nie może wysłać</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Eksport nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Skopiowano adres AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Skopiowano adres Liquid</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>Nie można połączyć się z serwerem handlowym.</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>Brak połączenia z serwerem Electrum %1: %2</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>Serwer Electrum %1 wysłał dane, które portfel odrzuca: %2</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>Nieprawidłowy adres URL Electrum: %1: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>ВЕРСИЯ: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© Разработчики BreVisto. Свободное программное обеспечение, предоставляется без гарантий.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n лицензия</numerusform>
            <numerusform>%n лицензии</numerusform>
            <numerusform>%n лицензий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Неверный адрес BIP21</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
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
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>Не удалось загрузить кошелёк AMP: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Не удалось добавить AMP ID, или пользователь отменил действие</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Не удалось добавить AMP ID. Повторите попытку.</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>Соединение с VIZa потеряно. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Зарегистрируйте AMP ID, чтобы торговать ценными бумагами</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Если вы пропустите этот шаг, его можно будет выполнить позже, нажав «значок» AMP ID в настольной версии</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Ценные бумаги</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>ПРОВЕРКА...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>ПОДКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>РЕГИСТРАЦИЯ</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>Об активе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Домен эмитента</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Объём в обращении</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID актива</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ещё не синхронизировано: балансы могут быть неполными</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Не удалось восстановить кошелёк. Убедитесь, что слова в точности совпадают с вашей фразой восстановления.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>ПОКАЗАТЬ МОИ 12 СЛОВ СНОВА</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>Выберите правильное слово</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Подтвердите резервную копию, доказав, что ключи хранятся у вас офлайн</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>ПОДТВЕРДИТЬ</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>Слово №%1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Тщательно храните и берегите фразу восстановления. С её помощью можно восстановить кошелёк, если вы забудете PIN-код или потеряете устройство. Никому её не показывайте.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Сохраните фразу восстановления из 12 слов</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Обязательно запишите и сохраните фразу восстановления из 12 слов. Без неё восстановить доступ к кошельку невозможно, и все средства будут безвозвратно утеряны.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Всегда храните копию в надёжном месте офлайн.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>ПОДТВЕРДИТЬ СЛОВА</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Создать резервную копию кошелька?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Защитите свои активы: сохраните фразу восстановления из 12 слов, с помощью которой можно восстановить кошелёк</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Продолжить без резервной копии?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto настоятельно рекомендует создать резервную копию кошелька до того, как хранить на нём средства, иначе они могут быть безвозвратно утеряны</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>ПРОПУСТИТЬ</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>СОЗДАТЬ РЕЗЕРВНУЮ КОПИЮ</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Храните 12 слов в надёжном месте и никому их не показывайте</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Вы выбрали неверные слова</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>ПОКАЗАТЬ МОИ 12 СЛОВ СНОВА</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Продолжить без резервной копии?</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto настоятельно рекомендует создать резервную копию кошелька до того, как хранить на нём средства, иначе они могут быть безвозвратно утеряны</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>СОЗДАТЬ РЕЗЕРВНУЮ КОПИЮ</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>ПРОПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Сохраните фразу восстановления из 12 слов</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Обязательно запишите и сохраните фразу восстановления из 12 слов. Без неё восстановить доступ к кошельку невозможно, и все средства будут безвозвратно утеряны.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>ПОДТВЕРДИТЬ СЛОВА</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Включить биометрическую аутентификацию?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Защитите ключи с помощью биометрической аутентификации</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>Открыть эту ссылку?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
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
        <translation>Corvalink: требуется подпись</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Подключиться к этому сайту?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>только чтение (только просмотр)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Сайт сможет видеть балансы, активы и историю счетов, к которым вы откроете доступ. Тратить средства и подписывать он не сможет.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Балансы:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Получатели:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Комиссия сети:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>О конфиденциальности: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Доступ только для просмотра (дескриптор/xpub и мастер-ключ ослепления Liquid) раскрывает этому сайту всю прошлую и будущую активность выбранных счетов. Подключайтесь только к сайтам, которым доверяете.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Срок действия: %n секунда</numerusform>
            <numerusform>Срок действия: %n секунды</numerusform>
            <numerusform>Срок действия: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Отправить в сеть</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: требуется подпись</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: запрос на подключение</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Активные сеансы</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 байт / %2 вбайт</translation>
    </message>
    <message>
        <source>%1 s/b</source>
        <comment>fee per byte</comment>
        <translation>%1 сат/Б</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Использовать TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Ошибка котировки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>Сведения об адресе</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Открыть в обозревателе</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Транзакций:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Неослеплённый адрес:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID актива</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Транз.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Ослеплённые</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Неослеплённые</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>Ссылка на обозреватель (ослеплённые данные)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>Ссылка на обозреватель (неослеплённые данные)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>Кошелёк</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>Ошибка загрузки адресов</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Несколько</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Скрыть пустые</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Скопировать AMP ID</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>Нет приложения Auth eID? &lt;a href=&quot;autheid&quot;&gt;Начните здесь&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ОТКРЫТЬ В БРАУЗЕРЕ</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Отсканируйте QR-код в приложении Auth eID, чтобы войти</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Запрос на вход через Auth eID</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Откройте приложение Auth eID на телефоне.
2. Нажмите значок QR в приложении Auth eID.
3. Наведите камеру на QR-код в этом поле.</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Зарегистрируйте AMP ID, чтобы торговать ценными бумагами</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Если вы пропустите этот шаг, его можно будет выполнить позже, нажав «значок» AMP ID в настольной версии</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>Ценные бумаги</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>ПРОВЕРКА...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>ПОДКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>РЕГИСТРАЦИЯ</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Домен эмитента</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Объём в обращении</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Открыть в обозревателе</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>открыть в обозревателе</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID актива</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>Скопировать ID актива</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>Скрыть сведения об активе</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>Показать сведения об активе</translation>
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
        <translation>Эмитент</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Удалить ордер?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Изменить ордер</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>Загружено транзакций: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>Ошибка загрузки транзакций: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Загрузка транзакций...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Индикатор загрузки транзакций</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>Экспорт транзакции</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Транзакция успешно экспортирована</translation>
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
        <translation>Ставка комиссии</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Своя ставка комиссии:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Новая комиссия: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Выберите тип адреса</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Обычный кошелёк</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Кошелёк с одной подписью</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Ваш основной кошелёк: активы в нём защищены одним ключом, который находится под вашим контролем.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Кошелёк ценных бумаг AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Кошелёк с мультиподписью 2 из 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Кошелёк ценных бумаг, в котором могут храниться активы с ограничением передачи, например BMN или TAVO: эмитент должен подписывать и одобрять их транзакции.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>СОЗДАТЬ</translation>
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
        <translation>Скопировать AMP ID</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ещё не синхронизировано: балансы могут быть неполными</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Импортировать транзакцию или вставить частное предложение обмена</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Вставьте хеш транзакции</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>ИМПОРТ ФАЙЛА</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Файлы выходов json (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Краткое руководство</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Купить Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade готов к работе</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Подключите устройство Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Перед использованием Jade с Brevisto закройте Blockstream Green и другие программы, которые могут его использовать.</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Подпишите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Создание выхода обмена</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Подпишите транзакцию обмена</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Подпишите офлайн-транзакцию обмена</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Разрешите экспорт мастер-ключа ослепления</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Подпишите транзакцию</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Проверка лимитного ордера</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Тип подписи</translation>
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
        <translation>Онлайн-ордера (рекомендуется):
- Не привязаны к конкретным UTXO (трата UTXO не отменяет онлайн-ордера).
- Могут исполняться частично, что делает их гибче.
- Сумма ордера может превышать доступный баланс кошелька.
- Цену можно изменять.
- Приложение должно быть открыто, а компьютер включён.

Офлайн-ордера:
- Привязаны к конкретным UTXO (трата UTXO может отменить один или несколько ордеров).
- Требуют UTXO на точную сумму, поэтому может понадобиться транзакция пополнения и оплата комиссии сети.
- Сумма ордера не может превышать доступный баланс кошелька.
- Цену изменять нельзя.
- Приложение может быть закрыто.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>МАКС.</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Ошибка изменения ордера</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Введите фразу восстановления</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Изменения сети вступят в силу после перезапуска</translation>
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
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ордер успешно отправлен</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Незарегистрированный AMP ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Двухэтапный</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Отслеживание цены</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Ошибка отправки ордера</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Зарегистрируйте свой AMP ID на</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Выберите валюту</translation>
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
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Курс конвертации</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Выбранная ставка комиссии</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>Изменить ставку комиссии</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Ставка комиссии для следующего блока</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Комиссия сети Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Скопировать ID транзакции</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Ссылка на обозреватель
(поступление)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Ссылка на обозреватель
(выплата)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Отправьте BTC на этот адрес</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Минимальная сумма: %1 BTC</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Скопировать адрес</translation>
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
        <translation>Показать PIN-код</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>Скрыть PIN-код</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Предложение обмена</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Фиксированная комиссия</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Адрес для кошелька ценных бумаг AMP создан</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Адрес для обычного кошелька создан</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>QR-код адреса получения</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Адрес получения</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>Показать адрес группами</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>Выбор входов</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>Выбрать все выходы</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Адрес/хеш</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>Использовать все выходы %1</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Кошелёк:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Сведения о входах</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Входы транзакции:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Суммы итого:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Комиссия сети будет показана на экране проверки транзакции.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Подтвердите транзакцию</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>Создать транзакцию</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Выберите валюту</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>Баланс: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n ВХОД</numerusform>
            <numerusform>%n ВХОДА</numerusform>
            <numerusform>%n ВХОДОВ</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>ВЫБРАТЬ ВХОДЫ</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Список выходов</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>Взять комиссию из выхода %1</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>Удалить выход %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>Вычесть комиссию из выхода</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Актив комиссии</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Добавить выходы</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Комиссия за байт</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Размер транзакции</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>Vsize со скидкой</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Число входов</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Число выходов</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>ЭКСПОРТ ТРАНЗАКЦИИ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ОТПРАВИТЬ В СЕТЬ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Устройство Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade готов к работе</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Подключите устройство Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Перед использованием Jade с Brevisto закройте Blockstream Green и другие программы, которые могут его использовать.</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Для частичного исполнения выставьте лимитный ордер по цене покупки/продажи или используйте рыночный ордер.</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Зарегистрируйте свой AMP ID на</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>У этого актива есть ограничения по странам</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Запрещённые страны</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Открыть список</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>БОЛЬШЕ НЕ ПОКАЗЫВАТЬ</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Выполните следующие шаги в STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Анкета о рисках</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Зарегистрируйте свой AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Проверка KYC может занять до 24 часов</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Следовать индексной цене</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Новая версия приложения</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Неподтверждённые транзакции</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Активные ордера</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Нет неподтверждённых транзакций</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Мои заметки</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Видны только вам</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>Скопировать ID транзакции</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Ссылка на обозреватель
(ослеплённые данные)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Ссылка на обозреватель
(неослеплённые данные)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Ошибка загрузки транзакций: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>ЭКСПОРТ ФАЙЛА</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Файлы выходов json (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>Файл выходов не сохранён</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Отправить новый AMP ID для текущего кошелька?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Запрос отправлен. Откройте приложение Authenticate eID и подпишите его, чтобы добавить AMP ID.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID успешно отправлен</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>История транзакций пуста</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Торговая пара</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Двухэтапный</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Нет активных ордеров</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Сумма ордера стала меньше минимальной после частичного исполнения, или нет UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Недостаточно UTXO для запрошенной суммы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Удалить кошелёк?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Прежде чем продолжить, убедитесь, что у вас есть резервная копия кошелька.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>Скопировать дескриптор кошелька?</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>Любой, кто прочитает дескриптор, увидит все адреса и транзакции этого кошелька.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>КОПИРОВАТЬ</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Дескрипторы кошелька</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Любой, у кого есть эти дескрипторы, увидит всю историю ваших транзакций и будущую активность, но не сможет потратить средства. Передавайте их только кошелькам, которым доверяете.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Native SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Nested SegWit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>Скопировать дескриптор</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>Дескриптор будет скопирован в системный буфер обмена и может оставаться там вне контроля BreVisto, пока вы его не очистите.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Рынки обмена</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Мгновенный обмен</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-ввод/вывод</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
</context>
<context>
    <name>EndpointPairingDialog</name>
    <message>
        <source>Allow %1 to use this wallet?</source>
        <translation>Разрешить %1 использовать этот кошелёк?</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>программе на этом компьютере</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>Она сможет запрашивать адреса получения и готовить платежи, которые вы проверите здесь.</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>Отпечаток ключа: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>ЗАПРЕТИТЬ</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>РАЗРЕШИТЬ</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Ставка комиссии</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Своя ставка комиссии:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Новая комиссия: %1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>Ставка комиссии</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Ставка комиссии: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>Логотип BreVisto</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Сменить среду</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>Добро пожаловать в BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>Расчётная инфраструктура для цифровой эпохи</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Обнаружены проблемы с подключением. Проверьте сетевое подключение и перезапустите приложение.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>СОЗДАТЬ КОШЕЛЁК</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>ИМПОРТИРОВАТЬ КОШЕЛЁК</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto — самый простой способ отправлять, получать и обменивать активы в сети Liquid.</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>Со следующего запуска будет использоваться сервер BreVisto для Китая. Изменить это можно в разделе «Сеть».</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>В сумме может быть только один десятичный разделитель; разделитель, введённый после него, пропущен. Проверьте сумму.</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Выберите тип адреса</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Обычный кошелёк</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Кошелёк с одной подписью</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Ваш основной кошелёк: активы в нём защищены одним ключом, который находится под вашим контролем.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Кошелёк ценных бумаг AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Кошелёк с мультиподписью 2 из 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>Кошелёк ценных бумаг, в котором могут храниться активы с ограничением передачи, например BMN или TAVO: эмитент должен подписывать и одобрять их транзакции.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>СОЗДАТЬ</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>Отменён</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждён</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Истёк</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>В мемпуле</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Заменён</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Конфликт транзакций</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Транзакция не найдена</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO недействителен</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Ордер отменён пользователем</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Обмен выполнен, транзакция подтверждена</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Срок действия ордера истёк</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Обмен выполнен, транзакция в мемпуле</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>UTXO офлайн-ордера заменён другим офлайн-ордером</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Ошибка: транзакция обмена отправлена в сеть, но подтверждена другая транзакция</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Ошибка сервера: транзакция обмена отправлена в сеть, но её текущее состояние неизвестно</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>UTXO офлайн-ордера потрачен другой транзакцией</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Оплатить</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ещё не синхронизировано: балансы могут быть неполными</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Не удалось восстановить кошелёк. Убедитесь, что слова в точности совпадают с вашей фразой восстановления.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Кошелёк успешно импортирован на это устройство</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Не удалось восстановить кошелёк. Убедитесь, что слова в точности совпадают с вашей фразой восстановления.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>Мгновенный обмен</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>Обменять активы</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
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
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Включите Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Удерживайте зелёную кнопку внизу Jade, пока он не загрузится</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Следуйте инструкциям на Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Выберите инициализацию и создайте новый кошелёк</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>РАЗРЕШИТЬ BLUETOOTH</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>BreVisto нужен доступ к Bluetooth для подключения к аппаратным кошелькам. Данные о местоположении BreVisto не использует и не хранит.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Подробнее</translation>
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
        <translation>Jade не ответил вовремя. Проверьте, что он включён и находится рядом с этим устройством, и повторите попытку.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Не удалось войти с помощью Jade.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>РЕГИСТРАЦИЯ</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Введите PIN-код на JADE</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>BreVisto нужен мастер-ключ ослепления от Jade</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Подпишите транзакцию на JADE</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>Подпишите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Подключение к JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Чтобы при каждом входе показывать балансы и транзакции счетов Liquid до 10 раз быстрее; это необходимо для счетов Liquid с одной подписью.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>Jade не ответил вовремя. Проверьте, что он включён и находится рядом с этим устройством, и повторите попытку.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Не удалось войти с помощью Jade.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>Я СОГЛАСЕН</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>Я СОГЛАСЕН</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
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
        <translation>Загрузка кошелька...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Экспорт предыдущего журнала</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Главная</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Активы</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Рынки</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Обмен</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-ввод/вывод</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Рыночный ордер</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Лимитный ордер</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Незарегистрированный AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Зарегистрируйте AMP ID на:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Незарегистрированный AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Зарегистрируйте AMP ID на:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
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
        <translation>Ордера</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Рынки</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Нет активных ордеров на покупку</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Нет активных ордеров на продажу</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Рыночный ордер</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Лимитный ордер</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>МАКС.</translation>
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
        <translation>Удалить ордер?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Предложение обмена</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Фиксированная комиссия</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ордер успешно отправлен</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Двухэтапный</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Ошибка отправки ордера</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Незарегистрированный AMP ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Зарегистрируйте свой AMP ID на</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Ошибка ордера</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Зарегистрируйте свой AMP ID на</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Сервер доступа к сети</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Показать серверы testnet</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Доступна новая версия приложения: {}. Скачать её сейчас?</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Нет новых уведомлений</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: требуется подпись</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Запрос на подключение</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>только чтение (только просмотр)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Сайт сможет видеть балансы, активы и историю счетов, к которым вы откроете доступ. Тратить средства и подписывать он не сможет.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>О конфиденциальности: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Доступ только для просмотра (дескриптор/xpub и мастер-ключ ослепления Liquid) раскрывает этому сайту всю прошлую и будущую активность выбранных счетов. Подключайтесь только к сайтам, которым доверяете.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>Балансы:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Получатели:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Комиссия сети:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Срок действия: %n секунда</numerusform>
            <numerusform>Срок действия: %n секунды</numerusform>
            <numerusform>Срок действия: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Отправить в сеть</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Книга ордеров</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Нет активных ордеров на покупку</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Нет активных ордеров на продажу</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>Неверный тип файла</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Неверная версия файла</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Ошибка структуры файла</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Синтаксическая ошибка в файле json</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>Операция отменена: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>Кому заплатить</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Создать транзакцию</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Выберите валюту</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>МАКС.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Подтвердите транзакцию</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Комиссия за байт</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Размер транзакции</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>Vsize со скидкой</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Число входов</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Число выходов</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Выберите валюту</translation>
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
        <translation>Сумма peg-in в BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Сумма peg-out в L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>Получено L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>Получено BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Курс конвертации</translation>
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
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>Изменить ставку комиссии</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Адрес BTC для peg-in</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Адрес для отправки L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Адрес получения L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Адрес получения BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Отправьте BTC на этот адрес</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Минимальная сумма: %1 BTC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Адрес Bitcoin скопирован</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>Bitcoin, отправленные на адрес peg-in, поступают в ваш кошелёк как L-BTC.</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>Каждый адрес peg-in служит для одного peg-in; для следующего создайте новый.</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Курс конвертации: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>Мгновенные peg-in сейчас недоступны.</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>Peg-in завершается после 102 подтверждений в сети Bitcoin; комиссия сети вычитается из суммы.</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>Суммы менее </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> поступают после 2 подтверждений в сети Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>Суммы от </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>{} BTC и более</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> поступают после 102 подтверждений в сети Bitcoin.</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>Peg-in на сумму менее </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> выплачиваются из кошелька мгновенных peg-in.</translation>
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
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Поменять направление</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>Минимальная сумма: %1 BTC</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>Поменять направление</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>Рекомендуемые комиссии</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Ваша транзакция peg-out будет отправлена в сеть Bitcoin только тогда, когда выбранной комиссии сети будет достаточно, чтобы майнеры обработали её и включили в блок.</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation>Удалить последнюю цифру</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Разблокируйте кошелёк</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>Включить защиту PIN-кодом</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Задайте PIN-код (6–8 цифр)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ОТКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>ВКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Защитите кошелёк</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN-код включён</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Защитите кошелёк</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>Кошелёк защищён</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN-код добавлен</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Разблокируйте кошелёк</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ОТКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>РАЗБЛОКИРОВАТЬ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Задать PIN-код для защиты кошелька?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Защитите кошелёк PIN-кодом</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>Этот экран пока недоступен в этой версии.</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>Введите хост прокси</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>Недопустимый хост прокси</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>Порт прокси должен быть от 1 до 65535</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>Сейчас не удаётся выполнить запрос, повторите попытку позже</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>Подпись транзакции отклонена</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Убедитесь, что Jade включён</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Убедитесь, что устройство Jade подключено</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>Не удалось открыть ссылку: %1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>Отдать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Котировка устарела</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>Время на подпись обмена истекло. Начните заново, чтобы получить новые котировки.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Адрес для кошелька ценных бумаг AMP создан</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Адрес для обычного кошелька создан</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>QR-код адреса</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Адрес получения</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>Показать адрес целиком</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Адрес AMP скопирован</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Адрес Liquid скопирован</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Фраза восстановления</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Фраза восстановления из %1 слов — это резервная копия вашего кошелька. Запишите её и храните в надёжном месте, лучше офлайн.</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Скопировать фразу восстановления</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>Сканировать QR-код</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>На этом устройстве нет сканера камеры. Вставьте или введите адрес Bitcoin из QR-кода.</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>На этом устройстве нет сканера камеры. Вставьте или введите адрес или платёжную ссылку из QR-кода.</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Выбор среды</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Изменения вступят в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>ПЕРЕКЛЮЧИТЬ И ВЫЙТИ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>Выбор среды</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>ПЕРЕКЛЮЧИТЬ И ВЫЙТИ</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Активные сеансы</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Нет активных сеансов</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [локальный]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Автоподпись</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>ВЕРСИЯ: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Использовать TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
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
        <translation>ВЕРСИЯ: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© Разработчики BreVisto. Свободное программное обеспечение, предоставляется без гарантий.</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n лицензия</numerusform>
            <numerusform>%n лицензии</numerusform>
            <numerusform>%n лицензий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Экспорт предыдущего журнала</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Сервер доступа к сети</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Показать серверы testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Показать фразу восстановления</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Защита PIN-кодом</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Экспорт дескрипторов</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>ВЕРСИЯ: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>AMP ID:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>Биометрическая защита</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>Файл настроек %1 повреждён и не может быть прочитан. Он сохранён как %2; приложение запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>Файл настроек %1 повреждён и не может быть прочитан, и его не удалось отложить. Настройки не будут сохраняться, пока он не будет удалён.</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Фраза восстановления</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Сканировать QR-код</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Вставить из буфера обмена</translation>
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
        <translation>Меньше</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Об активе</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Эмитент</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Запрещённые страны</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>У этого актива есть ограничения по странам</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Запрещённые страны</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Открыть список</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>БОЛЬШЕ НЕ ПОКАЗЫВАТЬ</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ОТКРЫТЬ В БРАУЗЕРЕ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Зарегистрируйте учётную запись в STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Необходимо пройти KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Отправьте AMP ID через портал STOKR</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>Скопировать AMP ID</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Выполните следующие шаги в STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Анкета о рисках</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Зарегистрируйте свой AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Проверка KYC может занять до 24 часов</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>BreVisto создаст адрес peg-in, на который вы отправите BTC</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Ваш кошелёк BreVisto автоматически создаст адрес L-BTC для получения суммы peg-in</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Баланс: неизвестен</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Баланс: %1</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1d %2h</source>
        <comment>days and hours</comment>
        <translation>%1д %2ч</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes</comment>
        <translation>%1ч %2мин</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>seconds</comment>
        <translation>%1с</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <comment>minutes and seconds</comment>
        <translation>%1мин %2с</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обмен</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренняя</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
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
        <translation>Завершена</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Начата</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтв.</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Несколько выходов</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 в %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>Ещё не синхронизировано: балансы могут быть неполными</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Мои заметки</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Видны только вам</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>Открыть во внешнем обозревателе</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопировать ссылку</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Ослеплённые данные</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>Неослеплённые данные</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>Мои заметки</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Видны только вам</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Несколько выходов</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>Нет транзакций</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Подтверждения</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>Открыть в обозревателе</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Не удалось добавить AMP ID. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>Зарегистрируйте AMP ID в VIZa через Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>Для регистрации AMP ID в VIZa нужно приложение Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Нет приложения Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Начните здесь</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>РЕГИСТРАЦИЯ</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID успешно отправлен</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Отправить новый AMP ID для текущего кошелька?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Активные сеансы:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Нет активных сеансов</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[локальный]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Отключить %1</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Автоподпись</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Дескрипторы кошелька</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Любой, у кого есть эти дескрипторы, увидит всю историю ваших транзакций и будущую активность, но не сможет потратить средства. Передавайте их только кошелькам, которым доверяете.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Native SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Nested SegWit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Введите фразу восстановления</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 слов</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 слова</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Вставить фразу</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Разблокируйте кошелёк</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Коснитесь, чтобы разблокировать</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>РАЗБЛОКИРОВАТЬ</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Нажмите «Назад» ещё раз, чтобы выйти</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Сумма ордера стала меньше минимальной после частичного исполнения, или нет UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Недостаточно UTXO для запрошенной суммы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>Нет активных ордеров</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>Не удалось прочитать настройки; приложение запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>Не удалось запустить приложение: %1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>Обмен не удался.</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>Сервер отклонил ордер.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>Сумма меньше минимальной: %1.</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>Сумма, умноженная на цену, меньше минимальной: %1.</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Цена продажи за единицу</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Цена покупки за единицу</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Сумма продажи:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Сумма покупки:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Доступно для покупки</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Индексная цена:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Последняя цена:</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Ошибка ордера</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Ошибка котировки ордера</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>Недостаточный баланс</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Незарегистрированный AMP ID</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Мин. за 30 дн.</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Макс. за 30 дн.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Изм. за 30 дн.</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Объём за 30 дн.</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>В свободном обращении</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Всего в обращении</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Капитализация (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>Стейблкоины</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Листинги AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Рынок токенов</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::AppSettings</name>
    <message>
        <source>Delete the wallet?</source>
        <translation>Удалить кошелёк?</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>Это был третий неверный PIN-код. Резервная копия фразы восстановления этого кошелька так и не была подтверждена: если удалить его сейчас, а фраза не записана, средства будут потеряны навсегда.

Всё равно удалить кошелёк?</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>ОСТАВИТЬ КОШЕЛЁК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Разблокируйте кошелёк</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>Связка ключей не найдена. Защитите кошелёк PIN-кодом.</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>Скопировать фразу восстановления?</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>Любой, кто может прочитать ваш буфер обмена, сможет забрать ваши средства с помощью этих слов. Фраза копируется в системный буфер обмена и удаляется из него через минуту.</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>КОПИРОВАТЬ</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN-код отключён</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>Не удалось сохранить журнал. Выберите другую папку или имя и повторите попытку.</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>Журнал сохранён в %1.</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Фраза восстановления из 12 слов — это резервная копия вашего кошелька. Запишите её и храните в надёжном месте, лучше офлайн.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Фраза восстановления из 24 слов — это резервная копия вашего кошелька. Запишите её и храните в надёжном месте, лучше офлайн.</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Фраза восстановления из %1 слов — это резервная копия вашего кошелька. Запишите её и храните в надёжном месте, лучше офлайн.</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Изменения сети вступят в силу после перезапуска</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>Введите хост сервера</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>Порт должен быть от 1 до 65535</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN-коды не совпадают</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Ошибка установки нового PIN-кода: ошибка фразы восстановления</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Ошибка установки нового PIN-кода</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Это занимает больше времени, чем обычно. Закройте и снова откройте приложение, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Биометрическая аутентификация не удалась</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Неверный PIN-код. Осталось две попытки.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Неверный PIN-код. Осталась последняя попытка.
Если она не удастся, кошелёк будет удалён, и восстановить его можно будет только с помощью фразы восстановления.</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN-код слишком короткий</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>Для этого кошелька не сохранены данные PIN-кода. Удалите кошелёк и восстановите его из фразы восстановления.</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>Неверный PIN-код. Кошелёк сохранён, так как его резервная копия не была подтверждена. Следующий неверный PIN-код удалит его.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Неизвестная ошибка %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>Неверный PIN-код. Кошелёк удалён после трёх неверных попыток, и восстановить его можно только с помощью фразы восстановления.</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Низкий баланс</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>Введите правильную сумму</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>Введите правильный адрес %1</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>Сервер не ответил. Повторите попытку.</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Неверный адрес</translation>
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
        <translation>Обмен</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>Отключить защиту PIN-кодом</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Не удалось разблокировать кошелёк. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>Неверная сумма</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>Ссылка запрашивает %1, но этот кошелёк не может это отправить</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Ошибка экспорта: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Адрес AMP скопирован</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Адрес Liquid скопирован</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>Торговый сервер недоступен.</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>Нет подключения к серверу Electrum %1: %2</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>Сервер Electrum %1 прислал данные, которые кошелёк отклоняет: %2</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>Недопустимый URL Electrum: %1: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpIdRow</name>
    <message>
        <source>AMP ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectRequestDialog</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track index price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track index price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPegDialog</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPegInOutPage</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPegOut</name>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPinIconButton</name>
    <message>
        <source>Show PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropdownAmountTextField</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndpointPairingDialog</name>
    <message>
        <source>Allow %1 to use this wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DENY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermissionPage</name>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeConnectingPage</name>
    <message>
        <source>JADE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingPage</name>
    <message>
        <source>BreVisto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>BreVisto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketsTab</name>
    <message>
        <source>Orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sat/vbyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• The conversion takes 102 Bitcoin confirmations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• The L-BTC is paid out to your wallet once the peg-in completes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegInOutTab</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitcoin address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sat/vB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee Rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsErrorDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message>
        <source>VERSION: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignAmountsBlock</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsPanel</name>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

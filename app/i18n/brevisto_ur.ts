<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_PK">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>ورژن: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© BreVisto کے ڈویلپرز۔ مفت سافٹ ویئر، بغیر کسی وارنٹی کے فراہم کردہ۔</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>لائسنس</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n لائسنس</numerusform>
            <numerusform>%n لائسنس</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>غلط BIP21 پتہ</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>غلط پتہ</translation>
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
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>AMP والیٹ لوڈ نہیں ہو سکا: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>AMP ID شامل کرنا ناکام ہوا یا صارف نے منسوخ کر دیا</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>AMP ID شامل کرنا ناکام ہوا۔ دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>VIZa سے رابطہ منقطع ہو گیا۔ دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سیکیورٹیز کی تجارت کے لیے اپنا AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>اگر آپ یہ مرحلہ چھوڑ دیں تو بعد میں ڈیسک ٹاپ پر AMP ID کے &quot;آئیکن&quot; کو دبا کر یہ کر سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>درج شدہ سیکیورٹیز</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>جانچ ہو رہی ہے...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>رجسٹرڈ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>سواپ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>اثاثے کی معلومات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>جاری کنندہ کا ڈومین</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>درستگی</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>گردش میں مقدار</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>اثاثے کا ID</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>کل مالیت</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>ابھی ہم آہنگ نہیں ہوا: بیلنس نامکمل ہو سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>اوہ!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>آپ کا والیٹ دوبارہ نہیں بنایا جا سکا۔ براہ کرم یقینی بنائیں کہ الفاظ آپ کے ریکوری فریز سے بالکل مماثل ہیں۔</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>میرے 12 الفاظ دوبارہ دکھائیں</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>درست لفظ منتخب کریں</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>یہ ثابت کر کے اپنے بیک اپ کی تصدیق کریں کہ کلیدیں آپ کے پاس آف لائن موجود ہیں</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>لفظ نمبر %1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>کامیابی!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>براہ کرم اپنے ریکوری فریز کی حفاظت اور دیکھ بھال میں پوری احتیاط کریں۔ اگر آپ اپنا PIN بھول جائیں یا آپ کا آلہ گم ہو جائے تو یہ فریز آپ کو اپنا والیٹ بحال کرنے دیتا ہے۔ اسے کسی کے ساتھ شیئر نہ کریں۔</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>اپنا 12 الفاظ کا ریکوری فریز محفوظ کریں</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>براہ کرم اپنا 12 الفاظ کا ریکوری فریز لکھ کر محفوظ کر لیں۔ ریکوری فریز کے بغیر آپ کے والیٹ تک رسائی بحال کرنے کا کوئی طریقہ نہیں، اور تمام بیلنس ہمیشہ کے لیے ضائع ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>یاد رکھیں کہ ہمیشہ اس کی ایک کاپی آف لائن محفوظ رکھیں۔</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>اپنے الفاظ کی تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>کیا آپ اپنے والیٹ کا بیک اپ لینا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>12 الفاظ کا ریکوری فریز محفوظ کر کے اپنے اثاثوں کی حفاظت کریں، جو آپ کا والیٹ بحال کر سکتا ہے</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>کیا آپ واقعی پہلے بیک اپ لیے بغیر جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto سختی سے تجویز کرتا ہے کہ کوئی بھی بیلنس رکھنے سے پہلے اپنے والیٹ کا بیک اپ لیں، ورنہ آپ کے فنڈز ہمیشہ کے لیے ضائع ہو سکتے ہیں</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>ابھی چھوڑیں</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>میرے والیٹ کا بیک اپ لیں</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>کامیابی!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>اوہ!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>اپنے 12 الفاظ محفوظ جگہ پر رکھیں اور کسی کو نہ دکھائیں</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>آپ نے غلط الفاظ منتخب کیے ہیں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>میرے 12 الفاظ دوبارہ دکھائیں</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>کیا آپ واقعی پہلے بیک اپ لیے بغیر جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto سختی سے تجویز کرتا ہے کہ کوئی بھی بیلنس رکھنے سے پہلے اپنے والیٹ کا بیک اپ لیں، ورنہ آپ کے فنڈز ہمیشہ کے لیے ضائع ہو سکتے ہیں</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>میرے والیٹ کا بیک اپ لیں</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>ابھی چھوڑیں</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>اپنا 12 الفاظ کا ریکوری فریز محفوظ کریں</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>براہ کرم اپنا 12 الفاظ کا ریکوری فریز لکھ کر محفوظ کر لیں۔ ریکوری فریز کے بغیر آپ کے والیٹ تک رسائی بحال کرنے کا کوئی طریقہ نہیں، اور تمام بیلنس ہمیشہ کے لیے ضائع ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>اپنے الفاظ کی تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>کیا آپ بایومیٹرک تصدیق فعال کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>بایومیٹرک تصدیق فعال کر کے اپنی کلیدوں کی حفاظت کریں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>یہ لنک کھولیں؟</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>کھولیں</translation>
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
        <translation>Corvalink: دستخط درکار ہے</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>کیا آپ اس ویب سائٹ سے جڑنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>سائٹ:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>دائرہ:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>صرف پڑھنے کے لیے (صرف نگرانی)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>یہ سائٹ آپ کے شیئر کردہ اکاؤنٹس کے بیلنس، اثاثے اور تاریخ دیکھ سکتی ہے۔ یہ خرچ یا دستخط نہیں کر سکتی۔</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>بیلنس:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>وصول کنندگان:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>نیٹ ورک فیس:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>رازداری نوٹ: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>صرف نگرانی کی رسائی (descriptor/xpub اور Liquid ماسٹر بلائنڈنگ کلید) شیئر کرنے سے منتخب اکاؤنٹس کی آپ کی ماضی اور مستقبل کی پوری سرگرمی اس سائٹ پر ظاہر ہو جاتی ہے۔ صرف ان سائٹس سے جڑیں جن پر آپ بھروسہ کرتے ہیں۔</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>نشر کریں</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>اجازت دیں</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: دستخط درکار ہے</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: رابطے کی درخواست</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>فعال سیشنز</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 بائٹس / %2 وی بائٹس</translation>
    </message>
    <message>
        <source>%1 s/b</source>
        <comment>fee per byte</comment>
        <translation>%1 ساتوشی/بائٹ</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ہوسٹ کا نام</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>TLS استعمال کریں</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>لاگو کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>قیمت کی پیشکش میں خرابی</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>پتے کی تفصیلات</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>ایکسپلورر میں کھولیں</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>پتہ:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>ٹرانزیکشنز کی تعداد:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>غیر پوشیدہ پتہ:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>اثاثے کا ID</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفصیلات</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>ٹرانزیکشن</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>پوشیدہ</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>غیر پوشیدہ</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>اندرونی</translation>
    </message>
    <message>
        <source>External</source>
        <translation>بیرونی</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>ایکسپلورر کا لنک (پوشیدہ ڈیٹا)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>ایکسپلورر کا لنک (غیر پوشیدہ ڈیٹا)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>والیٹ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>اشاریہ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتہ</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>پتے لوڈ کرنے میں خرابی</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>اندرونی</translation>
    </message>
    <message>
        <source>External</source>
        <translation>بیرونی</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>فلٹرز</translation>
    </message>
    <message>
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>خالی چھپائیں</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>AMP ID کاپی کریں</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>Auth eID ایپ نہیں ہے؟ &lt;a href=&quot;autheid&quot;&gt;یہاں سے شروع کریں&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>براؤزر میں کھولیں</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>لاگ ان کے لیے Auth eID ایپ میں QR کوڈ اسکین کریں</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Auth eID لاگ ان کی درخواست</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. اپنے موبائل فون پر Auth eID ایپ کھولیں۔
2. Auth eID ایپ میں QR کے نشان کو تھپتھپائیں۔
3. کیمرہ اس خانے میں موجود QR کوڈ کی طرف کریں۔</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سیکیورٹیز کی تجارت کے لیے اپنا AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>اگر آپ یہ مرحلہ چھوڑ دیں تو بعد میں ڈیسک ٹاپ پر AMP ID کے &quot;آئیکن&quot; کو دبا کر یہ کر سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>درج شدہ سیکیورٹیز</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>جانچ ہو رہی ہے...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>رجسٹرڈ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>درستگی</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>جاری کنندہ کا ڈومین</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>گردش میں مقدار</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>ایکسپلورر میں دیکھیں</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>ایکسپلورر میں کھولیں</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>اثاثے کا ID</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>اثاثے کا ID کاپی کریں</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>سواپ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>اثاثے کی تفصیلات چھپائیں</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>اثاثے کی تفصیلات دکھائیں</translation>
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
        <translation>جاری کنندہ</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>آرڈر حذف کریں؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>آرڈر میں ترمیم</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>CSV برآمد کریں</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>لوڈ شدہ ٹرانزیکشنز: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>ٹرانزیکشنز لوڈ کرنے میں خرابی: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>ٹرانزیکشنز لوڈ ہو رہی ہیں...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>ٹرانزیکشنز لوڈ ہونے کا اشارہ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV فائلیں (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>ٹرانزیکشنز کی برآمد</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>ٹرانزیکشنز کامیابی سے برآمد ہو گئیں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>فیس کی شرح</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>اپنی مرضی کی فیس کی شرح:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>نئی فیس: ⁦%1⁩</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>پتہ بنائیں</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>پتے کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>عام والیٹ</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>سنگل سگنیچر والیٹ</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>آپ کا ڈیفالٹ والیٹ جس کے اثاثے آپ کے کنٹرول میں موجود ایک ہی کلید سے محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP سیکیورٹیز والیٹ</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2-of-2 ملٹی سگنیچر والیٹ</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>آپ کا سیکیورٹیز والیٹ جس میں منتقلی پر پابندی والے اثاثے، جیسے BMN یا TAVO، ہو سکتے ہیں، جن کی ٹرانزیکشنز پر جاری کنندہ کا مشترکہ دستخط اور منظوری درکار ہوتی ہے۔</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>بنائیں</translation>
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
        <translation>AMP ID کاپی کریں</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV برآمد کریں</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>کل مالیت</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>ابھی ہم آہنگ نہیں ہوا: بیلنس نامکمل ہو سکتے ہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>ٹرانزیکشن درآمد کریں یا نجی سواپ کی تجویز پیسٹ کریں</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>ٹرانزیکشن ہیش پیسٹ کریں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>فائل درآمد کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>آؤٹ پٹس json (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>فوری آغاز گائیڈ</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Jade حاصل کریں</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade شروع ہونے کے لیے تیار ہے</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>براہ کرم اپنا Jade آلہ جوڑیں</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Brevisto کے ساتھ Jade استعمال کرنے سے پہلے Blockstream Green اور کوئی بھی دوسرا پروگرام بند کر دیں جو اسے استعمال کر رہا ہو۔</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>جاری رکھنے کے لیے براہ کرم دستخط کریں</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>سواپ آؤٹ پٹ بنائیں</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>سواپ ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>آف لائن سواپ ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>براہ کرم ماسٹر بلائنڈنگ کلید کی برآمد کی اجازت دیں</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>براہ کرم ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>براہ کرم PIN درج کریں</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جڑ رہا ہے...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>غیر فعال</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>لمٹ آرڈر کا جائزہ</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>دستخط کی قسم</translation>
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
        <translation>آن لائن آرڈرز (تجویز کردہ):
- مخصوص UTXOs سے بندھے نہیں ہوتے (UTXOs خرچ کرنے سے آن لائن آرڈرز منسوخ نہیں ہوتے)۔
- جزوی طور پر میچ ہو سکتے ہیں، جس سے یہ زیادہ لچکدار ہیں۔
- آرڈر کی رقم والیٹ کے دستیاب بیلنس سے زیادہ ہو سکتی ہے۔
- قیمت میں ترمیم کی اجازت دیتے ہیں۔
- ایپلیکیشن کھلی اور آپ کا کمپیوٹر چلتا رہنا ضروری ہے۔

آف لائن آرڈرز:
- مخصوص UTXOs سے بندھے ہوتے ہیں (UTXOs خرچ کرنے سے ایک یا زیادہ آرڈرز منسوخ ہو سکتے ہیں)۔
- UTXO کی بالکل درست رقم درکار ہے، اس لیے فنڈنگ ٹرانزیکشن اور نیٹ ورک فیس کی ادائیگی درکار ہو سکتی ہے۔
- آرڈر کی رقم والیٹ کے دستیاب بیلنس سے زیادہ نہیں ہو سکتی۔
- قیمت میں ترمیم کی اجازت نہیں دیتے۔
- ایپلیکیشن کو آف لائن رہنے دیتے ہیں۔</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>جمع کرائیں</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>زیادہ</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>آرڈر میں ترمیم کی خرابی</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>اپنا ریکوری فریز درج کریں</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>نیٹ ورک کی تبدیلیاں دوبارہ شروع کرنے پر نافذ ہوں گی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>آرڈر کامیابی سے جمع ہو گیا</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>دو مرحلہ</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>قیمت کی پیروی</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>آرڈر جمع کرانے میں خرابی</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>براہ کرم اپنا AMP ID یہاں رجسٹر کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>کرنسی منتخب کریں</translation>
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
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>تبادلے کی شرح</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>منتخب فیس کی شرح</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>فیس کی شرح میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>اگلے بلاک کی فیس کی شرح</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Bitcoin نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>ٹرانزیکشن ID کاپی کریں</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>ایکسپلورر کا لنک
(آمد)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>ایکسپلورر کا لنک
(ادائیگی)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>اس پتے پر BTC بھیجیں</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>کم از کم رقم: ⁦%1 BTC⁩</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>پتہ بنائیں</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>پتہ کاپی کریں</translation>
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
        <translation>PIN دکھائیں</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>PIN چھپائیں</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>سواپ کی تجویز</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>مقررہ فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 سیکنڈ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>پتہ بنائیں</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>AMP سیکیورٹیز والیٹ کا پتہ کامیابی سے بن گیا</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>عام والیٹ کا پتہ کامیابی سے بن گیا</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>وصولی کے پتے کا QR کوڈ</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>وصولی کا پتہ</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>پتہ گروپس میں دکھائیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>ان پٹس منتخب کریں</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>تمام آؤٹ پٹس منتخب کریں</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>پتہ/ہیش</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>%1 کے تمام آؤٹ پٹس استعمال کریں</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>والیٹ:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>ان پٹس کی تفصیلات</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>ٹرانزیکشن کے ان پٹس:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>کل رقوم:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>نیٹ ورک فیس ٹرانزیکشن کے جائزے کی اسکرین پر نظر آئے گی۔</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>ٹرانزیکشن کی تصدیق کریں</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>ٹرانزیکشن بنائیں</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتہ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>کرنسی منتخب کریں</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>بیلنس: ⁦%1 %2⁩</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n ان پٹ</numerusform>
            <numerusform>%n ان پٹس</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>ان پٹس منتخب کریں</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>آؤٹ پٹس کی فہرست</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>فیس آؤٹ پٹ %1 سے لیں</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>آؤٹ پٹ %1 ہٹائیں</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>فیس آؤٹ پٹ سے منہا کریں</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>فیس کا اثاثہ</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>مزید آؤٹ پٹس شامل کریں</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>جائزہ</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>فی بائٹ فیس</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>ٹرانزیکشن کا سائز</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>رعایتی vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>ان پٹس کی تعداد</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>آؤٹ پٹس کی تعداد</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>ٹرانزیکشن برآمد کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>نشر کریں</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Jade آلہ</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade شروع ہونے کے لیے تیار ہے</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>براہ کرم اپنا Jade آلہ جوڑیں</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Brevisto کے ساتھ Jade استعمال کرنے سے پہلے Blockstream Green اور کوئی بھی دوسرا پروگرام بند کر دیں جو اسے استعمال کر رہا ہو۔</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>جزوی تکمیل کے لیے براہ کرم بولی/پیشکش کی قیمت پر لمٹ آرڈر لگائیں، یا مارکیٹ آرڈر کی سہولت استعمال کریں۔</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>براہ کرم اپنا AMP ID یہاں رجسٹر کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>اس اثاثے پر ملکی پابندیاں ہیں</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>ممنوعہ ممالک</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>فہرست کھولیں</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>دوبارہ نہ دکھائیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>STOKR پر رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>براہ کرم STOKR پر درج ذیل مراحل مکمل کریں:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>خطرے کا سوالنامہ</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>اپنا AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>ٹیکس ID</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC تصدیق میں 24 گھنٹے تک لگ سکتے ہیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>STOKR پر رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>انڈیکس قیمت کی پیروی کریں</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>ایپ کا نیا ورژن</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>غیر تصدیق شدہ ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>فعال آرڈرز</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>کوئی غیر تصدیق شدہ ٹرانزیکشن نہیں</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>دیا گیا</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>میرے نوٹس</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>صرف آپ کو نظر آتا ہے</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>ٹرانزیکشن ID کاپی کریں</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>ایکسپلورر کا لنک
(پوشیدہ ڈیٹا)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>ایکسپلورر کا لنک
(غیر پوشیدہ ڈیٹا)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>ٹرانزیکشنز لوڈ کرنے میں خرابی: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>فائل برآمد کریں</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>آؤٹ پٹس json (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>آؤٹ پٹس کی فائل محفوظ نہیں ہوئی</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>کیا آپ موجودہ والیٹ کے لیے نیا AMP ID جمع کرانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>درخواست بھیج دی گئی ہے۔ اپنا AMP ID شامل کرنے کے لیے براہ کرم اپنی Authenticate eID ایپ کھولیں اور دستخط کریں۔</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID کامیابی سے جمع ہو گیا</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>مکمل کریں</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>کنکشنز</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>بھیجا گیا</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>ٹرانزیکشنز کی کوئی تاریخ نہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>لوڈ ہو رہا ہے ...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>تجارتی جوڑا</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>دو مرحلہ</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>کوئی فعال آرڈر نہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>جزوی میچ کے بعد آرڈر کی رقم کم از کم سے کم ہو گئی یا کوئی UTXO موجود نہیں</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>مطلوبہ رقم پوری کرنے کے لیے کافی UTXOs نہیں ہیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ترمیم کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>کیا آپ واقعی والیٹ حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>براہ کرم آگے بڑھنے سے پہلے یقینی بنائیں کہ آپ نے اپنے والیٹ کا بیک اپ لے لیا ہے۔</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>والیٹ کا descriptor کاپی کریں؟</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>جو بھی descriptor پڑھے وہ اس والیٹ کا ہر پتہ اور ہر ٹرانزیکشن دیکھ سکتا ہے۔</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>والیٹ کے descriptors</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>جس کے پاس یہ descriptors ہوں وہ آپ کی ٹرانزیکشنز کی پوری تاریخ اور مستقبل کی سرگرمی دیکھ سکتا ہے، لیکن آپ کے فنڈز خرچ نہیں کر سکتا۔ انہیں صرف ان والیٹس کے ساتھ شیئر کریں جن پر آپ بھروسہ کرتے ہیں۔</translation>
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
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>descriptor کاپی کریں</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>descriptor آپ کے سسٹم کلپ بورڈ پر کاپی ہو جائے گا اور وہاں BreVisto کے کنٹرول سے باہر اس وقت تک رہ سکتا ہے جب تک آپ اسے صاف نہ کریں۔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>ہوم</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>سواپ مارکیٹس</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>فوری سواپ</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>پیگ اِن/آؤٹ</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>پتے</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
</context>
<context>
    <name>EndpointPairingDialog</name>
    <message>
        <source>Allow %1 to use this wallet?</source>
        <translation>%1 کو یہ والیٹ استعمال کرنے کی اجازت دیں؟</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>اس کمپیوٹر پر ایک پروگرام</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>یہ وصولی کے پتے مانگ سکے گا اور ایسی ادائیگیاں تیار کر سکے گا جن کا جائزہ آپ یہاں لیں گے۔</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>کلید کا فنگر پرنٹ: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>انکار کریں</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>اجازت دیں</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>فیس کی شرح</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>اپنی مرضی کی فیس کی شرح:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>نئی فیس: ⁦%1⁩</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>فیس کی شرح</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>فیس کی شرح: ⁦%1 sat/vbyte⁩</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>BreVisto لوگو کی تصویر</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>ماحول تبدیل کریں</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>BreVisto میں خوش آمدید</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>ڈیجیٹل دور کے لیے تصفیے کا بنیادی ڈھانچہ</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>کنکشن کے مسائل کا پتہ چلا ہے۔ اپنا نیٹ ورک کنکشن چیک کریں اور ایپ دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>نیا والیٹ بنائیں</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>والیٹ درآمد کریں</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>نیٹ ورک</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto، Liquid نیٹ ورک پر بھیجنے، وصول کرنے اور سواپ کرنے کا سب سے آسان طریقہ ہے۔</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>چین کے لیے BreVisto سرور اگلی بار شروع ہونے سے استعمال ہو گا۔ آپ اسے نیٹ ورک میں تبدیل کر سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>رقم میں صرف ایک اعشاری نشان ہو سکتا ہے؛ اس کے بعد لکھا گیا نشان چھوڑ دیا گیا۔ رقم جانچ لیں۔</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>پتہ بنائیں</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>پتے کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>عام والیٹ</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>سنگل سگنیچر والیٹ</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>آپ کا ڈیفالٹ والیٹ جس کے اثاثے آپ کے کنٹرول میں موجود ایک ہی کلید سے محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP سیکیورٹیز والیٹ</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2-of-2 ملٹی سگنیچر والیٹ</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>آپ کا سیکیورٹیز والیٹ جس میں منتقلی پر پابندی والے اثاثے، جیسے BMN یا TAVO، ہو سکتے ہیں، جن کی ٹرانزیکشنز پر جاری کنندہ کا مشترکہ دستخط اور منظوری درکار ہوتی ہے۔</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>بنائیں</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>منسوخ شدہ</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>تصدیق شدہ</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>میعاد ختم</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>Mempool میں</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>تبدیل شدہ</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>ٹرانزیکشن میں تصادم</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>ٹرانزیکشن نہیں ملی</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO غیر معتبر</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>صارف نے آرڈر منسوخ کر دیا</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>سواپ کامیاب اور ٹرانزیکشن تصدیق شدہ</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>آرڈر کی میعاد ختم ہو گئی</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>سواپ کامیاب اور ٹرانزیکشن Mempool میں</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>آف لائن آرڈر کا UTXO کسی دوسرے آف لائن آرڈر سے تبدیل ہو گیا</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>خرابی: سواپ ٹرانزیکشن نشر ہو گئی، لیکن کوئی دوسری ٹرانزیکشن تصدیق شدہ ہوئی</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>سرور کی خرابی: سواپ ٹرانزیکشن نشر ہو گئی، لیکن اس کی موجودہ حالت نامعلوم ہے</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>آف لائن آرڈر کا UTXO کسی دوسری ٹرانزیکشن میں خرچ ہو گیا</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>ادائیگی</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>ابھی ہم آہنگ نہیں ہوا: بیلنس نامکمل ہو سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>اوہ!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>آپ کا والیٹ دوبارہ نہیں بنایا جا سکا۔ براہ کرم یقینی بنائیں کہ الفاظ آپ کے ریکوری فریز سے بالکل مماثل ہیں۔</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>کامیابی!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>اوہ!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>آپ نے کامیابی سے اپنا والیٹ اس آلے پر درآمد کر لیا ہے</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>آپ کا والیٹ دوبارہ نہیں بنایا جا سکا۔ براہ کرم یقینی بنائیں کہ الفاظ آپ کے ریکوری فریز سے بالکل مماثل ہیں۔</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>فوری سواپ</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>اثاثے بدلیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>درکار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermissionPage</name>
    <message>
        <source>Step 1</source>
        <translation>مرحلہ 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Jade آن کریں</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Jade کے نیچے والا سبز بٹن اس وقت تک دبائے رکھیں جب تک یہ شروع نہ ہو جائے</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>مرحلہ 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Jade پر دی گئی ہدایات پر عمل کریں</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Initialize منتخب کریں اور نیا والیٹ بنانے کا انتخاب کریں</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>Bluetooth کی اجازتیں دیں</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>ہارڈ ویئر والیٹس سے جڑنے کے لیے BreVisto کو Bluetooth تک رسائی درکار ہے۔ BreVisto مقام کا ڈیٹا نہ استعمال کرتا ہے نہ رکھتا ہے۔</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزید معلومات</translation>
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
        <translation>Jade نے وقت پر جواب نہیں دیا۔ چیک کریں کہ یہ آن ہے اور اس آلے کے قریب ہے، پھر دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Jade کے ساتھ لاگ ان ناکام ہو گیا۔</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>تفصیلات</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>JADE پر PIN درج کریں</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>BreVisto کو Jade سے ماسٹر بلائنڈنگ کلید درکار ہے</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>JADE پر ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>جاری رکھنے کے لیے براہ کرم دستخط کریں</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>JADE سے جڑ رہا ہے</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>ہر لاگ ان پر Liquid اکاؤنٹس کے بیلنس اور ٹرانزیکشنز 10 گنا تک تیزی سے دکھانے کے لیے Liquid سنگل سگ اکاؤنٹس استعمال کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>مزید جانیں</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>لاگ ان ہو رہا ہے...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>Jade نے وقت پر جواب نہیں دیا۔ چیک کریں کہ یہ آن ہے اور اس آلے کے قریب ہے، پھر دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>Jade کے ساتھ لاگ ان ناکام ہو گیا۔</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>میں متفق ہوں</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>میں متفق ہوں</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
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
        <translation>والیٹ لوڈ ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>لاگ برآمد کریں</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>پچھلا لاگ برآمد کریں</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ٹیکسٹ فائلیں (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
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
        <translation>ہوم</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>اثاثے</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>مارکیٹس</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>فوری سواپ</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>پیگ اِن/آؤٹ</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>چارٹ</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>مارکیٹ آرڈر</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>لمٹ آرڈر</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>AMP ID یہاں رجسٹر کریں:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>بیلنس: ⁦%1⁩</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>AMP ID یہاں رجسٹر کریں:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
    <message>
        <source>≈ %1 %2</source>
        <translation>≈ ⁦%1 %2⁩</translation>
    </message>
</context>
<context>
    <name>MarketsTab</name>
    <message>
        <source>Orders</source>
        <translation>آرڈرز</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>مارکیٹس</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>چارٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>بولی</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>پیشکش</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>کوئی فعال بولی نہیں</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>کوئی فعال پیشکش نہیں</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>مارکیٹ آرڈر</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>لمٹ آرڈر</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>زیادہ</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>MobileDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>آرڈر حذف کریں؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>سواپ کی تجویز</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>مقررہ فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 سیکنڈ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>آرڈر کامیابی سے جمع ہو گیا</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>دو مرحلہ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>آرڈر جمع کرانے میں خرابی</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>براہ کرم اپنا AMP ID یہاں رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>آرڈر میں خرابی</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>براہ کرم اپنا AMP ID یہاں رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک تک رسائی</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پراکسی</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>نیٹ ورک رسائی سرور</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>ٹیسٹ نیٹ سرورز دکھائیں</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>پراکسی استعمال کریں</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>ایپ کا نیا ورژن دستیاب ہے: {}۔ کیا آپ اسے ابھی ڈاؤن لوڈ کرنا چاہیں گے؟</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>سب صاف کریں</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>کوئی نئی اطلاع نہیں</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: دستخط درکار ہے</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>رابطے کی درخواست</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>سائٹ:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>دائرہ:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>صرف پڑھنے کے لیے (صرف نگرانی)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>یہ سائٹ آپ کے شیئر کردہ اکاؤنٹس کے بیلنس، اثاثے اور تاریخ دیکھ سکتی ہے۔ یہ خرچ یا دستخط نہیں کر سکتی۔</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>رازداری نوٹ: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>صرف نگرانی کی رسائی (descriptor/xpub اور Liquid ماسٹر بلائنڈنگ کلید) شیئر کرنے سے منتخب اکاؤنٹس کی آپ کی ماضی اور مستقبل کی پوری سرگرمی اس سائٹ پر ظاہر ہو جاتی ہے۔ صرف ان سائٹس سے جڑیں جن پر آپ بھروسہ کرتے ہیں۔</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>بیلنس:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>وصول کنندگان:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>نیٹ ورک فیس:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>نشر کریں</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>جڑیں</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>آرڈر بک</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>چارٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>بولی</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>پیشکش</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>کوئی فعال بولی نہیں</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>کوئی فعال پیشکش نہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>فائل کی غلط قسم</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>فائل کا غلط ورژن</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>فائل کی ساخت میں خرابی</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Json فائل کی نحوی خرابی</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>عمل منسوخ ہو گیا: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>کسے ادائیگی کرنی ہے</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>ٹرانزیکشن بنائیں</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>وصول کنندہ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>کرنسی منتخب کریں</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>بیلنس: ⁦%1⁩</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>زیادہ</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>جائزہ</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>ٹرانزیکشن کی تصدیق کریں</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتہ</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>فی بائٹ فیس</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>ٹرانزیکشن کا سائز</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>رعایتی vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>ان پٹس کی تعداد</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>آؤٹ پٹس کی تعداد</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>بھیجیں</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>کرنسی منتخب کریں</translation>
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
        <translation>BTC Peg-In کی رقم</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>L-BTC Peg-Out کی رقم</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>وصول شدہ L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>وصول شدہ BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>تبادلے کی شرح</translation>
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
        <translation>دستیاب نہیں</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>فیس کی شرح تبدیل کریں</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>BTC Peg-In پتہ</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>L-BTC ترسیل کا پتہ</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>L-BTC وصولی کا پتہ</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>BTC وصولی کا پتہ</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>اس پتے پر BTC بھیجیں</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>کم از کم رقم: ⁦%1 BTC⁩</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR کوڈ</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Bitcoin پتہ کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>Peg-In پتے پر بھیجا گیا Bitcoin آپ کے والیٹ میں L-BTC کی صورت میں پہنچتا ہے۔</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>ہر Peg-In پتہ ایک Peg-In کے لیے ہے؛ اگلے کے لیے نیا پتہ بنائیں۔</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>تبادلے کی شرح: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>فوری Peg-In اس وقت دستیاب نہیں ہیں۔</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>Peg-In، Bitcoin کی 102 تصدیقات کے بعد مکمل ہوتا ہے؛ اس کی نیٹ ورک فیس رقم سے لی جاتی ہے۔</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>اس سے کم رقوم: </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>⁦{} BTC⁩</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> ، Bitcoin کی 2 تصدیقات کے بعد پہنچتی ہیں۔</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>اتنی یا زیادہ رقوم: </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>⁦{} BTC⁩ یا زیادہ</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> ، Bitcoin کی 102 تصدیقات کے بعد پہنچتی ہیں۔</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>اس سے کم Peg-Ins: </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> ، فوری Peg-In والیٹ سے جاری کی جاتی ہیں۔</translation>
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
        <translation>دیں</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>سمت بدلیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>کم از کم رقم: ⁦%1 BTC⁩</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>سمت بدلیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>فیس کی تجاویز</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>آپ کی Peg-Out ٹرانزیکشن Bitcoin نیٹ ورک پر اسی وقت نشر کی جائے گی جب آپ کی منتخب کردہ نیٹ ورک فیس اتنی ہو کہ مائنرز اسے پراسیس کر کے کسی بلاک میں شامل کر لیں۔</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>درج کریں</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation>آخری ہندسہ حذف کریں</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>درج کریں</translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>اپنا PIN درج کریں</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>PIN تحفظ فعال کریں</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>اپنا PIN ترتیب دیں (6-8 ہندسے)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>اپنے PIN کی تصدیق کریں</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>غیر فعال کریں</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>فعال کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>اپنے والیٹ کی حفاظت کریں</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN کامیابی سے فعال ہو گیا</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>اپنے والیٹ کی حفاظت کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>والیٹ محفوظ ہے</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN کامیابی سے شامل ہو گیا</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>اپنا PIN درج کریں</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>غیر فعال کریں</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ان لاک کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>کیا آپ اپنے والیٹ کی حفاظت کے لیے PIN ترتیب دینا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>PIN سے اپنے والیٹ کی حفاظت کریں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>یہ اسکرین اس ورژن میں ابھی دستیاب نہیں ہے۔</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>پراکسی ہوسٹ درج کریں</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>پراکسی ہوسٹ درست نہیں ہے</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>پراکسی پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>ابھی درخواست پر عمل نہیں ہو سکتا، بعد میں دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>ٹرانزیکشن پر دستخط مسترد کر دیا گیا</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>براہ کرم یقینی بنائیں کہ آپ کا Jade آن ہے</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>براہ کرم یقینی بنائیں کہ آپ کا Jade آلہ جڑا ہوا ہے</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>لنک نہیں کھل سکا: %1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>دیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>قیمت کی پیشکش کی میعاد ختم ہو گئی</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>سواپ پر دستخط کی مدت ختم ہو گئی۔ نئی قیمتوں کے لیے براہ کرم دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>پتہ بنائیں</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>AMP سیکیورٹیز والیٹ کا پتہ کامیابی سے بن گیا</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>عام والیٹ کا پتہ کامیابی سے بن گیا</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>پتے کا QR کوڈ</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>وصولی کا پتہ</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>پورا پتہ دکھائیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP پتہ کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid پتہ کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>ریکوری فریز</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>آپ کا %1 الفاظ کا ریکوری فریز آپ کے والیٹ کا بیک اپ ہے۔ اسے لکھ لیں اور کسی محفوظ جگہ، ترجیحاً آف لائن، رکھیں۔</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>ریکوری فریز کاپی کریں</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>خرابی</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>QR کوڈ اسکین کریں</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>اس ڈیوائس میں کیمرا اسکینر نہیں ہے۔ اس کے بجائے QR کوڈ کا Bitcoin پتہ پیسٹ کریں یا لکھیں۔</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>اس ڈیوائس میں کیمرا اسکینر نہیں ہے۔ اس کے بجائے QR کوڈ کا پتہ یا ادائیگی لنک پیسٹ کریں یا لکھیں۔</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>غلط پتہ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>ماحول منتخب کریں</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>تبدیلیاں ایپلیکیشن دوبارہ شروع ہونے کے بعد نافذ ہوں گی۔</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>تبدیل کریں اور باہر نکلیں</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>ماحول منتخب کریں</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>تبدیل کریں اور باہر نکلیں</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>فعال سیشنز</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>کوئی فعال سیشن نہیں</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>سب منقطع کریں</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [مقامی]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>خودکار دستخط</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>منقطع کریں</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>ورژن: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>لائسنس</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ہوسٹ کا نام</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>TLS استعمال کریں</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>لاگو کریں</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>SettingsErrorDialog</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message>
        <source>VERSION: %1</source>
        <translation>ورژن: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© BreVisto کے ڈویلپرز۔ مفت سافٹ ویئر، بغیر کسی وارنٹی کے فراہم کردہ۔</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n لائسنس</numerusform>
            <numerusform>%n لائسنس</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>لاگ برآمد کریں</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>پچھلا لاگ برآمد کریں</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ٹیکسٹ فائلیں (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک تک رسائی</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>نیٹ ورک رسائی سرور</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پراکسی</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>ٹیسٹ نیٹ سرورز دکھائیں</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>پراکسی استعمال کریں</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>میرا ریکوری فریز دیکھیں</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN تحفظ</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>صرف نگرانی کے descriptors برآمد کریں</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک تک رسائی</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>عمومی سوالات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>ورژن: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>AMP ID:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>بایومیٹرک تحفظ</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>ترتیبات کی فائل %1 خراب ہے اور پڑھی نہیں جا سکی۔ اسے %2 کے نام سے رکھ لیا گیا ہے؛ ایپ اپنی ڈیفالٹ ترتیبات کے ساتھ شروع ہو رہی ہے۔</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>ترتیبات کی فائل %1 خراب ہے اور پڑھی نہیں جا سکی، اور اسے الگ بھی نہیں کیا جا سکا۔ جب تک اسے ہٹایا نہ جائے، ترتیبات محفوظ نہیں ہوں گی۔</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>ریکوری فریز</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>QR کوڈ اسکین کریں</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>کلپ بورڈ سے پیسٹ کریں</translation>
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
        <translation>کم</translation>
    </message>
    <message>
        <source>More</source>
        <translation>مزید</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>اثاثے کی معلومات</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>جاری کنندہ</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>ممنوعہ ممالک</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>اس اثاثے پر ملکی پابندیاں ہیں</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>ممنوعہ ممالک</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>فہرست کھولیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>STOKR پر رجسٹر کریں</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>دوبارہ نہ دکھائیں</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>براؤزر میں کھولیں</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. STOKR پر اکاؤنٹ رجسٹر کریں</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>آپ کو KYC مکمل کرنا ہو گا</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. STOKR پورٹل کے ذریعے AMP ID جمع کرائیں</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>AMP ID کاپی کریں</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>براہ کرم STOKR پر درج ذیل مراحل مکمل کریں:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>خطرے کا سوالنامہ</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>اپنا AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>ٹیکس ID</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC تصدیق میں 24 گھنٹے تک لگ سکتے ہیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>STOKR پر رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>BreVisto آپ کے لیے ایک Peg-In پتہ بنائے گا جس پر آپ BTC بھیجیں گے</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>آپ کا BreVisto والیٹ خود بخود ایک L-BTC پتہ بنائے گا جس پر Peg-In کی رقم وصول ہو گی</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>بیلنس: نامعلوم</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>بیلنس: ⁦%1⁩</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1d %2h</source>
        <comment>days and hours</comment>
        <translation>%1 دن %2 گھنٹے</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes</comment>
        <translation>%1 گھنٹے %2 منٹ</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>seconds</comment>
        <translation>%1 سیکنڈ</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <comment>minutes and seconds</comment>
        <translation>%1 منٹ %2 سیکنڈ</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>درآمد کریں</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>بھیجا گیا</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>سواپ</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>اندرونی</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامعلوم</translation>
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
        <translation>مکمل</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>شروع شدہ</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>غیر تصدیق شدہ</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>تصدیق شدہ</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>متعدد آؤٹ پٹس</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 بوقت %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>ابھی ہم آہنگ نہیں ہوا: بیلنس نامکمل ہو سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>دیا گیا</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>میرے نوٹس</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>صرف آپ کو نظر آتا ہے</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>بیرونی ایکسپلورر میں دیکھیں</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>لنک کاپی کریں</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>لنک کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>پوشیدہ ڈیٹا</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>غیر پوشیدہ ڈیٹا</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>میرے نوٹس</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>صرف آپ کو نظر آتا ہے</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>بنام</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>بھیجا گیا</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>متعدد آؤٹ پٹس</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>کوئی ٹرانزیکشن نہیں</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>بھیجا گیا</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>تصدیقات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>ایکسپلورر میں کھولیں</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>AMP ID شامل کرنا ناکام ہوا۔ دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>Auth eID کے ذریعے VIZa کے ساتھ اپنا AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>VIZa کے ساتھ AMP ID رجسٹر کرنے کے لیے آپ کو Auth eID ایپ درکار ہو گی</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Auth eID ایپ نہیں ہے؟ </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>یہاں سے شروع کریں</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID کامیابی سے جمع ہو گیا</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>کیا آپ موجودہ والیٹ کے لیے نیا AMP ID جمع کرانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>مکمل کریں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>فعال سیشنز:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>سب منقطع کریں</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>کوئی فعال سیشن نہیں</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[مقامی]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 کو منقطع کریں</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>خودکار دستخط</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>والیٹ کے descriptors</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ٹیکسٹ فائلیں (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>جس کے پاس یہ descriptors ہوں وہ آپ کی ٹرانزیکشنز کی پوری تاریخ اور مستقبل کی سرگرمی دیکھ سکتا ہے، لیکن آپ کے فنڈز خرچ نہیں کر سکتا۔ انہیں صرف ان والیٹس کے ساتھ شیئر کریں جن پر آپ بھروسہ کرتے ہیں۔</translation>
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
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>اپنا ریکوری فریز درج کریں</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 الفاظ</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 الفاظ</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>ریکوری فریز پیسٹ کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>ان لاک کرنے کے لیے چھوئیں</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ان لاک کریں</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>باہر نکلنے کے لیے دوبارہ واپس دبائیں</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>جزوی میچ کے بعد آرڈر کی رقم کم از کم سے کم ہو گئی یا کوئی UTXO موجود نہیں</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>مطلوبہ رقم پوری کرنے کے لیے کافی UTXOs نہیں ہیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>کوئی فعال آرڈر نہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>ترجیحات پڑھی نہیں جا سکتیں؛ ایپ اپنی ڈیفالٹ ترتیبات کے ساتھ شروع ہو رہی ہے۔</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>ایپ شروع نہیں ہو سکی: %1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>سواپ ناکام ہو گیا۔</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>سرور نے آرڈر مسترد کر دیا۔</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>رقم کم از کم حد ⁦%1⁩ سے کم ہے۔</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>رقم ضرب قیمت کم از کم حد ⁦%1⁩ سے کم ہے۔</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>فی یونٹ پیشکش کی قیمت</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>فی یونٹ بولی کی قیمت</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>پیشکشوں کی مجموعی مالیت:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>بولیوں کی مجموعی رقم:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>قوتِ خرید</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>انڈیکس قیمت:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>آخری قیمت:</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>آرڈر میں خرابی</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>آرڈر کی قیمت کی پیشکش میں خرابی</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>ناکافی بیلنس</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>30 دن کی کم ترین</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 دن کی بلند ترین</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخری</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 دن کی تبدیلی</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 دن کا حجم</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>فری فلوٹ</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>کل فلوٹ</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>مارکیٹ کیپ (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>اسٹیبل کوائنز</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>AMP لسٹنگز</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>ٹوکن مارکیٹ</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::AppSettings</name>
    <message>
        <source>Delete the wallet?</source>
        <translation>والیٹ حذف کریں؟</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>یہ تیسرا غلط PIN تھا۔ اس والیٹ کے ریکوری فریز کے بیک اپ کی کبھی تصدیق نہیں ہوئی: اگر اسے ابھی حذف کیا گیا اور فریز لکھا نہیں گیا تو فنڈز ہمیشہ کے لیے ضائع ہو جائیں گے۔

پھر بھی والیٹ حذف کریں؟</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>والیٹ رکھیں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>کوئی کی رنگ نہیں ملا۔ براہ کرم والیٹ کو PIN سے محفوظ کریں۔</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>ریکوری فریز کاپی کریں؟</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>جو بھی آپ کا کلپ بورڈ پڑھ سکتا ہے وہ ان الفاظ سے آپ کے فنڈز لے سکتا ہے۔ فریز سسٹم کلپ بورڈ میں کاپی ہوتا ہے اور ایک منٹ بعد اس سے مٹا دیا جاتا ہے۔</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN کامیابی سے غیر فعال ہو گیا</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>لاگ محفوظ نہیں ہو سکا۔ کوئی اور فولڈر یا نام چنیں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>لاگ ⁦%1⁩ میں محفوظ ہو گیا۔</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>آپ کا 12 الفاظ کا ریکوری فریز آپ کے والیٹ کا بیک اپ ہے۔ اسے لکھ لیں اور کسی محفوظ جگہ، ترجیحاً آف لائن، رکھیں۔</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>آپ کا 24 الفاظ کا ریکوری فریز آپ کے والیٹ کا بیک اپ ہے۔ اسے لکھ لیں اور کسی محفوظ جگہ، ترجیحاً آف لائن، رکھیں۔</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>آپ کا %1 الفاظ کا ریکوری فریز آپ کے والیٹ کا بیک اپ ہے۔ اسے لکھ لیں اور کسی محفوظ جگہ، ترجیحاً آف لائن، رکھیں۔</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>نیٹ ورک کی تبدیلیاں دوبارہ شروع کرنے پر نافذ ہوں گی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>سرور ہوسٹ درج کریں</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN مماثل نہیں ہے</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>نیا PIN ترتیب دینے میں خرابی - ریکوری فریز کی خرابی</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>نیا PIN ترتیب دینے میں خرابی</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>اس میں معمول سے زیادہ وقت لگ رہا ہے۔ دوبارہ کوشش کرنے سے پہلے ایپ بند کر کے پھر سے کھولیں۔</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>بایومیٹرک تصدیق ناکام ہو گئی</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>غلط PIN۔ دو کوششیں باقی ہیں۔</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>غلط PIN۔ آخری کوشش باقی ہے۔
اگر آخری کوشش ناکام ہوئی تو والیٹ حذف ہو جائے گا اور صرف ریکوری فریز سے بحال کیا جا سکے گا۔</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN بہت چھوٹا ہے</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>اس والیٹ کے لیے کوئی PIN ڈیٹا محفوظ نہیں ہے۔ والیٹ حذف کریں اور اسے اس کے ریکوری فریز سے بحال کریں۔</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>غلط PIN۔ والیٹ رکھا گیا کیونکہ اس کے بیک اپ کی کبھی تصدیق نہیں ہوئی۔ اگلا غلط PIN اسے حذف کر دے گا۔</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>کنکشن ناکام ہو گیا</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>نامعلوم خرابی %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>غلط PIN۔ تین غلط کوششوں کے بعد والیٹ حذف کر دیا گیا اور اسے صرف ریکوری فریز سے بحال کیا جا سکتا ہے۔</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>کم بیلنس</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>سواپ</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>براہ کرم درست رقم درج کریں</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>براہ کرم درست %1 پتہ درج کریں</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>سرور نے جواب نہیں دیا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>غلط پتہ</translation>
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
        <translation>سواپ</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>PIN تحفظ غیر فعال کریں</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>غلط پتہ</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>آپ کا والیٹ ان لاک نہیں ہو سکا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>غلط رقم</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>یہ لنک ⁦%1⁩ مانگتا ہے، جو یہ والیٹ نہیں بھیج سکتا</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>غلط پتہ</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>برآمد ناکام ہو گئی: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP پتہ کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid پتہ کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جڑ رہا ہے ...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>ٹریڈنگ سرور تک رسائی نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>Electrum سرور ⁦%1⁩ سے رابطہ نہیں: ⁨%2⁩</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>Electrum سرور ⁦%1⁩ نے ایسا ڈیٹا بھیجا جسے والیٹ مسترد کرتا ہے: ⁨%2⁩</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>غلط Electrum پتہ: ⁦%1⁩: ⁨%2⁩</translation>
    </message>
</context>
</TS>

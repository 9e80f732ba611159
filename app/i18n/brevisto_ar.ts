<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© مطوّرو BreVisto. برنامج حر، يُقدَّم دون أي ضمان.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n ترخيص</numerusform>
            <numerusform>%n ترخيص</numerusform>
            <numerusform>%n ترخيصان</numerusform>
            <numerusform>%n تراخيص</numerusform>
            <numerusform>%n ترخيصًا</numerusform>
            <numerusform>%n ترخيص</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>عنوان BIP21 غير صالح</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
</context>
<context>
    <name>AmpIdRow</name>
    <message>
        <source>AMP ID:</source>
        <translation>معرّف AMP:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>تعذّر تحميل محفظة AMP: {}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>فشلت إضافة معرّف AMP أو ألغاها المستخدم</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>فشلت إضافة معرّف AMP. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>انقطع الاتصال بـ VIZa. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سجّل معرّف AMP الخاص بك لتداول الأوراق المالية</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>إذا تخطيت هذه الخطوة، يمكنك القيام بها لاحقًا بالضغط على &quot;أيقونة&quot; معرّف AMP على سطح المكتب</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>الأوراق المالية المدرجة</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>مسجَّل</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>معلومات الأصل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>نطاق المُصدِر</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>الكمية المتداولة</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>معرّف الأصل</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>القيمة الإجمالية</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>لم تتم المزامنة بعد: قد تكون الأرصدة غير مكتملة</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>تعذّرت إعادة إنشاء محفظتك. تأكد من أن الكلمات تطابق عبارة الاسترداد تمامًا.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>اعرض كلماتي الـ 12 مرة أخرى</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>اختر الكلمة الصحيحة</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>أكّد نسختك الاحتياطية بإثبات أن المفاتيح متاحة لديك دون اتصال</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>الكلمة رقم %1</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>تم بنجاح!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>احرص كل الحرص على حماية عبارة الاسترداد والحفاظ عليها. تتيح لك العبارة استعادة محفظتك إذا نسيت رمز PIN أو فقدت جهازك. لا تشاركها مع أي شخص.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>احفظ عبارة الاسترداد المكوّنة من 12 كلمة</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>تأكد من كتابة عبارة الاسترداد المكوّنة من 12 كلمة وحفظها. بدون عبارة الاسترداد لا توجد أي طريقة لاستعادة الوصول إلى محفظتك، وستُفقد جميع الأرصدة نهائيًا دون رجعة.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>تذكّر أن تحتفظ دائمًا بنسخة محفوظة بأمان دون اتصال.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>أكّد كلماتك</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>هل تريد نسخ محفظتك احتياطيًا؟</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>احمِ أصولك بحفظ عبارة الاسترداد المكوّنة من 12 كلمة التي يمكنها استعادة محفظتك</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>هل أنت متأكد أنك تريد المتابعة دون إنشاء نسخة احتياطية أولًا؟</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>يوصي BreVisto بشدة بنسخ محفظتك احتياطيًا قبل الاحتفاظ بأي أرصدة، وإلا فقد تُفقد أموالك نهائيًا</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>تخطي الآن</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>انسخ محفظتي احتياطيًا</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>تم بنجاح!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>احفظ كلماتك الـ 12 في مكان آمن ولا تُطلع عليها أحدًا</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>لقد اخترت كلمات خاطئة</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>اعرض كلماتي الـ 12 مرة أخرى</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>هل أنت متأكد أنك تريد المتابعة دون إنشاء نسخة احتياطية أولًا؟</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>يوصي BreVisto بشدة بنسخ محفظتك احتياطيًا قبل الاحتفاظ بأي أرصدة، وإلا فقد تُفقد أموالك نهائيًا</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>انسخ محفظتي احتياطيًا</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>تخطي الآن</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>احفظ عبارة الاسترداد المكوّنة من 12 كلمة</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>تأكد من كتابة عبارة الاسترداد المكوّنة من 12 كلمة وحفظها. بدون عبارة الاسترداد لا توجد أي طريقة لاستعادة الوصول إلى محفظتك، وستُفقد جميع الأرصدة نهائيًا دون رجعة.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>أكّد كلماتك</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>هل تريد تفعيل المصادقة البيومترية؟</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>احمِ مفاتيحك بتفعيل المصادقة البيومترية</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>فتح هذا الرابط؟</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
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
        <translation>Corvalink: التوقيع مطلوب</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>هل تريد الاتصال بهذا الموقع؟</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>قراءة فقط (مراقبة فقط)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>يمكن لهذا الموقع رؤية الأرصدة والأصول والسجل للحسابات التي تشاركها. لا يمكنه الإنفاق أو التوقيع.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>الأرصدة:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>المستلمون:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>رسوم الشبكة:</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>ملاحظة الخصوصية: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>مشاركة صلاحية المراقبة فقط (الواصف/xpub ومفتاح التعمية الرئيسي لـ Liquid) تكشف لهذا الموقع نشاطك الكامل السابق والمستقبلي للحسابات المختارة. لا تتصل إلا بالمواقع التي تثق بها.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانيتان</numerusform>
            <numerusform>مدة الصلاحية: %n ثوانٍ</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>بث</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: التوقيع مطلوب</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink: طلب اتصال</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>الجلسات النشطة</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 بايت / %2 بايت افتراضي</translation>
    </message>
    <message>
        <source>%1 s/b</source>
        <comment>fee per byte</comment>
        <translation>%1 ساتوشي/بايت</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>استخدام TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>خطأ في عرض السعر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>تفاصيل العنوان</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>فتح في المستكشف</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>عدد المعاملات:</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>العنوان غير المعمّى:</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>معرّف الأصل</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>المعاملة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>معمّى</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>غير معمّى</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>External</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>رابط المستكشف (بيانات معمّاة)</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>رابط المستكشف (بيانات غير معمّاة)</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>خطأ في تحميل العناوين</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>External</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>عوامل التصفية</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>إخفاء الفارغ</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>نسخ معرّف AMP</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>ليس لديك تطبيق Auth eID؟ &lt;a href=&quot;autheid&quot;&gt;ابدأ من هنا&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>فتح في المتصفح</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>امسح رمز QR في تطبيق Auth eID لتسجيل الدخول</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>طلب تسجيل الدخول عبر Auth eID</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. افتح تطبيق Auth eID على هاتفك المحمول.
2. اضغط على رمز QR في تطبيق Auth eID.
3. وجّه الكاميرا نحو رمز QR في هذا الحقل.</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سجّل معرّف AMP الخاص بك لتداول الأوراق المالية</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>إذا تخطيت هذه الخطوة، يمكنك القيام بها لاحقًا بالضغط على &quot;أيقونة&quot; معرّف AMP على سطح المكتب</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>الأوراق المالية المدرجة</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>مسجَّل</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>نطاق المُصدِر</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>الكمية المتداولة</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>عرض في المستكشف</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>فتح في المستكشف</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>معرّف الأصل</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>نسخ معرّف الأصل</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>إخفاء تفاصيل الأصل</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>إظهار تفاصيل الأصل</translation>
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
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>حذف الأمر؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>تعديل الأمر</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>المعاملات المحمّلة: %1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>خطأ في تحميل المعاملات: %1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>جارٍ تحميل المعاملات...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>مؤشر تحميل المعاملات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>تصدير المعاملات</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>تم تصدير المعاملات بنجاح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>معدل الرسوم</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>معدل رسوم مخصّص:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 ساتوشي</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>الرسوم الجديدة: ⁦%1⁩</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 ساتوشي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>اختر نوع العنوان</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>المحفظة العادية</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>محفظة بتوقيع واحد</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>محفظتك الافتراضية التي تحتوي على أصول مؤمّنة بمفتاح واحد تحت سيطرتك.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>محفظة أوراق AMP المالية</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>محفظة متعددة التوقيع 2 من 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>محفظة أوراقك المالية التي قد تحتوي على أصول مقيّدة النقل، مثل BMN أو TAVO، والتي تتطلب توقيع المُصدِر المشترك وموافقته على المعاملات.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>AMP ID</source>
        <translation>معرّف AMP</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>نسخ معرّف AMP</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>القيمة الإجمالية</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>لم تتم المزامنة بعد: قد تكون الأرصدة غير مكتملة</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>استيراد معاملة أو لصق عرض مبادلة خاص</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>الصق تجزئة المعاملة</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>استيراد ملف</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>ملفات المخرجات json (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>دليل البدء السريع</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>احصل على Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade جاهز للبدء</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>يرجى توصيل جهاز Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>قبل استخدام Jade مع Brevisto، يجب إيقاف Blockstream Green وأي برامج أخرى قد تستخدمه.</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>يرجى التوقيع للمتابعة</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>إنشاء مُخرَج المبادلة</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>توقيع معاملة المبادلة</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>توقيع معاملة مبادلة دون اتصال</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>يرجى السماح بتصدير مفتاح التعمية الرئيسي</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>يرجى توقيع المعاملة</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>يرجى إدخال رمز PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>مراجعة الأمر المحدد السعر</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>نوع التوقيع</translation>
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
        <translation>الأوامر المتصلة (موصى بها):
- غير مرتبطة بمخرجات UTXO محددة (إنفاق UTXO لا يلغي الأوامر المتصلة).
- يمكن مطابقتها جزئيًا، ما يجعلها أكثر مرونة.
- يمكن أن يتجاوز مبلغ الأمر الرصيد المتاح في المحفظة.
- تسمح بتعديل السعر.
- تتطلب أن يكون التطبيق مفتوحًا وأن يكون حاسوبك قيد التشغيل.

الأوامر غير المتصلة:
- مرتبطة بمخرجات UTXO محددة (إنفاق UTXO قد يلغي أمرًا أو أكثر).
- تتطلب مبلغ UTXO مطابقًا تمامًا، لذا قد تحتاج إلى معاملة تمويل ودفع رسوم الشبكة.
- لا يمكن أن يتجاوز مبلغ الأمر الرصيد المتاح في المحفظة.
- لا تسمح بتعديل السعر.
- تسمح للتطبيق بأن يكون غير متصل.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>إرسال الأمر</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>خطأ في تعديل الأمر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>أدخل عبارة الاسترداد</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>ستسري تغييرات الشبكة عند إعادة التشغيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>تم إرسال الأمر بنجاح</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجَّل</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>على خطوتين</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>تتبّع السعر</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>خطأ في إرسال الأمر</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>يرجى تسجيل معرّف AMP الخاص بك لدى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>اختر العملة</translation>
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
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>سعر التحويل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>معدل الرسوم المختار</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>تعديل معدل الرسوم</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>معدل رسوم الكتلة التالية</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>رسوم شبكة Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>نسخ معرّف المعاملة</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>رابط المستكشف
(الدفع الوارد)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>رابط المستكشف
(الدفع الصادر)</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>أرسل BTC إلى هذا العنوان</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>الحد الأدنى للمبلغ: ⁦%1 BTC⁩</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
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
        <translation>إظهار رمز PIN</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>إخفاء رمز PIN</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>عرض مبادلة</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>رسوم ثابتة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 ث.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>تم إنشاء عنوان لمحفظة أوراق AMP المالية بنجاح</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>تم إنشاء عنوان للمحفظة العادية بنجاح</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>رمز QR لعنوان الاستلام</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>عنوان الاستلام</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>عرض العنوان على مجموعات</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقّق</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>اختيار المدخلات</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>اختيار كل المخرجات</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>العنوان/التجزئة</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>استخدام كل مخرجات %1</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>المحفظة:</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>تفاصيل المدخلات</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>مدخلات المعاملة:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>إجمالي المبالغ:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>ستظهر رسوم الشبكة في شاشة مراجعة المعاملة.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>تأكيد المعاملة</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>إنشاء المعاملة</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>اختر العملة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>الرصيد: ⁦%1 %2⁩</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n مُدخل</numerusform>
            <numerusform>%n مُدخل</numerusform>
            <numerusform>%n مُدخلان</numerusform>
            <numerusform>%n مُدخلات</numerusform>
            <numerusform>%n مُدخلًا</numerusform>
            <numerusform>%n مُدخل</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>اختيار المدخلات</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>قائمة المخرجات</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>خصم الرسوم من المُخرَج %1</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>إزالة المُخرَج %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>خصم الرسوم من المُخرَج</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>أصل الرسوم</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>إضافة مخرجات أخرى</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>الرسوم لكل بايت</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>حجم المعاملة</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>الحجم الافتراضي المخفَّض</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>عدد المدخلات</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>عدد المخرجات</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>تصدير المعاملة</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>بث</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>جهاز Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade جاهز للبدء</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>يرجى توصيل جهاز Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>قبل استخدام Jade مع Brevisto، يجب إيقاف Blockstream Green وأي برامج أخرى قد تستخدمه.</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>للتنفيذ الجزئي، يرجى وضع أمر محدد السعر بسعر الطلب/العرض، أو استخدام خاصية أمر السوق.</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>يرجى تسجيل معرّف AMP الخاص بك لدى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>هذا الأصل خاضع لقيود على الدول</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>الدول المحظورة</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>فتح القائمة</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>لا تُظهر هذا مجددًا</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل على STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>يرجى إكمال الخطوات التالية على STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>استبيان المخاطر</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>سجّل معرّف AMP الخاص بك</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>الرقم الضريبي</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>قد يستغرق التحقق من KYC حتى 24 ساعة</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل على STOKR</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>تتبّع سعر المؤشر</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>إصدار جديد من التطبيق</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>المعاملات غير المؤكدة</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>الأوامر النشطة</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>لا توجد معاملات غير مؤكدة</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>المُسلَّم</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>ملاحظاتي</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>مرئية لك فقط</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>نسخ معرّف المعاملة</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>رابط المستكشف
(بيانات معمّاة)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>رابط المستكشف
(بيانات غير معمّاة)</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>خطأ في تحميل المعاملات: {}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>تصدير الملف</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>ملفات المخرجات json (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>لم يتم حفظ ملف المخرجات</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>هل تريد إرسال معرّف AMP جديد للمحفظة الحالية؟</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>تم إرسال الطلب. يرجى فتح تطبيق Authenticate eID والتوقيع لإضافة معرّف AMP الخاص بك.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>تم إرسال معرّف AMP بنجاح</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>مُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>لا يوجد سجل معاملات</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>جارٍ التحميل ...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>زوج التداول</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>على خطوتين</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>لا توجد أوامر نشطة</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>أصبح مبلغ الأمر أقل من الحد الأدنى بعد المطابقة الجزئية أو لا توجد مخرجات UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>لا توجد مخرجات UTXO كافية لتغطية المبلغ المطلوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>هل أنت متأكد من حذف المحفظة؟</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>يرجى التأكد من أنك نسخت محفظتك احتياطيًا قبل المتابعة.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>نسخ واصف المحفظة؟</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>أي شخص يقرأ الواصف يمكنه رؤية كل عنوان وكل معاملة في هذه المحفظة.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>واصفات المحفظة</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>أي شخص لديه هذه الواصفات يمكنه رؤية سجل معاملاتك الكامل ونشاطك المستقبلي، لكنه لا يستطيع إنفاق أموالك. لا تشاركها إلا مع محافظ تثق بها.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Segwit أصلي</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Segwit متداخل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>نسخ الواصف</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>سيُنسخ الواصف إلى حافظة نظامك وقد يبقى فيها، خارج سيطرة BreVisto، حتى تمسحها.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>أسواق المبادلة</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>مبادلة فورية</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>ربط الدخول/الخروج</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>العناوين</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
</context>
<context>
    <name>EndpointPairingDialog</name>
    <message>
        <source>Allow %1 to use this wallet?</source>
        <translation>السماح لـ %1 باستخدام هذه المحفظة؟</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>برنامج على هذا الحاسوب</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>سيتمكن من طلب عناوين الاستلام وتحضير مدفوعات تراجعها أنت هنا.</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>بصمة المفتاح: %1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>سماح</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>معدل الرسوم</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>معدل رسوم مخصّص:</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 ساتوشي</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>الرسوم الجديدة: ⁦%1⁩</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 ساتوشي</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>معدل الرسوم</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>معدل الرسوم: ⁦%1 sat/vbyte⁩</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>صورة شعار BreVisto</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>تغيير البيئة</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>مرحبًا بك في BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>بنية تسوية لعصر رقمي</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>تم اكتشاف مشكلات في الاتصال. تحقق من اتصالك بالشبكة وأعد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>استيراد محفظة</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto هو أسهل طريقة للإرسال والاستلام والمبادلة على شبكة Liquid.</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>سيُستخدم خادم BreVisto الخاص بالصين من التشغيل القادم. يمكنك تغييره من قسم الشبكة.</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>يقبل المبلغ فاصلة عشرية واحدة؛ حُذف الفاصل الذي كُتب بعدها. تحقق من المبلغ.</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>اختر نوع العنوان</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>المحفظة العادية</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>محفظة بتوقيع واحد</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>محفظتك الافتراضية التي تحتوي على أصول مؤمّنة بمفتاح واحد تحت سيطرتك.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>محفظة أوراق AMP المالية</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>محفظة متعددة التوقيع 2 من 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>محفظة أوراقك المالية التي قد تحتوي على أصول مقيّدة النقل، مثل BMN أو TAVO، والتي تتطلب توقيع المُصدِر المشترك وموافقته على المعاملات.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكَّد</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>منتهي المدة</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>في Mempool</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>مستبدَل</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>تعارض المعاملة</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>المعاملة غير موجودة</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO غير صالح</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>ألغى المستخدم الأمر</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>نجحت المبادلة وتأكدت المعاملة</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>انتهت مدة الأمر</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>نجحت المبادلة والمعاملة في Mempool</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>استُبدل UTXO الأمر غير المتصل بأمر آخر غير متصل</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>خطأ: نجح بث معاملة المبادلة، لكن تأكدت معاملة مختلفة</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>خطأ في الخادم: نجح بث معاملة المبادلة، لكن حالتها الحالية غير معروفة</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>أُنفق UTXO الأمر غير المتصل في معاملة أخرى</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>دفع</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>لم تتم المزامنة بعد: قد تكون الأرصدة غير مكتملة</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>تعذّرت إعادة إنشاء محفظتك. تأكد من أن الكلمات تطابق عبارة الاسترداد تمامًا.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>تم بنجاح!</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>لقد استوردت محفظتك إلى هذا الجهاز بنجاح</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>تعذّرت إعادة إنشاء محفظتك. تأكد من أن الكلمات تطابق عبارة الاسترداد تمامًا.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>مبادلة فورية</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>تبديل الأصول</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermissionPage</name>
    <message>
        <source>Step 1</source>
        <translation>الخطوة 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>شغّل Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>اضغط مطولًا على الزر الأخضر أسفل Jade حتى يبدأ التشغيل</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>الخطوة 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>اتبع التعليمات على Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>اختر Initialize ثم اختر إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>منح أذونات Bluetooth</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>يحتاج BreVisto إلى الوصول إلى Bluetooth للاتصال بالمحافظ المادية. لا يستخدم BreVisto بيانات الموقع ولا يحتفظ بها.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزيد من المعلومات</translation>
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
        <translation>لم يستجب Jade في الوقت المحدد. تأكد من أنه قيد التشغيل وقريب من هذا الجهاز، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>فشل تسجيل الدخول باستخدام Jade.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>أدخل رمز PIN على JADE</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>يحتاج BreVisto إلى مفتاح التعمية الرئيسي من Jade</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>وقّع المعاملة على JADE</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>يرجى التوقيع للمتابعة</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>جارٍ الاتصال بـ JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>لعرض الأرصدة والمعاملات في حسابات Liquid بسرعة تصل إلى 10 أضعاف عند كل تسجيل دخول، يلزم استخدام حسابات Liquid بتوقيع واحد.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>اعرف المزيد</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>جارٍ تسجيل الدخول...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>لم يستجب Jade في الوقت المحدد. تأكد من أنه قيد التشغيل وقريب من هذا الجهاز، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>فشل تسجيل الدخول باستخدام Jade.</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>أوافق</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>أوافق</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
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
        <translation>جارٍ تحميل المحفظة...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>تصدير السجل السابق</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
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
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>الأسواق</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>مبادلة فورية</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>ربط الدخول/الخروج</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>الرسم البياني</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>أمر السوق</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>أمر محدد السعر</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجَّل</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>سجّل معرّف AMP لدى:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>الرصيد: ⁦%1⁩</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجَّل</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>سجّل معرّف AMP لدى:</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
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
        <translation>الأوامر</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>الأسواق</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>الرسم البياني</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>طلب</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>لا توجد طلبات نشطة</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>لا توجد عروض نشطة</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>أمر السوق</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>أمر محدد السعر</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>MobileDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>حذف الأمر؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>عرض مبادلة</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>رسوم ثابتة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 ث.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>تم إرسال الأمر بنجاح</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>على خطوتين</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>خطأ في إرسال الأمر</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجَّل</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>يرجى تسجيل معرّف AMP الخاص بك لدى</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>خطأ في الأمر</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>يرجى تسجيل معرّف AMP الخاص بك لدى</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>خادم الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>إظهار خوادم الشبكة التجريبية</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام الوكيل</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>يتوفر إصدار جديد من التطبيق: {}. هل تريد تنزيله الآن؟</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>لا توجد إشعارات جديدة</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink: التوقيع مطلوب</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>طلب اتصال</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>قراءة فقط (مراقبة فقط)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>يمكن لهذا الموقع رؤية الأرصدة والأصول والسجل للحسابات التي تشاركها. لا يمكنه الإنفاق أو التوقيع.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>ملاحظة الخصوصية: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>مشاركة صلاحية المراقبة فقط (الواصف/xpub ومفتاح التعمية الرئيسي لـ Liquid) تكشف لهذا الموقع نشاطك الكامل السابق والمستقبلي للحسابات المختارة. لا تتصل إلا بالمواقع التي تثق بها.</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>الأرصدة:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>المستلمون:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>رسوم الشبكة:</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانيتان</numerusform>
            <numerusform>مدة الصلاحية: %n ثوانٍ</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>بث</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>دفتر الأوامر</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>الرسم البياني</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>طلب</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>لا توجد طلبات نشطة</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>لا توجد عروض نشطة</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>نوع ملف خاطئ</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>إصدار ملف خاطئ</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>خطأ في بنية الملف</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>خطأ في صياغة ملف Json</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>أُلغيت العملية: </translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>لمن تدفع</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>إنشاء المعاملة</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>المستلِم</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>اختر العملة</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>الرصيد: ⁦%1⁩</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>تأكيد المعاملة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>الرسوم لكل بايت</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>حجم المعاملة</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>الحجم الافتراضي المخفَّض</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>عدد المدخلات</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>عدد المخرجات</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>اختر العملة</translation>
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
        <translation>مبلغ Peg-In بعملة BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>مبلغ Peg-Out بعملة L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>L-BTC المستلَم</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>BTC المستلَم</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>سعر التحويل</translation>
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
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>تغيير معدل الرسوم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>عنوان Peg-In لـ BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>عنوان تسليم L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>عنوان استلام L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>عنوان استلام BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>أرسل BTC إلى هذا العنوان</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>الحد الأدنى للمبلغ: ⁦%1 BTC⁩</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>تم نسخ عنوان Bitcoin</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>يصل Bitcoin المرسل إلى عنوان Peg-In إلى محفظتك على شكل L-BTC.</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>كل عنوان Peg-In يخدم عملية Peg-In واحدة؛ أنشئ عنوانًا جديدًا للعملية التالية.</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>سعر التحويل: {}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>عمليات Peg-In الفورية غير متاحة حاليًا.</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>تكتمل عملية Peg-In بعد 102 تأكيد على شبكة Bitcoin؛ وتُخصم رسوم شبكتها من المبلغ.</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>المبالغ الأقل من </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>⁦{} BTC⁩</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> تصل بعد تأكيدين على شبكة Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>المبالغ البالغة </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>⁦{} BTC⁩ أو أكثر</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> تصل بعد 102 تأكيد على شبكة Bitcoin.</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>عمليات Peg-In الأقل من </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> تُصرف من محفظة Peg-In الفورية.</translation>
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
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>عكس الاتجاه</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>الحد الأدنى للمبلغ: ⁦%1 BTC⁩</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>عكس الاتجاه</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>اقتراحات الرسوم</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>لن تُبث معاملة Peg-Out إلى شبكة Bitcoin إلا عندما تكون رسوم الشبكة التي اخترتها كافية لكي يعالجها المعدّنون ويضمّوها إلى كتلة.</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation>حذف آخر رقم</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>تفعيل الحماية برمز PIN</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>عيّن رمز PIN (من 6 إلى 8 أرقام)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>أكّد رمز PIN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>احمِ محفظتك</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>تم تفعيل رمز PIN بنجاح</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>احمِ محفظتك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>المحفظة محمية</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>تمت إضافة رمز PIN بنجاح</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>هل تريد تعيين رمز PIN لحماية محفظتك؟</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>احمِ محفظتك برمز PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>هذه الشاشة غير متاحة في هذا الإصدار بعد.</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>أدخل مضيف الوكيل</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>مضيف الوكيل غير صالح</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>يجب أن يكون منفذ الوكيل بين 1 و65535</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>يتعذّر تنفيذ الطلب الآن، حاول لاحقًا</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>رُفض توقيع المعاملة</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>يرجى التأكد من تشغيل Jade</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>يرجى التأكد من توصيل جهاز Jade</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>تعذّر فتح الرابط: %1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>انتهت صلاحية عرض السعر</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>انتهت مهلة توقيع المبادلة. يرجى إعادة البدء للحصول على عروض أسعار جديدة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>تم إنشاء عنوان لمحفظة أوراق AMP المالية بنجاح</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>تم إنشاء عنوان للمحفظة العادية بنجاح</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>رمز QR للعنوان</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>عنوان الاستلام</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>إظهار العنوان كاملًا</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>تم نسخ عنوان AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>تم نسخ عنوان Liquid</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>عبارة الاسترداد المكوّنة من %1 كلمة هي نسختك الاحتياطية للمحفظة. اكتبها واحفظها في مكان آمن، ويفضّل أن يكون دون اتصال.</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>نسخ عبارة الاسترداد</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>مسح رمز QR</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>لا يحتوي هذا الجهاز على ماسح كاميرا. الصق عنوان Bitcoin الموجود في رمز QR أو اكتبه بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>لا يحتوي هذا الجهاز على ماسح كاميرا. الصق العنوان أو رابط الدفع الموجود في رمز QR أو اكتبه بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>اختر البيئة</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>ستسري التغييرات بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>التبديل والخروج</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>اختر البيئة</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>التبديل والخروج</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>الجلسات النشطة</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>لا توجد جلسات نشطة</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>قطع الاتصال بالكل</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [محلي]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>توقيع تلقائي</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>استخدام TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>SettingsErrorDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message>
        <source>VERSION: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© مطوّرو BreVisto. برنامج حر، يُقدَّم دون أي ضمان.</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n ترخيص</numerusform>
            <numerusform>%n ترخيص</numerusform>
            <numerusform>%n ترخيصان</numerusform>
            <numerusform>%n تراخيص</numerusform>
            <numerusform>%n ترخيصًا</numerusform>
            <numerusform>%n ترخيص</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>تصدير السجل السابق</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>خادم الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>إظهار خوادم الشبكة التجريبية</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام الوكيل</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>عرض عبارة الاسترداد</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>الحماية برمز PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>تصدير واصفات المراقبة فقط</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>معرّف AMP:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>الحماية البيومترية</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>ملف الإعدادات %1 تالف وتعذّرت قراءته. تم الاحتفاظ به باسم %2؛ يبدأ التطبيق بإعداداته الافتراضية.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>ملف الإعدادات %1 تالف وتعذّرت قراءته، وتعذّر نقله جانبًا. لن تُحفظ الإعدادات حتى تتم إزالته.</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>عبارة الاسترداد</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>مسح رمز QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>لصق من الحافظة</translation>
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
        <translation>أقل</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>معلومات الأصل</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>الدول المحظورة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>هذا الأصل خاضع لقيود على الدول</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>الدول المحظورة</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>فتح القائمة</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل على STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>لا تُظهر هذا مجددًا</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>فتح في المتصفح</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. أنشئ حسابًا لدى STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>يجب عليك إكمال KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. أرسل معرّف AMP عبر بوابة STOKR</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>نسخ معرّف AMP</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>يرجى إكمال الخطوات التالية على STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>استبيان المخاطر</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>سجّل معرّف AMP الخاص بك</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>الرقم الضريبي</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>قد يستغرق التحقق من KYC حتى 24 ساعة</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل على STOKR</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>سيُنشئ BreVisto لك عنوان Peg-In لتسليم BTC إليه</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>ستُنشئ محفظة BreVisto تلقائيًا عنوان L-BTC لاستلام مبلغ Peg-In</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>الرصيد: غير معروف</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>الرصيد: ⁦%1⁩</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1d %2h</source>
        <comment>days and hours</comment>
        <translation>%1ي %2س</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes</comment>
        <translation>%1س %2د</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>seconds</comment>
        <translation>%1ث</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <comment>minutes and seconds</comment>
        <translation>%1د %2ث</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>مُرسَل</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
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
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>بدأ</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>غير مؤكَّد</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكَّد</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>مخرجات متعددة</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 الساعة %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>لم تتم المزامنة بعد: قد تكون الأرصدة غير مكتملة</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>المُسلَّم</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>ملاحظاتي</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>مرئية لك فقط</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>عرض في مستكشف خارجي</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>تم نسخ الرابط</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>بيانات معمّاة</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>بيانات غير معمّاة</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>ملاحظاتي</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>مرئية لك فقط</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>مُرسَل</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>مخرجات متعددة</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>لا توجد معاملات</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>مُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>التأكيدات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>فتح في المستكشف</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>فشلت إضافة معرّف AMP. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>سجّل معرّف AMP لدى VIZa باستخدام Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>لتسجيل معرّف AMP لدى VIZa، ستحتاج إلى تطبيق Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>ليس لديك تطبيق Auth eID؟ </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>ابدأ من هنا</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>تم إرسال معرّف AMP بنجاح</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>هل تريد إرسال معرّف AMP جديد للمحفظة الحالية؟</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>الجلسات النشطة:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>قطع الاتصال بالكل</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>لا توجد جلسات نشطة</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[محلي]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>قطع الاتصال بـ %1</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>توقيع تلقائي</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>واصفات المحفظة</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>أي شخص لديه هذه الواصفات يمكنه رؤية سجل معاملاتك الكامل ونشاطك المستقبلي، لكنه لا يستطيع إنفاق أموالك. لا تشاركها إلا مع محافظ تثق بها.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Segwit أصلي</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Segwit متداخل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>أدخل عبارة الاسترداد</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 كلمة</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 كلمة</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>لصق العبارة</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>المس لفتح القفل</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>فتح القفل</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>اضغط رجوع مرة أخرى للخروج</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>أصبح مبلغ الأمر أقل من الحد الأدنى بعد المطابقة الجزئية أو لا توجد مخرجات UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>لا توجد مخرجات UTXO كافية لتغطية المبلغ المطلوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>لا توجد أوامر نشطة</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>لا يمكن قراءة التفضيلات؛ يبدأ التطبيق بإعداداته الافتراضية.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>تعذّر بدء التطبيق: %1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>فشلت المبادلة.</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>رفض الخادم الأمر.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>المبلغ أقل من الحد الأدنى البالغ ⁦%1⁩.</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>حاصل ضرب المبلغ في السعر أقل من الحد الأدنى البالغ ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>سعر العرض للوحدة</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>سعر الطلب للوحدة</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>إجمالي قيمة العروض:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>إجمالي مبلغ الطلبات:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>القوة الشرائية</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>سعر المؤشر:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>آخر سعر:</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>خطأ في الأمر</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>خطأ في عرض سعر الأمر</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجَّل</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>أدنى سعر 30 يومًا</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>أعلى سعر 30 يومًا</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>التغيّر 30 يومًا</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>الحجم 30 يومًا</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>الأسهم الحرة</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>إجمالي الأسهم</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>القيمة السوقية (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>العملات المستقرة</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>إدراجات AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>سوق الرموز</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::AppSettings</name>
    <message>
        <source>Delete the wallet?</source>
        <translation>حذف المحفظة؟</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>كان هذا رمز PIN الخاطئ الثالث. لم يُؤكَّد قط النسخ الاحتياطي لعبارة الاسترداد لهذه المحفظة: إذا حُذفت الآن ولم تُكتب العبارة، فستضيع الأموال نهائيًا.

هل تريد حذف المحفظة على أي حال؟</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>الإبقاء على المحفظة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>لم يُعثر على حلقة مفاتيح. احمِ المحفظة برمز PIN.</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>نسخ عبارة الاسترداد؟</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>يستطيع أي شخص يمكنه قراءة الحافظة أن يأخذ أموالك بهذه الكلمات. تُنسخ العبارة إلى حافظة النظام وتُمسح منها بعد دقيقة واحدة.</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>تم تعطيل رمز PIN بنجاح</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>تعذّر حفظ السجل. اختر مجلدًا أو اسمًا آخر وحاول مجددًا.</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>حُفظ السجل في ⁦%1⁩.</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>عبارة الاسترداد المكوّنة من 12 كلمة هي نسختك الاحتياطية للمحفظة. اكتبها واحفظها في مكان آمن، ويفضّل أن يكون دون اتصال.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>عبارة الاسترداد المكوّنة من 24 كلمة هي نسختك الاحتياطية للمحفظة. اكتبها واحفظها في مكان آمن، ويفضّل أن يكون دون اتصال.</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>عبارة الاسترداد المكوّنة من %1 كلمة هي نسختك الاحتياطية للمحفظة. اكتبها واحفظها في مكان آمن، ويفضّل أن يكون دون اتصال.</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>ستسري تغييرات الشبكة عند إعادة التشغيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>أدخل مضيف الخادم</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>رمز PIN غير متطابق</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>خطأ في إعداد رمز PIN جديد - خطأ في عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>خطأ في إعداد رمز PIN جديد</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>يستغرق هذا وقتًا أطول من المعتاد. أغلق التطبيق وأعد فتحه قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>فشلت المصادقة البيومترية</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>رمز PIN خاطئ. تبقّت محاولتان.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>رمز PIN خاطئ. تبقّت محاولة أخيرة.
إذا فشلت المحاولة الأخيرة، ستُحذف المحفظة ولن يمكن استعادتها إلا باستخدام عبارة الاسترداد.</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>رمز PIN قصير جدًا</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>لا توجد بيانات رمز PIN محفوظة لهذه المحفظة. احذف المحفظة واستعدها من عبارة الاسترداد الخاصة بها.</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>رمز PIN خاطئ. تم الإبقاء على المحفظة لأن نسختها الاحتياطية لم تُؤكَّد قط. رمز PIN الخاطئ التالي سيحذفها.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>خطأ غير معروف %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>رمز PIN خاطئ. حُذفت المحفظة بعد ثلاث محاولات خاطئة ولا يمكن استعادتها إلا باستخدام عبارة الاسترداد.</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>رصيد منخفض</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>يرجى إدخال مبلغ صحيح</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>يرجى إدخال عنوان %1 صحيح</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>لم يستجب الخادم. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>عنوان خاطئ</translation>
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
        <translation>مبادلة</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>تعطيل الحماية برمز PIN</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>تعذّر فتح قفل محفظتك. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>مبلغ غير صحيح</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>يطلب هذا الرابط ⁦%1⁩، وهو ما لا تستطيع هذه المحفظة إرساله</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>تم نسخ عنوان AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>تم نسخ عنوان Liquid</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال ...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>لا يمكن الوصول إلى خادم التداول.</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>غير متصل بخادم Electrum ⁦%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>أرسل خادم Electrum ⁦%1⁩ بيانات ترفضها المحفظة: ⁨%2⁩</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>عنوان Electrum غير صالح: ⁦%1⁩: ⁨%2⁩</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© BreVisto 开发者。自由软件，不提供任何担保。</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n 个许可证</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddressParser</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>无效的 BIP21 地址</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>无效地址</translation>
    </message>
</context>
<context>
    <name>AmpIdRow</name>
    <message>
        <source>AMP ID:</source>
        <translation>AMP ID：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>AmpMissingNotice</name>
    <message>
        <source>The AMP account could not be loaded: {}</source>
        <translation>无法加载 AMP 钱包：{}</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>添加 AMP ID 失败或已被用户取消</translation>
    </message>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>添加 AMP ID 失败，请重试。</translation>
    </message>
    <message>
        <source>The connection to VIZa was lost. Try again.</source>
        <translation>与 VIZa 的连接已断开，请重试。</translation>
    </message>
</context>
<context>
    <name>AmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>注册您的 AMP ID 以交易证券</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>如果跳过此步骤，您以后可以在桌面版中点击 AMP ID“图标”完成</translation>
    </message>
</context>
<context>
    <name>AmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>上市证券</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>AssetDetailsTab</name>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>AssetInfoPanel</name>
    <message>
        <source>Asset info</source>
        <translation>资产信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>发行方域名</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>流通量</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>资产 ID</translation>
    </message>
</context>
<context>
    <name>AssetsTab</name>
    <message>
        <source>Total Value</source>
        <translation>总价值</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>尚未同步：余额可能不完整</translation>
    </message>
</context>
<context>
    <name>BackupCheckFailedPage</name>
    <message>
        <source>Oops!</source>
        <translation>糟糕！</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>无法重建您的钱包。请确保输入的单词与您的助记词完全一致。</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>再次查看我的 12 个单词</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>BackupCheckPage</name>
    <message>
        <source>Select the correct word</source>
        <translation>选择正确的单词</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>请证明您已离线保存密钥，以确认备份</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Word #%1</source>
        <translation>第 %1 个单词</translation>
    </message>
</context>
<context>
    <name>BackupCheckSucceedPage</name>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>请务必妥善保护和保管您的助记词。忘记 PIN 码或丢失设备时，可以用它恢复钱包。不要与任何人分享。</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>BackupPhrasePage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>保存您的 12 个单词的助记词</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>请务必抄写并保存您的 12 个单词的助记词。没有助记词，将无法恢复对钱包的访问，所有余额都将永久丢失且无法挽回。</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>请始终在离线处安全保存一份副本。</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>确认您的单词</translation>
    </message>
</context>
<context>
    <name>BackupPromptPage</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>是否要备份您的钱包？</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>请保存可用于恢复钱包的 12 个单词的助记词，以保护您的资产</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>确定不先备份就继续吗？</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto 强烈建议您在持有任何余额之前备份钱包，否则您的资金可能永久丢失</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>备份我的钱包</translation>
    </message>
</context>
<context>
    <name>BackupResultPage</name>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>糟糕！</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>将 12 个单词存放在安全的地方，不要给任何人看</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>您选择的单词不正确</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>再次查看我的 12 个单词</translation>
    </message>
</context>
<context>
    <name>BackupSkipDialog</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>确定不先备份就继续吗？</translation>
    </message>
    <message>
        <source>BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>BreVisto 强烈建议您在持有任何余额之前备份钱包，否则您的资金可能永久丢失</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>备份我的钱包</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>暂时跳过</translation>
    </message>
</context>
<context>
    <name>BackupViewPage</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>保存您的 12 个单词的助记词</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>请务必抄写并保存您的 12 个单词的助记词。没有助记词，将无法恢复对钱包的访问，所有余额都将永久丢失且无法挽回。</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>确认您的单词</translation>
    </message>
</context>
<context>
    <name>BiometricPromptPage</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>是否启用生物识别验证？</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>启用生物识别验证以保护您的密钥</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ConnectLinkDialog</name>
    <message>
        <source>Open this link?</source>
        <translation>打开此链接？</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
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
        <translation>Corvalink：需要签名</translation>
    </message>
    <message>
        <source>Corvalink</source>
        <translation>Corvalink</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>是否连接到此网站？</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>只读（仅观察）</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>此网站可以查看您所共享账户的余额、资产和历史记录，但不能花费资金或签名。</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>余额：</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>收款方：</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>网络手续费：</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>隐私提示：</translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>共享仅观察访问权限（描述符/xpub 和 Liquid 主盲化密钥）会向此网站透露所选账户过去和将来的全部活动。请只连接您信任的网站。</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>有效期：%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>ConnectState</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink：需要签名</translation>
    </message>
    <message>
        <source>Corvalink: Connection Requested</source>
        <translation>Corvalink：连接请求</translation>
    </message>
</context>
<context>
    <name>ConnectionNotice</name>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>ConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>活动会话</translation>
    </message>
</context>
<context>
    <name>CreatedTxHelper</name>
    <message>
        <source>%1 Bytes / %2 VBytes</source>
        <translation>%1 字节 / %2 虚拟字节</translation>
    </message>
    <message>
        <source>%1 s/b</source>
        <comment>fee per byte</comment>
        <translation>%1 聪/字节</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CustomHostDialog</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>使用 TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>报价错误</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DAddressDetailsDialog</name>
    <message>
        <source>Address details</source>
        <translation>地址详情</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>交易数：</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>非盲化地址：</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>资产 ID</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>盲化</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>非盲化</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Link to explorer (blinded data)</source>
        <translation>浏览器链接（盲化数据）</translation>
    </message>
    <message>
        <source>Link to explorer (unblinded data)</source>
        <translation>浏览器链接（非盲化数据）</translation>
    </message>
</context>
<context>
    <name>DAddressesPage</name>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Error loading addresses</source>
        <translation>加载地址出错</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多个</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>隐藏空地址</translation>
    </message>
</context>
<context>
    <name>DAmpIdPanel</name>
    <message>
        <source>Copy the AMP ID</source>
        <translation>复制 AMP ID</translation>
    </message>
</context>
<context>
    <name>DAmpLoginDialog</name>
    <message>
        <source>Don&apos;t have the Auth eID App? &lt;a href=&quot;autheid&quot;&gt;Get started here&lt;/a&gt;</source>
        <translation>没有 Auth eID 应用？&lt;a href=&quot;autheid&quot;&gt;从这里开始&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>在 Auth eID 应用中扫描二维码登录</translation>
    </message>
    <message>
        <source>Auth eID login request</source>
        <translation>Auth eID 登录请求</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. 在手机上打开 Auth eID 应用。
2. 点击 Auth eID 应用中的二维码图标。
3. 将摄像头对准此处的二维码。</translation>
    </message>
</context>
<context>
    <name>DAmpRegisterPage</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>注册您的 AMP ID 以交易证券</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>如果跳过此步骤，您以后可以在桌面版中点击 AMP ID“图标”完成</translation>
    </message>
</context>
<context>
    <name>DAmpServiceBox</name>
    <message>
        <source>Listed securities</source>
        <translation>上市证券</translation>
    </message>
    <message>
        <source>CHECKING...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>DAssetInfoDialog</name>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>发行方域名</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>流通量</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>在浏览器中查看</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>资产 ID</translation>
    </message>
    <message>
        <source>Copy the asset id</source>
        <translation>复制资产 ID</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DCharts</name>
    <message>
        <source>Hide the asset details</source>
        <translation>隐藏资产详情</translation>
    </message>
    <message>
        <source>Show the asset details</source>
        <translation>显示资产详情</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>发行方</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理</translation>
    </message>
</context>
<context>
    <name>DCloseButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>删除订单？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>编辑订单</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DExportCsvDialog</name>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: %1</source>
        <translation>已加载交易：%1</translation>
    </message>
    <message>
        <source>Error loading transactions: %1</source>
        <translation>加载交易出错：%1</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>正在加载交易...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>交易加载指示器</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccessDialog</name>
    <message>
        <source>Transaction export</source>
        <translation>交易导出</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>交易已成功导出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>费率</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>自定义费率：</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>新手续费：%1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>选择地址类型</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>普通钱包</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>单签名钱包</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>您的默认钱包，其中的资产由您掌控的一把密钥保护。</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP 证券钱包</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2-of-2 多重签名钱包</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>您的证券钱包，可持有 BMN 或 TAVO 等限制转让的资产，这类资产的交易需要发行方联合签名并批准。</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>生成</translation>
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
        <translation>复制 AMP ID</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>总价值</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>尚未同步：余额可能不完整</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>DImportOutputsDialog</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>导入交易或粘贴私密兑换提案</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>粘贴交易哈希</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>输出 json 文件 (*.json)</translation>
    </message>
</context>
<context>
    <name>DJadeImportPage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>快速入门指南</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>获取 Jade</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade 已准备就绪</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>请连接您的 Jade 设备</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>在 Brevisto 中使用 Jade 之前，请关闭 Blockstream Green 以及其他可能正在使用它的程序。</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>请签名以继续</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>创建兑换输出</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>签署兑换交易</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>签署离线兑换交易</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>请允许导出主盲化密钥</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>请签署交易</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>请输入 PIN 码</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
</context>
<context>
    <name>DLimitReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>审核限价单</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>签名类型</translation>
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
        <translation>在线订单（推荐）：
- 不绑定特定 UTXO（花费 UTXO 不会取消在线订单）。
- 可部分成交，更加灵活。
- 订单金额可以超过钱包可用余额。
- 允许修改价格。
- 需要保持应用打开、电脑运行。

离线订单：
- 绑定特定 UTXO（花费 UTXO 可能取消一个或多个订单）。
- 需要金额精确的 UTXO，因此可能需要一笔注资交易并支付网络手续费。
- 订单金额不能超过钱包可用余额。
- 不允许修改价格。
- 应用可以离线。</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>DMessageErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>订单编辑错误</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DMnemonicTextBox</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>输入您的助记词</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>网络更改将在重启后生效</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>订单提交成功</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>未注册的 AMP ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>两步</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>价格跟踪</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>订单提交错误</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>请在以下网址注册您的 AMP ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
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
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>兑换率</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>所选费率</translation>
    </message>
    <message>
        <source>Edit the fee rate</source>
        <translation>编辑费率</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>下一区块费率</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Bitcoin 网络手续费</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>复制交易 ID</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>浏览器链接
（转入）</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>浏览器链接
（转出）</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>将 BTC 发送到此地址</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>最低金额：%1 BTC</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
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
        <translation>显示 PIN 码</translation>
    </message>
    <message>
        <source>Hide PIN</source>
        <translation>隐藏 PIN 码</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>兑换提案</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>固定手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>DReceiveDialog</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>已成功生成 AMP 证券钱包地址</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>已成功生成普通钱包地址</translation>
    </message>
    <message>
        <source>QR code of the receive address</source>
        <translation>收款地址二维码</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>收款地址</translation>
    </message>
    <message>
        <source>Show the address in groups</source>
        <translation>分组显示地址</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>DSelectInputsDialog</name>
    <message>
        <source>Select inputs</source>
        <translation>选择输入</translation>
    </message>
    <message>
        <source>Select all outputs</source>
        <translation>选择所有输出</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>地址/哈希</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Use every output of %1</source>
        <translation>使用 %1 的所有输出</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>钱包：</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>输入详情</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>交易输入：</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>总金额：</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>网络手续费将在交易审核页面显示。</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>DSendDialog</name>
    <message>
        <source>Confirm transaction</source>
        <translation>确认交易</translation>
    </message>
    <message>
        <source>Create transaction</source>
        <translation>创建交易</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Balance: %1 %2</source>
        <translation>余额：%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n 个输入</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>选择输入</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>输出列表</translation>
    </message>
    <message>
        <source>Take the fee from output %1</source>
        <translation>从输出 %1 中扣除手续费</translation>
    </message>
    <message>
        <source>Remove output %1</source>
        <translation>移除输出 %1</translation>
    </message>
    <message>
        <source>Deduct fee from output</source>
        <translation>从输出中扣除手续费</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>手续费资产</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>添加更多输出</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>审核</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>每字节手续费</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>交易大小</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>折扣 vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>输入数量</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>输出数量</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>导出交易</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Jade 设备</translation>
    </message>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade 已准备就绪</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>请连接您的 Jade 设备</translation>
    </message>
    <message>
        <source>Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>在 Brevisto 中使用 Jade 之前，请关闭 Blockstream Green 以及其他可能正在使用它的程序。</translation>
    </message>
</context>
<context>
    <name>DStartOrderFailureDialog</name>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>如需部分成交，请按买价/卖价挂限价单，或使用市价单功能。</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>请在以下网址注册您的 AMP ID</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>此资产有国家/地区限制</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>受限国家/地区</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>打开列表</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>请在 STOKR 上完成以下步骤：</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>风险问卷</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>注册您的 AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>税号</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC 验证最多可能需要 24 小时</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>跟踪指数价格</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>新版本发布</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>未确认交易</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>活动订单</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>没有未确认交易</translation>
    </message>
</context>
<context>
    <name>DTxDialog</name>
    <message>
        <source>Delivered</source>
        <translation>已支付</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>我的备注</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>仅您可见</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Copy the transaction ID</source>
        <translation>复制交易 ID</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>浏览器链接
（盲化数据）</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>浏览器链接
（非盲化数据）</translation>
    </message>
</context>
<context>
    <name>DTxHistoryPage</name>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>加载交易出错：{}</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>输出 json 文件 (*.json)</translation>
    </message>
    <message>
        <source>The outputs file was not saved</source>
        <translation>输出文件未保存</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitAmpDialog</name>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>是否为当前钱包提交新的 AMP ID？</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>请求已发送。请打开 Authenticate eID 应用并签名，以添加您的 AMP ID。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>DVizaSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID 已成功提交</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DVuziruvaConnectionsButton</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>没有交易历史</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>交易对</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>两步</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>没有活动订单</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>部分成交后订单金额低于最低值，或没有可用 UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>UTXO 不足以覆盖所需金额</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DeleteWalletDialog</name>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>确定要删除钱包吗？</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>继续之前，请确认您已备份钱包。</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>DescriptorCopyDialog</name>
    <message>
        <source>Copy the wallet descriptor?</source>
        <translation>复制钱包描述符？</translation>
    </message>
    <message>
        <source>Anyone who reads the descriptor can see every address and transaction of this wallet.</source>
        <translation>任何读到描述符的人都能看到此钱包的每个地址和每笔交易。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>DescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>钱包描述符</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>持有这些描述符的人可以看到您的全部交易历史和将来的活动，但无法花费您的资金。请只与您信任的钱包共享。</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>原生隔离见证</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>嵌套隔离见证</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy descriptor</source>
        <translation>复制描述符</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside BreVisto&apos;s control, until you clear it.</source>
        <translation>描述符将被复制到系统剪贴板，在您清除之前可能一直留在那里，不受 BreVisto 控制。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>兑换市场</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>即时兑换</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>锚定转入/转出</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
</context>
<context>
    <name>EndpointPairingDialog</name>
    <message>
        <source>Allow %1 to use this wallet?</source>
        <translation>允许 %1 使用此钱包？</translation>
    </message>
    <message>
        <source>a program on this computer</source>
        <translation>此电脑上的一个程序</translation>
    </message>
    <message>
        <source>It will be able to ask for receive addresses and to prepare payments that you review here.</source>
        <translation>它将能够请求收款地址，并准备需要您在此处审核的付款。</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>密钥指纹：%1</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>FeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>费率</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>自定义费率：</translation>
    </message>
    <message>
        <source>%1 sats</source>
        <translation>%1 sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>新手续费：%1</translation>
    </message>
    <message>
        <source>%1 sat</source>
        <translation>%1 sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee Rate</source>
        <translation>费率</translation>
    </message>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>费率：%1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>BreVisto logo image</source>
        <translation>BreVisto 标志图片</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>更改环境</translation>
    </message>
    <message>
        <source>Welcome in BreVisto</source>
        <translation>欢迎使用 BreVisto</translation>
    </message>
    <message>
        <source>Settlement infrastructure for a digital era</source>
        <translation>面向数字时代的结算基础设施</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>检测到连接问题。请检查网络连接并重启应用。</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>创建新钱包</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>导入钱包</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>BreVisto is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>BreVisto 是在 Liquid 网络上发送、接收和兑换的最简单方式。</translation>
    </message>
    <message>
        <source>The BreVisto server for China will be used from the next start. You can change it under Network.</source>
        <translation>下次启动时将使用 BreVisto 中国服务器。您可以在“网络”中更改。</translation>
    </message>
</context>
<context>
    <name>FormattedTextField</name>
    <message>
        <source>An amount takes one decimal point; the separator typed after it was left out. Check the amount.</source>
        <translation>金额只能有一个小数点；之后输入的分隔符已被忽略。请核对金额。</translation>
    </message>
</context>
<context>
    <name>GenerateAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>选择地址类型</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>普通钱包</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>单签名钱包</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>您的默认钱包，其中的资产由您掌控的一把密钥保护。</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP 证券钱包</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2-of-2 多重签名钱包</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or TAVO, which require the issuer to co-sign and approve transactions.</source>
        <translation>您的证券钱包，可持有 BMN 或 TAVO 等限制转让的资产，这类资产的交易需要发行方联合签名并批准。</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>生成</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>内存池中</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>已替换</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>交易冲突</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>未找到交易</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO 已失效</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>订单已被用户取消</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>兑换成功，交易已确认</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>订单已过期</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>兑换成功，交易在内存池中</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>离线订单的 UTXO 已被另一个离线订单替换</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>错误：兑换交易已广播，但确认的是另一笔交易</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>服务器错误：兑换交易已广播，但当前状态未知</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>离线订单的 UTXO 已被另一笔交易花费</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>尚未同步：余额可能不完整</translation>
    </message>
</context>
<context>
    <name>ImportErrorPage</name>
    <message>
        <source>Oops!</source>
        <translation>糟糕！</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>无法重建您的钱包。请确保输入的单词与您的助记词完全一致。</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>ImportResultPage</name>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>糟糕！</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>您已成功将钱包导入此设备</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>无法重建您的钱包。请确保输入的单词与您的助记词完全一致。</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Instant Swap</source>
        <translation>即时兑换</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Swap the assets</source>
        <translation>兑换资产</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>所需</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermissionPage</name>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>打开 Jade 电源</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>按住 Jade 底部的绿色按钮，直到它启动</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>按照 Jade 上的说明操作</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>选择初始化，然后选择创建新钱包</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>授予蓝牙权限</translation>
    </message>
    <message>
        <source>BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.</source>
        <translation>BreVisto 需要蓝牙权限才能连接硬件钱包。BreVisto 不会使用或保存位置数据。</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>更多信息</translation>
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
        <translation>Jade 未及时响应。请检查它是否已开机并靠近此设备，然后重试。</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>使用 Jade 登录失败。</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>在 JADE 上输入 PIN 码</translation>
    </message>
    <message>
        <source>BreVisto needs the master blinding key from Jade</source>
        <translation>BreVisto 需要来自 Jade 的主盲化密钥</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>在 JADE 上签署交易</translation>
    </message>
    <message>
        <source>Please sign to continue</source>
        <translation>请签名以继续</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>正在连接 JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>用于在每次登录时将 Liquid 账户的余额和交易显示速度提升最多 10 倍，并且使用 Liquid 单签名账户时必须提供。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>JadeLoginPage</name>
    <message>
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>The Jade did not answer in time. Check that it is switched on and close to this device, then try again.</source>
        <translation>Jade 未及时响应。请检查它是否已开机并靠近此设备，然后重试。</translation>
    </message>
    <message>
        <source>The login with the Jade failed.</source>
        <translation>使用 Jade 登录失败。</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>LanguagesDialog</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>LanguagesPage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>我同意</translation>
    </message>
</context>
<context>
    <name>LicenseTermsPage</name>
    <message>
        <source>Terms and conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>我同意</translation>
    </message>
</context>
<context>
    <name>LimitPanel</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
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
        <translation>正在加载钱包...</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>导出上一份日志</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>首页</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>即时兑换</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>锚定转入/转出</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
</context>
<context>
    <name>MarketLimitPage</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>市价单</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>限价单</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>未注册的 AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>在以下网址注册 AMP ID：</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
</context>
<context>
    <name>MarketSwapPage</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>余额：%1</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>未注册的 AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>在以下网址注册 AMP ID：</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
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
        <translation>订单</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>买单</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>卖单</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>没有活动买单</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>没有活动卖单</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>市价单</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>限价单</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MobileDeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>删除订单？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>兑换提案</translation>
    </message>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>固定手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>订单提交成功</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>两步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>订单提交错误</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>未注册的 AMP ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>请在以下网址注册您的 AMP ID</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>订单错误</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>请在以下网址注册您的 AMP ID</translation>
    </message>
</context>
<context>
    <name>NetworkAccessPage</name>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>网络访问服务器</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>显示测试网服务器</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
</context>
<context>
    <name>NewReleaseNotice</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>有新版本可用：{}。是否立即下载？</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>没有新通知</translation>
    </message>
</context>
<context>
    <name>NotificationRequestCard</name>
    <message>
        <source>Corvalink: Signature Required</source>
        <translation>Corvalink：需要签名</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>连接请求</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>只读（仅观察）</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>此网站可以查看您所共享账户的余额、资产和历史记录，但不能花费资金或签名。</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>隐私提示：</translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>共享仅观察访问权限（描述符/xpub 和 Liquid 主盲化密钥）会向此网站透露所选账户过去和将来的全部活动。请只连接您信任的网站。</translation>
    </message>
    <message>
        <source>Balances:</source>
        <translation>余额：</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>收款方：</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>网络手续费：</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>有效期：%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>OrderErrorLayout</name>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>订单簿</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>买单</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>卖单</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>没有活动买单</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>没有活动卖单</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>OutputsFile</name>
    <message>
        <source>Wrong type of file</source>
        <translation>文件类型错误</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>文件版本错误</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>文件结构错误</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Json 文件语法错误</translation>
    </message>
    <message>
        <source>Operation cancelled: </source>
        <translation>操作已取消：</translation>
    </message>
</context>
<context>
    <name>PaymentAddressPage</name>
    <message>
        <source>Whom to pay</source>
        <translation>付款给谁</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>创建交易</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>收款方</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>余额：%1</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>审核</translation>
    </message>
</context>
<context>
    <name>PaymentConfirmPage</name>
    <message>
        <source>Confirm transaction</source>
        <translation>确认交易</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>每字节手续费</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>交易大小</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>折扣 vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>输入数量</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>输出数量</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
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
        <translation>BTC Peg-in 金额</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>L-BTC Peg-out 金额</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>收到的 L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>收到的 BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>兑换率</translation>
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
        <translation>不适用</translation>
    </message>
    <message>
        <source>Change the fee rate</source>
        <translation>更改费率</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>BTC Peg-in 地址</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>L-BTC 转入地址</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>L-BTC 收款地址</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>BTC 收款地址</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>PegInAddressPage</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>将 BTC 发送到此地址</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>最低金额：%1 BTC</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Bitcoin 地址已复制</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Bitcoin sent to the peg-in address arrives in your wallet as L-BTC.</source>
        <translation>发送到 peg-in 地址的 Bitcoin 将以 L-BTC 形式到达您的钱包。</translation>
    </message>
    <message>
        <source>Each peg-in address serves one peg-in; generate a new one for the next.</source>
        <translation>每个 peg-in 地址只用于一次 peg-in；下次请生成新地址。</translation>
    </message>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>兑换率：{}%</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available right now.</source>
        <translation>即时 peg-in 目前不可用。</translation>
    </message>
    <message>
        <source>The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount.</source>
        <translation>Peg-in 在 102 个 Bitcoin 确认后完成；其网络手续费从金额中扣除。</translation>
    </message>
    <message>
        <source>Amounts of less than </source>
        <translation>金额少于 </translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source> arrive after 2 Bitcoin confirmations.</source>
        <translation> 的，在 2 个 Bitcoin 确认后到账。</translation>
    </message>
    <message>
        <source>Amounts of </source>
        <translation>金额为 </translation>
    </message>
    <message>
        <source>{} BTC or more</source>
        <translation>{} BTC 或以上</translation>
    </message>
    <message>
        <source> arrive after 102 Bitcoin confirmations.</source>
        <translation> 的，在 102 个 Bitcoin 确认后到账。</translation>
    </message>
    <message>
        <source>Peg-ins of less than </source>
        <translation>金额少于 </translation>
    </message>
    <message>
        <source> are released from the instant peg-in wallet.</source>
        <translation> 的 peg-in 从即时 peg-in 钱包中发放。</translation>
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
        <translation>支付</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>调换方向</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Minimum amount: %1 BTC</source>
        <translation>最低金额：%1 BTC</translation>
    </message>
</context>
<context>
    <name>PegOutForm</name>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>Swap the directions</source>
        <translation>调换方向</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Fee suggestions</source>
        <translation>手续费建议</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>只有当您选择的网络手续费足以让矿工处理并打包进区块时，您的 peg-out 交易才会广播到 Bitcoin 网络。</translation>
    </message>
</context>
<context>
    <name>PinKeyboard</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PinKeypad</name>
    <message>
        <source>Delete the last digit</source>
        <translation>删除最后一位数字</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PinProtectionDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>输入您的 PIN 码</translation>
    </message>
</context>
<context>
    <name>PinSetupPage</name>
    <message>
        <source>Enable PIN protection</source>
        <translation>启用 PIN 码保护</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>设置您的 PIN 码（6-8 位数字）</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>确认您的 PIN 码</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>保护您的钱包</translation>
    </message>
</context>
<context>
    <name>PinSuccessPage</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN 码已成功启用</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>保护您的钱包</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Wallet is protected</source>
        <translation>钱包已受保护</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN 码已成功添加</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PinUnlockDialog</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>输入您的 PIN 码</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>PinWelcomePage</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>是否设置 PIN 码来保护您的钱包？</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>用 PIN 码保护您的钱包</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This screen is not available in this version yet.</source>
        <translation>此版本暂未提供此页面。</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Please enter the proxy host</source>
        <translation>请输入代理主机</translation>
    </message>
    <message>
        <source>The proxy host is not valid</source>
        <translation>代理主机无效</translation>
    </message>
    <message>
        <source>The proxy port must be between 1 and 65535</source>
        <translation>代理端口必须介于 1 到 65535 之间</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to execute request right now, try again later</source>
        <translation>暂时无法执行请求，请稍后重试</translation>
    </message>
    <message>
        <source>Transaction sign declined</source>
        <translation>交易签名被拒绝</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>请确保您的 Jade 已开机</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>请确保您的 Jade 设备已连接</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The link could not be opened: %1</source>
        <translation>无法打开链接：%1</translation>
    </message>
</context>
<context>
    <name>QuoteBox</name>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>报价已过期</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>兑换签名时限已过。请重新开始以获取新报价。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ReceiveAddressPage</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>已成功生成 AMP 证券钱包地址</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>已成功生成普通钱包地址</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>地址二维码</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>收款地址</translation>
    </message>
    <message>
        <source>Show the whole address</source>
        <translation>显示完整地址</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP 地址已复制</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid 地址已复制</translation>
    </message>
</context>
<context>
    <name>RecoveryPhrasePage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>助记词</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>您的 %1 个单词的助记词是钱包的备份。请抄写下来并存放在安全的地方，最好离线保存。</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>复制助记词</translation>
    </message>
</context>
<context>
    <name>RouteErrorPage</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>Scan QR code</source>
        <translation>扫描二维码</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the bitcoin address of the QR code instead.</source>
        <translation>此设备没有摄像头扫描器。请粘贴或输入二维码中的 Bitcoin 地址。</translation>
    </message>
    <message>
        <source>This device has no camera scanner. Paste or type the address or payment link of the QR code instead.</source>
        <translation>此设备没有摄像头扫描器。请粘贴或输入二维码中的地址或付款链接。</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>无效地址</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>SelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>选择环境</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>更改将在应用重启后生效。</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>切换并退出</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectEnvPage</name>
    <message>
        <source>Select env</source>
        <translation>选择环境</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>切换并退出</translation>
    </message>
</context>
<context>
    <name>SessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>活动会话</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>没有活动会话</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>全部断开</translation>
    </message>
    <message>
        <source>%1 [local]</source>
        <translation>%1 [本地]</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>自动签名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUsPage</name>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHostPage</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>使用 TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrencyPage</name>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
</context>
<context>
    <name>SettingsDialogFrame</name>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>SettingsErrorDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SettingsLicensesPage</name>
    <message>
        <source>VERSION: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>© the BreVisto developers. Free software, provided without warranty.</source>
        <translation>© BreVisto 开发者。自由软件，不提供任何担保。</translation>
    </message>
    <message numerus="yes">
        <source>%n license(s)</source>
        <comment>licenses</comment>
        <translation>
            <numerusform>%n 个许可证</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsLogsPage</name>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>导出上一份日志</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SettingsNetworkPage</name>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>网络访问服务器</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>显示测试网服务器</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>查看我的助记词</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN 码保护</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>导出仅观察描述符</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>VERSION: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>AMP ID:</source>
        <translation>AMP ID：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Biometric protection</source>
        <translation>生物识别保护</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2; the app starts with its default settings.</source>
        <translation>设置文件 %1 已损坏，无法读取。已将其保留为 %2；应用将以默认设置启动。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read, and it could not be set aside. Settings will not be saved until it is removed.</source>
        <translation>设置文件 %1 已损坏，无法读取，也无法移到一旁。在删除该文件之前，设置将不会被保存。</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackupPage</name>
    <message>
        <source>Recovery phrase</source>
        <translation>助记词</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>扫描二维码</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>从剪贴板粘贴</translation>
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
        <translation>收起</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>资产信息</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>发行方</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>受限国家/地区</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>此资产有国家/地区限制</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>受限国家/地区</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>打开列表</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>StokrLoginPage</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. 在 STOKR 注册账户</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>您必须完成 KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. 通过 STOKR 门户提交 AMP ID</translation>
    </message>
    <message>
        <source>Copy the AMP ID</source>
        <translation>复制 AMP ID</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>请在 STOKR 上完成以下步骤：</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>风险问卷</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>注册您的 AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>税号</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC 验证最多可能需要 24 小时</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountBalance</name>
    <message>
        <source>BreVisto will generate a Peg-In address for you to deliver BTC into</source>
        <translation>BreVisto 将为您生成一个 Peg-In 地址，供您存入 BTC</translation>
    </message>
    <message>
        <source>Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>您的 BreVisto 钱包将自动生成一个 L-BTC 地址，用于接收 Peg-In 金额</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>余额：未知</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>余额：%1</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1d %2h</source>
        <comment>days and hours</comment>
        <translation>%1天 %2小时</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>hours and minutes</comment>
        <translation>%1小时 %2分</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>seconds</comment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <comment>minutes and seconds</comment>
        <translation>%1分 %2秒</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>已完成</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>已发起</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>多个输出</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a transaction&apos;s date and its time of day</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Not synced yet: balances may be incomplete</source>
        <translation>尚未同步：余额可能不完整</translation>
    </message>
</context>
<context>
    <name>TxDetailsPage</name>
    <message>
        <source>Delivered</source>
        <translation>已支付</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>我的备注</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>仅您可见</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>View in external explorer</source>
        <translation>在外部浏览器中查看</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>盲化数据</translation>
    </message>
    <message>
        <source>Unblinded data</source>
        <translation>非盲化数据</translation>
    </message>
</context>
<context>
    <name>TxMemoPage</name>
    <message>
        <source>My notes</source>
        <translation>我的备注</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>仅您可见</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>多个输出</translation>
    </message>
</context>
<context>
    <name>TxTable</name>
    <message>
        <source>No transactions</source>
        <translation>没有交易</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>确认数</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Open in the explorer</source>
        <translation>在浏览器中打开</translation>
    </message>
</context>
<context>
    <name>VizaClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>添加 AMP ID 失败，请重试。</translation>
    </message>
</context>
<context>
    <name>VizaRegisterPage</name>
    <message>
        <source>Register in your AMP ID with VIZa using Auth eID</source>
        <translation>使用 Auth eID 在 VIZa 注册您的 AMP ID</translation>
    </message>
    <message>
        <source>To register AMP ID with VIZa, you will need an Auth eID app</source>
        <translation>要在 VIZa 注册 AMP ID，您需要 Auth eID 应用</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>没有 Auth eID 应用？</translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>从这里开始</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>VizaSubmitAmpPage</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID 已成功提交</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>是否为当前钱包提交新的 AMP ID？</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VuziruvaConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>活动会话：</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>全部断开</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>没有活动会话</translation>
    </message>
</context>
<context>
    <name>VuziruvaDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[本地]</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>断开 %1</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>自动签名</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsPage</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>钱包描述符</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>持有这些描述符的人可以看到您的全部交易历史和将来的活动，但无法花费您的资金。请只与您信任的钱包共享。</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>原生隔离见证</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>嵌套隔离见证</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>WalletImportPage</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>输入您的助记词</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 个单词</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 个单词</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>粘贴助记词</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>WalletLockedPage</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>轻触解锁</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>WalletMainPage</name>
    <message>
        <source>Press back again to exit</source>
        <translation>再按一次返回键退出</translation>
    </message>
</context>
<context>
    <name>WalletTransactionsButton</name>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>部分成交后订单金额低于最低值，或没有可用 UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>UTXO 不足以覆盖所需金额</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersEmpty</name>
    <message>
        <source>No working orders</source>
        <translation>没有活动订单</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>WorkingOrdersList</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>The preferences cannot be read; the app starts with its defaults.</source>
        <translation>无法读取偏好设置；应用将以默认设置启动。</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>app::AppContext</name>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The app could not start: %1</source>
        <translation>应用无法启动：%1</translation>
    </message>
</context>
<context>
    <name>app::providers::connect::DesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>app::providers::market::HistoryModel</name>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
</context>
<context>
    <name>app::providers::market::MarketState</name>
    <message>
        <source>The swap failed.</source>
        <translation>兑换失败。</translation>
    </message>
    <message>
        <source>The server refused the order.</source>
        <translation>服务器拒绝了该订单。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The amount is below the minimum of %1.</source>
        <comment>MINIMUM_FEE</comment>
        <translation>金额低于最低值 %1。</translation>
    </message>
    <message>
        <source>The amount times the price is below the minimum of %1.</source>
        <comment>MINIMUM_MUL_FEE</comment>
        <translation>金额乘以价格低于最低值 %1。</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>卖单单价</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>买单单价</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>卖单总价值：</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>买单总金额：</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>购买力</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>指数价格：</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>最新价格：</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>订单错误</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>订单报价错误</translation>
    </message>
    <message>
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>未注册的 AMP ID</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>30 日最低</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 日最高</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 日涨跌</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 日成交量</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>自由流通量</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>总流通量</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>市值 (L-BTC)</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Stablecoins</source>
        <translation>稳定币</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>AMP 上市资产</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>代币市场</translation>
    </message>
</context>
<context>
    <name>app::providers::market::OwnOrdersModel</name>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::AppSettings</name>
    <message>
        <source>Delete the wallet?</source>
        <translation>删除钱包？</translation>
    </message>
    <message>
        <source>This was the third wrong PIN. The backup of this wallet&apos;s recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.

Delete the wallet anyway?</source>
        <translation>这是第三次输入错误的 PIN 码。此钱包助记词的备份从未确认：如果现在删除它而助记词没有抄写下来，资金将永久丢失。

仍要删除钱包吗？</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>KEEP WALLET</source>
        <translation>保留钱包</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>No keyring found. Please protect the wallet with a PIN.</source>
        <translation>未找到密钥环。请使用 PIN 码保护钱包。</translation>
    </message>
    <message>
        <source>Copy the recovery phrase?</source>
        <translation>复制助记词？</translation>
    </message>
    <message>
        <source>Anyone who can read your clipboard can take your funds with these words. The phrase is copied to the system clipboard and cleared from it again after one minute.</source>
        <translation>任何能读取您剪贴板的人都可以凭这些单词拿走您的资金。助记词会复制到系统剪贴板，并在一分钟后从中清除。</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN 码已成功停用</translation>
    </message>
    <message>
        <source>The log could not be saved. Choose another folder or name and try again.</source>
        <translation>无法保存日志。请选择其他文件夹或名称后重试。</translation>
    </message>
    <message>
        <source>The log was saved to %1.</source>
        <translation>日志已保存到 %1。</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PhoneSettings</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>您的 12 个单词的助记词是钱包的备份。请抄写下来并存放在安全的地方，最好离线保存。</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>您的 24 个单词的助记词是钱包的备份。请抄写下来并存放在安全的地方，最好离线保存。</translation>
    </message>
    <message>
        <source>Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>您的 %1 个单词的助记词是钱包的备份。请抄写下来并存放在安全的地方，最好离线保存。</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>网络更改将在重启后生效</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter the server host</source>
        <translation>请输入服务器主机</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>端口必须介于 1 到 65535 之间</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinSetup</name>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN 码不匹配</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>设置新 PIN 码出错：助记词错误</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>设置新 PIN 码出错</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>这比平时花费的时间更长。请关闭并重新打开应用后再试。</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>生物识别验证失败</translation>
    </message>
</context>
<context>
    <name>app::providers::settings::PinUnlock</name>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>PIN 码错误。还剩两次机会。</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>PIN 码错误。只剩最后一次机会。
如果最后一次也失败，钱包将被删除，只能使用助记词恢复。</translation>
    </message>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN 码太短</translation>
    </message>
    <message>
        <source>No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.</source>
        <translation>此钱包未保存 PIN 码数据。请删除钱包，并用其助记词恢复。</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.</source>
        <translation>PIN 码错误。由于该钱包的备份从未确认，钱包已保留。下一次输错 PIN 码将删除它。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>未知错误 %1</translation>
    </message>
    <message>
        <source>Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase.</source>
        <translation>PIN 码错误。钱包在三次错误尝试后已被删除，只能使用助记词恢复。</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
</context>
<context>
    <name>app::providers::swap::PegState</name>
    <message>
        <source>Please enter correct amount</source>
        <translation>请输入正确的金额</translation>
    </message>
    <message>
        <source>Please enter a correct %1 address</source>
        <comment>PLEASE_ENTER_CORRECT_ADDRESS</comment>
        <translation>请输入正确的 %1 地址</translation>
    </message>
    <message>
        <source>The server did not answer. Please try again.</source>
        <translation>服务器未响应，请重试。</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>地址错误</translation>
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
        <translation>兑换</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet::BrevistoWallet</name>
    <message>
        <source>Disable PIN protection</source>
        <translation>停用 PIN 码保护</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>无效地址</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::PhoneWallet</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>无法解锁您的钱包，请重试。</translation>
    </message>
</context>
<context>
    <name>app::providers::wallet_state::WalletState</name>
    <message>
        <source>Incorrect amount</source>
        <translation>金额不正确</translation>
    </message>
    <message>
        <source>This link asks for %1, which this wallet cannot send</source>
        <translation>此链接请求 %1，但此钱包无法发送该资产</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>无效地址</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP 地址已复制</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid 地址已复制</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>The trading server cannot be reached.</source>
        <translation>无法连接交易服务器。</translation>
    </message>
    <message>
        <source>Not connected to the Electrum server %1: %2</source>
        <translation>未连接到 Electrum 服务器 %1：%2</translation>
    </message>
    <message>
        <source>The Electrum server %1 sent data the wallet refuses: %2</source>
        <translation>Electrum 服务器 %1 发送了钱包拒绝的数据：%2</translation>
    </message>
    <message>
        <source>Invalid Electrum URL: %1: %2</source>
        <translation>无效的 Electrum URL：%1：%2</translation>
    </message>
</context>
</TS>

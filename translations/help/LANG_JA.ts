<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>The licence agreement could not be found:
%1</source>
        <translation>使用許諾契約書が見つかりません:
%1</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>%1 is not installed in the program folder.</source>
        <translation>%1 はプログラム フォルダーにインストールされていません。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>利用可能なアップデートはありません。</translation>
    </message>
    <message>
        <source>The update check could not be completed.</source>
        <translation>アップデートの確認を完了できませんでした。</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 秒 </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB コピー済み) </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>ダウンロードが不完全なため、アップデートに失敗しました。</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified.</source>
        <translation>ダウンロードしたアップデートを検証できませんでした。</translation>
    </message>
    <message>
        <source>No download link is set for the update.</source>
        <translation>アップデートのダウンロード リンクが設定されていません。</translation>
    </message>
    <message>
        <source>The update installer could not be started.</source>
        <translation>アップデートのインストーラーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Update failed </source>
        <translation>アップデートに失敗しました </translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation>新しいマイナー アップデート </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> が利用可能です。続行するには [更新] をクリックしてください。</translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>新しいメジャー リリース </translation>
    </message>
</context>
</TS>

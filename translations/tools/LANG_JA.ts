<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QGridView</name>
    <message>
        <source>Start Sector of current block: </source>
        <translation>現在のブロックの開始セクター: </translation>
    </message>
    <message>
        <source>End Sector of current block: </source>
        <translation>現在のブロックの終了セクター: </translation>
    </message>
    <message>
        <source>Current Block Size : </source>
        <translation>現在のブロック サイズ : </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>ThreadDriveClone</name>
    <message>
        <source>Clone Disk</source>
        <translation>ディスクのクローン</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>クローンに失敗しました</translation>
    </message>
    <message>
        <source>Select different source disk.</source>
        <translation>別のコピー元ディスクを選択してください。</translation>
    </message>
    <message>
        <source>Select different destination disk.</source>
        <translation>別のコピー先ディスクを選択してください。</translation>
    </message>
    <message>
        <source>The source disk is no longer available.</source>
        <translation>コピー元ディスクが見つかりません。</translation>
    </message>
    <message>
        <source>The destination disk is no longer available.</source>
        <translation>コピー先ディスクが見つかりません。</translation>
    </message>
    <message>
        <source>Source and destination disks are same.</source>
        <translation>コピー元とコピー先が同じディスクです。</translation>
    </message>
    <message>
        <source>The size of the source disk could not be read.</source>
        <translation>コピー元ディスクのサイズを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The size of the destination disk could not be read.</source>
        <translation>コピー先ディスクのサイズを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Destination disk size is smaller than source disk.</source>
        <translation>コピー先ディスクがコピー元ディスクより小さいです。</translation>
    </message>
    <message>
        <source>The destination disk holds the system volume.</source>
        <translation>コピー先ディスクにはシステム ボリュームがあります。</translation>
    </message>
    <message>
        <source>A volume of the destination disk is in use.</source>
        <translation>コピー先ディスクのボリュームが使用中です。</translation>
    </message>
    <message>
        <source>The destination disk has changed since it was selected.</source>
        <translation>コピー先ディスクが選択後に変更されました。</translation>
    </message>
    <message>
        <source>Not enough memory to clone the disk.</source>
        <translation>ディスクのクローンに必要なメモリが不足しています。</translation>
    </message>
    <message>
        <source>Close other programs and try again.</source>
        <translation>ほかのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unable to read source disk.</source>
        <translation>コピー元ディスクを読み取れません。</translation>
    </message>
    <message>
        <source>Unable to write on destination disk.</source>
        <translation>コピー先ディスクに書き込めません。</translation>
    </message>
    <message>
        <source>Select other destination disk.</source>
        <translation>ほかのコピー先ディスクを選択してください。</translation>
    </message>
    <message>
        <source>Disk cloning finished: %1 unreadable sectors were written as zeros.</source>
        <translation>ディスクのクローンが終了しました: 読み取れない %1 個のセクターはゼロとして書き込まれました。</translation>
    </message>
</context>
</TS>

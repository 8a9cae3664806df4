<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CloneDisk</name>
    <message>
        <source>Disk Details</source>
        <translation>ディスクの詳細</translation>
    </message>
    <message>
        <source>Source Disk</source>
        <translation>コピー元</translation>
    </message>
    <message>
        <source>Target Disk</source>
        <translation>コピー先</translation>
    </message>
    <message>
        <source>Remaining Time</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>モデル番号 : </translation>
    </message>
    <message>
        <source>Firmware Revision : </source>
        <translation>ファームウェア : </translation>
    </message>
    <message>
        <source>Capacity           : </source>
        <translation>容量           : </translation>
    </message>
    <message>
        <source>Total Sector	   : </source>
        <translation>総セクター数	   : </translation>
    </message>
    <message>
        <source>Capacity           :  </source>
        <translation>容量           :  </translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>コピー先を選択</translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>シリアル: </translation>
    </message>
    <message>
        <source>Model Number	: </source>
        <translation>モデル番号	: </translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Capacity	: </source>
        <translation>容量	: </translation>
    </message>
    <message>
        <source>Disk Drive </source>
        <translation>ディスク ドライブ </translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Cloning Failed</source>
        <translation>クローンに失敗しました</translation>
    </message>
    <message>
        <source>Abort Clone</source>
        <translation>クローン作成の中止</translation>
    </message>
    <message>
        <source>Cloning Aborted.</source>
        <translation>クローン作成を中止しました。</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>ディスクのクローン</translation>
    </message>
    <message>
        <source>Cloning aborted.</source>
        <translation>クローン作成を中止しました。</translation>
    </message>
    <message>
        <source>Cloning process aborted by the user.</source>
        <translation>クローン作成はユーザーによって中止されました。</translation>
    </message>
    <message>
        <source>Disk Cloning complete.</source>
        <translation>ディスクのクローン作成が完了しました。</translation>
    </message>
    <message>
        <source>Disk cloning process completed successfully.</source>
        <translation>ディスクのクローン作成は正常に完了しました。</translation>
    </message>
</context>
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
    <name>ScanDisk</name>
    <message>
        <source>Scan Disk</source>
        <translation>ディスクのスキャン</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>総セクター数</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>ブロック長</translation>
    </message>
    <message>
        <source>  Processed</source>
        <translation>  処理済み</translation>
    </message>
    <message>
        <source>  Bad Sectors</source>
        <translation>  不良箇所</translation>
    </message>
    <message>
        <source>  Processing</source>
        <translation>  処理中</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>短時間セルフテスト</translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>拡張セルフテスト</translation>
    </message>
    <message>
        <source>Perform a surface scan on the selected disk to identify if the disk has bad sectors.</source>
        <translation>選択したディスクの表面をスキャンし、不良セクターがあるかどうかを調べます。</translation>
    </message>
    <message>
        <source>Run this test to check the electrical and mechanical performance of a device along with the read/write operations on a portion of the disk. This test may take few minutes to complete.</source>
        <translation>デバイスの電気的・機械的な性能と、ディスクの一部での読み書きを確認します。完了まで数分かかることがあります。</translation>
    </message>
    <message>
        <source>This test is same as a short self-test with a complete disk surface examination. This test may take up to few hours to complete.</source>
        <translation>短時間セルフテストに加えて、ディスクの表面全体を検査します。完了まで数時間かかることがあります。</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>モデル番号:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>Test Name:</source>
        <translation>テスト名:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>経過:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>残り:</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Disk Scan</source>
        <translation>ディスク スキャン</translation>
    </message>
    <message>
        <source>Disk scan aborted.</source>
        <translation>ディスク スキャンを中止しました。</translation>
    </message>
    <message>
        <source>Disk scan aborted by user.</source>
        <translation>ユーザーがスキャンを中止しました。</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>Scan Completed.</source>
        <translation>スキャンが完了しました。</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>スキャン失敗</translation>
    </message>
    <message>
        <source>Scan Failed.</source>
        <translation>スキャンに失敗しました。</translation>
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
        <translation>読み取れない %1 個のセクターはゼロで書き込まれました。</translation>
    </message>
</context>
</TS>

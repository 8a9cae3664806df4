<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>ディスク ドライブ </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   ディスク状態</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>ハードディスクの健康状態を表示します</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART状態</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>ハードディスクの詳細なSMART状態</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   パーティション</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>ハードディスクのパーティションの説明を表示します</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   スキャン</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>ハードディスクの不良セクターをスキャンします</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   クローン</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>差し迫ったディスクの問題に備えてハードディスクをクローンします</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポート保存</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>グラフ保存</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix のヘルプを表示します</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  シリアル番号 </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART状態</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>コピー先を選択</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>ソース ディスク:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>コピー先ディスク:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>拡張セルフテスト</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>短時間セルフテスト</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>セルフテストを開始できませんでした。</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>ユーザーがテストを中止しました</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>実行中、問題は見つかっていません</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>正常に完了しました</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>読み取り要素でテストに失敗しました</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>ホストがテストを中止しました</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>テストに失敗しました</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>スキャンの停止</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>セルフテストを現在の段階から再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>セルフテストを中止しますか?</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>ユーザーが中止</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>読み取り要素で失敗</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>ディスクのクローン</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>クローン処理を実行中です。</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>終了するにはクローン処理を停止してください。</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>ディスクのスキャン</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>ディスクのスキャンを実行中です。</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>終了するにはスキャンを停止してください。</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>クローン実行中です。</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>スキャン実行中です。</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>クローンの停止</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>現在の段階からクローンを再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>クローンを中止しますか?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>現在の段階からスキャンを再開することはできません。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>スキャンを中止しますか?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA ディスク</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>お待ちください。SMART 情報を取得しています...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>お待ちください。アプリケーションを更新しています...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>トレイ モニターをログオン時に起動するように設定できませんでした。</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>トレイ モニターがログオン時に起動しないように設定できませんでした。</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>レポート「%1」を保存できませんでした。フォルダーに書き込みができ、空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>画像「%1」を保存できませんでした。フォルダーに書き込みができ、空き容量があることを確認してください。</translation>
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
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>セクターサイズ:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>現地時刻:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>最大データ転送サイズ:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMARTステータス:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>現在の温度:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>パフォーマンス:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>健康状態:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>回転数:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATAバージョン:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATAバージョン:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>属性名</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最低値</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>生の値</translation>
    </message>
    <message>
        <source>Short Self-test:</source>
        <translation>短時間セルフテスト:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>推定所要時間:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>拡張セルフテスト:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>最後に実行したセルフテスト:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>最後のセルフテストの結果:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>このレポートの情報は Varnel Kestrix の診断処理によって作成されました。</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix は Varnel Morrow の製品です。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T. レポート</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>セルフテストの詳細:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>ディスク情報:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T. の詳細:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T. の詳細</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>不良</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>QWaitClass</name>
    <message>
        <source>Initializing Varnel Kestrix...</source>
        <translation>Varnel Kestrix を初期化しています...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新プログラムの確認</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>Varnel Kestrix のヘルプを表示します</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>最大ログ サイズ (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>温度の表示単位</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>警告温度</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>シャットダウン温度</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>通知領域に状態を表示</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>温度アラームを有効にする</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>ログ ファイルの保存</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix は既に実行中です。アプリケーションを複数起動することはできません。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>グラフ : </translation>
    </message>
</context>
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>ディスクのパーティション</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>パーティションの詳細</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>パーティション</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>パーティションが見つかりません</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Not Healthy</source>
        <translation>異常</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> 空き / 全体 </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> 使用可能</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% 空き</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA ディスク</translation>
    </message>
    <message>
        <source>(BitLocker)</source>
        <translation>(BitLocker)</translation>
    </message>
</context>
<context>
    <name>DiskStatus</name>
    <message>
        <source>Disk Details</source>
        <translation>ディスクの詳細</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>ディスク番号</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>モデル番号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>総セクター数</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>ディスクの寿命</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>通電時間</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>起動/停止回数</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康状態</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>最低 1000</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>ディスク </translation>
    </message>
</context>
<context>
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>未処理読み取りエラー率</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>スピンアップ時間</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>起動/停止回数</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>代替処理済みセクター数</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>シークエラー率</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>電源投入時間</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>スピンアップ再試行回数</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>キャリブレーション再試行回数</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>電源投入回数</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>電源断時リトラクト回数</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>ロード/アンロード回数</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>代替処理発生回数</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>保留中のセクター数</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>オフライン訂正不能</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>UDMA CRC エラー数</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>マルチゾーンエラー率</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>使用可能な予備領域</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>SSD プログラム失敗回数</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>SSD 消去失敗回数</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD ウェアレベリング回数</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>予期しない電源断の回数</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>スループット性能</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>読み取りチャネルマージン</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>シーク時間性能</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>ソフトリードエラー率</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>実行時不良ブロック</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>エンドツーエンドエラー </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>報告された訂正不能エラー</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>コマンドタイムアウト</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>高浮上書き込み</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>エアフロー温度 (°C)</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G センサーエラー率</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>ハードウェア ECC 回復</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>書き込みエラー率</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>ヘッド浮上時間</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>総書き込み LBA</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>総読み取り LBA</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>落下センサー</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>重大な警告</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>使用可能な予備</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>使用可能な予備のしきい値</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>読み取りデータ単位</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>書き込みデータ単位</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>ホスト読み取りコマンド数</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>ホスト書き込みコマンド数</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>コントローラー使用時間</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>電源サイクル数</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>安全でないシャットダウン</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>メディアとデータの整合性エラー</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>エラー情報ログ件数</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>属性名</translation>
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
        <source>Updated</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>総合状態</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>AttName</source>
        <translation>属性名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>異常</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェイスの種類</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART 状態 : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>非対応</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AttributeGraph</name>
    <message>
        <source>Graph : </source>
        <translation>图表 : </translation>
    </message>
</context>
<context>
    <name>DiskPartition</name>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>Disk Partition</source>
        <translation>磁盘分区</translation>
    </message>
    <message>
        <source>Partition Details</source>
        <translation>分区详细信息</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空间</translation>
    </message>
    <message>
        <source>No Partition Found</source>
        <translation>未找到分区</translation>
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
        <translation>异常</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> 可用，共 </translation>
    </message>
    <message>
        <source> Available</source>
        <translation> 可用</translation>
    </message>
    <message>
        <source>% Free</source>
        <translation>% 可用</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA 磁盘</translation>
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
        <translation>磁盘详细信息</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>磁盘编号</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>扇区总数</translation>
    </message>
    <message>
        <source>Hard Disk Life</source>
        <translation>硬盘寿命</translation>
    </message>
    <message>
        <source>Power-on Time</source>
        <translation>通电时间</translation>
    </message>
    <message>
        <source>Start/Stop Count</source>
        <translation>启动/停止次数</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康度</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>More than 1000</source>
        <translation>超过 1000</translation>
    </message>
</context>
<context>
    <name>DonutChartView</name>
    <message>
        <source>Disk </source>
        <translation>磁盘 </translation>
    </message>
</context>
<context>
    <name>SmartAttributes</name>
    <message>
        <source>Raw Read Error Rate</source>
        <translation>原始读取错误率</translation>
    </message>
    <message>
        <source>Spin Up Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Start Stop Count</source>
        <translation>启动/停止计数</translation>
    </message>
    <message>
        <source>Reallocated Sector Count</source>
        <translation>重新分配扇区计数</translation>
    </message>
    <message>
        <source>Seek Error Rate</source>
        <translation>寻道错误率</translation>
    </message>
    <message>
        <source>Power On Hours</source>
        <translation>通电时间</translation>
    </message>
    <message>
        <source>Spin Retry Count</source>
        <translation>启动重试计数</translation>
    </message>
    <message>
        <source>Calibration Retry Count</source>
        <translation>校准重试计数</translation>
    </message>
    <message>
        <source>Power Cycle Count</source>
        <translation>通电次数</translation>
    </message>
    <message>
        <source>Power-Off Retract Count</source>
        <translation>断电磁头缩回计数</translation>
    </message>
    <message>
        <source>Load Cycle Count</source>
        <translation>加载周期计数</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Reallocated Event Count</source>
        <translation>重新分配事件计数</translation>
    </message>
    <message>
        <source>Current Pending Sector Count</source>
        <translation>当前待映射扇区计数</translation>
    </message>
    <message>
        <source>Offline Uncorrectable</source>
        <translation>脱机无法校正</translation>
    </message>
    <message>
        <source>UDMA CRC Error Count</source>
        <translation>UDMA CRC 错误计数</translation>
    </message>
    <message>
        <source>Multi Zone Error Rate</source>
        <translation>多区域错误率</translation>
    </message>
    <message>
        <source>Available Reserved Space</source>
        <translation>可用保留空间</translation>
    </message>
    <message>
        <source>SSD Program Fail Count</source>
        <translation>SSD 编程失败计数</translation>
    </message>
    <message>
        <source>SSD Erase Fail Count</source>
        <translation>SSD 擦除失败计数</translation>
    </message>
    <message>
        <source>SSD Wear Leveling Count</source>
        <translation>SSD 磨损均衡计数</translation>
    </message>
    <message>
        <source>Unexpected power loss count</source>
        <translation>意外断电次数</translation>
    </message>
    <message>
        <source>Throughput Performance</source>
        <translation>吞吐性能</translation>
    </message>
    <message>
        <source>Read Channel Margin</source>
        <translation>读取通道裕度</translation>
    </message>
    <message>
        <source>Seek Time Performance</source>
        <translation>寻道时间性能</translation>
    </message>
    <message>
        <source>Soft Read Error Rate</source>
        <translation>软读取错误率</translation>
    </message>
    <message>
        <source>Runtime Bad Block</source>
        <translation>运行时坏块</translation>
    </message>
    <message>
        <source>End-to-End Error </source>
        <translation>端到端错误 </translation>
    </message>
    <message>
        <source>Reported Uncorrect</source>
        <translation>报告的无法校正错误</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>命令超时</translation>
    </message>
    <message>
        <source>High Fly Writes</source>
        <translation>高飞写入</translation>
    </message>
    <message>
        <source>Airflow Temperature Cel</source>
        <translation>气流温度 (°C)</translation>
    </message>
    <message>
        <source>G-Sense Error Rate</source>
        <translation>G 传感器错误率</translation>
    </message>
    <message>
        <source>Hardware ECC Recovered</source>
        <translation>硬件 ECC 恢复</translation>
    </message>
    <message>
        <source>Write Error Rate</source>
        <translation>写入错误率</translation>
    </message>
    <message>
        <source>Head Flying Hours</source>
        <translation>磁头飞行时间</translation>
    </message>
    <message>
        <source>Total LBAs Written</source>
        <translation>写入 LBA 总数</translation>
    </message>
    <message>
        <source>Total LBAs Read</source>
        <translation>读取 LBA 总数</translation>
    </message>
    <message>
        <source>Free Fall Sensor</source>
        <translation>自由落体传感器</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>严重警告</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>可用备用空间</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>可用备用空间阈值</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>已用百分比</translation>
    </message>
    <message>
        <source>Data Units Read</source>
        <translation>读取数据单元</translation>
    </message>
    <message>
        <source>Data Units Written</source>
        <translation>写入数据单元</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>主机读取命令数</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>主机写入命令数</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>控制器繁忙时间</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>电源循环次数</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>不安全关机次数</translation>
    </message>
    <message>
        <source>Media and Data Integrity Errors</source>
        <translation>介质与数据完整性错误</translation>
    </message>
    <message>
        <source>Error Information Log Entries</source>
        <translation>错误信息日志条目数</translation>
    </message>
    <message>
        <source>     ID</source>
        <translation>     ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>属性名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>更佳</translation>
    </message>
    <message>
        <source>Overall Status</source>
        <translation>总体状态</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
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
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>SmartStatus</name>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SMART Status : </source>
        <translation>SMART 状态 : </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
    </message>
</context>
<context>
    <name>SmartVerdict</name>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
</context>
</TS>

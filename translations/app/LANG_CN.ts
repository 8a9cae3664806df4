<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Disk Drive </source>
        <translation>磁盘驱动器 </translation>
    </message>
    <message>
        <source>   Disk Status</source>
        <translation>   磁盘状态</translation>
    </message>
    <message>
        <source>View the health status of your hard disk</source>
        <translation>查看硬盘的健康状态</translation>
    </message>
    <message>
        <source>   SMART Status</source>
        <translation>   SMART 状态</translation>
    </message>
    <message>
        <source>Detailed SMART status of the hard disk</source>
        <translation>硬盘的详细 SMART 状态</translation>
    </message>
    <message>
        <source>   Disk Partition</source>
        <translation>   磁盘分区</translation>
    </message>
    <message>
        <source>View description of partitions in your hard disk</source>
        <translation>查看硬盘中分区的说明</translation>
    </message>
    <message>
        <source>   Scan Disk</source>
        <translation>   扫描磁盘</translation>
    </message>
    <message>
        <source>Scan your hard disk for bad sectors</source>
        <translation>扫描硬盘中的坏扇区</translation>
    </message>
    <message>
        <source>   Clone Disk</source>
        <translation>   克隆磁盘</translation>
    </message>
    <message>
        <source>Clone hard disk to avoid impending disk issues</source>
        <translation>克隆硬盘以避免即将发生的磁盘问题</translation>
    </message>
    <message>
        <source>Varnel Kestrix</source>
        <translation>Varnel Kestrix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>查看 Varnel Kestrix 帮助文档</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>  Serial Number </source>
        <translation>  序列号 </translation>
    </message>
    <message>
        <source>SMART Status</source>
        <translation>SMART 状态</translation>
    </message>
    <message>
        <source>Select Destination</source>
        <translation>选择目标</translation>
    </message>
    <message>
        <source>Source disk:     </source>
        <translation>源磁盘:     </translation>
    </message>
    <message>
        <source>Destination disk:    </source>
        <translation>目标磁盘:    </translation>
    </message>
    <message>
        <source>Extended Self-test</source>
        <translation>扩展自检</translation>
    </message>
    <message>
        <source>Short Self-test</source>
        <translation>简短自检</translation>
    </message>
    <message>
        <source>Self-test could not be started.</source>
        <translation>无法启动自检。</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Test Aborted by User</source>
        <translation>测试已被用户中止</translation>
    </message>
    <message>
        <source>Running, no problems found</source>
        <translation>正在运行，未发现问题</translation>
    </message>
    <message>
        <source>Successfully Completed</source>
        <translation>已成功完成</translation>
    </message>
    <message>
        <source>Test failed by Read Element</source>
        <translation>测试在读取部分失败</translation>
    </message>
    <message>
        <source>Test Aborted by Host</source>
        <translation>测试已被主机中止</translation>
    </message>
    <message>
        <source>Test Failed</source>
        <translation>测试失败</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>Self-test can not be resumed from the current stage.</source>
        <translation>自检无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the Self-test?</source>
        <translation>是否中止自检？</translation>
    </message>
    <message>
        <source>Aborted by User</source>
        <translation>被用户中止</translation>
    </message>
    <message>
        <source>Failed by Read Element</source>
        <translation>读取部分失败</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Clone Disk</source>
        <translation>克隆磁盘</translation>
    </message>
    <message>
        <source>Cloning process running.</source>
        <translation>正在进行克隆。</translation>
    </message>
    <message>
        <source>Please halt the clone process to exit.</source>
        <translation>请先停止克隆再退出。</translation>
    </message>
    <message>
        <source>Scan Disk</source>
        <translation>扫描磁盘</translation>
    </message>
    <message>
        <source>Disk scan running.</source>
        <translation>正在扫描磁盘。</translation>
    </message>
    <message>
        <source>Please halt the scan process to exit.</source>
        <translation>请先停止扫描再退出。</translation>
    </message>
    <message>
        <source>Clone Running.</source>
        <translation>克隆进行中。</translation>
    </message>
    <message>
        <source>Scaning Running.</source>
        <translation>扫描进行中。</translation>
    </message>
    <message>
        <source>Stop Clone</source>
        <translation>停止克隆</translation>
    </message>
    <message>
        <source>Cloning can not be resumed from the current stage.</source>
        <translation>克隆无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the cloning?</source>
        <translation>是否中止克隆?</translation>
    </message>
    <message>
        <source>Scan can not be resumed from the current stage.</source>
        <translation>扫描无法从当前阶段继续。</translation>
    </message>
    <message>
        <source>Do you wish to abort the scan?</source>
        <translation>是否中止扫描?</translation>
    </message>
    <message>
        <source>ATA Disk</source>
        <translation>ATA 磁盘</translation>
    </message>
    <message>
        <source>Please wait. Getting SMART information...</source>
        <translation>请稍候。正在获取 SMART 信息...</translation>
    </message>
    <message>
        <source>Please wait. Application Refreshing...</source>
        <translation>请稍候。正在刷新应用程序...</translation>
    </message>
    <message>
        <source>The tray monitor could not be set to start at logon.</source>
        <translation>无法将托盘监视器设置为登录时启动。</translation>
    </message>
    <message>
        <source>The tray monitor could not be kept from starting at logon.</source>
        <translation>无法阻止托盘监视器在登录时启动。</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>无法保存报告“%1”。请检查该文件夹是否可写入且有可用空间。</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; could not be saved. Check that the folder can be written to and has free space.</source>
        <translation>无法保存图像“%1”。请检查该文件夹是否可写入且有可用空间。</translation>
    </message>
    <message>
        <source>Model Number:</source>
        <translation>型号:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>Sector Size:</source>
        <translation>扇区大小:</translation>
    </message>
    <message>
        <source>Local  Time:</source>
        <translation>本地时间:</translation>
    </message>
    <message>
        <source>Maximum Data Transfer Size:</source>
        <translation>最大数据传输大小:</translation>
    </message>
    <message>
        <source>SMART Status:</source>
        <translation>SMART 状态:</translation>
    </message>
    <message>
        <source>Current Temperature:</source>
        <translation>当前温度:</translation>
    </message>
    <message>
        <source>Performance:</source>
        <translation>性能:</translation>
    </message>
    <message>
        <source>Health:</source>
        <translation>健康度:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>制造商:</translation>
    </message>
    <message>
        <source>Rotation Rate:</source>
        <translation>转速:</translation>
    </message>
    <message>
        <source>ATA Version:</source>
        <translation>ATA 版本:</translation>
    </message>
    <message>
        <source>SATA Version:</source>
        <translation>SATA 版本:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>属性名称</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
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
        <source>Short Self-test:</source>
        <translation>简短自检:</translation>
    </message>
    <message>
        <source>Estimated Completion Time:</source>
        <translation>预计完成时间:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Extended Self-test:</source>
        <translation>扩展自检:</translation>
    </message>
    <message>
        <source>Last Run Self-test:</source>
        <translation>上次运行的自检:</translation>
    </message>
    <message>
        <source>Last Self-Test Result:</source>
        <translation>上次自检结果:</translation>
    </message>
    <message>
        <source>The information contained in this report has been generated by the Varnel Kestrix profiling process.</source>
        <translation>本报告中的信息由 Varnel Kestrix 检测程序生成。</translation>
    </message>
    <message>
        <source>Varnel Kestrix is a product of Varnel Morrow.</source>
        <translation>Varnel Kestrix 是 Varnel Morrow 的产品。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Report</source>
        <translation>S.M.A.R.T. 报告</translation>
    </message>
    <message>
        <source>Self Test Details:</source>
        <translation>自检详情:</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Disk Information:</source>
        <translation>磁盘信息:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details:</source>
        <translation>S.M.A.R.T. 详情:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Details</source>
        <translation>S.M.A.R.T. 详情</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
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
        <translation>正在初始化 Varnel Kestrix...</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>View Varnel Kestrix help document</source>
        <translation>查看 Varnel Kestrix 帮助文档</translation>
    </message>
    <message>
        <source>  Settings</source>
        <translation>  设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Max log size (KB)</source>
        <translation>最大日志大小 (KB)</translation>
    </message>
    <message>
        <source>Show Temperature in</source>
        <translation>温度显示单位</translation>
    </message>
    <message>
        <source>Warning Temperature</source>
        <translation>警告温度</translation>
    </message>
    <message>
        <source>Shutdown Temperature</source>
        <translation>关机温度</translation>
    </message>
    <message>
        <source>Show status in tray</source>
        <translation>在托盘中显示状态</translation>
    </message>
    <message>
        <source>Enable Temperature Alarm</source>
        <translation>启用温度警报</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>保存日志文件</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnel Kestrix already running. Cannot start more than one instance of the application.</source>
        <translation>Varnel Kestrix 已在运行。无法启动该应用程序的多个实例。</translation>
    </message>
</context>
</TS>

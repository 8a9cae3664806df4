// The main window's half of the Settings page: loading it from the settings key when it is shown,
// saving it with the tray switch applied, and the thresholds of a first launch.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Thresholds.h"
#include "app/TrayMonitorControl.h"
#include "disk/Health.h"
#include "platform/SettingsFile.h"
#include "tools/ScanState.h"
#include "ui/LocalizedLayout.h"
#include "ui/MyButton.h"
#include "views/DiskDetails.h"
#include "views/DiskStatus.h"
#include "views/ViewState.h"

namespace {

// The three unit values in the order they are written for each unit.
const char* const kUnitValuesCelsius[] = {"TempValue", "WarningtemValue", "ShutDowntemValue"};
const char* const kUnitValuesFahrenheit[] = {"WarningtemValue", "ShutDowntemValue", "TempValue"};

}  // namespace

void MainWindow::ApplyFirstLaunchDefaults() {
    gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
    platform::SettingsKey key(gApp.SettingsKeyPathCopy);
    if (key.ReadBoolean(QStringLiteral("FirstTimeLaunch"))) return;
    const ThresholdPair defaults =
        ThresholdDefaults(UnitIndexOf(key.ReadText(QStringLiteral("TempValue"))), BootDiskIsHdd);
    key.setValue(QStringLiteral("WarningValue"), defaults.warning);
    key.setValue(QStringLiteral("ShutDownValue"), defaults.shutDown);
}

void MainWindow::OnShowSettings() {
    if (OperationRunning || SelfTestRunning || SelfTestPanelShown) return;
    Settings* page = m_pSettings;
    gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
    const platform::SettingsKey key(gApp.SettingsKeyPathCopy);

    // Back to °C first: the switch to a stored °F then converts from the Celsius defaults.
    page->degreeComboBox->setCurrentIndex(UnitCelsius);
    page->TrayChkBox->setChecked(TraySwitchOn());
    page->degreeComboBox->setCurrentIndex(UnitIndexOf(key.ReadText(QStringLiteral("TempValue"))));
    page->WarningTemp->setChecked(key.ReadBoolean(QStringLiteral("ShowWarning")));
    for (QWidget* control : std::initializer_list<QWidget*>{page->WarningTemp, page->WarningSpinBox, page->ShutDownSpinBox,
                                                            page->degreeComboBox, page->TrayChkBox})
        control->setEnabled(true);
    // A stored value outside a box's range is held at its ends.
    page->WarningSpinBox->setValue(key.ReadInteger(QStringLiteral("WarningValue")));
    page->ShutDownSpinBox->setValue(key.ReadInteger(QStringLiteral("ShutDownValue")));

    CenterOnRect(page, geometry());
    page->show();
}

void MainWindow::OnSetSmartSettings() {
    Settings* page = m_pSettings;
    platform::SettingsKey key(gApp.SettingsKeyPath);

    const int unit = page->degreeComboBox->currentIndex();
    const QString unitText = UnitTextOf(unit);
    if (!unitText.isEmpty()) {
        for (const char* name : unit == UnitCelsius ? kUnitValuesCelsius : kUnitValuesFahrenheit)
            key.setValue(QLatin1String(name), unitText);
    }

    const bool alarm = page->WarningTemp->isChecked();
    key.setValue(QStringLiteral("ShowWarning"), alarm);
    key.setValue(QStringLiteral("DontShow"), !alarm);
    page->WarningSpinBox->setEnabled(alarm);
    page->ShutDownSpinBox->setEnabled(alarm);

    key.setValue(QStringLiteral("WarningValue"), page->WarningSpinBox->value());
    key.setValue(QStringLiteral("ShutDownValue"), page->ShutDownSpinBox->value());
    key.setValue(QStringLiteral("LogSavePath"), page->PathlineEdit->text());

    TemperatureText = TemperatureValueText(GetCurrentTemperature(), unitText);
    m_pDiskStatus->m_pTemperatureValue->setText(TemperatureText);

    // The save goes on whatever the logon entry does; its failure is told once, at the end.
    QString failure;
    if (page->TrayChkBox->isChecked()) {
        if (!CreateSchedulerTask()) failure = tr("The tray monitor could not be set to start at logon.");
        StartTrayMonitorIfNeeded();
        key.setValue(QStringLiteral("ShowTrayIcon"), true);
    } else {
        key.setValue(QStringLiteral("ShowTrayIcon"), false);
        if (!DeleteSchedulerTask()) failure = tr("The tray monitor could not be kept from starting at logon.");
        StopTrayMonitor(StopLine::SettingsSave);
    }

    page->hide();
    // The last report went with its parse, and a missing one clears the lists: the SMART Status
    // page reads its disk again, and the read's end (OnInitializeSmart) redraws it in the new unit.
    // The read's start resets the Disk Status temperature, which keeps the text just saved.
    if (m_pSmartStatusButton->isDown()) {
        OnActivatedDriveCombo(DriveCombobox->currentIndex());
        m_pDiskStatus->m_pTemperatureValue->setText(TemperatureText);
    }
    if (!failure.isEmpty()) gApp.ShowSmallMessage(failure, 0);
}

#pragma once

#include <QStringList>
#include <functional>

// The serial ports a Modbus connection can use, as full device paths (/dev/ttyUSB0, /dev/ttyS0), in natural
// order. Bluetooth rfcomm devices are left out: they are no Modbus lines and opening them may block.
// This is the one port list of the program: the serial dialog, the scan and the port watcher all ask here.
QStringList SerialPortNames();

// The same filter and order over a list of device paths, for a source other than the system's.
QStringList FilterSerialPortNames(const QStringList& devicePaths);

// Replaces the system's port enumeration (device paths); an empty function restores it. For tests.
void SetSerialPortSource(std::function<QStringList()> source);

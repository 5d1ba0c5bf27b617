// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mmcontrol.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace {

// Whether the file is a RIFF WAVE file that holds the whole of its sample data. Qt's sample
// loader waits for the rest of a file cut short (or empty) for ever, and while it waits,
// releasing any other sound blocks the program: such a file must never reach it.
bool holdsWholeWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    const qint64 size = file.size();
    for (qint64 at = 12; at + 8 <= size;) {
        if (!file.seek(at))
            return false;
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const qint64 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("data"))
            return at + 8 + length <= size;
        at += 8 + length + (length & 1);
    }
    return false;
}

} // namespace

MMControl::MMControl(QWidget *parent) : QWidget(parent)
{
    hide();
}

MMControl::~MMControl() = default;

void MMControl::setCommand(const QString &command)
{
    m_command = command;
    if (command == QLatin1String("open")) {
        // A new "open" replaces the device; a sound still playing on the old one stops.
        delete m_device;
        m_device = new QSoundEffect(this);
        // A file that is missing or cut short leaves the device without a sound: it plays nothing.
        const QString path = QDir::current().absoluteFilePath(m_fileName);
        if (holdsWholeWave(path))
            m_device->setSource(QUrl::fromLocalFile(path));
    } else if (command == QLatin1String("play")) {
        if (m_device)
            m_device->play();
    }
}

void PlayCue(MMControl &control, const QString &fileName)
{
    control.setFileName(fileName);
    control.setCommand(QStringLiteral("open"));
    control.setCommand(QStringLiteral("play"));
}

#include "mmcontrol.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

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
        m_device->setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(m_fileName)));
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

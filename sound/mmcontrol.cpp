// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mmcontrol.h"

#include "regularfile.h"

#include <QDir>

MMControl::MMControl(QWidget *parent) : QWidget(parent)
{
    hide();
}

MMControl::~MMControl()
{
    CueOutput::instance().stop(this);
}

void MMControl::setCommand(const QString &command)
{
    m_command = command;
    if (command == QLatin1String("open"))
        open();
    else if (command == QLatin1String("play"))
        play();
}

std::optional<WavFile> MMControl::cue() const
{
    return CueOutput::instance().waitForDecision(m_ticket, std::chrono::seconds(10));
}

bool MMControl::isPlaying() const
{
    return CueOutput::instance().isPlaying(this);
}

void MMControl::open()
{
    CueOutput::instance().stop(this);
    m_ticket.reset();
    // By its bare name, in the working folder as it is now; a working folder that has been
    // deleted holds no cue, and the name is never looked up elsewhere. The system keeps the
    // folder's name, so nothing here waits on a file system.
    const WorkingFolder folder = workingFolder();
    m_path = folder.exists && !folder.path.isEmpty() && !m_fileName.isEmpty()
                 ? QDir(folder.path).filePath(m_fileName)
                 : QString();
}

void MMControl::play()
{
    if (m_path.isEmpty()) {
        CueOutput::instance().stop(this);
        m_ticket.reset();
        return;
    }
    m_ticket = CueOutput::instance().play(m_path, this);
}

void PlayCue(MMControl &control, const QString &fileName)
{
    control.setFileName(fileName);
    control.setCommand(QStringLiteral("open"));
    control.setCommand(QStringLiteral("play"));
}

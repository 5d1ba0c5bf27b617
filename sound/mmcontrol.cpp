// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mmcontrol.h"

#include "cueoutput.h"
#include "regularfile.h"

#include <QTimer>

MMControl::MMControl(QWidget *parent) : QWidget(parent)
{
    hide();
    // Opened once the window is up, so that neither the window's start nor the first cue
    // waits for it.
    QTimer::singleShot(0, this, [] { CueOutput::instance().prepare(); });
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

bool MMControl::isPlaying() const
{
    return CueOutput::instance().isPlaying(this);
}

void MMControl::open()
{
    CueOutput::instance().stop(this);
    m_cue.reset();
    // By its bare name, in the working folder as it is now.
    if (const std::optional<QByteArray> bytes = readRegularFile(m_fileName, MaxCueBytes))
        m_cue = WavFile::parse(*bytes);
}

void MMControl::play()
{
    if (m_cue)
        CueOutput::instance().play(*m_cue, this);
    else
        CueOutput::instance().stop(this);
}

void PlayCue(MMControl &control, const QString &fileName)
{
    control.setFileName(fileName);
    control.setCommand(QStringLiteral("open"));
    control.setCommand(QStringLiteral("play"));
}

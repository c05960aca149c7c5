// A folder on a small tmpfs filled to the last byte, for writes that must fail as on a full
// disk. Mounting needs root: without it the folder is not made, and the test skips.
#pragma once

#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>

class FullFolder {
public:
    // Mounts a tmpfs at `folder` (made if missing). Call fill() once the files that must be
    // there before the disk is full are written.
    explicit FullFolder(const QString &folder) : m_at(QFile::encodeName(folder))
    {
        if (!QDir().mkpath(folder)) {
            m_error = QStringLiteral("cannot make %1").arg(folder);
            return;
        }
        if (::mount("tmpfs", m_at.constData(), "tmpfs", 0, "size=64k") != 0) {
            m_error =
                QStringLiteral("no tmpfs to fill: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            m_at.clear();
        }
    }
    ~FullFolder()
    {
        if (!m_at.isEmpty()) ::umount(m_at.constData());
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    // Empty when the folder is mounted.
    const QString &error() const { return m_error; }

    // Fills the folder with one file, block by block and then byte by byte.
    bool fill() const
    {
        QFile filler(QFile::decodeName(m_at) + QStringLiteral("/relleno"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        while (filler.write(block.left(1)) > 0) {
        }
        return true;
    }

private:
    QByteArray m_at;
    QString m_error;
};
